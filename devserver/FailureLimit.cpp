/*
 * Counts failures in two maps under one mutex; an absent key means zero.
 */
#include "devserver/FailureLimit.h"

namespace morvik::devserver {

namespace {

// Uses find, not operator[], so that asking adds no entry.
template <typename Key>
int CountOf(const std::map<Key, int>& counts, Key key) {
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

} // namespace

bool FailureLimit::Blocked(uint64_t connection, std::optional<int32_t> account) const {
    std::lock_guard lock(m_mutex);
    // The fifth failure brings a count to 5, so the sixth try is the first one blocked.
    return CountOf(m_connections, connection) >= kMaxFailures ||
           (account && CountOf(m_accounts, *account) >= kMaxFailures);
}

void FailureLimit::Failed(uint64_t connection, std::optional<int32_t> account) {
    std::lock_guard lock(m_mutex);
    // operator[] starts a new key at 0.
    ++m_connections[connection];
    if (account)
        ++m_accounts[*account];
}

void FailureLimit::Succeeded(int32_t account) {
    std::lock_guard lock(m_mutex);
    m_accounts.erase(account);
}

void FailureLimit::Closed(uint64_t connection) {
    std::lock_guard lock(m_mutex);
    m_connections.erase(connection);
}

} // namespace morvik::devserver
