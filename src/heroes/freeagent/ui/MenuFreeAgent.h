#pragma once

#include "engine/ui/Text.h"
#include "heroes/ui/UICardFace.h"
#include "shell/PopupBase.h"

/// Four cards of the free agent, of which the player turns one a day; the fourth brings the hero.
class MenuFreeAgent : public PopupBase {
public:
    void Init(Action onClosed);
    void Hide() override;

private:
    void Awake() override;
    void Update() override;
    void DealCards();
    void RefreshTurn();
    void ShowSide(Node& card, bool isFaceUp);
    void ShowDay(int idx, bool isTurned);
    void OnBtnTurnClick();
    Routine Flip(Node& card);

    Node& cards = Find("cards");
    Node& days = Find("days");
    Node& btnTurn = Find("btnTurn");
    Text& timer = Find<Text>("timer");

    /// How many cards the screen shows as turned.
    int turnedCount = 0;
};
