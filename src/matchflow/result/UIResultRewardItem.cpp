#include "matchflow/result/UIResultRewardItem.h"

#include "core/player/GameReward.h"
#include "heroes/chests/ChestData.h"
#include "shop/gifts/GiftData.h"

REGISTER_NODE(UIResultRewardItem);

void UIResultRewardItem::Init(const GameReward& reward) {
    const auto [gift, giftCount] = reward.gift;
    frame.ApplyStyle(reward.chest || reward.hero || gift ? "filledSlot" : "emptySlot");
    icon.SetActive(false);
    count.SetActive(false);

    if (reward.chest) {
        ShowIcon(reward.chest->icon);
    } else if (reward.hero) {
        ShowIcon(reward.hero->cardIcon);
        ShowCount(reward.cardsCount);
    } else if (gift) {
        ShowIcon(gift->icon);
        ShowCount(giftCount);
    }
}

void UIResultRewardItem::ShowIcon(const std::string& picture) {
    icon.SetActive(true);
    icon.SetSprite(picture);
    PlayClip("ResultRewardItemIcon");
}

void UIResultRewardItem::ShowCount(int amount) {
    count.SetActive(true);
    count.SetValue(amount, "x", true);
}
