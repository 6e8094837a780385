#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace backend {

class GameService;

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 0;                    ///< 0 takes any free port.
    std::filesystem::path filesDir;  ///< Served under GET /content/<file>; empty serves no files.
};

/// Serves a service over HTTP, on threads of its own, for as long as it exists.
class HttpServer {
public:
    /// Throws `std::runtime_error` when it cannot listen on the address.
    HttpServer(GameService& service, const ServerOptions& options);
    /// Lets the requests under way finish.
    ~HttpServer();

    const std::string& Url() const { return url; }

private:
    std::unique_ptr<httplib::Server> server;
    std::string url;
    std::thread listener;
};

}  // namespace backend
