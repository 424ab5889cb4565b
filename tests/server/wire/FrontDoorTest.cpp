#include "server/wire/Program.h"
#include "server/wire/RawClient.h"

#include <thread>

#include <sys/resource.h>

namespace brivio::server::test {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using namespace std::string_literals;

// A complete request of 42 bytes without a body. Behind another head it is either that request's
// body or a request of its own, and the number of answers tells how the server read it.
const std::string page = "GET /confidentialite HTTP/1.1\r\nHost: x\r\n\r\n";

// The head has to stop right where the number goes. With page as the body, "Content-Length: "
// becomes "Content-Length: 42", followed by the empty line and the 42 bytes.
std::string withBody(const std::string& head, const std::string& body)
{
    return head + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Counts status lines by the version and the space after it. A request line such as page's ends
// with the version and has no space there, so it would not count if an answer repeated it. An
// interim 100 does count.
std::size_t answerCount(const std::string& received)
{
    std::size_t count = 0;
    for (auto at = received.find("HTTP/1.1 "); at != std::string::npos; at = received.find("HTTP/1.1 ", at + 1))
        ++count;
    return count;
}

// The 400 has to be the only answer: a second one would mean that the bytes behind the refused
// head were read as a request. Literals with a NUL carry the s suffix, since a std::string made
// from a plain one would end at the NUL. The "b" after \x01 stands in a literal of its own, as it
// would otherwise be read as one more hex digit.
TEST_F(Program, AHeadThatAProxyCouldReadOtherwiseIsRefusedAlone)
{
    serve();
    // Each would smuggle the page's request behind it, or be read differently by a proxy in front.
    const std::vector<std::pair<const char*, std::string>> shapes{
        {"a space before the colon of the length",
         withBody("POST /confidentialite HTTP/1.1\r\nHost: x\r\nContent-Length : ", page)},
        {"a space before the colon of a coding beside the length",
         withBody("POST /confidentialite HTTP/1.1\r\nHost: x\r\nTransfer-Encoding : chunked\r\nContent-Length: ",
                  page)},
        {"a bare line feed inside the head",
         withBody("POST /confidentialite HTTP/1.1\r\nHost: x\nContent-Length: ", page)},
        {"a coding and a length",
         withBody("POST / HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\nContent-Length: ", page)},
        {"another coding and a length",
         withBody("POST / HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: gzip\r\nContent-Length: ", page)},
        {"two lengths", "POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\nContent-Length: 41\r\n\r\n" + page},
        {"a folded line", "GET /confidentialite HTTP/1.1\r\nHost: x\r\nX-Note: a\r\n b\r\n\r\n" + page},
        {"NUL in a header's name", "GET /confidentialite HTTP/1.1\r\nHost: x\r\nX-N\0te: a\r\n\r\n"s},
        {"NUL in a header's value", "GET /confidentialite HTTP/1.1\r\nHost: x\r\nX-Note: a\0b\r\n\r\n"s},
        {"a control byte in a header's value",
         "GET /confidentialite HTTP/1.1\r\nHost: x\r\nX-Note: a\x01"
         "b\r\n\r\n"},
        {"a control byte in the target", "GET /confidentialite\x01 HTTP/1.1\r\nHost: x\r\n\r\n"},
        {"NUL in the target", "GET /confidentialite\0 HTTP/1.1\r\nHost: x\r\n\r\n"s},
        {"a space inside the target", "GET /confidentialite ?lang=fr HTTP/1.1\r\nHost: x\r\n\r\n"},
        {"a version with more after it", "GET /confidentialite HTTP/1.1x\r\nHost: x\r\n\r\n"},
        {"no host", "GET /confidentialite HTTP/1.1\r\n\r\n"},
        {"two hosts", "GET /confidentialite HTTP/1.1\r\nHost: x\r\nHost: y\r\n\r\n"},
    };
    for (const auto& [shape, bytes] : shapes) {
        const std::string answers = exchange(port, bytes);
        EXPECT_THAT(answers, StartsWith("HTTP/1.1 400")) << shape;
        EXPECT_EQ(answerCount(answers), 1) << shape << ":\n" << answers;
    }
}

TEST_F(Program, WhatTheStandardAllowsIsAnswered)
{
    serve();
    const std::vector<std::tuple<const char*, std::string, std::size_t>> shapes{
        {"a whole address as the target", "GET http://x/confidentialite?lang=fr HTTP/1.1\r\nHost: x\r\n\r\n", 1},
        {"a call to a whole address",
         "POST HTTP://x/app/UserService/getEmail HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n", 1},
        {"three requests before the client's end", page + "\r\n" + page + page, 3},
        {"HTTP/1.0 without a host", "GET /confidentialite HTTP/1.0\r\n\r\n", 1},
        {"a host with a port", "GET /confidentialite HTTP/1.1\r\nHost: example.com:8080\r\n\r\n", 1},
        {"an IPv6 host", "GET /confidentialite HTTP/1.1\r\nHost: [::1]:8080\r\n\r\n", 1},
        {"an escape in a host", "GET http://ex%41mple.com/confidentialite HTTP/1.1\r\nHost: x\r\n\r\n", 1},
    };
    for (const auto& [shape, bytes, count] : shapes) {
        const std::string answers = exchange(port, bytes);
        EXPECT_THAT(answers, StartsWith("HTTP/1.1 200")) << shape;
        EXPECT_EQ(answerCount(answers), count) << shape << ":\n" << answers;
    }
}

TEST_F(Program, RequestsAreReadTheSameWhereverTheirBytesAreSplit)
{
    serve();
    // Two requests and an empty line between them, as some clients leave after a request.
    const std::string bytes = page + "\r\n" + page;
    // As page has 42 bytes, the cuts fall at 41 to 45: before the last line feed of the first
    // head, right after that head, between the two bytes of the empty line, after that line, and
    // one byte into the second request.
    for (const std::size_t split : {page.size() - 1, page.size(), page.size() + 1, page.size() + 2, page.size() + 3}) {
        const RawClient client(port);
        client.send(bytes.substr(0, split));
        // Long enough for the server to read the first piece alone.
        std::this_thread::sleep_for(200ms);
        client.send(bytes.substr(split));
        client.finish();
        const std::string answers = client.untilClosed();
        EXPECT_EQ(answerCount(answers), 2) << "split at " << split << ":\n" << answers;
        EXPECT_THAT(answers, Not(HasSubstr("HTTP/1.1 400"))) << "split at " << split;
    }
}

// A known method that does not fit the target gets 405, an unknown one 501. The long target has
// 20,480 letters, more than the 16 KiB that a whole head may take, and still has to get its own
// 414 and not a plain 400.
TEST_F(Program, RequestsBeyondWhatIsServedGetTheStatusThatSaysWhy)
{
    serve();
    const std::string call = "/app/UserService/getEmail";
    const std::vector<std::tuple<const char*, std::string, const char*>> shapes{
        {"a method that the target does not take", "PUT " + call + " HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n",
         "HTTP/1.1 405 Method Not Allowed\r\n"},
        {"a page's method that a call does not take", "GET " + call + " HTTP/1.1\r\nHost: x\r\n\r\n",
         "HTTP/1.1 405 Method Not Allowed\r\n"},
        {"a method unknown to HTTP", "BREW /confidentialite HTTP/1.1\r\nHost: x\r\n\r\n",
         "HTTP/1.1 501 Not Implemented"},
        {"a target longer than any",
         "GET /confidentialite?" + std::string(20 << 10, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n",
         "HTTP/1.1 414 URI Too Long"},
        {"a space in the host", "GET /confidentialite HTTP/1.1\r\nHost: a b\r\n\r\n", "HTTP/1.1 400"},
        {"a path and a quote in the host", "GET /confidentialite HTTP/1.1\r\nHost: evil.example/\"x\r\n\r\n",
         "HTTP/1.1 400"},
        {"an IPv6 host left open", "GET /confidentialite HTTP/1.1\r\nHost: [::1\r\n\r\n", "HTTP/1.1 400"},
        {"a port that is no number", "GET /confidentialite HTTP/1.1\r\nHost: x:80a\r\n\r\n", "HTTP/1.1 400"},
        {"someone's name before the host of a whole address",
         "GET http://evil@x/confidentialite HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 400"},
        {"a quote in the host of a whole address",
         "GET http://evil\"x/offers/delivery/mobilePanel.php HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 400"},
    };
    for (const auto& [shape, bytes, status] : shapes) {
        const std::string answers = exchange(port, bytes);
        EXPECT_THAT(answers, StartsWith(status)) << shape;
        // Nothing of a host that was refused may come back in the answer.
        EXPECT_THAT(answers, Not(HasSubstr("evil"))) << shape;
    }
    // A 405 also has to name the methods that the target does take, and these differ: GET and HEAD
    // for a page, POST for a call.
    EXPECT_THAT(exchange(port, "DELETE /confidentialite HTTP/1.1\r\nHost: x\r\n\r\n"),
                HasSubstr("\r\nAllow: GET, HEAD\r\n"));
    const std::string pageRequest = "GET " + call + " HTTP/1.1\r\nHost: x\r\n\r\n";
    EXPECT_THAT(exchange(port, pageRequest), HasSubstr("\r\nAllow: POST\r\n"));
}

// Closed with bytes of the client's still unread, the connection would be reset, and a client that had not read its
// answer yet would lose it.
TEST_F(Program, ARefusalEndsItsConnectionWithoutAReset)
{
    serve();
    const RawClient client(port);
    // The refusal can be decided before all of the 20 KiB are read, so some of them may still be
    // unread when the answer is written. That is the case in which closing at once would cause a
    // reset.
    client.send("GET /confidentialite?" + std::string(20 << 10, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_THAT(client.untilClosed(), StartsWith("HTTP/1.1 414 URI Too Long"));
    EXPECT_FALSE(client.wasReset());
}

// A client of HTTP/1.0 does not know the interim answer and could take it for the final one. It
// must hear nothing until its body has come, and then get the 200 like the other.
TEST_F(Program, OnlyAClientOfHttp11IsToldToGoOnWithItsBody)
{
    serve();
    for (const auto& [version, goOn] : {std::pair{"HTTP/1.1", true}, std::pair{"HTTP/1.0", false}}) {
        const RawClient client(port);
        client.send("POST /app/UserService/getEmail "s + version
                    + "\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: 1\r\n\r\n");
        std::this_thread::sleep_for(200ms);
        // One comparison covers both versions: for 1.1 the interim answer must have come, and
        // alone, while for 1.0 it must not be there. The body is still held back at this point, so
        // no final answer can be mixed in.
        EXPECT_EQ(client.waiting() == "HTTP/1.1 100 Continue\r\n\r\n", goOn) << version;
        client.send("a");
        client.finish();
        EXPECT_THAT(client.untilClosed(), HasSubstr("HTTP/1.1 200 OK")) << version;
    }
}

// Each would otherwise wait for a head's end that never comes, until the deadline.
TEST_F(Program, AHeadWithBadLineEndsOrAnOlderRequestLineIsRefusedAtOnce)
{
    serve();
    // The client sends nothing more and does not end its side, so the server has to refuse on
    // these bytes alone. Some of them stop in the middle of a head: "\rH" is already wrong at the
    // byte after the carriage return.
    for (const char* bytes : {"GET /confidentialite HTTP/1.1\nHost: x\n\n", "GET /confidentialite HTTP/1.1\n",
                              "GET /confidentialite HTTP/1.1\rHost: x\r\r", "GET /confidentialite HTTP/1.1\rH",
                              "GET /confidentialite\r\n", "GET /confidentialite HTTP/1.1 x\r\n"}) {
        const auto start = std::chrono::steady_clock::now();
        const RawClient client(port);
        client.send(bytes);
        EXPECT_THAT(client.untilClosed(), StartsWith("HTTP/1.1 400")) << bytes;
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << bytes;
    }
}

// The crowd is 600 connections from each of two addresses. That is below the 1000 an address may
// have, but 1200 together are more than the server's 1024 descriptors, so it is the descriptors
// that run out. Ann's calls have to get through within a second both while the crowd is there and
// after it has gone.
TEST_F(Program, OutOfDescriptorsItServesAnotherAddressRestsAndStops)
{
    constexpr int crowdSize = 1200;
    rlimit own{};
    // The test holds the other ends of the crowd's connections itself. It raises its own soft
    // limit as far as the hard one allows and needs 1200 descriptors with 100 to spare.
    getrlimit(RLIMIT_NOFILE, &own);
    own.rlim_cur = own.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &own) != 0 || own.rlim_cur < crowdSize + 100)
        GTEST_SKIP() << "This test needs more descriptors than it may open.";
    // Has to be set before serve, which starts the server. The low limit is meant for the server's
    // process alone, as the test still has to open 1200 sockets of its own.
    beforeStart = [] {
        const rlimit few{.rlim_cur = 1024, .rlim_max = 1024};
        setrlimit(RLIMIT_NOFILE, &few);
    };
    serve({"--connections-per-address", "1000"});
    EXPECT_THAT(said.toStdString(), HasSubstr("connections at most")) << said.toStdString();
    const Caller ann = remotePlayer("Ann");
    const auto timedCall = [&] {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(ann.refusal("UserService/getEmail"), 0);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    };
    {
        std::vector<std::unique_ptr<RawClient>> crowd;
        for (int index = 0; index < crowdSize; ++index)
            crowd.push_back(std::make_unique<RawClient>(port, index % 2 == 0 ? "127.0.0.2" : "127.0.0.3"));
        std::this_thread::sleep_for(300ms);
        timedCall();
    }
    std::this_thread::sleep_for(300ms);
    timedCall();

    // A server that kept trying to accept in a loop would use close to a whole second of processor
    // time here. Less than 0.3 s shows that it came to rest once the crowd had gone.
    const double before = processorSeconds(running.processId());
    std::this_thread::sleep_for(1s);
    EXPECT_LT(processorSeconds(running.processId()) - before, 0.3);
    running.terminate();
    // An ASSERT, because the exit code means something only once the process has finished.
    ASSERT_TRUE(running.waitForFinished(5000));
    EXPECT_EQ(running.exitCode(), 0);
}

// One address may take all 20 places here, so the limit by address holds nothing back and the
// crowd can fill the server alone. Ann's calls then get through only if the server makes room for
// her address.
TEST_F(Program, AFullServerMakesRoomForAnotherAddress)
{
    serve({"--connections", "20", "--connections-per-address", "20"});
    const Caller ann = remotePlayer("Ann");
    std::vector<std::unique_ptr<RawClient>> crowd;
    for (int index = 0; index < 20; ++index)
        crowd.push_back(std::make_unique<RawClient>(port, "127.0.0.2"));
    std::this_thread::sleep_for(200ms);
    for (int call = 0; call < 3; ++call)
        EXPECT_EQ(ann.refusal("UserService/getEmail"), 0);
}

TEST_F(Program, RequestsInFlightHoldBoundedMemory)
{
    serve({"--request-deadline", "3"});
    const Caller ann = remotePlayer("Ann");
    // This head has 77 bytes and declares 1 MiB. With a body one byte short, 32 such requests come
    // to 2,432 bytes more than 32 MiB while 31 stay below it, so 40 - 31 = 9 of them are refused.
    const std::string head = "POST /app/UserService/getEmail HTTP/1.1\r\nHost: x\r\nContent-Length: 1048576\r\n\r\n";
    // A length that is only declared holds nothing yet; a body that comes counts as it comes, and stays a byte short
    // of its end, in flight.
    for (const auto& [body, refused] : {std::pair{std::string(), 0}, std::pair{std::string((1 << 20) - 1, 'a'), 9}}) {
        std::vector<std::unique_ptr<RawClient>> greedy;
        for (int index = 0; index < 40; ++index) {
            greedy.push_back(std::make_unique<RawClient>(port, "127.0.0.2"));
            greedy.back()->send(head + body);
        }
        std::this_thread::sleep_for(300ms);
        // One address may hold 32 MiB: 31 such requests, with their heads.
        EXPECT_EQ(std::ranges::count_if(
                      greedy, [](const auto& client) { return client->waiting().starts_with("HTTP/1.1 503"); }),
                  refused)
            << body.size();
        // Ann calls from another address, so the share that the greedy one has used up must not
        // count against her.
        EXPECT_EQ(ann.refusal("UserService/getEmail"), 0);
    }
}

/// The memory of a process's own that is in use, in KiB.
double residentKiB(qint64 pid)
{
    // The line reads "VmRSS:", blanks, the number and "kB". Cutting off the six characters of the
    // name is enough, as stod skips the blanks and stops after the number. The result is 0 if the
    // file cannot be opened or has no such line.
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6));
    }
    return 0;
}

/// What a head's room of 16 KiB costs the server at most, with what the system takes beside it.
#ifdef __SANITIZE_ADDRESS__
// The sanitizer's allocator puts guards around each room and keeps an eighth more as its shadow.
constexpr double mostForAHead = 28;
#else
// The 16 KiB and 4 more. For the 600 heads of the test below, that allows the server to grow by
// 12,000 KiB.
constexpr double mostForAHead = 20;
#endif

TEST_F(Program, AHeadOnItsWayHoldsNoMoreThanItsBound)
{
    constexpr int crowdSize = 600;
    serve();
    const std::string start = "POST /app/UserService/getEmail HTTP/1.1\r\nHost: x\r\nX-Note: ";
    // In two pieces, as long together as a head may be.
    const std::string first = start + std::string(16'000 - start.size(), 'a');
    // 16,000 + 384 = 16,384 bytes, the full 16 KiB, and still no line end after the note, so the
    // head stays open. A buffer that doubled when this piece came would take about 32,000 bytes,
    // some 31 KiB, and break the bound.
    const std::string second(384, 'a');
    // Measured before the crowd comes, so that only the growth is divided among the heads. The
    // clients' own buffers belong to the test's process and do not count.
    const double before = residentKiB(running.processId());
    std::vector<std::unique_ptr<RawClient>> crowd;
    for (int index = 0; index < crowdSize; ++index) {
        crowd.push_back(std::make_unique<RawClient>(port,
                                                    index % 3 == 0       ? "127.0.0.2"
                                                        : index % 3 == 1 ? "127.0.0.3"
                                                                         : "127.0.0.4"));
        crowd.back()->send(first);
    }
    // Lets the server take in the first pieces alone. If both came in one read, its room for a
    // head would not have to grow, and the growth is what is measured.
    std::this_thread::sleep_for(300ms);
    for (const auto& client : crowd)
        client->send(second);
    std::this_thread::sleep_for(300ms);
    EXPECT_LT((residentKiB(running.processId()) - before) / crowdSize, mostForAHead);
    // An answer would mean that the server had refused a head and could drop its bytes, and the
    // bound above would then be met without holding the crowd's heads at all.
    EXPECT_EQ(std::ranges::count_if(crowd, [](const auto& client) { return !client->waiting().empty(); }), 0);
}

} // namespace
} // namespace brivio::server::test
