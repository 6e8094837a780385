/*
 * Measures one hero by duels beside changing teammates, with the whole roster at one level. The
 * teammates come from a fixed seed, so trials of different heroes can be compared, also with the
 * control trial that an empty id asks for.
 */
#include "career/HeroTrial.h"

#include "core/GameData.h"
#include "core/UserData.h"
#include "core/definitions/Consts.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Record.h"
#include "playtest/Playtest.h"
#include "playtest/Shortcuts.h"

namespace {

constexpr int LEVEL = 15;
constexpr std::uint64_t TEAMMATES_SEED = 7;

std::vector<Hero*> DrawSquad(Hero& hero, RandomStream& random) {
    const std::vector<Hero*>& heroes = UserData::Instance().Heroes();
    // Each squad takes exactly one number from `random`. However many duplicates are drawn again
    // below, the next squad starts from the same seed in every trial.
    RandomStream draws(random.Next());
    std::vector<Hero*> squad{&hero};
    while (Count(squad) < UserData::HAND_SIZE) {
        Hero* teammate = heroes[draws.Range(0, Count(heroes))];
        if (std::ranges::count(squad, teammate) == 0) squad.push_back(teammate);
    }
    return squad;
}

void Silence(Hero& hero) {
    // Lasts for twice `GAME_TIME`, so it does not run out within that time.
    hero.energyBonus.Start(2 * Consts::GAME_TIME, 0);
}

}  // namespace

std::vector<std::string> HeroTrial::Roster() {
    // The playtest has to live while the game data is read; the ids are copied out as strings to
    // outlast it.
    const Playtest test({.failsOnLoggedErrors = false});
    std::vector<std::string> ids;
    for (const HeroData* hero : GameData::Instance().heroes) ids.push_back(hero->Id());
    return ids;
}

HeroTrial HeroTrial::Play(const std::string& heroId, int duelsCount) {
    Playtest test({.failsOnLoggedErrors = false});
    SkipToMenu(test);
    UserData& user = UserData::Instance();
    for (const HeroData* data : GameData::Instance().heroes) GrantHero(test, data->Id(), LEVEL, 0);

    const bool isControl = heroId.empty();
    if (!isControl && !user.FindHero(heroId)) throw PlaytestError(Format("no hero is called \"{}\"", heroId));
    // The control plays with the first hero of the collection.
    Hero& hero = isControl ? *user.Heroes().front() : *user.FindHero(heroId);
    HeroTrial trial{heroId, isControl ? "" : hero.Data().tier->displayName};
    RandomStream random(TEAMMATES_SEED);
    // Opponents are as strong as the player was in the last duel, so the first one is not counted.
    PickSquad(DrawSquad(hero, random));
    PlayDuel(test);
    for (int i = 0; i < duelsCount; ++i) {
        PickSquad(DrawSquad(hero, random));
        trial.duels.push_back(PlayDuel(test, [&] {
            // Runs anew at the start of each counted duel.
            if (isControl) Silence(hero);
        }));
    }
    return trial;
}

void HeroTrial::Fields(Record& r) {
    r("heroId", heroId)("tier", tier)("duels", duels);
}
