#include "progression/road/ui/FrameProgress.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "matchflow/tutorial/Tutorial.h"
#include "progression/road/ui/UIProgressPopup.h"
#include "shell/UI.h"

REGISTER_NODE(FrameProgress);

namespace {

constexpr int STEPS_PER_ROW = UIProgressBlock::STEPS_COUNT;
/// The content's height beyond that of the rows.
constexpr float EXTRA_HEIGHT = 450;
/// How far out of the view a row must be before it is given other steps.
constexpr float RECYCLE_MARGIN = 400;
constexpr int MAX_RECYCLE_ROUNDS = 10;
constexpr int MIN_ROWS_COUNT = 5;

}  // namespace

void FrameProgress::Configure(Attributes& attributes) {
    Node::Configure(attributes);
    attributes("bottomOffset", bottomOffset);
}

void FrameProgress::Awake() {
    BindButton(Find<Button>("btnCurrent"), [this] { ScrollToCurrent(); });
    BindButton(Find<Button>("btnInfo"), [] { UI::Instance().Screen<UIProgressPopup>().Open(); });
    scroll.onScroll.Subscribe([this] { Recycle(); });
}

void FrameProgress::OnEnable() {
    // First, since the rows that the view needs depend on its height.
    ShowWait();
    const Progress& road = Progress::Instance();
    count.SetText(road.Value());
    // The steps come with the login, so the road's length is taken when the tab is shown.
    const int stepsCount = Count(road.Steps());
    scroll.Content().SetHeight(EXTRA_HEIGHT + RowHeight() * static_cast<float>(stepsCount) / STEPS_PER_ROW);
    const float trackFoot = HeightOfStep(-1);
    const bool endsWithArena = stepsCount > 0 && road.Steps().back().reward.arenaId != 0;
    track.SetY(trackFoot);
    track.SetHeight(HeightOfStep(static_cast<float>(stepsCount - (endsWithArena ? 0 : 1))) - trackFoot);
    // Rows are given other steps only once they are far out of the view, so all but one of them must span the view
    // and that margin. Five do on most screens.
    const float rowsSpan = scroll.Size().y + RECYCLE_MARGIN;
    blocks =
        scroll.Content().Populate<UIProgressBlock>(std::max(MIN_ROWS_COUNT, CeilToInt(rowsSpan / RowHeight()) + 1));
    ResetRows();
    ScrollToCurrent();
}

void FrameProgress::ShowWait() {
    const bool isWaiting = Progress::Instance().HasRewards();
    wait.SetActive(isWaiting);
    const float lift = isWaiting ? wait.AnchoredPosition().y + wait.GetBox().sizeDelta.y : 0;
    scroll.SetAnchoredPosition(scrollBox.position + Vec2{0, lift / 2});
    scroll.SetSize(scrollBox.sizeDelta - Vec2{0, lift});
    if (!isWaiting) return;
    // The result screen pays the road only once the lessons are over, and the first scene is the one most often left.
    const Tutorial& tutorial = Tutorial::Instance();
    wait.Find<Text>("caption").SetKey(!tutorial.IsDoneStep(Tutorial::StepType::READER) ? "Progress.WaitScene"
                                      : !tutorial.IsDone()                             ? "Progress.WaitLessons"
                                                                                       : "Progress.WaitDuel");
}

float FrameProgress::HeightOfStep(float stepId) const {
    return bottomOffset + (stepId + 0.5f) * RowHeight() / STEPS_PER_ROW;
}

void FrameProgress::ResetRows() {
    for (int row = 0; row < Count(blocks); ++row) {
        blocks[row]->Init(row * STEPS_PER_ROW);
        blocks[row]->SetY(bottomOffset + RowHeight() * static_cast<float>(row));
    }
    scroll.SetOffset(scroll.MaxOffset());
}

void FrameProgress::ScrollToCurrent() {
    const std::vector<Progress::Step>& steps = Progress::Instance().Steps();
    const int points = Progress::Instance().Value();
    const auto reached =
        std::ranges::find_if(steps, [points](const Progress::Step& step) { return points < step.value; });
    const int current = static_cast<int>(reached - steps.begin()) - 1;
    // The foot of the view goes to a row below the current step's, so that more of the road ahead shows.
    const float viewBottom = RowHeight() * (0.5f * static_cast<float>(current) - 1);
    scroll.SetOffset(scroll.MaxOffset() - viewBottom);
    // A jump of more than a hundred steps takes the rows more than one call to follow.
    while (Recycle()) {
    }
}

bool FrameProgress::Recycle() {
    const int stepsCount = Count(Progress::Instance().Steps());
    const float rowHeight = RowHeight();
    const float viewHeight = scroll.Size().y;
    const float viewBottom = scroll.MaxOffset() - scroll.Offset();
    const float jump = rowHeight * static_cast<float>(Count(blocks));
    const int jumpSteps = Count(blocks) * STEPS_PER_ROW;
    UIProgressBlock* top = blocks.front();
    bool lastMoved = false;
    for (int round = 0; round < MAX_RECYCLE_ROUNDS; ++round) {
        lastMoved = false;
        for (UIProgressBlock* block : blocks) {
            const float lower = block->AnchoredPosition().y - viewBottom;
            if (lower + rowHeight < -RECYCLE_MARGIN) {
                lastMoved = block->StepId() + jumpSteps < stepsCount;
                if (lastMoved) {
                    block->Init(block->StepId() + jumpSteps);
                    block->SetY(block->AnchoredPosition().y + jump);
                }
            } else if (lower > viewHeight + RECYCLE_MARGIN) {
                lastMoved = block->StepId() - jumpSteps >= 0;
                if (lastMoved) {
                    block->Init(block->StepId() - jumpSteps);
                    block->SetY(block->AnchoredPosition().y - jump);
                }
            }
            if (block->StepId() > top->StepId()) top = block;
        }
        if (!lastMoved) break;
    }
    RefreshMarker(top->StepId());
    return lastMoved;
}

void FrameProgress::RefreshMarker(int stepId) {
    const std::vector<Progress::Step>& steps = Progress::Instance().Steps();
    const auto next = std::ranges::find_if(
        steps, [stepId](const Progress::Step& step) { return step.id > stepId && !step.reward.heroId.empty(); });
    marker.SetActive(next != steps.end());
    if (next == steps.end()) return;
    const Vec2 anchor{next->id % STEPS_PER_ROW == 0 ? 0.75f : 0.25f, 0.5f};
    markerIcon.SetAnchors(anchor, anchor);
}
