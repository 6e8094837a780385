#pragma once

#include "engine/scene/Node.h"

/// Watches the pointer anywhere on the canvas while it is active, and reports at most one swipe for each press.
class SwipeListener : public Node {
public:
    enum class Direction { LEFT, RIGHT, UP, DOWN };

    Event<Direction> onSwipe;

    /// Whether a press that moved so far between its press and its release has made a swipe.
    bool IsSwipe(Vec2 movement) const { return DirectionOf(movement).has_value(); }

protected:
    void Configure(Attributes& attributes) override;
    void OnDisable() override { OnMouseRelease(); }
    void Update() override;

private:
    void OnMousePress();
    void OnMouseRelease() { touchStart.reset(); }
    std::optional<Direction> DirectionOf(Vec2 movement) const;

    float threshold = 80;
    /// Set while a press may still become a swipe.
    std::optional<Vec2> touchStart;
};
