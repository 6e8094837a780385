#include "matchflow/tutorial/ui/MenuSteps.h"

REGISTER_NODE(TutorialStep_Reader);

void TutorialStep_Reader::Init(const TutorialTarget& target) {
    anim.SetData(dynamic_cast<const Skeleton&>(*target.node).Data());
    Begin(nullptr);
}
