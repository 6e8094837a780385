/*
 * Builds the reward track when the screen opens, clears it on closing, and keeps the points and
 * season countdown current in between.
 */
#pragma once

#include "seasonpass/ui/UIHeroPassRewardsPage.h"
#include "shell/MenuBase.h"

/// The season pass.
class MenuHeroPass : public MenuBase {
public:
    void Show() override;
    void Hide() override;

private:
    void Update() override;

    UIHeroPassRewardsPage& rewardsPage = Find<UIHeroPassRewardsPage>("rewardsPage");
    ProgressBar& points = Find<ProgressBar>("points");
    Text& timeLeft = Find<Text>("timeLeft");
};
