#pragma once
// PrefsDatabase: the SQLite file behind Prefs. One table of key, typed value; every statement is
// prepared once and bound, so keys and values never become SQL text. A file that is not a usable
// settings database is renamed "<name>.corrupt-<unix time>" (kept for a look later), logged, and a
// fresh one is started in its place. Main thread only.

#include "engine/PrefsValue.h"
#include "platform/Result.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace morvik::engine {

class PrefsDatabase {
public:
    using Values = std::map<std::string, PrefsValue, std::less<>>;

    static Result<std::unique_ptr<PrefsDatabase>> Open(const std::filesystem::path& file);

private:
    struct Key {
        explicit Key() = default;
    };
    struct ConnectionDeleter {
        void operator()(sqlite3* db) const;
    };
    using Connection = std::unique_ptr<sqlite3, ConnectionDeleter>;

public:
    // Only Open makes one.
    PrefsDatabase(Key, std::filesystem::path file, Connection db);
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;
    ~PrefsDatabase();

    const std::filesystem::path& file() const { return m_file; }

    Result<Values> LoadAll();
    Result<void> Put(std::string_view key, const PrefsValue& value);
    Result<void> Remove(std::string_view key);
    Result<void> RemoveAll();
    // Makes the file hold exactly `values`, in one transaction.
    Result<void> ReplaceAll(const Values& values);

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    enum class Query { Select, Put, Remove, RemoveAll, Begin, Commit, Rollback, Count };

    // Opens and checks the file; `code` gets the primary SQLite code that tells damage from other failures.
    static Result<std::unique_ptr<PrefsDatabase>> TryOpen(const std::filesystem::path& file, int& code);
    Result<void> Prepare(int* code);
    Result<void> Run(Query query);
    Error Failure(std::string_view what, int* code = nullptr) const;

    std::filesystem::path m_file;
    Connection m_db;
    Statement m_statements[static_cast<size_t>(Query::Count)];
};

} // namespace morvik::engine
