// The update check, the downloads and the hand-over to the helper program.

#include "upgrade/auUpdater.h"

#include "rtl/WindowsApi.h"
#include "rtl/core/FlagScope.h"
#include "rtl/io/FileStream.h"
#include "rtl/io/FileUtils.h"
#include "rtl/io/Streams.h"
#include "rtl/numbers/NumberConversions.h"
#include "rtl/text/CodePages.h"
#include "rtl/text/StringUtils.h"
#include "rtl/time/DateTime.h"
#include "upgrade/auExecutableCheck.h"
#include "upgrade/auHelperInstall.h"
#include "upgrade/auHelperTrial.h"
#include "upgrade/auUpdaterMessageForm.h"
#include "upgrade/auUpdaterPasswordForm.h"
#include "upgrade/auUpdaterWizard.h"
#include "upgrade/auUpgradeHelper.h"
#include "upgrade/auUtils.h"
#include "vcl/dialogs/MessageDialogs.h"
#include "vcl/extctrls/Image.h"
#include "vcl/forms/Application.h"
#include "vcl/forms/Form.h"
#include "vcl/graphics/images/Picture.h"
#include "vcl/stdctrls/Button.h"
#include "vcl/system/ExceptionHook.h"
#include "vcl/system/Messages.h"
#include "vcl/system/UtilWindow.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace au {

namespace {

constexpr UINT_PTR AutoCheckTimerId = 1;
// While the question waits for the program's modal dialogs to close, this timer looks again.
constexpr UINT_PTR DialogWaitTimerId = 2;
constexpr UINT DialogWaitInterval = 250;
// Posted to the hidden window: what ended the downloads while the user was asked whether to abort may show.
constexpr UINT AbortAnsweredMessage = WM_APP + 1;
// Posted to the hidden window once the user confirmed the finished upgrade: the hand-over.
constexpr UINT HandOverMessage = WM_APP + 2;
// More than a version holds; a longer record is read no further.
constexpr int64_t MaxAnnouncedVersionSize = 64;

// Whether the user is in one of the program's modal dialogs: a dialog disables the program's other windows while it
// shows, the main form among them.
bool ProgramShowsModalDialog() {
    vcl::TCustomForm* main = vcl::Application().MainForm();
    return main != nullptr && main->HandleAllocated() && IsWindowVisible(main->Handle()) &&
           !IsWindowEnabled(main->Handle());
}

std::wstring WideText(const UnicodeString& text) {
    return std::wstring(text.begin(), text.end());
}

UnicodeString TextOf(const std::wstring& text) {
    return UnicodeString(text.begin(), text.end());
}

// The file that a download puts in place.
UnicodeString InstalledPath(const UnicodeString& download) {
    return download.substr(0, download.size() - (std::size(DownloadSuffix) - 1));
}

// Whether a file is a Windows program by its name: only those can be checked for being whole.
bool IsProgramFileName(const UnicodeString& name) {
    const UnicodeString extension = rtl::ExtractFileExt(name);
    return rtl::WideSameText(extension, u".exe") || rtl::WideSameText(extension, u".dll");
}

UnicodeString VersionText(const TauFileVersion& version) {
    return rtl::IntToStr(version[0]) + u"." + rtl::IntToStr(version[1]) + u"." + rtl::IntToStr(version[2]) + u"." +
           rtl::IntToStr(version[3]);
}

} // namespace

TauUpdaterWizard::TauUpdaterWizard() : FPic118x218(std::make_unique<vcl::TPicture>()) {}

TauUpdaterWizard::~TauUpdaterWizard() = default;

TauUpdater::TauUpdater(rtl::TComponent* owner)
    : TauCustomHTTP(owner), VersionDate(FormatVersionDate(rtl::Date())), ProgramPath(ExecutablePath()),
      FirstParameter(FirstCommandLineParameter()), HelperModule(GetModuleHandleW(nullptr)),
      HelperPath(GetTempFolder() + UpgradeHelperFileName),
      StartHelper([](const UnicodeString& commandLine) { return StartProgram(commandLine); }) {
    HideTargetFile = true;
    // The checks are the program's own business: a server's cookie is neither kept in the user's profile nor sent.
    UseCookies = false;
    // A helper left by an earlier upgrade has done its work.
    rtl::RemoveFile(HelperPath);
    TauCustomHTTP::OnFileStart = [this](TauCustomHTTP&, const TauHTTPFileStartInfo& info, bool& accept) {
        DoHTTPFileStart(info, accept);
    };
    TauCustomHTTP::OnProgress = [this](TauCustomHTTP&, const TauHTTPProgressInfo& progress) {
        DoHTTPProgress(progress);
    };
    TauCustomHTTP::OnSkipped = [this](TauCustomHTTP&) { DownloadNextFile(false); };
    TauCustomHTTP::OnPasswordRequest = [this](TauCustomHTTP&, const UnicodeString& realm, bool& tryAgain) {
        DoHTTPPasswordRequest(realm, tryAgain);
    };
    TauCustomHTTP::OnDone = [this](TauCustomHTTP&, const UnicodeString&, rtl::TStream* stream, int64_t) {
        DoHTTPDone(stream);
    };
    TauCustomHTTP::OnError = [this](TauCustomHTTP&, int32_t status, rtl::TStream*) {
        AfterAbortAnswer([this, status] { DoHTTPError(status); });
    };
    TauCustomHTTP::OnHostUnreachable = [this](TauCustomHTTP&) {
        AfterAbortAnswer([this] { DoHTTPHostUnreachable(); });
    };
    TauCustomHTTP::OnConnLost = [this](TauCustomHTTP&, const UnicodeString&, rtl::TStream*, int64_t, int64_t) {
        AfterAbortAnswer([this] { DoHTTPConnLost(); });
    };
    NetworkCheck = &IsNetworkConnected;
    FTimerWindow = vcl::AllocateHWnd([this](vcl::TMessage& message) { WndProc(message); });
}

TauUpdater::~TauUpdater() {
    CloseWizard();
    RemoveDownloads();
    KillTimer(FTimerWindow, AutoCheckTimerId);
    vcl::DeallocateHWnd(FTimerWindow);
}

void TauUpdater::SetAutoCheck(bool value) {
    FAutoCheck = value;
    UpdateTimer();
}

void TauUpdater::UpdateTimer() {
    KillTimer(FTimerWindow, AutoCheckTimerId);
    if (FAutoCheck && !FAutoCheckRunning && SetTimer(FTimerWindow, AutoCheckTimerId, AutoCheckDelay, nullptr) == 0) {
        throw EOutOfResources(u"Not enough timers available");
    }
}

void TauUpdater::WndProc(vcl::TMessage& message) {
    if (message.Msg == WM_TIMER && message.WParam == AutoCheckTimerId) {
        if (FAutoCheck && NetworkCheck && NetworkCheck()) {
            FAutoCheckRunning = true;
            UpdateTimer();
            try {
                CheckUpdate();
            } catch (...) {
                vcl::HandleCurrentException(this);
            }
            FCheckIsAutomatic = true;
        }
        message.Result = 0;
    } else if (message.Msg == WM_TIMER && message.WParam == DialogWaitTimerId) {
        if (!ProgramShowsModalDialog()) {
            KillTimer(FTimerWindow, DialogWaitTimerId);
            FUpgrading = false;
            try {
                OfferUpgrade();
            } catch (...) {
                vcl::HandleCurrentException(this);
            }
        }
        message.Result = 0;
    } else if (message.Msg == HandOverMessage) {
        FUpgrading = false;
        try {
            if (!FAborted && !FDownloaded.empty()) {
                RunUpgraderHelper(u"+" + FRestartParams + UpgradeMethodDigit(FMethod));
            }
        } catch (...) {
            vcl::HandleCurrentException(this);
        }
        message.Result = 0;
    } else if (message.Msg == AbortAnsweredMessage) {
        if (const std::function<void()> end = std::exchange(FAfterAbortAnswer, nullptr)) {
            try {
                end();
            } catch (...) {
                vcl::HandleCurrentException(this);
            }
        }
        message.Result = 0;
    } else if (message.Msg == WM_QUERYENDSESSION) {
        message.Result = 1;
    } else {
        message.Result = DefWindowProcW(FTimerWindow, message.Msg, message.WParam, message.LParam);
    }
}

void TauUpdater::SetRestartParams(UnicodeString value) {
    FRestartParams = value.empty() ? u" " : std::move(value);
}

bool TauUpdater::CheckUpdate() {
    // The lock this updater holds is its own: only another copy's upgrade keeps it from checking.
    if (Busy() || FUpgrading || FInfoTooLarge || (!FUpgradeLock && IsUpgradeUnderWay(WideText(ProgramFolder())))) {
        return true;
    }
    FAborted = false;
    FCheckIsAutomatic = false;
    SetInfoMode(true);
    SetURL(InfoFileURL);
    SetFileName(u"");
    return Read();
}

void TauUpdater::Abort() {
    FAborted = true;
    StopUpgrade();
    if (OnAborted) {
        OnAborted(*this);
    }
}

void TauUpdater::StopUpgrade() {
    KillTimer(FTimerWindow, DialogWaitTimerId);
    FUpgrading = false;
    FAfterAbortAnswer = nullptr;
    TauCustomHTTP::Abort();
    CloseWizard();
    RemoveDownloads();
    FUpgradeLock.reset();
}

bool TauUpdater::CanCloseProgram() {
    // The program closes as it is: the finished upgrade is not installed, and the next start offers it again.
    if (WizardWaitsForOK()) {
        Abort();
        return true;
    }
    if (!Busy() || FInfoMode) {
        return true;
    }
    ActivateWizard();
    return AskAbort();
}

// The wizard's Cancel button or close box. The finished wizard has nothing left to abort: it closes without
// installing, and without a question, since nothing is lost.
void TauUpdater::WizardCloseRequested() {
    if (WizardWaitsForOK()) {
        Abort();
    } else {
        AskAbort();
    }
}

// Asks whether to abort the upgrade; Yes aborts it. The downloads may end while the question is open (its message
// loop runs their events), finished or failed: the end waits for the answer (AfterAbortAnswer), so that Yes abandons
// the upgrade all the same, and No lets the end show once the question has gone, from the hidden window, since the
// handler that asked runs beneath and the wait for OK must not run inside it.
bool TauUpdater::AskAbort() {
    // One question at a time: a request while it is open (the program closed behind it) waits for its answer.
    if (FAskingAbort) {
        return false;
    }
    bool abandon = false;
    {
        const rtl::TFlagScope asking(FAskingAbort);
        abandon = ConfirmAbortUpgrade(Title(), Wizard.Language);
    }
    if (abandon) {
        Abort();
        return true;
    }
    if (FAfterAbortAnswer && !FAskingAbort) {
        PostMessageW(FTimerWindow, AbortAnsweredMessage, 0, 0);
    }
    return false;
}

// A failure that ends the upgrade would close the wizard, and with it the open question the wizard owns, and its box
// would go with them: it is kept, as the finish is, until the user has answered.
void TauUpdater::AfterAbortAnswer(std::function<void()> end) {
    if (FAskingAbort) {
        FAfterAbortAnswer = std::move(end);
    } else {
        end();
    }
}

// Downloads of another copy's upgrade under way are not stale. Backups are never: they are the old version of an
// upgrade whose new version has not yet ended normally under its helper (the helper was killed, or could not undo
// it), the one way back, which only the user or the next upgrade replaces.
void TauUpdater::RemoveStaleDownloads() const {
    const std::wstring folder = WideText(ProgramFolder());
    if (!IsUpgradeUnderWay(folder)) {
        DeleteDownloads(folder);
        rtl::RemoveFile(AnnouncedVersionPath());
    }
}

UnicodeString TauUpdater::ProgramFolder() const {
    return rtl::ExtractFilePath(ProgramPath);
}

void TauUpdater::ShowUpgradeWizard() {
    if (FWizard == nullptr) {
        FWizard = new TauUpdaterWizardForm(&vcl::Application(), Wizard.Language);
        FWizard->OnCloseRequest = [this] { WizardCloseRequested(); };
        FWizard->OnClosed = [this] { FWizard = nullptr; };
    }
    if (Wizard.StayOnTop) {
        FWizard->SetFormStyle(vcl::fsStayOnTop);
    }
    if (const vcl::TGraphic* picture = Wizard.Pic118x218().Graphic(); picture != nullptr && !picture->Empty()) {
        FWizard->Image1->SetPicture(Wizard.Pic118x218());
    }
    FWizard->Show();
}

// What is asked or said while the wizard is open belongs to it. The wizard stays on top of the program's window: owned
// by that window (the user clicked there meanwhile), a box would show behind the wizard, with every window beneath it
// disabled.
void TauUpdater::ActivateWizard() const {
    if (FWizard != nullptr && FWizard->HandleAllocated()) {
        SetActiveWindow(FWizard->Handle());
    }
}

void TauUpdater::CloseWizard() {
    if (TauUpdaterWizardForm* wizard = std::exchange(FWizard, nullptr); wizard != nullptr) {
        wizard->OnCloseRequest = nullptr;
        wizard->OnClosed = nullptr;
        wizard->Hide();
        wizard->PostRelease();
    }
}

// The file being received is deleted too: its worker may have finished it just before it was let go. A worker still
// writing it holds it open and deletes it itself.
void TauUpdater::RemoveDownloads() {
    if (!FTargetPath.empty()) {
        FDownloaded.push_back(std::exchange(FTargetPath, UnicodeString()));
    }
    for (const UnicodeString& file : FDownloaded) {
        rtl::RemoveFile(file);
    }
    FDownloaded.clear();
}

// The version the upgrade announced is taken at once: the record goes with the stale downloads.
void TauUpdater::Loaded() {
    TauCustomHTTP::Loaded();
    if (FirstParameter != FRestartParams) {
        return;
    }
    const UnicodeString record = AnnouncedVersionPath();
    try {
        rtl::TFileStream stream(record, rtl::fmOpenRead);
        std::string version(static_cast<size_t>(std::min<int64_t>(stream.Size(), MaxAnnouncedVersionSize)), '\0');
        stream.ReadBuffer(version.data(), static_cast<int32_t>(version.size()));
        FUpgradedVersion = rtl::Utf8ToUnicode(version);
    } catch (const rtl::Exception&) {
        FUpgradedVersion.clear();
    }
    rtl::RemoveFile(record);
    if (OnAfterRestart) {
        OnAfterRestart(*this);
    }
}

void TauUpdater::ProgramStarted() {
    if (FirstParameter != FRestartParams) {
        return;
    }
    SignalProgramStarted(WideText(ProgramPath));
    const UnicodeString announced = std::exchange(FUpgradedVersion, UnicodeString());
    if (announced.empty()) {
        return;
    }
    const std::optional<TauFileVersion> running = ReadRunningProgram(std::filesystem::path(ProgramPath)).FileVersion;
    const UnicodeString runningText = running ? VersionText(*running) : u"-";
    if (!running || CompareVersions(runningText, announced) != 0) {
        ShowError(FormatAUString(TauUpdaterText::UpgradeNotRunning, {runningText, announced}, Wizard.Language));
    }
}

// The info file is always fetched anew and held in memory, within the size a real one needs.
void TauUpdater::SetInfoMode(bool value) {
    FInfoMode = value;
    UseCache = !value;
    MaxMemorySize = value ? static_cast<int64_t>(MaxInfoFileSize) : DefaultMaxMemorySize;
}

void TauUpdater::DoHTTPFileStart(const TauHTTPFileStartInfo& info, bool& accept) {
    if (FInfoMode) {
        return;
    }
    FFileTime = info.LastModified;
    FFileFound = info.Status == 200;
    if (FWizard != nullptr) {
        FWizard->ShowFileSize(info.Size);
    }
    if (MiscFilesUpgrade == TacMiscFilesUpgradeBehavior::mfuOnlyIfSizeDifferent && info.Size != 0 && FURLs.size() > 1) {
        const UnicodeString installed = InstalledPath(FTargetPath);
        if (!IsProgram(installed) && rtl::FileExists(installed)) {
            accept = info.Size != GetFileSize64(installed);
        }
    }
    if (OnFileStart) {
        OnFileStart(*this, URL(), info.Size, FFileTime, accept);
    }
}

// The body of an error answer is no part of the upgrade: its progress would fill the bars behind the question about
// the missing file.
void TauUpdater::DoHTTPProgress(const TauHTTPProgressInfo& progress) {
    if (FInfoMode || !FFileFound) {
        return;
    }
    const auto files = static_cast<double>(FURLs.size());
    TauUpdaterProgress figures;
    figures.FileURL = URL();
    figures.FileSize = progress.Size;
    figures.BytesRead = progress.BytesDone;
    figures.ElapsedTime = progress.ElapsedTime;
    figures.EstimatedTimeLeft = progress.EstimatedTimeLeft;
    figures.PercentsDone = progress.PercentsDone;
    figures.TotalPercentsDone = static_cast<uint8_t>(std::min(
        100, progress.PercentsDone / static_cast<int>(FURLs.size()) + Percent(static_cast<double>(FFileIndex), files)));
    figures.TransferRate = progress.TransferRate;
    if (OnProgress) {
        OnProgress(*this, figures);
    }
    if (FWizard != nullptr) {
        FWizard->ShowProgress(figures.PercentsDone, figures.TotalPercentsDone, figures.TransferRate,
                              figures.EstimatedTimeLeft);
    }
}

void TauUpdater::DoHTTPDone(rtl::TStream* stream) {
    if (FInfoMode) {
        if (stream != nullptr) {
            ProcessInfoFile(*stream);
        }
        return;
    }
    if (FFileTime != 0) {
        SetFileTimes(FTargetPath, FFileTime, FFileTime, -1);
    }
    const UnicodeString done = std::exchange(FTargetPath, UnicodeString());
    FDownloaded.push_back(done);
    if (const UnicodeString failure = DownloadFailure(done); !failure.empty()) {
        AfterAbortAnswer([this, failure] {
            StopUpgrade();
            ShowError(failure);
        });
        return;
    }
    if (OnFileDone) {
        OnFileDone(*this, done);
    }
    DownloadNextFile(false);
}

void TauUpdater::ProcessInfoFile(rtl::TStream& stream) {
    std::string bytes(static_cast<size_t>(stream.Size()), '\0');
    stream.ReadBuffer(bytes.data(), static_cast<int32_t>(bytes.size()));
    const UnicodeString info = DecodeInfoFile(bytes);
    FURLs = GetInfoFileURLs(info);
    const TauRunningVersion running{VersionControl, VersionNumber, VersionDate};
    if (!IsNewerVersion(info, running, rtl::Date()) || FURLs.empty()) {
        if (OnNoUpdateAvailable) {
            OnNoUpdateAvailable(*this);
        }
        if (!FCheckIsAutomatic && Shows(TauUpdaterShowMessage::mNoUpdateAvailable)) {
            ShowError(LoadAUString(TauUpdaterText::NoNewerVersion, Wizard.Language));
        }
        return;
    }
    bool canUpgrade = true;
    FUpgradeMessage = GetInfoFileValue(info, u"message", true);
    FMethod = GetInfoFileUpgradeMethod(info);
    FAnnouncedVersion = GetInfoFileVersion(info);
    if (FMethod != TacUpgradeMethod::umRedirectToURL && !HasDownloadableFileNames(FURLs)) {
        ReportNoInfoFile();
        return;
    }
    if (OnBeginUpgrade) {
        OnBeginUpgrade(*this, FUpgradeMessage, FMethod, FURLs, canUpgrade);
    }
    if (!canUpgrade) {
        LaterUpgrade();
        return;
    }
    OfferUpgradeWhenNoDialogShows();
}

// The check runs on each activation of the program's window, and its answer may come while the user is in one of
// the program's modal dialogs: the question waits until they have closed. No other check starts meanwhile.
void TauUpdater::OfferUpgradeWhenNoDialogShows() {
    if (!ProgramShowsModalDialog()) {
        OfferUpgrade();
        return;
    }
    FUpgrading = true;
    if (SetTimer(FTimerWindow, DialogWaitTimerId, DialogWaitInterval, nullptr) == 0) {
        FUpgrading = false;
        throw EOutOfResources(u"Not enough timers available");
    }
}

void TauUpdater::OfferUpgrade() {
    if (Shows(TauUpdaterShowMessage::mAskUpgrade) && !AskUpgrade(FUpgradeMessage)) {
        LaterUpgrade();
        return;
    }
    if (FMethod == TacUpgradeMethod::umRedirectToURL) {
        OpenURL(FURLs.front(), true);
        return;
    }
    // Another copy of the program began the same upgrade while the question was open: its downloads, which this one
    // would delete and replace under the same names, and its hand-over are left to it. A lock this updater holds is
    // its own.
    if (!FUpgradeLock && IsUpgradeUnderWay(WideText(ProgramFolder()))) {
        return;
    }
    if (!HasUpgradeHelper(HelperModule)) {
        ShowError(LoadAUString(TauUpdaterText::HelperNotInstalled, Wizard.Language));
        return;
    }
    FRunningProgram = ReadRunningProgram(std::filesystem::path(ProgramPath));
    // Found only once a download fails, or at the hand-over, it would come after the whole of the files had arrived,
    // or after the upgrade was said to be complete.
    if (const UnicodeString failure = WriteFailure(); !failure.empty()) {
        ShowError(failure);
        return;
    }
    DownloadNextFile(true);
}

// What the upgrade will write and cannot: the program's folder (the downloads), the folder of the helper program,
// and each file that a download replaces. Empty when it can write all of them.
UnicodeString TauUpdater::WriteFailure() const {
    for (const UnicodeString& folder : {ProgramFolder(), rtl::ExtractFilePath(HelperPath)}) {
        if (!IsWritableFolder(folder)) {
            return FormatAUString(TauUpdaterText::FolderNotWritable, {folder}, Wizard.Language);
        }
    }
    for (const UnicodeString& url : FURLs) {
        const UnicodeString target = InstalledPath(DownloadTarget(url));
        if (!CanReplaceFile(WideText(target))) {
            return FormatAUString(TauUpdaterText::FileNotWritable, {target}, Wizard.Language);
        }
    }
    return {};
}

// A download is named after the file it replaces, by that file's own name: the helper puts it in place under this
// name. The program's download (named as the program is named now, by another name of its file, or by the name the
// program was built with) replaces the running program's own file, whatever it is called.
UnicodeString TauUpdater::DownloadTarget(const UnicodeString& url) const {
    const UnicodeString name = DownloadFileName(url);
    const UnicodeString path = ProgramFolder() + name;
    const bool isProgram =
        IsProgram(path) || (!FRunningProgram.OriginalFilename.empty() &&
                            rtl::WideSameText(name, UnicodeString(FRunningProgram.OriginalFilename)));
    return TextOf(ResolvedPath(WideText(isProgram ? ProgramPath : path))) + DownloadSuffix;
}

void TauUpdater::LaterUpgrade() {
    if (OnLaterUpgrade) {
        OnLaterUpgrade(*this);
    }
}

void TauUpdater::DownloadNextFile(bool first) {
    if (first) {
        SetInfoMode(false);
        FFileIndex = 0;
        FDownloaded.clear();
        FMissingFiles.clear();
        FUpgrading = true;
        FUpgradeLock = std::make_unique<TauUpgradeLock>(WideText(ProgramFolder()));
        if (Wizard.Enabled) {
            ShowUpgradeWizard();
        }
    } else {
        ++FFileIndex;
    }
    if (FFileIndex >= FURLs.size()) {
        AfterAbortAnswer([this] { FinishDownload(); });
        return;
    }
    const UnicodeString& url = FURLs[FFileIndex];
    if (FWizard != nullptr) {
        FWizard->ShowFile(url, FFileIndex, FURLs.size());
    }
    FFileTime = 0;
    // A local file has no answer to tell otherwise.
    FFileFound = true;
    FTargetPath = DownloadTarget(url);
    SetURL(url);
    SetFileName(FTargetPath);
    if (!Read()) {
        StopUpgrade();
    }
}

void TauUpdater::FinishDownload() {
    // Every file was missing and skipped: there is nothing to install, and a restart would offer the same upgrade.
    if (FDownloaded.empty()) {
        StopUpgrade();
        ShowError(LoadAUString(TauUpdaterText::NothingDownloaded, Wizard.Language));
        return;
    }
    if (!WaitForWizardOK()) {
        FUpgrading = false;
        return;
    }
    if (OnEndUpgrade) {
        OnEndUpgrade(*this);
    }
    // The wizard the user closed goes by a message already posted; the hand-over comes after it, so that what it says
    // when it fails is owned by a window that stays instead of going with the wizard unread.
    if (FAborted || !PostMessageW(FTimerWindow, HandOverMessage, 0, 0)) {
        FUpgrading = false;
    }
}

// The wizard shows that the upgrade is complete, or which files it installs and which it does not, and waits for the
// user's OK, keeping the focus on it; false when the upgrade was aborted or the application ends meanwhile.
bool TauUpdater::WaitForWizardOK() {
    if (FWizard != nullptr) {
        FWizard->ShowFinished(Title());
        if (!FMissingFiles.empty()) {
            std::vector<UnicodeString> installed;
            for (const UnicodeString& download : FDownloaded) {
                installed.push_back(rtl::ExtractFileName(InstalledPath(download)));
            }
            FWizard->ShowPartlyFinished(rtl::JoinStrings(installed, u", "), rtl::JoinStrings(FMissingFiles, u", "));
        }
        while (FWizard != nullptr && !FAborted && !vcl::Application().Terminated()) {
            vcl::Application().HandleMessage();
            KeepFocusOnWizard();
        }
    }
    return !FAborted && !vcl::Application().Terminated();
}

bool TauUpdater::WizardWaitsForOK() const {
    return FWizard != nullptr && FWizard->Finished();
}

// Another of the program's windows that became active hands the focus back to the wizard's OK button, but not while
// a mouse button is down: a click on the program's window lands there (its exit button, its close box), where taking
// the focus would cancel it. A program in the background is left there, and a modal dialog of the program keeps the
// focus while it shows (its own message loop runs, not this one).
void TauUpdater::KeepFocusOnWizard() const {
    const HWND active = GetActiveWindow();
    const bool buttonDown = GetKeyState(VK_LBUTTON) < 0 || GetKeyState(VK_RBUTTON) < 0 || GetKeyState(VK_MBUTTON) < 0;
    if (FWizard != nullptr && FWizard->Showing() && FWizard->Enabled() && active != nullptr &&
        active != FWizard->Handle() && !buttonDown) {
        FWizard->FinishBtn->SetFocus();
    }
}

// Nothing is left half done: without a helper that runs, the downloads go and the program stays as it was.
void TauUpdater::RunUpgraderHelper(const UnicodeString& parameter) {
    const UnicodeString failure = HandOverFailure(parameter);
    if (!failure.empty()) {
        RemoveDownloads();
        ShowError(failure);
        return;
    }
    // The downloads are the helper's now.
    FDownloaded.clear();
    if (OnDoOwnCloseAppMethod) {
        OnDoOwnCloseAppMethod(*this);
        return;
    }
    CloseApplication();
}

// The helper puts in place every download of the program's folder: one that this upgrade did not download whole
// (left by a program that ended while it downloaded) must go first, or it would replace its file. Empty when the
// helper started.
UnicodeString TauUpdater::HandOverFailure(const UnicodeString& parameter) {
    std::vector<std::wstring> downloaded;
    for (const UnicodeString& file : FDownloaded) {
        downloaded.push_back(WideText(rtl::ExtractFileName(file)));
    }
    if (const UnicodeString failure = ReplaceFailure(); !failure.empty()) {
        return failure;
    }
    const UnicodeString notInstalled = LoadAUString(TauUpdaterText::HelperNotInstalled, Wizard.Language);
    if (!DeleteDownloads(WideText(ProgramFolder()), downloaded) || !WriteUpgradeHelper(HelperModule, HelperPath) ||
        !WriteAnnouncedVersion()) {
        rtl::RemoveFile(HelperPath);
        return notInstalled;
    }
    if (!StartHelper || !StartHelper(UpgradeHelperCommandLine(HelperPath, ProgramPath, parameter))) {
        rtl::RemoveFile(HelperPath);
        rtl::RemoveFile(AnnouncedVersionPath());
        return notInstalled;
    }
    return {};
}

// The program started again after the upgrade compares its version with this: a program that replaces itself
// cannot tell otherwise whether the version it was upgraded to is the one that runs. Written only when the upgrade
// replaces the program, announced its version, and the program started again knows its restart: the helper takes a
// program of the announced version that ends without saying that it started for one that did not start, and one that
// does not know its restart says nothing.
bool TauUpdater::WriteAnnouncedVersion() const {
    const bool replacesProgram = std::any_of(FDownloaded.begin(), FDownloaded.end(), [this](const UnicodeString& file) {
        return IsProgram(InstalledPath(file));
    });
    if (!replacesProgram || VersionControl != TauUpdaterVersionControl::byNumber || FAnnouncedVersion.empty() ||
        !RestartIsKnown()) {
        return true;
    }
    try {
        rtl::TFileStream record(AnnouncedVersionPath(), rtl::fmCreate);
        const std::string version = rtl::UnicodeToUtf8(FAnnouncedVersion);
        record.WriteBuffer(version.data(), static_cast<int32_t>(version.size()));
        return true;
    } catch (const rtl::Exception&) {
        return false;
    }
}

// The helper starts the program with the restart parameters after its path; the program knows its restart when its
// first parameter is those parameters, which a blank, or parameters of several words or in quotes, never are.
bool TauUpdater::RestartIsKnown() const {
    const std::wstring line = ProgramCommandLine(WideText(ProgramPath), WideText(FRestartParams));
    return FirstParameterOf(line.c_str()) == FRestartParams;
}

UnicodeString TauUpdater::AnnouncedVersionPath() const {
    return TextOf(AnnouncedVersionRecordOf(WideText(ProgramPath)));
}

// Why a download just completed may not be put in place; empty when it may. The transfer cannot always tell a
// download cut short (a server that announced no length and closed), nor the wrong file sent whole.
UnicodeString TauUpdater::DownloadFailure(const UnicodeString& path) const {
    const UnicodeString name = rtl::ExtractFileName(InstalledPath(path));
    const bool isProgram = IsProgram(InstalledPath(path));
    if (!isProgram && !IsProgramFileName(name)) {
        return {};
    }
    const TauExecutableCheck check = CheckExecutable(std::filesystem::path(path));
    if (!check.Complete) {
        return FormatAUString(TauUpdaterText::NotACompleteProgram, {name}, Wizard.Language);
    }
    // A library, a program for another processor or without windows, or another product would take the program's
    // place and never start as it.
    if (isProgram && !CanReplaceProgram(check, FRunningProgram)) {
        return FormatAUString(TauUpdaterText::NotThisProgram, {name}, Wizard.Language);
    }
    const bool announcedVersion =
        isProgram && VersionControl == TauUpdaterVersionControl::byNumber && !FAnnouncedVersion.empty();
    if (announcedVersion &&
        (!check.FileVersion || CompareVersions(VersionText(*check.FileVersion), FAnnouncedVersion) != 0)) {
        return FormatAUString(TauUpdaterText::NotTheAnnouncedVersion, {name, FAnnouncedVersion}, Wizard.Language);
    }
    return {};
}

// The files the downloads replace must be writable, and the downloads still there: the helper would otherwise wait
// in vain or install less than the wizard said.
UnicodeString TauUpdater::ReplaceFailure() const {
    for (const UnicodeString& download : FDownloaded) {
        const UnicodeString target = InstalledPath(download);
        if (!CanReplaceFile(WideText(target))) {
            return FormatAUString(TauUpdaterText::FileNotWritable, {target}, Wizard.Language);
        }
        if (!rtl::FileExists(download)) {
            return LoadAUString(TauUpdaterText::HelperNotInstalled, Wizard.Language);
        }
    }
    return {};
}

// By the file it names, when there is one: another name for the program (its short name) is the program.
bool TauUpdater::IsProgram(const UnicodeString& path) const {
    return IsSameFile(WideText(path), WideText(ProgramPath)) ||
           rtl::WideSameText(rtl::ExtractFileName(path), rtl::ExtractFileName(ProgramPath));
}

UnicodeString TauUpdater::Title() const {
    UnicodeString title = ApplicationTitle.empty() ? vcl::Application().Title() : ApplicationTitle;
    return UpdaterShownTitle(title.empty() ? rtl::ExtractFileName(ProgramPath) : title);
}

// The question is modal: a check asked for meanwhile (a program checks on each activation of its window, and the
// question's closing activates it) would replace the transfer whose answer is being given.
bool TauUpdater::AskUpgrade(const UnicodeString& message) {
    FUpgrading = true;
    bool upgrade = false;
    try {
        upgrade = UpgradeQuestion(Title(), message, Wizard.Language);
    } catch (...) {
        FUpgrading = false;
        throw;
    }
    FUpgrading = false;
    return upgrade;
}

void TauUpdater::ShowError(const UnicodeString& text) {
    ActivateWizard();
    vcl::MessageDlgCentered(text, LoadAUString(TauUpdaterText::WizardCaption, Wizard.Language), vcl::mtError,
                            {vcl::mbOK});
}

void TauUpdater::DoHTTPError(int32_t status) {
    if (FInfoMode) {
        // An answer of 200 that is an error is one too large for an info file: its body, given up, keeps its
        // connection open until the program ends, so it is not asked for again in this run.
        FInfoTooLarge = FInfoTooLarge || status == 200;
        ReportNoInfoFile();
    } else if (ContinueAfterLostFile(status)) {
        FMissingFiles.push_back(GetURLFileName());
        DownloadNextFile(false);
    } else {
        Abort();
    }
}

bool TauUpdater::ContinueAfterLostFile(int32_t status) {
    bool continueUpgrade = false;
    if (OnLostFile) {
        OnLostFile(*this, URL(), status, continueUpgrade);
    }
    if (Shows(TauUpdaterShowMessage::mLostFile)) {
        ActivateWizard();
        const UnicodeString text = FormatAUString(TauUpdaterText::MissingFile, {GetURLFileName()}, Wizard.Language);
        const UnicodeString caption =
            LoadAUString(TauUpdaterText::ErrorCaption, Wizard.Language) + u" #" + rtl::IntToStr(status);
        continueUpgrade = vcl::MessageDlgCentered(text, caption, vcl::mtWarning, {vcl::mbYes, vcl::mbNo}) == vcl::mrYes;
    }
    return continueUpgrade;
}

void TauUpdater::ReportNoInfoFile() {
    if (OnNoInfoFile) {
        OnNoInfoFile(*this);
    }
    if (Shows(TauUpdaterShowMessage::mNoInfoFile)) {
        ShowError(LoadAUString(TauUpdaterText::NoInfoFile, Wizard.Language));
    }
}

void TauUpdater::DoHTTPHostUnreachable() {
    const UnicodeString host = GetURLHost();
    if (OnHostUnreachable) {
        OnHostUnreachable(*this, URL(), host);
    }
    if (FCheckIsAutomatic) {
        FAutoCheckRunning = false;
        UpdateTimer();
    } else if (!FInfoMode) {
        // The host answered the info file: a download it never answers broke off as a lost connection does.
        if (Shows(TauUpdaterShowMessage::mConnLost)) {
            ShowError(LoadAUString(TauUpdaterText::ConnectionLost, Wizard.Language));
        }
    } else if (Shows(TauUpdaterShowMessage::mHostUnreachable)) {
        ShowError(FormatAUString(TauUpdaterText::HostUnreachable, {u"http://" + host}, Wizard.Language));
    }
    StopUpgrade();
}

// The check runs on every activation of the program's window: the password of the info file is asked for once in a
// run, so that neither a wrong one nor Cancel brings the form back at each activation.
void TauUpdater::DoHTTPPasswordRequest(const UnicodeString& realm, bool& tryAgain) {
    if (OnPasswordRequest) {
        OnPasswordRequest(*this, realm, tryAgain);
    }
    if (FInfoMode && std::exchange(FInfoPasswordAsked, true)) {
        return;
    }
    if (!tryAgain && Shows(TauUpdaterShowMessage::mPasswordRequest)) {
        if (AskUpgradePassword(*this, GetURLFileName(), Wizard.Language)) {
            tryAgain = true;
        } else {
            Abort();
        }
    }
}

void TauUpdater::DoHTTPConnLost() {
    // The download stopped on this side: the folder took no file, whatever the connection did.
    if (TargetNotWritable()) {
        StopUpgrade();
        ShowError(FormatAUString(TargetDiskFull() ? TauUpdaterText::DiskFull : TauUpdaterText::FolderNotWritable,
                                 {ProgramFolder()}, Wizard.Language));
        return;
    }
    if (OnConnLost) {
        OnConnLost(*this);
    }
    if (Shows(TauUpdaterShowMessage::mConnLost)) {
        ShowError(LoadAUString(TauUpdaterText::ConnectionLost, Wizard.Language));
    }
    StopUpgrade();
}

} // namespace au
