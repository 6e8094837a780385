/*
 * Parses the command line, then serves the game's HTTP backend until SIGTERM or SIGINT arrives.
 * The options travel from main to ServeUntilStopped, whose local objects are the whole server:
 * they live while the main thread waits for a signal. An exception on the way ends in main's
 * handler, which prints it and returns 1.
 */
#include <csignal>
#include <iostream>
#include <random>

#include <CLI/CLI.hpp>
#include <sys/resource.h>

#include "backend/GameService.h"
#include "backend/HttpServer.h"
#include "engine/base/WallClock.h"

namespace {

namespace fs = std::filesystem;

constexpr int DEFAULT_PORT = 8420;

// The link names the running binary, so /opt/game/bin/server gives /opt/game/share/ghostgrid,
// whatever the working directory is.
fs::path InstalledContent() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "ghostgrid";
}

/// Blocked before any thread starts, so that they reach only whoever waits for them.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/// Each connection takes a descriptor, and a shell's default limit allows only about a thousand of them.
void RaiseDescriptorLimit() {
    rlimit limit{};
    // A process may raise its soft limit up to the hard one without privileges. If either call
    // fails, the server runs on with the old limit.
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

void ServeUntilStopped(const fs::path& dataDir, const backend::ServerOptions& options) {
    // Must come first: a thread inherits the signal mask of the thread that creates it.
    const sigset_t stopSignals = BlockStopSignals();
    RaiseDescriptorLimit();
    const SystemClock clock;
    // Declared before the server that refers to it, and therefore destroyed after it.
    backend::GameService service({InstalledContent() / "backend", dataDir, std::random_device()()}, clock);
    const backend::HttpServer server(service, options);
    std::cout << "Serving Ghostgrid at " << server.Url() << std::endl;
    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    std::string dataDir;
    backend::ServerOptions options{.port = DEFAULT_PORT, .filesDir = InstalledContent() / "remote"};

    CLI::App app("Serves the Ghostgrid backend and content over HTTP.");
    app.add_option("--data-dir", dataDir, "The folder that holds the database")->required();
    app.add_option("--host", options.host, "The address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "The port; 0 takes any free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--connections-per-address", options.connectionsPerAddress,
                   "The connections that one address may hold; 0 for a server behind a proxy, whose callers all come "
                   "from its address, and whose logins are then not limited in rate either")
        ->capture_default_str();
    // Returns from main on a bad option or on --help, so nothing has started by then.
    CLI11_PARSE(app, argc, argv);

    // A relative folder is taken from the working directory; an absolute one replaces it entirely
    // under the path operator.
    ServeUntilStopped(fs::current_path() / dataDir, options);
    return 0;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
}
