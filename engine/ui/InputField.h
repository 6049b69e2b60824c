#pragma once
// InputField: a line (or lines) of text a player types into while it has focus.
//
// Focus comes from a press on the field (or the first Type); it goes on Submit, on a press elsewhere,
// on the back key, or DeactivateInputField. onEndEdit is called once each time editing ends that way;
// disabling the field drops focus without it. Text arrives as a player's keyboard or paste gives it:
// each code point is checked against the content type and dropped when it does not fit, and nothing
// goes in past characterLimit, counted in code points (0: no limit). The text component shows the
// text, masked for password types; the placeholder object is shown only while the text is empty.

#include "engine/Handle.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace morvik::engine::ui {

class InputField final : public Selectable {
public:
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

    // What a player's keyboard does. Type focuses the field first if it can.
    void Type(std::string_view utf8);
    void Backspace();
    void Submit();

    // The text as the text component shows it (masked for password types).
    std::string DisplayText() const;

    void OnPointerDown(PointerEventData& event) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Assign(std::string_view text, bool notify);
    // Appends what fits of `utf8` to `text`; returns whether anything went in.
    bool Insert(std::string& text, std::string_view utf8) const;
    bool Accepts(char32_t cp, const std::u32string& before) const;
    void Changed(bool notify);
    void UpdateDisplay();

    std::string m_text;
    int m_characterLimit = 0;
    ContentType m_contentType = ContentType::Standard;
    LineType m_lineType = LineType::SingleLine;
    char32_t m_asterisk = U'*';
    Handle<Text> m_textComponent;
    Handle<GameObject> m_placeholder;
    bool m_focused = false;
};

} // namespace morvik::engine::ui
