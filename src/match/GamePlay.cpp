/*
 * Drives a match from setup to result. `Init` links the players and chooses the arena, and `Run`
 * launches play at once or after a countdown. From then on `Update` advances the clock, the
 * players and both boards. When the time is up the state turns to CLEANUP, and once both boards
 * are done `EndGame` settles the scores and starts `ShowResult`. `Exit` returns to IDLE, in which
 * `Update` does nothing.
 */
#include "match/GamePlay.h"

#include "core/GameData.h"
#include "core/UserData.h"
#include "engine/assets/AssetsHandler.h"
#include "engine/assets/TextTable.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "match/record/Statistics.h"
#include "match/skills/SkillData.h"
#include "matchflow/events/TrialData.h"
#include "matchflow/tutorial/Tutorial.h"
#include "shell/UI.h"
#include "story/campaign/PvE.h"

namespace {

constexpr float COUNTDOWN_SECONDS = 2;
constexpr float RESULT_DELAY_SECONDS = 2;
constexpr float SHIELD_PAYOUT = 1.5f;
constexpr float TIE_BREAK_SHARE = 0.1f;
constexpr int FIRST_VICTORY_MIN_LEAD = 100;
constexpr int FIRST_VICTORY_MAX_LEAD = 499;
/// Before the help, the score of the sweep stands alone; then each hero pays its share.
constexpr float HELP_PAUSE_SECONDS = 0.8f;
constexpr float HELP_STEP_SECONDS = 0.25f;

}  // namespace

GamePlay::GamePlay() : assets(std::make_unique<AssetsHandler>()) {}

// Defined here because the `unique_ptr` needs the complete `AssetsHandler`, which the header only
// declares.
GamePlay::~GamePlay() = default;

std::optional<int> GamePlay::PveArenaIdx() const {
    if (!IsPvE()) return std::nullopt;
    return PvE::Instance().Current().ArenaIdx();
}

void GamePlay::Init() {
    timeElapsed = {};
    LoadArena();
    // Both links are set before the first skill's `Init`, which is handed a player and can reach
    // the opponent through it.
    Player1().enemy = &Player2();
    Player2().enemy = &Player1();
    for (Player* player : {&Player1(), &Player2()}) {
        for (const Hero* hero : player->Heroes()) hero->Skill()->Init(*player);
    }
    if (trial) {
        trial->Init(Player1().field);
        trial->Init(Player2().field);
    }
    isInitialized = true;
    isPaused = false;
    isPreload = false;
}

void GamePlay::LoadArena() {
    const GameData& gameData = GameData::Instance();
    const ArenaData& arena = IsPvE() ? *gameData.arenas.at(*PveArenaIdx()) : UserData::Instance().CurrentArena().Data();
    arenaSprite = trial && !trial->arena.empty() ? trial->arena : arena.sprite;
    // Training comes last and so overrides even an event's picture; the music still follows the
    // event or the arena.
    if (IsTraining()) arenaSprite = gameData.trainingArena;
    arenaMusic = trial && !trial->arenaMusic.empty() ? trial->arenaMusic : arena.music;
    assets->Add<Sprite>(arenaSprite);
    assets->Add<SoundClip>(arenaMusic);
}

void GamePlay::Run(bool countdown) {
    Player1().field.Show();
    Player2().field.Show();
    if (!countdown) return Launch();
    UserData::Instance().OnGameStart();
    StartRoutine(Countdown());
}

void GamePlay::RunDownload() {
    // With a zero limit `HasTimer` is false, so `AdvanceClock` never moves the demo to CLEANUP.
    timer = {};
    Player1().Init();
    Player2().Init();
    // Set by hand on this path; otherwise `Exit` would skip the players' `DeInit` and leave
    // routines running.
    isInitialized = true;
    isPreload = true;
    Run(false);
}

Routine GamePlay::Countdown() {
    view->StartCountdown();
    // An IDLE match stays so through this wait, and `Update` leaves clock and boards alone until
    // `Launch`.
    co_await Seconds(COUNTDOWN_SECONDS);
    Tutorial::Instance().Show(Tutorial::StepType::MATCH);
    Launch();
    view->StopCountdown();
}

void GamePlay::Launch() {
    state = State::RUNNING;
    Player1().Launch();
    Player2().Launch();
}

void GamePlay::Update() {
    if (IsIdle() || IsDone()) return;
    if (IsCleanup() && Player1().field.IsDone() && Player2().field.IsDone()) return EndGame();
    // A pause stops the clock only; the players and boards below are still updated.
    if (IsRunning() && !isPaused) AdvanceClock();
    for (Player* player : {&Player1(), &Player2()}) {
        // Asked again for each player, since `AdvanceClock` may just have ended play. In CLEANUP
        // the boards alone go on, so that their tiles can finish falling.
        if (IsRunning()) player->Quant(Clock::Delta());
        player->field.Update(Clock::Delta());
    }
}

void GamePlay::AdvanceClock() {
    timeElapsed += TimeSpan::FromSeconds(Clock::Delta());
    if (HasTimer() && timeElapsed >= timer) state = State::CLEANUP;
}

void GamePlay::EndGame() {
    state = State::DONE;
    for (Player* player : {&Player1(), &Player2()}) {
        // The fraction is dropped: a shield of 101 pays 151, not 151.5.
        player->AddScore(TruncateToInt(static_cast<float>(player->ScoreShield()) * SHIELD_PAYOUT));
    }
    // What follows is meant to part the scores, which a running steal would copy straight back.
    Player1().stealBonus.Reset();
    Player2().stealBonus.Reset();
    BreakTie();
    // The help is worked out after `BreakTie`, so a tie that the draw gave to the opponent counts
    // as a gap too.
    StartRoutine(ShowResult(FirstVictoryHelp()));
}

void GamePlay::BreakTie() {
    if (Player1().Score() != Player2().Score()) return;
    Player& winner = Random::Value() < 0.5f ? Player1() : Player2();
    // The 1 parts the scores even at 0:0, where the share is nothing. At 1000 each, the winner is
    // given 1 + 100 = 101.
    winner.AddScore(TruncateToInt(1 + static_cast<float>(winner.Score()) * TIE_BREAK_SHARE));
}

int GamePlay::FirstVictoryHelp() {
    const int gap = Player2().Score() - Player1().Score();
    if (gap <= 0 || Tutorial::Instance().IsDoneStep(Tutorial::StepType::VICTORY)) return 0;
    const int lead = Random::Range(FIRST_VICTORY_MIN_LEAD, FIRST_VICTORY_MAX_LEAD + 1);
    // A gap of 300 and a lead of 150 give 450 points. The sum is taken in double, because two ints
    // could overflow.
    return TruncateToInt(static_cast<double>(gap) + lead);
}

Routine GamePlay::ShowResult(int help) {
    float waited = 0;
    if (help > 0) {
        // The squad steps in where the player could see it, so that the result follows from the match.
        co_await Seconds(HELP_PAUSE_SECONDS);
        const std::vector<Hero*> crew = Player1().Heroes();
        for (int i = 0, paid = 0; i < Count(crew); ++i) {
            // The last hero pays what the division left over: 500 points among three heroes go out
            // as 166, 166 and 168.
            const int share = i + 1 == Count(crew) ? help - paid : help / Count(crew);
            crew[i]->PlayAbility();
            View().PlayEffectHeroStats(*crew[i], MatchView::ONCE);
            View().ShakeArenaSoft(0);
            Player1().AddScore(share);
            paid += share;
            co_await Seconds(HELP_STEP_SECONDS);
        }
        // Without heroes the loop pays nothing, so the whole help is added at once.
        if (crew.empty()) Player1().AddScore(help);
        waited = HELP_PAUSE_SECONDS + HELP_STEP_SECONDS * static_cast<float>(crew.size());
    }
    // The time spent on the help counts towards the delay. Three heroes take 0.8 + 0.75 = 1.55
    // seconds and leave 0.45; five take 2.05 and leave none.
    co_await Seconds(std::max(RESULT_DELAY_SECONDS - waited, 0.0f));
    UI& ui = UI::Instance();
    if (IsTraining()) {
        UserData::Instance().OnGameEnd();
        ui.ShowMain();
        ui.ShowTraining(&Statistics::Instance().Trainings().back());
    } else {
        ui.ShowResult();
        // Comes last, as `Exit` stops all routines, this one among them.
        Exit();
    }
}

void GamePlay::Exit() {
    // A second `Exit`, or one before the match was prepared, skips this block and merely resets
    // the fields below.
    if (isInitialized) {
        Player1().DeInit();
        Player2().DeInit();
        StopAllRoutines();
        // A stored training has only now gained its last snapshot, which holds the final score.
        if (IsTraining()) Statistics::Instance().Save();
    }
    isInitialized = false;
    // Forgotten only after the players are wound up, because `Field::DeInit` still asks for the
    // event.
    trial = nullptr;
    pveData = nullptr;
    state = State::IDLE;
    timeElapsed = {};
    // Null puts `noView` in place, so `View()` can be called even when no match is on.
    SetView(nullptr);
    assets->Purge();
    Tutorial::Instance().CancelStep(Tutorial::StepType::MATCH);
    Tutorial::Instance().CancelStep(Tutorial::StepType::SKILL);
}

void GamePlay::OnApplicationPause(bool isAppPaused) {
    if (!isAppPaused || !IsRunning() || isPreload) return;
    UI::Instance().ShowMain();
    UI::Instance().ShowPopup(Tr("GamePlay.ConnectionLost"));
}
