#pragma once
// Failed logins and wrong codes, counted per account and per connection: once either count reaches
// kMaxFailures, further tries are refused without being checked. A good login clears its account's
// count; a connection's count lasts as long as the connection. Safe from any thread.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

namespace morvik::devserver {

class FailureLimit {
public:
    static constexpr int kMaxFailures = 5;

    bool Blocked(uint64_t connection, std::optional<int32_t> account = std::nullopt) const;
    void Failed(uint64_t connection, std::optional<int32_t> account = std::nullopt);
    void Succeeded(int32_t account);
    void Closed(uint64_t connection);

private:
    mutable std::mutex m_mutex;
    std::map<uint64_t, int> m_connections;
    std::map<int32_t, int> m_accounts;
};

} // namespace morvik::devserver
