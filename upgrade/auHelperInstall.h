#pragma once
// What the helper program does once the program it upgrades has ended: read the parameter the program gave it, and
// put the downloads in place of the files they replace, all or none. Plain Win32, so that the helper program stays
// small: it links nothing of the framework.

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

// Puts each "name.uTMP" of folder (with its trailing backslash) in place of the file "name" names (by its own name,
// when "name" is another name for it), the replaced file kept as its name with ".uBAK" until all are in place. When
// one cannot be placed, those placed go, the replaced files come back and the downloads are deleted: false. installed
// receives the paths put in place, in name order; heldFile the file another program held open when that kept one
// from its place, else empty.
bool InstallDownloads(const std::wstring& folder, std::vector<std::wstring>& installed, std::wstring& heldFile);
// Deletes the downloads of folder but those named in keep (file names, in any case); whether every other is gone.
bool DeleteDownloads(const std::wstring& folder, const std::vector<std::wstring>& keep = {});

} // namespace au
