/*
 * Keeps the typed line in `value`, which the keyboard callbacks edit, while `Update` rebuilds the
 * label from it and adds the caret during focus. `Focus` sets `isFocused` and `OnFocusLost` clears
 * it.
 */
#include "engine/ui/TextInput.h"

#include "engine/base/Clock.h"
#include "engine/base/Strings.h"

void TextInput::Configure(Attributes& attributes) {
    Node::Configure(attributes);
    attributes("maxLength", maxLength);
}

void TextInput::SetValue(std::string text) {
    value = std::move(text);
    Update();
}

void TextInput::SetInteractable(bool interactable) {
    isInteractable = interactable;
    // Checks its own focus first, so that disabling this field does not take the keyboard from
    // another one.
    if (isFocused && !isInteractable) Input::Instance().DropFocus();
}

void TextInput::Focus() {
    if (!isInteractable) return;
    Input::Instance().Focus(*this, *this);
    isFocused = true;
}

bool TextInput::OnPointerDown(const PointerEvent&) {
    Focus();
    return true;
}

void TextInput::Update() {
    // The caret is the last character, and blinks by being left out of the reveal so that the text does not move.
    label.SetLiteral(isFocused ? value + '|' : value);
    // In each second the caret shows for 0.6 s and is hidden for 0.4 s.
    const bool hidesCaret = isFocused && std::fmod(Clock::RealNow(), 1) > 0.6;
    label.SetVisibleCharacters(hidesCaret ? label.CharacterCount() - 1 : -1);
    if (placeholder) placeholder->SetActive(value.empty() && !isFocused);
}

void TextInput::OnText(const std::string& text) {
    std::u32string codes = DecodeUtf8(value + text);
    std::erase_if(codes, [](char32_t code) { return code < ' '; });
    // The limit counts code points, not bytes, so the cut cannot split a UTF-8 sequence.
    value = EncodeUtf8(codes.substr(0, maxLength));
    onValueChange(value);
}

void TextInput::OnErase() {
    const std::u32string codes = DecodeUtf8(value);
    if (codes.empty()) return;
    value = EncodeUtf8(codes.substr(0, codes.size() - 1));
    onValueChange(value);
}

void TextInput::OnSubmit() {
    Input::Instance().DropFocus();
    onSubmit(value);
}

void TextInput::OnFocusLost() {
    isFocused = false;
    onEndEdit(value);
}
