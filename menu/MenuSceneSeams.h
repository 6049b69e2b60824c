#pragma once
// MenuSceneSeams: what the menu link asks of the menu scene, done by the scene's own parts: the shell
// (CMenuUIHandle) boots, hides its connecting cloud and shows the lost-connection panel; the dispatch
// table (MenuDispatch) handles the received lines; the download handler's sponsor media are released.

#include "engine/Handle.h"
#include "net/MenuLinkSeams.h"

namespace morvik::menu {

class CMenuUIHandle;
class MenuDispatch;

class MenuSceneSeams final : public net::MenuLinkSeams {
public:
    engine::Handle<CMenuUIHandle> shell;
    engine::Handle<MenuDispatch> dispatch;

    // Gives the link these seams and the shell the link it logs in with.
    void Connect(net::CMenuSvLink& link);

    void StartDownloads() override;
    void Boot() override;
    void HideConnecting() override;
    void ShowLostConnection() override;
    bool IsLoadingGameScene() const override;
    bool IsRegistrationInProgress() const override;
    void Dispatch(net::CMenuSvLink& link, const net::MessageLine& line) override;
};

} // namespace morvik::menu
