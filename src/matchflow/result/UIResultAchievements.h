#pragma once

#include "engine/ui/ScrollView.h"
#include "matchflow/result/MatchReview.h"

/// A reel of remarks on the match. It spins for a moment and stops on the player's best feat.
class UIResultAchievements : public ScrollView {
public:
    /// The fillers are shown in a random order, below the feats.
    void Init(std::vector<std::string> fillerKeys, const std::vector<MatchReview::Feat>& feats);

private:
    Node& AddLine(const std::string& text, const std::string& icon);
    Routine Spin();

    Node& lines = Find("lines");
};
