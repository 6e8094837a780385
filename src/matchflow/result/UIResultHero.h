#pragma once

#include "engine/ui/Image.h"

class Hero;

/// One hero's figure on the result screen; grey and smaller on the losing side.
class UIResultHero : public Node {
public:
    void Init(const Hero& hero, bool isVictory);

private:
    Image& icon = Find<Image>("icon");
    Image& rank = Find<Image>("rank");
};
