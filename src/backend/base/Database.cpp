/*
 * Opens the SQLite file, brings its schema up to date and runs cached statements on it, within
 * transactions and savepoints that undo themselves unless completed. A writing connection first
 * checks that the file is usable, then sets its journal mode, and last applies the missing schema
 * steps in one transaction. Queries share one prepared statement for each SQL text, which `Rows`
 * binds, steps and finally resets for the next use. Cleanup in destructors uses calls that return
 * an error code instead of throwing.
 */
#include "backend/base/Database.h"

#include <charconv>
#include <utility>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "backend/base/Schema.h"

namespace backend {
namespace {

constexpr int APPLICATION_ID = 0x47475244;  // "GGRD"
constexpr int LOCK_WAIT_MS = 1000;
constexpr std::size_t PUBLIC_ID_DIGITS = 16;

/// Only reads, so that a file which is not ours to use stays untouched.
void RequireUsable(SQLite::Database& db) {
    // A new file has no schema and no application id yet, so it must pass without the id check.
    const bool isBlank = db.execAndGet("SELECT count(*) FROM sqlite_schema").getInt() == 0;
    if (!isBlank && db.execAndGet("PRAGMA application_id").getInt() != APPLICATION_ID) {
        throw std::runtime_error("it belongs to another program");
    }
    if (db.execAndGet("PRAGMA user_version").getUInt() > SCHEMA_STEPS.size()) {
        throw std::runtime_error("it was written by a newer version of the game");
    }
    if (db.execAndGet("PRAGMA quick_check(1)").getString() != "ok") {
        throw std::runtime_error("it is damaged");
    }
}

// `user_version` counts the steps already applied, so it is also the index of the next one: with
// four steps, a file at 2 runs steps 2 and 3 and ends at 4. It must run inside a transaction, so
// that a failing step leaves neither half a schema nor a wrong version.
void Upgrade(SQLite::Database& db) {
    for (std::size_t version = db.execAndGet("PRAGMA user_version").getUInt(); version < SCHEMA_STEPS.size();) {
        db.exec(SCHEMA_STEPS[version++]);
        db.exec(fmt::format("PRAGMA application_id = {}; PRAGMA user_version = {}", APPLICATION_ID, version));
    }
}

}  // namespace

// The source is left with null, so that only one of the two resets the statement.
Rows::Rows(Rows&& other) noexcept : statement(std::exchange(other.statement, nullptr)) {}

Rows::~Rows() {
    if (statement) {
        // Ends the query, so that an unfinished read does not hold its locks and the cached
        // statement can run again.
        statement->tryReset();
    }
}

bool Rows::Next() {
    return statement->executeStep();
}

bool Rows::IsNull(int column) const {
    return statement->isColumnNull(column);
}

int Rows::Int(int column) const {
    return statement->getColumn(column).getInt();
}

std::int64_t Rows::Int64(int column) const {
    return statement->getColumn(column).getInt64();
}

std::string Rows::Text(int column) const {
    return statement->getColumn(column).getString();
}

void Rows::Bind(int index, std::int64_t value) {
    statement->bind(index, value);
}

void Rows::Bind(int index, const std::string& value) {
    statement->bind(index, value);
}

// A connection that writes also serves reads in memory, where a read that wrote would otherwise go unnoticed. Setting
// `query_only` makes SQLite prepare the connection's statements again, so a connection that only reads is spared it.
Database::Transaction::Transaction(Database& db, bool writes) : db(db), isReadOnWriter(!writes && db.canWrite) {
    if (isReadOnWriter) db.Run("PRAGMA query_only = 1");
    try {
        // `IMMEDIATE` takes the write lock at once, so waiting for another writer happens here and
        // not halfway through the work.
        db.Run(writes ? Sql("BEGIN IMMEDIATE") : Sql("BEGIN"));
    } catch (...) {
        // A constructor that throws gets no destructor call, so the setting is undone here, or the
        // connection would go on refusing writes.
        if (isReadOnWriter) db.connection->tryExec("PRAGMA query_only = 0");
        throw;
    }
}

Database::Transaction::~Transaction() {
    // After a commit no transaction is open, and this does nothing.
    if (db.InTransaction()) db.connection->tryExec("ROLLBACK");
    if (isReadOnWriter) db.connection->tryExec("PRAGMA query_only = 0");
}

Database::Savepoint::Savepoint(Database& db) : db(db) {
    // All savepoints share one name, and SQLite takes the innermost match, so nested ones must end
    // in reverse order.
    db.Run("SAVEPOINT part");
}

Database::Savepoint::~Savepoint() {
    // What cannot be undone alone is undone with the whole transaction.
    if (isOpen && db.InTransaction() && db.connection->tryExec("ROLLBACK TO part; RELEASE part") != SQLITE_OK) {
        db.connection->tryExec("ROLLBACK");
    }
}

void Database::Savepoint::Release() {
    db.Run("RELEASE part");
    // Set only after the release succeeded; if that throws, the destructor still rolls the part
    // back.
    isOpen = false;
}

bool Database::InTransaction() const {
    // After some failures, a full disk among them, SQLite has rolled the whole transaction back already.
    return !sqlite3_get_autocommit(connection->getHandle());
}

Database::Database(const std::filesystem::path& file, std::size_t cacheKibibytes, Access access) {
    try {
        Open(file, cacheKibibytes, access);
    } catch (const std::exception& failure) {
        throw std::runtime_error(
            fmt::format("Cannot use the database {}: {}. It was left as it is.", file.string(), failure.what()));
    }
}

// Defined where the SQLite types are complete, which the `unique_ptr` members need.
Database::~Database() = default;

void Database::Open(const std::filesystem::path& file, std::size_t cacheKibibytes, Access access) {
    canWrite = access == Access::READ_WRITE;
    if (access == Access::READ_ONLY) {
        connection = std::make_unique<SQLite::Database>(absolute(file).string(), SQLite::OPEN_READONLY, LOCK_WAIT_MS);
    } else {
        if (file.has_parent_path()) {
            std::filesystem::create_directories(file.parent_path());
        }
        connection = std::make_unique<SQLite::Database>(file.empty() ? ":memory:" : absolute(file).string(),
                                                        SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, LOCK_WAIT_MS);
        // Must come before the journal mode is set, which can already change the file.
        RequireUsable(*connection);
        connection->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    }
    // A negative size is in kibibytes.
    connection->exec(fmt::format("PRAGMA cache_size = -{}", cacheKibibytes));
    if (access == Access::READ_WRITE) {
        Transaction transaction(*this, true);
        // The version is read again under the write lock, so of two processes that open a file
        // together, the second finds the steps done.
        Upgrade(*connection);
        transaction.Commit();
    }
}

SQLite::Statement& Database::Prepared(Sql sql) {
    // The key is a view of the SQL literal, which lives as long as the program.
    auto& statement = statements[sql.text];
    if (!statement) {
        statement = std::make_unique<SQLite::Statement>(*connection, sql.text);
    }
    return *statement;
}

Id Database::LastRowId() const {
    return connection->getLastInsertRowid();
}

std::string PublicId(Id id) {
    // 26 becomes `000000000000001A`.
    return fmt::format("{:0{}X}", id, PUBLIC_ID_DIGITS);
}

Id ParsePublicId(std::string_view text) {
    Id id = 0;
    const char* end = text.data() + text.size();
    // A digit that is not hexadecimal stops the parse before the end, which gives 0.
    // `FFFFFFFFFFFFFFFF` is read to the end but does not fit the signed type, so `id` keeps its 0.
    return text.size() == PUBLIC_ID_DIGITS && std::from_chars(text.data(), end, id, 16).ptr == end ? id : 0;
}

}  // namespace backend
