#pragma once
// A catalogue handler: the process-wide component that turns one catalogue's JSON array text into its
// tables. The loading road finds each by its kind, so the road does not depend on the folders the
// handlers live in.

#include "engine/Component.h"
#include "startup/CatalogueKind.h"

#include <string>

namespace morvik::startup {

class CatalogueHandler : public engine::Component {
public:
    explicit CatalogueHandler(CatalogueKind kind) : m_kind(kind) {}
    ~CatalogueHandler() override;

    // Ends when every entry of the catalogue is loaded.
    virtual engine::Routine Check(std::string json) = 0;

    // The live handler of a kind, or nullptr.
    static CatalogueHandler* For(CatalogueKind kind);
    CatalogueKind kind() const { return m_kind; }

protected:
    // Registers this handler for its kind and keeps it across scene loads.
    void Awake() override;

private:
    CatalogueKind m_kind;
};

// Keeps the text of a catalogue whose tables are not read yet, so the road can hand it over.
class CatalogueTextKeeper final : public CatalogueHandler {
public:
    using CatalogueHandler::CatalogueHandler;
    engine::Routine Check(std::string json) override;
    const std::string& text() const { return m_text; }
    int checks() const { return m_checks; }

private:
    std::string m_text;
    int m_checks = 0;
};

} // namespace morvik::startup
