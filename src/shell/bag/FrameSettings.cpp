/*
 * Ties two toggles to boolean settings and two buttons to popups. Settings flow into the toggles
 * at each enabling, and back at each change.
 */
#include "shell/bag/FrameSettings.h"

#include "core/UserData.h"
#include "core/services/SfxPlayer.h"
#include "shell/MenuBase.h"
#include "shell/UI.h"

REGISTER_NODE(FrameSettings);

namespace {

// The member pointer picks the field, so one handler serves both toggles.
void BindSwitch(Toggle& toggle, bool Settings::*setting) {
    toggle.onValueChange.Subscribe([setting](bool isOn) {
        UserData::Instance().settings.Change(setting, isOn);
        SfxPlayer::Instance().PlayClick();
    });
}

}  // namespace

void FrameSettings::Awake() {
    BindSwitch(toggleMatchIndicator, &Settings::matchIndicator);
    BindSwitch(toggleAutoBattle, &Settings::autoBattle);
    BindButton(Find<Button>("btnAccount"), [] { UI::Instance().ShowFrameAccount(); });
    BindButton(Find<Button>("btnLanguage"), [] { UI::Instance().ShowFrameLanguage(); });
}

void FrameSettings::OnEnable() {
    const Settings& settings = UserData::Instance().settings;
    // Set silently, because a notification would run the handler from `BindSwitch` and play a
    // click.
    toggleMatchIndicator.SetOnWithoutNotify(settings.matchIndicator);
    toggleAutoBattle.SetOnWithoutNotify(settings.autoBattle);
}
