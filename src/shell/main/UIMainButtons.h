#pragma once

#include "engine/ui/Text.h"
#include "shell/controls/UITabs.h"

/// One button of the main menu's tab bar. Its `page` is the tab that it slides to.
class UIMainBtn : public UITab {
public:
    /// Acts as a tap does.
    void Click() { onClick(); }

private:
    void Awake() override;
};

/// The main menu's tab bar, with the marks that draw the player to a tab.
class UIMainButtons : public Node {
public:
    void Init();
    /// Marks the button of `tab` as the current one.
    void Select(const Node& tab);

private:
    void Update() override;
    void RefreshWarnings();

    const std::vector<UIMainBtn*> buttons = FindAll<UIMainBtn>();
    Node& progressWarning = Find("progressWarning");
    Text& repliesValue = Find<Text>("repliesValue");
};
