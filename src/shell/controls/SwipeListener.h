#pragma once

#include "engine/scene/Node.h"

/// Watches the pointer anywhere on the canvas while it is active, and reports at most one swipe for each press.
class SwipeListener : public Node {
public:
    enum class Direction { LEFT, RIGHT, UP, DOWN };

    Event<Direction> onSwipe;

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
