#pragma once

#include <functional>
#include <memory>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Lifetime.h"
#include "engine/scene/Ease.h"

class Node;
struct TweenSequence;

/// Tweens that run one after another, written as one sentence:
///
///     card.Tween().ScaleTo({0, 1}, 0.2f).Then([this] { ShowFace(); }).ScaleTo({1, 1}, 0.2f, Ease::OUT_BACK);
///
/// Each step starts from the value that it finds. The chain ends with its node. A copy names the same chain, and an
/// empty one is harmless to stop.
class TweenChain {
public:
    TweenChain() = default;
    explicit TweenChain(Node& owner);

    /// To an anchored position.
    TweenChain MoveTo(Vec2 position, float seconds, Ease ease = Ease::OUT_QUAD);
    TweenChain MoveXTo(float x, float seconds, Ease ease = Ease::OUT_QUAD);
    TweenChain MoveYTo(float y, float seconds, Ease ease = Ease::OUT_QUAD);
    /// Moves there in `jumps` arcs of that height.
    TweenChain JumpTo(Vec2 position, float height, int jumps, float seconds);
    TweenChain ScaleTo(Vec2 scale, float seconds, Ease ease = Ease::OUT_QUAD);
    TweenChain ScaleTo(float scale, float seconds, Ease ease = Ease::OUT_QUAD);
    TweenChain ColorTo(Color color, float seconds, Ease ease = Ease::OUT_QUAD);
    /// To an `Alpha`.
    TweenChain FadeTo(float alpha, float seconds, Ease ease = Ease::OUT_QUAD);
    /// Trembles by up to `strength` units, dying away, and ends where it began.
    TweenChain Shake(float strength, float seconds);
    /// Hands the values from `from` to `to` to `apply`: for counters, fills and whatever else.
    TweenChain Value(float from, float to, float seconds, std::function<void(float)> apply, Ease ease = Ease::OUT_QUAD);

    TweenChain Delay(float seconds);
    /// Runs `action` when all steps so far have ended.
    TweenChain Then(Action action);
    /// Makes the next step start together with the previous one.
    TweenChain With();
    /// Makes the following steps move another node.
    TweenChain On(Node& target);
    /// Ignores the time scale.
    TweenChain RealTime();

    bool IsRunning() const;
    void Stop();
    /// Jumps to the end, running the callbacks on the way.
    void Complete();

private:
    /// Given the target when the step starts, returns what applies the eased progress.
    using Begin = std::function<std::function<void(float)>(Node&)>;

    TweenChain Step(float seconds, Ease ease, Begin begin);
    TweenChain Change(const std::function<void(TweenSequence&)>& change);

    std::weak_ptr<TweenSequence> sequence;
};
