#pragma once

#include "engine/scene/Node.h"

/// A window that pops in whenever it becomes active. It runs in real time, so that it works over a paused game.
class UIEffectPopup : public Node {
public:
    /// Starts the pop-in over, dropping a `Hide` that has not finished.
    void PopIn();
    /// Shrinks to nothing, then runs `onDone`, in which the caller deactivates it.
    void Hide(Action onDone);

protected:
    void Configure(Attributes& attributes) override;
    void OnEnable() override { PopIn(); }
    void OnDisable() override;

private:
    float delay = 0;
    float showDuration1 = 0.1f;
    float showDuration2 = 0.05f;
    float hideDuration = 0.05f;
    float maxScale = 1;
    TweenChain seq;  ///< The pop-in.
    TweenChain hiding;
};
