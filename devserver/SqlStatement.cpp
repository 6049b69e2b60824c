/*
 * Wraps the SQLite C calls: Prepare compiles a statement, the Bind calls fill its parameters, Step
 * moves from row to row, and Int, Text and Blob read the current row. Failures in Prepare and Step
 * come back as an Error with the connection's message.
 */
#include "devserver/SqlStatement.h"

#include <sqlite3.h>

namespace morvik::devserver {

void SqlConnectionDeleter::operator()(sqlite3* db) const {
    // The v2 close waits for statements still open on the connection, so the two may be destroyed
    // in either order.
    sqlite3_close_v2(db);
}

void SqlStatement::Deleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Result<SqlStatement> SqlStatement::Prepare(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* raw = nullptr;
    // Only the first statement in sql is compiled, as the tail is not asked for. On failure SQLite
    // leaves raw null, so there is nothing to finalize.
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr) != SQLITE_OK)
        return MakeError("Accounts: prepare: " + std::string(sqlite3_errmsg(db)));
    return SqlStatement(db, raw);
}

Result<void> SqlStatement::Execute(sqlite3* db, std::string_view sql) {
    MORVIK_TRY(statement, Prepare(db, sql));
    return statement.Run();
}

SqlStatement& SqlStatement::Bind(int index, int64_t value) {
    sqlite3_bind_int64(m_statement.get(), index, value);
    return *this;
}

SqlStatement& SqlStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so text may go away before Step.
    sqlite3_bind_text(m_statement.get(), index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
}

SqlStatement& SqlStatement::BindBlob(int index, std::string_view bytes) {
    // A zero-length blob needs a non-null pointer, or SQLite stores NULL.
    sqlite3_bind_blob(m_statement.get(), index, bytes.empty() ? "" : bytes.data(),
                      static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    return *this;
}

Result<bool> SqlStatement::Step() {
    const int rc = sqlite3_step(m_statement.get());
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    return Failure("step");
}

Result<void> SqlStatement::Run() {
    for (;;) {
        MORVIK_TRY(row, Step());
        if (!row)
            return {};
    }
}

int64_t SqlStatement::Int(int column) const {
    // Columns count from 0, unlike the parameters.
    return sqlite3_column_int64(m_statement.get(), column);
}

std::string SqlStatement::Text(int column) const {
    // The size is asked for after the pointer, since sqlite3_column_text may convert the value and
    // change its length. NULL reads as an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement.get(), column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(m_statement.get(), column)))
                : std::string();
}

std::string SqlStatement::Blob(int column) const {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(m_statement.get(), column));
    return data ? std::string(data, static_cast<size_t>(sqlite3_column_bytes(m_statement.get(), column)))
                : std::string();
}

Error SqlStatement::Failure(std::string_view what) const {
    return MakeError("Accounts: " + std::string(what) + ": " + sqlite3_errmsg(m_db));
}

} // namespace morvik::devserver
