#pragma once
// A small HTTP/1.0 server on the loopback address for tests under Wine: it answers with scripted responses, records
// the requests it got, and can hold a body back until the test lets it go.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace test_support {

// One scripted answer.
struct TLoopbackResponse {
    int Status = 200;
    std::string Reason = "OK";
    std::vector<std::string> Headers;
    std::string Body;
    // When set, the Content-Length sent instead of the body's size (a body shorter than announced).
    int64_t AnnouncedLength = -1;
    // No Content-Length at all: the body ends when the connection closes.
    bool OmitLength = false;
    // The server waits for Release() before it sends the body, or the rest of it after SentBeforeHold bytes.
    bool HoldBody = false;
    size_t SentBeforeHold = 0;
    // The server sends SentBeforeHold bytes of the body and then nothing, keeping the connection open until the
    // client closes it (a stalled server; Release does not end it).
    bool Stall = false;
    // The server closes the connection without an answer.
    bool Drop = false;
    // The server takes the request and sends nothing, keeping the connection open until the client closes it.
    bool Silent = false;
    // The server sends SentBeforeHold bytes of the body and then resets the connection: it is dropped, not closed.
    bool Reset = false;
    // The server sends SentBeforeHold bytes of the body and then the rest one byte at a time, a byte every 20 ms,
    // until the client closes the connection or the body ends.
    bool Trickle = false;
    // The server sends the body again and again, at full speed, until the client closes the connection or the server
    // stops (announce what it likes through AnnouncedLength).
    bool Endless = false;
};

// A single-threaded HTTP/1.0 server on 127.0.0.1 at a free port, serving until destroyed. A path without a script
// gets 404; a response can be chosen by the request through Responder. It answers one connection at a time: a client
// that leaves a connection unread keeps the server at that answer until the client closes or the server goes.
class TLoopbackHTTPServer {
public:
    TLoopbackHTTPServer();
    ~TLoopbackHTTPServer();

    uint16_t Port() const { return FPort; }
    std::string URL(const std::string& path) const;
    void Script(const std::string& path, TLoopbackResponse response);
    // Chooses the answer from the request text (first line and headers); overrides the scripts when set.
    std::function<TLoopbackResponse(const std::string& request)> Responder;
    // The request texts received so far.
    std::vector<std::string> Requests();
    // Lets a held body go, and the bodies of later answers until Hold.
    void Release();
    // Holds the bodies of later answers again until the next Release.
    void Hold();
    // The bytes of the body of the last answer that the client has taken so far, counted a block at a time.
    int64_t BodyBytesSent() const { return FBodyBytesSent.load(); }
    // How many connections to this server its clients on this machine hold open: established, or closed by the server
    // and not yet by the client. A client that has closed its end holds none.
    int ClientConnectionsOpen() const;

private:
    void Serve();
    // false when the connection was reset and is only to be closed.
    bool Answer(uintptr_t client);
    bool WaitUntilReadable(uintptr_t client, std::chrono::steady_clock::time_point deadline);
    int ReceiveRequestPart(uintptr_t client, char* buffer, int size);
    void WaitForClientClose(uintptr_t client);
    // Sends all of data unless the client closes or fails, or the server stops; the bytes sent.
    size_t Send(uintptr_t client, std::string_view data);
    // Whether the whole body went.
    bool SendBody(uintptr_t client, std::string_view body);
    void Trickle(uintptr_t client, std::string_view body);
    bool Stopping();

    uintptr_t FListener;
    uint16_t FPort = 0;
    std::mutex FLock;
    std::condition_variable FReleased;
    bool FReleaseBody = false;
    bool FStopping = false;
    std::map<std::string, TLoopbackResponse> FScripts;
    std::vector<std::string> FRequests;
    std::atomic<int64_t> FBodyBytesSent = 0;
    std::thread FThread;
};

// A port on which nothing listens.
uint16_t UnusedLoopbackPort();

} // namespace test_support
