/*
 * Keeps accounts with their balances, items, contacts and match results in one SQLite database.
 * Operations on an open store hold m_mutex while they use the connection; Load, InTransaction and
 * LoadStanding take no lock and rely on their caller's. Changes that must read before they write
 * run inside InTransaction, so they happen whole or not at all. Account rows come in through Load
 * together with salt and hash, and the public look-ups and checks pass on just the Account part.
 */
#include "devserver/AccountStore.h"

#include "devserver/ItemPrices.h"
#include "devserver/PasswordHash.h"

#include <sqlite3.h>

#include <array>

namespace morvik::devserver {

namespace {

// Run at each Open, hence IF NOT EXISTS. Names are unique without regard to ASCII case, so "Ali"
// and "ali" are one name. A contacts row is made when first needed, and SQLite lets any number of
// rows have a NULL phone despite UNIQUE. Open splits this text at semicolons, so none may stand
// inside a statement, a string or a comment.
constexpr std::string_view kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL UNIQUE COLLATE NOCASE,
    salt BLOB NOT NULL,
    hash BLOB NOT NULL,
    coins INTEGER NOT NULL,
    gems INTEGER NOT NULL,
    trophies INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS items(
    account INTEGER NOT NULL REFERENCES accounts(id),
    item TEXT NOT NULL,
    equipped INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY(account, item));
CREATE TABLE IF NOT EXISTS contacts(
    account INTEGER PRIMARY KEY REFERENCES accounts(id),
    phone TEXT UNIQUE,
    email TEXT COLLATE NOCASE,
    guest INTEGER NOT NULL DEFAULT 0);
)sql";

// This query and the ones by id, phone and e-mail must list the same seven columns in the same
// order, because Load reads them by position.
constexpr std::string_view kSelectByName =
    "SELECT id, name, coins, gems, trophies, salt, hash FROM accounts WHERE name = ?1";
constexpr std::string_view kSelectById =
    "SELECT id, name, coins, gems, trophies, salt, hash FROM accounts WHERE id = ?1";
constexpr std::string_view kInsertAccount =
    "INSERT INTO accounts(name, salt, hash, coins, gems) VALUES(?1, ?2, ?3, ?4, ?5)";
constexpr std::string_view kInsertItem = "INSERT INTO items(account, item, equipped) VALUES(?1, ?2, ?3)";
constexpr std::string_view kSelectOwned = "SELECT 1 FROM items WHERE account = ?1 AND item = ?2";
constexpr std::string_view kSelectItems = "SELECT item, equipped FROM items WHERE account = ?1 ORDER BY item";
constexpr std::string_view kSelectByPhone =
    "SELECT a.id, a.name, a.coins, a.gems, a.trophies, a.salt, a.hash "
    "FROM accounts a JOIN contacts c ON c.account = a.id WHERE c.phone = ?1";
constexpr std::string_view kSelectByEmail =
    "SELECT a.id, a.name, a.coins, a.gems, a.trophies, a.salt, a.hash "
    "FROM accounts a JOIN contacts c ON c.account = a.id WHERE c.email = ?1";
// OR IGNORE leaves an existing row as it is, so a phone, address or guest mark already stored
// survives.
constexpr std::string_view kInsertContact = "INSERT OR IGNORE INTO contacts(account) VALUES(?1)";
constexpr std::string_view kSetPhone = "UPDATE contacts SET phone = ?2 WHERE account = ?1";
constexpr std::string_view kSetEmail = "UPDATE contacts SET email = ?2 WHERE account = ?1";
constexpr std::string_view kSetGuest = "UPDATE contacts SET guest = ?2 WHERE account = ?1";
constexpr std::string_view kSelectGuest = "SELECT guest FROM contacts WHERE account = ?1";
// Yields 1 or 0 rather than the number itself, which is what ContactFlag reads.
constexpr std::string_view kSelectHasPhone = "SELECT phone IS NOT NULL FROM contacts WHERE account = ?1";
constexpr std::string_view kSelectHasEmail = "SELECT email IS NOT NULL FROM contacts WHERE account = ?1";
constexpr std::string_view kSetPassword = "UPDATE accounts SET salt = ?2, hash = ?3 WHERE id = ?1";
// Name and price change in one statement, so neither can happen without the other.
constexpr std::string_view kRename = "UPDATE accounts SET name = ?2, coins = coins - ?3 WHERE id = ?1";
// The amounts are signed: Credit adds with them and Buy passes them negated.
constexpr std::string_view kAddBalances =
    "UPDATE accounts SET coins = coins + ?2, gems = gems + ?3 WHERE id = ?1";

} // namespace

AccountStore::AccountStore(Key, SqlConnection db, Settings settings)
    : m_db(std::move(db)), m_settings(settings) {}

Result<std::unique_ptr<AccountStore>> AccountStore::Open(const std::filesystem::path& file,
                                                         Settings settings) {
    // An empty path opens a database in memory, which is gone once the store is closed.
    const std::string name = file.empty() ? std::string(":memory:") : file.string();
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned before rc is looked at, because SQLite usually hands out a handle even when opening
    // fails, and that one has to be closed too.
    SqlConnection db(raw);
    if (rc != SQLITE_OK)
        return MakeError("Accounts: cannot open " + name + ": " + sqlite3_errstr(rc));
    // Waits up to a second for another connection's lock instead of failing at once.
    sqlite3_busy_timeout(db.get(), 1000);
    // The schema is several statements; each is prepared and run on its own.
    std::string_view rest = kSchema;
    while (!rest.empty()) {
        const size_t end = rest.find(';');
        // A piece keeps its semicolon: one found at position 5 gives the first 6 characters. As
        // rest shrinks by each piece, the loop ends.
        const std::string_view sql = rest.substr(0, end == std::string_view::npos ? rest.size() : end + 1);
        rest.remove_prefix(sql.size());
        // The newline after the last semicolon holds no statement and is passed over.
        if (sql.find_first_not_of(" \n") == std::string_view::npos)
            continue;
        if (auto made = SqlStatement::Execute(db.get(), sql); !made)
            return Error{made.error()};
    }
    return std::make_unique<AccountStore>(Key{}, std::move(db), settings);
}

// Runs work between BEGIN and COMMIT. True commits; false rolls back and still counts as success,
// which is how callers stop early with an outcome of their own; an error rolls back and is passed
// on. SQLite transactions do not nest, so work must not call a method that begins another.
Result<void> AccountStore::InTransaction(const std::function<Result<bool>()>& work) {
    // IMMEDIATE takes the write lock at the start, so no other connection can change a balance
    // between work's reading it and its writing.
    if (auto begun = SqlStatement::Execute(m_db.get(), "BEGIN IMMEDIATE"); !begun)
        return begun;
    const Result<bool> done = work();
    if (!done || !*done) {
        (void)SqlStatement::Execute(m_db.get(), "ROLLBACK");
        return done ? Result<void>() : Result<void>(Error{done.error()});
    }
    return SqlStatement::Execute(m_db.get(), "COMMIT");
}

// Makes the account and its default items in one transaction, so no account is left without them.
// A name already in use shows as an error from the insert.
Result<Account> AccountStore::Create(std::string_view name, std::string_view password) {
    if (name.empty() || password.empty())
        return MakeError("Accounts: a name and a password are needed");
    std::lock_guard lock(m_mutex);
    const std::string salt = PasswordHash::NewSalt();
    int32_t id = 0;
    auto made = InTransaction([&]() -> Result<bool> {
        MORVIK_TRY(insert, SqlStatement::Prepare(m_db.get(), kInsertAccount));
        // With a fresh salt for each account, two accounts with the same password store different
        // hashes.
        insert.Bind(1, name).BindBlob(2, salt).BindBlob(3, PasswordHash::Hash(salt, password));
        insert.Bind(4, m_settings.startCoins).Bind(5, m_settings.startGems);
        if (auto inserted = insert.Run(); !inserted)
            return Error{inserted.error()};
        // Must be read before the items go in, since each of those inserts replaces the last row
        // id.
        id = static_cast<int32_t>(sqlite3_last_insert_rowid(m_db.get()));
        for (const std::string_view item : ItemPrices::Defaults()) {
            MORVIK_TRY(own, SqlStatement::Prepare(m_db.get(), kInsertItem));
            // The 1 marks the default items as equipped, while Buy adds its items with 0.
            own.Bind(1, id).Bind(2, item).Bind(3, int64_t{1});
            if (auto owned = own.Run(); !owned)
                return Error{owned.error()};
        }
        return true;
    });
    if (!made)
        return Error{made.error()};
    // Built from the values just written instead of read back; the last 0 is the schema's default
    // for trophies.
    return Account{id, std::string(name), m_settings.startCoins, m_settings.startGems, 0};
}

// Runs one of the four account queries; bind fills in its ?1. Both an SQL error and a missing row
// give nullopt, so callers cannot tell them apart.
std::optional<AccountStore::Secret> AccountStore::Load(std::string_view query,
                                                       const std::function<void(SqlStatement&)>& bind) {
    auto select = SqlStatement::Prepare(m_db.get(), query);
    if (!select)
        return std::nullopt;
    bind(*select);
    const auto row = select->Step();
    if (!row || !*row)
        return std::nullopt;
    // Positions follow the select lists above: id, name, coins, gems, trophies, then salt and hash
    // as blobs.
    Account account{static_cast<int32_t>(select->Int(0)), select->Text(1), select->Int(2), select->Int(3),
                    static_cast<int32_t>(select->Int(4))};
    return Secret{std::move(account), select->Blob(5), select->Blob(6)};
}

// An unknown account and a wrong password give the same empty answer, so callers can report just
// that the login failed.
std::optional<Account> AccountStore::Verified(std::optional<Secret> secret, std::string_view password) {
    if (!secret || !PasswordHash::Matches(secret->salt, password, secret->hash))
        return std::nullopt;
    return std::move(secret->account);
}

// Follows the column's collation: "Guest1" finds "guest1".
std::optional<Account> AccountStore::FindByName(std::string_view name) {
    std::lock_guard lock(m_mutex);
    auto secret = Load(kSelectByName, [&](SqlStatement& s) { s.Bind(1, name); });
    return secret ? std::optional<Account>(std::move(secret->account)) : std::nullopt;
}

// Loads the whole row and drops salt and hash.
std::optional<Account> AccountStore::Find(int32_t id) {
    std::lock_guard lock(m_mutex);
    auto secret = Load(kSelectById, [&](SqlStatement& s) { s.Bind(1, int64_t{id}); });
    return secret ? std::optional<Account>(std::move(secret->account)) : std::nullopt;
}

// Look-up and comparison happen under one lock, so the hash compared is the one stored at that
// moment.
std::optional<Account> AccountStore::CheckName(std::string_view name, std::string_view password) {
    std::lock_guard lock(m_mutex);
    return Verified(Load(kSelectByName, [&](SqlStatement& s) { s.Bind(1, name); }), password);
}

std::optional<Account> AccountStore::CheckId(int32_t id, std::string_view password) {
    std::lock_guard lock(m_mutex);
    return Verified(Load(kSelectById, [&](SqlStatement& s) { s.Bind(1, int64_t{id}); }), password);
}

// The Result reports database errors alone; a refused purchase comes back as a success whose
// outcome says why. Callers have to look at both.
Result<PurchaseOutcome> AccountStore::Buy(int32_t id, std::string_view item, int64_t coins, int64_t gems) {
    std::lock_guard lock(m_mutex);
    PurchaseOutcome outcome = PurchaseOutcome::Bought;
    auto done = InTransaction([&]() -> Result<bool> {
        // Loaded inside the transaction, so the balance tested below is the one the payment is
        // taken from.
        const auto secret = Load(kSelectById, [&](SqlStatement& s) { s.Bind(1, int64_t{id}); });
        if (!secret) {
            outcome = PurchaseOutcome::UnknownAccount;
            return false;
        }
        MORVIK_TRY(owned, SqlStatement::Prepare(m_db.get(), kSelectOwned));
        owned.Bind(1, int64_t{id}).Bind(2, item);
        MORVIK_TRY(hasIt, owned.Step());
        // Tested before the balance, so a repeated request is not charged twice, and an owner who
        // is short of coins still hears that the item is owned.
        if (hasIt) {
            outcome = PurchaseOutcome::AlreadyOwned;
            return false;
        }
        // Both currencies must suffice, and an exact balance is enough: 50 coins pay a price of 50
        // and leave 0.
        if (secret->account.coins < coins || secret->account.gems < gems) {
            outcome = PurchaseOutcome::Short;
            return false;
        }
        MORVIK_TRY(pay, SqlStatement::Prepare(m_db.get(), kAddBalances));
        // Negated because the statement adds: a price of 30 coins and 2 gems binds -30 and -2.
        pay.Bind(1, int64_t{id}).Bind(2, -coins).Bind(3, -gems);
        if (auto paid = pay.Run(); !paid)
            return Error{paid.error()};
        // Paying and owning share the transaction, so if this insert fails the payment is rolled
        // back with it.
        MORVIK_TRY(own, SqlStatement::Prepare(m_db.get(), kInsertItem));
        own.Bind(1, int64_t{id}).Bind(2, item).Bind(3, int64_t{0});
        if (auto added = own.Run(); !added)
            return Error{added.error()};
        return true;
    });
    if (!done)
        return Error{done.error()};
    return outcome;
}

// One statement is atomic by itself and needs no transaction. An unknown id matches no row, which
// SQLite does not treat as an error.
Result<void> AccountStore::Credit(int32_t id, int64_t coins, int64_t gems) {
    std::lock_guard lock(m_mutex);
    MORVIK_TRY(credit, SqlStatement::Prepare(m_db.get(), kAddBalances));
    credit.Bind(1, int64_t{id}).Bind(2, coins).Bind(3, gems);
    return credit.Run();
}

// Sorted by item name. An account without items and an unknown one both give an empty list.
std::vector<OwnedItem> AccountStore::Items(int32_t id) {
    std::lock_guard lock(m_mutex);
    std::vector<OwnedItem> items;
    auto select = SqlStatement::Prepare(m_db.get(), kSelectItems);
    if (!select)
        return items;
    select->Bind(1, int64_t{id});
    for (auto row = select->Step(); row && *row; row = select->Step())
        items.push_back(OwnedItem{select->Text(0), select->Int(1) != 0});
    return items;
}

// The join reaches only accounts that have a contacts row, and the number must match exactly as
// text: "555" does not find "0555".
std::optional<Account> AccountStore::FindByPhone(std::string_view phone) {
    std::lock_guard lock(m_mutex);
    auto secret = Load(kSelectByPhone, [&](SqlStatement& s) { s.Bind(1, phone); });
    return secret ? std::optional<Account>(std::move(secret->account)) : std::nullopt;
}

// Letter case is ignored here, as the email column is NOCASE.
std::optional<Account> AccountStore::FindByEmail(std::string_view email) {
    std::lock_guard lock(m_mutex);
    auto secret = Load(kSelectByEmail, [&](SqlStatement& s) { s.Bind(1, email); });
    return secret ? std::optional<Account>(std::move(secret->account)) : std::nullopt;
}

// The phone number stands in for the name; the password is compared as in CheckName.
std::optional<Account> AccountStore::CheckPhone(std::string_view phone, std::string_view password) {
    std::lock_guard lock(m_mutex);
    return Verified(Load(kSelectByPhone, [&](SqlStatement& s) { s.Bind(1, phone); }), password);
}

// Shared by the phone, e-mail and guest setters. It binds the account to ?1 and leaves ?2 to bind,
// so update must number its parameters that way.
Result<void> AccountStore::SetContact(std::string_view update, int32_t id,
                                      const std::function<void(SqlStatement&)>& bind) {
    std::lock_guard lock(m_mutex);
    return InTransaction([&]() -> Result<bool> {
        // Asked explicitly because SQLite ignores REFERENCES unless foreign keys are switched on;
        // an unknown id could otherwise get a contacts row with no account.
        if (!Load(kSelectById, [&](SqlStatement& s) { s.Bind(1, int64_t{id}); }))
            return MakeError("Accounts: no account " + std::to_string(id));
        // The row has to exist before the update: on an account without contacts the UPDATE would
        // match nothing and still succeed.
        MORVIK_TRY(insert, SqlStatement::Prepare(m_db.get(), kInsertContact));
        insert.Bind(1, int64_t{id});
        if (auto made = insert.Run(); !made)
            return Error{made.error()};
        MORVIK_TRY(set, SqlStatement::Prepare(m_db.get(), update));
        set.Bind(1, int64_t{id});
        bind(set);
        if (auto done = set.Run(); !done)
            return Error{done.error()};
        return true;
    });
}

// Fails when another account has the number, by the UNIQUE rule; setting an account's own number
// again succeeds.
Result<void> AccountStore::SetPhone(int32_t id, std::string_view phone) {
    return SetContact(kSetPhone, id, [&](SqlStatement& s) { s.Bind(2, phone); });
}

Result<void> AccountStore::SetEmail(int32_t id, std::string_view email) {
    return SetContact(kSetEmail, id, [&](SqlStatement& s) { s.Bind(2, email); });
}

// Stored as 1 or 0, which ContactFlag turns back into a bool.
Result<void> AccountStore::SetGuest(int32_t id, bool guest) {
    return SetContact(kSetGuest, id, [&](SqlStatement& s) { s.Bind(2, int64_t{guest ? 1 : 0}); });
}

// Reads one number as a yes or no. A missing contacts row and a failed query both mean no, so an
// account that never had a contact stored is neither a guest nor has a phone.
bool AccountStore::ContactFlag(std::string_view query, int32_t id) {
    std::lock_guard lock(m_mutex);
    auto select = SqlStatement::Prepare(m_db.get(), query);
    if (!select)
        return false;
    select->Bind(1, int64_t{id});
    const auto row = select->Step();
    return row && *row && select->Int(0) != 0;
}

bool AccountStore::IsGuest(int32_t id) {
    return ContactFlag(kSelectGuest, id);
}

bool AccountStore::HasPhone(int32_t id) {
    return ContactFlag(kSelectHasPhone, id);
}

bool AccountStore::HasEmail(int32_t id) {
    return ContactFlag(kSelectHasEmail, id);
}

// A new salt is drawn for each change, and salt and hash go out in the same UPDATE; stored apart,
// a failure between them would leave a password that never matches.
Result<void> AccountStore::SetPassword(int32_t id, std::string_view password) {
    if (password.empty())
        return MakeError("Accounts: a password is needed");
    std::lock_guard lock(m_mutex);
    const std::string salt = PasswordHash::NewSalt();
    MORVIK_TRY(set, SqlStatement::Prepare(m_db.get(), kSetPassword));
    set.Bind(1, int64_t{id}).BindBlob(2, salt).BindBlob(3, PasswordHash::Hash(salt, password));
    return set.Run();
}

// Works like Buy: refusals come back in the outcome, database errors in the Result. A taken name
// is reported before a short balance.
Result<RenameOutcome> AccountStore::Rename(int32_t id, std::string_view name, int64_t price) {
    if (name.empty())
        return MakeError("Accounts: a name is needed");
    std::lock_guard lock(m_mutex);
    RenameOutcome outcome = RenameOutcome::Renamed;
    auto done = InTransaction([&]() -> Result<bool> {
        const auto secret = Load(kSelectById, [&](SqlStatement& s) { s.Bind(1, int64_t{id}); });
        if (!secret) {
            outcome = RenameOutcome::UnknownAccount;
            return false;
        }
        const auto holder = Load(kSelectByName, [&](SqlStatement& s) { s.Bind(1, name); });
        // The holder may be the account itself: changing "ali" to "Ali" finds its own row through
        // NOCASE, and is allowed.
        if (holder && holder->account.id != id) {
            outcome = RenameOutcome::Taken;
            return false;
        }
        // 1999 coins fall short of a price of 2000, while 2000 are enough. A price of 0 suits any
        // balance that is not negative.
        if (secret->account.coins < price) {
            outcome = RenameOutcome::Short;
            return false;
        }
        MORVIK_TRY(rename, SqlStatement::Prepare(m_db.get(), kRename));
        rename.Bind(1, int64_t{id}).Bind(2, name).Bind(3, price);
        if (auto renamed = rename.Run(); !renamed)
            return Error{renamed.error()};
        return true;
    });
    if (!done)
        return Error{done.error()};
    return outcome;
}

// The results of matches. Experience lives in a table of its own, made when first needed.
namespace {

// Not part of kSchema: RecordMatch and SelectOfAccount run it before they touch the table, which
// also adds it to a database made without it.
constexpr std::string_view kExperienceSchema =
    "CREATE TABLE IF NOT EXISTS experience(account INTEGER PRIMARY KEY REFERENCES accounts(id), "
    "xp INTEGER NOT NULL)";
// Trophies stop at zero: 5 with a change of -8 gives 0, not -3.
constexpr std::string_view kAddResult =
    "UPDATE accounts SET trophies = MAX(0, trophies + ?2), coins = coins + ?3 WHERE id = ?1";
// The first match inserts the row and later ones add to it: 30 and then 20 leave 50.
constexpr std::string_view kAddExperience = "INSERT INTO experience(account, xp) VALUES(?1, ?2) "
                                            "ON CONFLICT(account) DO UPDATE SET xp = xp + ?2";
constexpr std::string_view kTallySchema =
    "CREATE TABLE IF NOT EXISTS tally(account INTEGER PRIMARY KEY REFERENCES accounts(id), "
    "won INTEGER NOT NULL DEFAULT 0, lost INTEGER NOT NULL DEFAULT 0, drew INTEGER NOT NULL DEFAULT 0)";
// Indexed by MatchOutcome: the column that counts it.
constexpr std::array<std::string_view, static_cast<size_t>(MatchOutcome::Count)> kAddOutcome = {
    "INSERT INTO tally(account, won) VALUES(?1, 1) ON CONFLICT(account) DO UPDATE SET won = won + 1",
    "INSERT INTO tally(account, lost) VALUES(?1, 1) ON CONFLICT(account) DO UPDATE SET lost = lost + 1",
    "INSERT INTO tally(account, drew) VALUES(?1, 1) ON CONFLICT(account) DO UPDATE SET drew = drew + 1",
};
// The left join gives an account that has played nothing a row of zeros, while an unknown id still
// gives no row at all.
constexpr std::string_view kSelectTally =
    "SELECT COALESCE(t.won, 0), COALESCE(t.lost, 0), COALESCE(t.drew, 0) "
    "FROM accounts a LEFT JOIN tally t ON t.account = a.id WHERE a.id = ?1";
constexpr std::string_view kSelectStanding = "SELECT a.trophies, COALESCE(e.xp, 0) FROM accounts a "
                                             "LEFT JOIN experience e ON e.account = a.id WHERE a.id = ?1";

// The statement standing on the one row `sql` selects for the account, once `schema`'s table exists.
std::optional<SqlStatement> SelectOfAccount(sqlite3* db, std::string_view schema, std::string_view sql,
                                            int32_t id) {
    // The table has to exist before the query is prepared, since SQLite resolves table names at
    // that point.
    if (!SqlStatement::Execute(db, schema))
        return std::nullopt;
    auto select = SqlStatement::Prepare(db, sql);
    if (!select)
        return std::nullopt;
    select->Bind(1, int64_t{id});
    const auto row = select->Step();
    if (!row || !*row)
        return std::nullopt;
    // Moved out still standing on its row, so the caller reads the columns straight away and must
    // not step it again.
    return std::move(select).value();
}

} // namespace

// Takes no lock of its own, as RecordMatch and Standing already hold it when they call.
std::optional<MatchStanding> AccountStore::LoadStanding(int32_t id) {
    auto select = SelectOfAccount(m_db.get(), kExperienceSchema, kSelectStanding, id);
    if (!select)
        return std::nullopt;
    return MatchStanding{static_cast<int32_t>(select->Int(0)), select->Int(1)};
}

// Adds one match to the balances, the experience and the tally in a single transaction, then
// returns the new standing. Unlike Credit, it reports an unknown account as an error.
Result<MatchStanding> AccountStore::RecordMatch(int32_t id, const MatchReward& reward) {
    std::lock_guard lock(m_mutex);
    // Both tables are made up front, because the inserts below cannot be prepared while their
    // tables are absent.
    for (auto schema : {kExperienceSchema, kTallySchema})
        if (auto made = SqlStatement::Execute(m_db.get(), schema); !made)
            return Error{made.error()};
    const auto outcome = static_cast<size_t>(reward.outcome);
    // Keeps the index into kAddOutcome in range. Count itself is refused, and so is a negative
    // value, which becomes a huge size_t. Done before the transaction, so nothing has to be
    // undone.
    if (outcome >= kAddOutcome.size())
        return MakeError("Accounts: no such match outcome");
    bool known = false;
    auto done = InTransaction([&]() -> Result<bool> {
        MORVIK_TRY(update, SqlStatement::Prepare(m_db.get(), kAddResult));
        update.Bind(1, int64_t{id}).Bind(2, int64_t{reward.trophies}).Bind(3, reward.coins);
        if (auto updated = update.Run(); !updated)
            return Error{updated.error()};
        // Counts the rows of the latest statement, so it must be read before the inserts. A
        // matched row counts even if its values stay the same; 0 means that no account has this
        // id.
        known = sqlite3_changes(m_db.get()) == 1;
        // Returning false rolls back without an error, so known carries the reason out to the test
        // after the transaction. Going on would give rows in the other tables to an account that
        // does not exist.
        if (!known)
            return false;
        MORVIK_TRY(add, SqlStatement::Prepare(m_db.get(), kAddExperience));
        add.Bind(1, int64_t{id}).Bind(2, reward.experience);
        if (auto added = add.Run(); !added)
            return Error{added.error()};
        MORVIK_TRY(count, SqlStatement::Prepare(m_db.get(), kAddOutcome[outcome]));
        count.Bind(1, int64_t{id});
        if (auto counted = count.Run(); !counted)
            return Error{counted.error()};
        return true;
    });
    if (!done)
        return Error{done.error()};
    if (!known)
        return MakeError("Accounts: no account " + std::to_string(id));
    // Read back rather than worked out, so the stop at zero and the experience gathered earlier
    // are included.
    const auto standing = LoadStanding(id);
    if (!standing)
        return MakeError("Accounts: cannot read the standing of " + std::to_string(id));
    return *standing;
}

// An account without matches has its trophies and 0 experience; an unknown one gives nullopt.
std::optional<MatchStanding> AccountStore::Standing(int32_t id) {
    std::lock_guard lock(m_mutex);
    return LoadStanding(id);
}

std::optional<MatchTally> AccountStore::Tally(int32_t id) {
    std::lock_guard lock(m_mutex);
    auto select = SelectOfAccount(m_db.get(), kTallySchema, kSelectTally, id);
    if (!select)
        return std::nullopt;
    // The order is won, lost, drew, as in kSelectTally.
    return MatchTally{static_cast<int32_t>(select->Int(0)), static_cast<int32_t>(select->Int(1)),
                      static_cast<int32_t>(select->Int(2))};
}

} // namespace morvik::devserver
