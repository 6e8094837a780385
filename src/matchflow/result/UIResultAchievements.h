#pragma once

#include "engine/ui/ScrollView.h"
#include "matchflow/result/MatchReview.h"

/// A reel of remarks on the match. It spins for a moment and stops on the player's best feat.
class UIResultAchievements : public ScrollView {
public:
    void Init(const std::vector<MatchReview::Feat>& feats);

private:
    Node& AddLine(const std::string& text, const std::string& icon);
    Routine Spin();

    Node& lines = Find("lines");
};
