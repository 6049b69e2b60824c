/*
 * Drives one list row through handles to its child widgets. Bind must come first, since it finds
 * those children by path; until then the other methods have no widget to change. Setup stores the
 * name that Cross later measures to size its strike. The checks and their marks keep no flags of
 * their own here: the widgets' active state is the only record, and the Is methods read it back.
 */
#include "game/C_GamePlayerListItem.h"

#include "platform/Utf.h"

#include <array>

namespace morvik::game {

namespace {

// SetActive is called only on a real change, so repeated calls with the same state cost nothing
// more.
void Show(engine::GameObject* object, bool on) {
    if (object && object->activeSelf() != on)
        object->SetActive(on);
}

bool Shown(engine::GameObject* object) {
    return object && object->activeSelf();
}

// Gives an empty handle both when the child is missing and when it lacks the component; Bind
// reports either as false.
template <typename T>
engine::Handle<T> Find(engine::GameObject& root, std::string_view path) {
    auto* object = root.Find(path);
    return engine::Handle<T>(object ? object->GetComponent<T>() : nullptr);
}

// The cross-out's colour by the revealed role's team; other teams and no role take the last.
constexpr std::array<engine::Color, 3> kTeamColours = {
    {{0, 0.59f, 0, 1}, {0.6f, 0, 0, 1}, {0.4f, 0.4f, 0.4f, 1}}};
constexpr engine::Color kNoTeamColour{0.06f, 0.06f, 0.12f, 1};

} // namespace

// Widgets that are found stay bound even when the result is false. The number shown is one above
// the index, so index 0 reads "1".
bool C_GamePlayerListItem::Bind(engine::GameObject& object, int32_t index) {
    id = index;
    row = engine::Handle<engine::GameObject>(object);
    name = Find<engine::ui::Text>(object, "name");
    number = Find<engine::ui::Text>(object, "number");
    voteCount = Find<engine::ui::Text>(object, "voteCount");
    check1 = Find<engine::ui::Button>(object, "Button_Check1");
    check2 = Find<engine::ui::Button>(object, "Button_Check2");
    options = Find<engine::ui::Button>(object, "butt_options");
    check1_x = engine::Handle<engine::GameObject>(object.Find("Button_Check1/check1_x"));
    check2_x = engine::Handle<engine::GameObject>(object.Find("Button_Check2/check2_x"));
    cross = Find<engine::ui::Text>(object, "cross");
    xCross = engine::Handle<engine::GameObject>(object.Find("xCross"));
    if (auto* n = number.Get())
        n->SetText(std::to_string(index + 1));
    return name && number && voteCount && check1 && check2 && check1_x && check2_x && cross && xCross &&
           options;
}

// The leading space is only in the shown text; playerName stays without it, and Cross allows for
// it.
void C_GamePlayerListItem::Setup(const std::string& shownName) {
    playerName = shownName;
    if (auto* n = name.Get())
        n->SetText(" " + shownName);
}

void C_GamePlayerListItem::ActivateCheck1(bool on) {
    if (auto* c = check1.Get())
        Show(&c->gameObject(), on);
}
void C_GamePlayerListItem::ActivateCheck2(bool on) {
    if (auto* c = check2.Get())
        Show(&c->gameObject(), on);
}
void C_GamePlayerListItem::ToggleCheck1(bool on) {
    Show(check1_x.Get(), on);
}
void C_GamePlayerListItem::ToggleCheck2(bool on) {
    Show(check2_x.Get(), on);
}
bool C_GamePlayerListItem::IsCheck1Shown() const {
    auto* c = check1.Get();
    return c && c->gameObject().activeSelf();
}
bool C_GamePlayerListItem::IsCheck2Shown() const {
    auto* c = check2.Get();
    return c && c->gameObject().activeSelf();
}
// Reads the mark's own flag, not that of the check it sits under, so a mark can count as shown
// while its check is hidden.
bool C_GamePlayerListItem::IsMark1Shown() const {
    return Shown(check1_x.Get());
}
bool C_GamePlayerListItem::IsMark2Shown() const {
    return Shown(check2_x.Get());
}

// Only -1 hides the label; a count of 0 is shown as "0".
void C_GamePlayerListItem::Voted(int32_t votes) {
    auto* label = voteCount.Get();
    if (!label)
        return;
    if (votes == -1) {
        label->SetText("0");
        Show(&label->gameObject(), false);
        return;
    }
    label->SetText(std::to_string(votes));
    Show(&label->gameObject(), true);
}

void C_GamePlayerListItem::Cross(int32_t team, bool hasRole) {
    auto* label = cross.Get();
    if (!label)
        return;
    Show(&label->gameObject(), true);
    Show(xCross.Get(), true);
    // The strike is a run of underscores, one for each decoded character and one for the space
    // added by Setup. Decoding matters because a UTF-8 name can have more bytes than characters: a
    // name of 3 two-byte letters gets 4 underscores, not 7.
    label->SetText(label->text() + std::string(platform::DecodeUtf8Lossy(playerName).size() + 1, '_'));
    if (auto* n = number.Get())
        Show(&n->gameObject(), false);
    // The range check guards the array index. With a role, team 1 takes the second colour; team 3
    // or -1 takes kNoTeamColour.
    const bool known = hasRole && team >= 0 && team < static_cast<int32_t>(kTeamColours.size());
    const engine::Color colour = known ? kTeamColours[static_cast<size_t>(team)] : kNoTeamColour;
    label->SetColor(colour);
    // Without a role only the underscores are coloured, and xCross keeps the colour it has.
    if (hasRole)
        if (auto* image = xCross.Get())
            if (auto* graphic = image->GetComponent<engine::ui::Image>())
                graphic->SetColor(colour);
}

} // namespace morvik::game
