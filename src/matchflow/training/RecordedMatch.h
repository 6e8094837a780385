#pragma once

#include <string_view>

#include "match/record/Statistics.h"

struct HeroData;

// Reading the statistics of a stored match, which may be older than the game's definitions.

/// The hero or campaign opponent with that id; null for one that the game no longer has.
const HeroData* FindRecordedHero(std::string_view id);

/// The skills that the hero at this place of the hand had used by then.
inline int SkillsUsed(const GameStatistics::Snapshot& snapshot, int heroIdx) {
    return heroIdx < std::ssize(snapshot.skillCount) ? snapshot.skillCount[heroIdx] : 0;
}

/// The copies of one match share its snapshots.
inline bool IsSameMatch(const GameStats& a, const GameStats& b) {
    return a.snapshots == b.snapshots;
}
