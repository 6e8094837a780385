#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace backend {

class GameService;

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 0;                    ///< 0 takes any free port.
    std::filesystem::path filesDir;  ///< Served under GET /content/<file>; empty serves no files.
    /// How long a request's line and headers may take to arrive, from the moment its connection is ready for it; its
    /// body then has to keep coming at a least rate.
    std::chrono::milliseconds headTime = std::chrono::seconds(5);
    /// The connections that one address may hold at once. 0 sets no limit, for a server behind a proxy, whose callers
    /// all come from its address; their logins then come at any rate too.
    unsigned connectionsPerAddress = 64;
    /// The bytes of large request bodies (past 32 KiB) held at once, being read or waiting for a worker; a body that
    /// would take them past it is answered 503.
    std::size_t bodyMemory = 64 << 20;
};

/// Serves a service over HTTP, on threads of its own, for as long as it exists. A few threads wait on the connections
/// and hand only whole requests to the workers, so a client that sends slowly, or not at all, holds no worker; the
/// workers serve the callers in turn, so that none of them, however many connections they open, keeps another waiting.
class HttpServer {
public:
    /// Throws `std::runtime_error` when it cannot listen on the address.
    HttpServer(GameService& service, const ServerOptions& options);
    /// Lets the requests under way, and those that wait for a worker, finish.
    ~HttpServer();

    const std::string& Url() const { return url; }

private:
    class Connections;
    std::unique_ptr<Connections> connections;
    std::string url;
};

}  // namespace backend
