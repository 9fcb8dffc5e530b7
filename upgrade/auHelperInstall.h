#pragma once
// The helper program's steps once the program it upgrades has ended: read the parameter the program gave it, wait
// for the program's end, put the downloads in place of the files they replace, all or none, with a file of each name
// there at every moment, and keep them or put the replaced files back, each step checked; end the programs that run
// the installed files; the start signal of the new program, the helper's side and the program's. Plain Win32, so
// that the helper program stays small: it links nothing of the framework.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace au {

// What follows the program's path on the helper's command line: "+", the program's restart parameters, the digit
// of the upgrade method ("0" self upgrade, "1" external setup).
struct TauHelperParameter {
    std::wstring RestartParams;
    wchar_t MethodDigit = L'0';
};
// false for anything but "+", at least one character of restart parameters and a method digit.
bool ParseHelperParameter(std::wstring_view parameter, TauHelperParameter& result);

// Waits until path can be opened for writing by this process alone, which the running program prevents; false when
// timeoutMs pass first.
bool WaitForFileRelease(const std::wstring& path, uint32_t timeoutMs);

// How the wait for the program's end ended.
enum class TauProgramEnd {
    peEnded,
    // A process still ran the program when the time was up.
    peStillRunning,
    // No process runs the program, but another program (a backup, a scanner) holds its file open.
    peFileInUse,
};
// Waits until no other process runs the program at path (up to timeoutMs), then until its file is released (up to
// releaseMs more, for the system to let an ended program's file go).
TauProgramEnd WaitForProgramEnd(const std::wstring& path, uint32_t timeoutMs, uint32_t releaseMs);

// The folder of the file at path, with its trailing separator.
std::wstring FolderOf(const std::wstring& path);
// path with the name of the file it names in place of its last part, when that file exists: another name for it
// (its short 8.3 name, another case) becomes the file's own. path itself when no such file exists.
std::wstring ResolvedPath(const std::wstring& path);
// Whether the two paths name one existing file: the same volume and file index, whatever names lead there.
bool IsSameFile(const std::wstring& a, const std::wstring& b);
// Whether the file at path can be replaced once no program uses it: not read-only, and not refused to this process
// (a file that is not there can be). Waiting would not change it.
bool CanReplaceFile(const std::wstring& path);

// Marks, while it exists, that this process upgrades the program of folder (with its trailing backslash): the
// downloads there are its own, and another copy of the program leaves them alone and starts no upgrade of its own.
// A named object, which goes with the process however the process ends.
class TauUpgradeLock {
public:
    explicit TauUpgradeLock(const std::wstring& folder);
    ~TauUpgradeLock();
    TauUpgradeLock(const TauUpgradeLock&) = delete;
    TauUpgradeLock& operator=(const TauUpgradeLock&) = delete;

private:
    void* FMutex; // owned
};
// Whether some process holds the upgrade lock of folder.
bool IsUpgradeUnderWay(const std::wstring& folder);

// The file steps of an install and of its undo. Each tells whether it did what it says, with the system's error code
// set as the system sets it: the helper takes the system's own, a test makes one of them fail.
class TauFileSteps {
public:
    virtual ~TauFileSteps() = default;
    // Makes link a second name of the existing file (a hard link).
    virtual bool Link(const std::wstring& link, const std::wstring& existing) const;
    // Copies the file at from to to, which must not exist.
    virtual bool Copy(const std::wstring& from, const std::wstring& to) const;
    // The file at from takes the name to in one step, in place of the file of that name.
    virtual bool Move(const std::wstring& from, const std::wstring& to) const;
    // Whether no file is at path afterwards: one there is deleted, read-only or not.
    virtual bool Delete(const std::wstring& path) const;
};
// The steps in use: the system's, or those a test set.
const TauFileSteps& FileSteps();
// Uses steps (not owned) from now on; nullptr goes back to the system's. Returns the steps it replaces (nullptr for
// the system's).
const TauFileSteps* SetFileSteps(const TauFileSteps* steps);

// A download put in place, and whether it replaced a file, which its backup (its name with ".uBAK") then holds.
struct TauInstalledFile {
    std::wstring Target;
    bool Replaced = false;
};
// The backup of a file that a download replaces: its name with ".uBAK".
std::wstring BackupOf(const std::wstring& target);
// The record of the version an upgrade announced, which the program leaves beside itself at the hand-over when the
// upgrade replaces it with that version, for the program started again after it: its path with ".uVER".
std::wstring AnnouncedVersionRecordOf(const std::wstring& program);
// Puts each "name.uTMP" of folder (with its trailing backslash) in place of the file "name" names (by its own name,
// when "name" is another name for it). A file it replaces is kept as its backup, a second name of it (a hard link, or
// a copy where the file system has none), and the download then takes its name in one step: killed at any moment, the
// helper leaves a file of that name. installed receives what was put in place, in name order; the backups stay until
// KeepInstalled or UndoInstall. When one cannot be placed, those placed are undone and the downloads deleted: false;
// installed then receives the files that had been placed, left those of them the undo could not put back (normally
// none; see UndoInstall), heldFile the file another program held open when that kept one from its place, else empty.
bool InstallDownloads(const std::wstring& folder, std::vector<TauInstalledFile>& installed,
                      std::vector<TauInstalledFile>& left, std::wstring& heldFile);
// The installed files stay: their backups go (a backup that cannot be deleted stays until the next upgrade replaces
// it).
void KeepInstalled(const std::vector<TauInstalledFile>& installed);
// The installed files go and the files they replaced come back, each in one step. Returns, in the order given, the
// files that stay as installed because their step failed (a program still runs them, another holds them): the file
// it replaced is then still its backup.
std::vector<TauInstalledFile> UndoInstall(const std::vector<TauInstalledFile>& installed);
// Ends every process besides this one that runs one of the installed files, whatever name started it, and waits up to
// timeoutMs for each file to be free. What it could not end keeps its file from the undo that follows, which tells.
void EndProgramsRunning(const std::vector<TauInstalledFile>& installed, uint32_t timeoutMs);
// Deletes the downloads of folder but those named in keep (file names, in any case); whether every other is gone.
bool DeleteDownloads(const std::wstring& folder, const std::vector<std::wstring>& keep = {});

// How the program started by the helper came up.
enum class TauProgramStart {
    // It said that it started.
    psStarted,
    // It ended, or could not be started, without saying so.
    psEnded,
    // It said nothing within the time.
    psSilent,
};
// The helper's side of the start signal of the program at path: made before the program starts, so that the program
// finds it.
class TauStartSignal {
public:
    explicit TauStartSignal(const std::wstring& path);
    ~TauStartSignal();
    TauStartSignal(const TauStartSignal&) = delete;
    TauStartSignal& operator=(const TauStartSignal&) = delete;

    // Waits until the program that process runs (nullptr: none started) signals, ends, or timeoutMs pass.
    TauProgramStart WaitForStart(void* process, uint32_t timeoutMs) const;

private:
    void* FEvent; // owned
};
// The program's side: tells the helper that waits for the program at path, if one does, that it has started. The
// signal belongs to the file, whatever name the program was started by.
void SignalProgramStarted(const std::wstring& path);

} // namespace au
