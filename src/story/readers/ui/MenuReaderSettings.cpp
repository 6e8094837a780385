/*
 * Lets the player set the readers' night mode and font size, with a caption that previews the
 * size. A dragged slider changes the setting at once but saves it only on release.
 */
#include "story/readers/ui/MenuReaderSettings.h"

#include "core/UserData.h"

REGISTER_NODE(MenuReaderSettings);

namespace {

constexpr float MIN_FONT_SIZE = 25;
constexpr float MAX_FONT_SIZE = 50;

}  // namespace

float MenuReaderSettings::StoryFontSize() {
    // A stored 0.5 gives 25 + 25 * 0.5 = 37.5; values outside 0 to 1 stop at 25 or 50.
    return Lerp(MIN_FONT_SIZE, MAX_FONT_SIZE, Clamp01(UserData::Instance().settings.fontSize));
}

void MenuReaderSettings::Awake() {
    fontSize.onValueChange.Subscribe([this](float value) { OnFontSizeChange(value); });
    fontSize.onRelease.Subscribe([](float) { UserData::Instance().settings.Save(); });
    nightModeToggle.onValueChange.Subscribe(
        [](bool isOn) { UserData::Instance().settings.Change(&Settings::readerNightMode, isOn); });
}

void MenuReaderSettings::Show() {
    const Settings& settings = UserData::Instance().settings;
    // Set without notifying, so that opening the popup writes no setting back; the caption is
    // therefore sized separately below.
    nightModeToggle.SetOnWithoutNotify(settings.readerNightMode);
    fontSize.SetValueWithoutNotify(settings.fontSize);
    fontSizeCaption.SetFontSize(StoryFontSize());
    PopupBase::Show();
}

void MenuReaderSettings::OnFontSizeChange(float value) {
    UserData::Instance().settings.fontSize = value;
    fontSizeCaption.SetFontSize(StoryFontSize());
}
