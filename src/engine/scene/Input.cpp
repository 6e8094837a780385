/*
 * Turns queued window events into calls on nodes, once per Dispatch. Pointer events first update
 * the position and the node hit; then a press, drag, wheel or click is offered from a node up
 * through its ancestors until one takes it. A press lasts from Press to Release, with `pressHit`,
 * `pressed` and `dragged` remembering who is involved. Nodes are held weakly, since a handler may
 * remove them.
 */
#include "engine/scene/Input.h"

#include "engine/scene/Scene.h"

namespace {

/// How far, in canvas units, a press must travel to become a drag.
constexpr float DRAG_THRESHOLD = 24;

/// Offers an event to `node` and then to its ancestors; returns the one that took it.
template <class Offer>
Node* Bubble(Node* node, Offer offer) {
    while (node && !offer(*node)) node = node->Parent();
    return node;
}

Node* IfActive(const Weak<Node>& node) {
    return node && node->ActiveInHierarchy() ? node.Get() : nullptr;
}

}  // namespace

void Input::Dispatch() {
    wasPressed = wasReleased = wasBackPressed = false;
    if (!WantsText()) DropFocus();
    // The queue is emptied before handling, so an event pushed by a handler waits for the next
    // Dispatch.
    for (const InputEvent& event : std::exchange(queue, {})) Handle(event);
}

void Input::Handle(const InputEvent& event) {
    using Type = InputEvent::Type;
    if (event.type == Type::DOWN || event.type == Type::MOVE || event.type == Type::UP || event.type == Type::WHEEL) {
        Locate(event.position);
    }
    switch (event.type) {
        case Type::DOWN: return Press();
        case Type::MOVE: return Move();
        case Type::UP: return Release();
        case Type::WHEEL: Bubble(pointer.hit, [&](Node& node) { return node.OnWheel(event.notches); }); return;
        case Type::BACK: wasBackPressed = true; return;
        case Type::TEXT: return WantsText() ? keyboard->OnText(event.text) : void();
        case Type::ERASE: return WantsText() ? keyboard->OnErase() : void();
        case Type::SUBMIT: return WantsText() ? keyboard->OnSubmit() : void();
        case Type::PAUSE: return onPause(true);
        case Type::RESUME: return onPause(false);
    }
}

void Input::Locate(Vec2 position) {
    pointer.delta = position - pointer.position;
    pointer.position = position;
    pointer.hit = Scene::Instance().HitTest(position);
    hovered = pointer.hit;
}

void Input::Press() {
    // A second DOWN while the pointer is held is ignored.
    if (std::exchange(isHeld, true)) return;
    wasPressed = true;
    pointer.pressPosition = pointer.position;
    pressHit = pointer.hit;
    // Before the press is offered, so that the node taking it can claim the focus in its handler.
    if (focused && !(pointer.hit && pointer.hit->IsWithin(*focused))) DropFocus();
    selected = pressed = Bubble(IfActive(pressHit), [&](Node& node) { return node.OnPointerDown(pointer); });
}

void Input::Move() {
    if (!isHeld) return;
    if (!dragged && (pointer.position - pointer.pressPosition).Length() > DRAG_THRESHOLD) {
        // Offered from where the press began, not from where the pointer is now. If nobody takes
        // it, the next move past the threshold asks again.
        dragged = Bubble(IfActive(pressHit), [&](Node& node) { return node.OnDragBegin(pointer); });
        // When another node takes the drag, the pressed one is let go at once and can no longer be
        // clicked by this press.
        if (dragged && pressed && pressed.Get() != dragged.Get()) std::exchange(pressed, {})->OnPointerUp(pointer);
    }
    if (Node* node = IfActive(dragged)) node->OnDrag(pointer);
}

void Input::Release() {
    if (!std::exchange(isHeld, false)) return;
    wasReleased = true;
    const Weak<Node> holder = std::exchange(pressed, {});
    if (holder) holder->OnPointerUp(pointer);
    // A drag ends here and never becomes a click.
    if (const Weak<Node> dragger = std::exchange(dragged, {})) return dragger->OnDragEnd(pointer);

    // A click needs the press and the release on the same thing.
    Node* target = IfActive(holder ? holder : pressHit);
    // With a holder, the release may land on anything within it; without one, it must hit the very
    // node that the press hit.
    if (!target || !pointer.hit || (holder ? !pointer.hit->IsWithin(*target) : pointer.hit != target)) return;
    Bubble(pointer.hit, [&](Node& node) { return node.OnPointerClick(pointer); });
}

void Input::Focus(Node& node, KeyboardListener& listener) {
    if (focused.Get() != &node) DropFocus();
    // `keyboard` is a bare pointer, used only while `focused` is alive, so the listener must last
    // as long as the node or give up the focus first.
    focused = &node;
    keyboard = &listener;
}

void Input::DropFocus() {
    // The focus is cleared before the listener hears of it, so a DropFocus from its handler does
    // nothing.
    if (std::exchange(focused, {})) keyboard->OnFocusLost();
}
