// The upgrade utilities that call Windows: URL cracking, local times, files, resources, the network check, the shell
// and the application.

#include "rtl/WindowsApi.h"
#include "rtl/io/Streams.h"
#include "rtl/numbers/NumberConversions.h"
#include "rtl/text/StringUtils.h"
#include "rtl/time/DateTime.h"
#include "upgrade/auUtils.h"
#include "vcl/forms/Application.h"
#include "vcl/forms/Form.h"
#include "vcl/resources/ResourceStream.h"
#include "vcl/services/Registry.h"
#include "vcl/services/ShellLauncher.h"

#include <algorithm>
#include <cstring>
#include <vector>
#include <wininet.h>
#include <winsock2.h>

namespace au {

bool CrackURL(UnicodeStringView url, TauURLParts& parts) {
    UnicodeString full(url);
    if (full.find(u"://") == UnicodeString::npos) {
        full.insert(0, u"http://");
    }
    std::vector<wchar_t> scheme(33), host(257), user(129), password(129), path(2049), extra(2049);
    URL_COMPONENTSW components{};
    components.dwStructSize = sizeof components;
    components.lpszScheme = scheme.data();
    components.dwSchemeLength = static_cast<DWORD>(scheme.size());
    components.lpszHostName = host.data();
    components.dwHostNameLength = static_cast<DWORD>(host.size());
    components.lpszUserName = user.data();
    components.dwUserNameLength = static_cast<DWORD>(user.size());
    components.lpszPassword = password.data();
    components.dwPasswordLength = static_cast<DWORD>(password.size());
    components.lpszUrlPath = path.data();
    components.dwUrlPathLength = static_cast<DWORD>(path.size());
    components.lpszExtraInfo = extra.data();
    components.dwExtraInfoLength = static_cast<DWORD>(extra.size());
    if (!InternetCrackUrlW(reinterpret_cast<const wchar_t*>(full.c_str()), 0, ICU_DECODE, &components)) {
        return false;
    }
    // Each buffer is read up to the length WinInet reported, not up to a terminator.
    const auto text = [](const std::vector<wchar_t>& buffer, DWORD length) {
        return UnicodeString(reinterpret_cast<const char16_t*>(buffer.data()), length);
    };
    parts.Scheme = text(scheme, components.dwSchemeLength);
    parts.Host = text(host, components.dwHostNameLength);
    parts.UserName = text(user, components.dwUserNameLength);
    parts.Password = text(password, components.dwPasswordLength);
    parts.Path = text(path, components.dwUrlPathLength);
    parts.Extra = text(extra, components.dwExtraInfoLength);
    parts.Port = components.nPort;
    return true;
}

// An empty host means the URL could not be cracked; it is never an error code.
UnicodeString ExtractURLHost(UnicodeStringView url) {
    TauURLParts parts;
    return CrackURL(url, parts) ? parts.Host : UnicodeString();
}

double TimeZoneBias() {
    TIME_ZONE_INFORMATION zone{};
    const DWORD mode = GetTimeZoneInformation(&zone);
    // Bias is in minutes, and the daylight or standard adjustment is chosen by the zone's current
    // mode. For example, a zone one hour east of UTC in standard time has Bias -60 and
    // StandardBias 0, so the result is -60 / 1440 ≈ -0.0417 days, and local = universal + 1 hour.
    const LONG bias = zone.Bias + (mode == TIME_ZONE_ID_DAYLIGHT ? zone.DaylightBias : zone.StandardBias);
    return bias / 1440.0;
}

double ParseHTTPDate(UnicodeStringView text) {
    const double universal = ParseHTTPDateUTC(text);
    // 0 means unreadable, so it is passed on unchanged rather than shifted by the bias.
    return universal == 0 ? 0 : universal - TimeZoneBias();
}

bool IsExistingFolder(UnicodeStringView path) {
    const DWORD attributes = GetFileAttributesW(reinterpret_cast<const wchar_t*>(UnicodeString(path).c_str()));
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// A file of a name of its own is made and goes again when its handle closes, however the program ends meanwhile.
bool IsWritableFolder(UnicodeStringView folder) {
    // The name holds the process id and the attempt number. CREATE_NEW fails with
    // ERROR_FILE_EXISTS only when that name is already taken, and then the next number is tried.
    // Any other failure, such as access denied, answers false at once. After 16 taken names the
    // answer is also false.
    for (uint32_t attempt = 0; attempt < 16; ++attempt) {
        const UnicodeString probe = UnicodeString(folder) + u"~auWrite" +
                                    rtl::IntToStr(static_cast<int64_t>(GetCurrentProcessId())) + u"-" +
                                    rtl::IntToStr(static_cast<int64_t>(attempt)) + u".tmp";
        const HANDLE file =
            CreateFileW(reinterpret_cast<const wchar_t*>(probe.c_str()), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            return true;
        }
        if (GetLastError() != ERROR_FILE_EXISTS) {
            return false;
        }
    }
    return false;
}

namespace {

// An empty path stays empty rather than becoming a lone backslash.
UnicodeString WithTrailingBackslash(UnicodeString path) {
    if (!path.empty() && path.back() != u'\\') {
        path += u'\\';
    }
    return path;
}

UnicodeString ProgramFolder() {
    std::vector<wchar_t> buffer(MAX_PATH);
    DWORD length = 0;
    // GetModuleFileNameW returns the full buffer size when the path was cut short, so the buffer
    // doubles until the path fits. Doubling stops once the size reaches 32768; from 260 characters
    // that takes 8 tries.
    while ((length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()))) == buffer.size() &&
           buffer.size() < 32768) {
        buffer.resize(buffer.size() * 2);
    }
    const UnicodeString path(reinterpret_cast<const char16_t*>(buffer.data()), length);
    // Keeps the path up to and including its last backslash. With no backslash, npos + 1 wraps to
    // 0 and the result is empty.
    return path.substr(0, path.find_last_of(u'\\') + 1);
}

// A local date-time as a file time, through the packed DOS form (two-second resolution, no zone conversion).
bool DateTimeToFileTime(double value, FILETIME& result) {
    const rtl::TDateParts date = rtl::DecodeDate(value);
    const rtl::TTimeParts time = rtl::DecodeTime(value);
    // The packed DOS date holds the year as 7 bits counted from 1980, so only 1980 to 2107 fit.
    // Other years fail and leave that time unchanged.
    if (date.Year < 1980 || date.Year > 2107) {
        return false;
    }
    const WORD dosDate = static_cast<WORD>(((date.Year - 1980) << 9) | (date.Month << 5) | date.Day);
    // Seconds are stored halved: 45 seconds packs as 22 and reads back as 44.
    const WORD dosTime = static_cast<WORD>((time.Hour << 11) | (time.Minute << 5) | (time.Second / 2));
    FILETIME local{};
    // DOS times have no zone, so the value is treated as local and then converted to universal
    // file time.
    return DosDateTimeToFileTime(dosDate, dosTime, &local) && LocalFileTimeToFileTime(&local, &result);
}

} // namespace

UnicodeString GetTempFolder() {
    wchar_t buffer[MAX_PATH + 1] = {};
    // A return above MAX_PATH is the size the path would need, not a copied length. It counts as
    // failure, as does 0.
    const DWORD length = GetTempPathW(MAX_PATH, buffer);
    const UnicodeString folder =
        length > 0 && length <= MAX_PATH ? UnicodeString(reinterpret_cast<const char16_t*>(buffer), length) : u"";
    // A temporary folder that does not exist, or could not be read, falls back to the folder
    // holding the executable.
    return !folder.empty() && IsExistingFolder(folder) ? WithTrailingBackslash(folder) : ProgramFolder();
}

bool SetFileTimes(UnicodeStringView path, double creationTime, double lastWriteTime, double lastAccessTime) {
    const HANDLE file =
        CreateFileW(reinterpret_cast<const wchar_t*>(UnicodeString(path).c_str()), GENERIC_READ | GENERIC_WRITE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    // Index 0 is creation, 1 last write and 2 last access. GetFileTime and SetFileTime take
    // creation, access, write, which is why the middle two addresses are swapped in both calls.
    FILETIME times[3] = {};
    // The current times are read first, so a time passed as -1, or one that fails conversion, is
    // written back unchanged.
    bool ok = GetFileTime(file, &times[0], &times[2], &times[1]);
    const double values[3] = {creationTime, lastWriteTime, lastAccessTime};
    for (int i = 0; i < 3; ++i) {
        FILETIME converted{};
        if (values[i] != -1 && DateTimeToFileTime(values[i], converted)) {
            times[i] = converted;
        }
    }
    // When the current times could not be read, nothing is written and the result is false.
    ok = ok && SetFileTime(file, &times[0], &times[2], &times[1]);
    CloseHandle(file);
    return ok;
}

int64_t GetFileSize64(UnicodeStringView path) {
    // Sharing read and write lets the size be read while another process has the file open.
    const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t*>(UnicodeString(path).c_str()), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return -1;
    }
    LARGE_INTEGER size{};
    const bool ok = GetFileSizeEx(file, &size);
    CloseHandle(file);
    return ok ? size.QuadPart : -1;
}

bool LoadResourceToStream(void* module, UnicodeStringView name, UnicodeStringView type, rtl::TStream* stream) {
    if (stream == nullptr) {
        return false;
    }
    try {
        // A missing resource throws EResNotFound, and that becomes false below.
        vcl::TResourceStream resource(static_cast<HINSTANCE>(module), name, UnicodeString(type).c_str());
        const int64_t size = resource.Size();
        // Write takes a 32-bit count, so larger resources are refused along with empty ones.
        if (size == 0 || size > INT32_MAX) {
            return false;
        }
        return stream->Write(resource.Memory(), static_cast<int32_t>(size)) == static_cast<int32_t>(size);
    } catch (const vcl::EResNotFound&) {
        return false;
    }
}

bool IsLocalAddressNotLoopback() {
    WSADATA data{};
    // Each successful WSAStartup is paired with the WSACleanup below on every path after it.
    if (WSAStartup(MAKEWORD(1, 1), &data) != 0) {
        return false;
    }
    bool result = false;
    char name[64] = {};
    // The last byte of the zeroed buffer is kept out of gethostname's reach, so the name always
    // ends in a terminator.
    if (gethostname(name, sizeof name - 1) == 0) {
        if (const hostent* host = gethostbyname(name); host != nullptr && host->h_addr_list != nullptr) {
            const char* last = nullptr;
            // Walks at most 11 entries of the host's address list and keeps the dotted text of the
            // last one. inet_ntoa reuses one buffer, so only the last text stays readable. The
            // answer depends on that one address alone.
            for (int i = 0; i < 11 && host->h_addr_list[i] != nullptr; ++i) {
                in_addr address{};
                std::memcpy(&address, host->h_addr_list[i], sizeof address);
                last = inet_ntoa(address);
            }
            result = last != nullptr && *last != 0 && std::string_view(last) != "127.0.0.1";
        }
    }
    WSACleanup();
    return result;
}

bool IsNetworkConnected() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"System\\CurrentControlSet\\Services\\RemoteAccess", 0, KEY_READ, &key) !=
        ERROR_SUCCESS) {
        // A missing remote-access key does not mean offline; the local address decides instead.
        return IsLocalAddressNotLoopback();
    }
    DWORD value = 0;
    DWORD size = sizeof value;
    DWORD type = 0;
    const LONG status =
        RegQueryValueExW(key, L"Remote Connection", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(key);
    // A value that is missing or not four bytes long also falls back to the address check.
    if (status != ERROR_SUCCESS || size != sizeof value) {
        return IsLocalAddressNotLoopback();
    }
    // Any readable value other than 1 answers false, with no fallback.
    return value == 1;
}

namespace {

// The command of a verb key below the type's "shell" key; empty when it has none.
UnicodeString VerbCommand(vcl::TRegistry& registry, const UnicodeString& shellKey, const UnicodeString& verb) {
    return registry.OpenKeyReadOnly(shellKey + verb + u"\\command") ? registry.ReadString(u"") : UnicodeString();
}

// The extension key's default value names the file type. An empty name, or a missing key, gives an
// empty command.
UnicodeString AssociatedCommand(UnicodeStringView extension) {
    vcl::TRegistry registry(KEY_READ);
    registry.SetRootKey(HKEY_CLASSES_ROOT);
    if (!registry.OpenKeyReadOnly(u"\\" + UnicodeString(extension))) {
        return {};
    }
    const UnicodeString type = registry.ReadString(u"");
    if (type.empty()) {
        return {};
    }
    const UnicodeString shellKey = u"\\" + type + u"\\shell\\";
    // The type's own "open" verb is preferred when it has a command key.
    if (registry.OpenKeyReadOnly(shellKey + u"open\\command")) {
        return registry.ReadString(u"");
    }
    if (!registry.OpenKeyReadOnly(shellKey)) {
        return {};
    }
    const std::vector<UnicodeString> verbs = registry.GetKeyNames();
    // Otherwise the first verb whose name contains "open" in any case wins. If that verb has no
    // command, the result is empty and the other verbs are not tried.
    const auto namedOpen = std::find_if(verbs.begin(), verbs.end(), [](const UnicodeString& verb) {
        return rtl::UpperCase(verb).find(u"OPEN") != UnicodeString::npos;
    });
    if (namedOpen != verbs.end()) {
        return VerbCommand(registry, shellKey, *namedOpen);
    }
    // With no verb named for opening, the verbs are taken in the order the registry lists them,
    // and the first non-empty command is used.
    for (const UnicodeString& verb : verbs) {
        if (UnicodeString command = VerbCommand(registry, shellKey, verb); !command.empty()) {
            return command;
        }
    }
    return {};
}

} // namespace

UnicodeString GetFileAssociationCommand(UnicodeStringView extension) {
    try {
        // Only the program part of the registered command is kept, for example the quoted
        // executable without its "%1". A registry error gives an empty result, as a missing
        // association does.
        return SplitCommandLine(AssociatedCommand(extension)).Program;
    } catch (const vcl::ERegistryException&) {
        return {};
    }
}

void OpenURL(UnicodeStringView url, bool useHTMLHandler) {
    const UnicodeString address =
        url.find(u"://") == UnicodeStringView::npos ? u"http://" + UnicodeString(url) : UnicodeString(url);
    vcl::TShellLaunch launch;
    launch.Owner = GetDesktopWindow();
    launch.Operation = u"open";
    launch.ShowCommand = SW_SHOWNORMAL;
    // An empty association, or useHTMLHandler false, makes the address itself the file for the
    // shell's "open". Otherwise the registered program runs with the address as its parameter.
    launch.File = useHTMLHandler ? GetFileAssociationCommand(u".html") : UnicodeString();
    if (launch.File.empty()) {
        launch.File = address;
    } else {
        launch.Parameters = address;
    }
    vcl::ShellLauncher().Launch(launch);
}

void CloseApplication() {
    vcl::TApplication& application = vcl::Application();
    // The main form gets its normal Close before Terminate ends the message loop.
    if (vcl::TCustomForm* mainForm = application.MainForm(); mainForm != nullptr) {
        mainForm->Close();
    }
    application.Terminate();
}

} // namespace au
