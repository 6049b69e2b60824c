#pragma once
// The process's protected credential store, kept in the data folder when no Secret Service answers.
// Never logged; never in Prefs. Main thread only.

#include "platform/CredentialStore.h"

namespace morvik::engine {

class Credentials {
public:
    // Opened on first use in DataFolder::Root().
    static platform::CredentialStore& Store();
    // Tests and hosts pick the backend (the file backend needs no desktop session).
    static void
    Reset(platform::CredentialStore::Backend backend = platform::CredentialStore::Backend::Automatic);
};

} // namespace morvik::engine
