/*
 * Keeps the settings in one SQLite table and recovers from a damaged file. Open tries the file,
 * and only when the error code points to damage moves it aside and tries once more. TryOpen
 * creates the table, checks the file and then prepares the queries, in that order, since preparing
 * them needs the table. The prepared statements are reused for the object's lifetime, so the
 * methods that step one reset it on the way out. A single Put or Remove commits by itself;
 * ReplaceAll groups the same statements in a transaction.
 */
#include "engine/PrefsDatabase.h"

#include "engine/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <climits>
#include <ctime>
#include <limits>
#include <system_error>
#include <variant>

namespace morvik::engine {

namespace fs = std::filesystem;

namespace {

// Keys and string values are blobs so that any bytes (a NUL included) come back as they went in. The
// value column has no declared type, so SQLite keeps each value's own storage class (integer, real,
// blob) instead of converting "123" into a number. A NaN float is stored by SQLite as NULL; NULL is
// read back as NaN.
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs (key BLOB PRIMARY KEY NOT NULL, value)";
// Gives the single row "ok" for a sound file. TryOpen recognises this query by its pointer, so its
// loop must use this same constant.
constexpr const char* kCheck = "PRAGMA quick_check";
// Indexed by the Query enum, as m_statements is, so the order here must match the enum's. Prepare
// asserts only that the counts agree.
constexpr std::array<const char*, 7> kQueries = {
    "SELECT key, value FROM prefs",
    "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)",
    "DELETE FROM prefs WHERE key = ?1",
    "DELETE FROM prefs",
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
};

// Codes that mean the file itself is unusable as our store, so it is moved aside. SQLITE_ERROR comes
// from a database whose prefs table has other columns (another program's file at our path).
constexpr std::array<int, 3> kDamageCodes = {SQLITE_NOTADB, SQLITE_CORRUPT, SQLITE_ERROR};

// Files SQLite may keep beside the database; a hot journal left by the damaged file must not be rolled
// into the fresh one.
constexpr std::array<const char*, 3> kSidecars = {"-journal", "-wal", "-shm"};

// A zero-length blob needs a non-null pointer, else SQLite binds NULL.
int BindBytes(sqlite3_stmt* statement, int index, std::string_view bytes) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the caller's text need not outlive
    // the call.
    return sqlite3_bind_blob(statement, index, bytes.empty() ? "" : bytes.data(),
                             static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
}

std::string ColumnBytes(sqlite3_stmt* statement, int column) {
    // The pointer is fetched before the size, so the size describes the same form of the value.
    // SQLite returns null for a zero-length blob, which becomes an empty string.
    const void* data = sqlite3_column_blob(statement, column);
    int size = sqlite3_column_bytes(statement, column);
    return data ? std::string(static_cast<const char*>(data), static_cast<size_t>(size)) : std::string();
}

// Readies a shared statement for its next use on every way out, early returns included. Without
// the reset, the next bind would be refused and an unfinished read could keep its lock on the
// file.
struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

Result<fs::path> MoveAside(const fs::path& file) {
    std::string stamp = ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    fs::path target = file;
    target += stamp;
    std::error_code ec;
    // The stamp counts whole seconds, so two moves can collide. If ".corrupt-100" is taken, the
    // next names tried are ".corrupt-100-1" and ".corrupt-100-2".
    for (int n = 1; fs::exists(target, ec); ++n) {
        target = file;
        target += stamp + "-" + std::to_string(n);
    }
    fs::rename(file, target, ec);
    if (ec)
        return MakeError("Prefs: cannot move damaged " + file.string() + " aside: " + ec.message());
    for (const char* suffix : kSidecars) {
        fs::path sidecar = file;
        sidecar += suffix;
        if (fs::exists(sidecar, ec)) {
            fs::path sidecarTarget = target;
            // The suffix goes after the new name, so SQLite still finds the journal that belongs
            // to the moved file when someone opens it.
            sidecarTarget += suffix;
            fs::rename(sidecar, sidecarTarget, ec);
        }
    }
    return target;
}

} // namespace

void PrefsDatabase::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}
void PrefsDatabase::ConnectionDeleter::operator()(sqlite3* db) const {
    // Unlike sqlite3_close, the v2 call accepts statements that are still open and finishes
    // closing when the last one is finalized.
    sqlite3_close_v2(db);
}

PrefsDatabase::PrefsDatabase(Key, fs::path file, Connection db)
    : m_file(std::move(file)), m_db(std::move(db)) {}
PrefsDatabase::~PrefsDatabase() = default;

Result<std::unique_ptr<PrefsDatabase>> PrefsDatabase::Open(const fs::path& file) {
    int code = SQLITE_OK;
    auto opened = TryOpen(file, code);
    // A file that is merely locked or cannot be opened has a code outside the list, so it stays
    // where it is and the caller gets the error.
    if (opened || std::find(kDamageCodes.begin(), kDamageCodes.end(), code) == kDamageCodes.end())
        return opened;
    // The failed attempt has already closed its connection, so the file is not held open here
    // while it is renamed.
    auto aside = MoveAside(file);
    if (!aside)
        return Error{aside.error()};
    Log::Warning("Prefs: settings file " + file.string() + " is damaged (" + opened.error() + "); moved to " +
                 aside->string() + ", starting with empty settings");
    // There is no second recovery: if the fresh file fails as well, that error goes to the caller.
    return TryOpen(file, code);
}

// Every failure path sets `code` to a primary SQLite code, which Open uses to tell damage from
// other trouble; success leaves it alone.
Result<std::unique_ptr<PrefsDatabase>> PrefsDatabase::TryOpen(const fs::path& file, int& code) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually hands back a connection even when opening fails, so it is owned before the
    // result is checked.
    Connection db(raw);
    if (rc != SQLITE_OK) {
        // The low byte of an extended code is its primary code: 267, a kind of corruption, gives
        // 11, which is SQLITE_CORRUPT.
        code = rc & 0xff;
        return MakeError("Prefs: cannot open " + file.string() + ": " + sqlite3_errstr(rc));
    }
    // A second client on the same folder holds the lock only for one write.
    sqlite3_busy_timeout(db.get(), 500);
    auto prefs = std::make_unique<PrefsDatabase>(Key{}, file, std::move(db));
    // Opening reads little of the file, so one that is not a database at all usually shows itself
    // only at the first statement here.
    for (const char* sql : {kSchema, kCheck}) {
        sqlite3_stmt* rawStatement = nullptr;
        if (sqlite3_prepare_v2(prefs->m_db.get(), sql, -1, &rawStatement, nullptr) != SQLITE_OK)
            return prefs->Failure("cannot read " + file.string(), &code);
        // Declared after `prefs`, so it is finalized before the connection goes away on an early
        // return.
        Statement statement(rawStatement);
        int step = sqlite3_step(statement.get());
        if (step != SQLITE_ROW && step != SQLITE_DONE)
            return prefs->Failure("cannot read " + file.string(), &code);
        if (sql == kCheck) {
            auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
            if (step != SQLITE_ROW || !verdict || std::string_view(verdict) != "ok") {
                code = SQLITE_CORRUPT;
                return MakeError("Prefs: integrity check of " + file.string() + " failed");
            }
        }
    }
    if (auto prepared = prefs->Prepare(&code); !prepared)
        return Error{prepared.error()};
    return prefs;
}

Result<void> PrefsDatabase::Prepare(int* code) {
    static_assert(kQueries.size() == static_cast<size_t>(Query::Count));
    for (size_t i = 0; i < kQueries.size(); ++i) {
        sqlite3_stmt* raw = nullptr;
        // The persistent flag tells SQLite that these statements will be kept and reused for a
        // long time.
        if (sqlite3_prepare_v3(m_db.get(), kQueries[i], -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) !=
            SQLITE_OK)
            return Failure("cannot prepare settings queries", code);
        m_statements[i].reset(raw);
    }
    return {};
}

// Reads the connection's latest error, so it has to come before any other SQLite call. In the
// methods below the returned error is built before ResetOnExit runs, which keeps the message
// intact.
Error PrefsDatabase::Failure(std::string_view what, int* code) const {
    if (code)
        *code = sqlite3_errcode(m_db.get()) & 0xff;
    return MakeError("Prefs: " + std::string(what) + ": " + sqlite3_errmsg(m_db.get()));
}

// For queries that take no parameters and return no rows; anything but SQLITE_DONE counts as a
// failure.
Result<void> PrefsDatabase::Run(Query query) {
    sqlite3_stmt* statement = m_statements[static_cast<size_t>(query)].get();
    ResetOnExit reset{statement};
    if (sqlite3_step(statement) != SQLITE_DONE)
        return Failure("cannot write " + m_file.string());
    return {};
}

Result<PrefsDatabase::Values> PrefsDatabase::LoadAll() {
    sqlite3_stmt* statement = m_statements[static_cast<size_t>(Query::Select)].get();
    ResetOnExit reset{statement};
    Values values;
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        int keyType = sqlite3_column_type(statement, 0);
        // A text key can only come from a row written elsewhere, since Put binds blobs; it is read
        // as the same bytes.
        if (keyType != SQLITE_BLOB && keyType != SQLITE_TEXT) {
            Log::Warning("Prefs: skipping a setting whose key is not text");
            continue;
        }
        std::string key = ColumnBytes(statement, 0);
        switch (sqlite3_column_type(statement, 1)) {
        case SQLITE_INTEGER: {
            sqlite3_int64 number = sqlite3_column_int64(statement, 1);
            // SQLite integers have 64 bits. A value such as 3000000000 is skipped, because the
            // cast to int would change it.
            if (number < INT_MIN || number > INT_MAX) {
                Log::Warning("Prefs: skipping setting \"" + key + "\": integer out of range");
                // Inside the switch, continue goes on to the next row of the while loop.
                continue;
            }
            values.insert_or_assign(std::move(key), PrefsValue(static_cast<int>(number)));
            break;
        }
        case SQLITE_FLOAT:
            values.insert_or_assign(std::move(key),
                                    PrefsValue(static_cast<float>(sqlite3_column_double(statement, 1))));
            break;
        case SQLITE_NULL:
            values.insert_or_assign(std::move(key), PrefsValue(std::numeric_limits<float>::quiet_NaN()));
            break;
        default:
            // Takes both blobs and text, so a string value stored as text loads too.
            values.insert_or_assign(std::move(key), PrefsValue(ColumnBytes(statement, 1)));
            break;
        }
    }
    // The loop also ends on an error. Returning the rows read so far would pass a partial store
    // off as the whole one.
    if (step != SQLITE_DONE)
        return Failure("cannot read " + m_file.string());
    return values;
}

Result<void> PrefsDatabase::Put(std::string_view key, const PrefsValue& value) {
    sqlite3_stmt* statement = m_statements[static_cast<size_t>(Query::Put)].get();
    ResetOnExit reset{statement};
    BindBytes(statement, 1, key);
    struct Binder {
        sqlite3_stmt* statement;
        void operator()(int number) const { sqlite3_bind_int(statement, 2, number); }
        void operator()(float number) const {
            sqlite3_bind_double(statement, 2, static_cast<double>(number));
        }
        void operator()(const std::string& text) const { BindBytes(statement, 2, text); }
    };
    // The variant's type picks the bind call, and with it the storage class that LoadAll later
    // uses to restore the type.
    std::visit(Binder{statement}, value);
    if (sqlite3_step(statement) != SQLITE_DONE)
        return Failure("cannot write " + m_file.string());
    return {};
}

Result<void> PrefsDatabase::Remove(std::string_view key) {
    sqlite3_stmt* statement = m_statements[static_cast<size_t>(Query::Remove)].get();
    ResetOnExit reset{statement};
    BindBytes(statement, 1, key);
    // Deleting a key that has no row also ends in SQLITE_DONE, so it counts as success.
    if (sqlite3_step(statement) != SQLITE_DONE)
        return Failure("cannot write " + m_file.string());
    return {};
}

Result<void> PrefsDatabase::RemoveAll() {
    return Run(Query::RemoveAll);
}

Result<void> PrefsDatabase::ReplaceAll(const Values& values) {
    // BEGIN IMMEDIATE takes the write lock up front, so a busy file fails here before anything has
    // changed and no rollback is needed.
    if (auto begun = Run(Query::Begin); !begun)
        return begun;
    auto written = RemoveAll();
    // Stops at the first failed write and keeps its error for the caller.
    for (auto it = values.begin(); written && it != values.end(); ++it)
        written = Put(it->first, it->second);
    if (written)
        written = Run(Query::Commit);
    // Brings back the rows deleted above, also when the commit itself failed. The rollback's own
    // result is ignored so that the first error is the one returned.
    if (!written)
        (void)Run(Query::Rollback);
    return written;
}

} // namespace morvik::engine
