/*
 * Builds one run of the game from its engine, platform and services, moves it on step by step, and
 * brings it to an orderly end. The constructor takes what differs between runs from its
 * environment, and connects the pieces once they all exist. A step goes through the engine, which
 * is handed a callback that pumps the platform with the current times. Quitting repeats that same
 * step until the backend and the menus have settled.
 */
#include "app/Game.h"

#include "core/GameData.h"
#include "core/Net.h"
#include "core/TitleData.h"
#include "core/UserData.h"
#include "core/player/Achievements.h"
#include "core/services/Loader.h"
#include "core/services/Localization.h"
#include "core/services/PushNotifications.h"
#include "core/services/SfxPlayer.h"
#include "core/services/Startup.h"
#include "engine/base/WallClock.h"
#include "heroes/chests/Chests.h"
#include "heroes/freeagent/FreeAgent.h"
#include "heroes/personalization/Personalization.h"
#include "match/GamePlay.h"
#include "match/record/Statistics.h"
#include "matchflow/events/modes/LoadTrialModes.h"
#include "matchflow/tutorial/Tutorial.h"
#include "platform/Transport.h"
#include "progression/afk/Afk.h"
#include "progression/boards/Leaderboard.h"
#include "progression/boards/PartyLeaderboard.h"
#include "progression/league/League.h"
#include "progression/road/Progress.h"
#include "progression/tower/Tower.h"
#include "seasonpass/HeroPass.h"
#include "seasonpass/notebook/Notebook.h"
#include "shell/UI.h"
#include "shop/ChipsDiscount.h"
#include "shop/Shop.h"
#include "shop/wheel/Reward28Days.h"
#include "story/campaign/PvE.h"

namespace {

// The cap on a quit that does not settle: 1000 frames with waits of 5 ms come to about 5 seconds.
constexpr int MAX_QUIT_FRAMES = 1000;
constexpr auto QUIT_ANSWER_WAIT = std::chrono::milliseconds(5);
/// Together long enough for a popup to fade, after which it may open the next prize.
constexpr int QUIT_CALM_FRAMES = 5;
constexpr double QUIT_FRAME_SECONDS = 0.1;

}  // namespace

/// In the order of their creation, which is also the order in which they are updated.
struct Game::Services {
    // Members are built in the order of their declaration, whatever the order here, so these two
    // are made at their own places among the others.
    Services(Platform& platform, const WallClock& clock)
        : net(platform, clock.Now()), pushNotifications(platform.notifications) {}

    Localization localization;
    SfxPlayer sfxPlayer;
    Loader loader;
    GameData gameData;
    TitleData titleData;
    Net net;
    UserData userData;
    Achievements achievements;

    Statistics statistics;
    GamePlay gamePlay;
    Tutorial tutorial;
    Trials trials{LoadTrialModes()};

    Chests chests;
    FreeAgent freeAgent;
    Personalization personalization;
    Shop shop;
    ChipsDiscount chipsDiscount;
    Reward28Days reward28Days;
    HeroPass heroPass;
    Notebook notebook;
    Afk afk;
    Tower tower;
    Leaderboard leaderboard;
    PartyLeaderboard partyLeaderboard;
    League league;
    Progress progress;
    PvE pve;

    PushNotifications pushNotifications;
    // Declared last, so it is destroyed first, while the services above still exist.
    UI ui{Scene::Instance().Root()};
};

Game::Game(Environment environment)
    : transport(environment.transport),
      clock(environment.clock),
      steadyClock(environment.steadyClock),
      engine(std::move(environment.engine)),
      platform(environment.transport, std::move(environment.account), std::move(environment.settings),
               std::move(environment.presentNotification)),
      services(std::make_unique<Services>(platform, clock)) {
    Startup(platform);
    GamePlay& gamePlay = services->gamePlay;
    Input::Instance().onPause.Subscribe(gamePlay,
                                        [&gamePlay](bool isPaused) { gamePlay.OnApplicationPause(isPaused); });
    Scene::Instance().SetBackdrop("ui/backdrop");
}

// The screens go first, because they refer to the services.
Game::~Game() {
    Scene::Instance().Clear();
}

// A held write has its last try when the backend client goes.
bool Game::IsBackendBusy() const {
    // Were a held write counted as busy, a quit could run on to its frame limit.
    return !platform.backend.IsIdle() && !platform.backend.IsWriteHeld();
}

void Game::Step(double realSeconds) {
    engine.Step(realSeconds, [this] { platform.Pump(clock.Now(), steadyClock.Elapsed()); });
}

void Game::Quit() {
    if (!services->net.IsLoggedIn()) return;
    int calmFrames = 0;
    for (int frame = 0; frame < MAX_QUIT_FRAMES && calmFrames < QUIT_CALM_FRAMES; ++frame) {
        services->ui.HideAll();
        services->gamePlay.Exit();
        const bool isWaiting = IsBackendBusy();
        if (isWaiting) transport.Wait(QUIT_ANSWER_WAIT);
        // While an answer is awaited, the step adds no game time; otherwise it adds 0.1 s, so five
        // calm frames give a fade half a second.
        Step(isWaiting ? 0 : QUIT_FRAME_SECONDS);
        // Asked again after the step, which may have sent a request or opened a menu. Either sets
        // the count back to 0, so the calm frames must come in a row.
        calmFrames = !IsBackendBusy() && !services->ui.TopMenu() ? calmFrames + 1 : 0;
    }
}
