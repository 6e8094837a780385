/*
 * Shows the required ranks and the reward of the current streak, and pays that reward through
 * RankStreak when btnCollect is pressed.
 */
#include "progression/streak/ui/UIRankStreakInfo.h"

#include "core/GameData.h"
#include "core/UserData.h"
#include "progression/streak/RankStreak.h"
#include "shell/UI.h"
#include "shell/widgets/CurrencyLook.h"

REGISTER_NODE(UIRankStreakInfo);

namespace {

RankStreak& Streak() {
    return UserData::Instance().GetRankStreak();
}

}  // namespace

void UIRankStreakInfo::Awake() {
    Bind("btnCollect", [this] { Collect(); });
    Bind("btnClose", [this] { Close(); });
}

void UIRankStreakInfo::Show() {
    const RankStreak::Reward& reward = Streak().CurrentReward();
    // Any reward other than gold appears under the MOJO icon.
    rewardIcon.SetSprite(CurrencyIcon(reward.Type() == Currency::Type::GOLD ? reward.Type() : Currency::Type::MOJO));
    rewardOldValue.SetText(Format("x{}", reward.count));
    ranks.Populate<Image>(Streak().Current().ranks, [](Image& badge, TierData::Rarity rank) {
        badge.SetSprite(GameData::Instance().Tier(rank).icon);
    });
    PopupBase::Show();
}

void UIRankStreakInfo::Update() {
    // Also covers a streak that is reset while the popup is open.
    if (!Streak().CanCollectReward()) Close();
}

void UIRankStreakInfo::Collect() {
    // GiveReward makes no check of its own. It marks the reward as collected, so a second press
    // ends here.
    if (!Streak().CanCollectReward()) return;
    const int amount = Streak().GiveReward(1);
    UI::Instance().ShowRewardBubble(Streak().CurrentReward().Type(), amount, &rewardIcon);
    Close();
}
