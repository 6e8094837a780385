/*
 * Shows the reward that a mission pays next, switching between two layouts: an icon with a count,
 * or a hero with a name.
 */
#include "story/campaign/ui/UIMissionReward.h"

#include "core/GameData.h"
#include "core/definitions/ChestData.h"
#include "shell/widgets/CurrencyLook.h"
#include "shop/gifts/GiftData.h"
#include "story/campaign/PvE.h"

REGISTER_NODE(UIMissionReward);

namespace {

/// Empty for an id that the game does not know.
std::string IconOf(const MissionData::Reward& prize) {
    if (prize.IsGold()) return CurrencyIcon(Currency::Type::GOLD);
    if (prize.IsChips()) return CurrencyIcon(Currency::Type::CHIPS);
    if (prize.IsNanofiber()) return CurrencyIcon(Currency::Type::NANOFIBER);
    // Chests and gifts share one id field, so the lookups run in turn and a chest wins over a gift
    // with the same id.
    if (const ChestData* chest = GameData::Instance().FindChest(prize.id)) return chest->icon;
    if (const GiftData* gift = GameData::Instance().FindGift(prize.id)) return gift->icon;
    return {};
}

}  // namespace

void UIMissionReward::Init(const MissionData* mission) {
    SetActive(mission);
    if (!mission) return;
    const MissionData::Reward& prize = mission->RewardFor(PvE::Instance().IsMissionComplete(mission->id));
    const HeroData* heroData = prize.IsHero() ? GameData::Instance().FindHero(prize.id) : nullptr;
    // Tests the kind of reward, while the next line tests the hero found. A hero id that the game
    // does not know therefore hides both layouts.
    reward.SetActive(!prize.IsHero());
    hero.SetActive(heroData);
    if (heroData) {
        heroIcon.SetSprite(heroData->dossierIcon);
        heroName.SetText(heroData->heroName);
    } else {
        rewardIcon.SetSprite(IconOf(prize));
        // A chest shows no count; 50 of anything else reads "x50".
        rewardValue.SetText(prize.IsChest() ? "" : Format("x{}", prize.value));
    }
}
