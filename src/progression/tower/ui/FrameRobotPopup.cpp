/*
 * Offers a paid hack when the robot has stopped a run. Hack charges through Tower, and once paid
 * the popup runs onHack, closes and tries for the jackpot. Leaving goes through the ESCAPE
 * question of UITowerPopup instead.
 */
#include "progression/tower/ui/FrameRobotPopup.h"

#include "core/Net.h"
#include "core/UserData.h"
#include "progression/tower/Tower.h"
#include "progression/tower/ui/UITowerBuyChipsPopup.h"
#include "progression/tower/ui/UITowerJackpotPopup.h"
#include "progression/tower/ui/UITowerPopup.h"
#include "shell/UI.h"

REGISTER_NODE(FrameRobotPopup);

void FrameRobotPopup::Awake() {
    Bind("btnLeave", [this] { OnBackPressed(); });
    Bind("btnHack", [this] { Hack(); });
}

void FrameRobotPopup::Show() {
    btnHack.SetPrice(Currency::Type::CHIPS, Tower::Instance().HackPrice());
    // Hidden until the answer arrives, so that no amount from an earlier showing is seen.
    jackpotValue.SetActive(false);
    Net::Instance().RequestGetTowerJackpot(Guard([this](int chips) {
        jackpotValue.SetText(chips);
        jackpotValue.SetActive(true);
    }));
    PopupBase::Show();
}

void FrameRobotPopup::OnBackPressed() {
    // A hack still being paid for could otherwise resume a run the player has left.
    if (Tower::Instance().IsPaymentPending()) return;
    UI::Instance().Screen<UITowerPopup>().Ask(UITowerPopup::Kind::ESCAPE);
}

void FrameRobotPopup::Hack() {
    Tower& tower = Tower::Instance();
    if (!UserData::Instance().HasChips(tower.HackPrice())) return UI::Instance().Screen<UITowerBuyChipsPopup>().Open();
    // Keeps a second press from asking for another hack. OnHackAnswer enables the button again
    // whether or not the payment went through.
    btnHack.SetInteractable(false);
    tower.HackRobot(Guard([this](bool isPaid) { OnHackAnswer(isPaid); }));
}

void FrameRobotPopup::OnHackAnswer(bool isPaid) {
    btnHack.SetInteractable(true);
    if (!isPaid) return;
    // The run resumes without waiting for the jackpot's answer.
    Run(onHack);
    Close();
    Net::Instance().RequestTryTowerJackpot(Guard([](int chips) {
        if (chips > 0) UI::Instance().Screen<UITowerJackpotPopup>().Celebrate(chips);
    }));
}
