#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/campaign/MissionData.h"

/// What a mission pays next: a thing with its count, or a hero with a name.
class UIMissionReward : public Node {
public:
    /// The replay reward once the mission is cleared. Hidden for null.
    void Init(const MissionData* mission);
    bool ShowsHero() const { return hero.ActiveSelf(); }

private:
    Node& reward = Find("reward");
    Image& rewardIcon = Find<Image>("rewardIcon");
    Text& rewardValue = Find<Text>("rewardValue");
    Node& hero = Find("hero");
    Image& heroIcon = Find<Image>("heroIcon");
    Text& heroName = Find<Text>("heroName");
};
