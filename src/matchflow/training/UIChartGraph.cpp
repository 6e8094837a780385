/*
 * Keeps the lines that Init computes and draws the chosen ones as thick segments. ShowLines only
 * swaps the set, so hiding a series loses no points. Without data the node is hidden and its lines
 * are emptied.
 */
#include "matchflow/training/UIChartGraph.h"

#include "engine/scene/Painter.h"

REGISTER_NODE(UIChartGraph);

namespace {

constexpr float SCORE_THICKNESS = 8;
constexpr float THICKNESS = 4;

// Turns the axes so that x runs along the segment, and fills a plain rectangle there. From (0, 0)
// to (30, 40) the length is 50 and along is (0.6, 0.8); at thickness 8 the fill runs from -2 to
// 52.
void DrawSegment(Painter& painter, Vec2 from, Vec2 to, float thickness, Color color) {
    const float length = (to - from).Length();
    // Two equal points give no direction, and the division below would be by zero.
    if (length == 0) return;
    const Vec2 along = (to - from) / length;
    const Transform outer = painter.state.transform;
    painter.state.transform = outer * Transform{along, {-along.y, along.x}, from};
    // The ends reach a little past their points, which closes the corners.
    painter.Fill({{-thickness / 4, -thickness / 2}, {length + thickness / 2, thickness}}, {color, color});
    // Otherwise the next segment would be placed within this one's axes.
    painter.state.transform = outer;
}

}  // namespace

void UIChartGraph::Configure(Attributes& attributes) {
    Node::Configure(attributes);
    attributes("colors", colors);
    // Draw indexes colors by series without a check, so the counts must agree.
    if (colors.size() != ChartLines::SERIES_COUNT) attributes.Fail("colors", "needs one colour for each series");
}

void UIChartGraph::Init(const GameStats* data, int maxScore, int seconds) {
    SetActive(data != nullptr);
    lines = data ? ChartLines(*data, maxScore, seconds) : ChartLines();
}

void UIChartGraph::Draw(Painter& painter) {
    const Rect area = PlacedRect();
    // Backwards, so that the score lies on top.
    for (int series = ChartLines::SERIES_COUNT - 1; series >= 0; --series) {
        if (!shown[series]) continue;
        const std::vector<Vec2>& points = lines.points[series];
        const float thickness = series == ChartLines::SCORE ? SCORE_THICKNESS : THICKNESS;
        // A series with fewer than two points draws nothing.
        for (size_t i = 1; i < points.size(); ++i) {
            DrawSegment(painter, area.At(points[i - 1]), area.At(points[i]), thickness, colors[series]);
        }
    }
}
