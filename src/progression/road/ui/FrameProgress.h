#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"
#include "progression/road/ui/UIProgressBlock.h"

/// The main menu's tab with the progress road, from the bottom up. A handful of rows serve a road of any length:
/// each is given new steps when it has left the view.
class FrameProgress : public Node {
private:
    void Awake() override;
    void OnEnable() override;

    float RowHeight() const { return blocks.front()->Size().y; }
    /// The height above the road's foot; a fraction lies between two steps.
    float HeightOfStep(float stepId) const;
    /// The height that the player's points have reached.
    float ReachedHeight() const;
    /// The scroll offset that shows it.
    float CurrentOffset() const;
    void PlaceRows(bool refillsAll);
    /// Points to the side on which the first hero after that step waits.
    void RefreshMarker(int stepId);

    Text& count = Find<Text>("count");
    ScrollView& scroll = Find<ScrollView>("scroll");
    Node& track = Find("track");
    Node& trackFill = Find("trackFill");
    Node& marker = Find("marker");
    std::vector<UIProgressBlock*> blocks = FindAll<UIProgressBlock>();
};
