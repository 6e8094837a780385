/*
 * Adds a fading position indicator to a scroll view. A drag holds it visible, and the drag's end
 * or a wheel notch starts the delayed fade.
 */
#include "shell/controls/UIScroll.h"

REGISTER_NODE(UIScroll);

void UIScroll::Configure(Attributes& attributes) {
    ScrollView::Configure(attributes);
    attributes("fadeDuration", fadeDuration);
    attributes("fadeDelay", fadeDelay);
}

void UIScroll::Awake() {
    // Added here because the content must stay the first child.
    indicator = &Add("ScrollIndicator");
}

void UIScroll::Update() {
    ScrollView::Update();
    // A fully faded indicator needs no placing.
    if (indicator->Alpha() <= 0) return;
    indicator->SetActive(MaxOffset() > 0);
    // Offsets run downwards as negative y: in a view 400 high, an indicator of 100 at half
    // progress sits at -150.
    indicator->SetY(-Progress() * (Size().y - indicator->Size().y));
}

bool UIScroll::OnDragBegin(const PointerEvent& event) {
    if (!ScrollView::OnDragBegin(event)) return false;
    ShowIndicator();
    return true;
}

void UIScroll::OnDragEnd(const PointerEvent& event) {
    ScrollView::OnDragEnd(event);
    FadeIndicator();
}

bool UIScroll::OnWheel(float notches) {
    FadeIndicator();
    return ScrollView::OnWheel(notches);
}

void UIScroll::ShowIndicator() {
    // A fade still pending from earlier would otherwise hide the indicator during a new drag.
    indicator->StopTweens();
    indicator->SetAlpha(1);
}

void UIScroll::FadeIndicator() {
    ShowIndicator();
    indicator->Tween().Delay(fadeDelay).FadeTo(0, fadeDuration);
}
