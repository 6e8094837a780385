#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/PopupBase.h"

/// Hands over the reward of a finished rank streak. It closes by itself when there is nothing to collect.
class UIRankStreakInfo : public PopupBase {
public:
    void Show() override;
    /// Only the buttons close it.
    void OnBackPressed() override {}

private:
    void Awake() override;
    void Update() override;

    void Collect();

    Image& rewardIcon = Find<Image>("rewardIcon");
    Text& rewardOldValue = Find<Text>("rewardOldValue");
    Node& ranks = Find("ranks");
};
