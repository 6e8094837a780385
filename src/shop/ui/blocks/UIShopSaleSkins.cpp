/*
 * Shows the skin on sale and remembers it in `skin`, so that Update can tell when Shop has moved
 * on to another. A tap opens the skin's panel with two actions: one buys it through ShopPurchases,
 * the other puts it on or takes it off.
 */
#include "shop/ui/blocks/UIShopSaleSkins.h"

#include "core/UserData.h"
#include "core/definitions/SkinData.h"
#include "engine/anim/Skeleton.h"
#include "heroes/skins/SkinRules.h"
#include "shell/UI.h"
#include "shop/ChipsDiscount.h"
#include "shop/Shop.h"

REGISTER_NODE(UIShopSaleSkins);

namespace {

/// Puts an owned skin on, or takes it off.
void ChangeSkin(const SkinData& skin) {
    // The player may lack the hero or the skin, and then nothing happens.
    const Hero* hero = UserData::Instance().FindHero(skin.hero->Id());
    if (hero && hero->HasSkin(&skin)) SkinRules::ToggleWorn(skin);
}

}  // namespace

bool UIShopSaleSkins::IsOnOffer() const {
    return Shop::Instance().SaleSkin() != nullptr;
}

void UIShopSaleSkins::Update() {
    UIShopBlock::Update();
    // A purchase, here or anywhere else, draws the next skin.
    if (skin != Shop::Instance().SaleSkin()) Init();
    Find("discount").SetActive(ChipsDiscount::Instance().IsActive());
}

std::optional<DateTime> UIShopSaleSkins::TimerEnd() const {
    // The skin shares its deadline with the daily cards, whose timer also counts down to
    // PurgeTime.
    return Shop::Instance().PurgeTime();
}

void UIShopSaleSkins::Refresh() {
    // Set only while there is a skin to show. When the sale ends without a successor, Init hides
    // the block and `skin` keeps the last one.
    skin = Shop::Instance().SaleSkin();
    Find<Text>("title").SetText(skin->hero->heroName);
    Find<Text>("info").SetKey("FrameShop.SaleSkinInfo", skin->SkinName(), SkinData::LEVEL_BONUS);
    Skeleton& anim = Find<Skeleton>("anim");
    anim.SetData(skin->hero->skeleton);
    anim.SetSkin(skin->id);
    btnBuy.SetPrice(Currency::Type::CHIPS, skin->GetPrice(Currency::Type::CHIPS));
    // This stops only the buy button. A tap elsewhere on the block still opens the panel.
    btnBuy.SetInteractable(!skin->IsAvailable());
}

void UIShopSaleSkins::OnTap() {
    // Both actions hold on to this skin and not to the member, which may change while the panel is
    // open. They keep a reference, so the SkinData must outlive the panel.
    const SkinData& offered = *skin;
    UI::Instance().ShowOfferInfo(
        offered, Currency::Type::CHIPS, [&offered] { Shop::Instance().Purchases().BuySaleSkin(offered); },
        [&offered] { ChangeSkin(offered); });
}
