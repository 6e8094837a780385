// The backend's two promises: a write costs little more than the commit that makes it durable, and ghosts, boards and
// leagues cost the same however many people play.

#include <algorithm>
#include <map>
#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "backend/GameService.h"
#include "backend/HttpServer.h"
#include "backend/Operations.h"
#include "backend/content/Content.h"
#include "engine/base/WallClock.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Accounts that log in through the service itself. Calls go round them, so one player makes one
// call in 200.
constexpr int ACTIVE_PLAYERS = 200;
// Ghost strengths run from 0 to 4999, and the windows that `BackendGhost` asks for start in the
// same range.
constexpr int MAX_STRENGTH = 5000;

// Follows the link to the running program and goes two folders up, so build/bench/BackendBench
// gives build. The working directory plays no part in it.
fs::path BuildDir() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

/// Beside the program, because the temporary folder may be in memory, where a commit costs nothing.
struct ScratchDir {
    ScratchDir() {
        // `mkdtemp` writes the folder's real name over the six X's in place, so the name has to be
        // a string of its own that can be changed. If it throws here, the destructor does not run
        // and there is nothing to remove.
        std::string name = BuildDir() / "bench-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("Cannot create " + name);
        path = name;
    }
    // The destructor deletes the folder, so a copy would delete it under the one still using it.
    ScratchDir(const ScratchDir&) = delete;
    ~ScratchDir() { fs::remove_all(path); }

    fs::path path;
};

backend::ServiceOptions OptionsFor(const fs::path& dataDir) {
    return {BuildDir() / "share/ghostgrid/backend", dataDir};
}

/// A service on disk, with some logged-in players who take turns to call it.
class World {
public:
    // The order matters: calls need the tokens, `Populate` needs the seat that `InitLeague` makes,
    // and every ghost gets the log fetched here. The strength window asked for is empty, from 99
    // to 0.
    explicit World(int players) {
        for (int player = 0; player < ACTIVE_PLAYERS; ++player) {
            const Json login = {{"CustomId", std::to_string(player)}, {"CreateAccount", true}};
            const Json answer = Json::parse(service.Handle({backend::LOGIN_PATH, login.dump()}).body);
            tokens.push_back(answer["data"]["EntityToken"]["EntityToken"]);
            tickets.push_back(answer["data"]["SessionTicket"]);
        }
        const std::string log = Json::parse(
            Call("RequestLog2", R"({"version":9,"minStrength":99,"maxStrength":0})"))["data"]["FunctionResult"];
        Call("InitLeague", R"({"score":0})");
        Populate(players, log);
    }

    // Puts both arguments into the JSON as they are, so `params` must be valid JSON already and
    // `function` must need no escaping. The counter goes up first and picks both the player and
    // the request id: call 1 is sent by token 1 with id "1", call 200 by token 0 with id "200". No
    // two calls to a world share an id. An answer other than 200 throws, so a failure is not timed
    // as a fast call.
    std::string Call(std::string_view function, std::string_view params) {
        const std::string body = fmt::format(R"({{"FunctionName":"{}","FunctionParameter":{}}})", function, params);
        ++calls;
        backend::Answer answer =
            service.Handle({backend::FUNCTION_PATH, body, {}, tokens[calls % tokens.size()], std::to_string(calls)});
        if (answer.status != 200) throw std::runtime_error(answer.body);
        // The body is a member of a local, which the language does not move by itself: without the
        // move it would be copied within the timed call.
        return std::move(answer.body);
    }

    // Sends the session ticket where `Call` leaves an empty field, and no entity token or request
    // id. Both share one counter, so mixing them still goes round the players.
    std::string CallClient(std::string_view operation) {
        ++calls;
        backend::Answer answer = service.Handle(
            {fmt::format("{}{}", backend::CLIENT_PATH_PREFIX, operation), "{}", tickets[calls % tickets.size()]});
        if (answer.status != 200) throw std::runtime_error(answer.body);
        return std::move(answer.body);
    }

private:
    /// Gives every player a ghost, scores for two days and a league seat. One commit each would take many minutes.
    void Populate(int players, const std::string& log) {
        // A second connection to the file that the service has already made. Without the create
        // flag, a wrong path fails here instead of filling a new, empty database.
        SQLite::Database db((dir.path / backend::GameService::DATABASE_FILE).string(), SQLite::OPEN_READWRITE);
        // Whole days on the world's clock, which nothing here moves, so these scores stay those of
        // today and yesterday however long the benchmarks run.
        const std::int64_t today = clock.Now().Ticks() / TimeSpan::TICKS_PER_DAY;
        // Throws if there is no seat yet, which is why `InitLeague` is called before.
        const int round = db.execAndGet("SELECT round FROM league_seats").getInt();
        SQLite::Transaction transaction(db);
        // The recursion counts from 1 to `players`. Rows of players who logged in are kept by OR
        // IGNORE, while looks and seats they already have are replaced. Multiplying by a prime
        // spreads the scores without chance, so each run gets the same data: player 1 scores 7919
        // % 900 = 719, player 2 scores 538. Whole-number division seats thirty to a group: ids 1
        // to 30 in group 0, 31 to 60 in group 1.
        db.exec(fmt::format(R"(
            WITH RECURSIVE n(id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM n WHERE id < {0})
            INSERT OR IGNORE INTO players (id, custom_id_hash, first_login, last_login) SELECT id, id, 0, 0 FROM n;
            REPLACE INTO looks SELECT id, 'Runner' || id, 'start', 'passive', 'start', 0 FROM players;
            INSERT INTO board_scores SELECT 0, {1}, id, id * 7919 % 900, id FROM players;
            INSERT INTO board_scores SELECT 0, {1} - 1, id, id * 104729 % 900, id FROM players;
            REPLACE INTO league_seats SELECT id, {2}, 0, (id - 1) / 30, id * 7919 % 3000, id, 0, -1, 0 FROM players;)",
                            players, today, round));
        // The log is bound, not formatted into the SQL, so a quote in it cannot end the string.
        // Player 1's ghost has strength 7919 % 5000 = 2919.
        SQLite::Statement ghosts(
            db, "INSERT INTO ghosts SELECT id, id, id * 7919 % ?, id * 104729 % 1000000000, ? FROM players");
        ghosts.bind(1, MAX_STRENGTH);
        ghosts.bind(2, log);
        ghosts.exec();
        // Without this the transaction's destructor would roll everything back.
        transaction.commit();
    }

    // Members are destroyed in reverse order, so the service is gone before its clock, and its
    // folder is removed last.
    ScratchDir dir;
    ManualClock clock{DateTime(2025, 3, 4, 12)};
    backend::GameService service{OptionsFor(dir.path), clock};
    std::vector<std::string> tokens;
    std::vector<std::string> tickets;
    std::size_t calls = 0;
};

// Builds a world at the first request for its size and keeps it until the program ends, so the
// library's repeated runs of a benchmark do not fill it again. Benchmarks of one size therefore
// share its data, with what earlier ones wrote. `try_emplace` builds it in place, as a world
// cannot be copied or moved.
World& WorldOf(std::int64_t players) {
    static std::map<std::int64_t, World> worlds;
    return worlds.try_emplace(players, static_cast<int>(players)).first->second;
}

// The baseline for the writes: one row changed in a commit of its own. With WAL and synchronous
// FULL, SQLite syncs the log at each commit, and outside a transaction each update is a commit.
void RawSqliteCommit(benchmark::State& state) {
    const ScratchDir dir;
    SQLite::Database db((dir.path / "raw.sqlite").string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; CREATE TABLE t (n); INSERT INTO t VALUES (0)");
    SQLite::Statement update(db, "UPDATE t SET n = n + 1");
    for (auto _ : state) {
        update.exec();
        // A finished statement has to be reset before it can be executed again.
        update.reset();
    }
    state.SetItemsProcessed(state.iterations());
}

// The world is fetched before the loop, so filling it is not timed.
void BackendCall(benchmark::State& state, const char* function, const char* params) {
    World& world = WorldOf(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(world.Call(function, params));
    state.SetItemsProcessed(state.iterations());
}

void BackendClientCall(benchmark::State& state, const char* operation) {
    World& world = WorldOf(1'000);
    for (auto _ : state) benchmark::DoNotOptimize(world.CallClient(operation));
    state.SetItemsProcessed(state.iterations());
}

void BackendGhost(benchmark::State& state) {
    World& world = WorldOf(state.range(0));
    int strength = 0;
    for (auto _ : state) {
        // 37 and 5000 share no factor, so all 5000 starts come up before one repeats: 37, 74 and
        // so on to 4995, then 32. The windows thus do not keep hitting the same ghosts.
        strength = (strength + 37) % MAX_STRENGTH;
        const auto window =
            fmt::format(R"({{"version":9,"minStrength":{},"maxStrength":{}}})", strength, strength + 200);
        benchmark::DoNotOptimize(world.Call("RequestLog2", window));
    }
}

void BackendBootInMemory(benchmark::State& state) {
    const ManualClock clock(DateTime(2025, 3, 4));
    // Each iteration times the service's destruction as well as its start.
    for (auto _ : state) backend::GameService service(OptionsFor({}), clock);
}

/// A constant answer's data as the first caller of the year has it made, from the shipped content.
void BackendConstantMade(benchmark::State& state, const char* name) {
    // Loaded once, outside the loop, so that only making the answer is timed.
    const backend::Content content(OptionsFor({}).contentDir);
    const backend::Constant& constant = *backend::FindClientConstant(name);
    for (auto _ : state) benchmark::DoNotOptimize(constant.make(content, DateTime(2025, 3, 4)));
}

/// A player on a connection of their own, which they keep, calling in a fixed round of nine reads and a write.
class HttpPlayer {
public:
    // The options are set before the login, which opens the connection that later calls reuse.
    // Without `set_tcp_nodelay`, small requests could be held back to be joined with later ones,
    // and the times would show that wait.
    HttpPlayer(const std::string& url, int player) : http(url) {
        http.set_keep_alive(true);
        http.set_tcp_nodelay(true);
        const Json login = {{"CustomId", fmt::format("http{}", player)}, {"CreateAccount", true}};
        const auto answer = http.Post(backend::LOGIN_PATH, login.dump(), "application/json");
        if (!answer || answer->status != 200) throw std::runtime_error("Cannot log in over HTTP");
        const Json data = Json::parse(answer->body)["data"];
        ticket = data["SessionTicket"];
        entityToken = data["EntityToken"]["EntityToken"];
    }

    void Call(int turn) {
        struct Step {
            const char* path;
            const char* body;
        };
        static constexpr Step ROUND[] = {
            {"/Client/GetUserInventory", "{}"},
            {"/Client/GetUserData", "{}"},
            {backend::FUNCTION_PATH, R"({"FunctionName":"GetLeaderboard","FunctionParameter":{}})"},
            {"/Client/GetUserInventory", "{}"},
            {"/Client/GetTime", "{}"},
            {"/Client/GetUserData", "{}"},
            {backend::FUNCTION_PATH, R"({"FunctionName":"GetLeaderboard","FunctionParameter":{}})"},
            {"/Client/GetUserInventory", "{}"},
            {"/Client/GetUserInventory", "{}"},
            {backend::FUNCTION_PATH,
             R"({"FunctionName":"AddUserCurrency","FunctionParameter":{"currencyId":"GL","count":1}})"},
        };
        const Step& step = ROUND[turn % std::size(ROUND)];
        // Turns 9, 19, 29 and so on are the writes, told by their place in the round and not by
        // their text. They go through `Write` because they need a fresh request id; the reads send
        // none.
        if (&step == &ROUND[std::size(ROUND) - 1]) {
            Write();
        } else {
            Post(step.path, step.body, {});
        }
    }

    /// One gold coin more, sent with a request id of its own.
    void Write() {
        Post(backend::FUNCTION_PATH,
             R"({"FunctionName":"AddUserCurrency","FunctionParameter":{"currencyId":"GL","count":1}})",
             std::to_string(++writes));
    }

private:
    // Sends both credentials each time, so one method serves the client paths and the function
    // path. An empty `requestId` leaves its header out.
    void Post(const char* path, const char* body, const std::string& requestId) {
        httplib::Headers headers = {{backend::SESSION_HEADER, ticket}, {backend::ENTITY_HEADER, entityToken}};
        if (!requestId.empty()) headers.emplace(backend::REQUEST_ID_HEADER, requestId);
        const auto answer = http.Post(path, headers, body, "application/json");
        if (!answer || answer->status != 200) throw std::runtime_error(fmt::format("{} failed", path));
    }

    httplib::Client http;
    std::string ticket;
    std::string entityToken;
    int writes = 0;
};

/// The server on loopback, with 64 players calling at once: calls a second, and the 99th percentile of their times.
void BackendOverHttp(benchmark::State& state) {
    constexpr int PLAYERS = 64;
    constexpr int CALLS = 500;  // By each player, in each iteration.
    const ScratchDir dir;
    const ManualClock clock(DateTime(2025, 3, 4, 12));
    backend::GameService service(OptionsFor(dir.path), clock);
    // Declared after the service and before the players, so the connections close first, then the
    // server goes, and the service it refers to last.
    const backend::HttpServer server(service, {.connectionsPerAddress = 0});  // Every player comes from loopback.
    std::vector<std::unique_ptr<HttpPlayer>> players;
    players.reserve(PLAYERS);
    for (int player = 0; player < PLAYERS; ++player)
        players.push_back(std::make_unique<HttpPlayer>(server.Url(), player));

    std::vector<std::vector<double>> millis(PLAYERS);
    for (auto _ : state) {
        // The threads are joined when this vector is destroyed at the end of the iteration, so the
        // iteration's time covers all 64 × 500 = 32,000 calls.
        std::vector<std::jthread> threads;
        threads.reserve(PLAYERS);
        for (int player = 0; player < PLAYERS; ++player) {
            // `player` is captured by value because the loop goes on changing it. Each thread
            // touches only its own player and its own list of times, so no lock is needed.
            threads.emplace_back([&players, &millis, player] {
                for (int turn = 0; turn < CALLS; ++turn) {
                    const auto start = std::chrono::steady_clock::now();
                    players[player]->Call(turn);
                    millis[player].push_back(
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
                }
            });
        }
    }
    std::vector<double> all;
    all.reserve(static_cast<std::size_t>(state.iterations()) * PLAYERS * CALLS);
    for (const std::vector<double>& taken : millis) all.insert(all.end(), taken.begin(), taken.end());
    std::ranges::sort(all);
    // The library divides a rate by the elapsed time, which is wall time here because of
    // `UseRealTime`.
    state.counters["calls_per_second"] =
        benchmark::Counter(static_cast<double>(all.size()), benchmark::Counter::kIsRate);
    // With five iterations there are 160,000 times, and index 158,400 leaves the slowest 1,600
    // from there on.
    state.counters["p99_ms"] = all[all.size() * 99 / 100];
}

/// How many times a second the disk under the folder makes a page durable, as each commit must.
double SyncsPerSecond(const fs::path& dir) {
    const fs::path probe = dir / "syncs";
    const int file = open(probe.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) throw std::runtime_error("Cannot write " + probe.string());
    const std::string page(4096, 'p');
    int syncs = 0;
    const auto start = std::chrono::steady_clock::now();
    auto now = start;
    // The clock is read after each sync, so the time covers exactly the syncs counted, the last
    // one included. At 5.1 ms each, the 99th ends at 504.9 ms and the result is about 196 a
    // second.
    for (; now - start < std::chrono::milliseconds(500); now = std::chrono::steady_clock::now(), ++syncs) {
        // Writes the same page again, so the file stops growing after the first write and
        // `fdatasync` has little but the page to make durable.
        if (pwrite(file, page.data(), page.size(), 0) < 0 || fdatasync(file) != 0) {
            throw std::runtime_error("Cannot sync " + probe.string());
        }
    }
    close(file);
    fs::remove(probe);
    return syncs / std::chrono::duration<double>(now - start).count();
}

/// The server on loopback, with 64 players each writing on a connection of their own as soon as their last write was
/// answered: writes a second, and how many of them each sync of the disk carries (writes a second over the syncs a
/// second that the same disk makes alone, measured before and after). Run under tools/slow-sync to see it on a disk
/// whose syncs are slow.
void BackendWritesOverHttp(benchmark::State& state) {
    constexpr int PLAYERS = 64;
    constexpr int WRITES = 40;  // By each player, in each iteration.
    const ScratchDir dir;
    const ManualClock clock(DateTime(2025, 3, 4, 12));
    backend::GameService service(OptionsFor(dir.path), clock);
    const backend::HttpServer server(service, {.connectionsPerAddress = 0});  // Every player comes from loopback.
    std::vector<std::unique_ptr<HttpPlayer>> players;
    players.reserve(PLAYERS);
    for (int player = 0; player < PLAYERS; ++player)
        players.push_back(std::make_unique<HttpPlayer>(server.Url(), player));

    // Measured outside the loop and while no player writes, so the probe and the writes do not
    // compete for the disk.
    const double syncsBefore = SyncsPerSecond(dir.path);
    std::chrono::duration<double> writing{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        {
            std::vector<std::jthread> threads;
            threads.reserve(PLAYERS);
            for (int player = 0; player < PLAYERS; ++player) {
                threads.emplace_back([&players, player] {
                    for (int write = 0; write < WRITES; ++write) players[player]->Write();
                });
            }
        }
        // The inner block has joined the threads by now, so this includes each player's last
        // answer.
        writing += std::chrono::steady_clock::now() - start;
    }
    // The mean of both readings evens out a disk that gets steadily faster or slower meanwhile:
    // 200 before and 240 after count as 220.
    const double syncs = (syncsBefore + SyncsPerSecond(dir.path)) / 2;
    const double writes = static_cast<double>(state.iterations()) * PLAYERS * WRITES / writing.count();
    state.counters["writes_per_second"] = writes;
    state.counters["syncs_per_second"] = syncs;
    // Above 1, writes share syncs: 2,560 writes a second on a disk that makes 220 syncs is about
    // 11.6 writes to each.
    state.counters["writes_per_sync"] = writes / syncs;
}

// Waiting for a disk takes hardly any processor time, so by that measure a commit would look
// almost free.
void InRealTime(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseRealTime()->Unit(benchmark::kMicrosecond);
}

// The same call among 1,000 and among 100,000 players: the two lines of the report should be close
// if the cost does not grow with the players.
void FewAndManyPlayers(benchmark::internal::Benchmark* benchmark) {
    benchmark->Apply(InRealTime)->Arg(1'000)->Arg(100'000);
}

BENCHMARK(RawSqliteCommit)->Apply(InRealTime);
// `BackendCall` reads its world's size from the argument, so each registration of it has to give
// one.
BENCHMARK_CAPTURE(BackendCall, Write, "AddUserCurrency", R"({"currencyId":"GL","count":1})")
    ->Apply(InRealTime)
    ->Arg(1'000);
BENCHMARK(BackendGhost)->Apply(FewAndManyPlayers);
BENCHMARK_CAPTURE(BackendClientCall, TitleData, "GetTitleData")->Apply(InRealTime);
BENCHMARK_CAPTURE(BackendClientCall, Inventory, "GetUserInventory")->Apply(InRealTime);
BENCHMARK_CAPTURE(BackendCall, ReadBoard, "GetLeaderboard", "{}")->Apply(FewAndManyPlayers);
BENCHMARK_CAPTURE(BackendCall, UpdateBoard, "UpdateLeaderboard", R"({"playerName":"A","cups":30})")
    ->Apply(FewAndManyPlayers);
BENCHMARK_CAPTURE(BackendCall, UpdateLeague, "UpdateLeague", R"({"name":"A","score":90})")->Apply(FewAndManyPlayers);
BENCHMARK(BackendBootInMemory)->Apply(InRealTime);
BENCHMARK_CAPTURE(BackendConstantMade, TitleData, "GetTitleData")->Apply(InRealTime);
BENCHMARK_CAPTURE(BackendConstantMade, Catalog, "GetCatalogItems")->Apply(InRealTime);
// The iterations are fixed because each is already 32,000 calls, enough for a percentile without
// the library choosing a number.
BENCHMARK(BackendOverHttp)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BackendWritesOverHttp)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
