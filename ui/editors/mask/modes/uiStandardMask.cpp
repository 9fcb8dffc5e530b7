/*
 * Compiles a standard edit mask into a list of items: literals and character classes, each class
 * with a case control and an optional flag. A trailing ";0" or ";1", with an optional ";c" after
 * it, sets whether literals are saved in the value and which blank character is used. The compiled
 * items then build the empty mask and value texts, lay typed text into the mask positions, check a
 * full text position by position and turn a shown text into its value.
 */
#include "ui/editors/mask/modes/uiStandardMask.h"

#include <algorithm>

namespace ui {

namespace {

bool IsStandardMaskDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool IsStandardMaskLetter(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// Only ASCII letters change case, and any other character is returned as it is.
char16_t ConvertStandardMaskCase(char16_t c, TuiStandardMaskCase caseControl) {
    if (caseControl == TuiStandardMaskCase::Upper && c >= u'a' && c <= u'z') {
        return static_cast<char16_t>(c - u'a' + u'A');
    }
    if (caseControl == TuiStandardMaskCase::Lower && c >= u'A' && c <= u'Z') {
        return static_cast<char16_t>(c - u'A' + u'a');
    }
    return c;
}

} // namespace

TuiStandardMaskCustomItem::~TuiStandardMaskCustomItem() = default;

// The case is converted even for a refused character, but callers write the converted character
// only on acceptance.
bool TuiStandardMaskManyItem::Accepts(char16_t& character) const {
    const bool accepted = IsOfClass(character);
    character = ConvertStandardMaskCase(character, FCaseControl);
    return accepted;
}

bool TuiStandardMaskAlphaItem::IsOfClass(char16_t character) const {
    return IsStandardMaskLetter(character);
}

bool TuiStandardMaskAlphaNumericItem::IsOfClass(char16_t character) const {
    return IsStandardMaskLetter(character) || IsStandardMaskDigit(character);
}

bool TuiStandardMaskASCIIItem::IsOfClass(char16_t) const {
    return true;
}

bool TuiStandardMaskNumericItem::IsOfClass(char16_t character) const {
    return IsStandardMaskDigit(character);
}

bool TuiStandardMaskNumericSymbolItem::IsOfClass(char16_t character) const {
    return IsStandardMaskDigit(character) || character == u'+' || character == u'-';
}

TuiStandardMask::TuiStandardMask(const IuiRegExprSeparators& separators) : FSeparators(separators) {}

TuiStandardMask::~TuiStandardMask() = default;

// For example, in "000;1;*" the ';' is at index 3, so following is 7-3-1=3, the flag is '1', and
// '*' becomes the blank with literals saved. In "000;0", following is 1 and literals are not
// saved. Any other shape is refused, and the ';' then becomes a literal.
bool TuiStandardMask::ReadSuffix(const rtl::UnicodeString& mask, size_t p) {
    const size_t following = mask.size() - p - 1;
    const char16_t flag = following >= 1 ? mask[p + 1] : 0;
    if (flag != u'0' && flag != u'1') {
        return false;
    }
    if (following == 3 && mask[p + 2] == u';') {
        FBlank = mask[p + 3];
    } else if (following != 1) {
        return false;
    }
    FSaveLiterals = flag == u'1';
    return true;
}

void TuiStandardMask::Compile(const rtl::UnicodeString& mask) {
    FBlank = u'_';
    FSaveLiterals = true;
    FLeading = false;
    FItems.clear();
    FMask = mask;
    // A leading '!' is not an item. It makes LayText fill the positions from the last one
    // backward.
    FLeading = !mask.empty() && mask[0] == u'!';
    TuiStandardMaskCase caseControl = TuiStandardMaskCase::Unchanged;
    const auto addLiteral = [&](char16_t c) { FItems.push_back(std::make_unique<TuiStandardMaskLiteralItem>(c)); };
    for (size_t p = FLeading ? 1 : 0; p < mask.size(); ++p) {
        const char16_t c = mask[p];
        switch (c) {
        case u'>':
            caseControl = TuiStandardMaskCase::Upper;
            break;
        case u'<':
            // The pair "<>" turns case control off, while a lone '<' gives lower case.
            if (p + 1 < mask.size() && mask[p + 1] == u'>') {
                caseControl = TuiStandardMaskCase::Unchanged;
                ++p;
            } else {
                caseControl = TuiStandardMaskCase::Lower;
            }
            break;
        case u'L':
        case u'l':
            FItems.push_back(std::make_unique<TuiStandardMaskAlphaItem>(caseControl, c == u'l'));
            break;
        case u'A':
        case u'a':
            FItems.push_back(std::make_unique<TuiStandardMaskAlphaNumericItem>(caseControl, c == u'a'));
            break;
        case u'C':
        case u'c':
            FItems.push_back(std::make_unique<TuiStandardMaskASCIIItem>(caseControl, c == u'c'));
            break;
        case u'0':
        case u'9':
            FItems.push_back(std::make_unique<TuiStandardMaskNumericItem>(caseControl, c == u'9'));
            break;
        case u'#':
            FItems.push_back(std::make_unique<TuiStandardMaskNumericSymbolItem>(caseControl, true));
            break;
        case u':':
            addLiteral(FSeparators.TimeSeparator());
            break;
        case u'/':
            addLiteral(FSeparators.DateSeparator());
            break;
        case u'\\':
            // A backslash makes the next character a literal, and a backslash at the very end adds
            // nothing.
            if (++p < mask.size()) {
                addLiteral(mask[p]);
            }
            break;
        case u';':
            // An accepted suffix ends compiling, because the suffix consumes the rest of the mask.
            if (ReadSuffix(mask, p)) {
                return;
            }
            addLiteral(c);
            break;
        default:
            addLiteral(c);
            break;
        }
    }
}

rtl::UnicodeString TuiStandardMask::EmptyMaskText() const {
    rtl::UnicodeString text;
    for (const auto& item : FItems) {
        text += item->IsLiteral() ? static_cast<const TuiStandardMaskLiteralItem&>(*item).Literal() : FBlank;
    }
    return text;
}

rtl::UnicodeString TuiStandardMask::EmptyValueText() const {
    rtl::UnicodeString text;
    for (const auto& item : FItems) {
        if (!item->IsLiteral()) {
            text += u' ';
        } else if (FSaveLiterals) {
            text += static_cast<const TuiStandardMaskLiteralItem&>(*item).Literal();
        }
    }
    return text;
}

bool TuiStandardMask::PositionTakes(size_t position, char16_t character, char16_t& converted) const {
    converted = character;
    return FItems[position]->Accepts(converted);
}

// For example, with the mask "00-00;0" and the text "1234", '1' and '2' take positions 0 and 1,
// the skipped literal sends '3' to position 3, and '4' goes to position 4, giving "12-34". With
// '!', the mask "!000" and the text "12" fill backward to "_12". A character that no later
// position takes is dropped.
void TuiStandardMask::LayText(rtl::UnicodeString& text, bool useConvertedChars, bool textIncludesLiterals) const {
    rtl::UnicodeString result = EmptyMaskText();
    const size_t count = FItems.size();
    const bool skipLiterals = !FSaveLiterals && !textIncludesLiterals;
    // Steps count from the first position forward, or from the last backward with the leading flag.
    size_t step = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = FLeading ? text[text.size() - 1 - i] : text[i];
        for (size_t tried = step; tried < count; ++tried) {
            const size_t position = FLeading ? count - 1 - tried : tried;
            const bool literal = FItems[position]->IsLiteral();
            if (literal && skipLiterals) {
                continue;
            }
            char16_t converted = 0;
            if (PositionTakes(position, c, converted)) {
                result[position] = useConvertedChars ? converted : c;
                step = tried + 1;
                break;
            }
            // A blank or space uses up an input position and leaves its blank shown.
            if (!literal && (c == FBlank || c == u' ')) {
                step = tried + 1;
                break;
            }
        }
    }
    text = std::move(result);
}

// The text must hold exactly one character per item. An optional class position may hold the blank
// or a space, and accepted characters are rewritten in their converted case.
bool TuiStandardMask::IsTextValid(rtl::UnicodeString& text) const {
    if (text.size() != FItems.size()) {
        return false;
    }
    for (size_t position = 0; position < FItems.size(); ++position) {
        char16_t converted = 0;
        if (PositionTakes(position, text[position], converted)) {
            text[position] = converted;
            continue;
        }
        const auto* many = dynamic_cast<const TuiStandardMaskManyItem*>(FItems[position].get());
        if (many == nullptr || !many->Optional() || (text[position] != FBlank && text[position] != u' ')) {
            return false;
        }
    }
    return true;
}

// A blank at an input position becomes a space, and literals are kept only when saved. For
// example, "12-_4" under "00-00;0" gives "12 4".
void TuiStandardMask::ToValueText(rtl::UnicodeString& text) const {
    rtl::UnicodeString value;
    const size_t reached = std::min(text.size(), FItems.size());
    for (size_t position = 0; position < reached; ++position) {
        const bool literal = FItems[position]->IsLiteral();
        if (literal && !FSaveLiterals) {
            continue;
        }
        value += !literal && text[position] == FBlank ? u' ' : text[position];
    }
    text = std::move(value);
}

} // namespace ui
