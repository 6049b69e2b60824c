/*
 * Passes the link's requests on to the shell and the dispatch table through handles looked up on
 * each call, so a request whose target is gone does nothing.
 */
#include "menu/MenuSceneSeams.h"

#include "menu/CMenuUIHandle.h"
#include "menu/MenuDispatch.h"
#include "net/CMenuSvLink.h"
#include "startup/CDownloadHandler.h"

namespace morvik::menu {

// The shell handle must be set before this call, or the shell is not given the link.
void MenuSceneSeams::Connect(net::CMenuSvLink& link) {
    link.seams = engine::Handle<net::MenuLinkSeams>(*this);
    if (auto* s = shell.Get())
        s->link = engine::Handle<net::CMenuSvLink>(link);
}

void MenuSceneSeams::StartDownloads() {
    startup::CDownloadHandler::b_startDL = true;
}

void MenuSceneSeams::Boot() {
    if (auto* s = shell.Get())
        s->Boot();
}

void MenuSceneSeams::HideConnecting() {
    if (auto* s = shell.Get())
        s->HideConnecting();
}

void MenuSceneSeams::ShowLostConnection() {
    if (auto* s = shell.Get())
        s->ShowLostConnection();
}

// Without a shell the answer is false.
bool MenuSceneSeams::IsLoadingGameScene() const {
    auto* s = shell.Get();
    return s && s->isLoadingGameScene;
}

bool MenuSceneSeams::IsRegistrationInProgress() const {
    return MenuDispatch::IsRegistrationInProgress();
}

// Dispatch's result is dropped, so an unknown command passes without notice.
void MenuSceneSeams::Dispatch(net::CMenuSvLink& link, const net::MessageLine& line) {
    if (auto* d = dispatch.Get())
        d->Dispatch(link, line);
}

} // namespace morvik::menu
