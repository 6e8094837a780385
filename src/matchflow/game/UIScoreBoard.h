#pragma once

#include "engine/anim/Particles.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

/// The top of the in-match screen: the clock between both scores, and the bar that shows who leads.
class UIScoreBoard : public Node {
public:
    /// Follows the match that `GamePlay` is set up for.
    void Init();

private:
    void OnEnable() override;
    void Update() override { RefreshClock(); }

    void RefreshClock();
    void RefreshScores();
    void ShowLead(bool isLeading);

    Text& timer = Find<Text>("timer");
    Text& player1Name = Find<Text>("player1Name");
    Text& player2Name = Find<Text>("player2Name");
    Text& player1ScoreValue = Find<Text>("player1ScoreValue");
    Text& player2ScoreValue = Find<Text>("player2ScoreValue");
    Slider& scoreRatio = Find<Slider>("scoreRatio");
    Skeleton& scoreAnim = Find<Skeleton>("scoreAnim");
    Particles& scoreParticles = Find<Particles>("scoreParticles");
};
