#pragma once

#include "shell/MenuBase.h"
#include "shell/controls/UITabs.h"

/// The panel that drops from the player's icon, with the settings, the wallet and the help among its tabs.
class MenuBag : public MenuBase {
public:
    void Show() override;
    /// Saves the settings.
    void Hide() override;
    bool OnPointerClick(const PointerEvent& event) override;
    bool IsMoving() const { return slide.IsRunning(); }

private:
    void Awake() override;
    void Start() override;
    /// Moves the panel in or out, and swaps the top bar's contents for the tabs or back.
    TweenChain Slide(bool isOpening);

    Node& frame = Find("frame");
    Node& arrow = Find("arrow");
    UITabs& bagBtns = Find<UITabs>("bagBtns");
    /// Where the layout leaves the panel: off the top of the canvas.
    const float close_Y_position = frame.AnchoredPosition().y;
    TweenChain slide;
};
