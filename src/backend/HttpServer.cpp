#include "backend/HttpServer.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_set>
#include <utility>

#include <arpa/inet.h>
#include <malloc.h>
#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "backend/Admission.h"
#include "backend/GameService.h"
#include "backend/HttpRequest.h"
#include "backend/Lanes.h"
#include "backend/Reply.h"
#include "backend/player/Sessions.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"

namespace backend {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int KEEP_ALIVE_REQUESTS = 1000;
constexpr int CONNECTION_BACKLOG = 512;
/// The fewest threads that wait on connections, which are as many as the cores; the service's calls run on the workers.
/// Each reads and sends for its connections in turn, so that a few threads for many connections keep a call waiting
/// while the thread serves the others.
constexpr unsigned LEAST_IO_THREADS = 4;
/// A connection holds its socket and, while it sends one, a file.
constexpr rlim_t DESCRIPTORS_PER_CONNECTION = 2;
/// Room for a head of `MAX_HEAD_BYTES` and the answer's own head; past it the library refuses the request itself.
constexpr std::size_t CONNECTION_MEMORY = 32 << 10;
constexpr std::size_t MAX_PATH_BYTES = 300;
/// How long an answer may wait for the client to take any of it.
constexpr unsigned SEND_STALL_SECONDS = 10;
/// A body must keep coming at this rate, measured over windows this long, so that a slow link is served and a trickle
/// is not.
constexpr std::size_t MIN_BODY_RATE = 1 << 10;  // bytes a second
constexpr auto BODY_WINDOW = std::chrono::seconds(5);
/// How long a connection that is cut off for being slow is still read, once its 408 has gone, so that the answer is not
/// lost to a reset.
constexpr auto LINGER_TIME = std::chrono::seconds(1);
constexpr auto SWEEP_TIME = std::chrono::milliseconds(100);
/// How long the server waits to take a connection again after the system had no descriptor or memory for one.
constexpr auto ACCEPT_RETRY_TIME = std::chrono::milliseconds(10);
/// Once this much memory of bodies and connections has been freed, the sweep hands it back to the system: the
/// allocator would otherwise keep it for the next flood.
constexpr std::size_t TRIM_AFTER_BYTES = 256 << 10;
/// A body no larger than this is read whatever the budget holds: it costs no more than its connection's own memory,
/// which the connection limit bounds, so a flood of large bodies never keeps a player's ordinary calls waiting.
constexpr std::size_t SMALL_BODY_BYTES = CONNECTION_MEMORY;
/// Logins from one address: as many at once, and then as many a second.
constexpr double LOGIN_BURST = 20;
constexpr double LOGINS_PER_SECOND = 5;
constexpr std::string_view FILES_PREFIX = "/content/";

/// Kept free of connections, beside the database's own: for the logs, the standard streams, each thread's own
/// descriptors (an epoll set and a wake-up channel for each thread that waits on connections, and one to stop taking
/// connections) and what else a library may open.
rlim_t SpareDescriptors(unsigned ioThreads) {
    return 64 + 4 * static_cast<rlim_t>(ioThreads);
}

/// The most connections whose sockets and files leave `spare` descriptors free.
unsigned MaxConnections(rlim_t spare) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    const rlim_t usable = limit.rlim_cur > 2 * spare ? limit.rlim_cur - spare : spare;
    return static_cast<unsigned>(std::min<rlim_t>(usable / DESCRIPTORS_PER_CONNECTION, 1 << 20));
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

std::string AddressOf(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    char text[INET6_ADDRSTRLEN] = "";
    if (info && info->client_addr) {
        const sockaddr* address = info->client_addr;
        const void* bytes = address->sa_family == AF_INET6
                                ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr)
                                : static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(address)->sin_addr);
        inet_ntop(address->sa_family, bytes, text, sizeof text);
    }
    return text;
}

MHD_Result ReadHeader(void* into, MHD_ValueKind, const char* key, std::size_t keySize, const char* value,
                      std::size_t valueSize) {
    ReadHeader(*static_cast<Head*>(into), {key, keySize}, value ? std::string_view(value, valueSize) : "");
    return MHD_YES;
}

/// Sends what it can of `bytes` without waiting, and drops what went: true once nothing is left.
bool SendSome(int socket, std::string& bytes) {
    const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent > 0) bytes.erase(0, static_cast<std::size_t>(sent));
    return bytes.empty();
}

}  // namespace

/// The server takes each new connection and gives it to one of the library's threads, one a core, which wait on their
/// connections and read their requests; a whole request suspends its connection and waits its turn for a worker,
/// which calls the service, and the library sends the answer. A caller is known by a ticket that a live session holds,
/// which the head shows, or by their address for a login and anything without a ticket; a stranger's ticket is refused
/// before its body is read. The workers serve the callers in turn, one request of each at a time, so that no one
/// caller's backlog, however many connections carry it, delays another's. One request of a connection is handled at a
/// time, and the library neither reads nor times out a suspended connection.
class HttpServer::Connections {
public:
    Connections(GameService& service, fs::path filesRoot, const ServerOptions& options, Descriptor listening)
        : service(service),
          filesRoot(std::move(filesRoot)),
          headTime(options.headTime),
          bodies(options.bodyMemory),
          loginRate(options.connectionsPerAddress ? std::make_optional<LoginRate>(LOGIN_BURST, LOGINS_PER_SECOND)
                                                  : std::nullopt) {
        const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
        const unsigned ioThreads = std::max(LEAST_IO_THREADS, cores);
        for (unsigned worker = 0; worker < cores; ++worker) workers.emplace_back([this] { Work(); });
        sweeper = std::thread([this] { Sweep(); });
        const rlim_t spare = SpareDescriptors(ioThreads) + service.MostDescriptors();
        mostConnections = MaxConnections(spare);
        // Left to accept for themselves, the library's threads would leave each new connection to whichever of them is
        // awake, and a run of them to one; given to the library here, each goes to the thread that its socket's number
        // picks. The library splits its limit evenly over its threads, and a thread at its share would close a
        // connection that another had room for, so the server holds the limit itself (`Accept`) and gives every
        // thread room for all.
        daemon = MHD_start_daemon(
            MHD_USE_EPOLL_INTERNAL_THREAD | MHD_USE_NO_LISTEN_SOCKET | MHD_USE_ITC | MHD_ALLOW_SUSPEND_RESUME, 0,
            nullptr, nullptr, &Connections::OnRequest, this, MHD_OPTION_THREAD_POOL_SIZE, ioThreads,
            MHD_OPTION_CONNECTION_LIMIT, mostConnections * ioThreads, MHD_OPTION_PER_IP_CONNECTION_LIMIT,
            options.connectionsPerAddress, MHD_OPTION_CONNECTION_TIMEOUT, SEND_STALL_SECONDS,
            MHD_OPTION_CONNECTION_MEMORY_LIMIT, CONNECTION_MEMORY, MHD_OPTION_NOTIFY_CONNECTION,
            &Connections::OnConnection, this, MHD_OPTION_URI_LOG_CALLBACK, &Connections::OnRequestLine, this,
            MHD_OPTION_NOTIFY_COMPLETED, &Connections::OnCompleted, this, MHD_OPTION_END);
        if (!daemon || stopAccepting.Get() < 0) {
            Stop();
            if (daemon) MHD_stop_daemon(daemon);
            throw std::runtime_error("Cannot wait for connections");
        }
        acceptor = std::thread([this, listening = std::move(listening)] { Accept(listening.Get()); });
    }

    ~Connections() {
        Stop();
        MHD_stop_daemon(daemon);
    }

private:
    enum class Phase { HEAD, BODY, WORKING, SENDING };

    /// One connection, from its first byte to its close.
    struct Link {
        int socket = -1;
        Phase phase = Phase::HEAD;
        Clock::time_point readySince;  ///< Since when the head may arrive, or since when the body's window runs.
        std::size_t windowBytes = 0;   ///< Of the body, in its window.
        bool hasStarted = false;       ///< Whether a request line came.
        bool isCut = false;
        std::string late;               ///< What is still to be sent of the answer that says why it was cut off.
        Clock::time_point lingerUntil;  ///< Until when the 408 may wait for room, and then the connection is read.
        int served = 0;
    };

    /// One request, from its line to its answer.
    struct Exchange {
        Link* link = nullptr;
        std::string target;
        std::string lane;  ///< Whose turn it waits for.
        Request request;
        BodyBudget::Share bodyShare;  ///< Held from the head until the body is let go.
        std::string encoding;
        bool isPost = false;
        bool isExamined = false;
        bool isQueued = false;
        bool isAnswered = false;
        std::optional<Reply> reply;  ///< None after the work, when the client has gone.
    };

    static Link* LinkOf(MHD_Connection* connection) {
        const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
        return info ? static_cast<Link*>(info->socket_context) : nullptr;
    }

    static void OnConnection(void* self, MHD_Connection* connection, void** context,
                             MHD_ConnectionNotificationCode code) {
        auto& connections = *static_cast<Connections*>(self);
        const std::scoped_lock lock(connections.linksMutex);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
            auto* link = new Link{.socket = info ? info->connect_fd : -1, .readySince = Clock::now()};
            connections.links.insert(link);
            *context = link;
        } else {
            // Before the library closes the socket, so that the sweep never touches a number that is used again.
            auto* link = static_cast<Link*>(*context);
            connections.links.erase(link);
            if (link) --connections.openConnections;
            delete link;
            connections.freedBytes += CONNECTION_MEMORY;
        }
    }

    static void* OnRequestLine(void* self, const char* target, MHD_Connection* connection) {
        auto& connections = *static_cast<Connections*>(self);
        auto* exchange = new Exchange{.link = LinkOf(connection), .target = target};
        if (exchange->link) {
            const std::scoped_lock lock(connections.linksMutex);
            exchange->link->hasStarted = true;
        }
        return exchange;
    }

    static void OnCompleted(void* self, MHD_Connection*, void** context, MHD_RequestTerminationCode) {
        auto& connections = *static_cast<Connections*>(self);
        auto* exchange = static_cast<Exchange*>(std::exchange(*context, nullptr));
        if (!exchange) return;
        if (exchange->link) {
            const std::scoped_lock lock(connections.linksMutex);
            exchange->link->phase = Phase::HEAD;
            exchange->link->readySince = Clock::now();
            exchange->link->hasStarted = false;
        }
        delete exchange;
    }

    static MHD_Result OnRequest(void* self, MHD_Connection* connection, const char*, const char* method,
                                const char* version, const char* upload, std::size_t* uploadSize, void** context) {
        auto& connections = *static_cast<Connections*>(self);
        auto* exchange = static_cast<Exchange*>(*context);
        if (!exchange || !exchange->link) return MHD_NO;
        if (exchange->isAnswered) {
            *uploadSize = 0;
            return MHD_YES;
        }
        if (!exchange->isExamined) return connections.Begin(connection, *exchange, method, version);
        if (*uploadSize > 0) {
            {
                const std::scoped_lock lock(connections.linksMutex);
                exchange->link->windowBytes += *uploadSize;
            }
            std::string& body = exchange->request.body;
            if (!exchange->reply) {
                body.append(upload, std::min(*uploadSize, MAX_BODY_BYTES + 1 - std::min(body.size(), MAX_BODY_BYTES)));
            }
            *uploadSize = 0;
            return MHD_YES;
        }
        if (exchange->reply) return connections.Answer(connection, *exchange);
        if (exchange->isQueued) return MHD_NO;  // The worker found the client gone.
        return connections.Enqueue(connection, *exchange) ? MHD_YES : MHD_NO;
    }

    MHD_Result Begin(MHD_Connection* connection, Exchange& exchange, std::string_view method,
                     std::string_view version) {
        exchange.isExamined = true;
        if (IsCut(*exchange.link)) return MHD_NO;
        Head head;
        MHD_get_connection_values_n(connection, MHD_HEADER_KIND, &ReadHeader, &head);
        const MHD_ConnectionInfo* received =
            MHD_get_connection_info(connection, MHD_CONNECTION_INFO_REQUEST_HEADER_SIZE);
        const RequestLine line{method, exchange.target, version};
        {
            // The body may now come, at its least rate.
            const std::scoped_lock lock(linksMutex);
            exchange.link->phase = Phase::BODY;
            exchange.link->readySince = Clock::now();
            exchange.link->windowBytes = 0;
        }
        if (const std::optional<Refusal> refusal = Examine(head, line, received ? received->header_size : 0)) {
            exchange.reply = RefusalReply(*refusal);
            if (refusal->status == 413 && !head.awaitsGoAhead && BodyLength(head) <= DRAINED_BODY_BYTES) return MHD_YES;
            return Answer(connection, exchange);
        }
        const std::optional<std::string> path = RoutedPath(exchange.target);
        exchange.isPost = method == MHD_HTTP_METHOD_POST;
        exchange.encoding = head.encoding;
        exchange.request = {
            path.value_or(""), {}, std::string(head.session), std::string(head.entity), std::string(head.requestId)};
        const bool isFile = (method == MHD_HTTP_METHOD_GET || method == MHD_HTTP_METHOD_HEAD) && !filesRoot.empty() &&
                            exchange.request.path.starts_with(FILES_PREFIX);
        // Answered once its body has been read, so that the connection may serve the next request.
        if (!path || path->size() > MAX_PATH_BYTES || (!exchange.isPost && !isFile)) {
            exchange.reply = NotFound();
        } else if (std::optional<Reply> refusal = Admit(connection, exchange, head)) {
            exchange.reply = std::move(refusal);
            return Answer(connection, exchange);
        }
        return MHD_YES;
    }

    /// Tells whose turn the request will wait for, and gives its body a share of the budget. Refuses at once, without
    /// reading the body: a ticket or token that no live session holds, which would otherwise take a turn of its own; a
    /// login from an address that logs in too often; and a body that the budget has no room for.
    std::optional<Reply> Admit(MHD_Connection* connection, Exchange& exchange, const Head& head) {
        const std::string_view token = exchange.request.path == FUNCTION_PATH ? head.entity : head.session;
        if (exchange.request.path == LOGIN_PATH || token.empty() || !exchange.isPost) {
            exchange.lane = "@" + AddressOf(connection);
            if (exchange.request.path == LOGIN_PATH && loginRate) {
                if (const auto wait = loginRate->Take(exchange.lane, Clock::now())) {
                    return BusyReply(429, static_cast<int>(wait->count()));
                }
            }
        } else if (service.IsSignedIn(exchange.request)) {
            exchange.lane = std::string(token);
        } else {
            return RefusalReply({UNKNOWN_SESSION_STATUS, UNKNOWN_SESSION_ERROR, UNKNOWN_SESSION_MESSAGE});
        }
        const std::size_t length = BodyLength(head);
        if (length > SMALL_BODY_BYTES) {
            std::optional<BodyBudget::Share> share = bodies.Take(length);
            if (!share) return BusyReply(503, 1);
            exchange.bodyShare = std::move(*share);
        }
        exchange.request.body.reserve(length);  // Read into one block, which goes back whole.
        return std::nullopt;
    }

    bool IsCut(const Link& link) {
        const std::scoped_lock lock(linksMutex);
        return link.isCut;
    }

    MHD_Result Answer(MHD_Connection* connection, Exchange& exchange) {
        Reply& reply = *exchange.reply;
        exchange.isAnswered = true;
        {
            const std::scoped_lock lock(linksMutex);
            if (exchange.link->isCut) return MHD_NO;
            exchange.link->phase = Phase::SENDING;
            reply.closes |= ++exchange.link->served >= KEEP_ALIVE_REQUESTS;
        }
        MHD_Response* response = nullptr;
        if (reply.file.Get() >= 0) {
            response = MHD_create_response_from_fd64(reply.fileSize, reply.file.Get());
            if (response) reply.file.Release();
        } else {
            auto* held = new std::shared_ptr<const std::string>(std::move(reply.body));
            response = MHD_create_response_from_buffer_with_free_callback_cls(
                (*held)->size(), const_cast<char*>((*held)->data()),
                [](void* body) { delete static_cast<std::shared_ptr<const std::string>*>(body); }, held);
            if (!response) delete held;
        }
        if (!response) return MHD_NO;
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, reply.type);
        if (!reply.requestId.empty()) MHD_add_response_header(response, REQUEST_ID_HEADER, reply.requestId.c_str());
        if (reply.retryAfter > 0) {
            MHD_add_response_header(response, MHD_HTTP_HEADER_RETRY_AFTER, std::to_string(reply.retryAfter).c_str());
        }
        if (reply.closes) MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
        const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(reply.status), response);
        MHD_destroy_response(response);
        return queued;
    }

    /// Suspends the connection until a worker has answered; false when the server is stopping.
    bool Enqueue(MHD_Connection* connection, Exchange& exchange) {
        {
            const std::scoped_lock lock(linksMutex);
            if (exchange.link->isCut) return false;
            exchange.link->phase = Phase::WORKING;
        }
        // Suspended before any worker can take the request, and so before it can resume the connection.
        const auto suspend = [connection, &exchange] {
            MHD_suspend_connection(connection);
            exchange.isQueued = true;
        };
        return lanes.Add(
            exchange.lane, [this, connection, &exchange] { Work(connection, exchange); }, suspend);
    }

    /// Whether the client has reset the connection or will send nothing more, so that no one waits for the answer.
    static bool HasGone(int socket) {
        pollfd state{.fd = socket, .events = POLLRDHUP, .revents = 0};
        return poll(&state, 1, 0) > 0 && (state.revents & (POLLRDHUP | POLLHUP | POLLERR));
    }

    Reply Serve(Exchange& exchange) {
        if (!exchange.isPost) {
            std::optional<Reply> file =
                ServeFile(filesRoot, std::string_view(exchange.request.path).substr(FILES_PREFIX.size()));
            return file ? std::move(*file) : NotFound();
        }
        const std::optional<Refusal> unreadable = Unpack(exchange.encoding, exchange.request.body);
        if (unreadable) {
            if (!exchange.encoding.empty()) freedBytes += MAX_BODY_BYTES;  // What the unpacking may have taken.
            return RefusalReply(*unreadable);
        }
        SharedAnswer answer = service.HandleShared(exchange.request);
        if (answer.status >= 500) Log::Warn("A request failed: {}", *answer.body);
        return {.status = answer.status, .body = std::move(answer.body), .requestId = std::move(answer.requestId)};
    }

    void Work() {
        while (std::optional<Lanes::Turn> turn = lanes.Take()) {
            turn->job();
            lanes.Done(turn->lane);
        }
    }

    /// Serves one request, unless its client has gone, and hands the connection back to the library.
    void Work(MHD_Connection* connection, Exchange& exchange) {
        if (!HasGone(exchange.link->socket)) {
            try {
                exchange.reply = Serve(exchange);
            } catch (const std::exception& failure) {
                Log::Warn("A request failed: {}", failure.what());
                exchange.reply = AnswerReply(FailureAnswer(500, "InternalError", "The request failed"));
            }
        }
        // The packed body is counted by its share.
        if (!exchange.encoding.empty()) freedBytes += exchange.request.body.capacity();
        exchange.request.body = std::string();
        exchange.bodyShare.Release();
        MHD_resume_connection(connection);
    }

    /// Whether the request under way has fallen behind: its head not whole in time, or its body slower than the
    /// least rate over a whole window. A body that keeps up starts a new window.
    bool IsLate(Link& link, Clock::time_point now) const {
        if (link.phase == Phase::HEAD) return now - link.readySince >= headTime;
        if (link.phase != Phase::BODY || now - link.readySince < BODY_WINDOW) return false;
        if (link.windowBytes < MIN_BODY_RATE * std::chrono::duration_cast<std::chrono::seconds>(BODY_WINDOW).count()) {
            return true;
        }
        link.readySince = now;
        link.windowBytes = 0;
        return false;
    }

    /// Cuts off the connections whose request has fallen behind: those that started one are told why, in whole, and
    /// read for a moment longer so that the answer is not lost to a reset; an idle one may be about to reuse the
    /// connection, and would take such an answer for the answer to its next request.
    void Sweep() {
        std::unique_lock lock(linksMutex);
        std::size_t freed = 0;
        while (!isSweeperStopping) {
            swept.wait_for(lock, SWEEP_TIME);
            if ((freed += freedBytes.exchange(0) + bodies.TakeReleased()) >= TRIM_AFTER_BYTES) {
                lock.unlock();
                malloc_trim(0);
                lock.lock();
                freed = 0;
            }
            const auto now = Clock::now();
            for (Link* link : links) {
                if (!link->isCut) {
                    if (!IsLate(*link, now)) continue;
                    link->isCut = true;
                    link->lingerUntil = now + std::chrono::seconds(SEND_STALL_SECONDS);
                    if (!link->hasStarted) {
                        shutdown(link->socket, SHUT_RDWR);
                        link->lingerUntil = now;
                        continue;
                    }
                    const Reply late = RefusalReply({408, "Timeout", "The request took too long to arrive"});
                    link->late = Format(
                        "HTTP/1.1 408 Request Timeout\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: "
                        "close\r\n\r\n{}",
                        late.type, late.body->size(), *late.body);
                }
                // An answer still on its way to the client may fill the socket: the rest goes on a later sweep.
                if (!link->late.empty() && SendSome(link->socket, link->late)) {
                    shutdown(link->socket, SHUT_WR);
                    link->lingerUntil = now + LINGER_TIME;
                }
                if (link->lingerUntil <= now) {
                    // What did not go out in time is given up on.
                    shutdown(link->socket, link->late.empty() ? SHUT_RD : SHUT_RDWR);
                    link->late.clear();
                }
            }
        }
    }

    /// Takes new connections and gives them to the library, until the server stops. While the server holds all the
    /// connections it may, a new one waits in the system's queue, as it would for a server that takes no more, until
    /// one of them has closed; while the system has no descriptor or memory left for one, it waits a moment and tries
    /// again.
    void Accept(int listening) {
        for (;;) {
            pollfd waits[] = {{.fd = listening, .events = POLLIN, .revents = 0},
                              {.fd = stopAccepting.Get(), .events = POLLIN, .revents = 0}};
            while (openConnections.load() >= mostConnections) {
                if (poll(&waits[1], 1, static_cast<int>(ACCEPT_RETRY_TIME.count())) > 0) return;
            }
            if (poll(waits, std::size(waits), -1) < 0 && errno != EINTR) return;
            if (waits[1].revents) return;
            while (openConnections.load() < mostConnections) {
                sockaddr_storage address{};
                socklen_t size = sizeof address;
                const int socket =
                    accept4(listening, reinterpret_cast<sockaddr*>(&address), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
                if (socket < 0) {
                    if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                        poll(&waits[1], 1, static_cast<int>(ACCEPT_RETRY_TIME.count()));
                    }
                    break;
                }
                // Counted here, as the library starts it later on its own thread; closed by the library when it
                // refuses it for the address's share.
                ++openConnections;
                if (MHD_add_connection(daemon, socket, reinterpret_cast<sockaddr*>(&address), size) != MHD_YES) {
                    --openConnections;
                }
            }
        }
    }

    /// Stops taking connections, and finishes the calls under way and the ones that wait, and the sweep.
    void Stop() {
        if (acceptor.joinable()) {
            const std::uint64_t one = 1;
            if (write(stopAccepting.Get(), &one, sizeof one) < 0) Log::Warn("Cannot stop taking connections");
            acceptor.join();
        }
        lanes.Stop();
        for (std::thread& worker : workers) worker.join();
        workers.clear();
        {
            const std::scoped_lock lock(linksMutex);
            isSweeperStopping = true;
        }
        swept.notify_all();
        if (sweeper.joinable()) sweeper.join();
    }

    GameService& service;
    const fs::path filesRoot;
    const Clock::duration headTime;
    MHD_Daemon* daemon = nullptr;
    BodyBudget bodies;
    std::optional<LoginRate> loginRate;       ///< None behind a proxy, where every caller comes from its address.
    std::atomic<std::size_t> freedBytes = 0;  ///< Of connections and unpacked bodies, since the sweep last looked.

    std::mutex linksMutex;  ///< Guards the links and what they hold.
    std::unordered_set<Link*> links;
    std::atomic<unsigned> openConnections{0};  ///< Given to the library and not yet closed.
    unsigned mostConnections = 0;
    std::condition_variable swept;
    bool isSweeperStopping = false;

    Lanes lanes;

    std::vector<std::thread> workers;
    std::thread sweeper;
    Descriptor stopAccepting{eventfd(0, EFD_CLOEXEC)};
    std::thread acceptor;
};

HttpServer::HttpServer(GameService& service, const ServerOptions& options) {
    auto [listening, port] = Listen(options);
    const bool isIpv6 = options.host.find(':') != std::string::npos;
    url = Format(isIpv6 ? "http://[{}]:{}" : "http://{}:{}", options.host, port);
    const fs::path filesRoot = options.filesDir.empty() ? fs::path() : fs::weakly_canonical(options.filesDir);
    connections = std::make_unique<Connections>(service, filesRoot, options, std::move(listening));
}

HttpServer::~HttpServer() = default;

}  // namespace backend
