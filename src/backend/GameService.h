#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "backend/Wire.h"
#include "backend/base/Database.h"
#include "backend/base/Dice.h"
#include "backend/player/LiveSessions.h"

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
    /// Whether the content that no login answers with waits until it is first asked for, as one player's backend
    /// inside the game wants, to start sooner; a server reads it all at its start, which a damaged file then stops.
    bool readsContentWhenAsked = false;
};

/// The whole backend: takes a request, applies it and answers. Any thread may call it. Writes take their turns on one
/// connection: whichever caller's turn it is applies every write that waits, each as a part of one transaction that
/// can be undone alone, commits once, and only then are they answered. On disk, reads go beside the writes on
/// connections of their own, and a read sees every write that was answered before it began; in memory, everything
/// takes its turn.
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
    /// Answers each as `HandleShared` would, the writes applied in their order and committed together, with whatever
    /// other writes wait, as the writer does with any that come at once. A write that fails changes nothing and leaves
    /// the others to be saved; a commit that fails saves none of them.
    std::vector<SharedAnswer> HandleTogether(std::span<const Request> requests);

    /// Whether the token that the request's path is authenticated by (the entity token of a cloud function, the
    /// session ticket of anything else) belongs to a live session. Told from memory alone, so that a front can turn a
    /// stranger away before the request waits for anything; the request is still authenticated when it is handled.
    bool IsSignedIn(const Request& request) const;
    /// The most descriptors that the database's connections hold open at once, the read connections' with them.
    std::size_t MostDescriptors() const;

private:
    class Readers;
    class Constants;
    struct Route;
    struct Pending;

    static Route FindRoute(const std::string& path, const Value& body);
    /// Answers a read, or a request that is refused as it stands; false for a write, which waits for its commit.
    bool Prepare(Pending& pending);
    static SharedAnswer Finish(Pending& pending);
    /// Waits until the writes have been committed, committing them and those that wait when it is this caller's turn.
    void CommitInTurn(std::span<Pending* const> writes);
    void Commit(const std::vector<Pending*>& batch) noexcept;
    std::string Write(const Pending& write);
    std::shared_ptr<const std::string> Read(const Request& request, const Route& route, Database& db, Dice& dice);

    const WallClock& clock;
    const bool hasRivals;
    const std::unique_ptr<const Content> content;
    const std::unique_ptr<Constants> constants;
    std::mutex queueMutex;  ///< Guards the three that follow, and each waiting write's `isDone`.
    std::condition_variable committed;
    std::vector<Pending*> waiting;
    bool isCommitting = false;
    std::mutex writing;  ///< Guards the two that follow.
    Database db;
    Dice dice;
    const std::unique_ptr<Readers> readers;  ///< Null in memory, where reads take their turns on `db`.
    LiveSessions sessions;
};

}  // namespace backend
