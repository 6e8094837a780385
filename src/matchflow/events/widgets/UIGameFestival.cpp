/*
 * Dresses the match screen in the event's art, passes its fireworks on to the screen, and polls
 * the medal count for the tally.
 */
#include "matchflow/events/widgets/UIGameFestival.h"

#include "matchflow/game/MenuGame.h"

REGISTER_NODE(UIGameFestival);

void UIGameFestival::Init() {
    MenuGame& screen = *Ancestor<MenuGame>();
    screen.LoadBackground(mode->Art("deck"));
    screen.InitEffectFireworks();
    mode->onFireworks.Resubscribe(*this, [&screen] { screen.PlayEffectFireworks(); });

    ambience.SetData(mode->Art("ambience"));
    ambience.Play("animation", true);

    tally.SetActive(!mode->tallyIcon.empty());
    icon.SetSprite(mode->tallyIcon);
    // Taking over the current count here keeps the first update from bumping the icon without a
    // new medal.
    shownCount = mode->medalsCount;
    count.SetText(shownCount);
}

void UIGameFestival::Update() {
    if (mode->medalsCount == shownCount) return;
    shownCount = mode->medalsCount;
    count.SetText(shownCount);
    icon.PlayClip("bump");
}
