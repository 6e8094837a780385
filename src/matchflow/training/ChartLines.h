#pragma once

#include <array>
#include <vector>

#include "engine/base/Geometry.h"

struct GameStats;

/// The lines of one side's graph. Each starts at the origin and stays within the unit square.
struct ChartLines {
    /// A hero's line spikes up to the score in each second in which the hero used a skill.
    enum Series { SCORE, SCORE_DELTA, HERO_1, HERO_2, HERO_3, SERIES_COUNT };

    ChartLines() = default;
    /// The width stands for the length of a duel, or for all the snapshots when there are more, and the height for
    /// `maxScore`.
    ChartLines(const GameStats& data, int maxScore);

    std::array<std::vector<Vec2>, SERIES_COUNT> points;
};
