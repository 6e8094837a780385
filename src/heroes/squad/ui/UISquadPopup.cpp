/*
 * Hides itself on either button or on a tap that reaches the menu itself; the training button then
 * goes on to show the training.
 */
#include "heroes/squad/ui/UISquadPopup.h"

#include "engine/ui/Button.h"
#include "shell/MenuBase.h"
#include "shell/UI.h"

REGISTER_NODE(UISquadPopup);

void UISquadPopup::Awake() {
    BindButton(Find<Button>("btnTopSquad"), [this] { SetActive(false); });
    BindButton(Find<Button>("btnTraining"), [this] {
        SetActive(false);
        UI::Instance().ShowTraining();
    });
}

bool UISquadPopup::OnPointerClick(const PointerEvent&) {
    SetActive(false);
    return true;
}
