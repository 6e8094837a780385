#include "backend/HttpServer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "backend/GameService.h"
#include "backend/HttpRequest.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"

namespace backend {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// The service applies one request at a time; the others read files or wait their turn.
constexpr int WORKER_THREADS = 8;
constexpr int KEEP_ALIVE_REQUESTS = 1000;
constexpr int CONNECTION_BACKLOG = 512;
/// Kept free of connections for the database, the files being served and the workers.
constexpr rlim_t SPARE_DESCRIPTORS = 64;
constexpr std::size_t MAX_PATH_BYTES = 300;
/// How long an answer may wait for the client to take any of it.
constexpr auto SEND_STALL_TIME = std::chrono::seconds(10);
/// How long a connection that is being closed is read, and its bytes dropped, so that the answer reaches its client.
constexpr auto LINGER_TIME = std::chrono::seconds(1);
constexpr auto SWEEP_TIME = std::chrono::milliseconds(200);
constexpr std::size_t RECEIVE_BYTES = 64 << 10;
constexpr off_t SENDFILE_BYTES = 1 << 20;

class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            Reset();
            fd = std::exchange(other.fd, -1);
        }
        return *this;
    }
    ~Descriptor() { Reset(); }

    int Get() const { return fd; }
    void Reset() {
        if (fd >= 0) close(std::exchange(fd, -1));
    }

private:
    int fd = -1;
};

/// What a worker hands back to send: the head, the body, and perhaps a file after them.
struct Reply {
    std::string bytes;
    Descriptor file;
    off_t fileSize = 0;
    std::size_t sent = 0;  ///< Of the bytes.
};

/// Sends what the socket takes at once, so that an answer leaves as soon as it is made.
void SendAtOnce(int socket, Reply& reply) {
    while (reply.sent < reply.bytes.size()) {
        const ssize_t count =
            send(socket, reply.bytes.data() + reply.sent, reply.bytes.size() - reply.sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return;  // The loop sends the rest, or finds out why it cannot.
        reply.sent += count;
    }
}

const char* Reason(int status) {
    switch (status) {
        case 100: return "Continue";
        case 200: return "OK";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 404: return "Not Found";
        case 408: return "Request Timeout";
        case 409: return "Conflict";
        case 411: return "Length Required";
        case 413: return "Content Too Large";
        case 415: return "Unsupported Media Type";
        case 429: return "Too Many Requests";
        case 431: return "Request Header Fields Too Large";
        case 503: return "Service Unavailable";
        case 505: return "HTTP Version Not Supported";
        case 507: return "Insufficient Storage";
        default: return status < 500 ? "Bad Request" : "Internal Server Error";
    }
}

std::string Head(int status, std::string_view type, std::size_t length, std::string_view requestId, bool close) {
    std::string head =
        Format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\n", status, Reason(status), type, length);
    if (!requestId.empty()) head += Format("{}: {}\r\n", REQUEST_ID_HEADER, requestId);
    if (close) head += "Connection: close\r\n";
    head += "\r\n";
    return head;
}

Reply AnswerReply(const Answer& answer, bool close) {
    return {Head(answer.status, "application/json", answer.body.size(), answer.requestId, close) + answer.body};
}

Reply ServeCall(GameService& service, const HttpRequest& http, bool close) {
    const Request request{http.path, http.body, std::string(http.Header(SESSION_HEADER)),
                          std::string(http.Header(ENTITY_HEADER)), std::string(http.Header(REQUEST_ID_HEADER))};
    const Answer answer = service.Handle(request);
    if (answer.status >= 500) {
        Log::Warn("A request failed: {}", answer.body);
    }
    return AnswerReply(answer, close);
}

/// Neither a name nor a link may lead out of the folder.
bool IsPublicFile(const fs::path& root, const fs::path& file) {
    const fs::path relative = file.lexically_relative(root);
    std::error_code unreadable;
    return !relative.empty() && *relative.begin() != ".." && fs::is_regular_file(file, unreadable);
}

std::optional<Reply> ServeFile(const fs::path& root, std::string_view name, bool isHead, bool close) {
    if (name.empty() || !std::ranges::all_of(name, [](char c) { return c >= '!' && c <= '~'; })) return std::nullopt;
    std::error_code missing;
    const fs::path file = fs::canonical(root / name, missing);
    if (missing || !IsPublicFile(root, file)) return std::nullopt;
    Descriptor opened(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (opened.Get() < 0 || fstat(opened.Get(), &status) != 0) return std::nullopt;
    Reply reply{Head(200, "application/octet-stream", status.st_size, {}, close)};
    if (!isHead) {
        reply.file = std::move(opened);
        reply.fileSize = status.st_size;
    }
    return reply;
}

Reply Serve(GameService& service, const fs::path& filesRoot, const HttpRequest& request, bool close) {
    constexpr std::string_view FILES_PREFIX = "/content/";
    if (request.path.size() <= MAX_PATH_BYTES) {
        if (request.method == "POST") return ServeCall(service, request, close);
        const bool isHead = request.method == "HEAD";
        if ((isHead || request.method == "GET") && !filesRoot.empty() && request.path.starts_with(FILES_PREFIX)) {
            std::optional<Reply> file = ServeFile(filesRoot, request.path.substr(FILES_PREFIX.size()), isHead, close);
            if (file) return std::move(*file);
        }
    }
    return AnswerReply(FailureAnswer(404, "NotFound", "There is nothing at this address"), close);
}

/// The most connections that leave `SPARE_DESCRIPTORS` free.
std::size_t MaxConnections() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    return limit.rlim_cur > 2 * SPARE_DESCRIPTORS ? limit.rlim_cur - SPARE_DESCRIPTORS : SPARE_DESCRIPTORS;
}

/// Returns the listening socket and the port it took.
std::pair<Descriptor, int> Listen(const ServerOptions& options) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(options.port);
    if (getaddrinfo(options.host.c_str(), port.c_str(), &hints, &found) == 0) {
        const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);
        for (const addrinfo* address = found; address; address = address->ai_next) {
            Descriptor listening(
                socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address->ai_protocol));
            // SO_REUSEADDR alone lets no second server share the port.
            const int yes = 1;
            setsockopt(listening.Get(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            sockaddr_storage bound{};
            socklen_t boundSize = sizeof bound;
            if (listening.Get() >= 0 && bind(listening.Get(), address->ai_addr, address->ai_addrlen) == 0 &&
                listen(listening.Get(), CONNECTION_BACKLOG) == 0 &&
                getsockname(listening.Get(), reinterpret_cast<sockaddr*>(&bound), &boundSize) == 0) {
                const in_port_t taken = bound.ss_family == AF_INET6
                                            ? reinterpret_cast<const sockaddr_in6&>(bound).sin6_port
                                            : reinterpret_cast<const sockaddr_in&>(bound).sin_port;
                return {std::move(listening), ntohs(taken)};
            }
        }
    }
    throw std::runtime_error(Format("Cannot listen on {} port {}", options.host, options.port));
}

}  // namespace

/// One thread reads every connection until it holds a whole request, hands that to a worker, and sends what the
/// worker answers. A connection waits in one of four phases, and each but WORKING has a deadline.
class HttpServer::Connections {
public:
    Connections(GameService& service, fs::path filesRoot, Clock::duration requestTime, Descriptor listening)
        : service(service),
          filesRoot(std::move(filesRoot)),
          requestTime(requestTime),
          listener(std::move(listening)),
          events(epoll_create1(EPOLL_CLOEXEC)),
          wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
          spare(open("/dev/null", O_RDONLY | O_CLOEXEC)),
          maxConnections(MaxConnections()) {
        if (events.Get() < 0 || wake.Get() < 0) throw std::runtime_error("Cannot wait for connections");
        Watch(listener.Get(), EPOLL_CTL_ADD, EPOLLIN);
        Watch(wake.Get(), EPOLL_CTL_ADD, EPOLLIN);
        for (int worker = 0; worker < WORKER_THREADS; ++worker) workers.emplace_back([this] { Work(); });
        loop = std::thread([this] { Run(); });
    }

    ~Connections() {
        isStopping = true;
        Wake();
        loop.join();
    }

private:
    enum class Phase { READING, WORKING, SENDING, CLOSING };

    struct Connection {
        Descriptor socket;
        Phase phase = Phase::READING;
        Clock::time_point deadline;
        std::uint32_t watched = 0;  ///< The events it is registered for; 0 when it is not.
        std::string received;
        RequestReader reader;
        int served = 0;
        bool closesAfter = false;
        std::string sending;
        std::size_t sent = 0;
        Descriptor file;
        off_t fileSent = 0;
        off_t fileSize = 0;
    };

    struct Job {
        int socket;
        HttpRequest request;
        bool close;
    };

    struct Done {
        int socket;
        Reply reply;
    };

    void Watch(int fd, int operation, std::uint32_t flags) {
        epoll_event event{flags, {}};
        event.data.fd = fd;
        epoll_ctl(events.Get(), operation, fd, &event);
    }

    void Watch(Connection& connection, std::uint32_t flags) {
        if (flags == connection.watched) return;
        const int operation = connection.watched == 0 ? EPOLL_CTL_ADD : flags == 0 ? EPOLL_CTL_DEL : EPOLL_CTL_MOD;
        Watch(connection.socket.Get(), operation, flags);
        connection.watched = flags;
    }

    void Wake() {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(wake.Get(), &one, sizeof one);
    }

    void Run() {
        std::array<epoll_event, 256> ready{};
        Clock::time_point nextSweep = Clock::now() + SWEEP_TIME;
        while (!isStopping) {
            const int count = epoll_wait(events.Get(), ready.data(), ready.size(),
                                         std::chrono::duration_cast<std::chrono::milliseconds>(SWEEP_TIME).count());
            const Clock::time_point now = Clock::now();
            bool isWoken = false;
            for (int index = 0; index < count; ++index) {
                const int fd = ready[index].data.fd;
                if (fd == listener.Get()) {
                    Accept(now);
                } else if (fd == wake.Get()) {
                    std::uint64_t times = 0;
                    [[maybe_unused]] const ssize_t got = read(wake.Get(), &times, sizeof times);
                    isWoken = true;
                } else if (const auto found = clients.find(fd); found != clients.end()) {
                    Advance(found->second, now);
                }
            }
            if (isWoken) SendReplies(now);
            if (now >= nextSweep) {
                Sweep(now);
                nextSweep = now + SWEEP_TIME;
            }
        }
        // The requests under way are finished and answered, if their clients take the answer at once.
        listener.Reset();
        {
            const std::scoped_lock lock(mutex);
            areWorkersStopping = true;
        }
        jobsWaiting.notify_all();
        for (std::thread& worker : workers) worker.join();
        SendReplies(Clock::now());
        clients.clear();
    }

    void Advance(Connection& connection, Clock::time_point now) {
        switch (connection.phase) {
            case Phase::READING: return Receive(connection, now);
            case Phase::SENDING: return Send(connection, now);
            case Phase::CLOSING: return Drain(connection);
            case Phase::WORKING: return;
        }
    }

    void Accept(Clock::time_point now) {
        for (;;) {
            const int fd = accept4(listener.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                if (errno == EINTR || errno == ECONNABORTED) continue;
                // Out of descriptors: the spare one makes room to take the connection and close it, which keeps it
                // from waking this loop for ever.
                if ((errno == EMFILE || errno == ENFILE) && spare.Get() >= 0) {
                    spare.Reset();
                    const int shed = accept(listener.Get(), nullptr, nullptr);
                    if (shed >= 0) close(shed);
                    spare = Descriptor(::open("/dev/null", O_RDONLY | O_CLOEXEC));
                    continue;
                }
                return;
            }
            if (clients.size() >= maxConnections) {
                close(fd);
                continue;
            }
            const int yes = 1;
            setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
            Connection& connection = clients[fd];
            connection.socket = Descriptor(fd);
            connection.deadline = now + requestTime;
            Watch(connection, EPOLLIN);
        }
    }

    void Receive(Connection& connection, Clock::time_point now) {
        for (;;) {
            const ssize_t count = recv(connection.socket.Get(), buffer.data(), buffer.size(), 0);
            if (count < 0 && errno == EINTR) continue;
            if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            if (count <= 0) return Close(connection);
            connection.received.append(buffer.data(), count);
            if (!Examine(connection, now)) return;
        }
    }

    /// Acts on what has been received; true while the request is still arriving.
    bool Examine(Connection& connection, Clock::time_point now) {
        switch (connection.reader.Read(connection.received)) {
            case RequestReader::Step::MORE: {
                if (connection.reader.TakeContinue()) {
                    constexpr std::string_view GO_AHEAD = "HTTP/1.1 100 Continue\r\n\r\n";
                    // Best effort: a client that is not sent it goes ahead after a while by itself.
                    send(connection.socket.Get(), GO_AHEAD.data(), GO_AHEAD.size(), MSG_NOSIGNAL);
                }
                return true;
            }
            case RequestReader::Step::WHOLE: {
                Job job{connection.socket.Get(), connection.reader.Take(connection.received), false};
                if (connection.received.capacity() > RECEIVE_BYTES) connection.received.shrink_to_fit();
                job.close = !job.request.keepAlive || ++connection.served >= KEEP_ALIVE_REQUESTS;
                connection.closesAfter = job.close;
                connection.phase = Phase::WORKING;
                Watch(connection, 0);
                {
                    const std::scoped_lock lock(mutex);
                    jobs.push_back(std::move(job));
                }
                jobsWaiting.notify_one();
                return false;
            }
            case RequestReader::Step::REFUSED: {
                const Refusal& refusal = connection.reader.Refused();
                Refuse(connection, FailureAnswer(refusal.status, refusal.error, refusal.message), now);
                return false;
            }
        }
        return false;
    }

    /// Answers without a worker, and closes: the bytes that follow cannot be trusted to start a request.
    void Refuse(Connection& connection, const Answer& answer, Clock::time_point now) {
        connection.received = std::string();
        connection.reader = RequestReader();
        connection.closesAfter = true;
        StartSending(connection, AnswerReply(answer, true), now);
    }

    void StartSending(Connection& connection, Reply reply, Clock::time_point now) {
        connection.phase = Phase::SENDING;
        connection.sending = std::move(reply.bytes);
        connection.sent = reply.sent;
        connection.file = std::move(reply.file);
        connection.fileSent = 0;
        connection.fileSize = reply.fileSize;
        connection.deadline = now + SEND_STALL_TIME;
        Send(connection, now);
    }

    void Send(Connection& connection, Clock::time_point now) {
        const int fd = connection.socket.Get();
        while (connection.sent < connection.sending.size() || connection.fileSent < connection.fileSize) {
            const ssize_t count = connection.sent < connection.sending.size()
                                      ? send(fd, connection.sending.data() + connection.sent,
                                             connection.sending.size() - connection.sent, MSG_NOSIGNAL)
                                      : sendfile(fd, connection.file.Get(), &connection.fileSent,
                                                 std::min(connection.fileSize - connection.fileSent, SENDFILE_BYTES));
            if (count < 0 && errno == EINTR) continue;
            if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return Watch(connection, EPOLLOUT);
            if (count <= 0) return Close(connection);  // Gone, or the file shrank.
            if (connection.sent < connection.sending.size()) connection.sent += count;
            connection.deadline = now + SEND_STALL_TIME;
        }
        connection.sending = std::string();
        connection.file.Reset();
        connection.fileSize = connection.fileSent = 0;
        if (connection.closesAfter) {
            shutdown(fd, SHUT_WR);
            connection.phase = Phase::CLOSING;
            connection.deadline = now + LINGER_TIME;
            return Watch(connection, EPOLLIN);
        }
        connection.phase = Phase::READING;
        connection.deadline = now + requestTime;
        Watch(connection, EPOLLIN);
        if (!connection.received.empty()) Examine(connection, now);  // The next request came with this one.
    }

    void Drain(Connection& connection) {
        for (;;) {
            const ssize_t count = recv(connection.socket.Get(), buffer.data(), buffer.size(), 0);
            if (count < 0 && errno == EINTR) continue;
            if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            if (count <= 0) return Close(connection);
        }
    }

    void Close(Connection& connection) { clients.erase(connection.socket.Get()); }

    void Sweep(Clock::time_point now) {
        std::vector<int> late;
        for (const auto& [fd, connection] : clients) {
            if (connection.phase != Phase::WORKING && connection.deadline <= now) late.push_back(fd);
        }
        for (const int fd : late) {
            Connection& connection = clients.at(fd);
            // A client that started a request is told why it ends; an idle one may be about to reuse the connection,
            // and would take such an answer for the answer to its next request.
            if (connection.phase == Phase::READING && !connection.received.empty()) {
                Refuse(connection, FailureAnswer(408, "Timeout", "The request took too long to arrive"), now);
            } else {
                Close(connection);
            }
        }
    }

    void Work() {
        for (;;) {
            std::unique_lock lock(mutex);
            jobsWaiting.wait(lock, [this] { return areWorkersStopping || !jobs.empty(); });
            if (jobs.empty()) return;
            Job job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();

            Done done{job.socket, {}};
            try {
                done.reply = Serve(service, filesRoot, job.request, job.close);
            } catch (const std::exception& failure) {
                Log::Warn("A request failed: {}", failure.what());
                done.reply = AnswerReply(FailureAnswer(500, "InternalError", "The request failed"), job.close);
            }
            // The connection is this worker's until it is handed back: the loop neither watches nor closes it.
            SendAtOnce(job.socket, done.reply);
            lock.lock();
            replies.push_back(std::move(done));
            lock.unlock();
            Wake();
        }
    }

    void SendReplies(Clock::time_point now) {
        std::vector<Done> done;
        {
            const std::scoped_lock lock(mutex);
            done.swap(replies);
        }
        for (Done& reply : done) {
            if (const auto found = clients.find(reply.socket); found != clients.end()) {
                StartSending(found->second, std::move(reply.reply), now);
            }
        }
    }

    GameService& service;
    const fs::path filesRoot;
    const Clock::duration requestTime;
    Descriptor listener;
    Descriptor events;
    Descriptor wake;
    Descriptor spare;
    const std::size_t maxConnections;
    std::unordered_map<int, Connection> clients;
    std::array<char, RECEIVE_BYTES> buffer{};
    std::atomic<bool> isStopping = false;

    std::mutex mutex;  ///< Guards what follows.
    std::condition_variable jobsWaiting;
    std::deque<Job> jobs;
    bool areWorkersStopping = false;  ///< Once the queue is empty.
    std::vector<Done> replies;

    std::vector<std::thread> workers;
    std::thread loop;
};

HttpServer::HttpServer(GameService& service, const ServerOptions& options) {
    auto [listening, port] = Listen(options);
    const bool isIpv6 = options.host.find(':') != std::string::npos;
    url = Format(isIpv6 ? "http://[{}]:{}" : "http://{}:{}", options.host, port);
    const fs::path filesRoot = options.filesDir.empty() ? fs::path() : fs::weakly_canonical(options.filesDir);
    connections = std::make_unique<Connections>(service, filesRoot, options.requestTime, std::move(listening));
}

HttpServer::~HttpServer() = default;

}  // namespace backend
