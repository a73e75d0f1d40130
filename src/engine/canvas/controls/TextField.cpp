/*
 * Edits one line of text as code points, with a caret that counts them too. Typing, keys and
 * `SetText` all pass through `Edit`, which stores, shows and then announces the change. The event
 * system holds the one focused field, and each update ends the editing once the field is hidden or
 * takes no input.
 */
#include "engine/canvas/controls/TextField.h"

#include "engine/base/Time.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Label.h"
#include "engine/input/EventSystem.h"
#include "engine/text/Utf8.h"

namespace QuorvexGames::Engine {

std::string TextField::Text() const {
    return Utf8::Encode(_text);
}

void TextField::SetText(std::string_view text) {
    std::u32string codes = Utf8::Decode(text);
    if (CharacterLimit > 0)
        codes = codes.substr(0, CharacterLimit);
    Edit(codes, codes.size());
}

bool TextField::IsFocused() const {
    return EventSystem::Instance().Focused == this;
}

void TextField::Focus() {
    Ref<TextField>& focused = EventSystem::Instance().Focused;
    // The other field ends its editing, with its event, before this one takes over.
    if (focused && !IsFocused())
        focused->Unfocus();
    focused = this;
    // The same text, so this only puts the caret at the end and restarts its blinking.
    Edit(_text, _text.size());
}

void TextField::Unfocus() {
    if (!IsFocused())
        return;
    // Cleared first: `Show` reads the focus, and a listener that calls `Unfocus` again then
    // returns at once.
    EventSystem::Instance().Focused = nullptr;
    Show();
    EditEnded.Raise(Text());
}

void TextField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (AcceptsInput())
        Focus();
}

void TextField::OnKey(Key key) {
    // At the start this equals the caret, so Backspace erases nothing.
    const std::size_t before = _caret > 0 ? _caret - 1 : 0;
    switch (key) {
    case Key::Left: return Edit(_text, before);
    case Key::Right: return Edit(_text, std::min(_caret + 1, _text.size()));
    case Key::Home: return Edit(_text, 0);
    case Key::End: return Edit(_text, _text.size());
    case Key::Backspace: return Edit(std::u32string(_text).erase(before, _caret - before), before);
    case Key::Delete: return Edit(std::u32string(_text).erase(_caret, 1), _caret);
    case Key::Enter:
    case Key::Escape: return Unfocus();
    default: return;
    }
}

void TextField::OnText(std::string_view text) {
    std::u32string typed = Utf8::Decode(text);
    std::erase_if(typed, [](char32_t code) { return code < U' ' || code == 0x7F; });
    // With a limit of 10 and 8 characters there, two of those typed get in.
    if (CharacterLimit > 0)
        typed = typed.substr(0, std::max(0, CharacterLimit - int(_text.size())));
    Edit(std::u32string(_text).insert(_caret, typed), _caret + typed.size());
}

void TextField::OnDisable() {
    Selectable::OnDisable();
    Unfocus();
}

void TextField::OnUpdate() {
    if (!IsFocused())
        return;
    if (AcceptsInput() && Canvases::Instance().VisibleArea(GetObject()))
        Show();
    else
        Unfocus();
}

void TextField::Edit(std::u32string text, std::size_t caret) {
    // Compared before the move below empties `text`.
    const bool hasChanged = text != _text;
    _text = std::move(text);
    _caret = caret;
    _blinkStart = Time::RealNow();
    Show();
    if (hasChanged)
        ValueChanged.Raise(Text());
}

void TextField::Show() {
    if (Placeholder)
        Placeholder->SetActive(_text.empty() && !IsFocused());
    if (!TextLabel)
        return;
    TextLabel->Style.RichText = false;
    TextLabel->SetText(Text());
    if (!Caret)
        return;
    // Lit for the first 0.6 of each second since the last edit, so it shows right after a key.
    Caret->GetObject().SetActive(IsFocused() && std::fmod(Time::RealNow() - _blinkStart, 1.0) < 0.6);
    // Needs the label's new text, set above, to find the character.
    if (IsFocused())
        Caret->GetTransform().SetLocalPosition(
            {TextLabel->CharacterX(int(_caret)), Caret->GetTransform().LocalPosition().y, 0});
}

} // namespace QuorvexGames::Engine
