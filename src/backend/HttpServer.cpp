#include "backend/HttpServer.h"

#include <httplib.h>

#include "backend/GameService.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace backend {
namespace {

namespace fs = std::filesystem;

/// A thread stays with its connection, so this many players can be mid-call at once.
constexpr int WORKER_THREADS = 128;
constexpr int KEEP_ALIVE_SECONDS = 1;
constexpr int KEEP_ALIVE_REQUESTS = 1000;
constexpr int CONNECTION_BACKLOG = 512;
constexpr std::size_t MAX_PATH_BYTES = 300;

void Respond(httplib::Response& response, const Answer& answer) {
    response.status = answer.status;
    response.set_content(answer.body, "application/json");
    if (!answer.requestId.empty()) {
        response.set_header(REQUEST_ID_HEADER, answer.requestId);
    }
}

void ServeCall(GameService& service, const httplib::Request& http, httplib::Response& response,
               const httplib::ContentReader& read) {
    Request request{http.path,
                    {},
                    http.get_header_value(SESSION_HEADER),
                    http.get_header_value(ENTITY_HEADER),
                    http.get_header_value(REQUEST_ID_HEADER)};
    // Counted here because a chunked or compressed body announces no length.
    const bool isWhole = !http.is_multipart_form_data() && read([&request](const char* bytes, std::size_t count) {
        request.body.append(bytes, count);
        return request.body.size() <= MAX_BODY_BYTES;
    });
    if (!isWhole && request.body.size() <= MAX_BODY_BYTES) {
        response.status = std::max(response.status, 400);
        return;
    }
    const Answer answer = service.Handle(request);
    if (answer.status >= 500) {
        Log::Warn("A request failed: {}", answer.body);
    }
    Respond(response, answer);
}

/// Neither a name nor a link may lead out of the folder.
bool IsPublicFile(const fs::path& root, const fs::path& file) {
    const fs::path relative = file.lexically_relative(root);
    std::error_code unreadable;
    return !relative.empty() && *relative.begin() != ".." && fs::is_regular_file(file, unreadable);
}

void ServeFile(const fs::path& root, const std::string& name, httplib::Response& response) {
    std::error_code missing;
    const fs::path file = fs::canonical(root / name, missing);
    const std::optional<std::string> bytes = !missing && IsPublicFile(root, file) ? ReadFile(file) : std::nullopt;
    if (bytes) {
        response.set_content(*bytes, "application/octet-stream");
    } else {
        response.status = 404;
    }
}

/// Turns away what the library handles without a bound: the body of any other method, a long path (its routing
/// recurses once a byte) and a list of ranges (it copies the answer for each).
httplib::Server::HandlerResponse Screen(const httplib::Request& request, httplib::Response& response) {
    const bool isServed = request.method == "POST" || request.method == "GET" || request.method == "HEAD";
    if (isServed && request.path.size() <= MAX_PATH_BYTES && request.ranges.size() <= 1) {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    response.status = 404;
    return httplib::Server::HandlerResponse::Handled;
}

/// Gives the failures that never reached the service the same form as the service's own.
void DescribeFailure(const httplib::Request&, httplib::Response& response) {
    if (!response.body.empty()) {
        return;
    }
    switch (response.status) {
        case 404: return Respond(response, FailureAnswer(404, "NotFound", "There is nothing at this address"));
        case 413: return Respond(response, FailureAnswer(413, "BodyTooLarge", "The request is too large"));
        default: return Respond(response, FailureAnswer(response.status, "InvalidRequest", "The request is malformed"));
    }
}

int Bind(httplib::Server& server, const ServerOptions& options) {
    int listening = -1;
    // Unlike the library's default, this lets no second server share the port.
    server.set_socket_options([&listening](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listening = socket;
    });
    int port = options.port;
    if (port == 0) {
        port = server.bind_to_any_port(options.host);
    } else if (!server.bind_to_port(options.host, port)) {
        port = -1;
    }
    server.set_socket_options(nullptr);
    if (port < 0) {
        throw std::runtime_error(Format("Cannot listen on {} port {}", options.host, options.port));
    }
    listen(listening, CONNECTION_BACKLOG);  // The library's own backlog of 5 drops connections in a rush.
    return port;
}

}  // namespace

HttpServer::HttpServer(GameService& service, const ServerOptions& options)
    : server(std::make_unique<httplib::Server>()) {
    server->new_task_queue = [] { return new httplib::ThreadPool(WORKER_THREADS); };
    server->set_tcp_nodelay(true)
        .set_keep_alive_timeout(KEEP_ALIVE_SECONDS)
        .set_keep_alive_max_count(KEEP_ALIVE_REQUESTS)
        .set_payload_max_length(MAX_BODY_BYTES)
        .set_pre_routing_handler(Screen)
        .set_error_handler(httplib::Server::Handler(DescribeFailure));
    server->Post(R"([\s\S]*)",
                 [&service](const httplib::Request& request, httplib::Response& response,
                            const httplib::ContentReader& read) { ServeCall(service, request, response, read); });
    if (!options.filesDir.empty()) {
        server->Get("/content/([!-~]+)", [root = fs::weakly_canonical(options.filesDir)](
                                             const httplib::Request& request, httplib::Response& response) {
            ServeFile(root, request.matches[1], response);
        });
    }

    const bool isIpv6 = options.host.find(':') != std::string::npos;
    url = Format(isIpv6 ? "http://[{}]:{}" : "http://{}:{}", options.host, Bind(*server, options));
    listener = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) {  // Until then, stopping it would do nothing.
        std::this_thread::yield();
    }
}

HttpServer::~HttpServer() {
    server->stop();
    listener.join();
}

}  // namespace backend
