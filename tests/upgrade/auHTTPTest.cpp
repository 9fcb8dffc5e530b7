// The HTTP client against a loopback server: bodies into memory and files, the request it sends, every way a
// transfer ends, and the events on the UI thread.

#include "upgrade/auHTTP.h"

#include "UpgradeTestSupport.h"
#include "rtl/WindowsApi.h"
#include "rtl/core/Exceptions.h"
#include "rtl/io/Streams.h"
#include "rtl/text/CodePages.h"
#include "rtl/text/StringUtils.h"
#include "tests/support/TestSupport.h"
#include "upgrade/auUtils.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <wininet.h>

namespace {

using au::TauCustomHTTP;
using au::TauHTTPProgressInfo;
using au_test::TLoopbackHTTPServer;
using au_test::TLoopbackResponse;

// How a transfer ended, as its events told it.
struct TransferOutcome {
    std::string Ended; // done, skipped, error, unreachable, connlost, aborted
    std::string Body;
    int32_t Status = 0;
    int64_t BytesDone = 0;
    int Failures = 0;
    std::vector<std::string> StatusTexts;
    bool EventsOnUIThread = true;
};

std::string StreamText(rtl::TStream* stream) {
    std::string text;
    if (stream != nullptr) {
        text.resize(static_cast<size_t>(stream->Size()));
        stream->ReadBuffer(text.data(), static_cast<int32_t>(text.size()));
    }
    return text;
}

class HTTPClientFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Folder = std::filesystem::temp_directory_path() / ("auHTTPTest" + std::to_string(GetCurrentProcessId()));
        std::filesystem::create_directories(Folder);
        const DWORD uiThread = GetCurrentThreadId();
        const auto onUI = [this, uiThread] { Outcome.EventsOnUIThread &= GetCurrentThreadId() == uiThread; };
        Client->OnStatus = [this, onUI](TauCustomHTTP&, uint32_t, const rtl::UnicodeString& text) {
            onUI();
            Outcome.StatusTexts.push_back(std::string(text.begin(), text.end()));
        };
        Client->OnDone = [this, onUI](TauCustomHTTP&, const rtl::UnicodeString&, rtl::TStream* stream, int64_t bytes) {
            onUI();
            End("done", StreamText(stream), bytes);
        };
        Client->OnSkipped = [this, onUI](TauCustomHTTP&) { End("skipped"); };
        Client->OnError = [this, onUI](TauCustomHTTP&, int32_t status, rtl::TStream* stream) {
            onUI();
            Outcome.Status = status;
            End("error", StreamText(stream));
        };
        Client->OnHostUnreachable = [this](TauCustomHTTP&) { End("unreachable"); };
        Client->OnConnLost = [this](TauCustomHTTP&, const rtl::UnicodeString&, rtl::TStream*, int64_t bytes, int64_t) {
            End("connlost", "", bytes);
        };
        Client->OnAborted = [this](TauCustomHTTP&) { End("aborted"); };
        Client->OnFailure = [this](TauCustomHTTP&) { ++Outcome.Failures; };
    }
    void TearDown() override { std::filesystem::remove_all(Folder); }

    void End(const std::string& how, std::string body = {}, int64_t bytes = 0) {
        Outcome.Ended = how;
        Outcome.Body = std::move(body);
        Outcome.BytesDone = bytes;
    }
    // Starts the transfer of url and serves messages until it has ended.
    void Transfer(const std::string& url) {
        Client->SetURL(rtl::U16(url));
        ASSERT_TRUE(Client->Read());
        ASSERT_TRUE(au_test::PumpMessagesUntil([this] { return !Outcome.Ended.empty(); })) << url;
        au_test::PumpMessagesUntil([this] { return !Client->Busy(); });
    }
    std::string TargetPath(const char* name) const { return (Folder / name).string(); }

    TLoopbackHTTPServer Server;
    std::unique_ptr<TauCustomHTTP, rtl::TComponentDeleter> Client{new TauCustomHTTP(nullptr)};
    TransferOutcome Outcome;
    std::filesystem::path Folder;
};

TEST_F(HTTPClientFixture, ABodyArrivesInMemoryWithItsEventsOnTheUIThread) {
    Server.Script("/info.txt", {200, "OK", {"Content-Type: text/plain"}, "#version=1.2.0.0\r\n"});
    Transfer(Server.URL("/info.txt"));
    EXPECT_EQ(Outcome.Ended, "done");
    EXPECT_EQ(Outcome.Body, "#version=1.2.0.0\r\n");
    EXPECT_EQ(Outcome.BytesDone, 18);
    EXPECT_EQ(Client->StatusCode(), 200);
    EXPECT_TRUE(Outcome.EventsOnUIThread);
    EXPECT_NE(std::find(Outcome.StatusTexts.begin(), Outcome.StatusTexts.end(), "Request sent"),
              Outcome.StatusTexts.end());
    EXPECT_FALSE(Client->Busy());
}

TEST_F(HTTPClientFixture, AMovedFileIsFollowedAndTheRedirectEventTellsItsNewURL) {
    Server.Script("/old.txt", {302, "Found", {"Location: " + Server.URL("/new.txt")}, ""});
    Server.Script("/new.txt", {200, "OK", {"Content-Type: text/plain"}, "moved"});
    std::vector<std::string> redirects;
    Client->OnRedirect = [&redirects](TauCustomHTTP&, const rtl::UnicodeString& newURL) {
        redirects.push_back(rtl::UnicodeToUtf8(newURL));
    };
    Transfer(Server.URL("/old.txt"));
    EXPECT_EQ(Outcome.Ended, "done");
    EXPECT_EQ(Outcome.Body, "moved");
    EXPECT_EQ(redirects, std::vector<std::string>{Server.URL("/new.txt")});
}

TEST_F(HTTPClientFixture, ATransferIsBusyFromItsStartAndAReadThenIsRefused) {
    Server.Script("/info.txt", {200, "OK", {}, "text"});
    Client->SetURL(rtl::U16(Server.URL("/info.txt")));
    ASSERT_TRUE(Client->Read());
    EXPECT_TRUE(Client->Busy());
    EXPECT_FALSE(Client->Read());
    ASSERT_TRUE(au_test::PumpMessagesUntil([this] { return !Outcome.Ended.empty(); }));
    EXPECT_EQ(Outcome.Ended, "done");
    EXPECT_EQ(Server.Requests().size(), 1u);
}

TEST_F(HTTPClientFixture, TheClientGoesAtOnceWhileItsTransferRuns) {
    TLoopbackResponse held{200, "OK", {}, "late"};
    held.HoldBody = true;
    Server.Script("/held", held);
    Client->OnStatus = [](TauCustomHTTP&, uint32_t, const rtl::UnicodeString&) {};
    Client->SetURL(rtl::U16(Server.URL("/held")));
    ASSERT_TRUE(Client->Read());
    au_test::PumpMessagesUntil([this] { return !Server.Requests().empty(); });
    Client.reset();
    Server.Release();
    au_test::PumpMessagesUntil([] { return false; }, 10);
    EXPECT_EQ(Outcome.Ended, "");
}

TEST_F(HTTPClientFixture, TheRequestCarriesTheHeadersTheRangeAndTheNoCacheFlags) {
    Server.Script("/f", {200, "OK", {}, "x"});
    Client->AddHeaders = {u"X-Test: yes"};
    Client->Range.StartRange = 100;
    Client->UseCache = false;
    Transfer(Server.URL("/f?q=1"));
    ASSERT_EQ(Server.Requests().size(), 1u);
    const std::string request = Server.Requests()[0];
    EXPECT_EQ(request.rfind("GET /f?q=1 HTTP/1.1\r\n", 0), 0u) << request;
    EXPECT_NE(request.find("X-Test: yes\r\n"), std::string::npos) << request;
    EXPECT_NE(request.find("RANGE: bytes=100-\r\n"), std::string::npos) << request;
    EXPECT_NE(request.find("no-cache"), std::string::npos) << request;
    EXPECT_NE(request.find("User-Agent: Tallyvane auHTTP"), std::string::npos) << request;
}

TEST_F(HTTPClientFixture, PostDataGoesAsAFormBody) {
    Server.Script("/post", {200, "OK", {}, "ok"});
    Client->PostData = "a=1&b=2";
    Transfer(Server.URL("/post"));
    const std::string request = Server.Requests().at(0);
    EXPECT_EQ(request.rfind("POST /post ", 0), 0u) << request;
    EXPECT_NE(request.find("application/x-www-form-urlencoded"), std::string::npos);
    EXPECT_EQ(request.substr(request.size() - 7), "a=1&b=2");
}

TEST_F(HTTPClientFixture, APostedStreamArrivesWholeWithUploadProgressRisingToItsSize) {
    std::string body(10000, '\0');
    for (size_t i = 0; i < body.size(); ++i) {
        body[i] = static_cast<char>('a' + i % 26);
    }
    auto stream = std::make_unique<rtl::TMemoryStream>();
    stream->WriteBuffer(body.data(), static_cast<int32_t>(body.size()));
    Server.Script("/upload", {200, "OK", {}, "stored"});
    Client->TransferBufferSize = 3000;
    std::vector<TauHTTPProgressInfo> uploads;
    bool onUIThread = true;
    const DWORD uiThread = GetCurrentThreadId();
    Client->OnUploadProgress = [&](TauCustomHTTP&, const TauHTTPProgressInfo& progress) {
        onUIThread &= GetCurrentThreadId() == uiThread;
        uploads.push_back(progress);
    };
    Client->SetURL(rtl::U16(Server.URL("/upload")));
    ASSERT_TRUE(Client->PostStream(std::move(stream)));
    ASSERT_TRUE(au_test::PumpMessagesUntil([this] { return !Outcome.Ended.empty(); }));

    EXPECT_EQ(Outcome.Ended, "done");
    EXPECT_EQ(Outcome.Body, "stored");
    const std::string request = Server.Requests().at(0);
    EXPECT_EQ(request.rfind("POST /upload ", 0), 0u) << request.substr(0, 40);
    ASSERT_GE(request.size(), body.size());
    EXPECT_EQ(request.substr(request.size() - body.size()), body);
    EXPECT_TRUE(onUIThread);
    std::vector<int64_t> done;
    for (const TauHTTPProgressInfo& progress : uploads) {
        EXPECT_EQ(progress.Size, 10000);
        EXPECT_TRUE(progress.ContentType.empty());
        done.push_back(progress.BytesDone);
    }
    EXPECT_EQ(done, (std::vector<int64_t>{3000, 6000, 9000, 10000}));
    EXPECT_EQ(uploads.back().PercentsDone, 100);
}

TEST_F(HTTPClientFixture, AReadAfterAPostedStreamIsAGetAgain) {
    Server.Script("/again", {200, "OK", {}, "ok"});
    Client->SetURL(rtl::U16(Server.URL("/again")));
    auto stream = std::make_unique<rtl::TMemoryStream>();
    stream->WriteBuffer("x", 1);
    ASSERT_TRUE(Client->PostStream(std::move(stream)));
    ASSERT_TRUE(au_test::PumpMessagesUntil([this] { return !Outcome.Ended.empty(); }));
    au_test::PumpMessagesUntil([this] { return !Client->Busy(); });
    Outcome = {};
    Transfer(Server.URL("/again"));
    EXPECT_EQ(Server.Requests().at(1).rfind("GET /again ", 0), 0u);
}

TEST_F(HTTPClientFixture, AServerThatDoesNotAnswerInTimeEndsAWaitingReadWithTheWaitTimeout) {
    TLoopbackResponse held{200, "OK", {}, "late"};
    held.HoldBody = true;
    Server.Script("/slow", held);
    int timeouts = 0;
    Client->OnWaitTimeout = [&](TauCustomHTTP&) { ++timeouts; };
    Client->SetWaitForTransfer(true);
    Client->SetWaitTimeout(300);
    Client->SetURL(rtl::U16(Server.URL("/slow")));

    EXPECT_FALSE(Client->Read());
    EXPECT_EQ(timeouts, 1);
    EXPECT_FALSE(Client->Busy());
    Server.Release();
    au_test::PumpMessagesUntil([] { return false; }, 20);
    EXPECT_TRUE(Outcome.Ended.empty()) << Outcome.Ended;

    // Given time, the next transfer ends as usual.
    Server.Script("/quick", {200, "OK", {}, "ok"});
    Client->SetWaitTimeout(0);
    Client->SetURL(rtl::U16(Server.URL("/quick")));
    EXPECT_TRUE(Client->Read());
    EXPECT_EQ(Outcome.Ended, "done");
    EXPECT_EQ(timeouts, 1);
}

TEST_F(HTTPClientFixture, AStatusOtherThan200IsAnErrorWithTheBody) {
    Transfer(Server.URL("/nothing-here"));
    EXPECT_EQ(Outcome.Ended, "error");
    EXPECT_EQ(Outcome.Status, 404);
    EXPECT_EQ(Outcome.Body, "missing");
    EXPECT_EQ(Outcome.Failures, 1);
}

TEST_F(HTTPClientFixture, ABodyShorterThanAnnouncedIsALostConnectionAndLeavesNoFile) {
    TLoopbackResponse response{200, "OK", {}, "only part"};
    response.AnnouncedLength = 1000;
    Server.Script("/big.exe", response);
    Client->SetFileName(rtl::U16(TargetPath("big.exe.uTMP")));
    Transfer(Server.URL("/big.exe"));
    EXPECT_EQ(Outcome.Ended, "connlost");
    EXPECT_EQ(Outcome.BytesDone, 9);
    EXPECT_FALSE(std::filesystem::exists(TargetPath("big.exe.uTMP")));
}

// A server that keeps the connection open and sends nothing more: the transfer fails after the stall timeout as a
// lost connection, its partial file gone at once, whether the length was announced or not.
TEST_F(HTTPClientFixture, AServerThatStopsSendingEndsTheTransferAfterTheStallTimeout) {
    struct Case {
        const char* name;
        size_t sentBeforeStall;
        bool announced;
    };
    const Case cases[] = {{"after part of the body", 6000, true},
                          {"right after the headers", 0, true},
                          {"without an announced length", 6000, false}};
    Client->StallTimeout = 600;
    Client->TransferBufferSize = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome = {};
        TLoopbackResponse stalled{200, "OK", {}, std::string(20000, 's')};
        stalled.Stall = true;
        stalled.SentBeforeHold = c.sentBeforeStall;
        stalled.OmitLength = !c.announced;
        Server.Script("/stalled.exe", stalled);
        const std::string target = TargetPath("stalled.exe.uTMP");
        Client->SetFileName(rtl::U16(target));
        const ULONGLONG start = GetTickCount64();
        Transfer(Server.URL("/stalled.exe"));
        const ULONGLONG elapsed = GetTickCount64() - start;
        EXPECT_EQ(Outcome.Ended, "connlost");
        EXPECT_EQ(Outcome.BytesDone, static_cast<int64_t>(c.sentBeforeStall));
        EXPECT_GE(elapsed, 600u) << "not before the timeout";
        EXPECT_FALSE(std::filesystem::exists(target));
    }
}

TEST_F(HTTPClientFixture, WithoutAnnouncedLengthWhatArrivesIsTheBody) {
    TLoopbackResponse response{200, "OK", {}, std::string(10000, 'z')};
    response.OmitLength = true;
    Server.Script("/stream", response);
    Transfer(Server.URL("/stream"));
    EXPECT_EQ(Outcome.Ended, "done");
    EXPECT_EQ(Outcome.Body.size(), 10000u);
}

// Each progress report repaints the wizard on the UI thread: the reports come at most every 50 ms, the worker never
// waiting for them, and the last one shows the whole body. A body held back part-way shows what arrived so far.
TEST_F(HTTPClientFixture, ProgressIsReportedAtMostEvery50msAndShowsWhatArrived) {
    TLoopbackResponse held{200, "OK", {}, std::string(400000, 'b')};
    held.HoldBody = true;
    held.SentBeforeHold = 100000;
    Server.Script("/big.dat", held);
    Client->SetFileName(rtl::U16(TargetPath("big.dat.uTMP")));
    Client->TransferBufferSize = 1000;
    // Every status report would wait for the UI thread.
    Client->OnStatus = nullptr;
    std::vector<std::pair<ULONGLONG, int64_t>> reports;
    Client->OnProgress = [&](TauCustomHTTP&, const au::TauHTTPProgressInfo& progress) {
        reports.emplace_back(GetTickCount64(), progress.BytesDone);
    };
    Client->SetURL(rtl::U16(Server.URL("/big.dat")));
    ASSERT_TRUE(Client->Read());
    EXPECT_TRUE(au_test::PumpMessagesUntil([&] { return !reports.empty() && reports.back().second == 100000; }));
    Server.Release();
    ASSERT_TRUE(au_test::PumpMessagesUntil([this] { return !Outcome.Ended.empty(); }));
    EXPECT_EQ(Outcome.Ended, "done");
    ASSERT_GE(reports.size(), 2u);
    EXPECT_EQ(reports.back().second, 400000);
    for (size_t i = 1; i + 1 < reports.size(); ++i) {
        EXPECT_GE(reports[i].first - reports[i - 1].first, 50u) << i;
        EXPECT_GT(reports[i].second, reports[i - 1].second) << "a report shows progress";
    }
}

// A download received into a file is not kept a second time in WinInet's cache.
TEST_F(HTTPClientFixture, ABodyReceivedIntoAFileLeavesNoCopyInTheCache) {
    Server.Script("/setup.exe", {200, "OK", {"Last-Modified: Sun, 06 Nov 1994 08:49:37 GMT"}, std::string(50000, 's')});
    Client->SetFileName(rtl::U16(TargetPath("setup.exe.uTMP")));
    Transfer(Server.URL("/setup.exe"));
    EXPECT_EQ(Outcome.Ended, "done");
    const std::wstring url = std::filesystem::path(Server.URL("/setup.exe")).wstring();
    DWORD size = 0;
    EXPECT_FALSE(GetUrlCacheEntryInfoW(url.c_str(), nullptr, &size));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND)) << "no cache entry";
}

// Redirects are followed a few times, as browsers do; a loop ends there as an error of the redirect's status, and
// the next location may be relative.
TEST_F(HTTPClientFixture, RedirectsAreFollowedAFewTimesAndALoopEndsAsAnError) {
    for (int hop = 1; hop < TauCustomHTTP::MaxRedirects; ++hop) {
        Server.Script("/hop" + std::to_string(hop), {302, "Found", {"Location: hop" + std::to_string(hop + 1)}, ""});
    }
    Server.Script("/hop" + std::to_string(TauCustomHTTP::MaxRedirects),
                  {301, "Moved Permanently", {"Location: " + Server.URL("/arrived.txt")}, ""});
    Server.Script("/arrived.txt", {200, "OK", {}, "arrived"});
    Server.Script("/loop", {307, "Temporary Redirect", {"Location: /loop"}, "again"});
    std::vector<std::string> redirects;
    Client->OnRedirect = [&redirects](TauCustomHTTP&, const rtl::UnicodeString& newURL) {
        redirects.push_back(rtl::UnicodeToUtf8(newURL));
    };
    Transfer(Server.URL("/hop1"));
    EXPECT_EQ(Outcome.Ended, "done");
    EXPECT_EQ(Outcome.Body, "arrived");
    ASSERT_EQ(redirects.size(), static_cast<size_t>(TauCustomHTTP::MaxRedirects));
    EXPECT_EQ(redirects.front(), Server.URL("/hop2"));
    EXPECT_EQ(redirects.back(), Server.URL("/arrived.txt"));

    Outcome = {};
    redirects.clear();
    const size_t before = Server.Requests().size();
    Transfer(Server.URL("/loop"));
    EXPECT_EQ(Outcome.Ended, "error");
    EXPECT_EQ(Outcome.Status, 307);
    EXPECT_EQ(Outcome.Body, "again");
    EXPECT_EQ(redirects.size(), static_cast<size_t>(TauCustomHTTP::MaxRedirects));
    EXPECT_EQ(Server.Requests().size() - before, static_cast<size_t>(TauCustomHTTP::MaxRedirects) + 1);
}

// A transfer given up while it follows redirects sends no further request.
TEST_F(HTTPClientFixture, AnAbortedTransferFollowsNoFurtherRedirect) {
    Server.Script("/loop", {302, "Found", {"Location: /loop"}, ""});
    Client->OnRedirect = [this](TauCustomHTTP&, const rtl::UnicodeString&) {
        if (Outcome.Ended.empty()) {
            Client->Abort();
        }
    };
    Client->SetURL(rtl::U16(Server.URL("/loop")));
    ASSERT_TRUE(Client->Read());
    ASSERT_TRUE(au_test::PumpMessagesUntil([this] { return !Outcome.Ended.empty(); }));
    EXPECT_EQ(Outcome.Ended, "aborted");
    au_test::PumpMessagesUntil([this] { return Server.Requests().size() > 2; }, 50);
    EXPECT_EQ(Server.Requests().size(), 1u);
}

TEST_F(HTTPClientFixture, ABodyGoesIntoTheTargetFileHiddenWhenAsked) {
    const std::string content(20000, 'q');
    Server.Script("/app.exe", {200, "OK", {"Last-Modified: Sun, 06 Nov 1994 08:49:37 GMT"}, content});
    const std::string target = TargetPath("app.exe.uTMP");
    { std::ofstream(target) << "an older download"; }
    Client->SetFileName(rtl::U16(target));
    Client->HideTargetFile = true;
    Client->TransferBufferSize = 1000;
    int progressEvents = 0;
    Client->OnProgress = [&](TauCustomHTTP&, const au::TauHTTPProgressInfo& progress) {
        ++progressEvents;
        EXPECT_EQ(progress.Size, 20000);
        EXPECT_EQ(progress.PercentsDone, au::Percent(static_cast<double>(progress.BytesDone), 20000));
    };
    Transfer(Server.URL("/app.exe"));
    EXPECT_EQ(Outcome.Ended, "done");
    EXPECT_EQ(Outcome.Body, "");
    EXPECT_GE(progressEvents, 1) << "at least the end is reported";
    EXPECT_EQ(au_test::ReadFileBytes(target), content);
    const DWORD attributes = GetFileAttributesW(std::filesystem::path(target).c_str());
    EXPECT_NE(attributes & FILE_ATTRIBUTE_HIDDEN, 0u);
    EXPECT_GT(Client->LastModified(), 0);
}

TEST_F(HTTPClientFixture, AFileStartThatDeclinesSkipsTheBody) {
    Server.Script("/skip.dat", {200, "OK", {"Content-Type: application/octet-stream"}, "body"});
    au::TauHTTPFileStartInfo seen;
    Client->OnFileStart = [&](TauCustomHTTP&, const au::TauHTTPFileStartInfo& info, bool& accept) {
        seen = info;
        accept = false;
    };
    Client->SetFileName(rtl::U16(TargetPath("skip.dat.uTMP")));
    Transfer(Server.URL("/skip.dat"));
    EXPECT_EQ(Outcome.Ended, "skipped");
    EXPECT_EQ(seen.Size, 4);
    EXPECT_EQ(seen.ContentType, u"application/octet-stream");
    EXPECT_NE(seen.RawHeaders.find(u"HTTP/1.0 200 OK"), rtl::UnicodeString::npos);
    EXPECT_FALSE(std::filesystem::exists(TargetPath("skip.dat.uTMP")));
}

TEST_F(HTTPClientFixture, NoServerIsAnUnreachableHost) {
    Transfer("http://127.0.0.1:" + std::to_string(au_test::UnusedLoopbackPort()) + "/info.txt");
    EXPECT_EQ(Outcome.Ended, "unreachable");
    EXPECT_EQ(Client->StatusCode(), -1);
}

TEST_F(HTTPClientFixture, AFileURLReadsALocalFileAndAMissingOneIsA404) {
    const std::string path = TargetPath("local.txt");
    { std::ofstream(path, std::ios::binary) << "local bytes"; }
    std::string url = "file:///" + path;
    std::replace(url.begin(), url.end(), '\\', '/');
    Transfer(url);
    EXPECT_EQ(Outcome.Ended, "done");
    EXPECT_EQ(Outcome.Body, "local bytes");

    Outcome = {};
    Transfer(url + ".missing");
    EXPECT_EQ(Outcome.Ended, "error");
    EXPECT_EQ(Outcome.Status, 404);
}

TEST_F(HTTPClientFixture, A401WithoutAnAnswerIsAnErrorAndWithOneTheRequestIsSentAgain) {
    Server.Responder = [](const std::string& request) {
        if (request.find("Authorization: Basic") != std::string::npos) {
            return TLoopbackResponse{200, "OK", {}, "secret"};
        }
        return TLoopbackResponse{401, "Unauthorized", {"WWW-Authenticate: Basic realm=\"updates\""}, "denied"};
    };
    Transfer(Server.URL("/private"));
    EXPECT_EQ(Outcome.Ended, "error");
    EXPECT_EQ(Outcome.Status, 401);

    Outcome = {};
    rtl::UnicodeString realm;
    Client->OnPasswordRequest = [&](TauCustomHTTP& sender, const rtl::UnicodeString& askedRealm, bool& tryAgain) {
        realm = askedRealm;
        sender.SetHTTPUsername(u"user");
        sender.SetHTTPPassword(u"pass");
        tryAgain = true;
    };
    Transfer(Server.URL("/private"));
    EXPECT_EQ(realm, u"updates");
    EXPECT_EQ(Outcome.Ended, "done");
    EXPECT_EQ(Outcome.Body, "secret");
}

// The server takes the second request whatever it carries: Wine sends no credentials with a request whose body is
// written in blocks.
TEST_F(HTTPClientFixture, APostedStreamSentAgainAfterA401CarriesItsWholeBodyAgain) {
    Server.Responder = [answered = 0](const std::string&) mutable {
        if (answered++ > 0) {
            return TLoopbackResponse{200, "OK", {}, "stored"};
        }
        return TLoopbackResponse{401, "Unauthorized", {"WWW-Authenticate: Basic realm=\"uploads\""}, "denied"};
    };
    Client->OnPasswordRequest = [](TauCustomHTTP& sender, const rtl::UnicodeString&, bool& tryAgain) {
        sender.SetHTTPUsername(u"user");
        sender.SetHTTPPassword(u"pass");
        tryAgain = true;
    };
    const std::string body(5000, 'p');
    auto stream = std::make_unique<rtl::TMemoryStream>();
    stream->WriteBuffer(body.data(), static_cast<int32_t>(body.size()));
    Client->SetURL(rtl::U16(Server.URL("/private")));
    ASSERT_TRUE(Client->PostStream(std::move(stream)));
    ASSERT_TRUE(au_test::PumpMessagesUntil([this] { return !Outcome.Ended.empty(); }));

    EXPECT_EQ(Outcome.Ended, "done");
    const std::vector<std::string> requests = Server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const std::string& request : requests) {
        ASSERT_GE(request.size(), body.size());
        EXPECT_EQ(request.substr(request.size() - body.size()), body);
    }
}

TEST_F(HTTPClientFixture, AServerThatKeepsAskingForAPasswordIsAskedABoundedNumberOfTimes) {
    Server.Responder = [](const std::string&) {
        return TLoopbackResponse{401, "Unauthorized", {"WWW-Authenticate: Basic realm=\"r\""}, ""};
    };
    int asked = 0;
    Client->OnPasswordRequest = [&](TauCustomHTTP&, const rtl::UnicodeString&, bool& tryAgain) {
        ++asked;
        tryAgain = true;
    };
    Transfer(Server.URL("/private"));
    EXPECT_EQ(Outcome.Ended, "error");
    EXPECT_EQ(asked, TauCustomHTTP::MaxAuthenticationTries);
}

TEST_F(HTTPClientFixture, ABodyPastTheMemoryLimitIsRefused) {
    Server.Script("/huge", {200, "OK", {}, std::string(5000, 'h')});
    TLoopbackResponse unannounced{200, "OK", {}, std::string(5000, 'h')};
    unannounced.OmitLength = true;
    Server.Script("/huge-unannounced", unannounced);
    Client->MaxMemorySize = 4096;
    for (const char* path : {"/huge", "/huge-unannounced"}) {
        Outcome = {};
        Transfer(Server.URL(path));
        EXPECT_EQ(Outcome.Ended, "error") << path;
        EXPECT_LE(Outcome.Body.size(), 4096u) << path;
    }
}

TEST_F(HTTPClientFixture, AbortStopsARunningTransferAndLeavesNoPartialFile) {
    TLoopbackResponse held{200, "OK", {}, std::string(1000, 'a')};
    held.HoldBody = true;
    Server.Script("/slow.exe", held);
    const std::string target = TargetPath("slow.exe.uTMP");
    Client->SetFileName(rtl::U16(target));
    bool started = false;
    Client->OnFileStart = [&](TauCustomHTTP&, const au::TauHTTPFileStartInfo&, bool&) { started = true; };
    Client->SetURL(rtl::U16(Server.URL("/slow.exe")));
    ASSERT_TRUE(Client->Read());
    ASSERT_TRUE(au_test::PumpMessagesUntil([&] { return started && std::filesystem::exists(target); }));
    EXPECT_TRUE(Client->Busy());
    Client->Abort();
    EXPECT_EQ(Outcome.Ended, "aborted");
    EXPECT_FALSE(Client->Busy());
    Server.Release();
    EXPECT_TRUE(au_test::PumpMessagesUntil([&] { return !std::filesystem::exists(target); }));
    au_test::PumpMessagesUntil([] { return false; }, 20);
    EXPECT_EQ(Outcome.Ended, "aborted");
}

// The worker's system thread, recorded from WinInet's status callback, which runs on it, while the object exists.
std::atomic<DWORD> WorkerThreadId = 0;
void RecordWorkerThread(uint32_t) {
    WorkerThreadId = GetCurrentThreadId();
}
class TRecordedWorker {
public:
    TRecordedWorker() {
        WorkerThreadId = 0;
        au::SetHTTPStatusCheck(&RecordWorkerThread);
    }
    ~TRecordedWorker() { au::SetHTTPStatusCheck(nullptr); }
    TRecordedWorker(const TRecordedWorker&) = delete;
    TRecordedWorker& operator=(const TRecordedWorker&) = delete;

    // The worker of the transfer under way, once it has reported a status.
    static HANDLE Open() { return OpenThread(SYNCHRONIZE, FALSE, WorkerThreadId); }
    // Whether the worker ends while the UI thread's messages are served for up to 20 s; closes its handle.
    static bool Ends(HANDLE worker) {
        const bool ended =
            au_test::PumpMessagesUntil([worker] { return WaitForSingleObject(worker, 0) == WAIT_OBJECT_0; }, 2000);
        CloseHandle(worker);
        return ended;
    }
};

// A download given up ends at once, whatever its server does: its file goes as the cancel returns, and its worker,
// let go, reads no more than had arrived (WinInet reads the rest of a body when its request closes, and fills a
// whole read however slowly the bytes come), so that it ends soon and the rest of the body is never fetched.
TEST_F(HTTPClientFixture, ACancelledDownloadGoesAtOnceAndReadsNoFurther) {
    const std::string body(64 * 1024 * 1024, 'b');
    TLoopbackResponse trickling{200, "OK", {}, body.substr(0, 1024 * 1024)};
    trickling.Trickle = true;
    const struct {
        const char* name;
        TLoopbackResponse response;
    } cases[] = {{"a large body arriving fast", {200, "OK", {}, body}}, {"a body that trickles", trickling}};
    const std::string target = TargetPath("big.exe.uTMP");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome = {};
        const TRecordedWorker recorded;
        // The connection given up stays open and its answer waits for room: a server of its own for each.
        TLoopbackHTTPServer server;
        server.Script("/big.exe", c.response);
        int64_t arrived = 0;
        Client->OnProgress = [&arrived](TauCustomHTTP&, const TauHTTPProgressInfo& progress) {
            arrived = progress.BytesDone;
        };
        Client->SetFileName(rtl::U16(target));
        Client->SetURL(rtl::U16(server.URL("/big.exe")));
        ASSERT_TRUE(Client->Read());
        ASSERT_TRUE(au_test::PumpMessagesUntil([&arrived] { return arrived > 0; }));
        const HANDLE worker = TRecordedWorker::Open();
        ASSERT_NE(worker, nullptr);
        Client->Abort();
        EXPECT_EQ(Outcome.Ended, "aborted");
        EXPECT_FALSE(std::filesystem::exists(target)) << "the download goes as the cancel returns";
        EXPECT_TRUE(TRecordedWorker::Ends(worker));
        EXPECT_LT(server.BodyBytesSent(), static_cast<int64_t>(c.response.Body.size())) << "the rest is not fetched";
        EXPECT_EQ(Outcome.Ended, "aborted");
    }
}

// Every transfer given up before its body ends leaves a connection with the rest of its body unread: cancelled while
// the body arrives, refused at its start, or too large to keep. Closing such a connection reads the rest for as long
// as more keeps arriving (WinInet under Wine), so one with little left is closed, and one with much left stays open
// unread until the next such one takes its place: however many are given up, at most one connection stays open.
TEST_F(HTTPClientFixture, TransfersGivenUpLeaveAtMostOneConnectionOpen) {
    enum class TGiveUp { Cancel, Refuse, TooLarge };
    TLoopbackResponse trickling{200, "OK", {}, std::string(64 * 1024, 't')};
    trickling.Trickle = true;
    // Trickling, not standing still: a server that stops sending ends the transfer's connection by the stall timeout.
    // What comes at once stays under the 8 KB that WinInet buffers: more, and the worker reads a whole block, which
    // it waits to fill however slowly the rest trickles in.
    TLoopbackResponse largeTrickling{200, "OK", {}, std::string(64 * 1024, 'T')};
    largeTrickling.Trickle = true;
    largeTrickling.SentBeforeHold = 4 * 1024;
    largeTrickling.AnnouncedLength = 64 * 1024 * 1024;
    const TLoopbackResponse large{200, "OK", {}, std::string(4 * 1024 * 1024, 'l')};
    const struct {
        const char* Name;
        TGiveUp How;
        TLoopbackResponse Response;
        int OpenAfter;
    } cases[] = {{"cancelled while a small body trickles", TGiveUp::Cancel, trickling, 0},
                 {"cancelled while a large body trickles", TGiveUp::Cancel, largeTrickling, 1},
                 {"refused at its start", TGiveUp::Refuse, large, 1},
                 {"too large to keep in memory", TGiveUp::TooLarge, large, 1}};
    constexpr int GivenUp = 3;
    int64_t arrived = 0;
    Client->OnProgress = [&arrived](TauCustomHTTP&, const TauHTTPProgressInfo& progress) {
        arrived = progress.BytesDone;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Client->SetFileName(c.How == TGiveUp::TooLarge ? u"" : rtl::U16(TargetPath("app.exe.uTMP")));
        Client->MaxMemorySize = c.How == TGiveUp::TooLarge ? 64 * 1024 : au::DefaultMaxMemorySize;
        Client->OnFileStart = [&c](TauCustomHTTP&, const au::TauHTTPFileStartInfo&, bool& accept) {
            accept = c.How != TGiveUp::Refuse;
        };
        // A connection left open keeps its server at its answer: a server of its own for each.
        std::vector<std::unique_ptr<TLoopbackHTTPServer>> servers;
        for (int i = 0; i < GivenUp; ++i) {
            TLoopbackHTTPServer& server = *servers.emplace_back(std::make_unique<TLoopbackHTTPServer>());
            server.Script("/app.exe", c.Response);
            Outcome = {};
            arrived = 0;
            if (c.How != TGiveUp::Cancel) {
                Transfer(server.URL("/app.exe"));
                EXPECT_EQ(Outcome.Ended, c.How == TGiveUp::Refuse ? "skipped" : "error");
                continue;
            }
            Client->SetURL(rtl::U16(server.URL("/app.exe")));
            ASSERT_TRUE(Client->Read());
            ASSERT_TRUE(au_test::PumpMessagesUntil([&arrived] { return arrived > 0; }));
            Client->Abort();
            EXPECT_EQ(Outcome.Ended, "aborted");
        }
        const auto open = [&servers] {
            int connections = 0;
            for (const auto& server : servers) {
                connections += server->ClientConnectionsOpen();
            }
            return connections;
        };
        EXPECT_TRUE(au_test::PumpMessagesUntil([&] { return open() <= c.OpenAfter; }, 1000)) << open() << " open";
    }
}

// A redirect is followed once its answer's headers are in, its body left unread however large it is or without end,
// and a transfer given up at a redirect ends its worker.
TEST_F(HTTPClientFixture, ARedirectIsFollowedWithoutReadingItsBody) {
    const std::string largeBody(64 * 1024 * 1024, 'r');
    TLoopbackResponse endless{302, "Found", {}, std::string(64 * 1024, 'e')};
    endless.Endless = true;
    endless.AnnouncedLength = int64_t{1} << 40;
    // Chunks without end, whatever length is announced beside them.
    TLoopbackResponse chunked{
        302, "Found", {"Transfer-Encoding: chunked"}, "10000\r\n" + std::string(0x10000, 'c') + "\r\n"};
    chunked.Endless = true;
    chunked.AnnouncedLength = 100;
    const struct {
        const char* Name;
        TLoopbackResponse Redirect;
        bool CancelAtRedirect;
        const char* Ended;
    } cases[] = {{"a large body", {302, "Found", {}, largeBody}, false, "done"},
                 {"an endless body", endless, false, "done"},
                 {"endless chunks with a short length announced", chunked, false, "done"},
                 {"an endless body, cancelled at the redirect", endless, true, "aborted"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Outcome = {};
        const TRecordedWorker recorded;
        TLoopbackHTTPServer moved;
        TLoopbackHTTPServer target;
        target.Script("/app.exe", {200, "OK", {}, "arrived"});
        TLoopbackResponse redirect = c.Redirect;
        redirect.Headers.push_back("Location: " + target.URL("/app.exe"));
        moved.Script("/app.exe", redirect);
        HANDLE worker = nullptr;
        Client->OnRedirect = [&](TauCustomHTTP& sender, const rtl::UnicodeString&) {
            worker = TRecordedWorker::Open();
            if (c.CancelAtRedirect) {
                sender.Abort();
            }
        };
        Transfer(moved.URL("/app.exe"));
        EXPECT_EQ(Outcome.Ended, c.Ended);
        EXPECT_EQ(Outcome.Body, Outcome.Ended == "done" ? "arrived" : "");
        ASSERT_NE(worker, nullptr);
        EXPECT_TRUE(TRecordedWorker::Ends(worker));
        EXPECT_LT(moved.BodyBytesSent(), 16 * 1024 * 1024) << "the redirect's body is not read";
    }
}

// A body that stands still goes on being reported, its rate falling, and once nothing has arrived for a while its
// time left is unknown; so is the time left of a few bytes of a large body, which no number of this form holds (it
// read 596523:13:59).
TEST_F(HTTPClientFixture, AStandingBodyGoesOnBeingReportedAndItsTimeLeftIsUnknown) {
    TLoopbackResponse held{200, "OK", {}, std::string(100000, 'h')};
    held.HoldBody = true;
    held.SentBeforeHold = 1000;
    TLoopbackResponse fewBytes{200, "OK", {}, "abc"};
    fewBytes.AnnouncedLength = 4'000'000'000;
    fewBytes.HoldBody = true;
    fewBytes.SentBeforeHold = 3;
    const struct {
        const char* name;
        TLoopbackResponse response;
    } cases[] = {{"a held body", held}, {"a few bytes of four gigabytes", fewBytes}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome = {};
        Server.Hold();
        Server.Script("/held.exe", c.response);
        std::vector<TauHTTPProgressInfo> reports;
        Client->OnProgress = [&reports](TauCustomHTTP&, const TauHTTPProgressInfo& progress) {
            reports.push_back(progress);
        };
        Client->SetFileName(rtl::U16(TargetPath("held.exe.uTMP")));
        Client->SetURL(rtl::U16(Server.URL("/held.exe")));
        ASSERT_TRUE(Client->Read());
        ASSERT_TRUE(au_test::PumpMessagesUntil(
            [&reports] {
                return !reports.empty() && reports.back().EstimatedTimeLeft == au::UnknownTimeLeft &&
                       reports.back().ElapsedTime >= 3;
            },
            3000));
        const auto sent = static_cast<int64_t>(c.response.SentBeforeHold);
        for (const TauHTTPProgressInfo& report : reports) {
            EXPECT_EQ(report.BytesDone, sent);
            EXPECT_TRUE(report.EstimatedTimeLeft == au::UnknownTimeLeft || report.EstimatedTimeLeft >= 0);
        }
        EXPECT_LT(reports.back().TransferRate, reports.front().TransferRate) << "the rate falls while nothing comes";
        Server.Release();
        ASSERT_TRUE(au_test::PumpMessagesUntil([this] { return !Outcome.Ended.empty(); }));
    }
    EXPECT_EQ(Outcome.Ended, "connlost") << "four gigabytes announced, three bytes sent";
}

// An exception in WinInet's status callback must not unwind through WinInet (64-bit Windows drops it or ends the
// process): it stops the transfer once WinInet has returned, its partial file gone, and the transfer ends by what the
// server had answered by then: no answer is an unreachable host (never an error of status -1), an answer other than
// 200 its error, and 200 a lost connection, as when the network fails at the same point.
TEST_F(HTTPClientFixture, AStatusCallbackThatRaisesEndsTheDownloadByTheAnswerSoFarAndTheNextOneRuns) {
    struct TCase {
        uint32_t Code;
        int Occurrence;
        int Status;
        const char* Name;
        const char* Ended;
    };
    // Each read of the body after the answer calls back with "Response received" again.
    const TCase cases[] = {{INTERNET_STATUS_CONNECTING_TO_SERVER, 1, 200, "connecting", "unreachable"},
                           {INTERNET_STATUS_REQUEST_SENT, 1, 200, "request sent", "unreachable"},
                           {INTERNET_STATUS_RESPONSE_RECEIVED, 1, 200, "response received", "unreachable"},
                           {INTERNET_STATUS_RESPONSE_RECEIVED, 3, 200, "body of 200", "connlost"},
                           {INTERNET_STATUS_RESPONSE_RECEIVED, 3, 404, "body of 404", "error"}};
    const std::string target = TargetPath("app.exe.uTMP");
    Client->SetFileName(rtl::U16(target));
    Client->TransferBufferSize = 1000;
    for (const TCase& test : cases) {
        Server.Script("/app.exe", {test.Status, test.Status == 200 ? "OK" : "Not Found", {}, std::string(20000, 'r')});
        std::filesystem::remove(target);
        Outcome = {};
        const size_t requests = Server.Requests().size();
        {
            const au_test::TRaisingHTTPStatus raising(test.Code, test.Occurrence);
            Transfer(Server.URL("/app.exe"));
        }
        // Nothing unwound through WinInet: the call that made the failing callback ran to its end and sent the request.
        EXPECT_EQ(Server.Requests().size(), requests + 1) << test.Name;
        EXPECT_EQ(Outcome.Ended, test.Ended) << test.Name;
        EXPECT_EQ(Outcome.Ended == "error" ? Outcome.Status : 0, std::string(test.Ended) == "error" ? 404 : 0)
            << test.Name;
        EXPECT_EQ(Outcome.Failures, 1) << test.Name;
        EXPECT_FALSE(Client->Busy()) << test.Name;
        EXPECT_FALSE(std::filesystem::exists(target)) << test.Name;

        Server.Script("/app.exe", {200, "OK", {}, std::string(20000, 'r')});
        Outcome = {};
        Transfer(Server.URL("/app.exe"));
        EXPECT_EQ(Outcome.Ended, "done") << test.Name;
        EXPECT_EQ(au_test::ReadFileBytes(target).size(), 20000u) << test.Name;
    }
}

// The credentials go into form data as one scrambled binary property and come back from it; a damaged one is refused.
TEST(auLoginComponent, CredentialsGoIntoFormDataScrambledAndComeBack) {
    const auto formData = [](const std::u16string& userName, const std::u16string& password) {
        const std::unique_ptr<TauCustomHTTP, rtl::TComponentDeleter> client(new TauCustomHTTP(nullptr));
        client->SetHTTPUsername(userName);
        client->SetHTTPPassword(password);
        return test_support::FormDataOf(*client);
    };
    const auto readBack = [](const std::string& bytes) {
        const std::unique_ptr<TauCustomHTTP, rtl::TComponentDeleter> client(new TauCustomHTTP(nullptr));
        test_support::ReadFormData(*client, bytes);
        return std::make_pair(client->HTTPUsername(), client->HTTPPassword());
    };
    struct Case {
        std::u16string UserName;
        std::u16string Password;
    };
    for (const Case& test : {Case{u"tallyvane", u"s3cret"}, Case{u"", u"only a password"}, Case{u"\u5f20\u4e09", u""},
                             Case{std::u16string(200, u'u'), std::u16string(54, u'p')}}) {
        const std::string bytes = formData(test.UserName, test.Password);
        EXPECT_NE(bytes.find("LInfo"), std::string::npos);
        EXPECT_EQ(bytes.find(rtl::UnicodeToUtf8(test.Password.empty() ? test.UserName : test.Password)),
                  std::string::npos)
            << "scrambled";
        EXPECT_EQ(readBack(bytes), std::make_pair(test.UserName, test.Password));
    }
    EXPECT_EQ(formData(u"", u"").find("LInfo"), std::string::npos) << "no credentials, no property";
    EXPECT_THROW(formData(std::u16string(200, u'u'), std::u16string(55, u'p')), rtl::EWriteError);

    // The data after the binary kind: its 32-bit length, the count byte and the scrambled bytes.
    std::string bytes = formData(u"ab", u"c");
    const size_t count = bytes.find("LInfo") + 5 + 1 + 4;
    ASSERT_EQ(static_cast<uint8_t>(bytes[count]), 4) << "length byte, user name, password";
    std::string longer = bytes;
    longer[count] = 5;
    EXPECT_THROW(readBack(longer), rtl::EReadError) << "a count beyond the data";
    std::string nameTooLong = bytes;
    nameTooLong[count + 1] = static_cast<char>(nameTooLong[count + 1] ^ 0x7F);
    EXPECT_THROW(readBack(nameTooLong), rtl::EReadError) << "a user name longer than the data";
}

TEST(auHTTP, StatusTexts) {
    EXPECT_EQ(au::HTTPStatusText(10), u"Resolving name");
    EXPECT_EQ(au::HTTPStatusText(110), u"Redirect");
    EXPECT_EQ(au::HTTPStatusText(999), u"Unknown status");
}

} // namespace
