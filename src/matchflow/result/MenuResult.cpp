/*
 * Settles a finished match when the screen opens, then leads out by one of two buttons. Show takes
 * the outcome and the pay into fields first, and the panels and later popups read them from there.
 * OK opens a pending chest before the main menu, while Next goes straight to a new search. Both
 * offer the match's log for saving on the way out, and both do nothing until the tutorial's PLAY
 * step is done.
 */
#include "matchflow/result/MenuResult.h"

#include <algorithm>
#include <array>

#include "core/GameData.h"
#include "core/TitleData.h"
#include "core/UserData.h"
#include "core/services/SfxPlayer.h"
#include "heroes/chests/Chest.h"
#include "heroes/personalization/Personalization.h"
#include "match/GamePlay.h"
#include "match/record/Logger.h"
#include "match/record/Statistics.h"
#include "matchflow/tutorial/Tutorial.h"
#include "progression/league/League.h"
#include "progression/road/Progress.h"
#include "seasonpass/notebook/Notebook.h"
#include "shell/UI.h"
#include "shop/Shop.h"

REGISTER_NODE(MenuResult);

namespace {

using Mode = GamePlay::GameMode;
using Step = Tutorial::StepType;

/// A new player gets this long to take in the first result before the buttons work.
constexpr float FIRST_LOOK_SECONDS = 2;
constexpr float MAIN_MENU_RISE = 2340;
constexpr float MAIN_MENU_RISE_SECONDS = 0.2f;

// ShowRewards fills the slots in this order. These seven kinds and the collection keys can take
// eight slots, and at() throws past the last one, so a longer list needs more slots in the scene.
constexpr std::array REWARDS_ORDER{
    Currency::Type::MEDALS,          Currency::Type::CROWNS, Currency::Type::GOLD,
    Currency::Type::HERO_POINTS,     Currency::Type::TOKENS, Currency::Type::CHIPS,
    Currency::Type::PROGRESS_POINTS,
};

/// The arena that a count of the road's points stands in.
int ArenaAt(int points) {
    const std::vector<TitleData::Arena>& arenas = TitleData::Instance().Arenas();
    // Needs the arenas sorted by rising minProgress. With gates at 0, 100 and 300, 150 points find
    // the gate at index 2 and so stand in arena 1, as do exactly 100. Past the last gate this
    // gives the last arena, and below the first it stays at 0.
    const auto above = std::ranges::find_if(arenas, [points](const auto& arena) { return arena.minProgress > points; });
    return std::max(0, static_cast<int>(above - arenas.begin()) - 1);
}

// Show marks PLAY done only after its delay, so at a first result both buttons ignore clicks until
// then. Later the step is done already and they work at once.
bool MayLeave() {
    return Tutorial::Instance().IsDoneStep(Step::PLAY);
}

}  // namespace

void MenuResult::Awake() {
    Bind("btnOk", [this] { OnBtnOkClick(); });
    Bind("btnNext", [this] { OnBtnNextClick(); });
    Bind("btnStats", [] {
        GamePlay& game = GamePlay::Instance();
        UI::Instance().ShowGameCharts(game.Player1(), game.Player2());
    });
    onGameRank.Subscribe([](TierData::Rarity rank) { Personalization::Instance().CheckGameRank(rank); });
}

void MenuResult::Show() {
    MenuBase::Show();
    const GamePlay& game = GamePlay::Instance();
    isVictory = !game.IsLosing();
    isTrial = game.Trial() != nullptr;
    reward = UserData::Instance().OnGameEnd();
    // The road's value counts this match already, so OnGameEnd comes first and the points are
    // taken off again: 290 now, with -20 from the match, means 310 before it.
    arenaBefore = ArenaAt(Progress::Instance().Value() - reward.GetCurrency(Currency::Type::PROGRESS_POINTS));
    // Granted with the rest of the match's pay, and only shown after OK.
    if (reward.chest) chestContents = Chest(*reward.chest).Open();

    ShowOutcome();
    ShowRewards();
    ShowAchievements();
    tasksContainer.Init(reward.updatedGameTasks);
    // An event match or a mission has a price and rules of its own, which only its own screen sets up.
    btnNext.SetActive(game.Mode() == Mode::DUEL);
    After(FIRST_LOOK_SECONDS, [] { Tutorial::Instance().MarkDone({Step::PLAY, Step::VICTORY}); });
}

void MenuResult::Hide() {
    // Init of the tasks only adds cards, so without this the next result would show the old ones
    // too.
    tasksContainer.Finish();
    MenuBase::Hide();
}

void MenuResult::ShowOutcome() {
    GamePlay& game = GamePlay::Instance();
    player1.Init(game.Player1(), isVictory);
    player2.Init(game.Player2(), !isVictory);

    result.Find("victory").SetActive(isVictory);
    result.Find("defeat").SetActive(!isVictory);
    result.PlayClip(isVictory ? "ResultWin" : "ResultLose");
    SfxPlayer::Instance().PlaySound(isVictory ? "sfx/win" : "sfx/lose");
    if (isVictory) confetti.Play();

    const TierData::Rarity rank = game.Player1().Stats().Rank();
    onGameRank(rank);
    resultRank.SetSprite(GameData::Instance().Tier(rank).icon);
}

void MenuResult::ShowRewards() {
    rewardItem.Init(reward);

    for (UIResultReward* slot : rewards) slot->Init(Currency::Type::NONE, 0);
    size_t used = 0;
    for (const Currency::Type type : REWARDS_ORDER) {
        // Only 0 is skipped, so a loss takes a slot too. Medals -5, crowns 0 and gold 40 fill
        // slots 0 and 1, and leave slot 2 to the keys.
        if (const int amount = reward.GetCurrency(type)) rewards.at(used++)->Init(type, amount);
    }
    if (const auto [rarity, count] = reward.ckeys; count > 0) rewards.at(used)->Init(rarity, count);
    // Crowns after a defeat need a word: they pay for a score that kept close to the rival's, for the squads' power.
    Find("closeDefeat").SetActive(!isVictory && reward.GetCurrency(Currency::Type::CROWNS) > 0);
}

void MenuResult::ShowAchievements() {
    GamePlay& game = GamePlay::Instance();
    Statistics& career = Statistics::Instance();
    const GameStatistics& own = game.Player1().Stats();
    // The feats are found before the pace of this match is stored below; the other way round, the
    // match would be compared with itself.
    achievements.Init(MatchReview::FillerKeys(game.Player1().Score(), game.Player2().Score()),
                      MatchReview::FindFeats(own, game.Player2().Stats(), career));
    // A match that was barely touched has no pace, and the next one would seem many times faster than it.
    if (const GameLog::ActionDelay delay = own.ActionDelay(); delay.IsPace()) career.SetPrevAvgActionDelay(delay.avg);
}

void MenuResult::OnBtnOkClick() {
    if (!MayLeave()) return;
    UploadLog();
    GamePlay::Instance().Player1().SetIsAutoplay(false);
    // The exchange empties the field, so a second press cannot open the same chest again.
    if (const std::optional<ChestReward> contents = std::exchange(chestContents, std::nullopt)) {
        UI::Instance().ShowChestOpen(*reward.chest, *contents, [this] { ShowMain(); });
    } else {
        ShowMain();
    }
}

void MenuResult::OnBtnNextClick() {
    if (!MayLeave()) return;
    // Has to come before the search, which calls Init on the same Player1 whose statistics the log
    // is built from.
    UploadLog();
    UI::Instance().ShowSearch();
}

bool MenuResult::CheckSaveLog(const GameLog& log) const {
    return !isTrial && UserData::Instance().Cups() >= 0 && MatchReview::IsPlausible(log);
}

void MenuResult::UploadLog() const {
    const GameLog log(GamePlay::Instance().Player1().Stats());
    if (CheckSaveLog(log)) Logger::SaveGameLog(log);
}

void MenuResult::ShowMain() const {
    UI& ui = UI::Instance();
    ui.ShowMain();
    // The main menu is on top only until the next screen opens, so it is taken and moved before
    // those below.
    MenuBase& mainMenu = *ui.TopMenu();
    mainMenu.SetY(-MAIN_MENU_RISE);
    mainMenu.Tween().MoveYTo(0, MAIN_MENU_RISE_SECONDS);

    const Mode mode = GamePlay::Instance().Mode();
    if (mode == Mode::PARTY) ui.ShowParty();
    if (mode == Mode::STORY) ui.ShowStory();
    if (mode == Mode::DUEL && Notebook::Instance().HasReward()) ui.ShowNotebook();

    PersonalOffer& offer = Shop::Instance().GetPersonalOffer();
    if (!isVictory && offer.ShowPopup()) {
        ui.ShowPersonalOfferPopup();
        offer.SetShowPopup(false);
    }

    ShowLostArena();

    if (!Tutorial::Instance().IsDone()) return;
    Progress::Instance().CollectRewards();
    League::Instance().ShowPopups();
}

void MenuResult::ShowLostArena() const {
    const int arena = UserData::Instance().ArenaId();
    if (arena >= arenaBefore) return;
    // With the old gate at 300 and 285 points now, 15 are missing. Arenas count from 0 here and
    // from 1 in the texts, hence each + 1.
    const int missing = TitleData::Instance().Arenas().at(arenaBefore).minProgress - Progress::Instance().Value();
    UI::Instance().ShowPopup(Tr("MenuResult.ArenaLost", Tr(Format("ArenaData.Name{}", arena + 1)), arena + 1, missing,
                                Tr(Format("ArenaData.Name{}", arenaBefore + 1))));
}
