#pragma once
// A prepared SQLite statement with bound parameters, so outside text never becomes SQL. Also the
// owning handle of a database connection. Not thread-safe; the owner locks.

#include "platform/Result.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace morvik::devserver {

struct SqlConnectionDeleter {
    void operator()(sqlite3* db) const;
};
using SqlConnection = std::unique_ptr<sqlite3, SqlConnectionDeleter>;

class SqlStatement {
public:
    static Result<SqlStatement> Prepare(sqlite3* db, std::string_view sql);
    // Runs sql that takes no parameters and returns no rows (BEGIN, COMMIT, schema).
    static Result<void> Execute(sqlite3* db, std::string_view sql);

    // Parameters count from 1, as in SQLite.
    SqlStatement& Bind(int index, int64_t value);
    SqlStatement& Bind(int index, std::string_view text);
    SqlStatement& BindBlob(int index, std::string_view bytes);

    // True with a row to read, false when done.
    Result<bool> Step();
    // Steps to the end; an error if any step fails.
    Result<void> Run();

    int64_t Int(int column) const;
    std::string Text(int column) const;
    std::string Blob(int column) const;

private:
    struct Deleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    SqlStatement(sqlite3* db, sqlite3_stmt* statement) : m_db(db), m_statement(statement) {}
    Error Failure(std::string_view what) const;

    sqlite3* m_db;
    std::unique_ptr<sqlite3_stmt, Deleter> m_statement;
};

} // namespace morvik::devserver
