// Reading the upgrade component's texts.

#include "upgrade/auUpdaterTexts.h"

#include "vcl/resources/ResourceStream.h"

namespace au {

rtl::UnicodeString LoadAUString(TauUpdaterText role, TauUpdaterLanguage language) {
    // The id pairs role with the block of language, and vcl::LoadStr reads that entry from the
    // string table.
    return vcl::LoadStr(UpdaterStringId(role, language));
}

rtl::UnicodeString FormatAUString(TauUpdaterText role, std::initializer_list<rtl::TFormatArg> arguments,
                                  TauUpdaterLanguage language) {
    return rtl::Format(LoadAUString(role, language), arguments);
}

rtl::UnicodeString UpdaterShownTitle(const rtl::UnicodeString& title) {
    const rtl::UnicodeString defaultWord = vcl::LoadStr(DefaultTitleWordStringId);
    // An empty default word is skipped because an empty string is found at position 0 of every
    // title, which would replace any title with the program's own.
    return !defaultWord.empty() && title.find(defaultWord) != rtl::UnicodeString::npos ? vcl::LoadStr(AppTitleStringId)
                                                                                       : title;
}

} // namespace au
