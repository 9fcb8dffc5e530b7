#pragma once
// The HTTP client: one transfer at a time over WinInet on a worker thread (auThread), its events fired on the UI
// thread while the worker waits. A transfer fetches a URL ("http", "https" or "file") into memory or into a target
// file and reports how it ended: done, skipped, error status, host unreachable, connection lost, aborted.
//
// Everything received is untrusted: a body kept in memory is bounded by MaxMemorySize, a retry after an
// authentication request is bounded, a server that stops sending ends the transfer after StallTimeout, and a target
// file that did not receive the whole body is deleted. A transfer that is given up (Abort) ends at once: its target
// file goes, and its worker, let go, reads no more of the body than had arrived. A request whose body is left unread
// (given up, or a redirect's) is closed or kept open unread as auHTTPCloser.h says.

#include "rtl/core/Component.h"
#include "rtl/core/Events.h"
#include "upgrade/auThread.h"
#include "vcl/system/WinTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace rtl {
class TFiler;
class TStream;
} // namespace rtl

namespace au {

using rtl::UnicodeString;

// The credentials for the server. In form data they are one scrambled binary property, "LInfo", rather than two
// plain texts: a count byte N, then N bytes (the user name's length, the user name, the password, in UTF-8), each
// combined by XOR with a key made from N. The two texts together take at most 254 bytes.
class TauLoginComponent : public rtl::TComponent {
    RTL_DECLARE_CLASS(TauLoginComponent, rtl::TComponent)
public:
    using rtl::TComponent::TComponent;

    const UnicodeString& HTTPUsername() const { return FHTTPUsername; }
    void SetHTTPUsername(UnicodeString value) { FHTTPUsername = std::move(value); }
    const UnicodeString& HTTPPassword() const { return FHTTPPassword; }
    void SetHTTPPassword(UnicodeString value) { FHTTPPassword = std::move(value); }

    void DefineProperties(rtl::TFiler& filer) override;

private:
    // Raise EReadError for data that is no login info, and EWriteError for texts longer than it holds.
    void ReadLoginInfo(rtl::TStream& stream);
    void WriteLoginInfo(rtl::TStream& stream) const;

    UnicodeString FHTTPUsername;
    UnicodeString FHTTPPassword;
};

enum class TauHTTPAccessType { atPreconfig, atDirect, atUseProxy };

struct TauHTTPProxy {
    TauHTTPAccessType AccessType = TauHTTPAccessType::atPreconfig;
    int32_t ProxyPort = 8080;
    UnicodeString ProxyServer;
    UnicodeString ProxyBypass = u"127.0.0.1;";
};

struct TauHTTPRange {
    int32_t StartRange = 0;
    int32_t EndRange = 0;
};

// Milliseconds; 0 keeps the system's value.
struct TauHTTPTimeouts {
    uint32_t ConnectTimeout = 0;
    uint32_t ReceiveTimeout = 0;
    uint32_t SendTimeout = 0;
};

enum class TauHTTPRequestMethod { rmAutoDetect, rmGet, rmPost };

// The response headers that the file-start event reports.
struct TauHTTPFileStartInfo {
    // The response's status: 200 for the file, another for an error page.
    int32_t Status = -1;
    UnicodeString RawHeaders;
    UnicodeString ContentType;
    UnicodeString ContentLanguage;
    UnicodeString ContentEncoding;
    UnicodeString Location;
    int64_t Size = 0;
    double Date = 0;
    double LastModified = 0;
    double Expires = 0;
};

// The time left of a transfer that cannot be estimated: its size unknown, nothing arrived yet or for a while.
inline constexpr int32_t UnknownTimeLeft = -1;

// Where a transfer stands, for the progress events (an upload's has no content type). Times in seconds; the rate
// in KB per second since the start.
struct TauHTTPProgressInfo {
    UnicodeString ContentType;
    int64_t Size = 0;
    int64_t BytesDone = 0;
    int32_t ElapsedTime = 0;
    int32_t EstimatedTimeLeft = 0;
    uint8_t PercentsDone = 0;
    float TransferRate = 0;
};

// The largest body a transfer keeps in memory by default.
inline constexpr int64_t DefaultMaxMemorySize = 16 * 1024 * 1024;
// How long a transfer waits for the server to send anything, in milliseconds, before it fails.
inline constexpr uint32_t DefaultStallTimeout = 30000;

// The bytes a transfer reads at a time; a transfer takes at least 1 and at most 1 MiB.
using TauBufferSize = int32_t;

// What a transfer asks for besides its URL and target.
struct TauHTTPRequestSettings {
    UnicodeString AcceptTypes = u"text/html, */*";
    UnicodeString AgentName = u"Tallyvane auHTTP";
    UnicodeString Referer;
    std::vector<UnicodeString> AddHeaders;
    // Sent as an urlencoded form body; a non-empty one makes the automatic method POST.
    std::string PostData;
    TauHTTPRequestMethod RequestMethod = TauHTTPRequestMethod::rmAutoDetect;
    bool UseCache = true;
    bool UseCookies = true;
    bool WorkOffline = false;
    bool HideTargetFile = false;
    // Larger than a network packet, so that a fast server is read in few calls.
    TauBufferSize TransferBufferSize = 64 * 1024;
    int64_t MaxMemorySize = DefaultMaxMemorySize;
    // A server that keeps the connection open and sends nothing for this long (0: the system's receive timeout) ends
    // the transfer: a connection lost once it had answered, an unreachable host before. Timeouts.ReceiveTimeout,
    // when set, takes its place.
    uint32_t StallTimeout = DefaultStallTimeout;
    TauHTTPProxy Proxy;
    TauHTTPRange Range;
    TauHTTPTimeouts Timeouts;
};

// The status text of a WinInet status code ("Resolving name", ...; "Unknown status" for others).
UnicodeString HTTPStatusText(uint32_t code);

// Runs on the worker inside each WinInet status callback, before the status is reported. Null but in tests, which
// make it raise: the transfer then fails instead of the exception unwinding through WinInet.
using TauHTTPStatusCheck = void (*)(uint32_t code);
void SetHTTPStatusCheck(TauHTTPStatusCheck check);

struct TauHTTPTransfer;

// The HTTP client component.
class TauCustomHTTP : public TauLoginComponent, public TauHTTPRequestSettings {
    RTL_DECLARE_CLASS(TauCustomHTTP, TauLoginComponent)
public:
    using TStatusEvent = std::function<void(TauCustomHTTP& sender, uint32_t code, const UnicodeString& text)>;
    using TRedirectEvent = std::function<void(TauCustomHTTP& sender, const UnicodeString& newURL)>;
    using TFileStartEvent = std::function<void(TauCustomHTTP& sender, const TauHTTPFileStartInfo& info, bool& accept)>;
    using TProgressEvent = std::function<void(TauCustomHTTP& sender, const TauHTTPProgressInfo& progress)>;
    // stream: the body in memory, positioned at 0; nullptr for a transfer into a target file.
    using TDoneEvent = std::function<void(TauCustomHTTP& sender, const UnicodeString& contentType, rtl::TStream* stream,
                                          int64_t bytesDone)>;
    using TConnLostEvent = std::function<void(TauCustomHTTP& sender, const UnicodeString& contentType,
                                              rtl::TStream* stream, int64_t bytesDone, int64_t size)>;
    using TErrorEvent = std::function<void(TauCustomHTTP& sender, int32_t status, rtl::TStream* stream)>;
    using TPasswordRequestEvent =
        std::function<void(TauCustomHTTP& sender, const UnicodeString& realm, bool& tryAgain)>;
    using TProxyAuthenticationEvent = std::function<void(TauCustomHTTP& sender, UnicodeString& proxyUsername,
                                                         UnicodeString& proxyPassword, bool& tryAgain)>;
    using TSenderEvent = std::function<void(TauCustomHTTP& sender)>;

    // How often one transfer resends after authentication requests.
    static constexpr int MaxAuthenticationTries = 5;
    // How many redirects one transfer follows; the answer that asks for one more is reported as an error of its
    // status.
    static constexpr int MaxRedirects = 5;

    explicit TauCustomHTTP(rtl::TComponent* owner);
    ~TauCustomHTTP() override;

    // Starts the transfer of URL; false while one is running.
    bool Read();
    // Starts a POST of URL whose body is read from body on the worker, in blocks of TransferBufferSize, with
    // OnUploadProgress after each; the component owns body and frees it when the request is sent. False while a
    // transfer is running (body is freed).
    bool PostStream(std::unique_ptr<rtl::TStream> body);
    // Stops the transfer at once: its target file goes, its worker is let go, OnAborted fires.
    virtual void Abort();
    bool Busy() const;
    UnicodeString GetURLFileName() const;
    UnicodeString GetURLHost() const;

    const UnicodeString& URL() const { return FURL; }
    void SetURL(UnicodeString value) { FURL = std::move(value); }
    // Empty: the body is received into memory.
    const UnicodeString& FileName() const { return FFileName; }
    void SetFileName(UnicodeString value) { FFileName = std::move(value); }
    TThreadPriority ThreadPriority() const { return FThread->Priority(); }
    void SetThreadPriority(TThreadPriority value) { FThread->SetPriority(value); }
    // With WaitForTransfer, Read and PostStream serve the UI thread's messages until the transfer ends; after
    // WaitTimeout milliseconds (0: no limit) the transfer is let go, OnWaitTimeout fires and they answer false.
    bool WaitForTransfer() const { return FThread->WaitForRun(); }
    void SetWaitForTransfer(bool value) { FThread->SetWaitForRun(value); }
    uint32_t WaitTimeout() const { return FThread->WaitTimeout(); }
    void SetWaitTimeout(uint32_t value) { FThread->SetWaitTimeout(value); }

    // The figures of the last transfer.
    int32_t StatusCode() const { return FStatusCode; }
    int64_t BytesDone() const { return FBytesDone; }
    // The target file could not be created or written: the transfer failed on this side, not the server's.
    bool TargetNotWritable() const { return FTargetError != 0; }
    // It could not be written because its disk is full.
    bool TargetDiskFull() const;
    double LastModified() const { return FLastModified; }

    TStatusEvent OnStatus;
    TRedirectEvent OnRedirect;
    TFileStartEvent OnFileStart;
    TProgressEvent OnProgress;
    TProgressEvent OnUploadProgress;
    TDoneEvent OnDone;
    TSenderEvent OnSkipped;
    TConnLostEvent OnConnLost;
    TSenderEvent OnHostUnreachable;
    TErrorEvent OnError;
    TPasswordRequestEvent OnPasswordRequest;
    TProxyAuthenticationEvent OnProxyAuthenticationRequest;
    TSenderEvent OnAborted;
    TSenderEvent OnFailure;
    TSenderEvent OnWaitTimeout;

private:
    friend struct TauHTTPWorker;

    bool Start(std::unique_ptr<rtl::TStream> postStream);
    void ReportProgress(bool last);
    void SyncDone();
    void WaitTimedOut();
    void ReportFailure(TauHTTPTransfer& transfer, rtl::TStream* stream);
    bool IsDestroying() const;

    TauCustomThread* FThread; // owned as a component
    std::shared_ptr<TauHTTPTransfer> FTransfer;
    UnicodeString FURL;
    UnicodeString FFileName;
    int32_t FStatusCode = -1;
    int64_t FBytesDone = 0;
    double FLastModified = 0;
    // The system's error code of the target file's failure, 0 without one.
    uint32_t FTargetError = 0;
    // The hidden window whose timer reports the body's progress, what it reported last, and when the count last moved.
    HWND FProgressWindow = nullptr;
    int64_t FReportedBytes = 0;
    uint64_t FReportTick = 0;
    int64_t FArrivedBytes = 0;
    uint64_t FArrivalTick = 0;
};

} // namespace au
