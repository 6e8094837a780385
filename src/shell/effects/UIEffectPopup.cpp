/*
 * Scales a window from 0 to `maxScale` and then to 1, and back to 0 when it hides.
 */
#include "shell/effects/UIEffectPopup.h"

REGISTER_NODE(UIEffectPopup);

void UIEffectPopup::Configure(Attributes& attributes) {
    Node::Configure(attributes);
    attributes("delay", delay);
    attributes("showDuration1", showDuration1);
    attributes("showDuration2", showDuration2);
    attributes("hideDuration", hideDuration);
    attributes("maxScale", maxScale);
}

void UIEffectPopup::PopIn() {
    seq.Stop();
    // Drops a pending `Hide`, whose `onDone` would otherwise deactivate the window that is popping
    // in.
    hiding.Stop();
    SetScale(0);
    seq = Tween().RealTime().Delay(delay).ScaleTo(maxScale, showDuration1).ScaleTo(1, showDuration2);
}

void UIEffectPopup::Hide(Action onDone) {
    seq.Stop();
    hiding = Tween().RealTime().ScaleTo(0, hideDuration).Then([onDone = std::move(onDone)] { Run(onDone); });
}

void UIEffectPopup::OnDisable() {
    seq.Stop();
    SetScale(1);
}
