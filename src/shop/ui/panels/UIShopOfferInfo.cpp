/*
 * Fills three info panels for offers priced in real money. Each UIInfoPopup function selects its
 * panel and calls Show, which reads the offer from Shop. SetPrice disables the button for such a
 * price, and none of these panels overrides OnBtnBuyClick. The personal offer alone has an Update,
 * for its timer and its end.
 */
#include "shop/ui/panels/UIShopOfferInfo.h"

#include "core/UserData.h"
#include "core/definitions/ChestData.h"
#include "core/definitions/ElementData.h"
#include "core/services/TimeString.h"
#include "engine/anim/Skeleton.h"
#include "engine/assets/TextTable.h"
#include "shell/identity/UICardIcon.h"
#include "shell/popups/UIInfoPopup.h"
#include "shop/Shop.h"
#include "shop/ui/UIChestInfoReward.h"

REGISTER_NODE(UIShopPersonalOfferInfo);
REGISTER_NODE(UIShopAllScenesInfo);
REGISTER_NODE(UIShopFadsInfo);

void UIInfoPopup::InitPersonalOffer(Action onClosed) {
    Select<UIShopPersonalOfferInfo>("personalOffer").Show();
    // Storing it after Show is early enough: an inactive offer is closed by Update and not by
    // Show.
    onClose = std::move(onClosed);
}

void UIInfoPopup::InitAllScenes() {
    Select<UIShopAllScenesInfo>("allScenes").Show();
}

void UIInfoPopup::InitFads() {
    Select<UIShopFadsInfo>("fads").Show();
}

void UIShopPersonalOfferInfo::Show() {
    const PersonalOffer& offer = Shop::Instance().GetPersonalOffer();
    // Without an active offer the fields keep what they had, and the next Update closes the panel.
    // The hero and the chest are read only past this point.
    if (!offer.IsActive()) return;

    const HeroData& hero = *offer.GetHero();
    const Hero* owned = UserData::Instance().FindAvailableHero(hero.Id());
    Find<Skeleton>("heroAnim").SetData(hero.profileAnim);
    Find<Text>("heroName").SetText(hero.heroName);
    Text& codename = Find<Text>("codename");
    codename.SetText(Tr("FrameProfile.Spec") + ": " + hero.element->DisplayName());
    codename.SetColor(hero.element->dossierOutlineColor);
    // A hero not owned is drawn with rank offset 0 and level 0.
    Find<UICardIcon>("card").Init(hero, owned ? owned->RankOffset() : 0, owned ? owned->Level() : 0);
    Find<Text>("count").SetText(Format("x{}", offer.Count()));
    Find<Text>("infoText").SetKey("InfoPopup.PersonalOfferText", hero.heroName);

    Find<Image>("chestIcon").SetSprite(offer.GetChest()->icon);
    Find<Text>("chestName").SetText(offer.GetChest()->GetName());
    Find<UIChestContents>("contents").Init(*offer.GetChest());
    // An offer without a shop item shows 0; the button is disabled either way.
    SetPrice(Currency::Type::REAL_MONEY, offer.ShopItem() ? offer.ShopItem()->Price() : 0);
}

void UIShopPersonalOfferInfo::Update() {
    const PersonalOffer& offer = Shop::Instance().GetPersonalOffer();
    Find<Text>("timer").SetText(TimeString::GetTimeString(offer.EndTime() - UserData::Time()));
    if (!offer.IsActive()) Close(false);
}

void UIShopAllScenesInfo::Show() {
    SetPrice(Currency::Type::REAL_MONEY, Shop::Instance().AllScenesItem().Price("RM"));
}

void UIShopFadsInfo::Show() {
    SetPrice(Currency::Type::REAL_MONEY, Shop::Instance().FadsItem().Price("ZG"));
}
