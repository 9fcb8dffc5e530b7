// Putting the downloads in place, for the helper program.

#include "upgrade/auHelperInstall.h"

#include "rtl/WindowsApi.h"

#include <algorithm>
#include <cstdint>
#include <tlhelp32.h>
#include <utility>

namespace au {

namespace {

constexpr std::wstring_view HelperDownloadSuffix = L".uTMP";
constexpr std::wstring_view HelperBackupSuffix = L".uBAK";

// The files of folder whose names end with suffix, in name order.
std::vector<std::wstring> NamesEndingWith(const std::wstring& folder, std::wstring_view suffix) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW((folder + L"*" + std::wstring(suffix)).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        const std::wstring_view name(found.cFileName);
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && name.size() > suffix.size() &&
            name.ends_with(suffix)) {
            names.emplace_back(name);
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::wstring> DownloadNames(const std::wstring& folder) {
    return NamesEndingWith(folder, HelperDownloadSuffix);
}

// An object's name made of prefix and what identifies it, in any case: a path cannot be a name (it holds
// backslashes), its hash (FNV-1a) can.
std::wstring ObjectName(const wchar_t* prefix, std::wstring identity) {
    CharUpperBuffW(identity.data(), static_cast<DWORD>(identity.size()));
    uint64_t hash = 14695981039346656037ull;
    for (const wchar_t c : identity) {
        hash = (hash ^ static_cast<uint16_t>(c)) * 1099511628211ull;
    }
    std::wstring name = prefix;
    for (int shift = 60; shift >= 0; shift -= 4) {
        name += L"0123456789abcdef"[(hash >> shift) & 0xF];
    }
    return name;
}

// One name per folder.
std::wstring UpgradeLockName(const std::wstring& folder) {
    return ObjectName(L"auUpgradeLock-", folder);
}

bool Exists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// An existing file or folder opened for nothing but its identity, shared in every way so that no use of it is
// disturbed; INVALID_HANDLE_VALUE when there is none.
HANDLE OpenIdentity(const std::wstring& path) {
    return CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                       FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// Whether another program holds the file at path open so that it can be neither replaced nor deleted.
bool HeldByAnother(const std::wstring& path) {
    const HANDLE file = CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return false;
    }
    return GetLastError() == ERROR_SHARING_VIOLATION;
}

// The backup of the file at target, a second name of it: the file keeps its own name meanwhile. A file system
// without hard links (FAT) gets a copy. A backup that a killed upgrade left goes first: it may be another name of the
// file itself, which a copy onto it would empty.
bool MakeBackup(const std::wstring& target) {
    const std::wstring backup = BackupOf(target);
    const TauFileSteps& steps = FileSteps();
    return steps.Delete(backup) && (steps.Link(backup, target) || steps.Copy(target, backup));
}

// The signal's name tells the program's file by its identity (its volume and index), so that every name of it (its
// short name, a hard link, another case) leads to one signal; by its path when the file cannot be opened.
std::wstring StartSignalName(const std::wstring& path) {
    BY_HANDLE_FILE_INFORMATION information{};
    const HANDLE file = OpenIdentity(path);
    const bool known = file != INVALID_HANDLE_VALUE && GetFileInformationByHandle(file, &information);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
    }
    if (!known) {
        return ObjectName(L"auProgramStarted-", path);
    }
    return ObjectName(L"auProgramStarted-", std::to_wstring(information.dwVolumeSerialNumber) + L":" +
                                                std::to_wstring(information.nFileIndexHigh) + L":" +
                                                std::to_wstring(information.nFileIndexLow));
}

// The processes besides this one that run the program at path, opened to be waited for (and with access, for more);
// at most as many as one wait takes.
std::vector<HANDLE> ProcessesRunning(const std::wstring& path, DWORD access = 0) {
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
        const HANDLE process =
            OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE | access, FALSE, entry.th32ProcessID);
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

const TauFileSteps SystemFileSteps;
const TauFileSteps* InjectedFileSteps = nullptr;

} // namespace

bool TauFileSteps::Link(const std::wstring& link, const std::wstring& existing) const {
    return CreateHardLinkW(link.c_str(), existing.c_str(), nullptr);
}

bool TauFileSteps::Copy(const std::wstring& from, const std::wstring& to) const {
    return CopyFileW(from.c_str(), to.c_str(), TRUE);
}

bool TauFileSteps::Move(const std::wstring& from, const std::wstring& to) const {
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING);
}

bool TauFileSteps::Delete(const std::wstring& path) const {
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    return DeleteFileW(path.c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND;
}

const TauFileSteps& FileSteps() {
    return InjectedFileSteps != nullptr ? *InjectedFileSteps : SystemFileSteps;
}

const TauFileSteps* SetFileSteps(const TauFileSteps* steps) {
    return std::exchange(InjectedFileSteps, steps);
}

std::wstring BackupOf(const std::wstring& target) {
    return target + std::wstring(HelperBackupSuffix);
}

std::wstring AnnouncedVersionRecordOf(const std::wstring& program) {
    return program + L".uVER";
}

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

std::wstring FolderOf(const std::wstring& path) {
    return path.substr(0, path.find_last_of(L"\\/:") + 1);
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

bool InstallDownloads(const std::wstring& folder, std::vector<TauInstalledFile>& installed,
                      std::vector<TauInstalledFile>& left, std::wstring& heldFile) {
    installed.clear();
    left.clear();
    heldFile.clear();
    std::vector<TauInstalledFile> placed;
    const TauFileSteps& steps = FileSteps();
    const auto undo = [&placed, &folder, &heldFile, &installed, &left](DWORD error, const std::wstring& download,
                                                                       const std::wstring& target) {
        if (error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED) {
            heldFile = HeldByAnother(target) ? target : HeldByAnother(download) ? download : std::wstring();
        }
        left = UndoInstall(placed);
        installed = std::move(placed);
        DeleteDownloads(folder);
        return false;
    };
    for (const std::wstring& name : DownloadNames(folder)) {
        const std::wstring download = folder + name;
        // Under another name of the file it replaces (its short name), the download would take that name beside the
        // file instead of replacing it.
        TauInstalledFile next{ResolvedPath(folder + name.substr(0, name.size() - HelperDownloadSuffix.size()))};
        next.Replaced = Exists(next.Target);
        // A file another program holds could not be replaced, nor its backup (a second name of it) deleted.
        if (next.Replaced && HeldByAnother(next.Target)) {
            return undo(ERROR_SHARING_VIOLATION, download, next.Target);
        }
        if (next.Replaced && !MakeBackup(next.Target)) {
            return undo(GetLastError(), download, next.Target);
        }
        if (!steps.Move(download, next.Target)) {
            // Why the move failed is taken before the backup of the file it left in place goes; a backup that stays
            // is a second name of that file.
            const DWORD error = GetLastError();
            if (next.Replaced) {
                steps.Delete(BackupOf(next.Target));
            }
            return undo(error, download, next.Target);
        }
        SetFileAttributesW(next.Target.c_str(), FILE_ATTRIBUTE_NORMAL);
        placed.push_back(next);
    }
    installed = std::move(placed);
    return true;
}

void KeepInstalled(const std::vector<TauInstalledFile>& installed) {
    for (const TauInstalledFile& file : installed) {
        if (file.Replaced) {
            FileSteps().Delete(BackupOf(file.Target));
        }
    }
}

std::vector<TauInstalledFile> UndoInstall(const std::vector<TauInstalledFile>& installed) {
    const TauFileSteps& steps = FileSteps();
    std::vector<TauInstalledFile> left;
    for (auto it = installed.rbegin(); it != installed.rend(); ++it) {
        const bool undone = it->Replaced ? steps.Move(BackupOf(it->Target), it->Target) : steps.Delete(it->Target);
        if (!undone) {
            left.insert(left.begin(), *it);
        }
    }
    return left;
}

void EndProgramsRunning(const std::vector<TauInstalledFile>& installed, uint32_t timeoutMs) {
    for (const TauInstalledFile& file : installed) {
        for (const HANDLE process : ProcessesRunning(file.Target, PROCESS_TERMINATE)) {
            TerminateProcess(process, 1);
            CloseHandle(process);
        }
        WaitForProgramEnd(file.Target, timeoutMs, timeoutMs);
    }
}

TauStartSignal::TauStartSignal(const std::wstring& path)
    : FEvent(CreateEventW(nullptr, TRUE, FALSE, StartSignalName(path).c_str())) {}

TauStartSignal::~TauStartSignal() {
    if (FEvent != nullptr) {
        CloseHandle(FEvent);
    }
}

// A signal that could not be made tells nothing: the program is taken to have started, as before there was one.
TauProgramStart TauStartSignal::WaitForStart(void* process, uint32_t timeoutMs) const {
    if (FEvent == nullptr) {
        return TauProgramStart::psStarted;
    }
    if (process == nullptr) {
        return TauProgramStart::psEnded;
    }
    const HANDLE waited[] = {FEvent, process};
    switch (WaitForMultipleObjects(2, waited, FALSE, timeoutMs)) {
    case WAIT_OBJECT_0:
        return TauProgramStart::psStarted;
    case WAIT_OBJECT_0 + 1:
        // A program that signalled and ended at once (it had nothing to do) started all the same.
        return WaitForSingleObject(FEvent, 0) == WAIT_OBJECT_0 ? TauProgramStart::psStarted : TauProgramStart::psEnded;
    default:
        return TauProgramStart::psSilent;
    }
}

void SignalProgramStarted(const std::wstring& path) {
    const HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, StartSignalName(path).c_str());
    if (event != nullptr) {
        SetEvent(event);
        CloseHandle(event);
    }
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
        allGone = FileSteps().Delete(folder + name) && allGone;
    }
    return allGone;
}

} // namespace au
