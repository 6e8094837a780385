/*
 * Slides the panel between two heights taken from the layout, and reports each opening and closing
 * through onVisibilityChange.
 */
#include "matchflow/game/UIGameSettings.h"

#include "engine/assets/TextTable.h"
#include "engine/ui/Button.h"
#include "shell/MenuBase.h"
#include "shell/UI.h"

REGISTER_NODE(UIGameSettings);

void UIGameSettings::OfferSurrender() {
    UI::Instance().ShowPopup(Tr("MenuGameSettings.Surrender"), [] { UI::Instance().ShowMain(); }, {});
}

void UIGameSettings::Configure(Attributes& attributes) {
    Node::Configure(attributes);
    attributes("showPosY", showPosY);
    attributes("hidePosY", hidePosY);
    attributes("slideDuration", slideDuration);
}

void UIGameSettings::Awake() {
    BindButton(Find<Button>("btnResume"), [this] { Hide(false); });
    BindButton(Find<Button>("btnExit"), OfferSurrender);
}

void UIGameSettings::Show() {
    // A slide out that is still running ends by switching the panel off. Completing it before
    // SetActive keeps it from hiding the panel that opens now.
    CompleteTweens();
    SetActive(true);
    Tween().MoveYTo(showPosY, slideDuration);
    onVisibilityChange(true);
}

void UIGameSettings::Hide(bool immediate) {
    CompleteTweens();
    Tween().MoveYTo(hidePosY, slideDuration).Then([this] { SetActive(false); });
    // Completing the slide also runs its Then step, so the panel is already off when the event
    // fires.
    if (immediate) CompleteTweens();
    onVisibilityChange(false);
}
