/*
 * Keeps the edited text as UTF-8 in m_text and decodes it for each edit, so caret and anchor are
 * indexes into the decoded code points. New text passes through Insert, which asks Accepts about
 * one code point at a time: the setters get there through Assign, the keyboard through Type. Type
 * and Erase store their result with Commit, and Changed refreshes the Text and the placeholder
 * before listeners are called. Focus is a single flag that activation sets and deactivation or
 * disabling clears, and editing keys and pointer placement do nothing without it.
 */
#include "engine/ui/InputField.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/DrawListBuilder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "platform/Utf.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace morvik::engine::ui {

namespace {

enum class Validation { None, Integer, Decimal, Digits, Alphanumeric, Name, EmailAddress, Count };

struct ContentTypeInfo {
    Validation validation;
    bool masked;
};

// Indexed by the enum's value, so the rows must stay in the order of ContentType. A row left out
// at the end would read as no validation and no masking.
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

// The dot and the @ are left out because Accepts has rules of their own for them.
constexpr std::u32string_view kEmailSigns = U"!#$%&'*+-/=?^_`{|}~";

// One locator shared by all fields, created empty on first use; PlaceCaretAt tests for the empty
// one.
InputField::CaretLocator& Locator() {
    static InputField::CaretLocator locator;
    return locator;
}

} // namespace

void InputField::SetCharacterLimit(int limit) {
    m_characterLimit = std::max(0, limit);
    // Running the present text through Assign again cuts what is now too long: "abcdef" with a
    // limit of 4 becomes "abcd", and listeners are told.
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
    if (text)
        text->SetRichText(false);
    UpdateDisplay();
}

void InputField::SetPlaceholder(GameObject* placeholder) {
    m_placeholder = Handle<GameObject>(placeholder);
    UpdateDisplay();
}

bool InputField::Accepts(char32_t cp, const std::u32string& text, size_t at) const {
    // Must come before the control character test, which would refuse the newline too. A pasted
    // "a\r\nb" becomes "a\nb" in a multi-line field and "ab" in a single-line one.
    if (cp == U'\n')
        return m_lineType == LineType::MultiLine;
    if (cp < 0x20 || cp == 0x7F || cp == platform::kReplacementChar)
        return false;
    // The neighbours the new code point would get. Zero stands for the edge of the text, which is
    // unambiguous because control characters are refused above.
    char32_t previous = at > 0 ? text[at - 1] : U'\0';
    char32_t next = at < text.size() ? text[at] : U'\0';
    bool signFirst = !text.empty() && text.front() == U'-';
    switch (InfoOf(m_contentType).validation) {
    case Validation::None:
        return true;
    case Validation::Integer:
        if (cp == U'-')
            return at == 0 && !signFirst;
        // A digit may not go in front of the sign: with "-5" and the caret at 0, typing 3 is
        // dropped, while at 1 it gives "-35".
        return IsDigit(cp) && !(at == 0 && signFirst);
    case Validation::Decimal:
        if (cp == U'-')
            return at == 0 && !signFirst;
        if (at == 0 && signFirst)
            return false;
        // A second point is dropped and the digits after it still go in, so "1.2.3" is taken as
        // "1.23".
        return IsDigit(cp) || (cp == U'.' && !Contains(text, U'.'));
    case Validation::Digits:
        return IsDigit(cp);
    case Validation::Alphanumeric:
        return IsDigit(cp) || IsAsciiLetter(cp);
    case Validation::Name: {
        auto isGap = [](char32_t c) { return c == U' ' || c == U'\''; };
        // A space or apostrophe needs a letter before it and no other gap on either side: "O'Neil"
        // passes, a leading space or the second of two spaces does not.
        if (isGap(cp))
            return previous != U'\0' && !isGap(previous) && !isGap(next);
        // Letters of any script; digits and ASCII signs are not part of a name.
        return IsAsciiLetter(cp) || cp >= 0xC0;
    }
    case Validation::EmailAddress:
        if (cp == U'@')
            return !Contains(text, U'@');
        if (cp == U'.')
            return previous != U'\0' && previous != U'.' && next != U'.';
        return IsDigit(cp) || IsAsciiLetter(cp) || kEmailSigns.find(cp) != std::u32string_view::npos;
    case Validation::Count:
        break;
    }
    return false;
}

bool InputField::Insert(std::u32string& text, size_t& at, std::string_view utf8) const {
    size_t before = text.size();
    size_t limit = static_cast<size_t>(m_characterLimit);
    for (char32_t cp : platform::DecodeUtf8Lossy(utf8)) {
        // The limit is tested against the whole text, not just the inserted part. With a limit of
        // 4, putting "xyz" into "abc" at 1 gives "axbc" and leaves `at` at 2.
        if (limit > 0 && text.size() >= limit)
            break;
        if (Accepts(cp, text, at))
            text.insert(at++, 1, cp);
    }
    // Insert never removes anything, so a changed size means that something went in.
    return text.size() != before;
}

// `text` may be a view of m_text itself, as in SetCharacterLimit, so the result is built apart and
// m_text is replaced only after the view has been read.
void InputField::Assign(std::string_view text, bool notify) {
    std::u32string next;
    size_t at = 0;
    Insert(next, at, text);
    std::string encoded = platform::EncodeUtf8(next);
    if (encoded == m_text) {
        // Nothing changed, so the blink goes on.
        m_caret = std::min(m_caret, next.size());
        m_anchor = std::min(m_anchor, next.size());
        // Still needed with equal text: changing the content type to Pin leaves "123" as it is but
        // must now show it masked.
        UpdateDisplay();
        return;
    }
    m_text = std::move(encoded);
    SetCaretAndAnchor(next.size(), next.size());
    Changed(notify);
}

std::u32string InputField::CodePoints() const {
    return platform::DecodeUtf8Lossy(m_text);
}

size_t InputField::Length() const {
    return CodePoints().size();
}

InputField::Range InputField::Selection() const {
    return {std::min(m_caret, m_anchor), std::max(m_caret, m_anchor)};
}

std::string InputField::selectedText() const {
    Range range = Selection();
    std::u32string text = CodePoints();
    // substr throws when its start lies past the end, so caret and anchor have to stay within the
    // text's length.
    return platform::EncodeUtf8(std::u32string_view(text).substr(range.from, range.to - range.from));
}

void InputField::SetCaretAndAnchor(size_t caret, size_t anchor) {
    m_caret = caret;
    m_anchor = anchor;
    // Restarts the blink even when the position stays the same.
    m_caretMovedAt = Time::unscaledTime();
}

void InputField::SetCaretPosition(size_t position, bool extendSelection) {
    size_t caret = std::min(position, Length());
    SetCaretAndAnchor(caret, extendSelection ? m_anchor : caret);
}

void InputField::SelectAll() {
    // The anchor is at the start and the caret at the end, so a following Shift+Left shortens the
    // selection from its end.
    SetCaretAndAnchor(Length(), 0);
}

void InputField::FillCaret(CaretDraw& caret) const {
    Range range = Selection();
    const Text* shown = m_textComponent.Get();
    caret.active = true;
    caret.logical = shown ? std::string_view(shown->text()) : std::string_view();
    caret.rightToLeft = shown && shown->rtl();
    caret.caret = m_caret;
    caret.selectionFrom = range.from;
    caret.selectionTo = range.to;
    double since = std::max(0.0, Time::unscaledTime() - m_caretMovedAt);
    // The time since the last caret move, wrapped into one blink period; the clamp above keeps the
    // phase from going negative.
    caret.blinkPhase = static_cast<float>(std::fmod(since, static_cast<double>(CaretDraw::kBlinkPeriod)));
}

void InputField::Commit(const std::u32string& text, size_t caret) {
    m_text = platform::EncodeUtf8(text);
    // Caret and anchor are set before Changed, so a listener that reads them sees positions that
    // belong to the new text.
    SetCaretAndAnchor(caret, caret);
    Changed(true);
}

void InputField::ActivateInputField() {
    if (m_focused || !IsInteractable())
        return;
    // Set before SetSelected, so that an OnSelect arriving from that call finds the field focused
    // and returns at the guard above.
    m_focused = true;
    SetCaretPosition(Length());
    if (auto* events = EventSystem::current())
        events->SetSelected(this);
    UpdateDisplay();
}

void InputField::DeactivateInputField() {
    if (!m_focused)
        return;
    // Cleared before onEndEdit, so a listener that deactivates the field again does not cause a
    // second call.
    m_focused = false;
    UpdateDisplay();
    onEndEdit.Invoke(m_text);
}

void InputField::Type(std::string_view utf8) {
    if (!IsInteractable())
        return;
    ActivateInputField();
    // Selecting the field can run other code, so focus is checked again before the text is
    // touched.
    if (!m_focused)
        return;
    std::u32string text = CodePoints();
    Range range = Selection();
    // The selection is removed from the working copy first, which makes room under the limit: in a
    // full field, a selected letter can be replaced by another.
    text.erase(range.from, range.to - range.from);
    size_t at = range.from;
    // Typing nothing that fits leaves the selection in place.
    if (Insert(text, at, utf8))
        Commit(text, at);
}

void InputField::Erase(bool beforeCaret) {
    if (!m_focused || !IsInteractable())
        return;
    std::u32string text = CodePoints();
    Range range = Selection();
    if (range.from == range.to) {
        // With nothing on that side to remove, the text is not committed and onValueChanged stays
        // silent.
        if (beforeCaret ? m_caret == 0 : m_caret >= text.size())
            return;
        range = beforeCaret ? Range{m_caret - 1, m_caret} : Range{m_caret, m_caret + 1};
    }
    text.erase(range.from, range.to - range.from);
    // Backspace at caret 3 removes 2..3 and leaves the caret at 2; Delete there removes 3..4 and
    // leaves it at 3.
    Commit(text, range.from);
}

void InputField::Backspace() {
    Erase(true);
}

void InputField::Delete() {
    Erase(false);
}

void InputField::MoveCaret(KeyEvent::Key key, bool extendSelection) {
    size_t length = Length();
    Text* shown = m_textComponent.Get();
    bool rightToLeft = shown && shown->rtl();
    Range range = Selection();
    size_t caret = m_caret;
    switch (key) {
    case KeyEvent::Key::Left:
    case KeyEvent::Key::Right: {
        // Right means forward in a left-to-right field and backward in a right-to-left one.
        bool forward = (key == KeyEvent::Key::Right) != rightToLeft;
        // Collapsing uses up the key press: with 2..5 selected, a forward key puts the caret at 5,
        // not 6, and a backward key at 2.
        if (!extendSelection && range.from != range.to)
            caret = forward ? range.to : range.from;
        else if (forward)
            caret = std::min(caret + 1, length);
        else if (caret > 0)
            --caret;
        break;
    }
    case KeyEvent::Key::Home:
        caret = 0;
        break;
    case KeyEvent::Key::End:
        caret = length;
        break;
    default:
        return;
    }
    SetCaretPosition(caret, extendSelection);
}

// True means the key was meant for editing, even if it changed nothing, such as Backspace in an
// empty field.
bool InputField::ProcessKey(const KeyEvent& key) {
    if (!m_focused || !IsInteractable())
        return false;
    switch (key.key) {
    case KeyEvent::Key::Backspace:
        Backspace();
        return true;
    case KeyEvent::Key::Delete:
        Delete();
        return true;
    case KeyEvent::Key::SelectAll:
        SelectAll();
        return true;
    case KeyEvent::Key::Left:
    case KeyEvent::Key::Right:
    case KeyEvent::Key::Home:
    case KeyEvent::Key::End:
        MoveCaret(key.key, key.shift);
        return true;
    default:
        return false;
    }
}

void InputField::Submit() {
    if (!m_focused)
        return;
    // Ends editing first, so onEndEdit is called before onSubmit and the field has already lost
    // focus in both.
    DeactivateInputField();
    onSubmit.Invoke(m_text);
}

std::string InputField::DisplayText() const {
    if (!InfoOf(m_contentType).masked)
        return m_text;
    // One sign per code point, not per byte, so caret positions in the masked text match those in
    // m_text.
    size_t count = Length();
    return platform::EncodeUtf8(std::u32string(count, m_asterisk));
}

void InputField::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    // Pressing the field again after a submit gives it focus back.
    ActivateInputField();
    // Has to follow activation, which puts the caret at the end and would undo the placement; on a
    // field already focused, activation does nothing.
    PlaceCaretAt(event.screenPosition, event.shift);
}

void InputField::OnDrag(PointerEventData& event) {
    // The anchor stays where the press put it, so the selection runs from there to the pointer.
    PlaceCaretAt(event.screenPosition, true);
}

void InputField::PlaceCaretAt(Vector2 screenPoint, bool extendSelection) {
    Text* shown = m_textComponent.Get();
    const CaretLocator& locator = Locator();
    if (!m_focused || !shown || !locator)
        return;
    DrawCommand command = DrawListBuilder::Describe(*shown);
    // The locator measures against command.caret.logical, so the caret part must be filled before
    // it is called.
    FillCaret(command.caret);
    SetCaretPosition(locator(command, screenPoint), extendSelection);
}

void InputField::SetCaretLocator(CaretLocator locator) {
    Locator() = std::move(locator);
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
    // Cleared directly rather than through DeactivateInputField, which would call onEndEdit.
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
