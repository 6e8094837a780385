#pragma once

#include "engine/anim/Skeleton.h"
#include "heroes/ui/UICard.h"
#include "matchflow/tutorial/ui/TutorialStep.h"

// The lessons whose message shows a likeness of their target instead of pointing at it.

/// The target is the reader's scene.
class TutorialStep_Reader : public TutorialStep {
public:
    void Init(const TutorialTarget& target) override;

private:
    Skeleton& anim = Find<Skeleton>("anim");
};

/// The target is a hero's card, whose element, level and rank are spelled out.
class TutorialStep_Rank : public TutorialStep {
public:
    void Init(const TutorialTarget& target) override;

private:
    Node& codename = Find("codename");
    Text& codenameValue = Find<Text>("codenameValue");
    Text& level = Find<Text>("level");
    Image& rankIcon = Find<Image>("rankIcon");
};

/// The target is a hero's card, which is shown as a prize.
class TutorialStep_Victory : public TutorialStep {
public:
    void Init(const TutorialTarget& target) override;

private:
    UICard& card = Find<UICard>("card");
};
