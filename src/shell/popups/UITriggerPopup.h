#pragma once

#include "engine/ui/Text.h"
#include "shell/popups/InfoPanel.h"

/// A promotional banner. Its OK closes the popup and then leads to what it promotes.
class UITriggerPopup : public InfoPanel {
public:
    void Show(Action onOk = {}) { onBtnOkClick = std::move(onOk); }

private:
    void Awake() override;

    Action onBtnOkClick;
};

/// The banner that counts the folder boost down, and closes when it is over.
class UIFolderBoostTriggerPopup : public UITriggerPopup {
private:
    void Update() override;

    Text& timer = Find<Text>("timer");
};
