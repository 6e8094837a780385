/*
 * Judges whether the mission's objective is met. Init resets the progress, then Arm either judges
 * the squad at once or subscribes to the player's events, so Arm has to follow Init. Update times
 * the held multiplier, and OnVictory settles the objectives that need the match's statistics. All
 * of them report through isComplete.
 */
#include "story/campaign/CurrentMission.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/player/Hero.h"
#include "engine/base/Math.h"
#include "match/players/Player.h"
#include "story/campaign/PvE.h"

namespace {

using Rarity = TierData::Rarity;
using Squad = CurrentMission::Squad;

/// The step of the combo that multiplies by five.
constexpr int TOP_MODIFIER_IDX = 4;

/// How many heroes share the most common element.
int LargestColorGroup(const Squad& squad) {
    // Elements are compared by address. Red, red, blue gives 2, three different elements give 1,
    // and an empty squad gives 0.
    int largest = 0;
    for (const Hero* hero : squad) {
        largest = std::max(largest, static_cast<int>(std::ranges::count(squad, hero->Element(), &Hero::Element)));
    }
    return largest;
}

// Relies on the values of Rarity rising with the rank.
int CountRankedAtLeast(const Squad& squad, Rarity rarity) {
    return static_cast<int>(
        std::ranges::count_if(squad, [=](const Hero* hero) { return hero->Rank().rarity >= rarity; }));
}

bool HasElement(const Squad& squad, std::string_view elementId) {
    return std::ranges::any_of(squad, [=](const Hero* hero) { return hero->Element()->Id() == elementId; });
}

}  // namespace

// Can be called again at any time: old subscriptions end first, so events of an earlier match
// cannot touch the new progress. `data` may come out null, and then no objective is judged.
void CurrentMission::Init(const PveData& mission) {
    // Ends the subscriptions of the previous match.
    RenewLife();
    pveData = &mission;
    data = PvE::Instance().GetMissionData(mission);
    isComplete = false;
    timeCounter = 0;
    isModifierReached = false;
    totalAnnihilationsCount = 0;
}

int CurrentMission::ArenaIdx() const {
    if (!pveData) return -1;
    const auto& arenas = GameData::Instance().arenas;
    const auto arena = std::ranges::find(arenas, pveData->arenaData);
    // An arena that is not in the list gives -1 too, the same as no mission.
    return arena == arenas.end() ? -1 : static_cast<int>(arena - arenas.begin());
}

bool CurrentMission::IsSquadFit(const MissionData& mission, const Squad& squad) {
    switch (mission.type) {
        case MissionType::Hero: return std::ranges::count(squad, mission.hero, &Hero::Id) > 0;
        // A largest group of 1 means that no two heroes share an element; an empty squad gives 0
        // and fails.
        case MissionType::TripleColor: return LargestColorGroup(squad) == 1;
        // Red, red, blue passes with a value of 2 and fails with 3, which needs a group of three.
        case MissionType::OneColor: return LargestColorGroup(squad) >= (mission.value > 2 ? 3 : 2);
        case MissionType::AllClassB: return CountRankedAtLeast(squad, Rarity::B) == Count(squad);
        case MissionType::AllClassA: return CountRankedAtLeast(squad, Rarity::A) == Count(squad);
        case MissionType::ClassB: return CountRankedAtLeast(squad, Rarity::B) > 0;
        case MissionType::SpecPurple: return HasElement(squad, "ElementPurple");
        case MissionType::SpecYellow: return HasElement(squad, "ElementYellow");
        case MissionType::SpecRed: return HasElement(squad, "ElementRed");
        case MissionType::SpecGreen: return HasElement(squad, "ElementGreen");
        case MissionType::SpecBlue: return HasElement(squad, "ElementBlue");
        default: return false;
    }
}

void CurrentMission::Arm(Player& player) {
    if (!data) return;
    switch (data->type) {
        case MissionType::OneTapDestroy:
            return player.onTilesDestroyed.Subscribe(*this, [this](int count) { CheckOneTapDestroy(count); });
        case MissionType::Modifier_x5:
            return player.onAccuracyModifierChange.Subscribe(*this, [this](int idx) { OnAccuracyModifierChange(idx); });
        case MissionType::TotalAnihilation:
            return player.onTotalAnnihilation.Subscribe(*this, [this] { OnTotalAnnihilation(); });
        // Objectives that wait for the victory get false here, and OnVictory judges them later.
        default: isComplete = IsSquadFit(*data, Squad(player.Heroes().begin(), player.Heroes().end()));
    }
}

void CurrentMission::CheckOneTapDestroy(int tilesCount) {
    // Sets but never clears: with a value of 10, a tap of 12 tiles still counts after a later tap
    // of 3.
    if (Reaches(tilesCount)) isComplete = true;
}

void CurrentMission::OnAccuracyModifierChange(int modifierIdx) {
    isModifierReached = modifierIdx >= TOP_MODIFIER_IDX;
}

void CurrentMission::OnTotalAnnihilation() {
    // Plain assignment is enough, as the count only grows during a match.
    isComplete = Reaches(++totalAnnihilationsCount);
}

void CurrentMission::Update(float deltaTime) {
    if (isComplete) return;
    // The seconds must be unbroken. With a value of 10, holding for 6, losing the multiplier and
    // holding for 4 more leaves 4.
    timeCounter = isModifierReached ? timeCounter + deltaTime : 0;
    // The flag is tested first because `data` can be null, and Reaches reads it. The flag is
    // raised by a subscription that Arm makes only when there is data.
    isComplete = isModifierReached && Reaches(timeCounter);
}

void CurrentMission::OnVictory(const Player& player) {
    if (!data) return;
    const GameStatistics& stats = player.Stats();
    switch (data->type) {
        case MissionType::Win: isComplete = true; break;
        case MissionType::Accuracy: isComplete = Reaches(stats.Accuracy()); break;
        case MissionType::BonusActivation: isComplete = Reaches(stats.SkillCount()); break;
        case MissionType::TilesCount: isComplete = Reaches(stats.TilesCount()); break;
        // The other objectives keep the result reached during the match or in Arm.
        default: break;
    }
}
