/*
 * Copies what the target node stands for into the message and begins without a target, so that OK
 * ends the lesson at once.
 */
#include "matchflow/tutorial/ui/MenuSteps.h"

#include "core/definitions/ElementData.h"
#include "core/player/Hero.h"

REGISTER_NODE(TutorialStep_Reader);
REGISTER_NODE(TutorialStep_Rank);
REGISTER_NODE(TutorialStep_Victory);

void TutorialStep_Reader::Init(const TutorialTarget& target) {
    // The node must be a Skeleton: a cast to a reference throws for another type.
    anim.SetData(dynamic_cast<const Skeleton&>(*target.node).Data());
    Begin(nullptr);
}

void TutorialStep_Rank::Init(const TutorialTarget& target) {
    const Hero& hero = *dynamic_cast<const UICard&>(*target.node).GetHero();
    codename.SetColor(hero.Element()->dossierOutlineColor);
    // The text is given as a function that holds the element alone, so it doesn't depend on the
    // local hero reference.
    codenameValue.SetSource(
        [element = hero.Element()] { return Tr("FrameProfile.Spec") + ": " + element->DisplayName(); });
    level.SetKey("Tutorial.Level", hero.Level());
    rankIcon.SetSprite(hero.Rank().icon);
    Begin(nullptr);
}

void TutorialStep_Victory::Init(const TutorialTarget& target) {
    card.Init(*dynamic_cast<const UICard&>(*target.node).GetHeroData());
    Begin(nullptr);
}
