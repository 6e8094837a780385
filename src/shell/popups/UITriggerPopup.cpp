/*
 * Closes the banner before running the stored action, and skips that action when Close returns
 * false; the folder boost variant rewrites its countdown in each Update and closes once no time is
 * left.
 */
#include "shell/popups/UITriggerPopup.h"

#include "core/UserData.h"
#include "core/services/SfxPlayer.h"
#include "core/services/TimeString.h"
#include "engine/ui/Button.h"

REGISTER_NODE(UITriggerPopup);
REGISTER_NODE(UIFolderBoostTriggerPopup);

void UITriggerPopup::Awake() {
    Find<Button>("btnOk").OnClick([this] {
        if (!Close(false)) return;
        SfxPlayer::Instance().PlayClick();
        Run(onBtnOkClick);
    });
}

void UIFolderBoostTriggerPopup::Update() {
    const TimeSpan left = UserData::Instance().FolderBoostTime() - UserData::Time();
    timer.SetText(Tr("InfoPopup.TriggerFolderBoostTimer") + " " + TimeString::GetTimeString(left));
    if (left <= TimeSpan()) Close(false);
}
