#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/Transport.h"

class WallClock;

struct BackendOptions {
    std::string url;                   ///< An http or https address; empty for the embedded service.
    std::filesystem::path contentDir;  ///< The baked backend folder: title data, catalog, opponents.
    std::filesystem::path dataDir;     ///< Where the embedded service keeps its file; empty keeps it in memory.
    std::uint64_t seed = 0;
    bool deterministic = false;  ///< No thread: the embedded service answers inside the next `Pump`.
};

/// Connects to the backend that the options name; the clock must outlive the result. An in-memory service lives as
/// long as its transport, so a game booted again on the same transport finds its account.
/// Throws `std::runtime_error`, with a message fit for the player, when the content or the database is unusable.
std::unique_ptr<Transport> OpenTransport(const BackendOptions& options, const WallClock& clock);
