/*
 * Declares a card whose child nodes are looked up by name when it is constructed, so they must
 * exist by then; Init refills them.
 */
#pragma once

#include "engine/anim/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Hero;

/// One hero's card on the search screen.
class UISearchPlayer : public Node {
public:
    void Init(const Hero& hero);

private:
    Image& background = Find<Image>("background");
    Image& icon = Find<Image>("icon");
    Skeleton& anim = Find<Skeleton>("anim");
    Image& rank = Find<Image>("rank");
    Text& heroName = Find<Text>("heroName");
    Text& level = Find<Text>("level");
};
