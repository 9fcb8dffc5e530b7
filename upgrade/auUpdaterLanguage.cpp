// The choice of a language's block and the place of a text in it.

#include "upgrade/auUpdaterLanguage.h"

#include "rtl/WindowsApi.h"

#include <array>

namespace au {

namespace {

constexpr uint32_t FirstBlockBase = 40950;
constexpr uint32_t BlockSize = 50;
// Where the roles from the block size on stand: beyond the last language's block and the strings outside them.
constexpr uint32_t SecondBlockOffset = 3000;

// The primary language identifier of each language, in the order of the blocks (wlAuto first, with none).
constexpr std::array<uint16_t, UpdaterLanguageCount> PrimaryLanguages{
    0,    0x09, 0x19, 0x07, 0x0C, 0x0A, 0x16, 0x16, 0x10, 0x13, 0x06, 0x1D, 0x0B,
    0x25, 0x22, 0x05, 0x0E, 0x18, 0x03, 0x2D, 0x36, 0x04, 0x04, 0x21, 0x3E, 0x0F,
};
constexpr uint16_t PrimaryPortuguese = 0x16;
constexpr uint16_t PrimaryChinese = 0x04;
constexpr uint16_t SublanguageBrazilian = 1;
constexpr uint16_t SublanguageSimplified = 2;

} // namespace

TauUpdaterLanguage UpdaterLanguageOf(uint16_t languageId) {
    const uint16_t primary = languageId & 0x3FF;
    const uint16_t sublanguage = languageId >> 10;
    if (primary == PrimaryPortuguese) {
        return sublanguage == SublanguageBrazilian ? TauUpdaterLanguage::wlPortugueseBrazilian
                                                   : TauUpdaterLanguage::wlPortuguese;
    }
    if (primary == PrimaryChinese) {
        return sublanguage == SublanguageSimplified ? TauUpdaterLanguage::wlChineseSimplified
                                                    : TauUpdaterLanguage::wlChineseTraditional;
    }
    for (int index = 1; index < UpdaterLanguageCount; ++index) {
        if (PrimaryLanguages[static_cast<size_t>(index)] == primary) {
            return static_cast<TauUpdaterLanguage>(index);
        }
    }
    return TauUpdaterLanguage::wlEnglish;
}

TauUpdaterLanguage ResolveUpdaterLanguage(TauUpdaterLanguage language) {
    return language == TauUpdaterLanguage::wlAuto ? UpdaterLanguageOf(GetSystemDefaultLangID()) : language;
}

uint32_t UpdaterStringId(TauUpdaterText role, TauUpdaterLanguage language) {
    const auto place = static_cast<uint32_t>(role);
    return FirstBlockBase + SecondBlockOffset * (place / BlockSize) +
           BlockSize * static_cast<uint32_t>(ResolveUpdaterLanguage(language)) + place % BlockSize;
}

std::wstring UpdaterText(TauUpdaterText role) {
    const wchar_t* text = nullptr;
    // With no buffer the call gives the string where the resource holds it.
    const int length = LoadStringW(GetModuleHandleW(nullptr), UpdaterStringId(role, TauUpdaterLanguage::wlAuto),
                                   reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 ? std::wstring(text, static_cast<size_t>(length)) : std::wstring();
}

std::wstring FormatUpdaterText(TauUpdaterText role, std::initializer_list<std::wstring> arguments) {
    std::wstring text = UpdaterText(role);
    size_t at = 0;
    for (const std::wstring& argument : arguments) {
        at = text.find(L"%s", at);
        if (at == std::wstring::npos) {
            break;
        }
        text.replace(at, 2, argument);
        at += argument.size();
    }
    return text;
}

} // namespace au
