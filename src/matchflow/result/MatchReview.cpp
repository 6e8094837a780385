/*
 * Judges a finished match from its statistics: which feats to praise, which remarks to fill in
 * with, and whether its log can serve as a ghost. The functions keep no state and depend only on
 * their arguments.
 */
#include "matchflow/result/MatchReview.h"

#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "match/record/GameLog.h"
#include "match/record/Statistics.h"

namespace MatchReview {

namespace {

constexpr double MIN_ACTION_DELAY = 0.18;
constexpr float MIN_ACCURACY = 0.4f;
constexpr int FILLERS_COUNT = 4;

}  // namespace

std::vector<Feat> FindFeats(const GameStatistics& own, const GameStatistics& rival, const Statistics& career) {
    std::vector<Feat> feats;
    const auto compare = [&feats](const char* textKey, auto value, auto reference) {
        if (reference <= 0) return;
        const float ratio = static_cast<float>(value) / static_cast<float>(reference);
        // With 12 tiles against 8 the ratio is 1.5, a feat of 50 percent. An equal or lower value
        // adds nothing.
        if (ratio > 1) feats.push_back({textKey, RoundToInt((ratio - 1) * 100)});
    };

    const GameLog::ActionDelay delay = own.ActionDelay();
    compare("MenuResult.SkillUsage", own.SkillCount(), rival.SkillCount());
    compare("MenuResult.Tiles", own.TilesCount(), rival.TilesCount());
    compare("MenuResult.Accuracy", own.Accuracy(), rival.Accuracy());
    compare("MenuResult.AvgAccuracy", own.Accuracy(), career.Accuracy());
    if (delay.IsPace()) {
        // A shorter delay is better, so the operands swap places: a usual 0.6 against 0.5 now is
        // 20 percent.
        compare("MenuResult.AvgActionDelay", career.AvgActionDelay(), delay.avg);
        compare("MenuResult.LastAvgActionDelay", career.PrevAvgActionDelay(), delay.avg);
    }
    return feats;
}

std::vector<std::string> FillerKeys(int ownScore, int rivalScore) {
    // Against 100, a score of 50 is "Close" and 49 is "Beaten". The 2LL widens the product, so
    // doubling a large score cannot overflow.
    const char* kind = ownScore > rivalScore ? "Dummy" : 2LL * ownScore >= rivalScore ? "Close" : "Beaten";
    std::vector<std::string> keys;
    for (int idx = 1; idx <= FILLERS_COUNT; ++idx) keys.push_back(Format("MenuResult.{}{}", kind, idx));
    return keys;
}

bool IsPlausible(const GameLog& log) {
    return log.actionDelay.avg >= MIN_ACTION_DELAY && log.actionDelay.avg <= GameLog::ActionDelay::SLOWEST_GHOST_PACE &&
           log.accuracy >= MIN_ACCURACY;
}

}  // namespace MatchReview
