#pragma once

#include "engine/scene/Node.h"

struct HeroData;

/// The profile's page about the hero's skill and the energy that it takes.
class UIProfileSkillPage : public Node {
public:
    void Init(const HeroData& heroData);
};
