#pragma once

#include "shell/widgets/UIPopupReward.h"

struct HeroPassReward;

/// One reward of the season pass in a list: its picture and how many.
class UIHeroPassPopupReward : public UIPopupReward {
public:
    using UIPopupReward::Init;

    /// The address of a reward's picture; empty for an unknown item.
    static std::string IconOf(const HeroPassReward& reward);

    void Init(const HeroPassReward& reward);
};
