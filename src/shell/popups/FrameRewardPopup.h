#pragma once

#include <deque>

#include "core/GameData.h"
#include "shell/PopupBase.h"

/// The pre-registration reward. OK grants it, shows its hero and its chest, and then moves the popup queue on.
class FrameRewardPopup : public PopupBase {
public:
    void Init(const GameData::Reward& offered);
    void OnBackPressed() override {}
    bool ShowsPrize() const override { return true; }

private:
    void Awake() override;
    void GiveReward();
    void NextReward();

    Node& rewardsContainer = Find("rewardsContainer");
    GameData::Reward reward;
    /// The reveals that are still to come.
    std::deque<Action> actions;
};
