#include "matchflow/tutorial/ui/TutorialStep.h"

#include "engine/base/Clock.h"
#include "matchflow/game/MenuGame.h"
#include "matchflow/tutorial/Tutorial.h"
#include "shell/MenuBase.h"
#include "shell/UI.h"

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
    pointer.SetActive(false);
    // In a duel the clock would take the player's time while they read and look for the target.
    holdsMatch = dynamic_cast<MenuGame*>(UI::Instance().TopMenu()) != nullptr;
    if (holdsMatch) Clock::SetTimeScale(0);
    ShowMessage();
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
    // Nobody can press a target that has gone, so the lesson ends with its message.
    const bool hasTarget = target && target->ActiveInHierarchy();
    if (!hasTarget) target = nullptr;
    if (!hasTarget && IsPointing()) return Finish();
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
    if (IsPointing() && target && IsOverHole(event.pressPosition) && IsOverHole(event.position)) Finish();
    return true;
}

void TutorialStep::ShowMessage() {
    message.SetActive(true);
    message.SetY(message.Size().y);
    // It slides in real time, since a duel's time may already stand still.
    slide = message.Tween().RealTime().MoveYTo(MESSAGE_Y, SLIDE_SECONDS).Then([] { Clock::SetTimeScale(0); });
}

void TutorialStep::OnBtnOkClick() {
    if (!target) return Finish();
    // Read, the lesson points at what it spoke of. A duel stays still until the press.
    slide.Stop();
    message.SetActive(false);
    pointer.SetActive(true);
    Clock::SetTimeScale(holdsMatch ? 0 : 1);
    PlacePointer();
}

void TutorialStep::Finish() {
    Cancel();
    Tutorial::Instance().CompleteCurrentStep([this, pressed = target] {
        if (pressed) ClickTarget(*pressed);
    });
}
