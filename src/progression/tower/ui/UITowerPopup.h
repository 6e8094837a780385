#pragma once

#include "progression/ui/UIPrizeList.h"
#include "shell/PopupBase.h"

/// Ends a run of the tower: it lists the total, and its yes returns to the main menu with or without it.
class UITowerPopup : public PopupBase {
public:
    enum class Kind {
        LEAVE,     ///< Of the player's own accord, with the total.
        ESCAPE,    ///< From the robot, without it.
        COMPLETE,  ///< From the top floor, with it; there is no way to say no.
    };

    /// Opens the popup, or changes its question when it is already open.
    void Ask(Kind newKind);
    void OnBackPressed() override;

private:
    void Awake() override;

    void ListTotal();
    void Confirm();

    UIPrizeList& rewards = Find<UIPrizeList>("rewards");
    Kind kind = Kind::LEAVE;
};
