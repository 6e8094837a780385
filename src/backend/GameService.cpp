/*
 * Routes, authenticates and runs requests, turning what they throw into answers. Each request
 * becomes a `Pending` held by its caller: `Prepare` parses and routes it and answers a read at
 * once, on a borrowed connection or, in memory, on the writer's own. A write comes out with a null
 * body and goes to `CommitInTurn`, where one of the waiting callers applies the whole queue in one
 * transaction while the others sleep. `queueMutex` is let go before `writing` is taken, so that
 * requests can still queue during a commit. `Finish` adds the request id last.
 */
#include "backend/GameService.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <thread>
#include <unordered_map>
#include <vector>

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

#include "backend/Operations.h"
#include "backend/base/Refusal.h"
#include "backend/content/Content.h"
#include "backend/player/Sessions.h"
#include "engine/base/WallClock.h"

namespace backend {
namespace {

constexpr std::size_t MAX_REQUEST_ID_BYTES = 64;
/// The writer's connection holds the file, its log and the shared index of the log, and at times a temporary file or
/// two; each read connection holds the file and the log, and shares the index.
constexpr std::size_t WRITER_DESCRIPTORS = 5;
constexpr std::size_t READER_DESCRIPTORS = 2;

// An empty id passes too: it stands for a request without one, for which `Write` keeps no receipt.
bool IsValidRequestId(const std::string& id) {
    return id.size() <= MAX_REQUEST_ID_BYTES && std::ranges::all_of(id, [](char c) { return c > ' ' && c <= '~'; });
}

Json ParseBody(const Request& request) {
    if (request.body.size() > MAX_BODY_BYTES) {
        throw Refusal("BodyTooLarge", "The request is larger than " + std::to_string(MAX_BODY_BYTES) + " bytes", 413);
    }
    if (!IsValidRequestId(request.requestId)) {
        throw Refusal("InvalidRequest", "The request id must be at most 64 visible ASCII characters");
    }
    Json body = ParseUntrusted(request.body, "The request");
    if (!body.is_object()) {
        throw Refusal("InvalidRequest", "The request must be a JSON object");
    }
    return body;
}

// The data is pasted in as it is, so it must already be JSON text.
std::string Envelope(const std::string& data) {
    return R"({"code":200,"status":"OK","data":)" + data + "}";
}

// The request id stays empty here; `Finish` fills it in.
SharedAnswer Share(Answer answer) {
    return {answer.status, std::make_shared<const std::string>(std::move(answer.body)), {}};
}

Answer StorageFailure(const SQLite::Exception& failure) {
    const std::string reason = failure.what();
    switch (failure.getErrorCode()) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return FailureAnswer(503, "DatabaseLocked", "Another program has locked the database");
        case SQLITE_FULL: return FailureAnswer(507, "DiskFull", "The disk is full, so nothing was saved");
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return FailureAnswer(500, "DatabaseDamaged", "The database is damaged: " + reason);
        default: return FailureAnswer(500, "DatabaseFailure", "The database cannot be read or written: " + reason);
    }
}

/// The answer of the work, or the failure that it threw, which it has then changed nothing for.
template <class Work>
SharedAnswer Answered(const Work& work) {
    // A `SQLite::Exception` is also a `std::exception`, so the general handler must come last or
    // storage failures would lose their own statuses. Every failure gets a body, which lets work
    // with nothing to answer return an empty `SharedAnswer` and its caller test `body` to see
    // whether it failed.
    try {
        return work();
    } catch (const Refusal& refusal) {
        return Share(FailureAnswer(refusal.status, refusal.error, refusal.what()));
    } catch (const SQLite::Exception& failure) {
        return Share(StorageFailure(failure));
    } catch (const std::exception& failure) {
        return Share(FailureAnswer(500, "InternalServerError", failure.what()));
    }
}

/// The player whose token came with the request.
Id Authenticated(Call& call, const Request& request) {
    // Only `FUNCTION_PATH` goes by the entity token; `SCRIPT_PATH` runs cloud functions as well,
    // but by the session ticket.
    return request.path == FUNCTION_PATH ? Authenticate(call, request.entityToken, TokenKind::ENTITY_TOKEN)
                                         : Authenticate(call, request.sessionTicket, TokenKind::SESSION_TICKET);
}

}  // namespace

/// What a request asks for.
struct GameService::Route {
    std::string name;
    Operation operation = nullptr;
    const Constant* constant = nullptr;  ///< Served instead of `operation` when set.
    Value params;
    bool isFunction = false;

    bool Writes() const { return !OnlyReads(name); }
    // Needs `operation`, which the route of a constant leaves null.
    std::string Run(Call& call) const {
        const std::string data = operation(call, params).dump();
        return Envelope(isFunction ? R"({"FunctionName":")" + name + R"(","FunctionResult":)" + data + "}" : data);
    }
    // The receipt is looked for and kept in the same savepoint as the operation, so the two are
    // saved or undone together. A repeat of a saved request gets the stored text back without
    // running again, while an operation that throws leaves no receipt, so the same id can be tried
    // again.
    std::string RunOnce(Call& call, const std::string& requestId) const {
        if (std::optional<std::string> earlier = FindReceipt(call, requestId)) {
            return *std::move(earlier);
        }
        std::string answer = Run(call);
        KeepReceipt(call, requestId, answer);
        return answer;
    }
};

/// A request on its way: read and routed on its caller's thread, and, if it writes, applied by whichever caller
/// commits.
struct GameService::Pending {
    explicit Pending(const Request& request) : request(request) {}
    Pending(const Pending&) = delete;  // Its route reads its body.

    // Held by reference, so the request must outlive this; the callers stay blocked in
    // `GameService` until they have their answer.
    const Request& request;
    Json body;
    std::optional<Route> route;
    SharedAnswer answer;  ///< No body yet while it waits for its commit.
    bool isDone = false;  ///< Guarded by `queueMutex`.
};

/// The constant answers, each made once for the year in which it was asked for.
class GameService::Constants {
public:
    std::shared_ptr<const std::string> Answer(const Constant& constant, const Content& content, DateTime now) {
        // Held while the body is made as well, so that callers who ask at the same moment wait for
        // one making instead of each starting their own.
        const std::scoped_lock lock(mutex);
        Made& made = answers[&constant];
        // A body made in 2024 is served until the first request of 2025 replaces it. Answers
        // already handed out keep the old text alive through their own pointers.
        if (!made.body || made.year != now.Year()) {
            made = {now.Year(), std::make_shared<const std::string>(Envelope(constant.make(content, now)))};
        }
        return made.body;
    }

private:
    struct Made {
        int year = 0;
        std::shared_ptr<const std::string> body;
    };

    std::mutex mutex;  ///< Guards what follows.
    std::unordered_map<const Constant*, Made> answers;
};

/// Connections that only read, each lent to one request at a time, with dice of its own, and opened when first needed.
class GameService::Readers {
public:
    struct Reader {
        Reader(const std::filesystem::path& file, std::size_t cacheKibibytes, std::uint64_t seed)
            : db(file, cacheKibibytes, Database::Access::READ_ONLY), dice(seed) {}

        Database db;
        Dice dice;
    };

    /// Gives its reader back when it ends.
    class Lease {
    public:
        Lease(Readers& readers, std::unique_ptr<Reader> reader) : readers(readers), reader(std::move(reader)) {}
        // This also rules out moving, so `Borrow` builds the lease straight into its caller's
        // variable, and the reader is returned exactly once.
        Lease(const Lease&) = delete;
        ~Lease() { readers.Return(std::move(reader)); }
        Reader* operator->() const { return reader.get(); }

    private:
        Readers& readers;
        std::unique_ptr<Reader> reader;
    };

    Readers(std::filesystem::path file, std::size_t cacheKibibytes, std::uint64_t seed)
        : file(std::move(file)),
          most(std::max(MIN_READERS, std::thread::hardware_concurrency())),
          // A reader's pages are dropped whenever a write has come between its transactions, so they seldom fill the
          // share; the readers together keep about as many as the writer.
          cacheKibibytes(std::max(cacheKibibytes / most, std::min(cacheKibibytes, SQLITE_DEFAULT_CACHE_KIBIBYTES))),
          seed(seed) {}

    std::size_t Most() const { return most; }

    /// Waits while every reader is lent.
    Lease Borrow() {
        std::unique_lock lock(mutex);
        returned.wait(lock, [this] { return !idle.empty() || opened < most; });
        if (!idle.empty()) {
            // The reader returned last is lent first, so a light load keeps to a few connections
            // and the rest are never opened.
            std::unique_ptr<Reader> reader = std::move(idle.back());
            idle.pop_back();
            return {*this, std::move(reader)};
        }
        // The place is counted before the lock is let go, so that others cannot open more than
        // `most` while this connection is still being opened.
        const std::size_t index = opened++;
        lock.unlock();
        try {
            // Apart from the writer's dice, so that two requests never draw from the same at once.
            return {*this, std::make_unique<Reader>(file, cacheKibibytes, seed + 1 + index)};
        } catch (...) {
            // Gives the place back and wakes a waiter, which may then try to open a reader itself.
            // Without this, each failed opening would lower the limit for good, and waiters could
            // sleep forever.
            lock.lock();
            --opened;
            returned.notify_one();
            throw;
        }
    }

private:
    // Also covers `hardware_concurrency()` returning 0 when it cannot tell, which would otherwise
    // make the cache share divide by zero.
    static constexpr unsigned MIN_READERS = 2;
    static constexpr std::size_t SQLITE_DEFAULT_CACHE_KIBIBYTES = 2000;

    void Return(std::unique_ptr<Reader> reader) {
        const std::scoped_lock lock(mutex);
        idle.push_back(std::move(reader));
        returned.notify_one();
    }

    const std::filesystem::path file;
    // Must stay declared before `cacheKibibytes`, whose initialiser divides by it.
    const std::size_t most;
    // For each reader. With 8 readers, 64000 KiB gives max(8000, 2000) = 8000 each, 4000 gives
    // max(500, 2000) = 2000, and 1000 gives max(125, 1000) = 1000.
    const std::size_t cacheKibibytes;
    const std::uint64_t seed;
    std::mutex mutex;  ///< Guards what follows.
    std::condition_variable returned;
    std::vector<std::unique_ptr<Reader>> idle;
    std::size_t opened = 0;
};

GameService::GameService(const ServiceOptions& options, const WallClock& clock)
    : clock(clock),
      hasRivals(options.hasRivals),
      content(std::make_unique<Content>(options.contentDir, options.readsContentWhenAsked
                                                                ? Content::Reading::WHEN_ASKED
                                                                : Content::Reading::ALL_AT_ONCE)),
      constants(std::make_unique<Constants>()),
      db(options.dataDir.empty() ? options.dataDir : options.dataDir / DATABASE_FILE, options.cacheKibibytes),
      dice(options.seed),
      readers(options.dataDir.empty()
                  ? nullptr
                  : std::make_unique<Readers>(options.dataDir / DATABASE_FILE, options.cacheKibibytes, options.seed)) {
    // `IsSignedIn` answers from memory alone, so the sessions in the database must be loaded
    // before the first request. No other thread can hold this object yet, so no lock is taken.
    LoadLiveSessions(db, clock.Now().Ticks(), sessions);
}

// Defined here, where the types that the header only declares are complete, as `std::unique_ptr`
// needs to delete them.
GameService::~GameService() = default;

Answer GameService::Handle(const Request& request) {
    SharedAnswer answer = HandleShared(request);
    // The body is copied, since a constant's text may be shared with other callers.
    return {answer.status, *answer.body, std::move(answer.requestId)};
}

SharedAnswer GameService::HandleShared(const Request& request) {
    Pending pending(request);
    if (!Prepare(pending)) {
        Pending* const write = &pending;
        CommitInTurn(std::span(&write, 1));
    }
    return Finish(pending);
}

std::vector<SharedAnswer> GameService::HandleTogether(std::span<const Request> requests) {
    std::deque<Pending> pending;  // Where none of them moves.
    std::vector<Pending*> writes;
    for (const Request& request : requests) {
        // Reads are answered in this loop, before any write of the group is applied, so a read
        // placed after a write in the same span does not see that write.
        if (!Prepare(pending.emplace_back(request))) writes.push_back(&pending.back());
    }
    if (!writes.empty()) CommitInTurn(writes);
    std::vector<SharedAnswer> answers;
    answers.reserve(pending.size());
    for (Pending& each : pending) answers.push_back(Finish(each));
    return answers;
}

bool GameService::Prepare(Pending& pending) {
    pending.answer = Answered([&]() -> SharedAnswer {
        pending.body = ParseBody(pending.request);
        // The route is made from the body's place inside `pending`, because its parameters go on
        // reading that body until the write is applied.
        const Route& route = pending.route.emplace(FindRoute(pending.request.path, Value(pending.body, "")));
        // The null body is what tells a write from an answered request below.
        if (route.Writes()) return {};
        if (readers) {
            // Lent only for this block, so the reader is back before the answer goes out.
            const Readers::Lease reader = readers->Borrow();
            return {200, Read(pending.request, route, reader->db, reader->dice), {}};
        }
        // In memory there is just the writer's connection and dice, so a read takes the same lock
        // as a commit.
        const std::scoped_lock lock(writing);
        return {200, Read(pending.request, route, db, dice), {}};
    });
    return pending.answer.body != nullptr;
}

SharedAnswer GameService::Finish(Pending& pending) {
    // An id that `ParseBody` refused is not echoed, as it may hold control characters or be of any
    // length.
    if (IsValidRequestId(pending.request.requestId)) {
        pending.answer.requestId = pending.request.requestId;
    }
    return std::move(pending.answer);
}

void GameService::CommitInTurn(std::span<Pending* const> writes) {
    std::unique_lock lock(queueMutex);
    // All of a caller's writes join the queue under one lock, so they always land in the same
    // batch and keep their order.
    waiting.insert(waiting.end(), writes.begin(), writes.end());
    while (!std::ranges::all_of(writes, [](const Pending* write) { return write->isDone; })) {
        if (isCommitting) {
            // On waking, the loop looks again. Say A commits while B and C queue: when A is done,
            // B may wake first and commit both, and C then finds its write done. Had C woken
            // first, it would have done the same for B.
            committed.wait(lock);
            continue;
        }
        // Whatever came while the last commit went to disk goes to disk together in the next.
        isCommitting = true;
        const std::vector<Pending*> batch = std::exchange(waiting, {});
        // Let go during the commit so that others can queue for the next one; `isCommitting` keeps
        // them from starting it.
        lock.unlock();
        Commit(batch);
        lock.lock();
        // Once `isDone` is set and the lock is let go, the owner may return and destroy its
        // `Pending`, so nothing in the batch may be touched after that.
        for (Pending* done : batch) done->isDone = true;
        isCommitting = false;
        // Wakes everyone, because both the owners of this batch and one caller from the next must
        // go on; waking a single thread might reach only one that has finished.
        committed.notify_all();
    }
}

// Failures are stored as answers and not thrown: an exception that got past here would leave
// `isCommitting` set and every later write waiting.
void GameService::Commit(const std::vector<Pending*>& batch) noexcept {
    const std::scoped_lock lock(writing);
    std::optional<Database::Transaction> transaction;
    std::vector<Pending*> applied;  ///< In the transaction under way.
    applied.reserve(batch.size());
    // Fails the writes of a transaction that ended unsaved; the next write begins another.
    const auto abandon = [&](const SharedAnswer& failure) {
        // These answers already say 200, but their changes are gone, so each is overwritten.
        for (Pending* write : applied) write->answer = failure;
        applied.clear();
        transaction.reset();
    };
    for (Pending* write : batch) {
        if (!transaction) {
            const SharedAnswer unable = Answered([&]() -> SharedAnswer {
                transaction.emplace(db, true);
                return {};
            });
            // With no transaction open, `applied` is empty, so returning here drops no write that
            // had succeeded.
            if (unable.body) {
                // A locked database would make each write of the batch wait as long again.
                for (Pending* unbegun : std::span(std::ranges::find(batch, write), batch.end()))
                    unbegun->answer = unable;
                return;
            }
        }
        write->answer = Answered([&]() -> SharedAnswer {
            // If the write throws, the savepoint ends unreleased and undoes this write alone. The
            // answer is built before the release, so a failure in making it undoes the write too.
            Database::Savepoint part(db);
            SharedAnswer answer{200, std::make_shared<const std::string>(Write(*write)), {}};
            part.Release();
            return answer;
        });
        if (write->answer.status == 200) {
            applied.push_back(write);
        } else if (!db.InTransaction()) {
            // A plain refusal leaves the transaction open and the batch carries on. Some SQLite
            // errors, such as a full disk, can roll back the whole transaction, and the earlier
            // writes of the batch are then lost with this one.
            abandon(write->answer);
        }
    }
    if (transaction) {
        const SharedAnswer unsaved = Answered([&]() -> SharedAnswer {
            transaction->Commit();
            return {};
        });
        // A failed commit saved nothing, so every write that had succeeded in this transaction
        // fails with the same answer.
        if (unsaved.body) abandon(unsaved);
    }
}

std::string GameService::Write(const Pending& write) {
    const Request& request = write.request;
    const bool isLogin = request.path == LOGIN_PATH;
    // The clock is read for each write, so the writes of one batch may differ in time.
    Call call{db, *content, dice, clock.Now(), hasRivals};
    if (!isLogin) {
        // Comes before the receipt is looked up, so a repeated request must still carry a valid
        // token to get its stored answer.
        call.player = Authenticated(call, request);
    } else {
        call.sessions = &sessions;
    }
    // A login is harmless to repeat, and its answer holds tokens that must not be stored.
    const bool needsReceipt = !isLogin && !request.requestId.empty();
    return needsReceipt ? write.route->RunOnce(call, request.requestId) : write.route->Run(call);
}

bool GameService::IsSignedIn(const Request& request) const {
    // Must pick the token as `Authenticated` does, or a front would turn away requests that would
    // have been accepted.
    return request.path == FUNCTION_PATH
               ? sessions.IsLive(request.entityToken, TokenKind::ENTITY_TOKEN, clock.Now().Ticks())
               : sessions.IsLive(request.sessionTicket, TokenKind::SESSION_TICKET, clock.Now().Ticks());
}

std::size_t GameService::MostDescriptors() const {
    // With 8 readers this is 5 + 2 * 8 = 21. It counts every reader that may be opened, not those
    // open now.
    return WRITER_DESCRIPTORS + (readers ? READER_DESCRIPTORS * readers->Most() : 0);
}

GameService::Route GameService::FindRoute(const std::string& path, const Value& body) {
    if (path == LOGIN_PATH) {
        return {.name = "Login", .operation = LoginWithCustomId, .params = body};
    }
    if (path == FUNCTION_PATH || path == SCRIPT_PATH) {
        std::string name = body["FunctionName"].Text();
        // Looked up before the name is moved into the route; when nothing is found, the name is
        // still there for the refusal.
        if (const Operation function = FindCloudFunction(name)) {
            return {.name = std::move(name),
                    .operation = function,
                    .params = body["FunctionParameter"],
                    .isFunction = true};
        }
        throw Refusal("CloudScriptNotFound", "There is no function " + name);
    }
    if (path.starts_with(CLIENT_PATH_PREFIX)) {
        std::string name = path.substr(CLIENT_PATH_PREFIX.size());
        // Operations are tried first, so a name known as both would be served by its operation.
        if (const Operation operation = FindClientOperation(name)) {
            return {.name = std::move(name), .operation = operation, .params = body};
        }
        if (const Constant* constant = FindClientConstant(name)) {
            return {.name = std::move(name), .constant = constant, .params = body};
        }
    }
    // The path comes from the request and may be long, so only its start is repeated in the
    // message.
    throw Refusal("APINotFound", "There is no operation at " + path.substr(0, Value::MAX_NAME_BYTES), 404);
}

std::shared_ptr<const std::string> GameService::Read(const Request& request, const Route& route, Database& db,
                                                     Dice& dice) {
    // One transaction spans both the check of the token and the operation, so the two see the same
    // state of the database.
    Database::Transaction transaction(db, false);
    Call call{db, *content, dice, clock.Now(), hasRivals};
    // Constants need a valid token too, though their text does not depend on the player.
    call.player = Authenticated(call, request);
    std::shared_ptr<const std::string> answer;
    if (route.constant) {
        if (route.constant->check) {
            // `make` never sees the parameters, so this is where a constant's parameters are
            // looked at, on every request, even when the body is already made.
            route.constant->check(route.params);
        }
        answer = constants->Answer(*route.constant, *content, call.now);
    } else {
        answer = std::make_shared<const std::string>(route.Run(call));
    }
    transaction.Commit();
    return answer;
}

}  // namespace backend
