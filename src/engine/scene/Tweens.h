#pragma once

#include <vector>

#include "engine/base/Singleton.h"
#include "engine/scene/TweenChain.h"

/// The steps of one chain and how far they have run.
struct TweenSequence {
    struct Step {
        float start = 0;
        float duration = 0;
        Ease ease = Ease::LINEAR;
        Weak<Node> target;
        std::function<std::function<void(float)>(Node&)> begin;
        std::function<void(float)> apply;
        bool isDone = false;
    };

    /// Runs every step up to `time`.
    void Seek(float newTime);
    void Advance(float seconds);
    void Complete();
    bool IsRunning() const { return !isOver && owner; }

    Weak<Node> owner;
    Weak<Node> target;
    /// Held by pointer because a callback may add steps to its own chain.
    std::vector<std::unique_ptr<Step>> steps;
    float duration = 0;
    float time = 0;
    bool joinsPrevious = false;
    bool isRealTime = false;
    bool isOver = false;
};

/// Runs every tween chain.
class Tweens : public Singleton<Tweens> {
public:
    /// Completes the chains that are running. Those that their callbacks begin run on.
    static void CompleteAll();

    std::shared_ptr<TweenSequence> Begin(Node& owner);
    std::vector<std::shared_ptr<TweenSequence>> RunningOn(const Node& owner) const;
    void Advance();

private:
    std::vector<std::shared_ptr<TweenSequence>> sequences;
};
