/*
 * Flies a skeleton effect in a straight line: Launch sets both ends, and Update advances t, the
 * finished share of the flight, and places the effect anew from where the two nodes are now.
 */
#include "match/ui/EffectParticle.h"

#include "engine/base/Clock.h"

REGISTER_NODE(EffectParticle);

void EffectParticle::Configure(Attributes& attributes) {
    Skeleton::Configure(attributes);
    attributes("time", time);
}

void EffectParticle::Launch(Node& from, Node& to, Action onArrived) {
    start = &from;
    target = &to;
    onEnd = std::move(onArrived);
    t = 0;
    Place();
}

void EffectParticle::Update() {
    Skeleton::Update();
    t += Clock::Delta() / time;
    if (start && target) Place();
    if (t >= 1 || !start || !target) RunOnce(onEnd);
}

void EffectParticle::Place() {
    const Vec2 from = start->CanvasPosition();
    const Vec2 way = target->CanvasPosition() - from;
    SetRotation(std::atan2(way.y, way.x) * 180 / PI);
    // The last step can carry t past 1, say to 1.04; the clamp keeps the effect on the target.
    SetCanvasPosition(from + way * Clamp01(t));
}
