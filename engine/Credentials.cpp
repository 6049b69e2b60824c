/*
 * Opens one credential store at first use and hands out that same store until Reset drops it.
 */
#include "engine/Credentials.h"

#include "engine/DataFolder.h"

#include <memory>

namespace morvik::engine {

namespace {
struct State {
    std::unique_ptr<platform::CredentialStore> store;
    platform::CredentialStore::Backend backend = platform::CredentialStore::Backend::Automatic;
};
State& state() {
    static State s;
    return s;
}
} // namespace

platform::CredentialStore& Credentials::Store() {
    auto& s = state();
    if (!s.store)
        s.store = std::make_unique<platform::CredentialStore>(DataFolder::Root(), s.backend);
    return *s.store;
}

// Opens nothing itself: the next Store call does, with this backend. References from earlier Store
// calls are invalid afterwards.
void Credentials::Reset(platform::CredentialStore::Backend backend) {
    auto& s = state();
    s.store.reset();
    s.backend = backend;
}

} // namespace morvik::engine
