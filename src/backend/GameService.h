#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "backend/Wire.h"
#include "backend/base/Database.h"
#include "backend/base/Dice.h"

class WallClock;

namespace backend {

struct Call;
struct Content;
class Value;

struct ServiceOptions {
    std::filesystem::path contentDir;
    std::filesystem::path dataDir;  ///< Empty keeps everything in memory.
    std::uint64_t seed = 0;
    bool hasRivals = false;  ///< Computer-run rivals fill the empty seats of boards and leagues.
    /// The database's pages kept in memory. A server's many players want them all; one player's own backend, inside
    /// the game, wants little, since the file grows with every write and its pages would otherwise stay.
    std::size_t cacheKibibytes = Database::SERVER_CACHE_KIBIBYTES;
};

/// The whole backend: takes a request, applies it in one transaction and answers. Any thread may call it. On disk,
/// writes take their turns on one connection while reads go beside them on connections of their own, and a read sees
/// every write that was answered before it began; in memory, everything takes its turn.
class GameService {
public:
    static constexpr char DATABASE_FILE[] = "backend.sqlite";

    /// Throws `std::runtime_error` when the content or the database is unusable.
    GameService(const ServiceOptions& options, const WallClock& clock);
    ~GameService();

    /// Never throws. A success is on disk before it is answered; a failure has changed nothing.
    Answer Handle(const Request& request);
    /// The same, with a body that every caller of a constant answer shares, for a front that hands it to many.
    SharedAnswer HandleShared(const Request& request);

private:
    class Readers;
    class Constants;
    struct Route;

    static Route FindRoute(const std::string& path, const Value& body);
    std::shared_ptr<const std::string> Apply(const Request& request);
    std::string Write(const Request& request, const Route& route);
    std::shared_ptr<const std::string> Read(const Request& request, const Route& route, Database& db, Dice& dice);

    const WallClock& clock;
    const bool hasRivals;
    const std::unique_ptr<const Content> content;
    const std::unique_ptr<Constants> constants;
    std::mutex writing;  ///< Guards the two that follow.
    Database db;
    Dice dice;
    const std::unique_ptr<Readers> readers;  ///< Null in memory, where reads take their turns on `db`.
};

}  // namespace backend
