// The loopback HTTP server of the tests.

#include "tests/support/LoopbackHTTPServer.h"

#include "rtl/WindowsApi.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>
#include <winsock2.h>
#include <ws2tcpip.h>
// After the socket headers, which it needs.
#include <iphlpapi.h>

namespace test_support {

namespace {

// How long a client may say nothing while its request is due before it is dropped: far longer than a loaded machine
// keeps a client between its connection and its request (a limit of 2 s dropped requests under load, which the client
// took for an unreachable host).
constexpr auto RequestSilenceLimit = std::chrono::seconds(30);
constexpr timeval PollInterval{0, 20000};

struct WinsockSession {
    WinsockSession() {
        WSADATA data{};
        WSAStartup(MAKEWORD(2, 2), &data);
    }
    ~WinsockSession() { WSACleanup(); }
};

// A socket bound to 127.0.0.1 at a free port, listening when asked.
SOCKET BindLoopback(uint16_t& port) {
    const SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (s == INVALID_SOCKET || bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error("no loopback socket");
    }
    int length = sizeof address;
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return s;
}

// A trickling body's pace.
constexpr DWORD TrickleInterval = 20;
// The most one send hands over, so that a client that stops reading blocks no send for long.
constexpr size_t SendBlock = 64 * 1024;

} // namespace

uint16_t UnusedLoopbackPort() {
    static WinsockSession session;
    uint16_t port = 0;
    closesocket(BindLoopback(port));
    return port;
}

TLoopbackHTTPServer::TLoopbackHTTPServer() {
    static WinsockSession session;
    const SOCKET listener = BindLoopback(FPort);
    listen(listener, 8);
    FListener = listener;
    FThread = std::thread([this] { Serve(); });
}

TLoopbackHTTPServer::~TLoopbackHTTPServer() {
    {
        const std::lock_guard lock(FLock);
        FStopping = true;
        FReleaseBody = true;
    }
    FReleased.notify_all();
    FThread.join();
    closesocket(static_cast<SOCKET>(FListener));
}

std::string TLoopbackHTTPServer::URL(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(FPort) + path;
}

void TLoopbackHTTPServer::Script(const std::string& path, TLoopbackResponse response) {
    const std::lock_guard lock(FLock);
    FScripts[path] = std::move(response);
}

std::vector<std::string> TLoopbackHTTPServer::Requests() {
    const std::lock_guard lock(FLock);
    return FRequests;
}

void TLoopbackHTTPServer::Release() {
    {
        const std::lock_guard lock(FLock);
        FReleaseBody = true;
    }
    FReleased.notify_all();
}

void TLoopbackHTTPServer::Hold() {
    const std::lock_guard lock(FLock);
    FReleaseBody = FStopping;
}

bool TLoopbackHTTPServer::Stopping() {
    const std::lock_guard lock(FLock);
    return FStopping;
}

// Waits for room before each block, looking every poll interval whether the server stops: a client that no longer
// reads (one that gave its transfer up and left the connection open) keeps the server from nothing but its answer.
size_t TLoopbackHTTPServer::Send(uintptr_t clientSocket, std::string_view data) {
    const auto client = static_cast<SOCKET>(clientSocket);
    size_t sent = 0;
    while (sent < data.size() && !Stopping()) {
        fd_set writable;
        FD_ZERO(&writable);
        FD_SET(client, &writable);
        timeval wait = PollInterval;
        const int ready = select(0, nullptr, &writable, nullptr, &wait);
        if (ready < 0) {
            break;
        }
        if (ready == 0) {
            continue;
        }
        const int n = send(client, data.data() + sent, static_cast<int>(std::min(data.size() - sent, SendBlock)), 0);
        if (n <= 0) {
            break;
        }
        sent += static_cast<size_t>(n);
    }
    return sent;
}

bool TLoopbackHTTPServer::SendBody(uintptr_t client, std::string_view body) {
    for (size_t at = 0; at < body.size(); at += SendBlock) {
        const std::string_view block = body.substr(at, SendBlock);
        const size_t sent = Send(client, block);
        FBodyBytesSent += static_cast<int64_t>(sent);
        if (sent < block.size()) {
            return false;
        }
    }
    return true;
}

// The machine's TCP table, as netstat shows it: the client's end of a connection to this server is the row whose
// remote port is the server's.
int TLoopbackHTTPServer::ClientConnectionsOpen() const {
    std::vector<char> table;
    ULONG size = 0;
    DWORD result = ERROR_INSUFFICIENT_BUFFER;
    while (result == ERROR_INSUFFICIENT_BUFFER) {
        table.resize(size);
        result = GetTcpTable(reinterpret_cast<MIB_TCPTABLE*>(table.data()), &size, FALSE);
    }
    if (result != NO_ERROR) {
        throw std::runtime_error("no TCP table");
    }
    const auto* rows = reinterpret_cast<const MIB_TCPTABLE*>(table.data());
    int open = 0;
    for (DWORD i = 0; i < rows->dwNumEntries; ++i) {
        const MIB_TCPROW& row = rows->table[i];
        open += ntohs(static_cast<u_short>(row.dwRemotePort)) == FPort &&
                (row.dwState == MIB_TCP_STATE_ESTAB || row.dwState == MIB_TCP_STATE_CLOSE_WAIT);
    }
    return open;
}

// One byte at a time while the client is there; a client that closes shows as a readable socket.
void TLoopbackHTTPServer::Trickle(uintptr_t client, std::string_view body) {
    for (size_t at = 0; at < body.size() && !Stopping(); ++at) {
        if (Send(client, body.substr(at, 1)) == 0) {
            return;
        }
        ++FBodyBytesSent;
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(static_cast<SOCKET>(client), &readable);
        timeval wait{0, static_cast<long>(TrickleInterval * 1000)};
        if (select(0, &readable, nullptr, nullptr, &wait) != 0) {
            return;
        }
    }
}

// Polls, so that stopping never depends on a blocked accept or on a client that connects and says nothing.
void TLoopbackHTTPServer::Serve() {
    const auto listener = static_cast<SOCKET>(FListener);
    for (;;) {
        {
            const std::lock_guard lock(FLock);
            if (FStopping) {
                return;
            }
        }
        fd_set ready;
        FD_ZERO(&ready);
        FD_SET(listener, &ready);
        timeval wait = PollInterval;
        if (select(0, &ready, nullptr, nullptr, &wait) <= 0) {
            continue;
        }
        const SOCKET client = accept(listener, nullptr, nullptr);
        if (client == INVALID_SOCKET) {
            continue;
        }
        if (Answer(client)) {
            shutdown(client, SD_BOTH);
        }
        closesocket(client);
    }
}

// Polls, so that the server still stops while the client keeps the connection open: false when it stops, the client
// failed, or it said nothing until the deadline; true when there is something to receive (bytes or the close).
bool TLoopbackHTTPServer::WaitUntilReadable(uintptr_t clientSocket, std::chrono::steady_clock::time_point deadline) {
    const auto client = static_cast<SOCKET>(clientSocket);
    for (;;) {
        {
            const std::lock_guard lock(FLock);
            if (FStopping) {
                return false;
            }
        }
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(client, &readable);
        timeval wait = PollInterval;
        const int ready = select(0, &readable, nullptr, nullptr, &wait);
        if (ready != 0) {
            return ready > 0;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
    }
}

// What the client sends next, received once it comes; 0 or less when it closed or failed, or did not come in time.
int TLoopbackHTTPServer::ReceiveRequestPart(uintptr_t client, char* buffer, int size) {
    if (!WaitUntilReadable(client, std::chrono::steady_clock::now() + RequestSilenceLimit)) {
        return -1;
    }
    return recv(static_cast<SOCKET>(client), buffer, size, 0);
}

void TLoopbackHTTPServer::WaitForClientClose(uintptr_t client) {
    char byte = 0;
    while (WaitUntilReadable(client, std::chrono::steady_clock::time_point::max()) &&
           recv(static_cast<SOCKET>(client), &byte, 1, 0) > 0) {
    }
}

bool TLoopbackHTTPServer::Answer(uintptr_t clientSocket) {
    const auto client = static_cast<SOCKET>(clientSocket);
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        const int n = ReceiveRequestPart(client, buffer, sizeof buffer);
        if (n <= 0) {
            return true;
        }
        request.append(buffer, static_cast<size_t>(n));
    }
    // A form body follows the headers; it is small in the tests and comes in the same packets or right after.
    const size_t lengthAt = request.find("Content-Length: ");
    if (lengthAt != std::string::npos) {
        const size_t expected = request.find("\r\n\r\n") + 4 + std::stoul(request.substr(lengthAt + 16));
        while (request.size() < expected) {
            const int n = ReceiveRequestPart(client, buffer, sizeof buffer);
            if (n <= 0) {
                break;
            }
            request.append(buffer, static_cast<size_t>(n));
        }
    }
    const size_t pathStart = request.find(' ') + 1;
    const std::string path = request.substr(pathStart, request.find(' ', pathStart) - pathStart);
    TLoopbackResponse response;
    {
        const std::lock_guard lock(FLock);
        FRequests.push_back(request);
        if (Responder) {
            response = Responder(request);
        } else if (const auto found = FScripts.find(path); found != FScripts.end()) {
            response = found->second;
        } else {
            response.Status = 404;
            response.Reason = "Not Found";
            response.Body = "missing";
        }
    }
    FBodyBytesSent = 0;
    if (response.Drop) {
        return true;
    }
    if (response.Silent) {
        WaitForClientClose(client);
        return true;
    }
    std::string head = "HTTP/1.0 " + std::to_string(response.Status) + " " + response.Reason + "\r\n";
    for (const std::string& header : response.Headers) {
        head += header + "\r\n";
    }
    if (!response.OmitLength) {
        const int64_t length =
            response.AnnouncedLength >= 0 ? response.AnnouncedLength : static_cast<int64_t>(response.Body.size());
        head += "Content-Length: " + std::to_string(length) + "\r\n";
    }
    head += "Connection: close\r\n\r\n";
    Send(client, head);
    const std::string_view body = response.Body;
    const size_t early = std::min(response.SentBeforeHold, body.size());
    if (response.Stall || response.Reset || response.Trickle) {
        SendBody(client, body.substr(0, early));
    }
    if (response.Trickle) {
        Trickle(client, body.substr(early));
        return true;
    }
    if (response.Endless) {
        while (!body.empty() && SendBody(client, body)) {
        }
        return true;
    }
    if (response.Stall) {
        WaitForClientClose(client);
        return true;
    }
    // Without lingering, closing the socket resets the connection.
    if (response.Reset) {
        const linger abortive{1, 0};
        setsockopt(client, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&abortive), sizeof abortive);
        return false;
    }
    if (!response.HoldBody) {
        SendBody(client, body);
        return true;
    }
    SendBody(client, body.substr(0, early));
    {
        std::unique_lock lock(FLock);
        FReleased.wait(lock, [this] { return FReleaseBody; });
        if (FStopping) {
            return true;
        }
    }
    SendBody(client, body.substr(early));
    return true;
}

} // namespace test_support
