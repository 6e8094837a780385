/*
 * Turns pointer events and a few flags into one of five states, and shows the state as a dip in
 * scale and a grey or exchanged background. `RefreshState` works the state out afresh at every
 * update and whenever a press or `isInteractable` changes, and calls `OnStateChange` only when the
 * result differs. The two share `drawnScale` with `Update`: entering the pressed state lowers it
 * at once, and later updates let it climb back to 1.
 */
#include "engine/ui/Button.h"

#include "engine/base/Clock.h"
#include "engine/scene/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

/// How fast a released button springs back, in sizes a second.
constexpr float SPRING_SPEED = 0.7f;

}  // namespace

void Button::Configure(Attributes& attributes) {
    Node::Configure(attributes);
    attributes("background", normalBackground);
    attributes.Address("disabledBackground", disabledBackground);
    attributes("pressedScale", pressedScale);
    ConfigureContent(attributes);
    // Without the attribute the state is left alone. The backgrounds must be read before this,
    // since `OnStateChange` picks between them.
    if (!attributes("interactable", isInteractable)) return;
    state = isInteractable ? State::NORMAL : State::DISABLED;
    if (!isInteractable) OnStateChange();
}

void Button::ConfigureContent(Attributes& attributes) {
    std::string icon;
    if (attributes.Address("icon", icon) && !icon.empty()) Part<Image>("icon").SetSprite(icon);
    if (Vec2 size; attributes("iconSize", size) && TryFind("icon")) Find("icon").SetSize(size);

    std::string content;
    if (attributes("text", content)) Part<Text>("label").SetText(content);
    if (attributes("key", content) && !content.empty()) Part<Text>("label").SetKey(content);
    // Only a label that this button made takes the two label attributes; one that the layout
    // supplies is left as it is.
    Text* label = madeLabel ? TryFind<Text>("label") : nullptr;
    if (std::string style; attributes("labelStyle", style) && label) label->ApplyStyle(style);
    if (float size = 0; attributes("labelSize", size) && label) label->SetFontSize(size);
}

template <class T>
T& Button::Part(const std::string& id) {
    if (T* part = TryFind<T>(id)) return *part;
    T& part = Add<T>();
    part.SetNodeId(id);
    // The label goes behind an icon and anything else to the front, so an icon added later still
    // precedes the label.
    part.SetSiblingIndex(id == "label" && TryFind("icon") ? 1 : 0);
    madeLabel = madeLabel || id == "label";
    // A flow that the layout has chosen is kept; only a free one becomes a row.
    if (GetFlow().kind == Flow::Kind::FREE) EditFlow().SetKind(Flow::Kind::ROW);
    return part;
}

Text& Button::Label() const {
    return Find<Text>("label");
}

void Button::SetInteractable(bool interactable) {
    isInteractable = interactable;
    // The flag is already cleared here, so listeners of `onRelease` find the button in the
    // disabled state. The refresh below serves a button that was not pressed.
    if (!isInteractable) EndPress();
    RefreshState();
}

void Button::SetLooksUnavailable(bool unavailable) {
    if (std::exchange(looksUnavailable, unavailable) != unavailable) OnStateChange();
}

bool Button::OnPointerDown(const PointerEvent&) {
    if (!isInteractable) return true;
    isPressed = true;
    RefreshState();
    onPress();
    return true;
}

void Button::OnPointerUp(const PointerEvent&) {
    EndPress();
}

bool Button::OnPointerClick(const PointerEvent&) {
    if (isInteractable) onClick();
    return true;
}

void Button::EndPress() {
    // Pointer up, disabling and hiding all end here, and the exchange lets only the first of them
    // raise `onRelease`.
    if (!std::exchange(isPressed, false)) return;
    RefreshState();
    onRelease();
}

void Button::OnDisable() {
    EndPress();
    drawnScale = 1;
}

void Button::Update() {
    RefreshState();
    // From a scale of 0.94 the way back takes 0.06 / 0.7, about 0.09 seconds.
    if (!isPressed) drawnScale = std::min(drawnScale + SPRING_SPEED * Clock::RealDelta(), 1.0f);
}

// The order of the tests is the priority: a pressed button stays pressed when the pointer slides
// off it, and hovering over a child counts as hovering over the button.
void Button::RefreshState() {
    const Input& input = Input::Instance();
    State next = State::NORMAL;
    if (!isInteractable) {
        next = State::DISABLED;
    } else if (isPressed) {
        next = State::PRESSED;
    } else if (input.Hovered() && input.Hovered()->IsWithin(*this)) {
        next = State::HIGHLIGHTED;
    } else if (input.Selected() == this) {
        next = State::SELECTED;
    }
    if (std::exchange(state, next) != next) OnStateChange();
}

void Button::OnStateChange() {
    if (state == State::PRESSED) drawnScale = pressedScale;
    // The look is only touched when this changes, so a background or greyness set by code survives a hover.
    const bool isDisabled = state == State::DISABLED || looksUnavailable;
    if (!isDisabled && !looksDisabled) return;
    looksDisabled = isDisabled;
    if (disabledBackground.empty()) return SetGray(isDisabled);
    SetBackground(isDisabled ? disabledBackground : normalBackground);
}
