#pragma once
// What the invoicing software's importer takes in the values of an invoice file. It refuses a whole file for one
// value it does not take, so the export checks every value against these rules before it writes anything.

#include "rtl/text/StringTypes.h"

#include <cstddef>
#include <cstdint>

namespace app {

// The form a value must have besides its length.
enum TValueForm : uint8_t {
    vfText,         // any text
    vfRequiredText, // a text that is not empty
    vfDecimal,      // a decimal number (digits, at most one point, an optional minus) or empty
    vfTaxCode,      // 19 digits whose second and third are not both 0
};

struct TImporterRule {
    rtl::UnicodeStringView Element; // a view, so that a search compares lengths before characters
    // The most bytes the value may take in GBK; 0 for no limit.
    size_t MaxBytes;
    TValueForm Form;
};

// The rule of an element of the file, or nullptr for an element whose text the importer takes as it is.
const TImporterRule* ImporterRuleOf(rtl::UnicodeStringView element);
// What the importer refuses in text (a text GBK can hold) under rule, as the end of a message that begins with the
// value's name: "超过了40个字节…", "的值“x”不是数字…"; empty when it takes the text.
rtl::UnicodeString ImporterRuleBreach(const TImporterRule& rule, rtl::UnicodeStringView text);

bool IsDecimalNumber(rtl::UnicodeStringView text);
bool IsTaxClassificationCode(rtl::UnicodeStringView text);

} // namespace app
