/*
 * Builds the names that import and export messages give to what they are about by joining
 * InvoiceTexts fragments around the given text. ValueName and SheetNamePrefix start a message.
 * CharacterName and ControlCharacterName follow a value's name and describe one character of its
 * text.
 */
#include "app/invoice/InvoiceMessages.h"

#include "app/invoice/InvoiceTexts.h"
#include "app/invoice/TextEncoding.h"
#include "rtl/numbers/NumberConversions.h"

namespace app {

rtl::UnicodeString ValueName(int32_t row, rtl::UnicodeStringView caption) {
    rtl::UnicodeString name;
    // NoRow leaves out the row part. For example, ValueName(5, caption) gives "第5行“caption”",
    // while ValueName(NoRow, u"购方名称") gives "“购方名称”".
    if (row != NoRow) {
        name = InvoiceTexts::ValueRowStart + rtl::IntToStr(row) + InvoiceTexts::ValueRowEnd;
    }
    return name + InvoiceTexts::ValueNameStart + rtl::UnicodeString(caption) + InvoiceTexts::ValueNameEnd;
}

rtl::UnicodeString SheetNamePrefix(rtl::UnicodeStringView sheetName) {
    // An empty name gives an empty prefix, so the boxes of a one-sheet workbook start straight
    // with their message.
    if (sheetName.empty()) {
        return {};
    }
    return InvoiceTexts::SheetNamedStart + rtl::UnicodeString(sheetName) + InvoiceTexts::SheetNamedEnd;
}

rtl::UnicodeString CharacterName(rtl::UnicodeStringView text, size_t index) {
    rtl::UnicodeString name = InvoiceTexts::CharacterStart;
    // Characters below 0x20 and 0x7F show as nothing, so these get only their code in parentheses.
    // The index must lie within text.
    if (text[index] >= 0x20 && text[index] != 0x7F) {
        name += InvoiceTexts::CharacterQuoteStart + rtl::UnicodeString(CharacterAt(text, index)) +
                InvoiceTexts::CharacterQuoteEnd;
    }
    return name + InvoiceTexts::CharacterCodeStart + CharacterCode(text, index) + InvoiceTexts::CharacterCodeEnd;
}

rtl::UnicodeString ControlCharacterName(rtl::UnicodeStringView text, size_t index) {
    const char16_t character = text[index];
    // Both \n and \r are named as a line break, a tab has its own name, and every other character
    // gets the general control-character name.
    const char16_t* name = character == u'\n' || character == u'\r' ? InvoiceTexts::LineBreakName
                           : character == u'\t'                     ? InvoiceTexts::TabName
                                                                    : InvoiceTexts::ControlCharacterName;
    return InvoiceTexts::ControlCharacterStart + rtl::UnicodeString(name) + InvoiceTexts::CharacterCodeStart +
           CharacterCode(text, index) + InvoiceTexts::CharacterCodeEnd;
}

} // namespace app
