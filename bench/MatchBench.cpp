#include <benchmark/benchmark.h>

#include "match/GamePlay.h"
#include "match/record/GameLog.h"
#include "playtest/Playtest.h"
#include "playtest/Shortcuts.h"
#include "playtest/players/Players.h"
#include "shell/UI.h"

namespace {

/// Starts a duel against the player's own ghost, and runs its countdown.
void StartDuel(Playtest& game) {
    GamePlay& match = GamePlay::Instance();
    UI::Instance().ShowMain();
    match.SetMode(GamePlay::GameMode::DUEL);
    match.playerRemote.SetLog(GameLog::FromCareer());
    match.Player1().Init();
    match.Player2().Init();
    UI::Instance().InitGame();
    UI::Instance().ShowGame();
    match.Run(true);
    game.Until([&] { return match.IsRunning(); });
}

/// A whole sixty-second duel played by taps, with the screens live but not drawn. The budget is 250 ms.
void WholeMatch(benchmark::State& state) {
    Playtest game;
    SkipToMenu(game);
    for (auto _ : state) {
        state.PauseTiming();
        StartDuel(game);
        state.ResumeTiming();
        PlayMatch(game);
    }
}

BENCHMARK(WholeMatch)->Unit(benchmark::kMillisecond);

}  // namespace
