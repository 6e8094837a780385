/*
 * Closes the explanation of the road when btnOk is pressed.
 */
#include "progression/road/ui/UIProgressPopup.h"

REGISTER_NODE(UIProgressPopup);

void UIProgressPopup::Awake() {
    Bind("btnOk", [this] { Close(); });
}
