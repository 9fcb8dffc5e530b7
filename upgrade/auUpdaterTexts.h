#pragma once
// The upgrade component's texts, read from the string table auUpdaterStrings.rc in the block of a language
// (auUpdaterLanguage.h).

#include "rtl/text/Format.h"
#include "rtl/text/StringTypes.h"
#include "upgrade/auUpdaterLanguage.h"

#include <cstdint>
#include <initializer_list>

namespace au {

// The string of role in language's block.
rtl::UnicodeString LoadAUString(TauUpdaterText role, TauUpdaterLanguage language = TauUpdaterLanguage::wlAuto);
// That string formatted with arguments.
rtl::UnicodeString FormatAUString(TauUpdaterText role, std::initializer_list<rtl::TFormatArg> arguments,
                                  TauUpdaterLanguage language = TauUpdaterLanguage::wlAuto);
// title as the questions name the program: the title of AppTitleStringId when title holds the default-title word.
rtl::UnicodeString UpdaterShownTitle(const rtl::UnicodeString& title);

} // namespace au
