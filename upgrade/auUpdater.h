#pragma once
// The updater: fetches the update info file, decides from it whether a newer version exists, asks the user, and
// either opens a web page in the browser or downloads the listed files one after the other into the program's folder
// (each under its URL's file name with ".uTMP" appended), then writes out the helper program, starts it and closes
// the application so that the helper can put the files in place and restart the program. The transfers run on the
// HTTP client's worker; every handler here runs on the UI thread. Questions and messages go through the framework's
// message boxes (and so through their seam in tests).
//
// An upgrade that does not end in the hand-over leaves the installed program as it was: a download that fails,
// falls short, stalls or is aborted leaves no part of itself, and the files already downloaded are deleted with it.
// A download can end early without the transfer telling, and a server can send the wrong file: a download that
// replaces the program (by the file it names, whatever name the info file gives it: a short 8.3 name is the program,
// and so is the name the program was built with) must be a complete Windows program of the version the info file
// announced (by number), of the running program's kind (no library, its processor, with windows) and product, and
// any other ".exe" or ".dll" a complete Windows program, or the upgrade stops and says why. The program's download
// replaces the running program's own file, whatever it is called. Each download is named after the file it
// replaces by that file's own name. A download that gets no answer at all is a lost connection; a folder that cannot
// be written (the program's, the helper's) and a file to be replaced that cannot be written are said before anything
// downloads, a full disk as such, and when files were missing and skipped the finished wizard says which are installed
// and which are not. The checks neither keep nor send cookies, and the password of the info file is asked for once in a
// run. Started again after an upgrade, the program tells the helper once its main window has shown and painted
// (whether or not it became active), and says when the version that runs is not the one announced. While its files
// download and until the program ends, an upgrade holds its folder's upgrade lock: another copy of the program then
// neither removes them nor checks for an upgrade of its own, nor starts the one it offered before the lock was taken. A
// program that carries no helper says so before it downloads anything. The helper gets exactly the files this upgrade
// downloaded whole: any other download in the program's folder goes before the hand-over, and an upgrade that
// downloaded nothing hands nothing over. Closing the program while files download asks, as the wizard's Cancel does,
// and stops the upgrade; downloads left by a program that ended otherwise go at the next start. The answer to that
// question holds whatever the downloads did while it was open: their end, finished or failed, waits for it.
//
// With AutoCheck a hidden window's timer starts a check ten seconds after it is armed, when the machine is on a
// network; it is armed again only after a check that found the host unreachable.
//
// While the files download the wizard shows their progress; at the end it waits for the user's OK before the helper
// starts, and while it waits the focus comes back to it from the program's other windows, but for one the user
// clicks. The hand-over follows once the wizard has gone, so that a failure of it shows and the program goes on.
// Closing the finished wizard or the program installs nothing, and the next check offers the upgrade again. The upgrade
// question and the password form are modal forms shown through the form presenter; the question waits until the
// program's own modal dialogs have closed, so that it never comes up over a dialog the user is in.

#include "rtl/core/Exceptions.h"
#include "rtl/core/SmallSet.h"
#include "upgrade/auExecutableCheck.h"
#include "upgrade/auHTTP.h"
#include "upgrade/auInfoFile.h"
#include "upgrade/auUpdaterTexts.h"
#include "vcl/system/WinTypes.h"

#include <functional>
#include <memory>
#include <vector>

namespace vcl {
struct TMessage;
class TPicture;
} // namespace vcl

namespace au {

// Windows has no timer left for the automatic check.
class EOutOfResources : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

enum class TauUpdaterShowMessage : uint8_t {
    mAskUpgrade,
    mConnLost,
    mHostUnreachable,
    mLostFile,
    mNoInfoFile,
    mNoUpdateAvailable,
    mPasswordRequest
};
using TauUpdaterShowMessages = rtl::TSmallSet<TauUpdaterShowMessage>;

class TauUpdaterWizardForm;
class TauUpgradeLock;

// The download wizard's settings: whether it shows, the language of the component's texts, the side picture it
// shows when one is given (118 x 218 pixels), and whether it stays above the other windows.
class TauUpdaterWizard {
public:
    TauUpdaterWizard();
    ~TauUpdaterWizard();
    TauUpdaterWizard(const TauUpdaterWizard&) = delete;
    TauUpdaterWizard& operator=(const TauUpdaterWizard&) = delete;

    bool Enabled = true;
    TauUpdaterLanguage Language = TauUpdaterLanguage::wlAuto;
    bool StayOnTop = true;
    vcl::TPicture& Pic118x218() const { return *FPic118x218; }

private:
    std::unique_ptr<vcl::TPicture> FPic118x218;
};

enum class TacMiscFilesUpgradeBehavior : uint8_t { mfuAlwaysDownload, mfuOnlyIfSizeDifferent };

// Where a download stands: the current file's figures (times in seconds, UnknownTimeLeft for a time left that cannot
// be estimated, the rate in KB per second) and the percentage of the whole upgrade.
struct TauUpdaterProgress {
    UnicodeString FileURL;
    int64_t FileSize = 0;
    int64_t BytesRead = 0;
    int32_t ElapsedTime = 0;
    int32_t EstimatedTimeLeft = 0;
    uint8_t PercentsDone = 0;
    uint8_t TotalPercentsDone = 0;
    float TransferRate = 0;
};

// The component that keeps the program up to date.
class TauUpdater : public TauCustomHTTP {
    RTL_DECLARE_CLASS(TauUpdater, TauCustomHTTP)
public:
    using TBeginUpgradeEvent =
        std::function<void(TauUpdater& sender, const UnicodeString& upgradeMsg, TacUpgradeMethod method,
                           const std::vector<UnicodeString>& files, bool& canUpgrade)>;
    using TUpdaterEvent = std::function<void(TauUpdater& sender)>;
    using THostUnreachableEvent =
        std::function<void(TauUpdater& sender, const UnicodeString& url, const UnicodeString& hostname)>;
    using TFileStartEvent = std::function<void(TauUpdater& sender, const UnicodeString& fileURL, int64_t fileSize,
                                               double fileTime, bool& canUpgrade)>;
    using TProgressEvent = std::function<void(TauUpdater& sender, const TauUpdaterProgress& progress)>;
    using TFileDoneEvent = std::function<void(TauUpdater& sender, const UnicodeString& fileName)>;
    using TLostFileEvent =
        std::function<void(TauUpdater& sender, const UnicodeString& fileURL, int32_t errorCode, bool& continueUpgrade)>;
    // Starts a command line; true when a process started.
    using TStartProgram = std::function<bool(const UnicodeString& commandLine)>;

    // The delay of the automatic check, in milliseconds.
    static constexpr uint32_t AutoCheckDelay = 10000;

    explicit TauUpdater(rtl::TComponent* owner);
    ~TauUpdater() override;

    // Starts a check unless a transfer or an upgrade is running, or the info file's answer was too large earlier in the
    // run (then true at once); the answer of the client's Read.
    bool CheckUpdate();
    // Stops what runs and fires OnAborted.
    void Abort() override;
    // Stops the transfer and deletes the files this upgrade downloaded so far.
    void StopUpgrade();
    // Whether the program may close now: while files download the user is asked whether to abort the upgrade, and
    // Yes aborts it; an upgrade whose wizard waits for OK is abandoned.
    bool CanCloseProgram();
    // Deletes the downloads that an upgrade which never reached the hand-over left in the program's folder (the
    // program ended while it downloaded), and the record of an announced version; the backups of the files an
    // upgrade replaced stay. The program calls it once at start-up.
    void RemoveStaleDownloads() const;
    // Fires OnAfterRestart when the program was started again by the helper program (FirstParameter is
    // RestartParams). The program calls it once its handlers are set.
    void Loaded() override;
    // The program's main window shows. Started again after an upgrade, it tells the helper program, which waits for
    // that before it lets the replaced program go, and says when the version that runs is not the one the upgrade
    // announced. The program calls it once, when its main window has first shown and painted.
    void ProgramStarted();

    bool AutoCheck() const { return FAutoCheck; }
    // Arms or stops the automatic check's timer.
    void SetAutoCheck(bool value);
    // Whether the machine is on a network, asked before an automatic check; IsNetworkConnected unless replaced.
    std::function<bool()> NetworkCheck;
    // The hidden window that owns the automatic check's timer (1).
    HWND TimerWindow() const { return FTimerWindow; }

    UnicodeString InfoFileURL = u"http://";
    const UnicodeString& RestartParams() const { return FRestartParams; }
    // An empty text becomes a single blank.
    void SetRestartParams(UnicodeString value);
    TacMiscFilesUpgradeBehavior MiscFilesUpgrade = TacMiscFilesUpgradeBehavior::mfuAlwaysDownload;
    TauUpdaterVersionControl VersionControl = TauUpdaterVersionControl::byDate;
    // The running version's date, MM/DD/YYYY; today by default.
    UnicodeString VersionDate;
    UnicodeString VersionNumber;
    TauUpdaterShowMessages ShowMessages{TauUpdaterShowMessage::mAskUpgrade, TauUpdaterShowMessage::mConnLost,
                                        TauUpdaterShowMessage::mLostFile, TauUpdaterShowMessage::mPasswordRequest};
    TauUpdaterWizard Wizard;
    // The download wizard while it shows.
    TauUpdaterWizardForm* WizardForm() const { return FWizard; }
    // The program's name in the texts; the application's title when empty, else the file name of the executable. A
    // title holding the default-title word shows as the text that stands for it (UpdaterShownTitle).
    UnicodeString ApplicationTitle;

    // The file URLs of the last info file.
    const std::vector<UnicodeString>& URLs() const { return FURLs; }
    // The downloads of the running upgrade, complete so far.
    const std::vector<UnicodeString>& DownloadedFiles() const { return FDownloaded; }

    // The running program, whose folder receives the downloads and which the helper replaces and restarts.
    UnicodeString ProgramPath;
    // The program's first command-line parameter, for Loaded.
    UnicodeString FirstParameter;
    // The module that carries the helper program, and where it is written: the program and the temporary folder.
    void* HelperModule;
    UnicodeString HelperPath;
    // How the helper is started; StartProgram unless replaced.
    TStartProgram StartHelper;

    TBeginUpgradeEvent OnBeginUpgrade;
    // All files are downloaded; the helper starts next.
    TUpdaterEvent OnEndUpgrade;
    TUpdaterEvent OnLaterUpgrade;
    // Instead of closing the main form and ending the application once the helper started.
    TUpdaterEvent OnDoOwnCloseAppMethod;
    TUpdaterEvent OnAfterRestart;
    TFileDoneEvent OnFileDone;
    TLostFileEvent OnLostFile;
    // The server asks for a password (realm); set tryAgain to resend with HTTPUsername and HTTPPassword.
    std::function<void(TauUpdater& sender, const UnicodeString& realm, bool& tryAgain)> OnPasswordRequest;
    TUpdaterEvent OnNoUpdateAvailable;
    TUpdaterEvent OnNoInfoFile;
    TUpdaterEvent OnConnLost;
    // These hide the client's events of the same names, which the updater handles itself.
    TUpdaterEvent OnAborted;
    THostUnreachableEvent OnHostUnreachable;
    TFileStartEvent OnFileStart;
    TProgressEvent OnProgress;

private:
    void UpdateTimer();
    void WndProc(vcl::TMessage& message);
    void SetInfoMode(bool value);
    void DoHTTPFileStart(const TauHTTPFileStartInfo& info, bool& accept);
    void DoHTTPProgress(const TauHTTPProgressInfo& progress);
    void DoHTTPDone(rtl::TStream* stream);
    void DoHTTPError(int32_t status);
    void DoHTTPHostUnreachable();
    void DoHTTPConnLost();
    void DoHTTPPasswordRequest(const UnicodeString& realm, bool& tryAgain);
    void ProcessInfoFile(rtl::TStream& stream);
    void OfferUpgrade();
    void OfferUpgradeWhenNoDialogShows();
    void LaterUpgrade();
    void ReportNoInfoFile();
    void StartDownloads();
    void DownloadNextFile(bool first);
    void FinishDownload();
    bool WaitForWizardOK();
    bool WizardWaitsForOK() const;
    void KeepFocusOnWizard() const;
    void WizardCloseRequested();
    bool AskAbort();
    void AfterAbortAnswer(std::function<void()> end);
    bool ContinueAfterLostFile(int32_t status);
    UnicodeString DownloadFailure(const UnicodeString& path) const;
    // Whether path names the program.
    bool IsProgram(const UnicodeString& path) const;
    void RunUpgraderHelper(const UnicodeString& parameter);
    UnicodeString HandOverFailure(const UnicodeString& parameter);
    UnicodeString WriteFailure() const;
    UnicodeString DownloadTarget(const UnicodeString& url) const;
    bool WriteAnnouncedVersion() const;
    bool RestartIsKnown() const;
    UnicodeString AnnouncedVersionPath() const;
    UnicodeString ReplaceFailure() const;
    UnicodeString ProgramFolder() const;
    void RemoveDownloads();
    void ShowUpgradeWizard();
    void ActivateWizard() const;
    void CloseWizard();
    UnicodeString Title() const;
    bool AskUpgrade(const UnicodeString& message);
    void ShowError(const UnicodeString& text);
    bool Shows(TauUpdaterShowMessage message) const { return ShowMessages.Contains(message); }

    UnicodeString FRestartParams = u"/afterupgrade";
    std::vector<UnicodeString> FURLs;
    std::vector<UnicodeString> FDownloaded;
    // The file names of the files that were missing and that the user chose to skip.
    std::vector<UnicodeString> FMissingFiles;
    // The version the info file announced, which the downloaded program must carry.
    UnicodeString FAnnouncedVersion;
    // The running program as its file tells, taken when an upgrade is about to download: the program's download
    // must be of its kind and product.
    TauExecutableCheck FRunningProgram;
    // Started again after an upgrade: the version that upgrade announced, until the main window shows.
    UnicodeString FUpgradedVersion;
    // Whether the password of the info file was asked for in this run, and whether its answer was too large.
    bool FInfoPasswordAsked = false;
    bool FInfoTooLarge = false;
    std::unique_ptr<TauUpgradeLock> FUpgradeLock;
    size_t FFileIndex = 0;
    UnicodeString FTargetPath;
    // Whether the server answered the current file with the file (200), and not with an error page.
    bool FFileFound = true;
    double FFileTime = 0;
    // The upgrade found in the info file, while its question waits for the program's dialogs to close.
    UnicodeString FUpgradeMessage;
    TacUpgradeMethod FMethod = TacUpgradeMethod::umSelfUpgrade;
    bool FInfoMode = false;
    // While the question is asked and from the first download to the hand-over: no new check starts meanwhile.
    bool FUpgrading = false;
    bool FAborted = false;
    // While the user is asked whether to abort the upgrade; the end of the downloads waits for the answer meanwhile.
    bool FAskingAbort = false;
    // How the downloads ended while the question was open (finished or failed), shown once the answer is No.
    std::function<void()> FAfterAbortAnswer;
    bool FAutoCheck = false;
    bool FAutoCheckRunning = false;
    bool FCheckIsAutomatic = false;
    HWND FTimerWindow = nullptr;
    TauUpdaterWizardForm* FWizard = nullptr; // owned by the application; frees itself when closed
};

} // namespace au
