#pragma once
// CDownloadHandler: the sponsor media and role-guide cache. Process-wide; survives scene changes so
// that its sponsor routine can wait for the menu link.
//
// So far only the entry points the loading road calls exist; they keep what they were given.

#include "engine/Component.h"

#include <string>
#include <vector>

namespace morvik::startup {

struct SponsorMediaLists {
    std::vector<int> id;
    std::vector<std::string> name;
    std::vector<std::string> url;
    std::vector<int> time;
};

class CDownloadHandler final : public engine::Component {
public:
    static inline CDownloadHandler* instance = nullptr;

    engine::Routine GetRoleGuide(bool alreadyhas, std::string filename, std::string url);
    // Started by the loading road without waiting; it outlives the loading scene.
    engine::Routine IEGetSponsers(SponsorMediaLists lists);

    struct RoleGuideRequest {
        bool alreadyhas = false;
        std::string filename;
        std::string url;
    };
    const std::vector<RoleGuideRequest>& roleGuideRequests() const { return m_roleGuideRequests; }
    const std::vector<SponsorMediaLists>& sponsorRequests() const { return m_sponsorRequests; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<RoleGuideRequest> m_roleGuideRequests;
    std::vector<SponsorMediaLists> m_sponsorRequests;
};

} // namespace morvik::startup
