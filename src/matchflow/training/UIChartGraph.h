#pragma once

#include <bitset>

#include "engine/scene/Node.h"
#include "matchflow/training/ChartLines.h"

/// Draws one side's lines over its own rectangle, in the layout's `colors`: one for each series.
class UIChartGraph : public Node {
public:
    using SeriesSet = std::bitset<ChartLines::SERIES_COUNT>;

    /// Null hides the graph.
    void Init(const GameStats* data, int maxScore, int seconds);
    void ShowLines(SeriesSet series) { shown = series; }
    SeriesSet ShownLines() const { return shown; }
    const ChartLines& Lines() const { return lines; }
    Color ColorOf(int series) const { return colors.at(series); }

private:
    void Configure(Attributes& attributes) override;
    void Draw(Painter& painter) override;

    std::vector<Color> colors;
    ChartLines lines;
    SeriesSet shown;
};
