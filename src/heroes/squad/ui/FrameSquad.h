#pragma once

#include "engine/ui/ScrollView.h"
#include "heroes/squad/ui/UIElementBonus.h"
#include "heroes/ui/UICard.h"
#include "shell/controls/UITabs.h"

/// The main menu's squad tab: the three heroes in play, the rest of the collection, and the page of skins.
///
/// A swap begins on a hero's profile and ends with a tap on a card of the other side, which saves the hands.
class FrameSquad : public Node {
public:
    bool OnPointerClick(const PointerEvent& event) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void BindButtons();

    void Refresh();
    void RefreshBonuses();
    void RefreshStrength();
    void RefreshCards();
    void ShowCards(Node& holder, const std::vector<const HeroData*>& heroes);
    void RefreshCurrencies();
    void SetMaxLevel(bool value);

    void OnBtnSetClick(int idx);
    void OnCardClick(const UICard& card);
    void StartSelect(Hero& hero);
    void EndSelect(Hero& hero);
    void CancelSelect();
    bool CanSwapWith(const Hero* hero) const;

    UITabs& tabs = Find<UITabs>("squadTabs");
    Node& setButtons = Find("sets");
    Node& hand = Find("hand");
    Node& bonuses = Find("bonuses");
    TextCounter& strengthValue = Find<TextCounter>("strengthValue");
    ScrollView& deck = Find<ScrollView>("deck");
    Node& addCard = Find("addCard");
    Node& removeCard = Find("removeCard");
    UIButton& btnMaxLevel = Find<UIButton>("btnMaxLevel");
    Node& popupMenu = Find("popupMenu");

    /// Those of the hand and of the deck.
    std::vector<UICard*> cards;
    /// The hero who waits for the other half of a swap.
    Hero* replaceHero = nullptr;
    bool isMaxLevel = false;
};
