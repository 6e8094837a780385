/*
 * Brings the player into states that would take long to reach by play, by calling the game's own
 * singletons instead of tapping. Functions that look something up by name or id throw
 * PlaytestError before they change anything. Those that grant or finish something end with Settle,
 * so the backend has answered by the time they return. Those without a Playtest parameter run no
 * frames, and their caller steps the game.
 */
#include "playtest/Shortcuts.h"

#include "core/GameData.h"
#include "core/Net.h"
#include "core/UserData.h"
#include "core/definitions/ItemIds.h"
#include "core/services/Localization.h"
#include "match/GamePlay.h"
#include "matchflow/events/Trials.h"
#include "matchflow/tutorial/Tutorial.h"
#include "playtest/Inspect.h"
#include "playtest/Playtest.h"
#include "progression/road/Progress.h"
#include "progression/streak/RankStreak.h"
#include "shell/UI.h"
#include "shop/ChipsDiscount.h"
#include "shop/Shop.h"
#include "shop/gifts/GiftData.h"
#include "story/campaign/PvE.h"
#include "story/dialogs/Dialog.h"
#include "story/dialogs/Replies.h"

void SkipToMenu(Playtest& test) {
    // Looks through the whole stack, because start-up popups may already lie on top of the main
    // menu.
    test.Until([&] { return std::ranges::count(test.Stack(), "MenuMain") > 0; }, "the main menu");
    Tutorial& tutorial = Tutorial::Instance();
    // Every step is both cancelled and marked done, before the popups are closed, so that no
    // tutorial step gets in the way of what follows.
    for (const TutorialStepData& step : tutorial.Steps()) {
        tutorial.CancelStep(step.type);
        tutorial.MarkDone({step.type});
    }
    // Closing one start-up popup opens the next.
    test.Until(
        [&] {
            // This condition acts as well as checks: it closes the top screen, runs 12 frames and
            // only then looks. The wait also gives a late popup time to open, so the menu has to
            // be on top after it, not just before.
            if (test.TopScreen() != "MenuMain") UI::Instance().PopMenu();
            test.Wait(0.2f);
            return test.TopScreen() == "MenuMain";
        },
        "the popups to close");
    test.Settle();
}

void BecomeVeteran(Playtest& test) {
    SkipToMenu(test);
    UserData& user = UserData::Instance();
    const std::pair<const char*, int> purse[] = {{"gold", 48200},    {"chips", 2350},    {"cups", 1240},
                                                 {"nanofiber", 900}, {"passTickets", 1}, {"spins", 3}};
    // Grant settles each time, so the balances go through one after another.
    for (const auto& [balance, count] : purse) Grant(test, balance, count);
    for (const auto rarity : {TierData::Rarity::C, TierData::Rarity::B, TierData::Rarity::A})
        user.GrantKeys(rarity, 12);
    for (const GiftData* gift : GameData::Instance().gifts) user.GrantGift(*gift, 3);
    // Every fourth hero is still to be found.
    for (int i = 0; i < Count(user.Heroes()); ++i) {
        // Skips the indexes 3, 7, 11 and so on. The products spread the numbers without chance, so
        // each run gives the same heroes: level 2 to 12 and 3 to 42 cards. Index 1 gets level 9
        // with 16 cards, index 2 level 5 with 29.
        if (i % 4 != 3) user.AddHero(&user.Heroes()[i]->Data(), 2 + i * 7 % 11, 3 + i * 13 % 40, true);
    }
    test.Settle();
    UI::Instance().ShowMain();
    test.Wait(0.5f);
}

void Grant(Playtest& test, const std::string& balance, int count) {
    // Uses the same names that StateJson prints, so a script can grant what it reads there.
    const auto* found = std::ranges::find(BALANCES, balance, [](const auto& entry) { return entry.first; });
    if (found == std::end(BALANCES)) throw PlaytestError(Format("no balance is called \"{}\"", balance));
    UserData::Instance().Grant(found->second, count);
    test.Settle();
}

void GrantRoadPoints(Playtest& test, int points) {
    // The points are added twice over, once by a request through Net and once to the running
    // game's own Progress, and both must get the same number to agree.
    Net::Instance().RequestAddItem(ItemIds::PROGRESS, points);
    Progress::Instance().IncreaseValue(points);
    test.Settle();
}

void GrantCrowns(Playtest& test, int crowns) {
    Net::Instance().UpdateLeague(crowns);
    test.Settle();
}

void FinishRankStreak(Playtest& test) {
    RankStreak& streak = UserData::Instance().GetRankStreak();
    for (const TierData::Rarity rank : streak.Current().ranks) streak.OnGameEnd(rank);
    test.Settle();
}

void GrantHero(Playtest& test, const std::string& id, int level, int cards) {
    const Hero* hero = UserData::Instance().FindHero(id);
    if (!hero) throw PlaytestError(Format("no hero is called \"{}\"", id));
    UserData::Instance().AddHero(&hero->Data(), level, cards, true);
    test.Settle();
}

void SkipToMission(Playtest& test, int missionId) {
    PvE& campaign = PvE::Instance();
    if (!campaign.GetMissionById(missionId)) throw PlaytestError(Format("there is no mission {}", missionId));
    // Loads the campaign from a save made up on the spot. The save holds the mission's index
    // rather than its id, and keeps the present refill time, so only the position changes.
    campaign.Init(
        ToJson(PvESaveData{PvESaveData::VERSION, campaign.GetMissionIdx(missionId), campaign.EnergyRefillTime()}));
    test.Settle();
}

void FinishChats(Playtest& test, const std::string& heroId) {
    UserData& user = UserData::Instance();
    // Only heroes that the player has will do here, while GrantHero looks among all of them.
    Hero* hero = user.FindAvailableHero(heroId);
    if (!hero) throw PlaytestError(Format("the player has no hero called \"{}\"", heroId));
    for (const auto& dialog : hero->Dialogs()) {
        dialog->isSeen = true;
        // Gives the first answer on offer until the dialog ends. Each round grants one reply and
        // the very gifts that this answer costs, before answering, so an empty purse cannot stop
        // the chat.
        while (!dialog->IsDone()) {
            const DialogData::Response& answer = dialog->CurrentRequest()->responses.front();
            user.Grant(Currency::Type::REPLIES, 1);
            for (const auto& cost : answer.gifts)
                user.GrantGift(*GameData::Instance().FindGift(cost.itemId), cost.count);
            Replies::Answer(*hero, *dialog, answer);
        }
    }
    test.Settle();
}

void MeetHero(const std::string& id) {
    const HeroData* hero = GameData::Instance().FindHero(id);
    if (!hero) throw PlaytestError(Format("no hero is called \"{}\"", id));
    UI::Instance().ShowNewHero(*hero);
}

void OpenChest(const std::string& id) {
    const ChestData* chest = GameData::Instance().FindChest(id);
    if (!chest) throw PlaytestError(Format("no chest is called \"{}\"", id));
    UI::Instance().ShowChestOpen(*chest);
}

void SwitchLanguage(Playtest& test, const std::string& langId) {
    UserData::Instance().settings.languageId = langId;
    Localization::Instance().SetLocalization(langId);
    // Runs one frame, so the game has stepped in the new language when this returns.
    test.Step();
}

void StartEventMatch(const std::string& id) {
    TrialData* mode = Trials::Instance().FindMode(id);
    if (!mode) throw PlaytestError("no such event");
    GamePlay& match = GamePlay::Instance();
    // Leaves any earlier match before the mode and the event are set, and the search opens last,
    // when both are in place.
    match.Exit();
    match.SetMode(GamePlay::GameMode::PARTY);
    match.SetTrial(mode);
    UI::Instance().ShowSearch();
}

void StartDiscount() {
    // The last roll of a cycle without a discount always succeeds.
    ChipsDiscount::Instance().Init({.tries = 6});
}

// Waits for nothing: a caller that needs the backend to be done settles afterwards.
void StartPersonalOffer() {
    Shop::Instance().GetPersonalOffer().Restart();
}
