#pragma once

#include "shell/PopupBase.h"
#include "shell/controls/UIButton.h"

/// One language on offer, lit while it is the current one.
class UILanguageItem : public UIButton {
public:
    void Init(const std::string& id);
    void Refresh();

private:
    std::string langId;
};

/// The choice of language: the first thing a new player is asked, and later a setting.
class FrameLanguage : public PopupBase {
public:
    void Show() override;
    /// Saves the settings and, on a first start, lets Pip welcome the player.
    void Hide() override;
    void ChangeLanguage(const std::string& langId);

private:
    void Awake() override;
    void Start() override;
    Routine SwitchLanguage();
    void Refresh();

    Node& langs = Find("langs");
    Node& loadingScreen = Find("loadingScreen");
};
