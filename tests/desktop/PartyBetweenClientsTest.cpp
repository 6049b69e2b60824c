// Two clients in one party room of the local menu server. The real program, headless and driven by a
// script, registers as a guest, makes the room from the party tab, invites the only other player online
// from the invite list, waits for her member row, picks a second mode and dumps its tree. This process
// is that other player, "ali", on the program's own menu scene: it accepts the invitation through its
// menu link (the notification list has no rows to click yet), sees both member rows, and its play
// screen follows the host's modes. The host's rows come from the dump.
#include "engine/ui/Text.h"
#include "menu/CMenuUIHandle.h"
#include "menu/PlayPartyHandler.h"
#include "net/CMenuSvLink.h"
#include "tests/desktop/MenuScriptSteps.h"
#include "tests/desktop/ProgramRun.h"
#include "tests/devserver/ProgramMenuFixture.h"
#include "tests/support/PlayScreenPaths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <future>
#include <map>
#include <thread>

namespace morvik::devserver::test {
namespace {

using namespace std::chrono_literals;
using menu::MenuReceived;
using menu::PlayPartyHandler;
using nlohmann::json;

using morvik::test::kPlayBody;
using morvik::test::kPlayPages;
constexpr std::string_view kHost = "میزبان";
constexpr std::string_view kReady = "آماده";
constexpr std::string_view kClassicTitle = "کلاسیک";

std::string At(std::string_view parent, std::string_view path) {
    return std::string(parent) + std::string(path);
}

std::string MemberRow(int i) {
    return At(kPlayPages, "Party/Members/row_member_" + std::to_string(i));
}

std::string MemberPath(int i, std::string_view part) {
    return MemberRow(i) + "/" + std::string(part);
}

// The script of the hosting program: a guest account through the play button and the first mode to the
// party tab, an invitation to the only other player listed, then the second mode once she has joined.
json HostScript() {
    const std::string invited = At(kPlayPages, "FriendList/Friends/row_friend_0");
    return morvik::test::Concat({morvik::test::GuestToPlayScreen(0),
                                 json::array({
                                     {{"click", At(kPlayBody, "Tabs/tab_party")}},
                                     {{"waitFor", MemberPath(0, "txt_name")}, {"timeout", 10}},
                                     {{"wait", 1}},
                                     {{"click", At(kPlayPages, "Party/Host/butt_invite")}},
                                     {{"waitFor", invited}, {"timeout", 10}},
                                     {{"wait", 1}},
                                     {{"click", invited}},
                                     {{"wait", 1}},
                                     {{"click", At(kPlayPages, "FriendList/butt_friendBack")}},
                                     {{"waitFor", MemberPath(1, "txt_name")}, {"timeout", 30}},
                                     {{"wait", 1}},
                                     {{"click", At(kPlayPages, "Party/Host/butt_mode")}},
                                 }),
                                 morvik::test::PickModeCard(1),
                                 json::array({
                                     {{"dumpTree", "host.json"}},
                                     // The room lasts while the other client checks that it followed.
                                     {{"wait", 8}},
                                     {{"quit", true}},
                                 })});
}

// The dump's objects by path.
std::map<std::string, json> ByPath(const json& dump) {
    std::map<std::string, json> objects;
    for (const json& entry : dump.at("objects"))
        objects[entry.at("path").get<std::string>()] = entry;
    return objects;
}

std::string TextOf(const std::map<std::string, json>& objects, const std::string& path) {
    const auto found = objects.find(path);
    return found == objects.end() || !found->second.contains("text")
               ? std::string()
               : found->second.at("text").at("set").get<std::string>();
}

bool Ready(const std::future<morvik::test::Outcome>& run) {
    return run.wait_for(0s) == std::future_status::ready;
}

struct PartyBetweenClients : ProgramMenuFixture {
    static PlayPartyHandler& Party() { return *PlayPartyHandler::instance; }
    std::string Text(const std::string& path) {
        return h->Get(path).GetComponent<engine::ui::Text>()->text();
    }
    bool TwoMembers() {
        const auto* second = h->Find(MemberRow(1));
        return second && second->activeSelf() &&
               Text(MemberPath(0, "txt_name")) != Text(MemberPath(1, "txt_name"));
    }
    // Frames until the condition holds or the program has ended; paced so that the menu's clock keeps
    // near the other program's while it plays through its script.
    bool Await(std::chrono::seconds limit, const std::function<bool()>& condition) {
        h->RunUntil(
            [&] {
                std::this_thread::sleep_for(5ms);
                return condition() || Ready(program);
            },
            limit);
        return condition();
    }
    std::future<morvik::test::Outcome> program;
};

TEST_F(PartyBetweenClients, TheProgramHostsInvitesTheOtherClientBothSeeTwoRowsAndTheGuestFollowsItsMode) {
    LaunchToMainButtons();

    const auto scriptFile = dir.Write("host-script.json", HostScript().dump());
    const std::string base = server->BaseUrl();
    program = std::async(std::launch::async, [&] {
        return morvik::test::RunMorvik(dir, {},
                                       {"--headless", "--script", scriptFile.string(), "--data",
                                        (dir / "program").string(), "--content-base", base, "--sponsor-base",
                                        base},
                                       90s);
    });

    // Its invitation names its account; accepting it puts this client on the room's party page.
    ASSERT_TRUE(Await(60s, [] { return Handled(MenuReceived::Notify) > 0; }))
        << morvik::test::ReadFile(dir / "err.txt");
    auto* shell = menu::CMenuUIHandle::MenuUIHandle;
    net::CMenuSvLink::MenuSvLink->GetNotificationList();
    ASSERT_TRUE(Await(10s, [&] { return !shell->notifiItems.empty(); }));
    const std::string hostName = shell->notifiItems[0].name;
    EXPECT_NE(hostName, "ali");
    net::CMenuSvLink::MenuSvLink->AcceptInvite(std::to_string(shell->notifiItems[0].requestID));

    ASSERT_TRUE(Await(10s, [&] { return TwoMembers(); }));
    EXPECT_EQ(Text(MemberPath(0, "txt_name")), hostName);
    EXPECT_EQ(Text(MemberPath(0, "txt_state")), kHost);
    EXPECT_EQ(Text(MemberPath(1, "txt_name")), "ali");
    EXPECT_EQ(Party().lobbyStatus, PlayPartyHandler::LobbyStatus::Guest);
    ASSERT_TRUE(Await(10s, [] { return Party().CurrentModeKey() == "Simple"; }));
    ASSERT_TRUE(Await(10s, [&] { return morvik::test::IsShown(*h, "Canvas/Play/main"); }));
    EXPECT_TRUE(h->Get(At(kPlayPages, "Party/Guest")).activeSelf());
    EXPECT_FALSE(h->Get(At(kPlayPages, "Party/Host")).activeSelf());

    // The host's second mode reaches this screen.
    ASSERT_TRUE(Await(30s, [] { return Party().CurrentModeKey() == "Classic"; }))
        << morvik::test::ReadFile(dir / "err.txt");
    h->Advance(1);
    EXPECT_EQ(Text(At(kPlayBody, "txt_title")), kClassicTitle);

    ASSERT_TRUE(Await(30s, [&] { return Ready(program); }));
    const morvik::test::Outcome run = program.get();
    ASSERT_EQ(run.status, 0) << run.err;

    const json dump = json::parse(morvik::test::ReadFile(dir / "host.json"), nullptr, false);
    ASSERT_FALSE(dump.is_discarded());
    const auto objects = ByPath(dump);
    EXPECT_EQ(TextOf(objects, At(kPlayPages, "FriendList/Friends/row_friend_0/Name")), "ali")
        << "the invite list named the only other player online";
    ASSERT_TRUE(objects.contains(MemberRow(1)));
    EXPECT_TRUE(objects.at(MemberRow(1)).at("active").get<bool>()) << "the host shows a second row";
    EXPECT_EQ(TextOf(objects, MemberPath(0, "txt_name")), hostName) << "the host's own row first";
    EXPECT_EQ(TextOf(objects, MemberPath(0, "txt_state")), kHost);
    EXPECT_EQ(TextOf(objects, MemberPath(1, "txt_name")), "ali") << "the guest who accepted";
    EXPECT_EQ(TextOf(objects, MemberPath(1, "txt_state")), kReady);
    EXPECT_EQ(TextOf(objects, At(kPlayBody, "txt_title")), kClassicTitle)
        << "the host shows the mode it picked";
}

} // namespace
} // namespace morvik::devserver::test
