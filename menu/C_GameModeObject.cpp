/*
 * Fills one mode card and loads its pictures one after the other. BindParts comes first; after
 * that each SetupGameMode resets the card, writes the texts and starts LoadPicture for what the
 * mode lacks. The banner is fetched before the logo, and Show ends the chain by drawing both and
 * hiding the loading animation. m_setup ties every picture callback to the set-up that asked for
 * it.
 */
#include "menu/C_GameModeObject.h"

#include "engine/ui/Button.h"
#include "menu/ChildPart.h"
#include "menu/PlayPartyHandler.h"
#include "startup/ImageUtils.h"
#include "ui/ShowPicture.h"

namespace morvik::menu {

void C_GameModeObject::BindParts() {
    auto& card = gameObject();
    mainTitle = ChildPart<engine::ui::Text>(card, "txt_title");
    motto = ChildPart<engine::ui::Text>(card, "txt_motto");
    description = ChildPart<engine::ui::Text>(card, "txt_description");
    countDown = ChildPart<engine::ui::Text>(card, "txt_countDown");
    logo = ChildPart<engine::ui::Image>(card, "img_logo");
    background = ChildPart<engine::ui::Image>(card, "img_background");
    if (auto* group = card.GetComponent<engine::ui::CanvasGroup>())
        canvasGroup = engine::Handle<engine::ui::CanvasGroup>(*group);
    if (auto* loading = card.Find("obj_loading"))
        loadingAnimation = engine::Handle<engine::GameObject>(*loading);
    // Adds a component and, below, a click listener, so BindParts is meant to run once per card; a
    // second call would add another timer.
    timer = engine::Handle<CountDown>(card.AddComponent<CountDown>());
    if (auto* button = card.GetComponent<engine::ui::Button>())
        button->onClick.AddListener(*this, [this] { ChooseGameMode(); });
}

void C_GameModeObject::SetupGameMode(GameMode mode) {
    // Raised before anything else changes, so a callback still holding the old number fails its
    // check in LoadPicture.
    ++m_setup;
    m_request = {};
    gameMode = std::move(mode);
    // The old sprites go first, as a reused card would otherwise show the former mode's pictures
    // while the new ones load.
    if (auto* b = background.Get()) {
        b->sprite = nullptr;
        b->SetColor(brown);
    }
    if (auto* l = logo.Get())
        l->sprite = nullptr;
    if (auto* loading = loadingAnimation.Get())
        loading->SetActive(true);
    if (auto* group = canvasGroup.Get())
        group->SetAlpha(gameMode.state == 1 ? 1.0f : kDimmed);
    if (auto* t = mainTitle.Get())
        t->SetText(gameMode.title);
    if (auto* t = description.Get())
        t->SetText(gameMode.shortDescription);
    if (auto* t = motto.Get())
        t->SetText(gameMode.motto);
    // Must precede the label changes: a timer still running for the former mode would write over
    // the new text.
    if (auto* t = timer.Get())
        t->Stop();
    if (auto* label = countDown.Get()) {
        label->SetText(gameMode.countDownText);
        label->gameObject().SetActive(!gameMode.countDownText.empty());
        // A ready-made text wins over the live count. With no text and countdown 90 the label is
        // hidden just above, then Begin shows it again; with countdown 0 it stays hidden.
        if (gameMode.countDownText.empty() && gameMode.countdown > 0 && timer.Get())
            timer->Begin(*label, gameMode.countdown, gameMode.state);
    }
    // A mode may arrive with pictures already loaded. With both present Show runs at once; with
    // only the banner present just the logo is fetched.
    if (!gameMode.banner)
        LoadPicture(true);
    else if (!gameMode.logo)
        LoadPicture(false);
    else
        Show();
}

void C_GameModeObject::LoadPicture(bool banner) {
    const startup::ImageFile& file = banner ? gameMode.bannerFile : gameMode.logoFile;
    const uint64_t setup = m_setup;
    auto landed = [this, setup, banner](startup::SharedSprite sprite) {
        // A picture for the mode this card showed before: not this one's.
        if (setup != m_setup)
            return;
        (banner ? gameMode.banner : gameMode.logo) = std::move(sprite);
        // A banner that came back null still leads on to the logo, so a failed banner does not
        // hold up the card.
        if (banner && !gameMode.logo)
            LoadPicture(false);
        else
            Show();
    };
    // No address counts as a finished load without a picture, which keeps the chain going to the
    // logo or to Show.
    if (file.url.empty()) {
        landed(nullptr);
        return;
    }
    m_request = startup::ImageUtils::GetSprite(file, startup::ImageFolder::GM, std::move(landed));
}

void C_GameModeObject::Show() {
    // Without a banner the card keeps its placeholder colour, so its texts stay readable.
    if (auto* b = background.Get(); b && gameMode.banner)
        ui::ShowPicture(*b, gameMode.banner.get());
    if (auto* l = logo.Get()) {
        ui::ShowPicture(*l, gameMode.logo.get());
        l->gameObject().SetActive(gameMode.logo != nullptr);
    }
    if (auto* loading = loadingAnimation.Get())
        loading->SetActive(false);
    // Also runs when both pictures came with the mode, and when either is null.
    if (onPictures)
        onPictures(gameMode);
}

void C_GameModeObject::ChooseGameMode() {
    if (gameMode.state != 1)
        return;
    // The party receives a pointer to this card's own gameMode, whose contents the next
    // SetupGameMode replaces.
    if (auto* party = PlayPartyHandler::instance)
        party->SetupParty(&gameMode, "");
}

} // namespace morvik::menu
