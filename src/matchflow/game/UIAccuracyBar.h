#pragma once

#include "core/services/Timer.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Image.h"

/// The combo: a badge for its level, on a bar that drains until the next clearing tap is due.
class UIAccuracyBar : public Node {
public:
    static constexpr int TOP_LEVEL = 4;

    /// The bar fades over `fadeSeconds` and drains over `drainSeconds`.
    void SetLevel(int newLevel, float fadeSeconds, float drainSeconds);

    int Level() const { return level; }
    /// False once a miss has reset the combo, until it rises again.
    bool IsTimed() const { return fade.T() != 0; }
    /// From 1 down to 0, or slightly less.
    float TimeLeft() const { return fade.T(); }

private:
    void Update() override;

    Image& accuracyBack = Find<Image>("accuracyBack");
    Node& accuracyLight = Find("accuracyLight");
    Skeleton& accuracyAnim = Find<Skeleton>("accuracyAnim");
    int level = 0;
    Timer fade;
    Timer drain;
};
