#pragma once
// The local menu server's accounts in SQLite (a file, or memory): user name, salted password hash,
// user id, coin and gem balances, owned items. Statements are prepared with bound parameters only.
// Balances change only here, each change in one transaction. Safe from any thread (one lock).

#include "devserver/SqlStatement.h"
#include "platform/Result.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvik::devserver {

struct Account {
    int32_t id = 0;
    std::string name;
    int64_t coins = 0;
    int64_t gems = 0;
    int32_t trophies = 0;
};

struct OwnedItem {
    std::string id;
    bool equipped = false;
};

enum class MatchOutcome { Won, Lost, Drawn, Count };

// What one match changes for a player, and where it leaves them.
struct MatchReward {
    int32_t trophies = 0; // may be negative; the total stays at 0 or above
    int64_t coins = 0;
    int64_t experience = 0;
    MatchOutcome outcome = MatchOutcome::Drawn;
};
// The matches a player has won, lost and drawn.
struct MatchTally {
    int32_t won = 0;
    int32_t lost = 0;
    int32_t drew = 0;
};
struct MatchStanding {
    int32_t trophies = 0;
    int64_t experience = 0;
};

enum class PurchaseOutcome { Bought, UnknownAccount, AlreadyOwned, Short, Count };
enum class RenameOutcome { Renamed, UnknownAccount, Taken, Short, Count };

class AccountStore {
public:
    struct Settings {
        int64_t startCoins = 1000;
        int64_t startGems = 50;
    };

    // An empty path keeps the accounts in memory for the life of the store.
    static Result<std::unique_ptr<AccountStore>> Open(const std::filesystem::path& file, Settings settings);

    // A new account with the kinds' default items, worn. Fails on an empty or taken name or password.
    Result<Account> Create(std::string_view name, std::string_view password);
    std::optional<Account> FindByName(std::string_view name);
    std::optional<Account> Find(int32_t id);
    // The account when the password is right; none for an unknown account or a wrong password.
    std::optional<Account> CheckName(std::string_view name, std::string_view password);
    std::optional<Account> CheckId(int32_t id, std::string_view password);

    // Takes the price in one currency (the other is 0) and adds the item, or changes nothing.
    Result<PurchaseOutcome> Buy(int32_t id, std::string_view item, int64_t coins, int64_t gems);
    Result<void> Credit(int32_t id, int64_t coins, int64_t gems);
    std::vector<OwnedItem> Items(int32_t id);

    // The end of a match (the game server's): trophies, coins and experience in one transaction.
    Result<MatchStanding> RecordMatch(int32_t id, const MatchReward& reward);
    std::optional<MatchStanding> Standing(int32_t id);
    // All zero for an account that has finished no match; none for an unknown account.
    std::optional<MatchTally> Tally(int32_t id);
    // ---- Contacts, guests and account changes ----
    std::optional<Account> FindByPhone(std::string_view phone);
    std::optional<Account> FindByEmail(std::string_view email);
    std::optional<Account> CheckPhone(std::string_view phone, std::string_view password);
    // A phone number is bound to one account at most; binding it again to another fails.
    Result<void> SetPhone(int32_t id, std::string_view phone);
    Result<void> SetEmail(int32_t id, std::string_view email);
    Result<void> SetPassword(int32_t id, std::string_view password);
    // A guest's account was made by the server and waits for the player's own name and password.
    Result<void> SetGuest(int32_t id, bool guest);
    bool IsGuest(int32_t id);
    bool HasPhone(int32_t id);
    bool HasEmail(int32_t id);
    // Takes `price` coins and renames, or changes nothing.
    Result<RenameOutcome> Rename(int32_t id, std::string_view name, int64_t price);

private:
    struct Key {};

public:
    AccountStore(Key, SqlConnection db, Settings settings);

private:
    struct Secret {
        Account account;
        std::string salt;
        std::string hash;
    };
    std::optional<Secret> Load(std::string_view query, const std::function<void(SqlStatement&)>& bind);
    // Sets one contact field of the account's row, made when missing.
    bool ContactFlag(std::string_view query, int32_t id);
    Result<void> SetContact(std::string_view update, int32_t id,
                            const std::function<void(SqlStatement&)>& bind);
    static std::optional<Account> Verified(std::optional<Secret> secret, std::string_view password);
    Result<void> InTransaction(const std::function<Result<bool>()>& work); // work: false rolls back
    std::optional<MatchStanding> LoadStanding(int32_t id);

    std::mutex m_mutex;
    SqlConnection m_db;
    const Settings m_settings;
};

} // namespace morvik::devserver
