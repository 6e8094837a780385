/*
 * Fills the card panel from the hero's data, the player's own record of that hero and the stored
 * pack. UIInfoPopup::Init selects the panel and calls Show, which leaves the hero's progress to
 * ShowProgress. A hero not owned is a normal case here and arrives as a null pointer.
 */
#include "shop/ui/panels/UIShopCardInfo.h"

#include "core/UserData.h"
#include "core/definitions/TierData.h"
#include "shell/popups/UIInfoPopup.h"
#include "shell/widgets/ProgressBar.h"

REGISTER_NODE(UIShopCardInfo);

namespace {

/// The cards held and, below the top level, those that the next level takes. `hero` is null when not owned.
std::string CardsCaption(const HeroData& heroData, const Hero* hero) {
    if (!hero) return Format("0/{}", heroData.tier->stages.front().GetCardsPrice(0));
    // The top level has no next price to ask for, so it must be caught before GetCardsPrice.
    if (hero->IsMaxLevel()) return std::to_string(hero->CardsCount());
    return Format("{}/{}", hero->CardsCount(), hero->Stage().GetCardsPrice(hero->RealLevel()));
}

}  // namespace

void UIInfoPopup::Init(const HeroData& heroData) {
    Select<UIShopCardInfo>("card").Show(heroData);
}

void UIShopCardInfo::Show(const HeroData& heroData) {
    title.SetText(heroData.heroName);
    Find<Image>("portrait").SetSprite(heroData.cardIcon);
    Find<Image>("rankIcon").SetSprite(heroData.tier->icon);
    Find<Text>("count").SetText(Format("x{}", shopCards.Amount()));
    ShowProgress(heroData);
    SetPrice(Currency::Type::GOLD, shopCards.Price());
}

void UIShopCardInfo::ShowProgress(const HeroData& heroData) {
    const Hero* hero = UserData::Instance().FindAvailableHero(heroData.Id());
    const float progress = hero ? hero->LevelProgress() : 0;
    Find<ProgressBar>("progress").SetValue(progress);
    Find("progressFull").SetActive(progress >= 1);
    // Depends on the level alone: an owned hero below the top level shows this even at progress 0.
    Find("progressUpgrade").SetActive(hero && !hero->IsMaxLevel());
    Find<Text>("progressValue").SetText(CardsCaption(heroData, hero));
}

void UIShopCardInfo::OnBtnBuyClick() {
    // The popup stays open when the gold is short.
    if (!UserData::Instance().HasGold(shopCards.Price())) return UI::Instance().ShowNeedGold();
    Close(true);
}
