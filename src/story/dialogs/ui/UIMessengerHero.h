#pragma once

#include "engine/ui/Toggle.h"

class Hero;

/// A hero in the messenger's list, marked when a chat is new or the gifts for an answer are at hand.
class UIMessengerHero : public Toggle {
public:
    void Init(const Hero& shownHero);

private:
    void Update() override;

    void Refresh();

    Node& warningNew = Find("warningNew");
    Node& warningGift = Find("warningGift");
    const Hero* hero = nullptr;
};
