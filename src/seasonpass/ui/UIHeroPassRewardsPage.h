#pragma once

#include "engine/anim/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "seasonpass/ui/UIHeroPassSafeProgress.h"

/// The season's track, from the first step at the bottom to the safe at the top.
class UIHeroPassRewardsPage : public Node {
public:
    /// Makes the rows and scrolls to the player's step.
    void Init();
    void Clear();

private:
    void Awake() override;
    void Refresh();
    void RefreshSteps();
    void RefreshSafe();
    void RefreshActivate();
    void ScrollToCurrentStep();

    ScrollView& scroll = Find<ScrollView>("scroll");
    Node& steps = Find("steps");
    Skeleton& safe = Find<Skeleton>("safe");
    UIHeroPassSafeProgress& safeProgress = Find<UIHeroPassSafeProgress>("safeProgress");
    Button& btnActivate = Find<Button>("btnActivate");

    /// The page listens to the pass only between `Init` and `Clear`.
    Lifetime visit;
};
