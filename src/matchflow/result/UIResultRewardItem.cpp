#include "matchflow/result/UIResultRewardItem.h"

#include <algorithm>

#include "core/UserData.h"
#include "core/definitions/ChestData.h"
#include "core/player/GameReward.h"
#include "shell/UI.h"
#include "shop/gifts/GiftData.h"

REGISTER_NODE(UIResultRewardItem);

void UIResultRewardItem::Awake() {
    card.onClick.Subscribe([this] {
        const HeroData& hero = *card.GetHeroData();
        // The player may well spend the new cards in the profile.
        UI::Instance().ShowHeroProfile(hero, false, [this, &hero] { card.Init(hero); });
    });
}

void UIResultRewardItem::Init(const GameReward& reward) {
    const auto [gift, giftCount] = reward.gift;
    frame.ApplyStyle(reward.chest || reward.hero || gift ? "filledSlot" : "emptySlot");
    for (Node* part : frame.Children()) part->SetActive(false);

    if (reward.chest) {
        ShowIcon(reward.chest->icon);
    } else if (reward.hero) {
        ShowCard(*reward.hero);
        ShowCount(reward.cardsCount);
    } else if (gift) {
        ShowIcon(gift->icon);
        ShowCount(giftCount);
    }
}

void UIResultRewardItem::ShowCard(const HeroData& hero) {
    card.SetActive(true);
    card.Init(hero);
    x2Cards.SetActive(UserData::Instance().FadsEndTime() > UserData::Time());
    PlayClip("ResultRewardItemCard");
}

void UIResultRewardItem::ShowIcon(const std::string& picture) {
    icon.SetActive(true);
    icon.SetSprite(picture);
    PlayClip("ResultRewardItemIcon");
}

void UIResultRewardItem::ShowCount(int amount) {
    count.SetActive(true);
    // Counted from the first one: a count from none would read "x0" for most of its time, and a single gift for all
    // of it. A mission's hero comes without cards, and so does show "x0".
    count.SetValue(std::min(amount, 1), "x", false);
    count.SetValue(amount, "x", true);
}
