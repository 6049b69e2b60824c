/*
 * Keeps one live handler for each catalogue kind in an array indexed by the kind: Awake claims the
 * slot, For reads it and the destructor frees it.
 */
#include "startup/CatalogueHandler.h"

#include "engine/GameObject.h"

namespace morvik::startup {

namespace {
std::array<CatalogueHandler*, static_cast<size_t>(CatalogueKind::Count)>& Registry() {
    static std::array<CatalogueHandler*, static_cast<size_t>(CatalogueKind::Count)> handlers{};
    return handlers;
}
} // namespace

CatalogueHandler::~CatalogueHandler() {
    auto& slot = Registry()[static_cast<size_t>(m_kind)];
    // A duplicate that never got the slot must not empty it for the registered handler.
    if (slot == this)
        slot = nullptr;
}

void CatalogueHandler::Awake() {
    auto& slot = Registry()[static_cast<size_t>(m_kind)];
    if (slot && slot != this) {
        // One handler a kind for the whole process.
        engine::GameObject::Destroy(this);
        return;
    }
    slot = this;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
}

CatalogueHandler* CatalogueHandler::For(CatalogueKind kind) {
    return Registry()[static_cast<size_t>(kind)];
}

// Waits for nothing; a later text replaces the earlier one.
engine::Routine CatalogueTextKeeper::Check(std::string json) {
    m_text = std::move(json);
    ++m_checks;
    co_return;
}

} // namespace morvik::startup
