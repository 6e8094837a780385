#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace backend {

using Id = std::int64_t;

/// SQL that is a literal in the source, so that outside text can only ever arrive as a bound parameter.
struct Sql {
    consteval Sql(const char* text) : text(text) {}
    const char* text;
};

/// The rows of a running query. The same SQL must not be run again while they are being read.
class Rows {
public:
    explicit Rows(SQLite::Statement& statement) : statement(&statement) {}
    Rows(Rows&& other) noexcept;
    ~Rows();

    /// Steps to the next row; false after the last.
    bool Next();
    bool IsNull(int column) const;
    int Int(int column) const;
    std::int64_t Int64(int column) const;
    std::string Text(int column) const;

private:
    friend class Database;
    void Bind(int index, std::int64_t value);
    void Bind(int index, const std::string& value);

    SQLite::Statement* statement;
};

/// A connection to the service's SQLite file. A commit is on disk when it returns. Not thread-safe; failures throw
/// `SQLite::Exception`.
class Database {
public:
    /// A connection that only reads fails on any write, so nothing that promises to change nothing can.
    enum class Access { READ_WRITE, READ_ONLY };

    /// Rolls back unless committed. One that does not write fails on any write, on every connection.
    class Transaction {
    public:
        Transaction(Database& db, bool writes);
        Transaction(const Transaction&) = delete;
        ~Transaction();
        void Commit() { db.Run("COMMIT"); }

    private:
        Database& db;
        const bool isReadOnWriter;
    };

    /// A part of a transaction that can be undone alone: rolled back to where it began unless released.
    class Savepoint {
    public:
        explicit Savepoint(Database& db);
        Savepoint(const Savepoint&) = delete;
        ~Savepoint();
        void Release();

    private:
        Database& db;
        bool isOpen = true;
    };

    static constexpr std::size_t SERVER_CACHE_KIBIBYTES = 128 * 1024;

    /// Opens or creates the file; an empty path keeps everything in memory. Keeps at most `cacheKibibytes` of its pages
    /// in memory. Throws `std::runtime_error`, and leaves the file as it is, when it is damaged, locked, another
    /// program's or a newer version's. A connection that only reads opens a file that one which writes has made ready;
    /// in WAL mode it reads beside that one, and each of its transactions sees every commit that came before it began.
    Database(const std::filesystem::path& file, std::size_t cacheKibibytes, Access access = Access::READ_WRITE);
    ~Database();

    /// False once a transaction has ended, which SQLite does by itself after some failures, a full disk among them.
    bool InTransaction() const;

    template <class... Args>
    Rows Query(Sql sql, const Args&... args) {
        Rows rows(Prepared(sql));
        [[maybe_unused]] int index = 0;
        (rows.Bind(++index, args), ...);
        return rows;
    }

    /// The first column of the first row, unless there is none or it is null.
    template <class... Args>
    std::optional<std::int64_t> Number(Sql sql, const Args&... args) {
        Rows rows = Query(sql, args...);
        return rows.Next() && !rows.IsNull(0) ? std::optional(rows.Int64(0)) : std::nullopt;
    }

    template <class... Args>
    void Run(Sql sql, const Args&... args) {
        Query(sql, args...).Next();
    }

    /// Returns the new row's id.
    template <class... Args>
    Id Insert(Sql sql, const Args&... args) {
        Run(sql, args...);
        return LastRowId();
    }

private:
    void Open(const std::filesystem::path& file, std::size_t cacheKibibytes, Access access);
    SQLite::Statement& Prepared(Sql sql);
    Id LastRowId() const;

    std::unique_ptr<SQLite::Database> connection;
    bool canWrite = false;
    std::unordered_map<std::string_view, std::unique_ptr<SQLite::Statement>> statements;
};

/// A row id as clients see it: sixteen hexadecimal digits.
std::string PublicId(Id id);
/// 0, which no row has, for a text that is no public id.
Id ParsePublicId(std::string_view text);

}  // namespace backend
