#include "xls/core/xml/XpgPErrors.h"

#include "rtl/core/Exceptions.h"
#include "rtl/text/Format.h"
#include "xls/core/xml/XpgMessages.h"
#include "xls/core/xml/XpgReadXML.h"

namespace xls {

void TXpgPErrors::ReportUnknown(TXpgUnknownKind kind, rtl::UnicodeStringView name, int32_t row) {
    const char16_t* report =
        kind == TXpgUnknownKind::Element ? XpgMessages::UnknownElement : XpgMessages::UnknownAttribute;
    // Lines count from 1, so that a report names the line an editor shows.
    const int32_t line = row == 0 && FLineSource != nullptr ? static_cast<int32_t>(FLineSource->Line() + 1) : row;
    Report(rtl::Format(XpgMessages::RowPrefix, {line}) + rtl::Format(report, {name}));
    if (!FOnError && kind == TXpgUnknownKind::Element) {
        throw rtl::Exception(FMessage);
    }
}

void TXpgPErrors::Report(rtl::UnicodeStringView message) {
    FMessage = message;
    if (FOnError) {
        FOnError(*this);
    }
}

} // namespace xls
