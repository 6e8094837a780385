/*
 * Picks the one panel to show, and closes the popup with a fitting sound. Each `InitTrigger`
 * method here selects its banner, and some give it an action that leads to another screen.
 */
#include "shell/popups/UIInfoPopup.h"

#include "core/services/SfxPlayer.h"
#include "shell/popups/UITriggerPopup.h"

REGISTER_NODE(UIInfoPopup);

void UIInfoPopup::InitTriggerChips(Action onClosed) {
    constexpr int RESOURCES_PAGE = 1;
    Select<UITriggerPopup>("triggerChips").Show([] { UI::Instance().ShowShop(RESOURCES_PAGE); });
    onClose = std::move(onClosed);
}

void UIInfoPopup::InitTriggerHeroPass() {
    Select<UITriggerPopup>("triggerHeroPass").Show([] { UI::Instance().ShowHeroPass(); });
}

void UIInfoPopup::InitTriggerSkins() {
    Select<UITriggerPopup>("triggerSkins").Show();
}

void UIInfoPopup::InitTriggerFolderBoostPopup(Action onClosed) {
    Select<UITriggerPopup>("triggerFolderBoost").Show();
    onClose = std::move(onClosed);
}

void UIInfoPopup::InitTriggerAllScenes() {
    Select<UITriggerPopup>("triggerAllScenes").Show([] { UI::Instance().ShowAlbum(); });
}

bool UIInfoPopup::Close(bool isPurchase) {
    // Only the call that closes the popup plays a sound; a caller that gets false must not go on
    // with a purchase.
    if (!PopupBase::Close()) return false;
    if (isPurchase) {
        SfxPlayer::Instance().PlayPurchase();
    } else {
        SfxPlayer::Instance().PlayClosePopup();
    }
    return true;
}

void UIInfoPopup::Update() {
    // Closes a popup that is open without a selected panel.
    if (!hasPanel) PopupBase::Close();
}

void UIInfoPopup::HidePanels() {
    for (InfoPanel* panel : Children<InfoPanel>()) panel->SetActive(false);
    hasPanel = false;
}
