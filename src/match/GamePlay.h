#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/definitions/Consts.h"
#include "engine/base/DateTime.h"
#include "engine/base/Service.h"
#include "match/MatchView.h"
#include "match/players/Opponents.h"

class AssetsHandler;
class TrialData;
struct PveData;

/// The match: its two players, its clock and its outcome.
///
/// Whoever starts one sets the opponent, the mode, the event or mission and the time limit, calls `Init` on both
/// players, then `UI::InitGame` (which calls `Init` here) and finally `Run`.
class GamePlay : public Service<GamePlay> {
public:
    enum class State { IDLE, RUNNING, CLEANUP, DONE };
    enum class GameMode { ARENA, PARTY, DUEL, STORY };

    GamePlay();
    ~GamePlay() override;

    /// Always the device's player.
    Player& Player1() { return playerLocal; }
    /// `playerRemote`, or `playerBot` in training.
    Player& Player2() const { return *player2; }
    void SetPlayer2(Player& opponent) { player2 = &opponent; }
    GameMode Mode() const { return mode; }
    void SetMode(GameMode value) { mode = value; }
    /// The rules of the timed event that this match is played under, or null.
    TrialData* Trial() const { return trial; }
    void SetTrial(TrialData* value) { trial = value; }
    void SetPveData(const PveData* value) { pveData = value; }
    /// The time limit; zero for none.
    TimeSpan Timer() const { return timer; }
    void SetTimer(TimeSpan value) { timer = value; }

    /// Who shows the match: a screen sets itself before `Init` or `RunDownload`, and `Exit` forgets it.
    void SetView(MatchView* value) { view = value ? value : &noView; }
    MatchView& View() const { return *view; }

    /// Prepares the match, once both players have been initialised.
    void Init();
    /// Only a match with a countdown is booked as started.
    void Run(bool countdown);
    /// Starts the endless, unscored demo of the download screen.
    void RunDownload();
    /// Settles the scores and, a moment later, opens the result.
    void EndGame();
    /// Ends or abandons the match. The players' scores and statistics stay readable.
    void Exit();
    /// A running match is abandoned when the app goes to the background.
    void OnApplicationPause(bool isAppPaused);

    bool IsIdle() const { return state == State::IDLE; }
    bool IsRunning() const { return state == State::RUNNING; }
    bool IsCleanup() const { return state == State::CLEANUP; }
    bool IsDone() const { return state == State::DONE; }
    bool IsPaused() const { return isPaused; }
    void SetIsPaused(bool value) { isPaused = value; }
    /// Whether this is the download screen's demo.
    bool IsPreload() const { return isPreload; }
    bool IsTraining() const { return player2 == &playerBot; }
    bool IsPvE() const { return pveData != nullptr; }
    /// The arena of the mission being played, whose index selects its special rule.
    std::optional<int> PveArenaIdx() const;
    /// A tie counts as losing.
    bool IsLosing() const { return player2->Score() >= playerLocal.Score(); }
    bool HasTimer() const { return timer > TimeSpan(); }
    TimeSpan TimeElapsed() const { return timeElapsed; }
    TimeSpan TimeLeft() const { return timer - timeElapsed; }

    /// Addresses, chosen and set loading by `Init`.
    const std::string& ArenaSprite() const { return arenaSprite; }
    const std::string& ArenaMusic() const { return arenaMusic; }
    /// Holds whatever this match loads, until `Exit`.
    AssetsHandler& Assets() { return *assets; }

    Player playerLocal{Field::Cells::RENDERED};
    PlayerRemote playerRemote;
    PlayerBot playerBot;

private:
    void Update() override;
    void AdvanceClock();
    void LoadArena();
    void Launch();
    void BreakTie();
    /// The points that lift a player who is behind in the first duel past the opponent; 0 when none are due.
    int FirstVictoryHelp();
    Routine Countdown();
    /// Pays `help` on screen first, hero by hero.
    Routine ShowResult(int help);

    Player* player2 = &playerRemote;
    GameMode mode = GameMode::ARENA;
    TrialData* trial = nullptr;
    const PveData* pveData = nullptr;
    TimeSpan timer = TimeSpan::FromSeconds(Consts::GAME_TIME);
    TimeSpan timeElapsed;
    State state = State::IDLE;
    bool isPaused = false;
    bool isPreload = false;
    bool isInitialized = false;

    MatchView noView;
    MatchView* view = &noView;
    std::string arenaSprite;
    std::string arenaMusic;
    std::unique_ptr<AssetsHandler> assets;
};
