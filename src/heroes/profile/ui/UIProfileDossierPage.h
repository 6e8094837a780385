#pragma once

#include "engine/scene/Node.h"

struct HeroData;

/// The profile's page about who the hero is.
class UIProfileDossierPage : public Node {
public:
    void Init(const HeroData& heroData);
};
