#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct HeroData;

/// A small hero card with its rank and level. Size it with `zoom`.
class UICardIcon : public Node {
public:
    /// `rankOffset` counts the rank-ups above the hero's own tier.
    void Init(const HeroData& data, int rankOffset, int lvl);

private:
    Node& ground = Find("ground");
    Image& icon = Find<Image>("icon");
    Image& rank = Find<Image>("rank");
    Text& level = Find<Text>("level");
};
