/*
 * Fills one summary card with a hero, a sum or a gift, and pops it in after a delay.
 */
#include "heroes/chests/ui/UIChestOverviewCard.h"

#include "core/definitions/HeroData.h"
#include "shell/widgets/CurrencyLook.h"
#include "shop/gifts/GiftData.h"

REGISTER_NODE(UIChestOverviewCard);

void UIChestOverviewCard::InitCard(const HeroData& data, int count) {
    face.ShowHero(data, *data.tier);
    ShowAmount(count);
}

void UIChestOverviewCard::Init(Currency::Type type, int count) {
    face.ShowPrize(CurrencyIcon(type));
    ShowAmount(count);
}

void UIChestOverviewCard::InitGift(const GiftData& data) {
    face.ShowPrize(data.icon);
    amount.SetText("");
    giftName.SetText(data.GetName());
}

void UIChestOverviewCard::PopIn(float delay) {
    constexpr float POP_SECONDS = 0.3f;
    // An earlier tween could still be changing the scale, and scale 0 keeps the card unseen during
    // the delay.
    StopTweens();
    SetScale(0);
    Tween().Delay(delay).ScaleTo(1, POP_SECONDS, Ease::OUT_BACK);
}
