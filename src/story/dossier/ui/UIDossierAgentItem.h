#pragma once

#include "engine/anim/Skeleton.h"
#include "engine/scene/Node.h"

class Hero;

enum class DossierState { Open, Close };

/// A hero's card in the dossier. Opened, it grows to show the description and the ways to the art and the full text.
class UIDossierAgentItem : public Node {
public:
    /// Fills the card, closed and unblocked.
    void Init(Hero& shownHero);
    /// Selecting an open card closes it. A blocked card stays as it is.
    void SetSelected(bool isSelected, bool animate);
    void BlockInteraction() { isBlocked = true; }

    bool OnPointerClick(const PointerEvent& event) override;

    Event<> onClick;

protected:
    void Configure(Attributes& attributes) override;

private:
    void Awake() override;
    void OnDisable() override;

    void InitTexts();
    /// From 0 for the closed look to 1 for the open one.
    void SetOpenness(float share);

    Node& newHero = Find("newHero");
    Node& portrait = Find("portrait");
    Node& details = Find("details");
    Skeleton& heroAnim = Find<Skeleton>("heroAnim");
    float closedHeight = 0;
    float openedHeight = 0;
    float selectingDuration = 0;
    float openness = 0;
    Hero* hero = nullptr;
    DossierState state = DossierState::Close;
    bool isBlocked = false;
};
