/*
 * Runs from the request for a recorded match to the start of play. Show resets the stage and sends
 * the request, and its answer goes to SetLog, which builds the opponent and starts RevealAndStart.
 * That routine slides the opponent in and, alongside, waits for the assets before it runs the
 * match.
 */
#include "matchflow/search/MenuSearch.h"

#include "core/GameData.h"
#include "core/Net.h"
#include "core/UserData.h"
#include "match/GamePlay.h"
#include "matchflow/events/TrialData.h"
#include "shell/UI.h"

REGISTER_NODE(MenuSearch);

namespace {

constexpr float SLIDE_SECONDS = 0.2f;
constexpr float SHAKE_SECONDS = 0.9f;
constexpr float SHAKE_STRENGTH = 10;

}  // namespace

void MenuSearch::Configure(Attributes& attributes) {
    MenuBase::Configure(attributes);
    attributes("delay", delay);
}

void MenuSearch::Show() {
    MenuBase::Show();
    searching.SetActive(true);
    versus.SetActive(false);
    // Starts one panel's width off its place; RevealAndStart slides it back to 0.
    player2.SetX(player2.Size().x);
    InitGame();
    Refresh();
}

void MenuSearch::Hide() {
    request.RenewLife();
    player2.StopTweens();
    MenuBase::Hide();
}

void MenuSearch::InitGame() {
    GamePlay& game = GamePlay::Instance();
    game.SetTimer(TimeSpan::FromSeconds(Consts::GAME_TIME));
    game.SetPlayer2(game.playerRemote);
    game.Player1().Init();
    // A missing answer is parsed as an empty text, so SetLog is still called and the search does
    // not hang on it.
    Net::Instance().RequestLog(request.Guard(
        [this](const std::optional<std::string>& logJson) { SetLog(GameLog::Parse(logJson.value_or(""))); }));
}

void MenuSearch::Refresh() {
    const TrialData* trial = GamePlay::Instance().Trial();
    const bool hasOwnArena = trial && !trial->arena.empty();
    arena.SetSprite(hasOwnArena ? trial->arena : UserData::Instance().CurrentArena().Data().sprite);
    player1.Init(GamePlay::Instance().Player1());
    player1.Reveal();
}

void MenuSearch::SetLog(std::optional<GameLog> log) {
    PlayerRemote& opponent = GamePlay::Instance().playerRemote;
    opponent.SetLog(std::move(log));
    opponent.Init();
    // Where few records are on offer the same one comes up again, but it should not look like it.
    if (opponent.Name() == prevName) opponent.SetName(GameData::Instance().GetRandomName());
    prevName = opponent.Name();

    player2.Init(opponent);
    UI::Instance().InitGame();
    StartRoutine(RevealAndStart());
}

Routine MenuSearch::RevealAndStart() {
    player2.Tween().MoveXTo(0, SLIDE_SECONDS).Then([this] {
        searching.SetActive(false);
        versus.SetActive(true);
        player2.Reveal();
        stage.Tween().Shake(SHAKE_STRENGTH, SHAKE_SECONDS);
    });

    GamePlay& game = GamePlay::Instance();
    // The delay counts from the end of loading. With a delay of 2 seconds, assets that need 3 put
    // the start at 5 seconds after the answer, and loaded ones at 2.
    co_await Until([] { return GamePlay::Instance().Assets().IsLoaded(); });
    co_await Seconds(delay);
    game.Run(true);
    UI::Instance().ShowGame();
}
