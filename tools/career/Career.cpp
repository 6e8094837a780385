/*
 * Plays the game as one kind of player for a number of days and records what became of the
 * account. After the tutorial, a day is a row of sittings, each a fresh launch with chores, duels
 * and chores again, and it closes with a note of the evening. The progress itself lives in the
 * game's singletons; `Runner` adds the clock, the habits and the growing `Career`. Its random
 * draws start from the one seed.
 */
#include "career/Career.h"

#include <numeric>

#include "career/Chores.h"
#include "core/UserData.h"
#include "engine/base/Math.h"
#include "engine/base/Record.h"
#include "match/skills/ClearingSkills.h"
#include "playtest/Playtest.h"
#include "playtest/players/TutorialRun.h"
#include "progression/league/League.h"
#include "progression/road/Progress.h"
#include "seasonpass/HeroPass.h"
#include "story/campaign/PvE.h"

namespace {

using Squad = std::vector<Hero*>;

struct Sitting {
    int hour = 0;
    int duels = 0;
};

const DateTime FIRST_DAY{2026, 3, 10};
// Hour and duels of each sitting: 3 + 3 + 4 make the ten duels of a day.
constexpr Sitting SITTINGS[] = {{8, 3}, {13, 3}, {20, 4}};
constexpr int FAILURES_PER_SITTING = 3;

float HandBonus(const Squad& squad) {
    return std::accumulate(squad.begin(), squad.end(), 0.0f,
                           [](float sum, const Hero* hero) { return sum + hero->ElementBonus(); });
}

/// Every three of the player's heroes, the strongest first.
std::vector<Squad> AllSquads() {
    const Squad heroes = UserData::Instance().AvailableHeroes();
    std::vector<Squad> squads;
    // With c < b < a each combination comes up once, so four heroes give four squads. Fewer than
    // three heroes give none, and the callers that take `front()` rely on there being one.
    for (size_t a = 0; a < heroes.size(); ++a) {
        for (size_t b = 0; b < a; ++b) {
            for (size_t c = 0; c < b; ++c) squads.push_back({heroes[a], heroes[b], heroes[c]});
        }
    }
    // The sort is stable, so squads with equal bonuses keep the order they were built in and the
    // pick can be repeated.
    std::ranges::stable_sort(squads, std::greater(), HandBonus);
    return squads;
}

bool CanWipeBoard(const Hero* hero) {
    return dynamic_cast<const Skill_Lollipop*>(hero->Skill()) != nullptr;
}

/// Those that suit the mission's objective; all of them when it has nothing to do with the squad.
std::vector<Squad> SquadsFor(const MissionData& mission) {
    std::vector<Squad> squads = AllSquads();
    const auto isUnfit = [&](const Squad& squad) {
        if (mission.type == MissionType::TotalAnihilation) return std::ranges::none_of(squad, CanWipeBoard);
        return !CurrentMission::IsSquadFit(mission, {squad.begin(), squad.end()});
    };
    // When no squad fits, the whole list stays. The result is thus never emptied by the filter,
    // and the mission is still tried.
    if (!std::ranges::all_of(squads, isUnfit)) std::erase_if(squads, isUnfit);
    return squads;
}

int SumOfLevels() {
    int sum = 0;
    for (const Hero* hero : UserData::Instance().Heroes()) sum += hero->RealLevel();
    return sum;
}

// `pace` matters to a paced player alone; the accuracy stays the newcomer's even then.
TapHabits HabitsOf(Career::Player player, float pace) {
    switch (player) {
        case Career::Player::FAIR: return FAIR_HABITS;
        case Career::Player::SLOW_NEWCOMER: return SLOW_NEWCOMER_HABITS;
        case Career::Player::PACED: return AtPace(NEWCOMER_HABITS, pace, NEWCOMER_HABITS.accuracy);
        case Career::Player::NEWCOMER:
        case Career::Player::IDLE: return NEWCOMER_HABITS;
    }
    return NEWCOMER_HABITS;
}

class Runner {
public:
    Runner(Career::Player player, std::uint64_t seed, float pace)
        : test({.seed = seed, .now = FIRST_DAY.AddHours(SITTINGS[0].hour), .failsOnLoggedErrors = false}),
          chores(test, test.NextSeed()),
          random(test.NextSeed()),
          player(player),
          habits(HabitsOf(player, pace)) {}

    Career Play(int daysCount) {
        PlayTutorial();
        for (int day = 0; day < daysCount; ++day) {
            // Counts the purchases of one day over all its sittings, until `NoteEvening` stores
            // them.
            upgrades = 0;
            for (const Sitting& sitting : SITTINGS) {
                ComeBackAt(FIRST_DAY.AddDays(day).AddHours(sitting.hour));
                Sit(sitting.duels);
            }
            NoteEvening();
        }
        career.arenasCount = Count(UserData::Instance().Arenas());
        career.isCampaignDone = PvE::Instance().IsAllMissionsDone();
        return career;
    }

private:
    void PlayTutorial() {
        test.UntilScreen("FrameLanguage");
        // Counted on the first screen, before the tutorial can add a hero.
        career.firstHeroes = Count(UserData::Instance().AvailableHeroes());
        FollowTutorial(
            test, [&] { return test.TopScreen() == "FrameProfile"; }, habits);
        // The tutorial is left at the profile screen for one tap on the upgrade button. If the sum
        // of levels grows, that tap did buy a level.
        const int levels = SumOfLevels();
        test.Tap("btnUpgrade/btnStep");
        career.hasTutorialUpgrade = SumOfLevels() > levels;
        FollowTutorial(test, habits);
    }

    void ComeBackAt(DateTime time) {
        // The clock only moves forward. The tutorial starts at 8:00, the hour of the first
        // sitting, so that time may have passed already and nothing is skipped.
        if (time > test.Now()) test.Skip(time - test.Now());
        test.Relaunch();
        // Looks through the whole stack, as the menu may lie under other windows; `ReturnToMenu`
        // then closes those.
        test.Until([&] { return std::ranges::count(test.Stack(), "MenuMain") > 0; }, "the main menu");
        ReturnToMenu(test);
    }

    void Sit(int duels) {
        DoChores();
        for (int i = 0; i < duels; ++i) {
            // Picked anew for every duel, because the chores may have changed the levels and the
            // missions may have left another squad in the hand.
            if (player == Career::Player::FAIR) PickSquad(AllSquads().front());
            career.duels.push_back(PlayDuel(test, {}, habits));
        }
        // The second round spends what the duels brought in, before the missions ask for strength.
        DoChores();
        if (player == Career::Player::FAIR) PlayMissions();
    }

    void DoChores() {
        switch (player) {
            case Career::Player::FAIR:
                chores.Collect();
                upgrades += chores.Improve();
                break;
            case Career::Player::NEWCOMER:
            case Career::Player::SLOW_NEWCOMER:
            case Career::Player::PACED:
                chores.CollectFree();
                upgrades += chores.ImproveMarked();
                break;
            case Career::Player::IDLE: chores.CollectFree(); break;
        }
    }

    /// A mission is tried from its recommended strength on: by the strongest squad first, and then by any.
    void PlayMissions() {
        PvE& campaign = PvE::Instance();
        // Only failures are counted, so a winning run goes on until the missions, the energy or
        // the strength give out.
        for (int failures = 0; failures < FAILURES_PER_SITTING;) {
            if (campaign.IsAllMissionsDone() || campaign.Energy() == 0) return;
            const MissionData& mission = *campaign.GetMissionData(campaign.NextMission());
            const std::vector<Squad> squads = SquadsFor(mission);
            // `Strength` is read after the pick because it should be that of this squad, the best
            // there is for the mission.
            PickSquad(squads.front());
            if (UserData::Instance().Strength() < mission.strength) return;
            // The same mission as in the last attempt means that attempt failed, perhaps in an
            // earlier sitting. The draw covers the whole list, so the strongest squad can come up
            // again.
            const bool isRetry = !career.attempts.empty() && career.attempts.back().mission == mission.id;
            if (isRetry) PickSquad(squads[random.Range(0, Count(squads))]);

            const Bout bout = PlayMission(test);
            // The campaign decides this and not the score, since a mission has an objective of its
            // own.
            const bool isCleared = campaign.IsMissionComplete(mission.id);
            // `career.days` grows in the evening, so during the first day it is empty and the
            // attempt gets day 1.
            career.attempts.push_back({mission.id, mission.strength, Count(career.days) + 1, isCleared, bout});
            failures += !isCleared;
        }
    }

    void NoteEvening() {
        // Missions may have left a random squad in the hand, which would make the noted strength
        // jump about.
        if (player == Career::Player::FAIR) PickSquad(AllSquads().front());
        const UserData& user = UserData::Instance();
        career.days.push_back({.arena = user.ArenaId(),
                               .points = Progress::Instance().Value(),
                               .strength = user.Strength(),
                               .heroes = Count(user.AvailableHeroes()),
                               .topLevel = std::ranges::max(user.Heroes(), {}, &Hero::RealLevel)->RealLevel(),
                               .upgrades = upgrades,
                               .missions = PvE::Instance().NextMissionIdx(),
                               .passStep = HeroPass::Instance().CurrentStepIdx(),
                               .league = League::Instance().GetPlayer().leagueId,
                               .gold = user.Gold(),
                               .chips = user.Chips()});
    }

    // Must stay the first member: `chores` and `random` are built after it and take their seeds
    // from it, in this order. Swapping them would change every run.
    Playtest test;
    Chores chores;
    RandomStream random;
    Career::Player player;
    TapHabits habits;
    Career career;
    int upgrades = 0;
};

}  // namespace

Career Career::Play(Player player, std::uint64_t seed, int daysCount, float pace) {
    return Runner(player, seed, pace).Play(daysCount);
}

void Career::Day::Fields(Record& r) {
    r("arena", arena)("points", points)("strength", strength)("heroes", heroes)("topLevel", topLevel);
    r("upgrades", upgrades)("missions", missions)("passStep", passStep)("league", league)("gold", gold)("chips", chips);
}

void Career::Attempt::Fields(Record& r) {
    r("mission", mission)("recommended", recommended)("day", day)("isCleared", isCleared)("bout", bout);
}

void Career::Fields(Record& r) {
    r("arenasCount", arenasCount)("hasTutorialUpgrade", hasTutorialUpgrade)("isCampaignDone", isCampaignDone);
    r("firstHeroes", firstHeroes)("days", days)("duels", duels)("attempts", attempts);
}
