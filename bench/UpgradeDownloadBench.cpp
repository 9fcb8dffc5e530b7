// The upgrade's download over the loopback address: the HTTP client fetches a 64 MB file from a server of this
// program into a file, as the updater fetches a new program, with a progress handler on the UI thread as the wizard
// has one, the messages served as the program's own loop serves them; with the default block size, with the 4 KB
// blocks it once read, and sent there by a redirect whose body is 256 MB (which is not to be read). Beside it a plain
// socket client that reads the same answer into a file: the most the server and the loopback give. Best of five runs,
// in MB/s (the goal for the client: at least 50 under Wine). A timing, never a test: it asserts nothing and prints a
// table.

#include "rtl/WindowsApi.h"
#include "rtl/core/Component.h"
#include "rtl/text/CodePages.h"
#include "tests/support/LoopbackHTTPServer.h"
#include "upgrade/auHTTP.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <winsock2.h>

namespace {

constexpr size_t FileSize = 64 * 1024 * 1024;
constexpr int Runs = 5;
constexpr char FilePath[] = "/Tallyvane.exe";

using Clock = std::chrono::steady_clock;

double MegabytesPerSecond(Clock::time_point start) {
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return static_cast<double>(FileSize) / (1024.0 * 1024.0) / seconds;
}

// One download of url by the HTTP client, the UI thread serving messages until it has ended; 0 when it failed.
double ClientDownload(const std::string& url, const std::filesystem::path& target, au::TauBufferSize blockSize) {
    std::unique_ptr<au::TauCustomHTTP, rtl::TComponentDeleter> client(new au::TauCustomHTTP(nullptr));
    client->SetURL(rtl::Utf8ToUnicode(url));
    client->SetFileName(target.u16string());
    client->TransferBufferSize = blockSize;
    bool ended = false;
    bool done = false;
    int64_t lastReported = 0;
    client->OnProgress = [&](au::TauCustomHTTP&, const au::TauHTTPProgressInfo& progress) {
        lastReported = progress.BytesDone;
    };
    client->OnDone = [&](au::TauCustomHTTP&, const rtl::UnicodeString&, rtl::TStream*, int64_t) {
        done = ended = true;
    };
    client->OnFailure = [&](au::TauCustomHTTP&) { ended = true; };
    const Clock::time_point start = Clock::now();
    if (!client->Read()) {
        return 0;
    }
    // The end comes as a message the worker sends, which no posted message need follow: the loop looks again every
    // millisecond instead of waiting for one.
    while (!ended) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
    }
    return done && lastReported == static_cast<int64_t>(FileSize) ? MegabytesPerSecond(start) : 0;
}

// The same answer read by a plain socket client into a file; 0 when it failed.
double SocketDownload(test_support::TLoopbackHTTPServer& server, const std::filesystem::path& target) {
    const Clock::time_point start = Clock::now();
    const SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(server.Port());
    const HANDLE file =
        CreateFileW(target.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    size_t received = 0;
    if (s != INVALID_SOCKET && file != INVALID_HANDLE_VALUE &&
        connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        const std::string request = std::string("GET ") + FilePath + " HTTP/1.0\r\n\r\n";
        send(s, request.data(), static_cast<int>(request.size()), 0);
        std::string block(64 * 1024, '\0');
        for (int n = 0; (n = recv(s, block.data(), static_cast<int>(block.size()), 0)) > 0;) {
            DWORD written = 0;
            WriteFile(file, block.data(), static_cast<DWORD>(n), &written, nullptr);
            received += static_cast<size_t>(n);
        }
    }
    closesocket(s);
    CloseHandle(file);
    // The headers come before the body.
    return received > FileSize ? MegabytesPerSecond(start) : 0;
}

// The download sent to the file by a redirect of a server of its own, whose body of 256 MB comes without pause.
double RedirectedDownload(test_support::TLoopbackHTTPServer& server, const std::filesystem::path& target) {
    test_support::TLoopbackHTTPServer redirecting;
    test_support::TLoopbackResponse redirect{
        302, "Found", {"Location: " + server.URL(FilePath)}, std::string(65536, 'R')};
    redirect.Endless = true;
    redirect.AnnouncedLength = 256 * 1024 * 1024;
    redirecting.Script(FilePath, redirect);
    return ClientDownload(redirecting.URL(FilePath), target, 64 * 1024);
}

} // namespace

int main() {
    test_support::TLoopbackHTTPServer server;
    server.Script(FilePath, {200, "OK", {"Content-Type: application/octet-stream"}, std::string(FileSize, 'T')});
    const std::filesystem::path target = std::filesystem::temp_directory_path() / "UpgradeDownloadBench.uTMP";
    struct TRow {
        const char* name;
        std::function<double()> run;
        double best = 0;
    } rows[] = {
        {"HTTP client, 64 KB blocks (default)",
         [&] { return ClientDownload(server.URL(FilePath), target, 64 * 1024); }},
        {"HTTP client, 4 KB blocks", [&] { return ClientDownload(server.URL(FilePath), target, 4096); }},
        {"HTTP client, after a redirect of 256 MB", [&] { return RedirectedDownload(server, target); }},
        {"plain socket client", [&] { return SocketDownload(server, target); }},
    };
    for (int run = 0; run < Runs; ++run) {
        for (TRow& row : rows) {
            const double figure = row.run();
            std::fprintf(stderr, "run %d, %s: %.1f MB/s\n", run + 1, row.name, figure);
            row.best = std::max(row.best, figure);
        }
    }
    std::error_code ignored;
    std::filesystem::remove(target, ignored);
    std::printf("Download of %zu MB over the loopback address into a file, best of %d runs\n", FileSize / (1024 * 1024),
                Runs);
    for (const TRow& row : rows) {
        std::printf("%-40s %8.1f MB/s\n", row.name, row.best);
    }
    return 0;
}
