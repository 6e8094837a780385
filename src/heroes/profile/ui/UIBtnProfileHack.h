#pragma once

#include "core/definitions/Currency.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class Hero;
struct HeroData;

/// The button that turns one collection key of the hero's own tier into one of the hero's cards.
class UIBtnProfileHack : public Node {
public:
    /// The keys that turn into this hero's cards.
    static Currency::Type KeysOf(const HeroData& hero);

    void Refresh(const Hero& hero);

    Button& button = Find<Button>("btnKey");

private:
    Node& keys = Find("keys");
    Image& keyIcon = Find<Image>("keyIcon");
    Image& heroIcon = Find<Image>("heroIcon");
};
