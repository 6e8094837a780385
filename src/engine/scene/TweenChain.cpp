/*
 * Builds chains of timed steps that Tweens later plays. Each motion method wraps its change in a
 * function that runs when the step starts, reads the node's value then, and returns another that
 * applies the eased progress. Step places it on the chain's timeline, and every edit passes
 * through Change. The chain holds only a weak pointer, so calls on an ended or empty one do
 * nothing.
 */
#include "engine/scene/TweenChain.h"

#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tweens.h"

namespace {

/// A step that takes one property of its node from where it is to `to`, exactly.
template <class T, class Get, class Set>
auto Toward(T to, Get get, Set set) {
    // The outer function runs once, as the step starts, and fixes `from`; the inner one runs at
    // each advance. At t == 1 it sets `to` itself, so no rounding from Lerp remains.
    return [=](Node& node) {
        return [&node, from = T(std::invoke(get, node)), to, set](float t) {
            std::invoke(set, node, t == 1 ? to : Lerp(from, to, t));
        };
    };
}

}  // namespace

TweenChain::TweenChain(Node& owner) : sequence(Tweens::Instance().Begin(owner)) {}

TweenChain TweenChain::Step(float seconds, Ease ease, Begin begin) {
    return Change([&](TweenSequence& chain) {
        // The exchange comes first so that With is spent by one step, even when there is no step
        // to join.
        const bool joins = std::exchange(chain.joinsPrevious, false) && !chain.steps.empty();
        // A step starts at the chain's end, or at its predecessor's start when joined. After a 0.2
        // s step joined by a 0.5 s one, both start at 0, the duration is 0.5 and the next step
        // starts at 0.5.
        const float start = joins ? chain.steps.back()->start : chain.duration;
        chain.steps.push_back(std::make_unique<TweenSequence::Step>(
            TweenSequence::Step{start, std::max(seconds, 0.0f), ease, chain.target, std::move(begin)}));
        chain.duration = std::max(chain.duration, start + seconds);
    });
}

TweenChain TweenChain::Change(const std::function<void(TweenSequence&)>& change) {
    // The lock keeps the sequence alive while the change runs, callbacks included.
    if (const auto chain = sequence.lock()) change(*chain);
    return *this;
}

TweenChain TweenChain::MoveTo(Vec2 position, float seconds, Ease ease) {
    return Step(seconds, ease, Toward(position, &Node::AnchoredPosition, &Node::SetAnchoredPosition));
}

TweenChain TweenChain::MoveXTo(float x, float seconds, Ease ease) {
    return Step(seconds, ease,
                Toward(
                    x, [](const Node& node) { return node.AnchoredPosition().x; }, &Node::SetX));
}

TweenChain TweenChain::MoveYTo(float y, float seconds, Ease ease) {
    return Step(seconds, ease,
                Toward(
                    y, [](const Node& node) { return node.AnchoredPosition().y; }, &Node::SetY));
}

TweenChain TweenChain::JumpTo(Vec2 position, float height, int jumps, float seconds) {
    return Step(seconds, Ease::LINEAR, [=](Node& node) {
        return [&node, from = node.AnchoredPosition(), position, height, jumps](float t) {
            // The fraction of the current arc, whose height 4h * a(1 - a) peaks at h halfway. With
            // two jumps of 100, t = 0.25 gives a = 0.5 and a lift of 100; t = 0.5 and t = 1 give
            // 0, on the ground.
            const float arc = std::fmod(t * static_cast<float>(jumps), 1.0f);
            node.SetAnchoredPosition(Lerp(from, position, t) + Vec2{0, 4 * height * arc * (1 - arc)});
        };
    });
}

TweenChain TweenChain::ScaleTo(Vec2 scale, float seconds, Ease ease) {
    return Step(seconds, ease, Toward(scale, &Node::Scale, [](Node& node, Vec2 value) { node.SetScale(value); }));
}

TweenChain TweenChain::ScaleTo(float scale, float seconds, Ease ease) {
    return ScaleTo({scale, scale}, seconds, ease);
}

TweenChain TweenChain::ColorTo(Color color, float seconds, Ease ease) {
    return Step(seconds, ease, Toward(color, &Node::GetColor, &Node::SetColor));
}

TweenChain TweenChain::FadeTo(float alpha, float seconds, Ease ease) {
    return Step(seconds, ease, Toward(alpha, &Node::Alpha, &Node::SetAlpha));
}

TweenChain TweenChain::Shake(float strength, float seconds) {
    // Each shake takes back only its own offset, so overlapping ones leave the node where it was.
    return Step(seconds, Ease::LINEAR, [strength](Node& node) {
        return [&node, strength, applied = Vec2()](float t) mutable {
            RandomStream& random = Random::Cosmetic();
            const Vec2 offset = Vec2{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)} * (strength * (1 - t));
            // Swaps the last offset for the new one: at 103 with 3 applied, a new offset of 2
            // gives 102. At t = 1 the offset is zero, so only the old one is taken back.
            node.SetAnchoredPosition(node.AnchoredPosition() - std::exchange(applied, offset) + offset);
        };
    });
}

TweenChain TweenChain::Value(float from, float to, float seconds, std::function<void(float)> apply, Ease ease) {
    return Step(seconds, ease, [=](Node&) { return [=](float t) { apply(t == 1 ? to : Lerp(from, to, t)); }; });
}

TweenChain TweenChain::Delay(float seconds) {
    return Step(seconds, Ease::LINEAR, [](Node&) { return [](float) {}; });
}

TweenChain TweenChain::Then(Action action) {
    // Having no length, the step is done as soon as it is reached, so Seek applies it once, and
    // not at all if its target is gone.
    return Step(0, Ease::LINEAR, [action](Node&) { return [action](float) { Run(action); }; });
}

TweenChain TweenChain::With() {
    return Change([](TweenSequence& chain) { chain.joinsPrevious = true; });
}

TweenChain TweenChain::On(Node& target) {
    // Each step stores its target when added, so earlier steps keep theirs. The owner does not
    // change.
    return Change([&](TweenSequence& chain) { chain.target = &target; });
}

TweenChain TweenChain::RealTime() {
    return Change([](TweenSequence& chain) { chain.isRealTime = true; });
}

bool TweenChain::IsRunning() const {
    const auto chain = sequence.lock();
    return chain && chain->IsRunning();
}

void TweenChain::Stop() {
    // Leaves the values where they are. Tweens drops the sequence later, so a callback may stop
    // its own chain.
    Change([](TweenSequence& chain) { chain.isOver = true; });
}

void TweenChain::Complete() {
    Change(&TweenSequence::Complete);
}
