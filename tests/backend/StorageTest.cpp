/*
 * Checks what the game service leaves in its SQLite file: hashed secrets, files it refuses,
 * recovery after failed writes, several writes in one commit, and memory use. A backend is opened
 * on a temporary directory and driven through a test player or by handing it requests directly. It
 * is then judged by its answers and by the file, read as raw bytes or through a second SQLite
 * connection. The full-disk cases need the service to run in this process, because they lower a
 * limit of the process itself.
 */
#include <csignal>

#include <SQLiteCpp/Database.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <openssl/sha.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include "Harness.h"
#include "backend/base/Database.h"
#include "engine/base/Files.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

const Json ONE_MEDAL = {{"currencyId", "MD"}, {"count", 1}};

/// No file of this process can grow while one exists.
class FullDisk {
public:
    // SIGXFSZ is already ignored here, since member initializers run before this body; by default,
    // the first write past the limit would end the process instead of failing. The hard limit is
    // kept as it was, so that the destructor may raise the soft one again.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit none{0, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);
    }

private:
    rlimit usual{};
    sighandler_t usualHandler = std::signal(SIGXFSZ, SIG_IGN);
};

class Storage : public testing::Test {
protected:
    TestBackend Open() { return TestBackend(Link::EMBEDDED, {.dataDir = data.path}); }
    SQLite::Database OpenRaw() { return {file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE}; }

    // Removes the file at the end, so that the next case starts without one. Comparing inside
    // EXPECT_TRUE keeps a failure from printing the whole contents.
    void ExpectRefusedAndUntouched(const std::string& reason) {
        const auto before = ReadFile(file);
        EXPECT_THAT([this] { Open(); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
        EXPECT_TRUE(ReadFile(file) == before);
        fs::remove(file);
    }

    // Must stay ahead of `file`, whose initializer reads its path.
    TempDir data;
    fs::path file = data.path / backend::GameService::DATABASE_FILE;
};

TEST_F(Storage, NoSecretIsStored) {
    const TestBackend backend = Open();
    const TestPlayer player = backend.NewPlayer("the-secret-user-id");
    backend::Request login = player.RequestFor(backend::LOGIN_PATH, {{"CustomId", "the-secret-user-id"}});
    // A repeated id is answered with the first body again, and the body of a login carries a
    // ticket.
    login.requestId = "1";
    const std::string renewed = Json::parse(Exchange(*backend.transport, login).body)["data"]["SessionTicket"];

    std::string stored;
    for (const auto& entry : fs::directory_iterator(data.path)) stored += ReadFile(entry).value();
    // Proves that the search sees real data; on empty files the checks below would pass for
    // nothing.
    EXPECT_NE(stored.find("Lollipop"), std::string::npos);
    for (const std::string& secret : {std::string("the-secret-user-id"), player.ticket, player.entityToken, renewed}) {
        EXPECT_EQ(stored.find(secret), std::string::npos);
    }
}

// Databases written before stay readable: what the service keeps of a secret is the lower-case hex of its SHA-256, here
// as an independent library makes it.
TEST_F(Storage, ASecretIsKeptAsTheHexOfItsSha256) {
    const TestBackend backend = Open();
    const TestPlayer player = backend.NewPlayer("the-secret-user-id");
    const auto sha256 = [](const std::string& secret) {
        std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
        SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
        std::string hex;
        // Padding matters: byte 10 must give "0a", so that 32 bytes make 64 digits.
        for (const unsigned char byte : digest) hex += fmt::format("{:02x}", byte);
        return hex;
    };
    SQLite::Database db = OpenRaw();
    EXPECT_EQ(
        db.execAndGet("SELECT count(*) FROM sessions WHERE token_hash = '" + sha256(player.ticket) + "'").getInt(), 1);
    EXPECT_EQ(
        db.execAndGet("SELECT count(*) FROM sessions WHERE token_hash = '" + sha256(player.entityToken) + "'").getInt(),
        1);
}

TEST_F(Storage, AFileThatCannotBeUsedIsReportedAndLeftAlone) {
    WriteFileAtomically(file, std::string(5000, 'x'));
    ExpectRefusedAndUntouched("not a database");

    OpenRaw().exec("CREATE TABLE recipes (name)");
    ExpectRefusedAndUntouched("another program");

    // The temporary backend is destroyed at the end of the statement, so the raw connection edits
    // a finished, valid database.
    Open();
    OpenRaw().exec("PRAGMA user_version = 99");
    ExpectRefusedAndUntouched("newer version");

    Open().NewPlayer("ann");
    // Overwrites bytes 4096 to 8191 and keeps the length. The SQLite header at the start stays
    // intact, so this damage is not the "not a database" case above.
    WriteFileAtomically(file, ReadFile(file).value().replace(4096, 4096, 4096, 'x'));
    ExpectRefusedAndUntouched("left as it is");
}

TEST_F(Storage, ALockedDatabaseOrAFullDiskFailsTheWriteAndTheServiceRecovers) {
    const TestBackend backend = Open();
    TestPlayer player = backend.Login("ann");
    {
        SQLite::Database other = OpenRaw();
        // Holds the write lock until `other` closes at the end of the block, which rolls the
        // transaction back.
        other.exec("BEGIN IMMEDIATE");
        EXPECT_THAT(player.Try("AddUserCurrency", ONE_MEDAL).body, HasSubstr("DatabaseLocked"));
    }
    // The lambda ends the limit before the expectations run, as it would also stop a log file that
    // they print to.
    const backend::Answer unsaved = [&] {
        const FullDisk fullDisk;
        return player.Try("AddUserCurrency", ONE_MEDAL);
    }();
    EXPECT_GE(unsaved.status, 500);
    EXPECT_THAT(unsaved.body, HasSubstr("disk"));
    // The balance is 0 + 1: had either failed write been kept, it would be more.
    EXPECT_EQ(player.Call("AddUserCurrency", ONE_MEDAL), 1);
}

/// Writes that a service commits together, as it does with those that come at once.
class Together : public testing::Test {
protected:
    backend::Request Write(const std::string& name, const Json& params, const std::string& requestId = "") const {
        backend::Request request = ann.RequestFor(name, params);
        request.requestId = requestId;
        return request;
    }

    // Appends to `bodies` without clearing it, so a second call's answers follow the first's:
    // after four writes they start at index 4.
    std::vector<int> Statuses(std::initializer_list<backend::Request> writes) {
        std::vector<int> statuses;
        for (const backend::SharedAnswer& answer : backend.served->HandleTogether(writes)) {
            statuses.push_back(answer.status);
            bodies.push_back(*answer.body);
        }
        return statuses;
    }

    Json Records() { return ann.Call("/Client/GetUserData")["Data"]; }

    TempDir data;
    TestBackend backend{Link::HTTP, {.dataDir = data.path}};
    // The requests below are built from this player, so it must be declared before them, and after
    // the backend it logs in to.
    TestPlayer ann = backend.Login("ann");
    std::vector<std::string> bodies;
    const backend::Request fiveMedals = Write("AddUserCurrency", {{"currencyId", "MD"}, {"count", 5}}, "five");
    const backend::Request twoSpent = Write("SubtractUserCurrency", {{"currencyId", "MD"}, {"count", 2}}, "two");
    /// Stores its first record before it is refused for the second.
    const backend::Request refused = Write("/Client/UpdateUserData", {{"Data", {{"half", "done"}, {"bad", 5}}}});
    const backend::Request stored = Write("/Client/UpdateUserData", {{"Data", {{"kept", "yes"}}}});
};

TEST_F(Together, AWriteThatFailsChangesNothingAndLeavesTheOthersSaved) {
    EXPECT_THAT(Statuses({fiveMedals, refused, stored, twoSpent}), testing::ElementsAre(200, 400, 200, 200));
    EXPECT_THAT(bodies[1], HasSubstr("bad"));
    // 5 - 2; the refused write between them took neither with it.
    EXPECT_EQ(ann.Balance("MD"), 3);
    EXPECT_EQ(Records(), Json({{"kept", {{"Value", "yes"}}}}));

    // Each id is applied once, whether it is repeated in a later commit or in the same.
    const backend::Request once = Write("AddUserCurrency", {{"currencyId", "MD"}, {"count", 10}}, "once");
    // Only one "once" counts: 3 + 10 = 13. The repeats of "five" and "two" change nothing.
    EXPECT_THAT(Statuses({fiveMedals, once, twoSpent, once}), testing::Each(200));
    EXPECT_EQ(bodies[4], bodies[0]);
    EXPECT_EQ(bodies[5], bodies[7]);
    EXPECT_EQ(ann.Balance("MD"), 13);
}

TEST_F(Together, ACommitThatFailsAnswersNoneOfItsWritesAndKeepsNone) {
    const std::vector<int> unsaved = [&] {
        const FullDisk fullDisk;
        return Statuses({fiveMedals, stored, refused, twoSpent});
    }();
    // The refused write keeps its own 400, while those that depended on the commit get the
    // commit's error.
    EXPECT_THAT(unsaved, testing::ElementsAre(testing::Ge(500), testing::Ge(500), 400, testing::Ge(500)));
    EXPECT_THAT(bodies[0], HasSubstr("disk"));
    EXPECT_EQ(bodies[1], bodies[0]);
    EXPECT_EQ(ann.Balance("MD"), 0);
    EXPECT_EQ(Records(), Json::object());

    // The same ids work now, so a failed commit must not have marked them as applied.
    EXPECT_THAT(Statuses({fiveMedals, stored, twoSpent}), testing::Each(200));
    EXPECT_EQ(ann.Balance("MD"), 3);
}

TEST_F(Storage, TheFilesPagesKeptInMemoryStayWithinTheirCache) {
    // A game's own backend lives as long as the game, and its file grows with every write.
    const auto memoryAfterWriting = [&](std::size_t cacheKibibytes) {
        fs::remove(file);
        backend::Database db(file, cacheKibibytes);
        // SQLite's count covers the whole process, so the difference is taken, while `db` is still
        // open and holds its pages.
        const sqlite3_int64 before = sqlite3_memory_used();
        db.Run("CREATE TABLE notes (text)");
        for (int note = 0; note < 400; ++note) db.Run("INSERT INTO notes VALUES (?)", std::string(10000, 'n'));
        return sqlite3_memory_used() - before;
    };
    // About 4 MB is written either way. The small cache must stay under 1 MiB; the large one must
    // pass 3 MiB, which shows that the pages would otherwise be held.
    EXPECT_LT(memoryAfterWriting(256), 1 << 20);
    EXPECT_GT(memoryAfterWriting(backend::Database::SERVER_CACHE_KIBIBYTES), 3 << 20);
}

}  // namespace
