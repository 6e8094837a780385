/*
 * Shows the daily card of one slot and takes it at a tap. The DataLeak is looked up anew on each
 * call and nothing is kept between calls. When a purchase starts, the card shows the reward and
 * redraws itself as collected.
 */
#include "shop/ui/blocks/UIShopCard.h"

#include "core/UserData.h"
#include "core/services/TimeString.h"
#include "engine/assets/TextTable.h"
#include "engine/base/Format.h"
#include "shell/UI.h"
#include "shell/identity/UICardIcon.h"
#include "shell/widgets/CurrencyLook.h"
#include "shop/DataLeak.h"
#include "shop/Shop.h"

REGISTER_NODE(UIShopCard);
REGISTER_NODE(UIShopCards);

bool UIShopCard::IsOnOffer() const {
    // The slot is the position in the layout, so moving this node among its siblings changes which
    // card it shows.
    return DataLeak::InSlot(SiblingIndex()).has_value();
}

void UIShopCard::Refresh() {
    // Dereferenced without a check: Init calls Refresh only after IsOnOffer has found a leak in
    // this slot.
    const DataLeak leak = *DataLeak::InSlot(SiblingIndex());
    Find("cardIcon").SetActive(leak.hero);
    if (leak.hero) ShowHero(*leak.hero);
    Find<Image>("picture").SetSprite(CurrencyIcon(leak.currency));
    Find<Text>("count").SetText(Format("x{}", leak.itemCount));

    if (leak.price > 0) {
        btnBuy.SetPrice(Currency::Type::GOLD, leak.price);
    } else {
        btnBuy.SetFree();
    }
    // A collected card stays in view, with its goods dimmed and the "received" mark in place of
    // the button.
    btnBuy.SetActive(!leak.IsCollected());
    Find("received").SetActive(leak.IsCollected());
    Find("goods").SetAlpha(leak.IsCollected() ? 0.45f : 1);
}

void UIShopCard::ShowHero(const HeroData& hero) {
    const Hero* owned = UserData::Instance().FindAvailableHero(hero.Id());
    // A hero whom the player does not have is shown with rank offset 0 and level 0.
    Find<UICardIcon>("cardIcon").Init(hero, owned ? owned->RankOffset() : 0, owned ? owned->Level() : 0);
}

void UIShopCard::OnTap() {
    const DataLeak leak = *DataLeak::InSlot(SiblingIndex());
    // False means that the purchase has not started, so no reward may be shown.
    if (!Shop::Instance().Purchases().TakeDataLeak(leak)) return;
    UI::Instance().ShowRewardBubble(leak.currency, leak.itemCount, &btnBuy);
    Find("goods").PlayClip("pop");
    Refresh();
}

void UIShopCards::Update() {
    const TimeSpan timeLeft = Shop::Instance().PurgeTime() - UserData::Time();
    timer.SetText(Tr("FrameShop.NewData") + " " + TimeString::GetTimeString(timeLeft));
}
