#include "shop/wheel/ui/UI28DayRewardsSlot.h"

#include "core/definitions/SkinData.h"
#include "engine/base/Format.h"
#include "shell/widgets/CurrencyLook.h"
#include "shop/wheel/Reward28Days.h"

REGISTER_NODE(UI28DayRewardsItem);
REGISTER_NODE(UI28DayRewardsSlot);

namespace {

std::string IconOf(const WheelReward& reward) {
    if (reward.skin) return reward.skin->icon;
    return reward.chest ? reward.chest->icon : CurrencyIcon(reward.FirstAmount().first);
}

}  // namespace

void UI28DayRewardsItem::Init(const WheelReward& reward) {
    Find<Image>("icon").SetSprite(IconOf(reward));
}

void UI28DayRewardsSlot::Init(int prize) {
    const Reward28Days& wheel = Reward28Days::Instance();
    const WheelReward reward = wheel.GetRewardByIndex(prize);
    const int copies = wheel.GetItemCount(prize);
    Find<Image>("rewardIcon").SetSprite(IconOf(reward));
    Find("rewardIcon").SetGray(copies == 0);
    Find<Text>("rewardName").SetText(Format("x{}", std::max(1, reward.FirstAmount().second)));
    Find<Text>("count").SetKey("Frame28DaysReward.Left", copies);
    Find<Text>("chance").SetText(Format("{}%", wheel.GetItemChance(prize)));
    Find("odds").SetActive(copies > 0);
    Find("received").SetActive(copies == 0);
}
