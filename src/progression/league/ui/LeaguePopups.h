#pragma once

#include "shell/PopupBase.h"

/// The result of a round. Only its button closes it, and collects the prize.
class UILeagueRoundPopup : public PopupBase {
public:
    void Show() override;
    void OnBackPressed() override {}
    bool ShowsPrize() const override { return true; }

private:
    void Awake() override;
};

/// The result of a season. Only its button closes it, and collects the prizes.
class UILeagueSeasonPopup : public PopupBase {
public:
    void Show() override;
    void OnBackPressed() override {}
    bool ShowsPrize() const override { return true; }

private:
    void Awake() override;
};
