#include "engine/ui/InputField.h"

#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <string_view>

namespace morvik::engine::ui {

namespace {

enum class Validation { None, Integer, Decimal, Digits, Alphanumeric, Name, EmailAddress, Count };

struct ContentTypeInfo {
    Validation validation;
    bool masked;
};

constexpr std::array<ContentTypeInfo, static_cast<size_t>(InputField::ContentType::Count)> kContentTypes = {{
    {Validation::None, false},         // Standard
    {Validation::None, false},         // Autocorrected
    {Validation::Integer, false},      // IntegerNumber
    {Validation::Decimal, false},      // DecimalNumber
    {Validation::Alphanumeric, false}, // Alphanumeric
    {Validation::Name, false},         // Name
    {Validation::EmailAddress, false}, // EmailAddress
    {Validation::None, true},          // Password
    {Validation::Digits, true},        // Pin
}};
static_assert(kContentTypes.size() == static_cast<size_t>(InputField::ContentType::Count));

constexpr ContentTypeInfo InfoOf(InputField::ContentType type) {
    return kContentTypes[static_cast<size_t>(type)];
}

constexpr bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
constexpr bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
bool Contains(const std::u32string& text, char32_t c) {
    return text.find(c) != std::u32string::npos;
}

constexpr std::u32string_view kEmailSigns = U"!#$%&'*+-/=?^_`{|}~";

} // namespace

void InputField::SetCharacterLimit(int limit) {
    m_characterLimit = std::max(0, limit);
    Assign(m_text, true);
}

void InputField::SetContentType(ContentType type) {
    m_contentType = type;
    Assign(m_text, true);
}

void InputField::SetAsteriskChar(char32_t asterisk) {
    m_asterisk = asterisk;
    UpdateDisplay();
}

void InputField::SetTextComponent(Text* text) {
    m_textComponent = Handle<Text>(text);
    UpdateDisplay();
}

void InputField::SetPlaceholder(GameObject* placeholder) {
    m_placeholder = Handle<GameObject>(placeholder);
    UpdateDisplay();
}

bool InputField::Accepts(char32_t cp, const std::u32string& before) const {
    if (cp == U'\n')
        return m_lineType == LineType::MultiLine;
    if (cp < 0x20 || cp == 0x7F)
        return false;
    switch (InfoOf(m_contentType).validation) {
    case Validation::None:
        return true;
    case Validation::Integer:
        return IsDigit(cp) || (cp == U'-' && before.empty());
    case Validation::Decimal:
        return IsDigit(cp) || (cp == U'-' && before.empty()) || (cp == U'.' && !Contains(before, U'.'));
    case Validation::Digits:
        return IsDigit(cp);
    case Validation::Alphanumeric:
        return IsDigit(cp) || IsAsciiLetter(cp);
    case Validation::Name:
        if (cp == U' ' || cp == U'\'')
            return !before.empty() && before.back() != U' ' && before.back() != U'\'';
        // Letters of any script; digits and ASCII signs are not part of a name.
        return IsAsciiLetter(cp) || cp >= 0xC0;
    case Validation::EmailAddress:
        if (cp == U'@')
            return !Contains(before, U'@');
        if (cp == U'.')
            return !before.empty() && before.back() != U'.';
        return IsDigit(cp) || IsAsciiLetter(cp) || kEmailSigns.find(cp) != std::u32string_view::npos;
    case Validation::Count:
        break;
    }
    return false;
}

bool InputField::Insert(std::string& text, std::string_view utf8) const {
    std::u32string current = Utf8Decode(text);
    size_t before = current.size();
    size_t limit = static_cast<size_t>(m_characterLimit);
    for (char32_t cp : Utf8Decode(utf8)) {
        if (limit > 0 && current.size() >= limit)
            break;
        if (Accepts(cp, current))
            current.push_back(cp);
    }
    if (current.size() == before)
        return false;
    text = Utf8Encode(current);
    return true;
}

void InputField::Assign(std::string_view text, bool notify) {
    std::string next;
    Insert(next, text);
    if (next == m_text) {
        UpdateDisplay();
        return;
    }
    m_text = std::move(next);
    Changed(notify);
}

void InputField::ActivateInputField() {
    if (m_focused || !IsInteractable())
        return;
    m_focused = true;
    if (auto* events = EventSystem::current())
        events->SetSelected(this);
    UpdateDisplay();
}

void InputField::DeactivateInputField() {
    if (!m_focused)
        return;
    m_focused = false;
    UpdateDisplay();
    onEndEdit.Invoke(m_text);
}

void InputField::Type(std::string_view utf8) {
    if (!IsInteractable())
        return;
    ActivateInputField();
    std::string next = m_text;
    if (m_focused && Insert(next, utf8)) {
        m_text = std::move(next);
        Changed(true);
    }
}

void InputField::Backspace() {
    if (!m_focused || !IsInteractable() || m_text.empty())
        return;
    m_text = std::string(Utf8DropLast(m_text));
    Changed(true);
}

void InputField::Submit() {
    if (!m_focused)
        return;
    DeactivateInputField();
    onSubmit.Invoke(m_text);
}

std::string InputField::DisplayText() const {
    if (!InfoOf(m_contentType).masked)
        return m_text;
    std::string masked;
    size_t count = Utf8Length(m_text);
    for (size_t i = 0; i < count; ++i)
        Utf8Append(masked, m_asterisk);
    return masked;
}

void InputField::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    // Pressing the field again after a submit gives it focus back.
    ActivateInputField();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::Start() {
    UpdateDisplay();
}

void InputField::OnDisable() {
    m_focused = false;
    Selectable::OnDisable();
}

void InputField::Changed(bool notify) {
    UpdateDisplay();
    if (notify)
        onValueChanged.Invoke(m_text);
}

void InputField::UpdateDisplay() {
    if (Text* text = m_textComponent.Get())
        text->SetText(DisplayText());
    if (GameObject* placeholder = m_placeholder.Get())
        placeholder->SetActive(m_text.empty());
}

} // namespace morvik::engine::ui
