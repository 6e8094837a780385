#pragma once

#include "engine/anim/Skeleton.h"

/// A small effect that flies from one node to another, and follows them if they move. Its rig points to the right.
class EffectParticle : public Skeleton {
public:
    /// `onArrived` also runs if either end goes away.
    void Launch(Node& from, Node& to, Action onArrived);

private:
    void Configure(Attributes& attributes) override;
    void Update() override;
    void Place();

    float time = 1;  ///< Seconds of flight.
    Weak<Node> start;
    Weak<Node> target;
    Action onEnd;
    float t = 0;
};
