/*
 * Plays single matches through the game's screens and notes how they ended. A duel and a mission
 * differ in the taps that open them and then share `PlayOut`, which waits for the clock, plays to
 * the result screen and goes back to the menu.
 */
#include "career/Bouts.h"

#include "core/UserData.h"
#include "engine/base/Math.h"
#include "engine/base/Record.h"
#include "match/GamePlay.h"
#include "playtest/Playtest.h"
#include "playtest/players/Players.h"
#include "progression/league/League.h"

namespace {

Bout PlayOut(Playtest& test, const Action& onStart, TapHabits habits) {
    GamePlay& match = GamePlay::Instance();
    test.Until([&] { return match.IsRunning(); }, "a match to begin");
    Run(onStart);
    // Arena and strengths are noted before the first tap of play, so they describe what the match
    // began with; the scores have to wait for the result screen.
    Bout bout{.arena = UserData::Instance().ArenaId(),
              .strength = UserData::Instance().Strength(),
              .enemyStrength = RoundToInt(match.Player2().Strength())};
    PlayMatch(test, habits);
    test.UntilScreen("MenuResult");
    bout.score = match.Player1().Score();
    bout.enemyScore = match.Player2().Score();
    bout.crowns =
        League::GetCrowns(bout.score, bout.enemyScore, match.Player1().Strength(), match.Player2().Strength());
    ReturnToMenu(test);
    return bout;
}

}  // namespace

void Bout::Fields(Record& r) {
    r("arena", arena)("strength", strength)("score", score);
    r("enemyStrength", enemyStrength)("enemyScore", enemyScore)("crowns", crowns);
}

Bout PlayDuel(Playtest& test, const Action& onStart, TapHabits habits) {
    test.Tap("FrameStart/btnPlay");
    return PlayOut(test, onStart, habits);
}

Bout PlayMission(Playtest& test) {
    test.Run("tap btnStory; tap MenuStory/btnPlay; tap skipBtn");
    return PlayOut(test, {}, FAIR_HABITS);
}

void ReturnToMenu(Playtest& test) {
    test.Settle();
    GoHome(test);
}

void PickSquad(const std::vector<Hero*>& squad) {
    UserData& user = UserData::Instance();
    const auto isOut = [&](const Hero* hero) { return std::ranges::count(squad, hero) == 0; };
    for (Hero* hero : squad) {
        if (std::ranges::count(user.Hand(), hero) > 0) continue;
        // With A, B, C in the hand and B, C, D wanted, D takes the place of A. The squad must be
        // as many different heroes as the hand holds, so that a card to give up is always found.
        user.ReplaceHandCard(**std::ranges::find_if(user.Hand(), isOut), *hero);
    }
    user.SaveCommon();
}
