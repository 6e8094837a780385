#pragma once

#include <filesystem>
#include <memory>
#include <mutex>

#include "backend/Wire.h"
#include "backend/base/Database.h"
#include "backend/base/Dice.h"

class WallClock;

namespace backend {

struct Call;
struct Content;

struct ServiceOptions {
    std::filesystem::path contentDir;
    std::filesystem::path dataDir;  ///< Empty keeps everything in memory.
    std::uint64_t seed = 0;
    bool hasRivals = false;  ///< Computer-run rivals fill the empty seats of boards and leagues.
    /// The database's pages kept in memory. A server's many players want them all; one player's own backend, inside
    /// the game, wants little, since the file grows with every write and its pages would otherwise stay.
    std::size_t cacheKibibytes = Database::SERVER_CACHE_KIBIBYTES;
};

/// The whole backend: takes a request, applies it in one transaction and answers. Any thread may call it.
class GameService {
public:
    static constexpr char DATABASE_FILE[] = "backend.sqlite";

    /// Throws `std::runtime_error` when the content or the database is unusable.
    GameService(const ServiceOptions& options, const WallClock& clock);
    ~GameService();

    /// Never throws. A success is on disk before it is answered; a failure has changed nothing.
    Answer Handle(const Request& request);

private:
    Answer TryHandle(const Request& request);
    std::string Apply(const Request& request);

    const WallClock& clock;
    const bool hasRivals;
    const std::unique_ptr<const Content> content;
    std::mutex mutex;  ///< Guards what follows.
    Database db;
    Dice dice;
};

}  // namespace backend
