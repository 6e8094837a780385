#include "shop/wheel/ui/UI28DayRewardsSlot.h"

#include "core/definitions/HeroData.h"
#include "core/definitions/SkinData.h"
#include "engine/base/Format.h"
#include "shell/widgets/CurrencyLook.h"
#include "shop/wheel/Reward28Days.h"

REGISTER_NODE(UI28DayRewardsItem);
REGISTER_NODE(UI28DayRewardsSlot);

void UI28DayRewardsItem::Init(const WheelReward& reward) {
    using enum Currency::Type;
    bool isFigure = false;
    if (reward.gold > 0) {
        icon.SetSprite(CurrencyIcon(GOLD));
    } else if (reward.chest) {
        icon.SetSprite(reward.chest->icon);
    } else if (reward.ckeys_a > 0 || reward.ckeys_b > 0 || reward.ckeys_c > 0) {
        icon.SetSprite(CurrencyIcon(reward.ckeys_a > 0 ? KEYS_A : reward.ckeys_b > 0 ? KEYS_B : KEYS_C));
    } else if (reward.tickets > 0) {
        icon.SetSprite(CurrencyIcon(TICKETS_HEROPASS));
    } else if (reward.skin) {
        // The wearer, whole, in the skin that is won: a head cut square would be cut again by the pocket's edges.
        isFigure = true;
        figure.SetData(reward.skin->hero->skeleton);
        figure.SetSkin(reward.skin->id);
        figure.Play("idle", true);
    } else if (reward.hero) {
        icon.SetSprite(reward.hero->miniIcon);
    }
    icon.SetActive(!isFigure);
    figure.SetActive(isFigure);
    Update();
}

void UI28DayRewardsItem::Update() {
    // The pocket turns with the wheel, and the figure turns back as far, to stand upright.
    const float turned = Rotation() + (Parent() ? Parent()->Rotation() : 0);
    figure.SetRotation(-turned);
}

void UI28DayRewardsSlot::Init(int prize) {
    using enum Currency::Type;
    const Reward28Days& wheel = Reward28Days::Instance();
    const int copies = wheel.GetItemCount(prize);
    Find<Text>("count").SetKey("Frame28DaysReward.Left", copies);
    Find<Text>("chance").SetText(Format("{}%", wheel.GetItemChance(prize)));
    Find("odds").SetActive(copies != 0);
    Find("received").SetActive(copies == 0);
    Find("rewardIcon").SetGray(copies == 0);

    const WheelReward reward = wheel.GetRewardByIndex(prize);
    const auto show = [this](int count, const std::string& icon) {
        Find<Text>("rewardName").SetText(Format("x{}", count));
        Find<Image>("rewardIcon").SetSprite(icon);
    };
    // A prize of several kinds is named by the first of them; the keys are counted, a ticket stands for itself.
    if (reward.gold > 0) {
        show(reward.gold, CurrencyIcon(GOLD));
    } else if (reward.tickets > 0) {
        show(1, CurrencyIcon(TICKETS_HEROPASS));
    } else if (reward.skin) {
        show(1, reward.skin->icon);
    } else if (reward.chest) {
        show(1, reward.chest->icon);
    } else if (reward.ckeys_a > 0) {
        show(reward.ckeys_a, CurrencyIcon(KEYS_A));
    } else if (reward.ckeys_b > 0) {
        show(reward.ckeys_b, CurrencyIcon(KEYS_B));
    } else if (reward.ckeys_c > 0) {
        show(reward.ckeys_c, CurrencyIcon(KEYS_C));
    }
}
