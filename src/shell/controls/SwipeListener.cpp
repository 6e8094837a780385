/*
 * Compares a held pointer with the place of its press, and fires `onSwipe` as soon as the
 * threshold is passed, without waiting for the release.
 */
#include "shell/controls/SwipeListener.h"

#include "engine/scene/Input.h"

REGISTER_NODE(SwipeListener);

void SwipeListener::Configure(Attributes& attributes) {
    Node::Configure(attributes);
    attributes("threshold", threshold);
}

void SwipeListener::Update() {
    if (Input::WasPressed()) {
        OnMousePress();
    } else if (touchStart && Input::IsHeld()) {
        if (const auto direction = DirectionOf(Input::Position() - *touchStart)) {
            // Cleared before the event, so the rest of this press cannot fire again.
            touchStart.reset();
            onSwipe(*direction);
        }
    }
    if (Input::WasReleased()) OnMouseRelease();
}

void SwipeListener::OnMousePress() {
    touchStart = Input::Position();
}

std::optional<SwipeListener::Direction> SwipeListener::DirectionOf(Vec2 movement) const {
    // The horizontal axis wins when both pass: at a threshold of 80, (90, -200) is RIGHT. Exactly
    // 80 is not enough.
    if (std::abs(movement.x) > threshold) return movement.x > 0 ? Direction::RIGHT : Direction::LEFT;
    if (std::abs(movement.y) > threshold) return movement.y > 0 ? Direction::UP : Direction::DOWN;
    return std::nullopt;
}
