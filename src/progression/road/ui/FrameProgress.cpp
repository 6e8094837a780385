#include "progression/road/ui/FrameProgress.h"

#include "engine/ui/Button.h"
#include "progression/road/ui/UIProgressPopup.h"
#include "shell/UI.h"

REGISTER_NODE(FrameProgress);

namespace {

/// The room below the first row, for the starting arena, and above the last.
constexpr float BOTTOM_OFFSET = 560;
constexpr float TOP_OFFSET = 80;
/// How far up the view the player's place is shown: there is more to see ahead than behind.
constexpr float CURRENT_FRACTION = 0.35f;
constexpr int STEPS_PER_ROW = UIProgressBlock::STEPS_COUNT;

}  // namespace

void FrameProgress::Awake() {
    BindButton(Find<Button>("btnCurrent"), [this] { scroll.GlideTo(CurrentOffset()); });
    BindButton(Find<Button>("btnInfo"), [] { UI::Instance().Screen<UIProgressPopup>().Open(); });
    scroll.onScroll.Subscribe([this] { PlaceRows(false); });
}

void FrameProgress::OnEnable() {
    const Progress& road = Progress::Instance();
    count.SetText(road.Value());
    const int rowsCount = (Count(road.Steps()) + 1) / STEPS_PER_ROW;
    scroll.Content().SetHeight(BOTTOM_OFFSET + RowHeight() * static_cast<float>(rowsCount) + TOP_OFFSET);
    const float trackFoot = HeightOfStep(-1);
    track.SetY(trackFoot);
    track.SetHeight(HeightOfStep(static_cast<float>(Count(road.Steps()) - 1)) - trackFoot);
    trackFill.SetHeight(ReachedHeight() - trackFoot);
    scroll.SetOffset(CurrentOffset());
    PlaceRows(true);
}

float FrameProgress::HeightOfStep(float stepId) const {
    return BOTTOM_OFFSET + (stepId + 0.5f) * RowHeight() / STEPS_PER_ROW;
}

float FrameProgress::ReachedHeight() const {
    const int points = Progress::Instance().Value();
    float position = -1;
    int previous = 0;
    for (const Progress::Step& step : Progress::Instance().Steps()) {
        if (points < step.value) return HeightOfStep(position + Fraction(points - previous, step.value - previous));
        position += 1;
        previous = step.value;
    }
    return HeightOfStep(position);
}

float FrameProgress::CurrentOffset() const {
    const float viewBottom = ReachedHeight() - CURRENT_FRACTION * scroll.Size().y;
    return std::clamp(scroll.MaxOffset() - viewBottom, 0.0f, scroll.MaxOffset());
}

void FrameProgress::PlaceRows(bool refillsAll) {
    const float viewBottom = scroll.MaxOffset() - scroll.Offset();
    const int firstRow = std::max(FloorToInt((viewBottom - BOTTOM_OFFSET) / RowHeight()), 0);
    for (int row = firstRow; row < firstRow + Count(blocks); ++row) {
        UIProgressBlock& block = *blocks[row % Count(blocks)];
        if (!refillsAll && block.StepId() == row * STEPS_PER_ROW) continue;
        block.Init(row * STEPS_PER_ROW);
        block.SetY(BOTTOM_OFFSET + RowHeight() * static_cast<float>(row));
    }
    const float viewTop = viewBottom + scroll.Size().y;
    RefreshMarker(FloorToInt((viewTop - BOTTOM_OFFSET) / RowHeight() * STEPS_PER_ROW));
}

void FrameProgress::RefreshMarker(int stepId) {
    const std::vector<Progress::Step>& steps = Progress::Instance().Steps();
    const auto next = std::ranges::find_if(
        steps, [stepId](const Progress::Step& step) { return step.id > stepId && !step.reward.heroId.empty(); });
    marker.SetActive(next != steps.end());
    if (next == steps.end()) return;
    const Vec2 anchor{next->id % STEPS_PER_ROW == 0 ? 0.75f : 0.25f, 1};
    marker.SetAnchors(anchor, anchor);
}
