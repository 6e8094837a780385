/*
 * Passes a panel's closing on to the `UIInfoPopup` that must be among its ancestors.
 */
#include "shell/popups/InfoPanel.h"

#include "engine/ui/Button.h"
#include "shell/popups/UIInfoPopup.h"

InfoPanel::InfoPanel() {
    Find<Button>("btnClose").OnClick([this] { Close(false); });
}

bool InfoPanel::Close(bool isPurchase) {
    return Ancestor<UIInfoPopup>()->Close(isPurchase);
}
