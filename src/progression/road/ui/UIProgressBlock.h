#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/road/Progress.h"

/// One step of the road: its threshold on the track, and its prize beside it.
class UIProgressStepBase : public Node {
public:
    void Init(const Progress::Step& step);

protected:
    virtual void SetReward(const Progress::Step& step) = 0;

private:
    void InitProgress(const Progress::Step& step);

    Text& value = Find<Text>("value");
    Image& progress = Find<Image>("progress");
    Node& knob = Find("knob");
};

/// A step with one prize: the first of its hero, chest, chips and gold.
class UIProgressStep : public UIProgressStepBase {
private:
    void SetReward(const Progress::Step& step) override;
    void ShowHero(const HeroData& heroData, int level);
    void ShowResource(const Progress::Reward& reward);

    Node& card = Find("card");
    Node& hero = Find("hero");
    Image& resource = Find<Image>("resource");
    Text& resourceCaption = Find<Text>("resourceCaption");
};

/// A step that opens an arena.
class UIProgressStepArena : public UIProgressStepBase {
private:
    void SetReward(const Progress::Step& step) override;
};

/// A row of the road: an even step on the right and the next on the left, or else an arena.
class UIProgressBlock : public Node {
public:
    static constexpr int STEPS_COUNT = 2;

    /// Takes the id of the even step.
    void Init(int firstStepId);
    /// -1 before the first `Init`.
    int StepId() const { return stepId; }

private:
    UIProgressStep& stepLeft = Find<UIProgressStep>("stepLeft");
    UIProgressStep& stepRight = Find<UIProgressStep>("stepRight");
    UIProgressStepArena& stepArena = Find<UIProgressStepArena>("stepArena");
    int stepId = -1;
};
