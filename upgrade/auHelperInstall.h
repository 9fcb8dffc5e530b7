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

// Puts each "name.uTMP" of folder (with its trailing backslash) in place of "name", the replaced file kept as
// "name.uBAK" until all are in place. When one cannot be placed, those placed go, the replaced files come back and
// the downloads are deleted: false. installed receives the paths put in place, in name order.
bool InstallDownloads(const std::wstring& folder, std::vector<std::wstring>& installed);
// Deletes the downloads of folder but those named in keep (file names, in any case); whether every other is gone.
bool DeleteDownloads(const std::wstring& folder, const std::vector<std::wstring>& keep = {});

} // namespace au
