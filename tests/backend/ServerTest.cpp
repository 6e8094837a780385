#include <atomic>
#include <csignal>
#include <fstream>
#include <random>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <zlib.h>

#include "Harness.h"
#include "backend/HttpRequest.h"
#include "engine/base/Format.h"
#include "platform/HttpTransport.h"

namespace {

/// The real ghostgrid-server program, on a free port.
class ServerProcess {
public:
    /// A `descriptors` limit of 0 leaves the server's as it would be.
    explicit ServerProcess(const std::filesystem::path& dataDir, rlim_t descriptors = 0) {
        int output[2];
        EXPECT_EQ(pipe(output), 0);
        const std::string program = ProgramDir() / "ghostgrid-server";
        const char* arguments[] = {program.c_str(), "--data-dir", dataDir.c_str(), "--port", "0", nullptr};
        pid = fork();
        if (pid == 0) {
            const rlimit limit{descriptors, descriptors};
            if (dup2(output[1], STDOUT_FILENO) < 0 || (descriptors && setrlimit(RLIMIT_NOFILE, &limit) != 0)) _exit(1);
            execv(arguments[0], const_cast<char**>(arguments));
            _exit(1);
        }
        EXPECT_GT(pid, 0);
        close(output[1]);

        std::string line;
        for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';) line += c;
        close(output[0]);
        url = line.substr(line.rfind(' ') + 1);
    }

    ~ServerProcess() { Stop(SIGKILL); }

    /// Returns the wait status.
    int Stop(int signal) {
        int status = -1;
        if (pid > 0) {
            kill(pid, signal);
            waitpid(std::exchange(pid, 0), &status, 0);
        }
        return status;
    }

    /// What it holds in memory, in bytes.
    std::size_t Resident() const {
        std::ifstream status(Format("/proc/{}/status", pid));
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmRSS:")) return std::stoull(line.substr(6)) << 10;
        }
        return 0;
    }

    std::string url;

private:
    pid_t pid = 0;
};

/// Runs the work on that many threads, each with a connection of its own.
std::vector<std::jthread> StartClients(int count, const std::string& url, std::function<void(Transport&, int)> work) {
    std::vector<std::jthread> clients;
    clients.reserve(count);
    for (int client = 0; client < count; ++client) {
        clients.emplace_back(
            [work, client, transport = std::make_unique<HttpTransport>(url)] { work(*transport, client); });
    }
    return clients;
}

/// One of many loopback addresses, none of them 127.0.0.1, for an attack that comes from many places at once.
std::string Elsewhere(int place) {
    return Format("127.1.{}.{}", place / 250, 1 + place % 250);
}

/// A bare connection, for what no client of ours would send, from 127.0.0.1 or from another loopback address.
class RawClient {
public:
    explicit RawClient(const std::string& url, const std::string& from = "127.0.0.1")
        : fd(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1)))};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        sockaddr_in source{.sin_family = AF_INET};
        inet_pton(AF_INET, from.c_str(), &source.sin_addr);
        const timeval patience{.tv_sec = 3, .tv_usec = 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&source), sizeof source), 0);
        EXPECT_EQ(connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    RawClient(RawClient&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    ~RawClient() {
        if (fd >= 0) close(fd);
    }

    /// Ends the connection with a reset, as a client that crashes would.
    void Reset() {
        const linger abrupt{.l_onoff = 1, .l_linger = 0};
        setsockopt(fd, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
        close(std::exchange(fd, -1));
    }
    void HalfClose() { shutdown(fd, SHUT_WR); }
    /// Whether the server has not closed the connection, as far as has arrived.
    bool IsOpen() const {
        char byte = 0;
        const ssize_t peeked = recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        return peeked > 0 || (peeked < 0 && errno == EAGAIN);
    }

    /// False once the server has stopped taking bytes.
    bool Send(std::string_view bytes) {
        for (ssize_t sent = 0; !bytes.empty(); bytes.remove_prefix(sent)) {
            sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
        }
        return true;
    }

    /// What arrives until the server closes the connection, or stays silent for three seconds.
    std::string Receive(std::string_view until = {}) {
        std::string received;
        char chunk[4096];
        while (until.empty() || received.find(until) == std::string::npos) {
            const ssize_t count = recv(fd, chunk, sizeof chunk, 0);
            if (count <= 0) {
                hasClosed = count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
                break;
            }
            received.append(chunk, count);
        }
        return received;
    }

    /// Whether the last `Receive` ended with the server's close, not with its silence.
    bool HasClosed() const { return hasClosed; }

    /// Takes at most about that many bytes before the server must wait.
    void Shrink(int bytes) { setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes); }

    /// The server's end of the connection, when the server runs in this process; -1 when there is none.
    int ServerEnd() const {
        sockaddr_in own{}, peer{};
        socklen_t ownSize = sizeof own, peerSize = sizeof peer;
        getsockname(fd, reinterpret_cast<sockaddr*>(&own), &ownSize);
        getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize);
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            const int candidate = std::stoi(entry.path().filename());
            sockaddr_in name{};
            socklen_t size = sizeof name;
            if (getpeername(candidate, reinterpret_cast<sockaddr*>(&name), &size) == 0 && name.sin_family == AF_INET &&
                name.sin_port == own.sin_port &&
                getsockname(candidate, reinterpret_cast<sockaddr*>(&name), &size) == 0 &&
                name.sin_port == peer.sin_port) {
                return candidate;
            }
        }
        return -1;
    }

private:
    int fd;
    bool hasClosed = false;
};

/// Whether the bytes are one whole answer: a head, and a body of the length that it gives.
bool IsWhole(const std::string& answer) {
    const std::size_t end = answer.find("\r\n\r\n");
    const std::size_t length = answer.find("\r\nContent-Length: ");
    return end != std::string::npos && length < end &&
           std::stoul(answer.substr(length + 18)) == answer.size() - end - 4;
}

/// Whether the times and the memory of a server under attack mean anything: a sanitizer's own work swamps both.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
constexpr bool IS_TIMED = false;
#else
constexpr bool IS_TIMED = true;
#endif

/// Lets this process hold as many connections as its hard limit allows.
void RaiseDescriptorLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

/// The milliseconds that each of a player's calls takes, one call every 20 ms, for that long.
/// Counts the calls that failed into `failed`, if given.
std::vector<double> CallTimes(TestPlayer& player, std::chrono::milliseconds duration,
                              const std::string& call = "/Client/GetUserInventory", const Json& params = Json::object(),
                              int* failed = nullptr) {
    std::vector<double> taken;
    for (const auto end = std::chrono::steady_clock::now() + duration; std::chrono::steady_clock::now() < end;) {
        const auto start = std::chrono::steady_clock::now();
        const int status = player.Try(call, params).status;
        EXPECT_EQ(status, 200);
        if (failed && status != 200) ++*failed;
        taken.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        std::this_thread::sleep_until(start + std::chrono::milliseconds(20));
    }
    std::ranges::sort(taken);
    return taken;
}

double Percentile(const std::vector<double>& sorted, int percent) {
    return sorted.empty() ? 1e9 : sorted[(sorted.size() - 1) * percent / 100];
}

/// Into the test's report (--gtest_output=xml), so that runs can be compared.
void RecordFigures(std::initializer_list<std::pair<const char*, double>> figures) {
    for (const auto& [name, value] : figures) testing::Test::RecordProperty(name, Format("{:.1f}", value));
}

/// How many times slower a new player's one first call may be beside an attack, or just after it, than the median of a
/// few alone: a single call, whose login waits for the disk, is at the mercy of a busy machine, while a player who
/// finds no room waits for seconds.
constexpr double FIRST_CALL_SLOWER_AT_MOST = 100;

/// The milliseconds that a new player's first call takes: a connection of their own, a login and a read.
double FirstCallMillis(const std::string& url, const std::string& customId) {
    const auto start = std::chrono::steady_clock::now();
    HttpTransport transport(url);
    TestPlayer player(transport, customId);
    EXPECT_EQ(player.Try("/Client/GetUserInventory").status, 200);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The median of three new players' first calls, after one to warm the server.
double FirstCallAlone(const std::string& url) {
    FirstCallMillis(url, "warm");
    std::vector<double> taken;
    for (const char* customId : {"bob", "carol", "dave"}) taken.push_back(FirstCallMillis(url, customId));
    std::ranges::sort(taken);
    return taken[1];
}

/// What an attack cost a player: their call times before it and beside it, and the server's memory before, at most
/// during and after it.
struct Cost {
    std::vector<double> alone;
    std::vector<double> beside;
    std::size_t before = 0;
    std::size_t most = 0;
    std::size_t after = 0;
    int failed = 0;  ///< Of the calls beside the attack.

    void Record() const {
        RecordFigures({{"beside_failed", failed},
                       {"alone_p50_ms", Percentile(alone, 50)},
                       {"alone_p90_ms", Percentile(alone, 90)},
                       {"alone_p99_ms", Percentile(alone, 99)},
                       {"beside_p50_ms", Percentile(beside, 50)},
                       {"beside_p90_ms", Percentile(beside, 90)},
                       {"beside_p99_ms", Percentile(beside, 99)},
                       {"server_mib_before", before / double(1 << 20)},
                       {"server_mib_most", most / double(1 << 20)},
                       {"server_mib_after", after / double(1 << 20)}});
    }

    /// How many times slower the player's median call may be beside an attack than alone.
    static constexpr double SLOWER_AT_MOST = 5;

    /// The player's calls, each of which was answered, took a median within `SLOWER_AT_MOST` times their median alone,
    /// and the memory came back within 48 MiB of where it began. The median, since a busy machine's own stalls of a few
    /// tens of milliseconds land in the upper percentiles of both sides at random; they are recorded.
    void Expect() const {
        Record();
        EXPECT_GT(beside.size(), alone.size() / 2);
        if (!IS_TIMED) return;
        EXPECT_LT(Percentile(beside, 50), SLOWER_AT_MOST * Percentile(alone, 50))
            << "alone " << Percentile(alone, 50) << " ms";
        EXPECT_LT(after, before + (48 << 20)) << "from " << (before >> 20) << " MiB, at most " << (most >> 20);
    }
};

/// Measures the player alone for a while, then runs the attack, bounded in time and in count, while the player calls
/// beside it and the server's memory is watched, and the least memory that it holds in the seconds after the attack.
template <typename Attack>
Cost MeasureAttack(const ServerProcess& server, TestPlayer& player, Attack attack,
                   std::chrono::milliseconds duration = std::chrono::seconds(4), const std::string& call = {},
                   const Json& params = Json::object()) {
    const std::string& name = call.empty() ? std::string("/Client/GetUserInventory") : call;
    Cost cost;
    CallTimes(player, std::chrono::milliseconds(200), name, params);  // Warm.
    cost.alone = CallTimes(player, std::chrono::seconds(2), name, params);
    cost.before = server.Resident();
    std::atomic<bool> isAttacking = true;
    std::size_t most = cost.before;
    {
        const std::jthread watch([&] {
            while (isAttacking) {
                most = std::max(most, server.Resident());
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
        std::jthread attacker([&] { attack(isAttacking); });
        cost.beside = CallTimes(player, duration, name, params, &cost.failed);
        isAttacking = false;
    }
    cost.most = most;
    // The server gives freed bodies back from its sweeper, which a busy machine runs late: the least seen over a while.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    cost.after = server.Resident();
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
         cost.after > cost.before + (8 << 20) && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        cost.after = std::min(cost.after, server.Resident());
    }
    return cost;
}

/// Runs `count` senders at once until the attack stops, each on connections from the loopback address that `place`
/// gives it, for `rounds` at most, each round `pace` after the one before at the soonest: the same attack, whichever
/// server it meets.
template <typename Send>
void Senders(int count, int rounds, std::chrono::milliseconds pace, const std::atomic<bool>& isAttacking,
             std::function<std::string(int)> place, Send send) {
    std::vector<std::jthread> senders;
    senders.reserve(count);
    for (int sender = 0; sender < count; ++sender) {
        senders.emplace_back([&, sender, from = place(sender)] {
            for (int round = 0; round < rounds && isAttacking; ++round) {
                const auto start = std::chrono::steady_clock::now();
                send(from, sender);
                std::this_thread::sleep_until(start + pace);
            }
        });
    }
}

/// A random token, which no session holds.
std::string ForgedToken(int seed) {
    std::mt19937_64 random(seed);
    return Format("{:016x}{:016x}", random(), random());
}

TEST(Server, SlowAndSilentClientsHoldNoWorkerAndAreCutOffAtTheDeadline) {
    constexpr int CLIENTS = 200;  // More than there are workers.
    const TestBackend backend(Link::HTTP);
    const backend::HttpServer server(*backend.served,
                                     {.headTime = std::chrono::seconds(2), .connectionsPerAddress = 0});
    // A new player's first call, alone and then beside the slow and the silent: a held worker would make it wait for
    // the deadline.
    const auto firstCall = [&server](const std::string& customId) {
        const auto start = std::chrono::steady_clock::now();
        HttpTransport transport(server.Url());
        TestPlayer player(transport, customId);
        EXPECT_TRUE(player.Call("/Client/GetTime").contains("Time"));
        return std::chrono::steady_clock::now() - start;
    };
    firstCall("warm");
    const auto alone = firstCall("bob");
    std::vector<RawClient> slow, silent;
    slow.reserve(CLIENTS);
    silent.reserve(CLIENTS);
    for (int client = 0; client < CLIENTS; ++client) {
        silent.emplace_back(server.Url());
        slow.emplace_back(server.Url()).Send("POST /Client/GetTime HTTP/1.1\r\nX-Slow: ");
    }

    const auto beside = firstCall("ann");
    if (IS_TIMED) {
        EXPECT_LT(beside, 20 * alone);
    }

    for (int tick = 0; tick < 25; ++tick) {
        for (RawClient& client : slow) client.Send("a");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // Only the deadline answers 408, and closes a silent connection before the library's own timeout: each of them
    // has been closed, where waiting for the answer would have given up with the connection open.
    for (int client = 0; client < CLIENTS; ++client) {
        const std::string late = slow[client].Receive();
        EXPECT_THAT(late, testing::AllOf(testing::StartsWith("HTTP/1.1 408 "), testing::HasSubstr(R"("Timeout")"),
                                         testing::HasSubstr("Connection: close\r\n")))
            << client;
        EXPECT_TRUE(IsWhole(late)) << late;
        EXPECT_EQ(silent[client].Receive(), "") << client;
        EXPECT_TRUE(silent[client].HasClosed()) << client;
    }
}

TEST(Server, SendsThe408WholeWhenAnswersNotYetReadFillTheSocket) {
    const TestBackend backend(Link::HTTP);
    const backend::HttpServer server(*backend.served, {.headTime = std::chrono::milliseconds(500)});
    RawClient client(server.Url());
    client.Send("GET /nothing HTTP/1.1\r\nHost: a\r\n\r\n");  // Answered, so that the server holds the connection.
    EXPECT_THAT(client.Receive("}"), testing::StartsWith("HTTP/1.1 404 "));
    client.Send("POST /Client/GetTime HTTP/1.1\r\nHost: a\r\n");
    // Filled as answers that the client has not read would fill it.
    const int serverEnd = client.ServerEnd();
    ASSERT_GE(serverEnd, 0);
    const int small = 4096;  // Fixed sizes, which the system would otherwise grow as they fill.
    setsockopt(serverEnd, SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    client.Shrink(small);
    const std::string block(64 << 10, 'x');
    std::size_t unread = 0;
    for (int round = 0; round < 2; ++round) {
        for (ssize_t sent = 0; (sent = send(serverEnd, block.data(), block.size(), MSG_DONTWAIT | MSG_NOSIGNAL)) > 0;) {
            unread += static_cast<std::size_t>(sent);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // Past the deadline, and so after the cut.
    const std::string received = client.Receive();
    ASSERT_GE(received.size(), unread);
    EXPECT_EQ(received.find_first_not_of('x'), unread);
    const std::string late = received.substr(unread);
    EXPECT_THAT(late, testing::StartsWith("HTTP/1.1 408 "));
    EXPECT_TRUE(IsWhole(late)) << late;
}

TEST(Server, RefusesHugeOrAmbiguousHeadsAndServesOn) {
    const TestBackend backend(Link::HTTP);
    std::string hugeHead = "POST /Client/GetTime HTTP/1.1\r\nHost: a\r\n";
    while (hugeHead.size() < (1 << 20)) hugeHead += "X-Fill: " + std::string(4000, 'f') + "\r\n";
    std::string manyHeaders = "POST /Client/GetTime HTTP/1.1\r\nHost: a\r\n";
    for (std::size_t header = 1; header <= backend::MAX_HEADERS; ++header) manyHeaders += "X-A: 1\r\n";
    const std::string justLongEnough =
        "POST /Client/GetTime HTTP/1.1\r\nHost: a\r\nX-Fill: " + std::string(backend::MAX_HEAD_BYTES, 'f') + "\r\n\r\n";
    const std::string bodyTooLarge =
        Format("POST /Client/GetTime HTTP/1.1\r\nHost: a\r\nContent-Length: {}\r\n\r\n", backend::MAX_BODY_BYTES + 1);
    std::string bodyTooLargeAsked = bodyTooLarge;
    bodyTooLargeAsked.insert(bodyTooLarge.find("Content-Length"), "Expect: 100-continue\r\n");
    const struct {
        std::string request;
        std::string answer;
        bool isOwnRefusal = true;  ///< Rather than the library's, which explains itself in HTML.
    } cases[] = {
        {hugeHead + "\r\n", "HTTP/1.1 431 ", false},
        {manyHeaders + "\r\n", "HTTP/1.1 431 "},
        {justLongEnough, "HTTP/1.1 431 "},
        {bodyTooLargeAsked, "HTTP/1.1 413 "},
        {bodyTooLarge + std::string(backend::MAX_BODY_BYTES + 1, ' '), "HTTP/1.1 413 "},  // Not lost to a reset.
        {"POST /Client/GetTime HTTP/1.1\r\nHost: a\r\nContent-Length: 2\r\nContent-Length: 12\r\n\r\n{}",
         "HTTP/1.1 400 "},
        {"POST /Client/GetTime HTTP/1.1\r\nHost: a\r\nContent-Length: 0x2\r\n\r\n{}", "HTTP/1.1 400 ", false},
        {"POST /Client/GetTime HTTP/1.1\r\nHost: a\r\nContent-Length: -2\r\n\r\n{}", "HTTP/1.1 400 ", false},
        {"POST /Client/GetTime HTTP/1.1\r\nHost: a\r\nX-A: 1\r\n folded\r\n\r\n", "HTTP/1.1 400 ", false},
        {"POST /Client/GetTime HTTP/1.1\r\nHost: a\r\nContent-Length: +2\r\n\r\n{}", "HTTP/1.1 400 ", false},
        {"POST /Client/GetTime HTTP/1.1\r\nHost: a\r\nContent-Length: 2, 2\r\n\r\n{}", "HTTP/1.1 400 ", false},
        {"POST /Client/GetTime HTTP/1.1\r\nHost: a\r\nContent-Length:\r\n\r\n", "HTTP/1.1 400 ", false},
        {"POST /Client/GetTime HTTP/1.1\r\nHost: a\r\nContent-Length: 99999999999999999999999\r\n\r\n", "HTTP/1.1 413 ",
         false},
        {"POST /Client/GetTime HTTP/1.1\r\nHost: a\r\nContent-Length : 2\r\n\r\n{}", "HTTP/1.1 400 ", false},
        {"POST /Client/GetTime HTTP/1.1\r\nHost: a\r\nX-Request-Id: a\rb\r\n\r\n", "HTTP/1.1 400 "},
        {"POST /Client/GetTime HTTP/1.1\r\nHost: a\r\nNo colon\r\n\r\n", "HTTP/1.1 400 ", false},
        {"POST /Client/GetTime HTTP/2.0\r\nHost: a\r\n\r\n", "HTTP/1.1 505 ", false},
        {std::string(backend::MAX_HEAD_BYTES + 1, '\n'), "", false},  // Closed unanswered at the deadline.,
        {"POST /Client/GetTime HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n",
         "HTTP/1.1 411 "},
        {"POST /Client/GetTime HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}", "HTTP/1.1 400 "},
        {"POST /Client/GetTime HTTP/1.1\r\nHost: a\r\nHost: b\r\nContent-Length: 2\r\n\r\n{}", "HTTP/1.1 400 "},
        {"POST /Client/GetTime HTTP/1.1\r\nHost: a\r\nContent-Encoding: br\r\nContent-Length: 2\r\n\r\n{}",
         "HTTP/1.1 415 "},
        {"POST /Client/GetTime HTTP/1.1\r\nHost: a\r\nContent-Encoding: gzip\r\nContent-Length: 2\r\n\r\n{}",
         "HTTP/1.1 400 "},
    };
    for (const auto& [request, answer, isOwnRefusal] : cases) {
        RawClient client(backend.server->Url());
        client.Send(request);
        const std::string received = client.Receive();  // Whole, since the server closes after a refusal.
        EXPECT_THAT(received, testing::StartsWith(answer)) << request.substr(0, 80);
        if (isOwnRefusal) {
            EXPECT_THAT(received, testing::HasSubstr(R"("errorMessage":)")) << request.substr(0, 80);
        }
    }
    EXPECT_TRUE(backend.Login("ann").Call("/Client/GetTime").contains("Time"));
}

TEST(Server, RefusesHeadsThatAreNotPlainAndCloses) {
    using namespace std::string_literals;
    const TestBackend backend(Link::HTTP);
    const std::string ticket = backend.Login("ann").ticket;
    // A call that would be served, with that changed in its head.
    const auto call = [&](const std::string& requestLine, const std::string& headers) {
        return Format("{}\r\nHost: a\r\n{}: {}\r\n{}Content-Length: 2\r\n\r\n{{}}", requestLine,
                      backend::SESSION_HEADER, ticket, headers);
    };
    const std::string line = "POST /Client/GetTime HTTP/1.1";
    const std::string cases[] = {
        call(line, "Transfer-Encoding : chunked\r\n"),
        call(line, "Transfer-Encoding\t: chunked\r\n"),
        call(line, "X A: 1\r\n"),
        call(line, ": 1\r\n"),
        call(line, "X(A): 1\r\n"),
        call(line, "X-caf\xc3\xa9: 1\r\n"),
        call(line, "X-\x01: 1\r\n"),
        call(line, "X-A: 1\r\n folded\r\n"),
        call(line, "X-A: 1\r\n\tfolded\r\n"),
        call(line, "X-A: 1\r\n \r\n"),
        call(line + "\r\n folded", ""),
        call(line, "No colon\r\n"),
        call(line, "X-A: 1\n"),
        call(line, "X-Request-Id: 1\0junk\r\n"s),
        Format("{}\r\nHost: a\r\n{}: {}\0junk\r\nContent-Length: 2\r\n\r\n{{}}"s, line, backend::SESSION_HEADER,
               ticket),
        call("POST\0junk /Client/GetTime HTTP/1.1"s, ""),
        call("POST /Client/GetTime\0junk HTTP/1.1"s, ""),
        call("POST /Client/GetTime\x01 HTTP/1.1", ""),
        call("POST /Client/GetTime\x7f HTTP/1.1", ""),
    };
    for (const std::string& request : cases) {
        RawClient client(backend.server->Url());
        client.Send(request);
        EXPECT_THAT(client.Receive(), testing::StartsWith("HTTP/1.1 400 ")) << testing::PrintToString(request);
        EXPECT_TRUE(client.HasClosed()) << testing::PrintToString(request);
    }
    RawClient client(backend.server->Url());
    client.Send(call(line, "Connection: close\r\n"));
    EXPECT_THAT(client.Receive(), testing::StartsWith("HTTP/1.1 200 "));
}

TEST(Server, ReadsWhatClientsMaySendAndRoutesOnTheRawPath) {
    const TestBackend backend(Link::HTTP);
    const std::string ticket = backend.Login("ann").ticket;
    const auto call = [&](const std::string& version, const std::string& path, const std::string& headers) {
        return Format("POST {} {}\r\nHost: a\r\n{}: {}\r\n{}Content-Length: 2\r\n\r\n{{}}", path, version,
                      backend::SESSION_HEADER, ticket, headers);
    };
    const struct {
        std::string request;
        std::string answer;
    } cases[] = {
        {call("HTTP/1.1", "/Client/GetTime", "User-Agent: caf\xc3\xa9\r\n"), "HTTP/1.1 200 "},
        {call("HTTP/1.0", "/Client/GetTime", "Connection: close\r\n"), "HTTP/1.1 200 "},
        {call("HTTP/1.1", "/Client/Get%54ime", ""), "HTTP/1.1 200 "},
        {call("HTTP/1.1", "/Client%2FGetTime", ""), "HTTP/1.1 404 "},
        {call("HTTP/1.1", "/Client/GetTime%2F", ""), "HTTP/1.1 404 "},
        {"GET /content/..%2Faccount.json HTTP/1.1\r\nHost: a\r\n\r\n", "HTTP/1.1 404 "},
    };
    for (const auto& [request, answer] : cases) {
        RawClient client(backend.server->Url());
        client.Send(request);
        EXPECT_THAT(client.Receive("}"), testing::StartsWith(answer)) << request.substr(0, 60);
    }
}

TEST(Server, GoesAheadOnlyWhenHttp11AsksAndAnswersRequestsSentTogetherInOrder) {
    const TestBackend backend(Link::HTTP);
    RawClient client(backend.server->Url());
    const std::string login = R"({"CustomId": "ann", "CreateAccount": true})";
    const std::string head = Format("POST {} HTTP/1.1\r\nHost: a\r\nExpect: 100-continue\r\nContent-Length: {}\r\n\r\n",
                                    backend::LOGIN_PATH, login.size());
    client.Send(head);
    EXPECT_EQ(client.Receive("\r\n\r\n"), "HTTP/1.1 100 Continue\r\n\r\n");
    client.Send(login + "GET /content/heropass.json HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n");
    const std::string answers = client.Receive();
    EXPECT_THAT(answers, testing::StartsWith("HTTP/1.1 200 OK\r\n"));
    EXPECT_THAT(answers, testing::HasSubstr("SessionTicket"));
    EXPECT_THAT(answers, testing::HasSubstr("Connection: close\r\n"));
    EXPECT_THAT(answers, testing::EndsWith("\r\n\r\n{\"steps\": []}"));

    // An HTTP/1.0 client sends its body unasked; a go-ahead would be read as the answer.
    RawClient old(backend.server->Url());
    std::string oldHead = head;
    oldHead.replace(oldHead.find("HTTP/1.1"), 8, "HTTP/1.0");
    old.Send(oldHead);
    old.Send(login);
    EXPECT_THAT(old.Receive(), testing::AllOf(testing::StartsWith("HTTP/1.1 200 OK\r\n"),
                                              testing::Not(testing::HasSubstr("100 Continue"))));
}

TEST(Server, AnswersHeadWithoutABodyAndKeepsAnHttp10ClientThatAsks) {
    const TestBackend backend(Link::HTTP);
    RawClient client(backend.server->Url());
    client.Send(
        "HEAD /nothing HTTP/1.1\r\nHost: a\r\n\r\nHEAD /content/heropass.json HTTP/1.1\r\nHost: a\r\n\r\n"
        "GET /content/heropass.json HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n");
    const std::string answers = client.Receive();
    const auto first = answers.find("HTTP/1.1 404 "), second = answers.find("HTTP/1.1 200 ");
    ASSERT_EQ(first, 0) << answers;
    EXPECT_EQ(answers.rfind("\r\n\r\n", second), second - 4);  // Nothing between the first head and the second.
    EXPECT_EQ(answers.find("\r\n\r\nHTTP/1.1 200 ", second + 1), answers.find("\r\n\r\n", second + 1));
    EXPECT_THAT(answers, testing::EndsWith("\r\n\r\n{\"steps\": []}"));
    EXPECT_EQ(std::ranges::count(answers, '{'), 1);

    RawClient old(backend.server->Url());
    old.Send("GET /content/heropass.json HTTP/1.0\r\nConnection: keep-alive\r\n\r\n");
    const std::string kept = old.Receive("{\"steps\": []}");
    EXPECT_THAT(kept, testing::HasSubstr("Connection: Keep-Alive\r\n"));
    old.Send("GET /content/heropass.json HTTP/1.0\r\n\r\n");
    EXPECT_THAT(old.Receive(), testing::EndsWith("{\"steps\": []}"));
    EXPECT_FALSE(old.IsOpen());  // Closed after the second, not left waiting.
}

TEST(Server, ServesAgainAsSoonAsAFloodThatHeldEveryDescriptorHasGone) {
    constexpr int CLIENTS = 700;  // Each holding a socket and a file, past the 1,200 descriptors.
    constexpr int PER_ADDRESS = 40;
    constexpr int FILES = 8;
    RaiseDescriptorLimit();
    const TempDir data;
    ServerProcess server(data.path, 1200);
    std::string files;
    for (int file = 0; file < FILES; ++file) {
        files += Format("GET /content/music/menu{}.ogg HTTP/1.1\r\nHost: a\r\n\r\n", file % 5);
    }
    const double alone = FirstCallAlone(server.url);
    {
        std::vector<RawClient> flood;
        flood.reserve(CLIENTS * 3 / 2);
        for (int client = 0; client < CLIENTS; ++client) {
            flood.emplace_back(server.url, Elsewhere(client / PER_ADDRESS)).Send(files);
        }
        // More come while the first hold every descriptor.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        for (int client = 0; client < CLIENTS / 2; ++client) {
            flood.emplace_back(server.url, Elsewhere(client / PER_ADDRESS)).Send(files);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    const double served = FirstCallMillis(server.url, "ann");
    RecordFigures({{"served_alone_ms", alone}, {"served_after_ms", served}});
    if (IS_TIMED) {
        EXPECT_LT(served, FIRST_CALL_SLOWER_AT_MOST * alone);
    }
}

TEST(Server, KeepsAPlayerServedBesideManyConnectionsOfPipelinedExpensiveReads) {
    constexpr int CONNECTIONS = 2000;
    constexpr int PER_ADDRESS = 40;
    constexpr int PIPELINED = 20;
    RaiseDescriptorLimit();
    const TempDir data;
    ServerProcess server(data.path);
    HttpTransport attackerTransport(server.url), playerTransport(server.url);
    const TestPlayer attacker(attackerTransport, "mallory");
    TestPlayer player(playerTransport, "ann");
    std::string reads;
    for (int read = 0; read < PIPELINED; ++read) {
        reads += Format("POST /Client/GetTitleData HTTP/1.1\r\nHost: a\r\n{}: {}\r\nContent-Length: 2\r\n\r\n{{}}",
                        backend::SESSION_HEADER, attacker.ticket);
    }
    const Cost cost = MeasureAttack(
        server, player,
        [&](const std::atomic<bool>& isAttacking) {
            std::vector<RawClient> attack;
            attack.reserve(CONNECTIONS);
            for (int connection = 0; connection < CONNECTIONS; ++connection) {
                attack.emplace_back(server.url, Elsewhere(connection / PER_ADDRESS)).Send(reads);
            }
            for (int tick = 0; tick < 600 && isAttacking; ++tick) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            // Clients that go leave their queued reads behind, for no one.
            for (int connection = 0; connection < CONNECTIONS; ++connection) {
                connection % 2 ? attack[connection].Reset() : attack[connection].HalfClose();
            }
            while (isAttacking) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        },
        std::chrono::seconds(8));
    cost.Expect();
}

TEST(Server, KeepsAPlayerServedBesideOneAddressThatOpensEveryConnectionItMay) {
    constexpr int CONNECTIONS = 512;  // More than the descriptors leave room for.
    constexpr int PER_ADDRESS = 64;
    RaiseDescriptorLimit();
    const TempDir data;
    ServerProcess server(data.path, 1024);
    HttpTransport transport(server.url);
    TestPlayer player(transport, "ann");
    const double newcomerAlone = FirstCallAlone(server.url);
    std::atomic<int> held = 0;
    double newcomer = 0;
    const Cost cost = MeasureAttack(server, player, [&](const std::atomic<bool>& isAttacking) {
        std::vector<RawClient> idle;
        idle.reserve(CONNECTIONS);
        for (int connection = 0; connection < CONNECTIONS && isAttacking; ++connection) {
            idle.emplace_back(server.url, "127.0.0.2");
        }
        // Within the 5 s after which an idle connection is closed anyway. A player who connects now needs a slot.
        newcomer = FirstCallMillis(server.url, "erin");
        std::this_thread::sleep_for(std::chrono::seconds(1));
        held = static_cast<int>(std::ranges::count_if(idle, &RawClient::IsOpen));
        while (isAttacking) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    });
    RecordFigures({{"attacker_held", held}, {"newcomer_alone_ms", newcomerAlone}, {"newcomer_beside_ms", newcomer}});
    // Those past the limit are closed at once; a server with no slot left would leave them waiting, open.
    EXPECT_LE(held, PER_ADDRESS);
    EXPECT_GT(held, 0);
    if (IS_TIMED) {
        EXPECT_LT(newcomer, FIRST_CALL_SLOWER_AT_MOST * newcomerAlone);
    }
    cost.Expect();
}

TEST(Server, TurnsAStrangerAwayBeforeReadingTheBodyAndLimitsTheLoginsOfAnAddress) {
    const TempDir data;
    const TestBackend embedded(Link::EMBEDDED);
    const std::string unknown = Exchange(*embedded.transport, {"/Client/GetUserData", "{}", ForgedToken(1)}).body;
    ServerProcess server(data.path);
    HttpTransport transport(server.url);
    const TestPlayer ann(transport, "ann");
    const auto head = [&](const std::string& path, const char* header, const std::string& token) {
        return Format("POST {} HTTP/1.1\r\nHost: a\r\n{}: {}\r\nContent-Length: {}\r\n\r\n", path, header, token,
                      backend::MAX_BODY_BYTES);
    };
    const struct {
        std::string head;
        std::string answer;  ///< Before any of the body has been sent.
    } cases[] = {
        {head("/Client/GetUserData", backend::SESSION_HEADER, ForgedToken(1)), "HTTP/1.1 401 "},
        {head(backend::FUNCTION_PATH, backend::ENTITY_HEADER, ForgedToken(2)), "HTTP/1.1 401 "},
        // Each token is known only for what it was issued for.
        {head(backend::FUNCTION_PATH, backend::ENTITY_HEADER, ann.ticket), "HTTP/1.1 401 "},
        {head("/Client/GetUserData", backend::SESSION_HEADER, ann.entityToken), "HTTP/1.1 401 "},
        {head("/Client/GetUserData", backend::SESSION_HEADER, ann.ticket), ""},
    };
    for (const auto& [request, answer] : cases) {
        RawClient client(server.url);
        client.Send(request);
        const std::string received = client.Receive();  // Closed at once, or silent until the body comes.
        EXPECT_THAT(received, testing::StartsWith(answer)) << request.substr(0, 80);
        if (!answer.empty()) {
            EXPECT_THAT(received, testing::EndsWith("\r\n\r\n" + unknown)) << request.substr(0, 80);
            EXPECT_THAT(received, testing::HasSubstr("Connection: close\r\n"));
        }
    }

    // A burst of logins from one address: the first are served, the rest told when to come back.
    constexpr int LOGINS = 40;
    const std::string login = R"({"CustomId": "bob", "CreateAccount": true})";
    std::vector<RawClient> clients;
    clients.reserve(LOGINS);
    for (int client = 0; client < LOGINS; ++client) {
        clients.emplace_back(server.url, "127.0.0.3")
            .Send(Format("POST {} HTTP/1.1\r\nHost: a\r\nContent-Length: {}\r\n\r\n{}", backend::LOGIN_PATH,
                         login.size(), login));
    }
    int served = 0, limited = 0;
    for (RawClient& client : clients) {
        const std::string received = client.Receive("}");
        served += received.starts_with("HTTP/1.1 200 ");
        if (received.starts_with("HTTP/1.1 429 ")) {
            ++limited;
            EXPECT_THAT(received, testing::HasSubstr("Retry-After: 1\r\n"));
        }
    }
    EXPECT_EQ(served + limited, LOGINS);
    EXPECT_GE(served, 20);
    EXPECT_GT(limited, 0);
    // Another address has a bucket of its own.
    EXPECT_EQ(Exchange(transport, {backend::LOGIN_PATH, login}).status, 200);
}

TEST(Server, KeepsAPlayerServedBesideLargeBodiesWithForgedTickets) {
    constexpr int CONNECTIONS = 800;
    constexpr int PER_ADDRESS = 20;
    const std::string body(backend::MAX_BODY_BYTES, ' ');
    RaiseDescriptorLimit();
    const TempDir data;
    ServerProcess server(data.path);
    HttpTransport transport(server.url);
    TestPlayer player(transport, "ann");
    std::atomic<int> refused = 0;
    const Cost cost = MeasureAttack(server, player, [&](const std::atomic<bool>& isAttacking) {
        Senders(
            CONNECTIONS, 50, std::chrono::milliseconds(250), isAttacking,
            [](int sender) { return Elsewhere(sender / PER_ADDRESS); },
            [&](const std::string& from, int sender) {
                RawClient client(server.url, from);
                client.Send(Format("POST /Client/UpdateUserData HTTP/1.1\r\nHost: a\r\n{}: {}\r\nContent-Length: "
                                   "{}\r\n\r\n",
                                   backend::SESSION_HEADER, ForgedToken(sender), body.size()) +
                            body);
                refused += client.Receive("\r\n").starts_with("HTTP/1.1 401 ");
            });
    });
    RecordFigures({{"refused", refused}});
    EXPECT_GT(refused, 0);
    cost.Expect();
}

TEST(Server, KeepsAPlayersWritesServedBesideAnAddressThatCreatesAccounts) {
    constexpr int CONNECTIONS = 200;
    RaiseDescriptorLimit();
    const TempDir data;
    ServerProcess server(data.path);
    HttpTransport transport(server.url);
    TestPlayer player(transport, "ann");
    std::atomic<int> created = 0, limited = 0;
    const Cost cost = MeasureAttack(
        server, player,
        [&](const std::atomic<bool>& isAttacking) {
            Senders(
                CONNECTIONS, 100, std::chrono::milliseconds(100), isAttacking,
                [](int) { return std::string("127.0.0.2"); },
                [&](const std::string& from, int sender) {
                    const std::string login = Format(R"({{"CustomId": "{}", "CreateAccount": true}})",
                                                     ForgedToken(sender * 1000 + created + limited));
                    RawClient client(server.url, from);
                    client.Send(Format("POST {} HTTP/1.1\r\nHost: a\r\n{}: {}\r\nContent-Length: {}\r\n\r\n{}",
                                       backend::LOGIN_PATH, backend::SESSION_HEADER, ForgedToken(-sender), login.size(),
                                       login));
                    const std::string received = client.Receive("}");
                    created += received.starts_with("HTTP/1.1 200 ");
                    limited += received.starts_with("HTTP/1.1 429 ");
                });
        },
        std::chrono::seconds(4), "AddUserCurrency", {{"currencyId", "GL"}, {"count", 1}});
    RecordFigures({{"created", created}, {"limited", limited}});
    EXPECT_GT(created, 0);
    cost.Expect();
}

TEST(Server, KeepsTheBodiesItHoldsWithinItsBudgetAndGivesTheirMemoryBack) {
    constexpr int CONNECTIONS = 2000;
    constexpr int PER_ADDRESS = 40;
    constexpr std::size_t BUDGET = 64 << 20;
    const std::string body(backend::MAX_BODY_BYTES, ' ');
    RaiseDescriptorLimit();
    const TempDir data;
    ServerProcess server(data.path);
    HttpTransport attackerTransport(server.url), transport(server.url);
    const TestPlayer attacker(attackerTransport, "mallory");
    TestPlayer player(transport, "ann");
    std::atomic<int> busy = 0;
    const Cost cost = MeasureAttack(server, player, [&](const std::atomic<bool>& isAttacking) {
        Senders(
            CONNECTIONS, 1, {}, isAttacking, [](int sender) { return Elsewhere(sender / PER_ADDRESS); },
            [&](const std::string& from, int) {
                RawClient client(server.url, from);
                client.Send(Format("POST /Client/UpdateUserData HTTP/1.1\r\nHost: a\r\n{}: {}\r\nContent-Length: "
                                   "{}\r\n\r\n",
                                   backend::SESSION_HEADER, attacker.ticket, body.size()) +
                            body);
                const std::string received = client.Receive("}");
                if (received.starts_with("HTTP/1.1 503 ")) {
                    ++busy;
                    EXPECT_THAT(received, testing::HasSubstr("Retry-After: 1\r\n"));
                }
            });
    });
    RecordFigures({{"busy", busy}});
    EXPECT_GT(busy, 0);
    cost.Expect();
    // The budget, and the connections' own memory, beside what the server held before.
    if (IS_TIMED) {
        EXPECT_LT(cost.most, cost.before + BUDGET + CONNECTIONS * (64 << 10));
    }
}

/// A gzip stream of 1 MiB that unpacks to 1 GiB of zeros.
std::string GzipBomb() {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, MAX_WBITS + 16, 9, Z_DEFAULT_STRATEGY);
    const std::string zeros(1 << 20, '\0');
    std::string packed;
    char chunk[64 << 10];
    for (int mebibyte = 0; mebibyte < 1024; ++mebibyte) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
        stream.avail_in = zeros.size();
        do {
            stream.next_out = reinterpret_cast<Bytef*>(chunk);
            stream.avail_out = sizeof chunk;
            deflate(&stream, mebibyte == 1023 ? Z_FINISH : Z_NO_FLUSH);
            packed.append(chunk, sizeof chunk - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return packed;
}

TEST(Server, KeepsAPlayerServedBesideGzipBombsAndLargeBodiesAndGivesTheMemoryBack) {
    constexpr int SENDERS = 40;
    const std::string bomb = GzipBomb();
    const std::string large(backend::MAX_BODY_BYTES, ' ');
    const TempDir data;
    ServerProcess server(data.path);
    HttpTransport attackerTransport(server.url), transport(server.url);
    const TestPlayer attacker(attackerTransport, "mallory");
    TestPlayer player(transport, "ann");
    std::atomic<int> refused = 0;
    const Cost cost = MeasureAttack(
        server, player,
        [&](const std::atomic<bool>& isAttacking) {
            Senders(
                SENDERS, 100, {}, isAttacking, [](int sender) { return Elsewhere(sender / 10); },
                [&](const std::string& from, int sender) {
                    const std::string& body = sender % 2 ? bomb : large;
                    RawClient client(server.url, from);
                    client.Send(Format("POST /Client/UpdateUserData HTTP/1.1\r\nHost: a\r\n{}: {}\r\n{}Content-Length: "
                                       "{}\r\n\r\n",
                                       backend::SESSION_HEADER, attacker.ticket,
                                       sender % 2 ? "Content-Encoding: gzip\r\n" : "", body.size()) +
                                body);
                    refused += client.Receive("}").starts_with(sender % 2 ? "HTTP/1.1 413 " : "HTTP/1.1 400 ");
                });
        },
        std::chrono::seconds(6));
    RecordFigures({{"refused", refused}});
    EXPECT_GT(refused, 0);
    cost.Expect();
    if (IS_TIMED) {
        EXPECT_GT(refused, SENDERS);
        EXPECT_LT(cost.after, cost.before + (32 << 20)) << "from " << (cost.before >> 20) << " MiB";
    }
}

TEST(Server, LandsASlowUploadBesideAPlayerAndCutsATrickle) {
    constexpr std::size_t UPLOAD_BYTES = 600 << 10;
    constexpr std::size_t STEP_BYTES = 10 << 10;  // Every 100 ms: 100 KiB a second, a slow mobile link.
    const TempDir data;
    ServerProcess server(data.path);
    HttpTransport transport(server.url);
    TestPlayer player(transport, "ann");
    const std::vector<double> alone = CallTimes(player, std::chrono::seconds(1));
    const auto head = [&](std::size_t length) {
        return Format("POST /Client/GetTime HTTP/1.1\r\nHost: a\r\n{}: {}\r\nContent-Length: {}\r\n\r\n",
                      backend::SESSION_HEADER, player.ticket, length);
    };

    std::string uploaded, trickled;
    std::chrono::duration<double> uploadTime{}, trickleTime{};
    constexpr int TRICKLE_BYTES = 300;
    int trickledBytes = 0;
    std::vector<double> beside;
    {
        const std::jthread upload([&] {
            RawClient client(server.url);
            const auto start = std::chrono::steady_clock::now();
            std::string body = "{" + std::string(UPLOAD_BYTES - 2, ' ') + "}";
            client.Send(head(body.size()));
            for (std::size_t sent = 0; sent < body.size(); sent += STEP_BYTES) {
                client.Send(std::string_view(body).substr(sent, STEP_BYTES));
                std::this_thread::sleep_until(start + (sent / STEP_BYTES + 1) * std::chrono::milliseconds(100));
            }
            uploaded = client.Receive("}");
            uploadTime = std::chrono::steady_clock::now() - start;
        });
        const std::jthread trickle([&] {
            // A byte every 100 ms, a hundredth of the least rate, of a body that it never finishes.
            RawClient client(server.url);
            const auto start = std::chrono::steady_clock::now();
            client.Send(head(1000) + "{");
            for (; trickledBytes < TRICKLE_BYTES && client.Send(" "); ++trickledBytes) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            trickled = client.Receive();
            trickleTime = std::chrono::steady_clock::now() - start;
        });
        beside = CallTimes(player, std::chrono::seconds(6));
    }
    RecordFigures({{"upload_s", uploadTime.count()},
                   {"trickle_closed_s", trickleTime.count()},
                   {"player_p50_alone_ms", Percentile(alone, 50)},
                   {"player_p50_ms", Percentile(beside, 50)},
                   {"player_p99_ms", Percentile(beside, 99)}});
    EXPECT_THAT(uploaded, testing::AllOf(testing::StartsWith("HTTP/1.1 200 "), testing::HasSubstr("Time")));
    EXPECT_THAT(trickled, testing::StartsWith("HTTP/1.1 408 "));
    EXPECT_TRUE(IsWhole(trickled)) << trickled;
    EXPECT_LT(trickledBytes, TRICKLE_BYTES);  // Closed long before its last byte would have come.
    if (IS_TIMED) {
        EXPECT_LT(Percentile(beside, 50), 10 * Percentile(alone, 50)) << "p99 " << Percentile(beside, 99);
    }
}

TEST(Server, SixtyFourClientsSpendOneBalanceExactly) {
    const TempDir data;
    const TestBackend backend(Link::HTTP, {.dataDir = data.path});
    backend.Login("ann").Give("MD", 1000);
    std::atomic<int> paid = 0;
    StartClients(64, backend.server->Url(), [&paid](Transport& transport, int) {
        TestPlayer ann(transport, "ann");
        for (int attempt = 0; attempt < 8; ++attempt) {
            paid += ann.Call("SubtractUserCurrency", {{"currencyId", "MD"}, {"count", 3}}).get<bool>();
        }
    });
    EXPECT_EQ(paid, 333);
    EXPECT_EQ(backend.Login("ann").Balance("MD"), 1);
}

TEST(Server, KillingItLosesNoAcknowledgedWriteAndTerminatingItIsClean) {
    constexpr int CLIENTS = 8;
    const TempDir data;
    std::array<std::atomic<int>, CLIENTS> acknowledged{};
    const auto nthWrite = [](const TestPlayer& player, int n) {
        backend::Request request = player.RequestFor("AddUserCurrency", {{"currencyId", "MD"}, {"count", 1}});
        request.requestId = std::to_string(n);
        return request;
    };
    {
        ServerProcess server(data.path);
        const auto clients = StartClients(CLIENTS, server.url, [&](Transport& transport, int client) {
            const TestPlayer player(transport, std::to_string(client));
            while (Exchange(transport, nthWrite(player, acknowledged[client])).status == 200) ++acknowledged[client];
        });
        while (std::ranges::any_of(acknowledged, [](int count) { return count < 20; })) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        server.Stop(SIGKILL);
    }
    ServerProcess server(data.path);
    for (int client = 0; client < CLIENTS; ++client) {
        HttpTransport transport(server.url);
        TestPlayer player(transport, std::to_string(client));
        // The write under way may or may not have been committed; repeating it is right either way.
        Exchange(transport, nthWrite(player, acknowledged[client]));
        EXPECT_EQ(player.Balance("MD"), acknowledged[client] + 1);
    }
    EXPECT_EQ(server.Stop(SIGTERM), 0);
}

TEST(Server, ServesOnlyFilesInsideTheContentFolder) {
    const TestBackend backend(Link::HTTP);
    std::filesystem::create_symlink("../account.json", backend.content.path / "title/link.json");
    httplib::Client http(backend.server->Url());
    http.set_url_encode(false);
    EXPECT_EQ(http.Get("/content/heropass.json")->body, R"({"steps": []})");
    for (const std::string& name : std::vector<std::string>{"../account.json", "%2e%2e/account.json", "/etc/passwd",
                                                            "link.json", ".", "none", std::string(8000, 'a')}) {
        EXPECT_EQ(http.Get("/content/" + name)->status, 404) << name.substr(0, 50);
    }
}

TEST(Server, SendsEachFileAsItsType) {
    const TestBackend backend(Link::HTTP);
    httplib::Client http(backend.server->Url());
    const std::pair<std::string, std::string> files[] = {{"heropass.json", "application/json"},
                                                         {"a.png", "image/png"},
                                                         {"a.jpg", "image/jpeg"},
                                                         {"a.ogg", "audio/ogg"},
                                                         {"a.bin", "application/octet-stream"}};
    for (const auto& [name, type] : files) {
        if (!std::filesystem::exists(backend.content.path / "title" / name)) {
            std::ofstream(backend.content.path / "title" / name) << "x";
        }
        const httplib::Result answer = http.Get("/content/" + name);
        ASSERT_TRUE(answer) << name;
        EXPECT_EQ(answer->status, 200) << name;
        EXPECT_EQ(answer->get_header_value("Content-Type"), type) << name;
    }
}

TEST(Server, RefusesABodyThatUnpacksPastTheLimitAndAPortThatIsTaken) {
    const TestBackend backend(Link::HTTP);
    const std::string& url = backend.server->Url();
    httplib::Client http(url);
    http.set_compress(true);
    EXPECT_EQ(http.Post(backend::LOGIN_PATH, std::string(4 * backend::MAX_BODY_BYTES, ' '), "application/json")->status,
              413);

    const backend::ServerOptions samePort{.port = std::stoi(url.substr(url.rfind(':') + 1))};
    EXPECT_THROW(backend::HttpServer(*backend.served, samePort), std::runtime_error);
}

TEST(HttpTransport, SendsNothingToAServerWhoseCertificateIsNotTrusted) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> selfSigned(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(selfSigned.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(selfSigned.get()), 3600);
    X509_set_pubkey(selfSigned.get(), key.get());
    X509_sign(selfSigned.get(), key.get(), EVP_sha256());
    httplib::SSLServer server(selfSigned.get(), key.get());
    HttpTransport transport("https://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1")));
    const std::jthread listener([&server] { server.listen_after_bind(); });

    const backend::Answer answer = Exchange(transport, {backend::LOGIN_PATH, "{}"});
    server.stop();
    EXPECT_EQ(answer.status, 0);
    EXPECT_THAT(answer.body, testing::HasSubstr("certificate"));
}

}  // namespace
