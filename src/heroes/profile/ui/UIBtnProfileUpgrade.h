#pragma once

#include "engine/anim/Particles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Hero;

/// The button of a hero's next step: a level-up, an evolve or a rank-up. Held down, it repeats level-ups only.
class UIBtnProfileUpgrade : public Node {
public:
    /// Without `canGoToChat`, a tap on an evolve that the hero's chat still locks does nothing.
    void Init(bool canGoToChat);
    void Refresh(Hero& shownHero);

    /// Asks the owner to take the step, which the player can pay for.
    Event<> onStep;

private:
    void Awake() override;
    void RefreshButton();
    void OnPress();
    void OnRelease();
    void OnClick();
    /// Says whether the next level can be bought, and otherwise leads the player to what is missing.
    bool CheckLevelPrice() const;
    Routine RepeatLevelUps();

    Button& button = Find<Button>("btnStep");
    Text& blockedCaption = Find<Text>("caption");
    Node& price = Find("price");
    Image& priceIcon = Find<Image>("priceIcon");
    Text& priceValue = Find<Text>("priceValue");
    Image& progress = Find<Image>("progress");
    Image& cardIcon = Find<Image>("cardIcon");
    Text& cardsCount = Find<Text>("cardsCount");
    Particles& upgradeParticles = Find<Particles>("upgradeParticles");
    Particles& holdParticles = Find<Particles>("holdParticles");
    Node& rankUpParticles = Find("rankUpParticles");

    Hero* hero = nullptr;
    bool mayOpenChat = false;
    /// The press has become a hold, so its release is no click.
    bool ignoreClick = false;
    RoutineHandle hold;
};
