#pragma once
// The closing of WinInet requests whose body was left unread: a transfer given up (cancelled, refused at its start,
// too large to keep) and a redirect followed. WinInet closes such a request by reading the rest of its body, to keep
// the connection for another request, and Wine's reads on for as long as more keeps arriving, whatever the receive
// timeouts or a "Connection: close" say: a large body arriving fast takes seconds, an endless one holds the closing
// thread for good. So a request with little left is closed where it was given up, and one with more left, or a rest
// of unknown length, is kept open unread, at most one at a time: the one it takes the place of is closed then, on the
// closer's thread of its own, which closes one request at a time and never holds a transfer.

#include <cstdint>

namespace au {

// The handles opened for one request (HINTERNET): its session, its connection and the request itself.
struct TauHTTPHandles {
    void* Session = nullptr;
    void* Connection = nullptr;
    void* Request = nullptr;
};

// The most of a body left unread that closing its request may read where it was given up.
inline constexpr int64_t UnreadCloseLimit = 1024 * 1024;
// The rest of a body whose length was not announced.
inline constexpr int64_t UnknownRest = -1;

// Closes the handles that are open, the request first, and clears them.
void CloseHTTPHandles(TauHTTPHandles& handles);

// Closes or keeps the handles of a request whose body has rest bytes (UnknownRest) left unread, as the header says;
// they report no status from now on.
void ReleaseUnreadRequest(const TauHTTPHandles& handles, int64_t rest);

} // namespace au
