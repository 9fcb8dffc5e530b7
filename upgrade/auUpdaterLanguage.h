#pragma once
// The languages of the upgrade component's texts and where each text stands in the string table auUpdaterStrings.rc:
// a block of 52 strings for each of 25 languages, the string of a role below 50 at 40950 + 50 x the language's index +
// the role, and of a role from 50 on in a second block 3000 further (44000 for English's role 50), since a block's 50
// places are taken; and three strings outside the blocks. wlAuto stands for the language of the system's default
// language identifier, English when no block has it. Plain Win32, so that the helper program, which carries the same
// table, chooses its texts as the program does.

#include <cstdint>
#include <initializer_list>
#include <string>

namespace au {

// The languages in the order of their blocks.
enum class TauUpdaterLanguage : uint8_t {
    wlAuto,
    wlEnglish,
    wlRussian,
    wlGerman,
    wlFrench,
    wlSpanish,
    wlPortuguese,
    wlPortugueseBrazilian,
    wlItalian,
    wlDutch,
    wlDanish,
    wlSwedish,
    wlFinnish,
    wlEstonian,
    wlUkrainian,
    wlCzech,
    wlHungarian,
    wlRomanian,
    wlCatalan,
    wlBasque,
    wlAfrikaans,
    wlChineseTraditional,
    wlChineseSimplified,
    wlIndonesian,
    wlMalay,
    wlIcelandic,
};
inline constexpr int UpdaterLanguageCount = static_cast<int>(TauUpdaterLanguage::wlIcelandic) + 1;

// The roles of the strings in a block; 15 ("&No") and 20 ("Warning") are in every block but unused here. The roles
// from 31 to 41 and from 43 to 47 tell how an upgrade that did not take place, or took place in part, ended, in the
// updater and in the helper program; 42 is the time left of a download that cannot be estimated, 48 the helper's
// window while the new version starts, 49 to 51 the state of each file an undo that failed leaves.
enum class TauUpdaterText : uint8_t {
    WizardCaption = 0,
    WizardDownloading = 1,
    WizardCompleted = 2,
    CurrentFile = 3,
    AllFiles = 4,
    DownloadingFileFrom = 5,
    FileSize = 6,
    TransferRate = 7,
    TimeLeft = 8,
    DownloadingNOfM = 9,
    FinalNote = 10,
    PasswordCaption = 11,
    UserNameLabel = 12,
    PasswordLabel = 13,
    UpgradeButton = 14,
    OKButton = 16,
    CancelButton = 17,
    NextButton = 18,
    LaterButton = 19,
    ErrorCaption = 21,
    Preparing = 22,
    UpgradeQuestion = 23,
    NoNewerVersion = 24,
    NoInfoFile = 25,
    HostUnreachable = 26,
    AbortQuestion = 27,
    MissingFile = 28,
    PasswordRequest = 29,
    ConnectionLost = 30,
    NothingDownloaded = 31,
    HelperProgramStillRunning = 32,
    HelperNotInstalled = 33,
    NotACompleteProgram = 34,
    NotTheAnnouncedVersion = 35,
    FolderNotWritable = 36,
    FileNotWritable = 37,
    WizardPartlyCompleted = 38,
    PartlyInstalledNote = 39,
    DiskFull = 40,
    FileInUse = 41,
    TimeLeftUnknown = 42,
    NotThisProgram = 43,
    UpgradeUndone = 44,
    UpgradeNotRunning = 45,
    UpgradeUndoneAfterEnd = 46,
    UpgradeNotUndone = 47,
    StartingNewVersion = 48,
    FileStillNew = 49,
    FileAdded = 50,
    FileAsItWas = 51,
};
inline constexpr int UpdaterTextRoles = 52;

// The strings outside the blocks: the title shown in place of a default application title, the word that marks such
// a title, and the wizard's engraved caption.
inline constexpr uint32_t AppTitleStringId = 40997;
inline constexpr uint32_t DefaultTitleWordStringId = 40998;
inline constexpr uint32_t EngravedCaptionStringId = 40999;

// The language whose block a language identifier chooses (primary language in its low 10 bits, sublanguage above):
// Portuguese of Brazil (sublanguage 1) or of Portugal, Simplified Chinese (sublanguage 2) or else Traditional, any
// other the first language of the list with that primary language; English when none has it.
TauUpdaterLanguage UpdaterLanguageOf(uint16_t languageId);
// language itself, or for wlAuto the language of the system's default language identifier.
TauUpdaterLanguage ResolveUpdaterLanguage(TauUpdaterLanguage language);
// The string-table identifier of role in language's block (wlAuto resolved).
uint32_t UpdaterStringId(TauUpdaterText role, TauUpdaterLanguage language);
// The text of role in the system's language, from the string table of the running program; empty when it has none.
std::wstring UpdaterText(TauUpdaterText role);
// That text with each "%s" replaced by the next of arguments, in their order.
std::wstring FormatUpdaterText(TauUpdaterText role, std::initializer_list<std::wstring> arguments);

} // namespace au
