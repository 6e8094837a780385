#pragma once

#include "engine/anim/Skeleton.h"

struct HeroData;

/// Marks a hero who has a skin for the running event. It lights up while that skin is worn.
class UIPartyMark : public Skeleton {
public:
    void Refresh(const HeroData& heroData);
};
