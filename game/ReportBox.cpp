/*
 * Opens the report dialog for one user id, sends the typed reason on the link that isMenu selects,
 * and closes the dialog again. Open stores the id that Send parses later, and Close clears it, so
 * a second Send without a new Open finds no id and only closes. Widgets and links may be missing,
 * so they are tested before use.
 */
#include "game/ReportBox.h"

#include "engine/Log.h"
#include "net/CMenuSvLink.h"
#include "net/CSvLink.h"
#include "net/MessageLine.h"

#include <charconv>

namespace morvik::game {

namespace {

// A user id is a decimal number; anything else is not put on either link.
bool ReadUserId(const std::string& text, int32_t& id) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, id);
    // from_chars stops at the first bad character without reporting an error, so "12a" is refused
    // only because ptr falls short of end.
    return !text.empty() && ec == std::errc() && ptr == end;
}

} // namespace

void ReportBox::Open(std::string id) {
    currentID = std::move(id);
    if (auto* field = reasonField.Get())
        field->SetText("");
    if (auto* b = box.Get())
        b->SetActive(true);
    if (auto* a = animator.Get())
        a->SetTrigger("come");
}

void ReportBox::Send() {
    int32_t id = 0;
    if (!ReadUserId(currentID, id)) {
        engine::Log::Warning("ReportBox: not a user id, nothing sent");
        Close();
        return;
    }
    const std::string reason = net::TT(reasonField ? reasonField->text() : std::string());
    if (isMenu) {
        if (auto* link = net::CMenuSvLink::MenuSvLink)
            link->ReportWithID(std::to_string(id), reason);
    } else if (auto* link = net::CSvLink::SvLink) {
        link->ReportWithID(id, reason);
    }
    Close();
}

void ReportBox::Close() {
    if (auto* a = animator.Get())
        a->SetTrigger("go");
    if (auto* b = box.Get())
        b->SetActive(false);
    currentID.clear();
}

} // namespace morvik::game
