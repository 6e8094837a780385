#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct HeroData;

/// A hero's name plate, in the colours of the element.
class UINewHeroName : public Node {
public:
    void Init(const HeroData& heroData);

private:
    Image& back = Find<Image>("back");
    Node& frame = Find("frame");
    Image& elementIcon = Find<Image>("elementIcon");
    Image& rank = Find<Image>("rank");
    Text& heroName = Find<Text>("heroName");
    Text& realName = Find<Text>("realName");
    Text& elementName = Find<Text>("elementName");
};
