/*
 * Shows a story in pages and keeps its look in step with the player's settings. Subclasses pass
 * their text keys and close action through InitStory; Show then pauses the music, and Hide resumes
 * it if it was playing before. Update applies the settings every frame, so a button has only to
 * change a setting for the look to follow.
 */
#include "story/readers/ui/MenuReaderBase.h"

#include "core/UserData.h"
#include "core/services/SfxPlayer.h"
#include "shell/UI.h"
#include "story/readers/ui/MenuReaderSettings.h"

REGISTER_NODE(MenuReaderBase);

void MenuReaderBase::Configure(Attributes& attributes) {
    MenuBase::Configure(attributes);
    attributes("dayBackgroundColor", day.background);
    attributes("dayTextColor", day.text);
    attributes("dayPageSwitchColor", day.pageSwitch);
    attributes("nightBackgroundColor", night.background);
    attributes("nightTextColor", night.text);
    attributes("nightPageSwitchColor", night.pageSwitch);
}

void MenuReaderBase::Awake() {
    pageSwitch.onChange.Subscribe([this](int page) { story.SetPage(page); });
    Bind("btnSettings", [this] { OnBtnSettingsClick(); });
    BindButton(btnNightMode, [this] { OnBtnNightModeClick(); });
}

void MenuReaderBase::InitStory(const std::string& titleKey, const std::string& storyKey, Action onReaderClose) {
    title.SetKey(titleKey);
    story.SetKey(storyKey);
    onClose = std::move(onReaderClose);
}

void MenuReaderBase::Show() {
    MenuBase::Show();
    ApplySettings();
    if (pageSwitch.Page() != 0) pageSwitch.SetPage(0);
    // Has to be read before PauseMusic, after which the music no longer counts as playing.
    resumesMusic = SfxPlayer::Instance().MusicSource().IsPlaying();
    SfxPlayer::Instance().PauseMusic();
}

void MenuReaderBase::Hide() {
    // First, because `onClose` may open something with music of its own.
    if (resumesMusic) SfxPlayer::Instance().UnpauseMusic();
    MenuBase::Hide();
}

void MenuReaderBase::Update() {
    swipes.SetActive(IsOnTop());
    // Polled, because the popup, or another reader above this one, may change them.
    ApplySettings();
}

void MenuReaderBase::OnBtnSettingsClick() {
    UI::Instance().Screen<MenuReaderSettings>().Open();
}

void MenuReaderBase::OnBtnNightModeClick() {
    Settings& settings = UserData::Instance().settings;
    // Only the setting changes here; the next Update brings the colours and the button's look.
    settings.Change(&Settings::readerNightMode, !settings.readerNightMode);
}

void MenuReaderBase::ApplySettings() {
    const bool isNight = UserData::Instance().settings.readerNightMode;
    const Scheme& scheme = isNight ? night : day;
    background.SetColor(scheme.background);
    story.SetColor(scheme.text);
    pageSwitch.SetInkColor(scheme.pageSwitch);
    // This runs every frame, so the button is touched only when its look is out of date.
    if (btnNightMode.IsActive() != isNight) btnNightMode.SetActiveLook(isNight);

    // The size is set before the pages are counted, because larger letters need more pages.
    story.SetFontSize(MenuReaderSettings::StoryFontSize());
    // The exchange stores the new count and returns the old one. Going from 5 pages to 7 compares
    // 5 with 7 and sets the switch up for 7; an equal count leaves it alone.
    if (std::exchange(pageCount, story.PageCount()) != story.PageCount()) pageSwitch.Init(pageCount);
}
