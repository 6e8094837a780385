#pragma once

#include <array>
#include <vector>

#include "engine/base/Geometry.h"

struct GameStats;

/// The lines of one side's graph. Each starts at the origin and stays within the unit square.
struct ChartLines {
    /// A hero's line spikes up to the score in each second in which the hero used a skill.
    enum Series { SCORE, SCORE_DELTA, HERO_1, HERO_2, HERO_3, SERIES_COUNT };

    /// The seconds that a chart of these sides spans: the length of a duel, or every snapshot of the longer side
    /// when there are more, so that what was paid after the clock still ends each line on its final score.
    static int Seconds(const GameStats& data1, const GameStats* data2);

    ChartLines() = default;
    /// One snapshot a second: the width stands for `seconds`, and the height for `maxScore`. Later snapshots stand at
    /// the right edge.
    ChartLines(const GameStats& data, int maxScore, int seconds);

    std::array<std::vector<Vec2>, SERIES_COUNT> points;
};
