/*
 * Binds a card to a hero in Init and redraws the parts that change with progress in Refresh. The
 * hero pointer steers both: null means that the player lacks the hero, and then only what Init
 * sets is shown. The level button buys through UserData and leaves the redrawing to whoever
 * listens to onMaxLevelClick.
 */
#include "heroes/ui/UICard.h"

#include "core/UserData.h"
#include "core/player/UpgradePlan.h"
#include "core/services/SfxPlayer.h"
#include "engine/assets/TextTable.h"
#include "engine/scene/Theme.h"
#include "shell/MenuBase.h"

REGISTER_NODE(UICard);

namespace {

/// Null when the hero has no step to take.
const char* NextStepKey(const Hero& hero) {
    // The order decides the caption: a rank-up goes before evolving, and evolving before a plain
    // level.
    if (hero.CanUpgradeRank()) return "FrameProfile.RankUp";
    if (hero.WillEvolve()) return "FrameProfile.Evolve";
    return hero.CanUpgradeLevel() ? "FrameProfile.LvUp" : nullptr;
}

}  // namespace

std::string CardsProgressText(const Hero& hero) {
    if (hero.Rank().rarity == TierData::Rarity::S_PLUS) return std::to_string(hero.CardsCount());
    // At the level cap the cards count towards the next rank, and below it towards the next level;
    // 7 cards where 10 are needed give "7/10".
    const int needed = hero.IsMaxLevel() ? hero.Rank().rankUpgradeCards : hero.Stage().GetCardsPrice(hero.RealLevel());
    return Format("{}/{}", hero.CardsCount(), needed);
}

void UICard::Configure(Attributes& attributes) {
    Node::Configure(attributes);
    attributes("isClickable", isClickable);
    attributes("normalScale", normalScale);
    attributes("selectedScale", selectedScale);
}

void UICard::Awake() {
    BindButton(btnMaxLevel, [this] {
        UserData::Instance().UpgradeHeroMax(*hero);
        onMaxLevelClick(*this);
    });
}

void UICard::Init(const HeroData& data) {
    heroData = &data;
    hero = UserData::Instance().FindAvailableHero(data.Id());

    face.ShowHero(data, hero ? hero->Rank() : *data.tier);
    face.SetLocked(!hero);
    hero ? level.SetKey("HeroLevel.Spaced", hero->Level()) : level.SetText("---");
    bar.SetActive(hero);
    locked.SetActive(!hero);
    newHero.SetActive(hero && hero->RealLevel() == 0);
    party.Refresh(data);
    // Refresh returns early for a hero who is not owned, so hints left from an earlier hero must
    // be cleared here.
    for (Node* hint : std::initializer_list<Node*>{&upgradeAnim, &upgradeOutline, &maxLevel}) hint->SetActive(false);
    Refresh();
}

void UICard::Refresh() {
    if (!hero) return;
    const bool isTopRank = hero->Rank().rarity == TierData::Rarity::S_PLUS;
    progressMax.SetActive(isTopRank);
    cardsCount.SetActive(!isTopRank);
    if (const char* key = NextStepKey(*hero)) {
        cardsCount.SetKey(key);
    } else {
        cardsCount.SetText(CardsProgressText(*hero));
    }
    progress.SetFill(hero->LevelProgress());
    RefreshUpgradeHint();
    RefreshMaxLevel();
}

// Needs an owned hero, which Refresh has checked. When both steps are possible, the rank-up wins
// in skin and colour.
void UICard::RefreshUpgradeHint() {
    const bool canRankUp = hero->CanUpgradeRank();
    const bool isReady = canRankUp || hero->CanUpgradeLevel();
    const Color readyColor = ThemeColor(canRankUp ? "main" : "confirm");
    upgradeAnim.SetActive(isReady);
    upgradeAnim.SetSkin(canRankUp ? "rankup" : "upgrade");
    upgradeOutline.SetActive(isReady);
    upgradeOutline.SetColor(readyColor);
    progress.SetColor(isReady ? readyColor : ThemeColor("blue"));
}

void UICard::RefreshMaxLevel() {
    const UpgradePlan plan = UpgradePlan::Affordable(*hero);
    // A plan of no levels hides the offer even while the mode is on.
    maxLevel.SetActive(isMaxLevel && plan.levels > 0);
    maxLevelValue.SetKey("HeroLevel.Gain", plan.levels);
    btnMaxLevel.SetPrice(Currency::Type::GOLD, plan.costs.gold);
}

void UICard::SetMaxLevel(bool value) {
    isMaxLevel = value;
    Refresh();
}

bool UICard::OnPointerClick(const PointerEvent&) {
    if (!isClickable) return false;
    onClick(*this);
    SfxPlayer::Instance().PlayCardClick();
    return true;
}
