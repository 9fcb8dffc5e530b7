/*
 * Checks the invoice file's values against what the importer takes. A table maps each element name
 * to a GBK byte limit and a form. ImporterRuleOf finds an element's rule, and ImporterRuleBreach
 * tests the length before the form, giving the end of a message or an empty text. IsDecimalNumber
 * and IsTaxClassificationCode test the form alone.
 */
#include "app/invoice/ImporterRules.h"

#include "app/invoice/InvoiceTexts.h"
#include "app/invoice/TextEncoding.h"
#include "rtl/numbers/NumberConversions.h"
#include "rtl/text/CodePages.h"

#include <algorithm>
#include <iterator>

namespace app {

namespace {

// The elements whose values come from the window and the list. The others hold the program's own constants, which
// the importer takes: Bz and Yhzcsm empty, Kce "0".
constexpr TImporterRule ImporterRules[] = {
    {u"Gfmc", 100, vfText},  {u"Gfyhzh", 100, vfText}, {u"Gfdzdh", 100, vfText},
    {u"Fhr", 8, vfText},     {u"Skr", 8, vfText},      {u"Spbmbbh", 20, vfRequiredText},
    {u"Spmc", 100, vfText},  {u"Ggxh", 40, vfText},    {u"Jldw", 32, vfText},
    {u"Sl", 0, vfDecimal},   {u"Dj", 0, vfDecimal},    {u"Slv", 0, vfDecimal},
    {u"Spbm", 0, vfTaxCode}, {u"Qyspbm", 20, vfText},
};

constexpr size_t TaxCodeDigits = 19;

bool IsDigit(char16_t unit) {
    return unit >= u'0' && unit <= u'9';
}

bool AllDigits(rtl::UnicodeStringView text) {
    return std::all_of(text.begin(), text.end(), IsDigit);
}

rtl::UnicodeString QuotedValue(rtl::UnicodeStringView text, const char16_t* end) {
    // The message wraps the value as NotANumberStart, the text, then the given end.
    return InvoiceTexts::NotANumberStart + rtl::UnicodeString(text) + end;
}

rtl::UnicodeString FormBreach(TValueForm form, rtl::UnicodeStringView text) {
    switch (form) {
    // Any text is taken: it breaks out to the empty text at the end.
    case vfText:
        break;
    case vfRequiredText:
        return text.empty() ? rtl::UnicodeString(InvoiceTexts::EmptyField) : rtl::UnicodeString();
    case vfDecimal:
        // An empty decimal is taken, since a line may leave its quantity and price out.
        return text.empty() || IsDecimalNumber(text) ? rtl::UnicodeString()
                                                     : QuotedValue(text, InvoiceTexts::NotANumberEnd);
    case vfTaxCode:
        return IsTaxClassificationCode(text) ? rtl::UnicodeString() : QuotedValue(text, InvoiceTexts::BadTaxCodeEnd);
    }
    return {};
}

} // namespace

const TImporterRule* ImporterRuleOf(rtl::UnicodeStringView element) {
    const auto* rule = std::find_if(std::begin(ImporterRules), std::end(ImporterRules),
                                    [element](const TImporterRule& r) { return element == r.Element; });
    // Elements absent from the table, such as "Xh" or "Je", give nullptr.
    return rule != std::end(ImporterRules) ? rule : nullptr;
}

// The length is checked before the form, so a decimal that is too long reports its length. For
// example, Fhr's limit of 8 with a five-character Chinese name: 5 > 4, and 10 encoded bytes > 8,
// so it is too long.
rtl::UnicodeString ImporterRuleBreach(const TImporterRule& rule, rtl::UnicodeStringView text) {
    // GBK takes one or two bytes a character: a text of at most half the limit in characters is within it.
    if (rule.MaxBytes > 0 && text.size() > rule.MaxBytes / 2 &&
        EncodedLength(text, rtl::cpSimplifiedChinese) > rule.MaxBytes) {
        return InvoiceTexts::TooLongStart + rtl::IntToStr(static_cast<int64_t>(rule.MaxBytes)) +
               InvoiceTexts::TooLongEnd;
    }
    return FormBreach(rule.Form, text);
}

// "-0.50" loses its minus, then splits into "0" and "50", so it is taken. "1.", ".5", "1e5" and
// "--1" are refused.
bool IsDecimalNumber(rtl::UnicodeStringView text) {
    if (text.starts_with(u'-')) {
        text.remove_prefix(1);
    }
    const size_t point = text.find(u'.');
    const rtl::UnicodeStringView whole = text.substr(0, point);
    if (whole.empty() || !AllDigits(whole)) {
        return false;
    }
    if (point == rtl::UnicodeStringView::npos) {
        return true;
    }
    const rtl::UnicodeStringView fraction = text.substr(point + 1);
    return !fraction.empty() && AllDigits(fraction);
}

bool IsTaxClassificationCode(rtl::UnicodeStringView text) {
    // substr(1, 2) is the second and third digit, so a code like "1000…" is refused.
    return text.size() == TaxCodeDigits && AllDigits(text) && text.substr(1, 2) != u"00";
}

} // namespace app
