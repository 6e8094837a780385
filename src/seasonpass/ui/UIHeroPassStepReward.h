/*
 * Serves both columns of the track with one class, which the layout sets to free or premium.
 */
#pragma once

#include "engine/anim/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "seasonpass/ui/UIHeroPassPopupReward.h"

struct HeroPassStep;

/// The free or the premium reward of one step; a tap collects it.
class UIHeroPassStepReward : public Button {
public:
    void Refresh(const HeroPassStep& shownStep);

protected:
    void Configure(Attributes& attributes) override;

private:
    void Awake() override;
    void Collect();
    void ShowReward();

    UIHeroPassPopupReward& item = Find<UIHeroPassPopupReward>("item");
    Image& skinIcon = Find<Image>("skinIcon");
    Node& ready = Find("ready");
    Node& done = Find("done");
    Node& blocked = Find("blocked");
    Skeleton& collectAnim = Find<Skeleton>("collectAnim");

    bool isPremium = false;
    // Not owned, so the step has to outlive its use here. Null until the first Refresh, which must
    // come before a tap.
    const HeroPassStep* step = nullptr;
};
