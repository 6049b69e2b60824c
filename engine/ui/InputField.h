#pragma once
// InputField: a line (or lines) of text a player types into while it has focus.
//
// Focus comes from a press on the field, from Tab (EventSystem), or from the first Type; it goes on Submit,
// on a press elsewhere, on the back key, or DeactivateInputField. onEndEdit is called once each time editing
// ends that way; disabling the field drops focus without it. Text arrives as a player's keyboard or paste
// gives it: each code point is checked against the content type and dropped when it does not fit, and nothing
// goes in past characterLimit, counted in code points (0: no limit). The text component shows the
// text, masked for password types; the placeholder object is shown only while the text is empty.
// U+FFFD is never taken: it only stands for bytes that were not text, so malformed input is dropped.
//
// Caret and selection are counted in code points of the logical text, so a move never splits a
// UTF-8 sequence. The selection runs between the anchor and the caret. Typing replaces the selection;
// Backspace and Delete remove it, else the code point before or after the caret. Focus puts the caret
// at the end. Caret keys follow the field's direction, not each letter's: in a field whose text
// component is right-to-left, Left goes to the logically next code point and Right to the previous
// one (reversed from a left-to-right field); Home and End go to the logical start and end in both.
// With Shift a caret key extends the selection; without, Left or Right on a selection first collapses
// it to its edge on that side.
//
// A press puts the caret at the character boundary nearest the pointer, Shift+press extends the
// selection to it and a drag selects from the press. Where the boundaries are depends on the fonts,
// so the host answers it (SetCaretLocator); without a locator a press leaves the caret where focus put
// it. The text component shows the text as typed: its colour tags are off, so the caret's code points
// are the drawn ones.

#include "engine/Handle.h"
#include "engine/ui/InputEvents.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace morvik::engine::ui {

struct CaretDraw;
struct DrawCommand;

class InputField final : public Selectable, public IDragHandler {
public:
    // The code-point boundary of a text command's caret text (command.caret.logical) nearest a screen
    // point.
    using CaretLocator = std::function<size_t(const DrawCommand& text, Vector2 screenPoint)>;

    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin,
        Count
    };
    enum class LineType { SingleLine, MultiLine, Count };

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    UiEvent<const std::string&> onSubmit;

    const std::string& text() const { return m_text; }
    // Checked and cut to the limit like typed text; onValueChanged when it changed.
    void SetText(std::string_view text) { Assign(text, true); }
    void SetTextWithoutNotify(std::string_view text) { Assign(text, false); }

    int characterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return m_contentType; }
    void SetContentType(ContentType type);
    LineType lineType() const { return m_lineType; }
    void SetLineType(LineType type) { m_lineType = type; }
    char32_t asteriskChar() const { return m_asterisk; }
    void SetAsteriskChar(char32_t asterisk);

    Text* textComponent() const { return m_textComponent.Get(); }
    void SetTextComponent(Text* text);
    GameObject* placeholder() const { return m_placeholder.Get(); }
    void SetPlaceholder(GameObject* placeholder);

    bool isFocused() const { return m_focused; }
    void ActivateInputField();
    void DeactivateInputField();

    size_t caretPosition() const { return m_caret; }
    size_t selectionAnchor() const { return m_anchor; }
    std::string selectedText() const;
    // Clamped to the text; the anchor moves with the caret unless `extendSelection`.
    void SetCaretPosition(size_t position, bool extendSelection = false);
    void SelectAll();
    // What the draw list shows of the caret and selection, over the text component's text.
    void FillCaret(CaretDraw& caret) const;

    // What a player's keyboard does. Type focuses the field first if it can.
    void Type(std::string_view utf8);
    void Backspace();
    void Delete();
    void Submit();
    // The caret, selection and deleting keys; false for keys that are not editing keys (Back, Tab,
    // Return) or when the field has no focus.
    bool ProcessKey(const KeyEvent& key);

    // The text as the text component shows it (masked for password types).
    std::string DisplayText() const;

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnSelect() override;
    void OnDeselect() override;

    static void SetCaretLocator(CaretLocator locator);

protected:
    void Start() override;
    void OnDisable() override;

private:
    struct Range {
        size_t from;
        size_t to;
    };

    void Assign(std::string_view text, bool notify);
    // Inserts what fits of `utf8` into `text` at `at`, moving `at` past it; returns whether anything
    // went in.
    bool Insert(std::u32string& text, size_t& at, std::string_view utf8) const;
    // Whether `cp` may go into `text` at `at`.
    bool Accepts(char32_t cp, const std::u32string& text, size_t at) const;
    Range Selection() const;
    std::u32string CodePoints() const;
    size_t Length() const;
    // Removes the selection, or else the code point before (or after) the caret.
    void Erase(bool beforeCaret);
    void MoveCaret(KeyEvent::Key key, bool extendSelection);
    void Commit(const std::u32string& text, size_t caret);
    void Changed(bool notify);
    void UpdateDisplay();
    void SetCaretAndAnchor(size_t caret, size_t anchor);
    // Moves the caret to the boundary under a pointer, if the host can tell where that is.
    void PlaceCaretAt(Vector2 screenPoint, bool extendSelection);

    std::string m_text;
    int m_characterLimit = 0;
    ContentType m_contentType = ContentType::Standard;
    LineType m_lineType = LineType::SingleLine;
    char32_t m_asterisk = U'*';
    Handle<Text> m_textComponent;
    Handle<GameObject> m_placeholder;
    bool m_focused = false;
    size_t m_caret = 0;
    size_t m_anchor = 0;
    // Unscaled time of the last edit or caret move, when the caret's blink starts over.
    double m_caretMovedAt = 0;
};

} // namespace morvik::engine::ui
