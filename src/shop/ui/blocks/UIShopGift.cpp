/*
 * Shows the prices of the two gift boxes and hands a tap straight to ShopPurchases, with no panel
 * in between.
 */
#include "shop/ui/blocks/UIShopGift.h"

#include "shop/Shop.h"
#include "shop/gifts/GiftData.h"

REGISTER_NODE(UIShopGift);
REGISTER_NODE(UIShopGiftParty);

void UIShopGift::Refresh() {
    btnBuy.SetPrice(Currency::Type::CHIPS, ShopPurchases::GiftboxPrice());
}

void UIShopGift::OnTap() {
    // The result can be dropped, since the block looks the same whether or not the purchase has
    // started.
    Shop::Instance().Purchases().BuyGiftbox();
}

bool UIShopGiftParty::IsOnOffer() const {
    return GiftData::OfRunningEvent() != nullptr;
}

void UIShopGiftParty::Refresh() {
    // Init has checked IsOnOffer just before, so the event's gift is there.
    const GiftData& gift = *GiftData::OfRunningEvent();
    btnBuy.SetPrice(Currency::Type::MEDALS, ShopPurchases::PartyGiftboxPrice());
    Find<Image>("giftIcon").SetSprite(gift.icon);
    Find<Text>("info").SetKey("FrameShop.PartyGiftInfo", gift.GetName());
}

void UIShopGiftParty::OnTap() {
    Shop::Instance().Purchases().BuyPartyGiftbox();
}
