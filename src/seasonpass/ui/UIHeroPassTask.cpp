/*
 * Shows a pass task and lets its owner decide what taking it means. Init fills the row and stores
 * the owner's handler; PlayAnim lets Update count up from the previous count to the current one. A
 * tap on a finished task calls the handler if the reward can be collected, and otherwise opens the
 * pass popup.
 */
#include "seasonpass/ui/UIHeroPassTask.h"

#include "core/UserData.h"
#include "core/services/TimeString.h"
#include "engine/base/Clock.h"
#include "seasonpass/HeroPassTask.h"
#include "shell/MenuBase.h"
#include "shell/UI.h"

REGISTER_NODE(UIHeroPassTask);

namespace {

constexpr float COUNT_SECONDS = 0.5f;
constexpr float CLOSE_SECONDS = 0.2f;

}  // namespace

void UIHeroPassTask::Configure(Attributes& attributes) {
    Button::Configure(attributes);
    attributes("playAnim", playAnim);
}

void UIHeroPassTask::Awake() {
    BindButton(*this, [this] { Take(); });
}

void UIHeroPassTask::Init(std::shared_ptr<HeroPassTask> shownTask, OnTake onTakeTask) {
    task = std::move(shownTask);
    onTake = std::move(onTakeTask);
    SampleClip("TaskHeroPassDone");
    empty.SetActive(!task);
    details.SetActive(task != nullptr);
    complete.SetActive(task && task->IsDone());
    if (!task) return;
    title.SetText(task->Title());
    reward.SetText(task->Reward());
    progress.SetCount(std::min(task->count, task->goal), task->goal);
}

void UIHeroPassTask::PlayAnim() {
    animStarted = animStarted || task;
}

void UIHeroPassTask::Update() {
    Button::Update();
    // The elapsed time is never set back, so a row counts up only once, even if Init gives it
    // another task.
    if (!animStarted || animTime >= COUNT_SECONDS) return;
    animTime += Clock::Delta();
    if (!task) return;

    // From 2 to 5, halfway through the time gives 3.5: the label shows 3, while the bar gets the
    // exact value and moves smoothly.
    const float shown = Lerp<float>(task->prevCount, task->count, Fraction(animTime, COUNT_SECONDS));
    progress.SetCount(TruncateToInt(shown), task->goal);
    progress.SetValue(Fraction(shown, task->goal));
    if (animTime >= COUNT_SECONDS && task->IsDone()) PlayClip("TaskHeroPassComplete");
}

void UIHeroPassTask::UpdateTimer(DateTime endTime) {
    (task ? timer : emptyCaption)
        .SetText(Tr("Heropass.NewData") + ' ' + TimeString::GetTimeString(endTime - UserData::Time()));
}

void UIHeroPassTask::Take() {
    if (!task || !task->IsDone() || !onTake) return;
    // Finished, but not collectable: the tap leads to the pass popup, and the handler isn't
    // called.
    if (!task->CanCollectReward()) return UI::Instance().ShowHeroPassPopup();
    if (playAnim) StartRoutine(PlayCloseAnim());
    // A copy, because the owner may give this row another task and handler.
    const OnTake handler = onTake;
    handler(*this);
}

Routine UIHeroPassTask::PlayCloseAnim() {
    PlayClip("TaskHeroPassDone");
    // Leaves the closing clip its time before the row disappears.
    co_await Seconds(CLOSE_SECONDS);
    SetActive(false);
}
