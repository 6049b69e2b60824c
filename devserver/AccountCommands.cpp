// The local menu server's registration, recovery and account changes: each request answered as the
// client expects, or refused with "HideWaiting" (which ends the client's waiting) and a log line.
#include <utility> // before Asio: Boost 1.74's awaitable.hpp uses std::exchange without it

#include "devserver/MenuServer.h"
#include "devserver/PasswordHash.h"

#include <algorithm>

namespace morvik::devserver {

namespace {

using net::Join;
using std::to_string;

// In coins; ChangeUsername charges it, while FinishRegister renames a guest for 0.
constexpr int64_t kUserNamePrice = 2000;
// In coins, paid by AddPhoneNumber2 for an account's first number.
constexpr int64_t kPhoneReward = 20;
constexpr size_t kMinName = 4;
constexpr size_t kMaxName = 20;

// Lengths are in bytes and the ranges are plain ASCII, whatever the locale: "abc" is too short,
// "abcd" passes, and a space or an accented letter is refused.
bool NameAllowed(std::string_view name) {
    return name.size() >= kMinName && name.size() <= kMaxName &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

// Random text from OpenSSL's generator: hexadecimal for passwords, decimal for name suffixes.
std::string RandomHex() {
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string out;
    for (const char byte : PasswordHash::NewSalt()) {
        const auto b = static_cast<unsigned char>(byte);
        // The high half comes first, so byte 0xA7 gives "a7". Without the unsigned cast a byte of
        // 0x80 or more could be negative and index outside kHex.
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 15]);
    }
    return out;
}

// Draws one digit from each byte of a fresh salt, 215 giving 5, so the result cannot be longer
// than a salt, whatever the count.
std::string RandomDigits(size_t count) {
    std::string out;
    for (const char byte : PasswordHash::NewSalt().substr(0, count))
        out.push_back(static_cast<char>('0' + static_cast<unsigned char>(byte) % 10));
    return out;
}

// The purpose is part of the key, so a code issued for "reset 555" does not answer for "add 7
// 555". Both steps of an exchange must build the key from the same parts.
std::string CodeKey(std::string_view purpose, std::string_view where) {
    return std::string(purpose) + " " + std::string(where);
}

} // namespace

// Puts a password check behind the failure counts. A blocked caller is turned away before check
// runs, so even the right password fails then. A miss counts against the connection and, if one is
// given, the account; a hit is reported under the id that check found.
std::optional<Account> MenuServer::Checked(ConnectionId from, std::optional<int32_t> account,
                                           const std::function<std::optional<Account>()>& check) {
    if (m_failures.Blocked(from, account)) {
        m_log.Write("menu #" + to_string(from) + ": login refused after too many failures");
        return std::nullopt;
    }
    auto found = check();
    if (!found) {
        m_failures.Failed(from, account);
        return std::nullopt;
    }
    m_failures.Succeeded(found->id);
    return found;
}

void MenuServer::SendCode(const std::string& key, std::string_view to) {
    const std::string code = m_codes.Issue(key);
    // Nothing here can send a text message or an e-mail: the log stands in for them.
    m_log.Write("menu: code for " + std::string(to) + ": " + code);
}

// A wrong code counts against the connection alone, as no account need be known yet. Once blocked,
// the connection is refused before the code is looked at, and that refusal adds no further
// failure.
bool MenuServer::CodeRight(ConnectionId from, const std::string& key, std::string_view code) {
    if (m_failures.Blocked(from))
        return false;
    if (m_codes.Check(key, code) == CodeCheck::Right)
        return true;
    m_failures.Failed(from);
    return false;
}

// Returns nothing, so that handlers can leave with "return Refuse(...)" and send exactly one
// refusal.
void MenuServer::Refuse(ConnectionId from, std::string_view why) {
    m_log.Write("menu #" + to_string(from) + ": " + std::string(why));
    m_sender.Send(from, "HideWaiting");
}

// Draws again until the name is free. The result, such as "guest042917", has 11 characters and so
// passes NameAllowed. Nothing reserves it: Create claims the name, and callers still have to
// handle its failure.
std::string MenuServer::NewGuestName() {
    for (;;) {
        std::string name = "guest" + RandomDigits(6);
        if (!m_accounts.FindByName(name))
            return name;
    }
}

void MenuServer::Register(ConnectionId from, const net::MessageLine& line) {
    const std::string& name = line.Item(1);
    const std::string& password = line.Item(2);
    const std::string& email = line.Item(3);
    if (!NameAllowed(name) || password.empty())
        return Refuse(from, "registration with an unusable name or password refused");
    // No look-up comes first: a taken name makes the insert fail on the unique column, and that
    // error becomes the refusal.
    auto made = m_accounts.Create(name, password);
    if (!made)
        return Refuse(from, "registration refused: " + made.error());
    // The address is optional, and a failure to store it is ignored, since the account already
    // exists and can be used without one.
    if (!email.empty())
        (void)m_accounts.SetEmail(made->id, email);
    m_log.Write("menu: account " + to_string(made->id) + " registered");
    m_sender.Send(from, "RegistrationDone");
}

// The reply has to carry the generated name and password: the store keeps only a salted hash, so
// the password cannot be told to the client later.
void MenuServer::RegisterAsGuest(ConnectionId from, const net::MessageLine&) {
    const std::string name = NewGuestName();
    const std::string password = RandomHex();
    auto made = m_accounts.Create(name, password);
    if (!made)
        return Refuse(from, "guest registration failed: " + made.error());
    (void)m_accounts.SetGuest(made->id, true);
    m_log.Write("menu: guest account " + to_string(made->id) + " made");
    m_sender.Send(from, Join("RegisteredAsGuest", {name, password}));
}

// Turns the guest account that is logged in into a full one. The id stays the same, so coins,
// items and results are kept; the name and password are replaced and the guest mark is cleared
// last.
void MenuServer::FinishRegister(ConnectionId from, const net::MessageLine& line) {
    const std::string& name = line.Item(1);
    const std::string& password = line.Item(2);
    const std::string& email = line.Item(3);
    const auto user = UserOf(from);
    if (!user || !m_accounts.IsGuest(*user))
        return Refuse(from, "completion without a guest login refused");
    if (!NameAllowed(name) || password.empty())
        return Refuse(from, "completion with an unusable name or password refused");
    // The rename goes first because a taken name is the likely refusal, and at this point nothing
    // has been changed yet. Keeping the guest name is allowed, as the holder is then the account
    // itself.
    const auto renamed = m_accounts.Rename(*user, name, 0);
    if (!renamed || *renamed != RenameOutcome::Renamed)
        return Refuse(from, "completion refused: the name is taken");
    if (auto set = m_accounts.SetPassword(*user, password); !set)
        return Refuse(from, "completion failed: " + set.error());
    if (!email.empty())
        (void)m_accounts.SetEmail(*user, email);
    (void)m_accounts.SetGuest(*user, false);
    m_sender.Send(from, Join("RegistrationComplete", {name, password}));
}

void MenuServer::RegisterWithPhoneNumber(ConnectionId from, const net::MessageLine& line) {
    const std::string& number = line.Item(1);
    // An early test that saves sending a useless code. The number is not held until the second
    // step, where the unique phone column decides.
    if (number.empty() || m_accounts.FindByPhone(number))
        return Refuse(from, "phone registration refused: no number, or one bound already");
    // The code is tied to a ticket, which the client hands back in place of a user id.
    const std::string ticket = RandomDigits(8);
    // For number 555 and ticket 12345678 the key is "register 555 12345678". The client must send
    // both back unchanged, or RegisterWithPhoneNumber2 looks under another key.
    SendCode(CodeKey("register", number + " " + ticket), number);
    m_sender.Send(from, Join("codeSentRegister", {number, ticket}));
}

// The second step: the account is made once the code has proved right, with a generated name and
// password as for a guest.
void MenuServer::RegisterWithPhoneNumber2(ConnectionId from, const net::MessageLine& line) {
    const std::string& number = line.Item(1);
    const std::string& code = line.Item(2);
    const std::string& ticket = line.Item(3);
    if (!CodeRight(from, CodeKey("register", number + " " + ticket), code))
        return Refuse(from, "phone registration: wrong code");
    const std::string name = NewGuestName();
    const std::string password = RandomHex();
    auto made = m_accounts.Create(name, password);
    if (!made)
        return Refuse(from, "phone registration failed: " + made.error());
    if (auto bound = m_accounts.SetPhone(made->id, number); !bound)
        return Refuse(from, "phone registration failed: " + bound.error());
    // The player chooses a name and password next, or later as a guest does.
    (void)m_accounts.SetGuest(made->id, true);
    m_log.Write("menu: account " + to_string(made->id) + " registered by phone");
    // The order is id, password, name, while RegisteredAsGuest puts the name before the password.
    m_sender.Send(from, Join("registerationDone2", {to_string(made->id), password, name}));
}

void MenuServer::ForgetPasswordWithPhoneNumber(ConnectionId from, const net::MessageLine& line) {
    const std::string& number = line.Item(1);
    if (!m_accounts.FindByPhone(number))
        return Refuse(from, "recovery for an unknown phone number");
    // Keyed by the number alone, as nobody is logged in; ChangePasswordWithToken gets the same
    // number back and rebuilds the key.
    SendCode(CodeKey("reset", number), number);
    m_sender.Send(from, "codeSentForget");
}

// Recovery by e-mail shares the "reset" purpose and the reply with recovery by phone, so one
// second step serves both.
void MenuServer::PassRecovery(ConnectionId from, const net::MessageLine& line) {
    const std::string& email = line.Item(1);
    if (!m_accounts.FindByEmail(email))
        return Refuse(from, "recovery for an unknown e-mail address");
    SendCode(CodeKey("reset", email), email);
    m_sender.Send(from, "codeSentForget");
}

void MenuServer::ChangePasswordWithToken(ConnectionId from, const net::MessageLine& line) {
    const std::string& where = line.Item(1);
    const std::string& code = line.Item(2);
    const std::string& password = line.Item(3);
    // The client does not say which kind of contact it sends, so it is tried as a phone number and
    // then as an e-mail address.
    auto account = m_accounts.FindByPhone(where);
    if (!account)
        account = m_accounts.FindByEmail(where);
    // The code is tested last: an unknown contact or an empty new password is refused without
    // trying the code or counting a failure.
    if (!account || password.empty() || !CodeRight(from, CodeKey("reset", where), code)) {
        m_log.Write("menu #" + to_string(from) + ": password reset refused");
        // An id of -1 marks the failure; success sends the same message with the password, the id
        // and the name.
        m_sender.Send(from, Join("passwordReset", {"", "-1", ""}));
        // The form stays open for another try.
        m_sender.Send(from, "HideWaiting");
        return;
    }
    if (auto set = m_accounts.SetPassword(account->id, password); !set)
        return Refuse(from, "password reset failed: " + set.error());
    m_sender.Send(from, Join("passwordReset", {password, to_string(account->id), account->name}));
}

void MenuServer::ChangePassword(ConnectionId from, const net::MessageLine& line) {
    const std::string& old = line.Item(1);
    const std::string& next = line.Item(2);
    const auto user = UserOf(from);
    if (!user || next.empty())
        return Refuse(from, "password change refused: no login or no new password");
    // A login is not enough: the old password is asked for again, and wrong guesses count against
    // both the connection and the account.
    if (!Checked(from, *user, [&] { return m_accounts.CheckId(*user, old); }))
        return Refuse(from, "password change refused: wrong password");
    if (auto set = m_accounts.SetPassword(*user, next); !set)
        return Refuse(from, "password change failed: " + set.error());
    m_sender.Send(from, Join("NewPassword", {next}));
}

void MenuServer::ChangeUsername(ConnectionId from, const net::MessageLine& line) {
    const std::string& name = line.Item(1);
    const auto user = UserOf(from);
    if (!user || !NameAllowed(name))
        return Refuse(from, "user-name change refused: no login or an unusable name");
    const auto renamed = m_accounts.Rename(*user, name, kUserNamePrice);
    // Read after the rename, so the balance sent has the price taken off: 2500 coins show as 500.
    const auto account = m_accounts.Find(*user);
    if (!renamed || *renamed != RenameOutcome::Renamed || !account)
        return Refuse(from, "user-name change refused: taken, or coins short");
    m_sender.Send(from, Join("NewUserName", {name}));
    SendBalances(from, *account);
}

void MenuServer::RegisterEmail(ConnectionId from, const net::MessageLine& line) {
    const std::string& email = line.Item(1);
    const auto user = UserOf(from);
    if (!user || email.find('@') == std::string::npos)
        return Refuse(from, "e-mail refused: no login or no address");
    // A later address replaces the earlier one, as an account has a single contacts row.
    if (auto set = m_accounts.SetEmail(*user, email); !set)
        return Refuse(from, "e-mail failed: " + set.error());
    m_sender.Send(from, "NewEmail");
}

void MenuServer::AddPhoneNumber(ConnectionId from, const net::MessageLine& line) {
    const std::string& number = line.Item(1);
    const auto user = UserOf(from);
    const auto holder = m_accounts.FindByPhone(number);
    // The account's own number passes, so its owner can ask for a code again. The test of user
    // comes first because the rest dereferences it.
    if (!user || number.empty() || (holder && holder->id != *user))
        return Refuse(from, "phone binding refused: no login, no number, or bound to another account");
    // With the account id in the key, as in "add 7 555", a code asked for by account 7 does not
    // bind the number to another account.
    SendCode(CodeKey("add", to_string(*user) + " " + number), number);
    m_sender.Send(from, "codeSentAdd");
}

void MenuServer::AddPhoneNumber2(ConnectionId from, const net::MessageLine& line) {
    const std::string& number = line.Item(1);
    const std::string& code = line.Item(2);
    const auto user = UserOf(from);
    if (!user || !CodeRight(from, CodeKey("add", to_string(*user) + " " + number), code))
        return Refuse(from, "phone binding: wrong code");
    // Asked before SetPhone, since afterwards the account has a number in either case. Replacing a
    // number therefore earns nothing.
    const bool first = !m_accounts.HasPhone(*user);
    if (auto bound = m_accounts.SetPhone(*user, number); !bound)
        return Refuse(from, "phone binding failed: " + bound.error());
    if (first)
        (void)m_accounts.Credit(*user, kPhoneReward, 0);
    m_sender.Send(from, "phoneNumberAdded");
    // Loaded again so that the balances include the reward.
    if (const auto account = m_accounts.Find(*user))
        SendBalances(from, *account);
}

// Needs no login. The Persian text says that this local server is for testing and keeps accounts
// on this device only.
void MenuServer::GetPrivacyPolicy(ConnectionId from, const net::MessageLine&) {
    m_sender.Send(from,
                  Join("PrivacyPolicy",
                       {"این سرور محلی برای آزمایش است و حساب ها را فقط روی همین دستگاه نگه می دارد."}));
}

} // namespace morvik::devserver
