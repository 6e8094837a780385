#pragma once

#include "engine/anim/Skeleton.h"
#include "matchflow/tutorial/ui/TutorialStep.h"

// The lessons whose message shows a likeness of their target instead of pointing at it.

/// The target is the reader's scene.
class TutorialStep_Reader : public TutorialStep {
public:
    void Init(const TutorialTarget& target) override;

private:
    Skeleton& anim = Find<Skeleton>("anim");
};
