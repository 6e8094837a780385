/*
 * Shows the local player's side of the wave: the orders left, the outcome, the countdown, and a
 * castle that grows with progress. Changes in the orders arrive as events, while the countdown is
 * polled.
 */
#include "matchflow/events/widgets/UIGameSandCastle.h"

#include "match/GamePlay.h"
#include "matchflow/events/widgets/UITileOrder.h"

REGISTER_NODE(UIGameSandCastle);

namespace {

// The progress at which the castle gains a storey.
constexpr float SECOND_STOREY = 0.33f;
constexpr float THIRD_STOREY = 0.66f;

}  // namespace

void UIGameSandCastle::Init() {
    mode->onTasksChange.Resubscribe(*this, [this] { Refresh(); });
    mode->onWave.Resubscribe(*this, [this] { PlayEffectWave(); });
    effectWave.SetActive(false);
    Refresh();
    // Sets the countdown at once, without waiting for the next frame.
    Update();
}

void UIGameSandCastle::Update() {
    countdown.SetActive(GamePlay::Instance().IsRunning());
    // Whole seconds are cut, not rounded: 4.9 shows 4.
    timer.SetText(TruncateToInt(mode->TimeLeft()));
}

void UIGameSandCastle::Refresh() {
    const TrialSandCastle::Tasks& tasks = mode->tasks.local;
    orders.SetActive(!mode->IsDecided());
    done.SetActive(tasks.IsDone());
    failed.SetActive(mode->tasks.remote.IsDone());
    orders.Populate<UITileOrder>(tasks.List(),
                                 [](UITileOrder& order, const auto& task) { order.Refresh(*task.tile, task.count); });
    RefreshCastle(tasks.Progress());
}

void UIGameSandCastle::RefreshCastle(float progress) {
    // Progress of 0.5 lies between the two limits and gives "castle2".
    const std::string stage = progress < SECOND_STOREY ? "castle1" : progress < THIRD_STOREY ? "castle2" : "castle3";
    // Both "castle2_start" and "castle2" begin with the stage's name, so further refreshes within
    // a stage do not restart its animation.
    if (castle.CurrentAnimation().starts_with(stage)) return;
    castle.Play(stage + "_start");
    castle.Queue(stage, true);
}

void UIGameSandCastle::PlayEffectWave() {
    effectWave.SetActive(true);
    effectWave.Play("animation", false, [this] { effectWave.SetActive(false); });
}
