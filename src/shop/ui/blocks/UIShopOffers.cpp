/*
 * Draws the shop's banners; where a tap does anything, it opens a panel or popup. The blocks keep
 * no state of their own but ask Shop, HeroPass or UserData each time. Several Refresh methods
 * dereference their offer without a check, and rely on UIShopBlock calling them only while
 * IsOnOffer holds.
 */
#include "shop/ui/blocks/UIShopOffers.h"

#include "core/UserData.h"
#include "core/definitions/ChestData.h"
#include "engine/anim/Skeleton.h"
#include "seasonpass/HeroPass.h"
#include "shell/UI.h"
#include "shop/Shop.h"

REGISTER_NODE(UIShopBoost);
REGISTER_NODE(UIShopHeroPass);
REGISTER_NODE(UIShopPersonalOffer);
REGISTER_NODE(UIShopAllScenes);
REGISTER_NODE(UIShopFads);

namespace {

const ShopData::Chest* BoostOffer() {
    const Shop& shop = Shop::Instance();
    // The boost goes before the top chest when both are active. If BoostChest gives null at that
    // time, the banner hides and does not fall back on the top chest.
    if (shop.IsBoostActive()) return shop.BoostChest();
    return shop.IsTopFolderActive() ? shop.TopChest() : nullptr;
}

}  // namespace

bool UIShopBoost::IsOnOffer() const {
    return BoostOffer() != nullptr;
}

std::optional<DateTime> UIShopBoost::TimerEnd() const {
    const Shop& shop = Shop::Instance();
    // Chooses in the same order as BoostOffer, so that the countdown belongs to the chest on show.
    // With neither active it gives the top folder's end, but then the block is hidden.
    return shop.IsBoostActive() ? shop.BoostEnd() : shop.TopFolderEnd();
}

void UIShopBoost::Refresh() {
    Find<Skeleton>("anim").SetData(Shop::Instance().IsBoostActive() ? "shop/boost" : "shop/topFolder");
    Find<Text>("title").SetText(BoostOffer()->GetChestData()->GetName());
    btnBuy.SetPrice(Currency::Type::REAL_MONEY, BoostOffer()->Price());
}

void UIShopBoost::OnTap() {
    // The `false` says that this chest is not doubled. The callback is the same for the boost and
    // the top chest.
    UI::Instance().ShowOfferInfo(*BoostOffer(), Currency::Type::REAL_MONEY, false,
                                 [] { Shop::Instance().OnBuyBoost(); });
}

bool UIShopHeroPass::IsOnOffer() const {
    return !HeroPass::Instance().IsPremium();
}

std::optional<DateTime> UIShopHeroPass::TimerEnd() const {
    return HeroPass::Instance().MonthTime();
}

void UIShopHeroPass::Refresh() {
    btnBuy.SetPrice(Currency::Type::TICKETS_HEROPASS, 1);
    // Without a ticket the pass is sold only for real money.
    btnBuy.SetLooksUnavailable(UserData::Instance().HeroPassTickets() == 0);
}

void UIShopHeroPass::OnTap() {
    // Opens with or without a ticket, as the count only affects how the button looks.
    UI::Instance().ShowHeroPassPopup();
}

bool UIShopPersonalOffer::IsOnOffer() const {
    const PersonalOffer& offer = Shop::Instance().GetPersonalOffer();
    // Being active is not enough: Refresh takes the price from the shop item, which may be null.
    return offer.IsActive() && offer.ShopItem();
}

std::optional<DateTime> UIShopPersonalOffer::TimerEnd() const {
    return Shop::Instance().GetPersonalOffer().EndTime();
}

void UIShopPersonalOffer::Refresh() {
    const PersonalOffer& offer = Shop::Instance().GetPersonalOffer();
    Find<Skeleton>("anim").SetData(offer.GetHero()->profileAnim);
    Find<Image>("chestIcon").SetSprite(offer.GetChest()->icon);
    // The text receives the count, the hero's name and the chest's name in this order, so its
    // placeholders have to agree with it.
    Find<Text>("info").SetKey("FrameShop.PersonalOfferInfo", offer.Count(), offer.GetHero()->heroName,
                              offer.GetChest()->GetName());
    btnBuy.SetPrice(Currency::Type::REAL_MONEY, offer.ShopItem()->Price());
}

void UIShopPersonalOffer::OnTap() {
    UI::Instance().ShowPersonalOfferPopup();
}

bool UIShopAllScenes::IsOnOffer() const {
    // The banner goes away once all scenes are open, however they were opened.
    return !UserData::Instance().IsAllScenesOpen();
}

void UIShopAllScenes::Refresh() {
    btnBuy.SetPrice(Currency::Type::REAL_MONEY, Shop::Instance().AllScenesItem().Price("RM"));
}

void UIShopAllScenes::OnTap() {
    UI::Instance().ShowAllScenesPopup();
}

void UIShopFads::Refresh() {
    btnBuy.SetPrice(Currency::Type::REAL_MONEY, Shop::Instance().FadsItem().Price("ZG"));
}
