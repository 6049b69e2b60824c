#pragma once
// The finding screen built from its layout file under a canvas, with its controllers, in a harness of
// its own (no link: what would be sent goes nowhere).

#include "engine/Scene.h"
#include "engine/ui/WidgetBuilders.h"
#include "menu/CFind_PlaygroundHandler.h"
#include "menu/FindingScreen.h"
#include "menu/FindingWidgets.h"
#include "menu/LobbyChat.h"
#include "net/IpPort.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <memory>

namespace morvik::test {

struct LobbyScreenFixture : ::testing::Test {
    std::unique_ptr<Harness> h = std::make_unique<Harness>();
    menu::FindingWidgets widgets;
    menu::FindingScreen* finding = nullptr;
    menu::CFind_PlaygroundHandler* ground = nullptr;

    void SetUp() override {
        net::IpPort::ResetAll();
        auto& canvas = engine::ui::AddCanvas(h->scene(), "Canvas", 0, {1080, 1920});
        widgets = menu::LoadFinding(canvas.gameObject());
        ASSERT_NE(widgets.root, nullptr);
        auto& controllers = h->scene().CreateObject("Lobby");
        finding = &controllers.AddComponent<menu::FindingScreen>();
        auto& chat = controllers.AddComponent<menu::LobbyChat>();
        ground = &controllers.AddComponent<menu::CFind_PlaygroundHandler>();
        widgets.ApplyTo(*finding, chat, *ground);
        h->Step();
    }
    void TearDown() override {
        h.reset();
        net::IpPort::ResetAll();
    }
};

} // namespace morvik::test
