#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "shell/PopupBase.h"

/// The readers' night mode and font size, which are stored as the player sets them.
class MenuReaderSettings : public PopupBase {
public:
    /// The size of a story's letters that the player has chosen.
    static float StoryFontSize();

    void Show() override;

private:
    void Awake() override;

    void OnFontSizeChange(float value);

    Toggle& nightModeToggle = Find<Toggle>("nightModeToggle");
    Slider& fontSize = Find<Slider>("fontSize");
    Text& fontSizeCaption = Find<Text>("fontSizeCaption");
};
