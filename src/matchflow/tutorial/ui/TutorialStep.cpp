#include "matchflow/tutorial/ui/TutorialStep.h"

#include "engine/base/Clock.h"
#include "matchflow/tutorial/Tutorial.h"
#include "shell/MenuBase.h"

REGISTER_NODE(TutorialStep);

namespace {

constexpr float MESSAGE_Y = -30;
constexpr float SLIDE_SECONDS = 0.5f;

}  // namespace

void TutorialStep::Awake() {
    BindButton(btnOk, [this] { OnBtnOkClick(); });
}

void TutorialStep::Begin(Node* newTarget) {
    target = newTarget;
    SetActive(true);
    message.SetActive(false);
    pointer.SetActive(true);
    Update();
}

void TutorialStep::Cancel() {
    slide.Stop();
    SetActive(false);
    Clock::SetTimeScale(1);
}

Node& TutorialStep::NextPress() const {
    return IsPointing() && target ? *target : btnOk;
}

void TutorialStep::Update() {
    // Nobody can press a target that has gone, so its lesson is simply told.
    const bool hasTarget = target && target->ActiveInHierarchy();
    if (!hasTarget) target = nullptr;
    if (!hasTarget && IsPointing()) ShowMessage();
    PlacePointer();
}

void TutorialStep::PlacePointer() {
    hole.SetActive(static_cast<bool>(target));
    shade.SetActive(!target);
    if (!target) return;

    const Rect lit = HoleRect();
    hole.SetSize(lit.size);
    hole.SetCanvasPosition(lit.Center());
    pointer.SetCanvasPosition(target->CanvasRect().Center());
}

bool TutorialStep::OnPointerClick(const PointerEvent& event) {
    if (IsPointing() && target && IsOverHole(event.pressPosition) && IsOverHole(event.position)) ShowMessage();
    return true;
}

void TutorialStep::ShowMessage() {
    pointer.SetActive(false);
    message.SetActive(true);
    message.SetY(message.Size().y);
    slide = message.Tween().MoveYTo(MESSAGE_Y, SLIDE_SECONDS).Then([] { Clock::SetTimeScale(0); });
}

void TutorialStep::OnBtnOkClick() {
    Cancel();
    Tutorial::Instance().CompleteCurrentStep([this, pressed = target] {
        if (pressed) ClickTarget(*pressed);
    });
}
