// Putting the downloads in place, for the helper program.

#include "upgrade/auHelperInstall.h"

#include "rtl/WindowsApi.h"

#include <algorithm>
#include <cstdint>
#include <tlhelp32.h>

namespace au {

namespace {

constexpr std::wstring_view HelperDownloadSuffix = L".uTMP";
constexpr std::wstring_view HelperBackupSuffix = L".uBAK";

std::vector<std::wstring> DownloadNames(const std::wstring& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW((folder + L"*" + std::wstring(HelperDownloadSuffix)).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        const std::wstring_view name(found.cFileName);
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && name.size() > HelperDownloadSuffix.size() &&
            name.ends_with(HelperDownloadSuffix)) {
            names.emplace_back(name);
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

// One name per folder, in any case: a folder's path cannot be a name (it holds backslashes), its hash (FNV-1a) can.
std::wstring UpgradeLockName(std::wstring folder) {
    CharUpperBuffW(folder.data(), static_cast<DWORD>(folder.size()));
    uint64_t hash = 14695981039346656037ull;
    for (const wchar_t c : folder) {
        hash = (hash ^ static_cast<uint16_t>(c)) * 1099511628211ull;
    }
    std::wstring name = L"auUpgradeLock-";
    for (int shift = 60; shift >= 0; shift -= 4) {
        name += L"0123456789abcdef"[(hash >> shift) & 0xF];
    }
    return name;
}

std::wstring BackupOf(const std::wstring& target) {
    return target + std::wstring(HelperBackupSuffix);
}

bool Exists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// One download put in place, and whether it replaced a file.
struct TPlacedDownload {
    std::wstring Target;
    bool Replaced = false;
};

void Restore(const std::vector<TPlacedDownload>& placed) {
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
        DeleteFileW(it->Target.c_str());
        if (it->Replaced) {
            MoveFileExW(BackupOf(it->Target).c_str(), it->Target.c_str(), MOVEFILE_REPLACE_EXISTING);
        }
    }
}

// An existing file or folder opened for nothing but its identity, shared in every way so that no use of it is
// disturbed; INVALID_HANDLE_VALUE when there is none.
HANDLE OpenIdentity(const std::wstring& path) {
    return CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                       FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// The processes besides this one that run the program at path, opened to be waited for; at most as many as one wait
// takes.
std::vector<HANDLE> ProcessesRunning(const std::wstring& path) {
    std::vector<HANDLE> running;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        return running;
    }
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && running.size() < MAXIMUM_WAIT_OBJECTS;
         more = Process32NextW(snapshot, &entry)) {
        if (entry.th32ProcessID == GetCurrentProcessId()) {
            continue;
        }
        const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, entry.th32ProcessID);
        if (process == nullptr) {
            continue;
        }
        std::vector<wchar_t> image(32768);
        auto length = static_cast<DWORD>(image.size());
        if (QueryFullProcessImageNameW(process, 0, image.data(), &length) &&
            IsSameFile(std::wstring(image.data(), length), path)) {
            running.push_back(process);
        } else {
            CloseHandle(process);
        }
    }
    CloseHandle(snapshot);
    return running;
}

} // namespace

bool ParseHelperParameter(std::wstring_view parameter, TauHelperParameter& result) {
    if (parameter.size() < 3 || parameter.front() != L'+' || (parameter.back() != L'0' && parameter.back() != L'1')) {
        return false;
    }
    result.RestartParams = std::wstring(parameter.substr(1, parameter.size() - 2));
    result.MethodDigit = parameter.back();
    return true;
}

bool WaitForFileRelease(const std::wstring& path, uint32_t timeoutMs) {
    const ULONGLONG start = GetTickCount64();
    for (;;) {
        const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            return true;
        }
        // Nothing holds a file that is not there.
        if (GetLastError() == ERROR_FILE_NOT_FOUND) {
            return true;
        }
        if (GetTickCount64() - start >= timeoutMs) {
            return false;
        }
        Sleep(100);
    }
}

TauProgramEnd WaitForProgramEnd(const std::wstring& path, uint32_t timeoutMs, uint32_t releaseMs) {
    const ULONGLONG start = GetTickCount64();
    for (std::vector<HANDLE> running = ProcessesRunning(path); !running.empty(); running = ProcessesRunning(path)) {
        const ULONGLONG elapsed = GetTickCount64() - start;
        const DWORD waited = elapsed >= timeoutMs
                                 ? WAIT_TIMEOUT
                                 : WaitForMultipleObjects(static_cast<DWORD>(running.size()), running.data(), TRUE,
                                                          static_cast<DWORD>(timeoutMs - elapsed));
        for (const HANDLE process : running) {
            CloseHandle(process);
        }
        if (waited == WAIT_TIMEOUT) {
            return TauProgramEnd::peStillRunning;
        }
    }
    return WaitForFileRelease(path, releaseMs) ? TauProgramEnd::peEnded : TauProgramEnd::peFileInUse;
}

std::wstring ResolvedPath(const std::wstring& path) {
    std::vector<wchar_t> resolved(32768);
    const DWORD length = GetLongPathNameW(path.c_str(), resolved.data(), static_cast<DWORD>(resolved.size()));
    if (length == 0 || length >= resolved.size()) {
        return path;
    }
    const std::wstring longPath(resolved.data(), length);
    const size_t name = longPath.find_last_of(L"\\/") + 1;
    return path.substr(0, path.find_last_of(L"\\/") + 1) + longPath.substr(name);
}

bool IsSameFile(const std::wstring& a, const std::wstring& b) {
    BY_HANDLE_FILE_INFORMATION first{};
    BY_HANDLE_FILE_INFORMATION second{};
    for (const auto& [path, information] : {std::pair{&a, &first}, std::pair{&b, &second}}) {
        const HANDLE file = OpenIdentity(*path);
        if (file == INVALID_HANDLE_VALUE) {
            return false;
        }
        const bool known = GetFileInformationByHandle(file, information);
        CloseHandle(file);
        if (!known) {
            return false;
        }
    }
    return first.dwVolumeSerialNumber == second.dwVolumeSerialNumber && first.nFileIndexHigh == second.nFileIndexHigh &&
           first.nFileIndexLow == second.nFileIndexLow;
}

bool CanReplaceFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return true;
    }
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return false;
    }
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return true;
    }
    // A running program's file is refused for sharing, not for access.
    return GetLastError() != ERROR_ACCESS_DENIED;
}

TauUpgradeLock::TauUpgradeLock(const std::wstring& folder)
    : FMutex(CreateMutexW(nullptr, FALSE, UpgradeLockName(folder).c_str())) {}

TauUpgradeLock::~TauUpgradeLock() {
    if (FMutex != nullptr) {
        CloseHandle(FMutex);
    }
}

bool IsUpgradeUnderWay(const std::wstring& folder) {
    const HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, UpgradeLockName(folder).c_str());
    if (mutex == nullptr) {
        return false;
    }
    CloseHandle(mutex);
    return true;
}

bool InstallDownloads(const std::wstring& folder, std::vector<std::wstring>& installed, std::wstring& heldFile) {
    installed.clear();
    heldFile.clear();
    std::vector<TPlacedDownload> placed;
    // Why the move of path failed is taken before the undoing calls replace it.
    const auto undo = [&placed, &folder, &heldFile](const std::wstring& path) {
        if (GetLastError() == ERROR_SHARING_VIOLATION) {
            heldFile = path;
        }
        Restore(placed);
        DeleteDownloads(folder);
        return false;
    };
    for (const std::wstring& name : DownloadNames(folder)) {
        const std::wstring download = folder + name;
        // Under another name of the file it replaces (its short name), the download would take that name and the
        // file would go to the backup under it, and from there be deleted.
        TPlacedDownload next{ResolvedPath(folder + name.substr(0, name.size() - HelperDownloadSuffix.size()))};
        next.Replaced = Exists(next.Target);
        if (next.Replaced &&
            !MoveFileExW(next.Target.c_str(), BackupOf(next.Target).c_str(), MOVEFILE_REPLACE_EXISTING)) {
            return undo(next.Target);
        }
        // Counted as placed from here, so that a failed move brings the replaced file back with the others.
        placed.push_back(next);
        if (!MoveFileExW(download.c_str(), next.Target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
            return undo(download);
        }
        SetFileAttributesW(next.Target.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    for (const TPlacedDownload& done : placed) {
        if (done.Replaced) {
            DeleteFileW(BackupOf(done.Target).c_str());
        }
        installed.push_back(done.Target);
    }
    return true;
}

bool DeleteDownloads(const std::wstring& folder, const std::vector<std::wstring>& keep) {
    bool allGone = true;
    for (const std::wstring& name : DownloadNames(folder)) {
        const bool kept = std::any_of(keep.begin(), keep.end(), [&name](const std::wstring& kept) {
            return CompareStringOrdinal(kept.c_str(), -1, name.c_str(), -1, TRUE) == CSTR_EQUAL;
        });
        if (kept) {
            continue;
        }
        const std::wstring path = folder + name;
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        allGone = (DeleteFileW(path.c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND) && allGone;
    }
    return allGone;
}

} // namespace au
