#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// The marker of one floor on the strip.
class UITowerLevel : public Node {
public:
    void Init(int floor, bool isReached);

private:
    Image& face = Find<Image>("face");
    Text& caption = Find<Text>("caption");
};

/// The strip of all floors, which slides along as the lift climbs.
class UITowerLevels : public Node {
public:
    void Restart();
    void Advance();

private:
    void Refresh();

    Text& caption = Find<Text>("floorCaption");
    Node& levelsContainer = Find("levelsContainer");
    int currentFloor = 1;
};
