#pragma once

#include "engine/ui/Text.h"
#include "shell/MenuBase.h"
#include "shell/controls/UIButton.h"
#include "shell/controls/UIPageSwitch.h"

/// A long text in pages, in the player's font size and colours. The music rests while it is open.
class MenuReaderBase : public MenuBase {
public:
    /// Opens on the first page.
    void Show() override;
    void Hide() override;

protected:
    void Configure(Attributes& attributes) override;
    // A subclass that overrides this calls it too.
    void Awake() override;

    void InitStory(const std::string& titleKey, const std::string& storyKey, Action onReaderClose);

    Text& story = Find<Text>("story");

private:
    struct Scheme {
        Color background;
        Color text;
        Color pageSwitch;
    };

    void Update() override;

    void OnBtnSettingsClick();
    void OnBtnNightModeClick();
    void ApplySettings();

    Node& background = Find("background");
    Text& title = Find<Text>("title");
    UIPageSwitch& pageSwitch = Find<UIPageSwitch>("pageSwitch");
    Node& swipes = Find("swipes");
    UIButton& btnNightMode = Find<UIButton>("btnNightMode");
    Scheme day;
    Scheme night;
    int pageCount = 0;
    /// False for a reader that was opened from another.
    bool resumesMusic = false;
};
