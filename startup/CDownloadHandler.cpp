#include "startup/CDownloadHandler.h"

#include "engine/GameObject.h"

namespace morvik::startup {

void CDownloadHandler::Awake() {
    if (instance && instance != this) {
        engine::GameObject::Destroy(this);
        return;
    }
    instance = this;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void CDownloadHandler::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

engine::Routine CDownloadHandler::GetRoleGuide(bool alreadyhas, std::string filename, std::string url) {
    m_roleGuideRequests.push_back({alreadyhas, std::move(filename), std::move(url)});
    co_return;
}

engine::Routine CDownloadHandler::IEGetSponsers(SponsorMediaLists lists) {
    m_sponsorRequests.push_back(std::move(lists));
    co_return;
}

} // namespace morvik::startup
