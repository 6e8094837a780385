/*
 * Turns one side's snapshots into points for the score, its gain per second and each hero's skill
 * use, scaled to fractions of the chart.
 */
#include "matchflow/training/ChartLines.h"

#include <algorithm>

#include "core/definitions/Consts.h"
#include "engine/base/Math.h"
#include "matchflow/training/RecordedMatch.h"

int ChartLines::Seconds(const GameStats& data1, const GameStats* data2) {
    return std::max({Consts::GAME_TIME, Count(*data1.snapshots), data2 ? Count(*data2->snapshots) : 0});
}

ChartLines::ChartLines(const GameStats& data, int maxScore, int seconds) {
    points.fill({Vec2()});
    GameStatistics::Snapshot previous;
    int second = 0;
    for (const GameStatistics::Snapshot& snapshot : *data.snapshots) {
        // Counted up first, so with 100 seconds the first snapshot stands at 0.01, after the
        // origin.
        const float x = Fraction(++second, seconds);
        const float height = Fraction(snapshot.score, maxScore);
        points[SCORE].push_back({x, height});
        points[SCORE_DELTA].push_back({x, Fraction(snapshot.score - previous.score, maxScore)});

        for (int hero = 0; HERO_1 + hero < SERIES_COUNT; ++hero) {
            // Compares running counts: 2, 2, 3 spikes only at the 3. The three points share one x,
            // which draws an upright line.
            const float spike = SkillsUsed(snapshot, hero) > SkillsUsed(previous, hero) ? height : 0;
            std::vector<Vec2>& line = points[HERO_1 + hero];
            line.insert(line.end(), {{x, 0}, {x, spike}, {x, 0}});
        }
        previous = snapshot;
    }
}
