#pragma once

#include <string>
#include <vector>

class GameStatistics;
class Statistics;
struct GameLog;

/// What the result screen makes of a finished match.
namespace MatchReview {

/// Something that the player did better than the opponent, or than they usually do.
struct Feat {
    std::string textKey;
    int percent = 0;
};

/// In a fixed order. A comparison with zero is left out, since it has no percentage.
std::vector<Feat> FindFeats(const GameStatistics& own, const GameStatistics& rival, const Statistics& career);

/// The keys of the four remarks that fill the reel, chosen by how the duel went: a win, a near miss (at least half
/// the winner's score, or a draw), or a clear defeat.
std::vector<std::string> FillerKeys(int ownScore, int rivalScore);

/// Whether the pace and the accuracy are those of a person who was trying, and so would make a fair ghost.
bool IsPlausible(const GameLog& log);

}  // namespace MatchReview
