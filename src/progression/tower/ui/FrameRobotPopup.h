#pragma once

#include "shell/PopupBase.h"
#include "shell/widgets/PriceButton.h"

/// The robot has stopped the run: hack it for chips and a try at the jackpot, or leave the total behind.
class FrameRobotPopup : public PopupBase {
public:
    void Show() override;
    /// Asks whether to give up.
    void OnBackPressed() override;

    /// Runs after a hack has been paid.
    Action onHack;

private:
    void Awake() override;

    void Hack();
    void OnHackAnswer(bool isPaid);

    Text& jackpotValue = Find<Text>("jackpotValue");
    PriceButton& btnHack = Find<PriceButton>("btnHack");
};
