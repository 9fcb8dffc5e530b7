// The requests left with their body unread: closed at once, kept, or closed on the closer's thread.

#include "upgrade/auHTTPCloser.h"

#include "rtl/WindowsApi.h"

#include <deque>
#include <functional>
#include <mutex>
#include <utility>
#include <wininet.h>

namespace au {

namespace {

// The request kept open unread and the requests waiting for the closer's thread, which runs while any wait.
class TauUnreadRequests {
public:
    // Keeps handles open and has the request kept before closed.
    void Keep(const TauHTTPHandles& handles) {
        const std::lock_guard lock(FLock);
        if (FKept.Request != nullptr) {
            FWaiting.push_back(FKept);
            StartClosing();
        }
        FKept = handles;
    }

private:
    // With the lock held. A thread that cannot start now leaves the requests waiting for the next Keep.
    void StartClosing() {
        if (FClosing) {
            return;
        }
        const HANDLE thread = CreateThread(nullptr, 0, &CloseWaiting, this, 0, nullptr);
        if (thread != nullptr) {
            FClosing = true;
            CloseHandle(thread);
        }
    }

    static DWORD WINAPI CloseWaiting(void* self) {
        static_cast<TauUnreadRequests*>(self)->CloseWaiting();
        return 0;
    }
    void CloseWaiting() {
        for (;;) {
            TauHTTPHandles handles;
            {
                const std::lock_guard lock(FLock);
                if (FWaiting.empty()) {
                    FClosing = false;
                    return;
                }
                handles = FWaiting.front();
                FWaiting.pop_front();
            }
            CloseHTTPHandles(handles);
        }
    }

    std::mutex FLock;
    TauHTTPHandles FKept;
    std::deque<TauHTTPHandles> FWaiting;
    bool FClosing = false;
};

// Made once and never freed: the closer's thread may be inside a close that the program's end cuts short.
TauUnreadRequests& UnreadRequests() {
    static auto* const requests = new TauUnreadRequests;
    return *requests;
}

} // namespace

void CloseHTTPHandles(TauHTTPHandles& handles) {
    for (void*& handle : {std::ref(handles.Request), std::ref(handles.Connection), std::ref(handles.Session)}) {
        if (handle != nullptr) {
            InternetCloseHandle(std::exchange(handle, nullptr));
        }
    }
}

void ReleaseUnreadRequest(const TauHTTPHandles& handles, int64_t rest) {
    for (void* handle : {handles.Request, handles.Connection, handles.Session}) {
        if (handle != nullptr) {
            InternetSetStatusCallbackW(handle, nullptr);
        }
    }
    if (rest != UnknownRest && rest <= UnreadCloseLimit) {
        TauHTTPHandles closed = handles;
        CloseHTTPHandles(closed);
    } else {
        UnreadRequests().Keep(handles);
    }
}

} // namespace au
