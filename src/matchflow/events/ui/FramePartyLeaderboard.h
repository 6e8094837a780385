#pragma once

#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "shell/PopupBase.h"

/// Today's board of medals. It also hands over the prize for yesterday's place.
class FramePartyLeaderboard : public PopupBase {
public:
    void Show() override;

private:
    void Update() override;
    void CreateBlocks();

    Text& timer = Find<Text>("timer");
    ScrollView& scroll = Find<ScrollView>("scroll");
};
