#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"
#include "progression/road/ui/UIProgressBlock.h"

/// The main menu's tab with the progress road, from the bottom up. Five rows of two steps serve a road of any length,
/// and a few more a tall screen: a row that has gone far out of the view is given the steps that follow the other rows,
/// and goes to their other side.
class FrameProgress : public Node {
private:
    void Configure(Attributes& attributes) override;
    void Awake() override;
    void OnEnable() override;

    float RowHeight() const { return blocks.front()->Size().y; }
    /// The height of a step's place on the track, from the content's foot.
    float HeightOfStep(float stepId) const;
    /// Puts the rows back on the first ten steps, and the view at the foot of the road.
    void ResetRows();
    void ScrollToCurrent();
    /// Moves the rows that lie far outside the view ten steps on, in up to ten rounds. Whether the last round still
    /// moved one, when the rows have not caught up with the view.
    bool Recycle();
    /// Points to the side on which the first hero after that step waits.
    void RefreshMarker(int stepId);
    /// Says what the reached steps that have not paid yet wait for, above the road, which it then lifts.
    void ShowWait();

    Text& count = Find<Text>("count");
    ScrollView& scroll = Find<ScrollView>("scroll");
    Node& track = Find("track");
    Node& marker = Find("marker");
    Node& markerIcon = marker.Find("icon");
    Node& wait = Find("wait");
    /// The road's place and size with no note below it.
    const Box scrollBox = scroll.GetBox();
    std::vector<UIProgressBlock*> blocks = FindAll<UIProgressBlock>();
    /// Where the first row stands.
    float bottomOffset = 0;
};
