// The HTTP client: the transfer on the worker thread and its report on the UI thread.

#include "upgrade/auHTTP.h"

#include "rtl/WindowsApi.h"
#include "rtl/core/Exceptions.h"
#include "rtl/io/Filer.h"
#include "rtl/io/Streams.h"
#include "rtl/text/CodePages.h"
#include "rtl/text/StringUtils.h"
#include "upgrade/auHTTPCloser.h"
#include "upgrade/auUtils.h"
#include "vcl/system/CallbackBoundary.h"
#include "vcl/system/Messages.h"
#include "vcl/system/UtilWindow.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <wininet.h>

namespace au {

// The file a body is received into. The worker creates and writes it; Abort on the UI thread discards it, so that a
// download given up goes at once, whatever WinInet keeps the worker waiting for meanwhile. The lock is held only
// around the file's own calls, never around a network call.
class TauHTTPTargetFile {
public:
    // Creates path anew, hidden and temporary with hide; the system's error when it cannot be created, or
    // ERROR_CANCELLED once the target was discarded.
    DWORD Create(const UnicodeString& path, bool hide) {
        const std::lock_guard lock(FLock);
        if (FDiscarded) {
            return ERROR_CANCELLED;
        }
        FPath = path;
        const auto* name = reinterpret_cast<const wchar_t*>(path.c_str());
        DeleteFileW(name);
        // Shared for deletion: one given up while it is written goes when its handle closes.
        FHandle = CreateFileW(name, GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_ALWAYS,
                              hide ? FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY : FILE_ATTRIBUTE_NORMAL, nullptr);
        return FHandle == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
    }
    // Appends the bytes; the system's error when they were not all written, ERROR_CANCELLED once discarded.
    DWORD Write(const uint8_t* bytes, DWORD count) {
        const std::lock_guard lock(FLock);
        if (FHandle == INVALID_HANDLE_VALUE) {
            return ERROR_CANCELLED;
        }
        DWORD written = 0;
        if (!WriteFile(FHandle, bytes, count, &written, nullptr)) {
            return GetLastError();
        }
        return written == count ? ERROR_SUCCESS : ERROR_DISK_FULL;
    }
    // Closes the file and keeps it: it holds the whole body.
    void Keep() {
        const std::lock_guard lock(FLock);
        CloseFile();
    }
    // Closes and deletes the file, and refuses it from now on.
    void Discard() {
        const std::lock_guard lock(FLock);
        FDiscarded = true;
        if (CloseFile()) {
            DeleteFileW(reinterpret_cast<const wchar_t*>(FPath.c_str()));
        }
    }

private:
    // Whether a file was open.
    bool CloseFile() {
        if (FHandle == INVALID_HANDLE_VALUE) {
            return false;
        }
        CloseHandle(std::exchange(FHandle, INVALID_HANDLE_VALUE));
        return true;
    }

    std::mutex FLock;
    HANDLE FHandle = INVALID_HANDLE_VALUE;
    UnicodeString FPath;
    bool FDiscarded = false;
};

// One transfer: the settings taken when it started and everything the worker finds. The worker and the component
// share it; the worker writes it while it runs, the UI thread reads it inside the worker's calls and after the run.
// Its WinInet handles are the worker's alone.
struct TauHTTPTransfer {
    // Settings.
    UnicodeString URL;
    UnicodeString FileName;
    UnicodeString UserName;
    UnicodeString Password;
    TauHTTPRequestSettings Settings;
    DWORD BufferSize = 4096;
    bool WantsStatus = false, WantsRedirect = false, WantsFileStart = false;
    bool WantsPassword = false, WantsProxyAuthentication = false, WantsUploadProgress = false;
    // The POST body of PostStream; freed by the worker once the request is sent.
    std::unique_ptr<rtl::TStream> PostStream;

    // Results.
    int32_t Status = -1;
    bool Succeeded = false;
    bool Accepted = true;
    bool TooLarge = false;
    UnicodeString ContentType;
    int64_t ContentLength = 0;
    int64_t BytesDone = 0;
    // BytesDone as the UI thread's progress reports read it while the body arrives; the content type and length are
    // set before it is first raised.
    std::atomic<int64_t> BytesReceived = 0;
    double LastModified = 0;
    // Set when the transfer starts, before the worker runs.
    ULONGLONG StartTick = 0;
    std::vector<uint8_t> Body;
    bool ToFile = false;
    TauHTTPTargetFile Target;
    // Why the target file could not be created or written (a system error code), 0 when it could.
    DWORD TargetError = ERROR_SUCCESS;
    // The run stopped on an exception raised on the worker, a status callback's among them: the transfer failed.
    bool WorkerFailed = false;

    // The worker's run and system thread, for the status callback.
    TauEventThread* Thread = nullptr;
    DWORD WorkerThreadId = 0;
    TauCustomHTTP* Component = nullptr; // not owned; used only inside calls to the UI thread
    // Keeps what a status callback raised until the WinInet call that made it has returned to the worker.
    vcl::TCallbackBoundary StatusBoundary;
};

UnicodeString HTTPStatusText(uint32_t code) {
    static constexpr std::pair<uint32_t, const char16_t*> Texts[] = {
        {10, u"Resolving name"},     {11, u"Name resolved"},          {20, u"Connecting to server"},
        {21, u"Connected"},          {30, u"Sending Request"},        {31, u"Request sent"},
        {40, u"Receiving response"}, {41, u"Response received"},      {42, u"CTL Response received"},
        {43, u"Prefetch"},           {50, u"Closing connection"},     {51, u"Connection closed"},
        {60, u"Handle created"},     {70, u"Handle closing"},         {100, u"Request complete"},
        {110, u"Redirect"},          {120, u"Intermediate response"}, {200, u"State change"},
    };
    for (const auto& [value, text] : Texts) {
        if (value == code) {
            return text;
        }
    }
    return u"Unknown status";
}

namespace {

const wchar_t* Wide(const UnicodeString& text) {
    return reinterpret_cast<const wchar_t*>(text.c_str());
}
const wchar_t* WideOrNull(const UnicodeString& text) {
    return text.empty() ? nullptr : Wide(text);
}

UnicodeString QueryHeader(HINTERNET request, DWORD info) {
    std::vector<wchar_t> buffer(256);
    for (int attempt = 0; attempt < 2; ++attempt) {
        DWORD size = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
        if (HttpQueryInfoW(request, info, buffer.data(), &size, nullptr)) {
            return UnicodeString(reinterpret_cast<const char16_t*>(buffer.data()), size / sizeof(wchar_t));
        }
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || size > 1024 * 1024) {
            break;
        }
        buffer.resize(size / sizeof(wchar_t) + 1);
    }
    return {};
}

// A non-negative decimal number, -1 when the text is none.
int64_t ParseContentLength(const UnicodeString& text) {
    if (text.empty() || text.size() > 18) {
        return -1;
    }
    int64_t value = 0;
    for (const char16_t c : text) {
        if (c < u'0' || c > u'9') {
            return -1;
        }
        value = value * 10 + (c - u'0');
    }
    return value;
}

// The shortest time between two progress reports of a body, in milliseconds, and the timer that looks for one.
constexpr ULONGLONG ProgressInterval = 50;
constexpr UINT_PTR ProgressTimerId = 1;
// How often a body that stands still is reported, so that its rate and time left go on telling, and how long nothing
// may arrive before the time left is no longer estimated.
constexpr ULONGLONG StandingReportInterval = 1000;
constexpr ULONGLONG StalledAfter = 3000;

// The seconds left at the rate so far; unknown without a size, before anything arrived or a second passed, and
// when the estimate would not fit (a few bytes of a large body).
int32_t EstimateTimeLeft(int64_t size, int64_t bytesDone, int32_t elapsed) {
    if (size <= 0 || bytesDone <= 0 || elapsed <= 0) {
        return UnknownTimeLeft;
    }
    const double left = std::nearbyint(static_cast<double>(size) / static_cast<double>(bytesDone) * elapsed) - elapsed;
    return left > INT32_MAX ? UnknownTimeLeft : static_cast<int32_t>(std::max(0.0, left));
}

TauHTTPProgressInfo ProgressFigures(int64_t size, int64_t bytesDone, ULONGLONG startTick, bool stalled = false) {
    TauHTTPProgressInfo progress;
    progress.Size = size;
    progress.BytesDone = bytesDone;
    progress.PercentsDone = Percent(static_cast<double>(bytesDone), static_cast<double>(size));
    progress.ElapsedTime = static_cast<int32_t>((GetTickCount64() - startTick) / 1000);
    progress.EstimatedTimeLeft = stalled ? UnknownTimeLeft : EstimateTimeLeft(size, bytesDone, progress.ElapsedTime);
    progress.TransferRate = static_cast<float>(bytesDone / 1024.0);
    if (progress.ElapsedTime != 0) {
        progress.TransferRate /= static_cast<float>(progress.ElapsedTime);
    }
    return progress;
}

// Set by the UI thread, read by workers.
std::atomic<TauHTTPStatusCheck> StatusCheck = nullptr;

void ReportTransferStatus(TauHTTPTransfer* transfer, DWORD code) {
    if (const TauHTTPStatusCheck check = StatusCheck.load()) {
        check(code);
    }
    TauCustomHTTP* component = transfer->Component;
    if (transfer->WantsStatus) {
        const UnicodeString text = HTTPStatusText(code);
        transfer->Thread->Synchronize([&] { component->OnStatus(*component, code, text); });
    }
}

// WinInet calls this from inside its own frames: nothing may unwind into them.
void CALLBACK TransferStatusCallback(HINTERNET, DWORD_PTR context, DWORD code, void*, DWORD) {
    // Closing a handle from the UI thread (Abort) calls back there too; only the worker reports. The worker follows
    // redirects itself and reports them as it does.
    auto* transfer = reinterpret_cast<TauHTTPTransfer*>(context);
    if (transfer == nullptr || transfer->WorkerThreadId != GetCurrentThreadId() || code == INTERNET_STATUS_REDIRECT) {
        return;
    }
    transfer->StatusBoundary.Run([&] { ReportTransferStatus(transfer, code); });
}

bool IsRedirectStatus(DWORD status) {
    return status == HTTP_STATUS_MOVED || status == HTTP_STATUS_REDIRECT || status == HTTP_STATUS_REDIRECT_METHOD ||
           status == HTTP_STATUS_REDIRECT_KEEP_VERB || status == HTTP_STATUS_PERMANENT_REDIRECT;
}

// location (absolute, or relative to url) as an absolute URL; empty when it cannot be read.
UnicodeString CombineURL(const UnicodeString& url, const UnicodeString& location) {
    std::vector<wchar_t> combined(4096);
    auto size = static_cast<DWORD>(combined.size());
    if (!InternetCombineUrlW(Wide(url), Wide(location), combined.data(), &size, ICU_NO_ENCODE)) {
        return {};
    }
    return UnicodeString(reinterpret_cast<const char16_t*>(combined.data()), size);
}

} // namespace

// The transfer on the worker thread. Its WinInet handles are its own: nothing else closes them, so no other thread
// sees a handle that may be gone (WinInet gives a closed handle's value to the next one it makes).
struct TauHTTPWorker {
    TauHTTPTransfer& Transfer;
    TauEventThread& Thread;
    TauURLParts Parts;
    HANDLE LocalFile = INVALID_HANDLE_VALUE;
    HINTERNET Session = nullptr;
    HINTERNET Connection = nullptr;
    HINTERNET Request = nullptr;
    bool WriteFailed = false;
    // A read that failed (a stalled server among others) ends the body short of its end.
    bool ReadFailed = false;
    // The body was read to its end: the read that followed its last byte found no more.
    bool BodyEnded = false;

    void Run();
    void Fetch();
    bool OpenLocalFile();
    bool SendAndReceive();
    bool OpenSession();
    bool OpenRequest();
    bool SendRequest();
    bool FollowRedirect(int redirects);
    bool SendWithRetries();
    bool SendOnce();
    bool SendPostStream();
    void ReadResponseHeaders();
    bool OpenTarget();
    void ReadBody();
    bool ReadBlock(uint8_t* buffer, DWORD& read);
    void Store(const uint8_t* bytes, DWORD count);
    void FireUploadProgress(int64_t size, int64_t bytesDone);
    void Finish();
    void ReleaseHandles();
    // The handles of the request, which the worker no longer holds.
    TauHTTPHandles TakeHandles();
    // What is left of the request's body after bytesRead of it; UnknownRest when its length was not announced.
    int64_t UnreadRest(int64_t bytesRead) const;
};

// A failure on the worker ends the transfer there; Finish still settles it, so that it leaves nothing open.
void TauHTTPWorker::Run() {
    try {
        Fetch();
    } catch (...) {
        Transfer.WorkerFailed = true;
    }
    Finish();
}

void TauHTTPWorker::Fetch() {
    if (!CrackURL(Transfer.URL, Parts)) {
        return;
    }
    if (!Parts.UserName.empty() || !Parts.Password.empty()) {
        Transfer.UserName = Parts.UserName;
        Transfer.Password = Parts.Password;
    }
    const bool opened = rtl::SameText(Parts.Scheme, u"file") ? OpenLocalFile() : SendAndReceive();
    Transfer.StatusBoundary.RaiseKept();
    if (opened && !Thread.Terminated() && Transfer.Accepted && OpenTarget()) {
        ReadBody();
    }
}

bool TauHTTPWorker::OpenLocalFile() {
    UnicodeString path = Parts.Path;
    // "file:///C:/dir/name" cracks to "/C:/dir/name".
    if (path.size() > 2 && (path[0] == u'/' || path[0] == u'\\') && path[2] == u':') {
        path.erase(0, 1);
    }
    std::replace(path.begin(), path.end(), u'/', u'\\');
    LocalFile =
        CreateFileW(Wide(path), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    const bool opened = LocalFile != INVALID_HANDLE_VALUE;
    Transfer.Status = opened ? 200 : 404;
    if (opened) {
        LARGE_INTEGER size{};
        GetFileSizeEx(LocalFile, &size);
        Transfer.ContentLength = size.QuadPart;
    }
    return opened;
}

// Redirects are followed here rather than by WinInet, which follows a redirect loop without end and goes on after
// the transfer was given up: at most MaxRedirects of them, each only while the transfer goes on. The answer that
// would have needed one more stands as the server's answer (an error of its status). Each request has a session of
// its own, so that a redirect's request left open unread holds nothing of the next.
bool TauHTTPWorker::SendAndReceive() {
    for (int redirects = 0;; ++redirects) {
        if (!OpenSession() || !OpenRequest() || !SendRequest()) {
            return false;
        }
        if (!FollowRedirect(redirects)) {
            ReadResponseHeaders();
            return true;
        }
    }
}

bool TauHTTPWorker::OpenSession() {
    const TauHTTPProxy& proxy = Transfer.Settings.Proxy;
    DWORD access = INTERNET_OPEN_TYPE_PRECONFIG;
    UnicodeString proxyName;
    if (proxy.AccessType == TauHTTPAccessType::atDirect) {
        access = INTERNET_OPEN_TYPE_DIRECT;
    } else if (proxy.AccessType == TauHTTPAccessType::atUseProxy) {
        access = INTERNET_OPEN_TYPE_PROXY;
        const std::string port = std::to_string(proxy.ProxyPort);
        proxyName = proxy.ProxyServer + u":" + UnicodeString(port.begin(), port.end());
    }
    Session = InternetOpenW(Wide(Transfer.Settings.AgentName), access, WideOrNull(proxyName),
                            access == INTERNET_OPEN_TYPE_PROXY ? WideOrNull(proxy.ProxyBypass) : nullptr,
                            Transfer.Settings.WorkOffline ? INTERNET_FLAG_OFFLINE : 0);
    if (Session == nullptr) {
        return false;
    }
    InternetSetStatusCallbackW(Session, &TransferStatusCallback);
    return true;
}

// The connection and the request for the URL's parts, with their timeouts and headers.
bool TauHTTPWorker::OpenRequest() {
    const auto context = reinterpret_cast<DWORD_PTR>(&Transfer);
    Connection = InternetConnectW(Session, Wide(Parts.Host), Parts.Port, WideOrNull(Transfer.UserName),
                                  WideOrNull(Transfer.Password), INTERNET_SERVICE_HTTP, 0, context);
    if (Connection == nullptr) {
        return false;
    }
    const bool post = Transfer.Settings.RequestMethod == TauHTTPRequestMethod::rmPost ||
                      (Transfer.Settings.RequestMethod == TauHTTPRequestMethod::rmAutoDetect &&
                       (!Transfer.Settings.PostData.empty() || Transfer.PostStream));
    DWORD flags = INTERNET_FLAG_NO_AUTO_REDIRECT;
    if (!Transfer.Settings.UseCache) {
        flags |= INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_PRAGMA_NOCACHE;
    }
    // A body received into a file is its own copy: a second one in WinInet's cache would only cost time and space.
    if (!Transfer.FileName.empty()) {
        flags |= INTERNET_FLAG_NO_CACHE_WRITE;
    }
    if (!Transfer.Settings.UseCookies) {
        flags |= INTERNET_FLAG_NO_COOKIES;
    }
    if (rtl::SameText(Parts.Scheme, u"https")) {
        flags |= INTERNET_FLAG_SECURE;
    }
    const UnicodeString object = Parts.Path + Parts.Extra;
    const wchar_t* acceptTypes[] = {Wide(Transfer.Settings.AcceptTypes), nullptr};
    Request = HttpOpenRequestW(Connection, post ? L"POST" : L"GET", Wide(object), nullptr,
                               WideOrNull(Transfer.Settings.Referer), acceptTypes, flags, context);
    if (Request == nullptr) {
        return false;
    }
    const std::pair<DWORD, uint32_t> timeouts[] = {
        {INTERNET_OPTION_CONNECT_TIMEOUT, Transfer.Settings.Timeouts.ConnectTimeout},
        // A receive that waits longer than the stall timeout fails, which ends the transfer.
        {INTERNET_OPTION_RECEIVE_TIMEOUT, Transfer.Settings.Timeouts.ReceiveTimeout != 0
                                              ? Transfer.Settings.Timeouts.ReceiveTimeout
                                              : Transfer.Settings.StallTimeout},
        {INTERNET_OPTION_SEND_TIMEOUT, Transfer.Settings.Timeouts.SendTimeout}};
    for (auto [option, value] : timeouts) {
        if (value != 0) {
            DWORD milliseconds = value;
            InternetSetOptionW(Request, option, &milliseconds, sizeof milliseconds);
        }
    }
    UnicodeString headers;
    for (const UnicodeString& line : Transfer.Settings.AddHeaders) {
        headers += line + u"\r\n";
    }
    if (Transfer.Settings.Range.StartRange != 0 || Transfer.Settings.Range.EndRange != 0) {
        const std::string start = std::to_string(Transfer.Settings.Range.StartRange);
        const std::string end =
            Transfer.Settings.Range.EndRange != 0 ? std::to_string(Transfer.Settings.Range.EndRange) : "";
        const std::string range = "RANGE: bytes=" + start + "-" + end + "\r\n";
        headers += UnicodeString(range.begin(), range.end());
    }
    return headers.empty() ||
           HttpAddRequestHeadersW(Request, Wide(headers), static_cast<DWORD>(headers.size()), HTTP_ADDREQ_FLAG_ADD);
}

// The post stream is kept for a request sent again after an authentication request and freed once sending is over.
bool TauHTTPWorker::SendRequest() {
    const bool answered = SendWithRetries();
    Transfer.PostStream.reset();
    return answered;
}

// Whether the answer is a redirect that is followed: the next request goes to its location, as a GET (as WinInet
// sends it), on a session and connection of its own.
bool TauHTTPWorker::FollowRedirect(int redirects) {
    if (!IsRedirectStatus(static_cast<DWORD>(Transfer.Status)) || redirects == TauCustomHTTP::MaxRedirects ||
        Thread.Terminated()) {
        return false;
    }
    const UnicodeString location = QueryHeader(Request, HTTP_QUERY_LOCATION);
    const UnicodeString url = location.empty() ? UnicodeString() : CombineURL(Transfer.URL, location);
    TauURLParts parts;
    if (url.empty() || !CrackURL(url, parts)) {
        return false;
    }
    ReportTransferStatus(&Transfer, INTERNET_STATUS_REDIRECT);
    if (Transfer.WantsRedirect) {
        TauCustomHTTP* component = Transfer.Component;
        Thread.Synchronize([&] { component->OnRedirect(*component, url); });
    }
    // A redirect's body is usually a line or two, but it is the server's to choose: it is left unread.
    const int64_t rest = UnreadRest(0);
    ReleaseUnreadRequest(TakeHandles(), rest);
    Transfer.URL = url;
    Parts = parts;
    Transfer.Status = -1;
    Transfer.Settings.PostData.clear();
    Transfer.Settings.RequestMethod = TauHTTPRequestMethod::rmAutoDetect;
    return true;
}

bool TauHTTPWorker::SendWithRetries() {
    TauCustomHTTP* component = Transfer.Component;
    for (int attempt = 0; attempt < TauCustomHTTP::MaxAuthenticationTries; ++attempt) {
        if (Thread.Terminated()) {
            return false;
        }
        const bool sent = SendOnce();
        Transfer.StatusBoundary.RaiseKept();
        if (!sent) {
            return false;
        }
        DWORD status = 0;
        DWORD size = sizeof status;
        // A connection closed before any answer leaves no status (Wine reports 0): no answer, as when unreachable.
        if (!HttpQueryInfoW(Request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr) ||
            status < 100 || status > 999) {
            return false;
        }
        Transfer.Status = static_cast<int32_t>(status);
        bool tryAgain = false;
        if (status == HTTP_STATUS_DENIED && Transfer.WantsPassword) {
            const UnicodeString header = QueryHeader(Request, HTTP_QUERY_WWW_AUTHENTICATE);
            const size_t quote = header.find(u"=\"");
            const UnicodeString realm = quote == UnicodeString::npos || header.size() < quote + 3
                                            ? UnicodeString()
                                            : header.substr(quote + 2, header.size() - quote - 3);
            Thread.Synchronize([&] {
                component->OnPasswordRequest(*component, realm, tryAgain);
                Transfer.UserName = component->HTTPUsername();
                Transfer.Password = component->HTTPPassword();
            });
            InternetSetOptionW(Request, INTERNET_OPTION_USERNAME, const_cast<wchar_t*>(Wide(Transfer.UserName)),
                               static_cast<DWORD>(Transfer.UserName.size()));
            InternetSetOptionW(Request, INTERNET_OPTION_PASSWORD, const_cast<wchar_t*>(Wide(Transfer.Password)),
                               static_cast<DWORD>(Transfer.Password.size()));
        } else if (status == HTTP_STATUS_PROXY_AUTH_REQ && Transfer.WantsProxyAuthentication) {
            UnicodeString user;
            UnicodeString password;
            Thread.Synchronize([&] { component->OnProxyAuthenticationRequest(*component, user, password, tryAgain); });
            InternetSetOptionW(Request, INTERNET_OPTION_PROXY_USERNAME, const_cast<wchar_t*>(Wide(user)),
                               static_cast<DWORD>(user.size()));
            InternetSetOptionW(Request, INTERNET_OPTION_PROXY_PASSWORD, const_cast<wchar_t*>(Wide(password)),
                               static_cast<DWORD>(password.size()));
        }
        if (!tryAgain) {
            return true;
        }
    }
    return true;
}

namespace {
constexpr wchar_t PostFormHeader[] = L"Content-Type: application/x-www-form-urlencoded";
}

bool TauHTTPWorker::SendOnce() {
    if (Transfer.PostStream) {
        return SendPostStream();
    }
    if (Transfer.Settings.PostData.empty()) {
        return HttpSendRequestW(Request, nullptr, 0, nullptr, 0);
    }
    return HttpSendRequestW(Request, PostFormHeader, static_cast<DWORD>(std::size(PostFormHeader) - 1),
                            Transfer.Settings.PostData.data(), static_cast<DWORD>(Transfer.Settings.PostData.size()));
}

// The body goes from its start, so that a request sent again after an authentication request carries all of it.
bool TauHTTPWorker::SendPostStream() {
    rtl::TStream& stream = *Transfer.PostStream;
    const int64_t size = stream.Size();
    if (size > UINT32_MAX) {
        return false;
    }
    stream.SetPosition(0);
    INTERNET_BUFFERSW buffers{};
    buffers.dwStructSize = sizeof buffers;
    buffers.lpcszHeader = PostFormHeader;
    buffers.dwHeadersLength = static_cast<DWORD>(std::size(PostFormHeader) - 1);
    buffers.dwBufferTotal = static_cast<DWORD>(size);
    if (!HttpSendRequestExW(Request, &buffers, nullptr, 0, 0)) {
        return false;
    }
    std::vector<uint8_t> block(Transfer.BufferSize);
    int64_t sent = 0;
    while (sent < size && !Thread.Terminated()) {
        const auto count = static_cast<DWORD>(std::min<int64_t>(block.size(), size - sent));
        stream.ReadBuffer(block.data(), static_cast<int32_t>(count));
        DWORD written = 0;
        if (!InternetWriteFile(Request, block.data(), count, &written) || written != count) {
            return false;
        }
        sent += written;
        if (Transfer.WantsUploadProgress) {
            FireUploadProgress(size, sent);
        }
    }
    return sent == size && HttpEndRequestW(Request, nullptr, 0, 0);
}

void TauHTTPWorker::ReadResponseHeaders() {
    Transfer.ContentType = QueryHeader(Request, HTTP_QUERY_CONTENT_TYPE);
    Transfer.ContentLength = std::max<int64_t>(0, ParseContentLength(QueryHeader(Request, HTTP_QUERY_CONTENT_LENGTH)));
    Transfer.LastModified = ParseHTTPDate(QueryHeader(Request, HTTP_QUERY_LAST_MODIFIED));
    if (!Transfer.WantsFileStart) {
        return;
    }
    TauHTTPFileStartInfo info;
    info.Status = Transfer.Status;
    info.RawHeaders = QueryHeader(Request, HTTP_QUERY_RAW_HEADERS_CRLF);
    info.ContentType = Transfer.ContentType;
    info.ContentLanguage = QueryHeader(Request, HTTP_QUERY_CONTENT_LANGUAGE);
    info.ContentEncoding = QueryHeader(Request, HTTP_QUERY_CONTENT_ENCODING);
    info.Location = QueryHeader(Request, HTTP_QUERY_LOCATION);
    info.Size = Transfer.ContentLength;
    info.Date = ParseHTTPDate(QueryHeader(Request, HTTP_QUERY_DATE));
    info.LastModified = Transfer.LastModified;
    info.Expires = ParseHTTPDate(QueryHeader(Request, HTTP_QUERY_EXPIRES));
    TauCustomHTTP* component = Transfer.Component;
    bool accept = true;
    Thread.Synchronize([&] { component->OnFileStart(*component, info, accept); });
    Transfer.Accepted = accept;
}

bool TauHTTPWorker::OpenTarget() {
    Transfer.ToFile = !Transfer.FileName.empty();
    if (!Transfer.ToFile) {
        if (Transfer.ContentLength > Transfer.Settings.MaxMemorySize) {
            Transfer.TooLarge = true;
            return false;
        }
        Transfer.Body.reserve(static_cast<size_t>(Transfer.ContentLength));
        return true;
    }
    Transfer.TargetError = Transfer.Target.Create(Transfer.FileName, Transfer.Settings.HideTargetFile);
    WriteFailed = Transfer.TargetError != ERROR_SUCCESS;
    return !WriteFailed;
}

// WinInet fills the whole of a read before it returns: a block read from a server that trickles would hold the worker
// there, the transfer given up or not. So only what has arrived is read, unless as much as WinInet buffers at once
// has (Wine's buffer holds 8 KB): the server then sends at full speed and the block fills at once, where reads of a
// few kilobytes each would take several times as long. A read that finds nothing more is the end.
bool TauHTTPWorker::ReadBlock(uint8_t* buffer, DWORD& read) {
    constexpr DWORD FlowingBody = 8192;
    read = 0;
    if (LocalFile != INVALID_HANDLE_VALUE) {
        ReadFailed = !ReadFile(LocalFile, buffer, Transfer.BufferSize, &read, nullptr);
    } else {
        DWORD available = 0;
        ReadFailed = !InternetQueryDataAvailable(Request, &available, 0, 0);
        const DWORD wanted = available >= FlowingBody ? Transfer.BufferSize : std::min(available, Transfer.BufferSize);
        ReadFailed = ReadFailed || (wanted != 0 && !InternetReadFile(Request, buffer, wanted, &read));
        Transfer.StatusBoundary.RaiseKept();
    }
    BodyEnded = !ReadFailed && read == 0;
    return !ReadFailed && read > 0;
}

// The progress of the body is reported by the UI thread (ReportProgress), which reads the count kept here: the
// worker never waits for it.
void TauHTTPWorker::ReadBody() {
    std::vector<uint8_t> buffer(Transfer.BufferSize);
    DWORD read = 0;
    while (!Thread.Terminated() && !WriteFailed && !Transfer.TooLarge && ReadBlock(buffer.data(), read)) {
        Store(buffer.data(), read);
        Transfer.BytesDone += read;
        Transfer.BytesReceived.store(Transfer.BytesDone, std::memory_order_release);
    }
}

void TauHTTPWorker::Store(const uint8_t* bytes, DWORD count) {
    if (Transfer.ToFile) {
        const DWORD error = Transfer.Target.Write(bytes, count);
        WriteFailed = error != ERROR_SUCCESS;
        // A target discarded by Abort is no fault of the folder.
        if (WriteFailed && error != ERROR_CANCELLED) {
            Transfer.TargetError = error;
        }
        return;
    }
    if (static_cast<int64_t>(Transfer.Body.size()) + count > Transfer.Settings.MaxMemorySize) {
        Transfer.TooLarge = true;
        return;
    }
    Transfer.Body.insert(Transfer.Body.end(), bytes, bytes + count);
}

void TauHTTPWorker::FireUploadProgress(int64_t size, int64_t bytesDone) {
    const TauHTTPProgressInfo progress = ProgressFigures(size, bytesDone, Transfer.StartTick);
    TauCustomHTTP* component = Transfer.Component;
    Thread.Synchronize([&] { component->OnUploadProgress(*component, progress); });
}

// Settles the outcome and leaves no file open: a target file without the whole body is deleted here, so that even a
// run that was let go leaves no partial download behind.
void TauHTTPWorker::Finish() {
    Transfer.Succeeded = Transfer.Status == 200 && !Transfer.WorkerFailed && !WriteFailed && !Transfer.TooLarge &&
                         !Thread.Terminated() && !ReadFailed &&
                         (Transfer.ContentLength == 0 || Transfer.BytesDone == Transfer.ContentLength);
    if (LocalFile != INVALID_HANDLE_VALUE) {
        CloseHandle(LocalFile);
    }
    if (Transfer.Succeeded) {
        Transfer.Target.Keep();
    } else {
        Transfer.Target.Discard();
    }
    ReleaseHandles();
}

// A body given up before its end (the read stopped, the connection still there) is left unread; one read to its end,
// a read that failed (the connection is gone then) and a request without an answer close.
void TauHTTPWorker::ReleaseHandles() {
    const bool unreadBody = Request != nullptr && Transfer.Status != -1 && !BodyEnded && !ReadFailed;
    const int64_t rest = unreadBody ? UnreadRest(Transfer.BytesDone) : 0;
    TauHTTPHandles handles = TakeHandles();
    if (unreadBody) {
        ReleaseUnreadRequest(handles, rest);
    } else {
        CloseHTTPHandles(handles);
    }
}

TauHTTPHandles TauHTTPWorker::TakeHandles() {
    return {std::exchange(Session, nullptr), std::exchange(Connection, nullptr), std::exchange(Request, nullptr)};
}

// A body sent in chunks ends with its last chunk, whatever length is announced beside them.
int64_t TauHTTPWorker::UnreadRest(int64_t bytesRead) const {
    const int64_t length = ParseContentLength(QueryHeader(Request, HTTP_QUERY_CONTENT_LENGTH));
    if (length < 0 || !QueryHeader(Request, HTTP_QUERY_TRANSFER_ENCODING).empty()) {
        return UnknownRest;
    }
    return std::max<int64_t>(0, length - bytesRead);
}

// --- TauLoginComponent ---

namespace {

// The login info's bytes are combined with the count byte and this.
constexpr uint8_t LoginInfoScramble = 0xA7;
// The most bytes the count byte can announce after it: the user name's length byte and the two texts.
constexpr size_t MaxLoginInfoBytes = 255;

void ScrambleLoginInfo(std::string& bytes, uint8_t count) {
    const auto key = static_cast<char>(count ^ LoginInfoScramble);
    for (char& byte : bytes) {
        byte ^= key;
    }
}

} // namespace

void TauLoginComponent::DefineProperties(rtl::TFiler& filer) {
    rtl::TComponent::DefineProperties(filer);
    filer.DefineBinaryProperty(
        u"LInfo", [this](rtl::TStream& stream) { ReadLoginInfo(stream); },
        [this](rtl::TStream& stream) { WriteLoginInfo(stream); }, !FHTTPUsername.empty() || !FHTTPPassword.empty());
}

void TauLoginComponent::WriteLoginInfo(rtl::TStream& stream) const {
    const std::string userName = rtl::UnicodeToUtf8(FHTTPUsername);
    const std::string password = rtl::UnicodeToUtf8(FHTTPPassword);
    // Cut short, the password would be stored wrong without a word.
    if (1 + userName.size() + password.size() > MaxLoginInfoBytes) {
        throw rtl::EWriteError(u"The user name and password are too long to be stored");
    }
    std::string info = static_cast<char>(userName.size()) + userName + password;
    const auto count = static_cast<uint8_t>(info.size());
    ScrambleLoginInfo(info, count);
    stream.WriteBuffer(&count, 1);
    stream.WriteBuffer(info.data(), static_cast<int32_t>(info.size()));
}

void TauLoginComponent::ReadLoginInfo(rtl::TStream& stream) {
    uint8_t count = 0;
    stream.ReadBuffer(&count, 1);
    if (count == 0 || stream.Size() - stream.Position() != count) {
        throw rtl::EReadError(rtl::RtlMessages::StreamReadError);
    }
    std::string info(count, '\0');
    stream.ReadBuffer(info.data(), count);
    ScrambleLoginInfo(info, count);
    const auto userNameLength = static_cast<uint8_t>(info[0]);
    if (userNameLength > count - 1) {
        throw rtl::EReadError(rtl::RtlMessages::StreamReadError);
    }
    FHTTPUsername = rtl::Utf8ToUnicode(std::string_view(info).substr(1, userNameLength));
    FHTTPPassword = rtl::Utf8ToUnicode(std::string_view(info).substr(1 + userNameLength));
}

// --- TauCustomHTTP ---

TauCustomHTTP::TauCustomHTTP(rtl::TComponent* owner) : TauLoginComponent(owner), FThread(new TauCustomThread(this)) {
    FThread->SetOnFinish([this](TauCustomThread&, int32_t) { SyncDone(); });
    FThread->SetOnException([this](TauCustomThread&, std::exception_ptr) {
        if (OnFailure) {
            OnFailure(*this);
        }
    });
    FThread->SetOnWaitTimeout([this](TauCustomThread&) { WaitTimedOut(); });
    FProgressWindow = vcl::AllocateHWnd([this](vcl::TMessage& message) {
        if (message.Msg == WM_TIMER && message.WParam == ProgressTimerId) {
            ReportProgress(false);
            message.Result = 0;
        } else {
            message.Result = DefWindowProcW(FProgressWindow, message.Msg, message.WParam, message.LParam);
        }
    });
}

// A download that goes with the component goes at once; its worker, let go, ends by itself.
TauCustomHTTP::~TauCustomHTTP() {
    if (FTransfer) {
        FTransfer->Target.Discard();
    }
    KillTimer(FProgressWindow, ProgressTimerId);
    vcl::DeallocateHWnd(FProgressWindow);
}

// The body's progress as the worker counts it, once it has begun: at most every ProgressInterval while it arrives,
// every StandingReportInterval while it stands still (its time left unknown once it has stalled), and at its end
// (last) whenever the last report did not show all of it.
void TauCustomHTTP::ReportProgress(bool last) {
    const std::shared_ptr<TauHTTPTransfer> transfer = FTransfer;
    if (!transfer || !OnProgress) {
        return;
    }
    const ULONGLONG now = GetTickCount64();
    const int64_t bytes = transfer->BytesReceived.load(std::memory_order_acquire);
    if (bytes != FArrivedBytes) {
        FArrivedBytes = bytes;
        FArrivalTick = now;
    }
    const bool moved = bytes != FReportedBytes;
    if (bytes == 0 || (last ? !moved : now - FReportTick < (moved ? ProgressInterval : StandingReportInterval))) {
        return;
    }
    FReportedBytes = bytes;
    FReportTick = now;
    TauHTTPProgressInfo progress =
        ProgressFigures(transfer->ContentLength, bytes, transfer->StartTick, now - FArrivalTick >= StalledAfter);
    progress.ContentType = transfer->ContentType;
    OnProgress(*this, progress);
}

bool TauCustomHTTP::IsDestroying() const {
    return ComponentState().Contains(rtl::TComponentState::csDestroying);
}

bool TauCustomHTTP::TargetDiskFull() const {
    return FTargetError == ERROR_DISK_FULL || FTargetError == ERROR_HANDLE_DISK_FULL;
}

bool TauCustomHTTP::Busy() const {
    return FThread->Running();
}

UnicodeString TauCustomHTTP::GetURLFileName() const {
    return ExtractURLFileName(FURL);
}
UnicodeString TauCustomHTTP::GetURLHost() const {
    return ExtractURLHost(FURL);
}

bool TauCustomHTTP::Read() {
    return Start(nullptr);
}

bool TauCustomHTTP::PostStream(std::unique_ptr<rtl::TStream> body) {
    return body != nullptr && Start(std::move(body));
}

bool TauCustomHTTP::Start(std::unique_ptr<rtl::TStream> postStream) {
    if (Busy()) {
        return false;
    }
    auto transfer = std::make_shared<TauHTTPTransfer>();
    transfer->URL = FURL;
    transfer->FileName = FFileName;
    transfer->UserName = HTTPUsername();
    transfer->Password = HTTPPassword();
    transfer->Settings = *this;
    transfer->Settings.MaxMemorySize = std::clamp<int64_t>(MaxMemorySize, 0, INT32_MAX);
    transfer->BufferSize = static_cast<DWORD>(std::clamp<TauBufferSize>(TransferBufferSize, 1, 1024 * 1024));
    transfer->WantsStatus = static_cast<bool>(OnStatus);
    transfer->WantsRedirect = static_cast<bool>(OnRedirect);
    transfer->WantsFileStart = static_cast<bool>(OnFileStart);
    transfer->WantsPassword = static_cast<bool>(OnPasswordRequest);
    transfer->WantsProxyAuthentication = static_cast<bool>(OnProxyAuthenticationRequest);
    transfer->WantsUploadProgress = static_cast<bool>(OnUploadProgress);
    transfer->PostStream = std::move(postStream);
    transfer->Component = this;
    transfer->StartTick = GetTickCount64();
    FTransfer = transfer;
    FReportedBytes = 0;
    FReportTick = 0;
    FArrivedBytes = 0;
    FArrivalTick = transfer->StartTick;
    if (OnProgress) {
        SetTimer(FProgressWindow, ProgressTimerId, static_cast<UINT>(ProgressInterval), nullptr);
    }
    FThread->SetOnExecute([transfer](TauEventThread& thread, int32_t&) {
        transfer->Thread = &thread;
        transfer->WorkerThreadId = GetCurrentThreadId();
        TauHTTPWorker{*transfer, thread}.Run();
    });
    return FThread->Execute();
}

// The worker is let go, not waited for: WinInet may hold it a while yet (a read on a server that stands still, up to
// the stall timeout), but its file goes now.
void TauCustomHTTP::Abort() {
    KillTimer(FProgressWindow, ProgressTimerId);
    if (FTransfer) {
        FTransfer->Target.Discard();
    }
    if (Busy()) {
        FThread->Terminate(true);
        if (!IsDestroying() && OnAborted) {
            OnAborted(*this);
        }
    }
    FTransfer.reset();
}

// The transfer that Read waited for took too long: its worker has been let go, its file goes.
void TauCustomHTTP::WaitTimedOut() {
    KillTimer(FProgressWindow, ProgressTimerId);
    if (FTransfer) {
        FTransfer->Target.Discard();
        FTransfer.reset();
    }
    if (OnWaitTimeout) {
        OnWaitTimeout(*this);
    }
}

void TauCustomHTTP::SyncDone() {
    KillTimer(FProgressWindow, ProgressTimerId);
    const std::shared_ptr<TauHTTPTransfer> transfer = FTransfer;
    if (!transfer) {
        return;
    }
    ReportProgress(true);
    FStatusCode = transfer->Status;
    FBytesDone = transfer->BytesDone;
    FLastModified = transfer->LastModified;
    FTargetError = transfer->TargetError;
    rtl::TMemoryStream stream;
    if (!transfer->ToFile && !transfer->Body.empty()) {
        stream.WriteBuffer(transfer->Body.data(), static_cast<int32_t>(transfer->Body.size()));
        stream.SetPosition(0);
    }
    rtl::TStream* body = transfer->ToFile ? nullptr : &stream;
    if (!transfer->Accepted) {
        if (OnSkipped) {
            OnSkipped(*this);
        }
    } else if (transfer->Succeeded) {
        if (OnDone) {
            OnDone(*this, transfer->ContentType, body, transfer->BytesDone);
        }
    } else {
        ReportFailure(*transfer, body);
    }
    if (FTransfer == transfer) {
        FTransfer.reset();
    }
}

void TauCustomHTTP::ReportFailure(TauHTTPTransfer& transfer, rtl::TStream* stream) {
    if (OnFailure) {
        OnFailure(*this);
    }
    // What the server had answered tells how the transfer failed, also when the worker failed: no answer is an
    // unreachable host (there is no status to report), another status than 200 the server's error, and a 200 whose
    // body did not arrive whole a lost connection.
    if (transfer.Status == -1) {
        if (OnHostUnreachable) {
            OnHostUnreachable(*this);
        }
    } else if (transfer.Status != 200 || transfer.TooLarge) {
        if (OnError) {
            OnError(*this, transfer.Status, stream);
        }
    } else if (OnConnLost) {
        OnConnLost(*this, transfer.ContentType, stream, transfer.BytesDone, transfer.ContentLength);
    }
}

void SetHTTPStatusCheck(TauHTTPStatusCheck check) {
    StatusCheck = check;
}

} // namespace au
