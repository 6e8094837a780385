/*
 * Runs a practice match and a teaching clip while the content downloads. `Init` stores the
 * callback, and `Show` then starts the match and hands that callback to the loader. From then on
 * `Update` polls the loader for progress and for a blocked cache, and plays out the accuracy
 * effect that the match last reported.
 */
#include "shell/boot/MenuDownload.h"

#include "core/services/Loader.h"
#include "engine/assets/TextTable.h"
#include "engine/base/Clock.h"
#include "match/GamePlay.h"
#include "matchflow/ui/UIGameField.h"

REGISTER_NODE(MenuDownload);

MenuDownload::MenuDownload() : field(Find<UIGameField>("field")) {}

void MenuDownload::Init(Action onDownloaded) {
    onDone = std::move(onDownloaded);
    UpdateAccuracyAnim(0, 0, 0);
}

void MenuDownload::Show() {
    MenuBase::Show();
    GamePlay::Instance().SetView(this);
    GamePlay::Instance().RunDownload();
    Loader::Instance().StartDownload(onDone);
}

void MenuDownload::Hide() {
    GamePlay::Instance().Exit();
    MenuBase::Hide();
}

bool MenuDownload::OnPointerClick(const PointerEvent& event) {
    // Taps on the board belong to the match, so they leave the clip alone.
    if (event.hit->IsWithin(field)) return true;
    if (video.IsPlaying()) {
        video.Pause();
    } else {
        video.Play();
    }
    paused.SetActive(!video.IsPlaying());
    return true;
}

void MenuDownload::UpdateAccuracyAnim(int modifierIdx, float timer, float backTimer) {
    accuracyModifierIdx = modifierIdx;
    accuracyModifierTimer.Start(timer);
    accuracyBackTimer.Start(backTimer);
}

void MenuDownload::Update() {
    const float percent = Loader::Instance().GetDownloadStatus().Percent();
    // Truncated, not rounded: 0.999 shows as 99%, so 100% appears only at the very end.
    downloaded.SetText(Format("{}%", TruncateToInt(percent * 100)));
    progress.SetValue(percent);
    const auto& blocker = Loader::Instance().CacheBlocker();
    problem.SetActive(blocker.has_value());
    if (blocker) problem.SetText(Tr("MenuDownload.CacheIsAFile", blocker->string()));
    UpdateAccuracyBar();
}

void MenuDownload::UpdateAccuracyBar() {
    constexpr int TOP_ACCURACY_IDX = 4;
    // With no effect running, the bar rests opaque but empty.
    if (!accuracyModifierTimer.IsRunning()) {
        accuracyBack.SetAlpha(1);
        accuracyBack.SetFill(0);
        return;
    }
    accuracyModifierTimer.Update(Clock::Delta());
    accuracyBackTimer.Update(Clock::Delta());
    // One value drives both the bar's fading and the board's colours, which keeps them in step.
    const float left = Clamp01(accuracyModifierTimer.T());
    accuracyBack.SetAlpha(left);
    accuracyBack.SetFill(accuracyBackTimer.T());
    accuracyLight.SetActive(accuracyModifierIdx == TOP_ACCURACY_IDX);
    field.UpdateColors(accuracyModifierIdx, left);
}
