/*
 * Tests one character against each kind of match item: by exact or case-insensitive comparison, by
 * code-unit range, by ASCII class, or against the current locale separator. A successful
 * case-insensitive match by a symbol or range writes the item's own letter case back into the
 * character. An enumeration passes that rewritten form on only when it is not inverted. Duplicate
 * builds a fresh item of the same kind and settings; a user enumeration also duplicates each of
 * its items.
 */
#include "ui/editors/mask/regexpr/uiRegExprMatchItems.h"

#include "rtl/text/StringUtils.h"

#include <initializer_list>

namespace ui {

namespace {

// Case-converts a one-code-unit view with the library's wide-string function and keeps the first
// code unit of the result.
char16_t UpperCaseCharacter(char16_t character) {
    return rtl::WideUpperCase(rtl::UnicodeStringView(&character, 1))[0];
}

char16_t LowerCaseCharacter(char16_t character) {
    return rtl::WideLowerCase(rtl::UnicodeStringView(&character, 1))[0];
}

} // namespace

bool TuiRegExprItem::IsFixedCharacter(char16_t&) const {
    return false;
}

// An exact match returns before any case work. Example: symbol 'a' tested case-insensitively with
// 'A' upper-cases both to 'A', so character becomes 'a' and the match holds.
bool TuiRegExprSymbol::Matches(char16_t& character, bool caseInsensitive) const {
    if (character == FCharacter) {
        return true;
    }
    if (!caseInsensitive || UpperCaseCharacter(character) != UpperCaseCharacter(FCharacter)) {
        return false;
    }
    character = FCharacter;
    return true;
}

std::unique_ptr<TuiRegExprItem> TuiRegExprSymbol::Duplicate() const {
    return std::make_unique<TuiRegExprSymbol>(FCharacter);
}

bool TuiRegExprSymbol::IsFixedCharacter(char16_t& character) const {
    character = FCharacter;
    return true;
}

// The case flag is ignored, and Separator() is read on every call, so the separator current at
// test time is the one compared.
bool TuiRegExprSeparatorItem::Matches(char16_t& character, bool) const {
    return character == Separator();
}

bool TuiRegExprSeparatorItem::IsFixedCharacter(char16_t& character) const {
    character = Separator();
    return true;
}

std::unique_ptr<TuiRegExprItem> TuiRegExprTimeSeparator::Duplicate() const {
    return std::make_unique<TuiRegExprTimeSeparator>(Separators());
}

std::unique_ptr<TuiRegExprItem> TuiRegExprDateSeparator::Duplicate() const {
    return std::make_unique<TuiRegExprDateSeparator>(Separators());
}

// Example: range 'a' to 'f' tested case-insensitively with 'C': 'C' is outside, its upper case is
// still 'C', its lower case 'c' is inside, so character becomes 'c'.
bool TuiRegExprSubrange::Matches(char16_t& character, bool caseInsensitive) const {
    if (Contains(character)) {
        return true;
    }
    if (!caseInsensitive) {
        return false;
    }
    // A letter of the other case is taken in the range's own case, as a symbol hands back its own.
    for (const char16_t otherCase : {UpperCaseCharacter(character), LowerCaseCharacter(character)}) {
        if (Contains(otherCase)) {
            character = otherCase;
            return true;
        }
    }
    return false;
}

std::unique_ptr<TuiRegExprItem> TuiRegExprSubrange::Duplicate() const {
    return std::make_unique<TuiRegExprSubrange>(FLow, FHigh);
}

// An inverted set that refuses a character of the other case must not hand that case to the states tried after it.
bool TuiRegExprEnumeration::Matches(char16_t& character, bool caseInsensitive) const {
    // Contains works on a copy because a case-insensitive match may rewrite it. Example with the
    // flag set: in [a], 'A' matches and character becomes 'a'; in [^a], Contains still finds 'a',
    // which equals FInverse, so the answer is no.
    char16_t tested = character;
    if (Contains(tested, caseInsensitive) == FInverse) {
        return false;
    }
    if (!FInverse) {
        character = tested;
    }
    return true;
}

std::unique_ptr<TuiRegExprItem> TuiRegExprUserEnumeration::Duplicate() const {
    auto copy = std::make_unique<TuiRegExprUserEnumeration>(Inverse());
    // Each item is duplicated, so the copy owns items of its own.
    for (const std::unique_ptr<TuiRegExprItem>& item : FItems) {
        copy->Add(item->Duplicate());
    }
    return copy;
}

bool TuiRegExprUserEnumeration::Contains(char16_t& character, bool caseInsensitive) const {
    // The first item that matches stops the search, so only that item may have rewritten the
    // character.
    for (const std::unique_ptr<TuiRegExprItem>& item : FItems) {
        if (item->Matches(character, caseInsensitive)) {
            return true;
        }
    }
    return false;
}

std::unique_ptr<TuiRegExprItem> TuiRegExprDigit::Duplicate() const {
    return std::make_unique<TuiRegExprDigit>(Inverse());
}

bool TuiRegExprDigit::Contains(char16_t& character, bool) const {
    return rtl::IsAsciiDigit(character);
}

std::unique_ptr<TuiRegExprItem> TuiRegExprIdLetter::Duplicate() const {
    return std::make_unique<TuiRegExprIdLetter>(Inverse());
}

bool TuiRegExprIdLetter::Contains(char16_t& character, bool) const {
    return (character >= u'a' && character <= u'z') || (character >= u'A' && character <= u'Z') ||
           rtl::IsAsciiDigit(character) || character == u'_';
}

std::unique_ptr<TuiRegExprItem> TuiRegExprSpace::Duplicate() const {
    return std::make_unique<TuiRegExprSpace>(Inverse());
}

bool TuiRegExprSpace::Contains(char16_t& character, bool) const {
    return IsRegExprBlank(character);
}

bool TuiRegExprAll::Matches(char16_t&, bool) const {
    return true;
}

std::unique_ptr<TuiRegExprItem> TuiRegExprAll::Duplicate() const {
    return std::make_unique<TuiRegExprAll>();
}

} // namespace ui
