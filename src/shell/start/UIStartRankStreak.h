#pragma once

#include "core/definitions/TierData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// One rank of today's chain, grey until it is passed.
class UIStartRankStreak_Stage : public Image {
public:
    void Refresh(TierData::Rarity rank, bool isPassed);
};

/// Today's chain of match ranks, with its reward and the time left for it.
class UIStartRankStreak : public Node {
public:
    void Refresh();

private:
    void Awake() override;
    void Update() override;

    Node& stages = Find("stages");
    Text& timer = Find<Text>("timer");
};
