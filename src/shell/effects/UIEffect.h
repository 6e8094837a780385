#pragma once

#include "engine/scene/Node.h"

/// A node that makes an entrance each time it becomes active. Deactivated on the way, it jumps to its resting look.
class UIEffect : public Node {
protected:
    void Configure(Attributes& attributes) override;
    void OnEnable() override { entrance = Enter(); }
    void OnDisable() override { entrance.Complete(); }

    /// Takes the starting look at once, and returns the way back to rest.
    virtual TweenChain Enter() = 0;

    float delay = 0;
    float duration = 0.1f;
    TweenChain entrance;
};

/// Fades in while sliding from `offsetY`.
class UIEffectFadeMove : public UIEffect {
public:
    UIEffectFadeMove() { duration = 0; }

protected:
    void Configure(Attributes& attributes) override;
    TweenChain Enter() override;

private:
    float startFade = 0;
    float endFade = 1;
    float offsetY = 0;
};

/// Slides in sideways from `startPosX`.
class UIEffectMove : public UIEffect {
protected:
    void Configure(Attributes& attributes) override;
    TweenChain Enter() override;

private:
    float startPosX = 0;
};

/// Grows from `startScale`.
class UIEffectScale : public UIEffect {
protected:
    void Configure(Attributes& attributes) override;
    TweenChain Enter() override;

private:
    float startScale = 0;
};
