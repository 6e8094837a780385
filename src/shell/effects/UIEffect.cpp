/*
 * Plays entrance tweens: each `Enter` sets the starting look at once, and returns a chain that
 * waits `delay` and then leads back to rest.
 */
#include "shell/effects/UIEffect.h"

REGISTER_NODE(UIEffectFadeMove);
REGISTER_NODE(UIEffectMove);
REGISTER_NODE(UIEffectScale);

void UIEffect::Configure(Attributes& attributes) {
    Node::Configure(attributes);
    attributes("delay", delay);
    attributes("duration", duration);
}

void UIEffectFadeMove::Configure(Attributes& attributes) {
    UIEffect::Configure(attributes);
    attributes("startFade", startFade);
    attributes("endFade", endFade);
    attributes("offsetY", offsetY);
}

TweenChain UIEffectFadeMove::Enter() {
    // Read before the shift. With a rest of 10 and an `offsetY` of -30, the node starts at -20 and
    // returns to 10.
    const float restY = AnchoredPosition().y;
    SetAlpha(startFade);
    SetY(restY + offsetY);
    return Tween().Delay(delay).FadeTo(endFade, duration).With().MoveYTo(restY, duration);
}

void UIEffectMove::Configure(Attributes& attributes) {
    UIEffect::Configure(attributes);
    attributes("startPosX", startPosX);
}

TweenChain UIEffectMove::Enter() {
    const float restX = AnchoredPosition().x;
    // An absolute position, not an offset from `restX`.
    SetX(startPosX);
    return Tween().Delay(delay).MoveXTo(restX, duration);
}

void UIEffectScale::Configure(Attributes& attributes) {
    UIEffect::Configure(attributes);
    attributes("startScale", startScale);
}

TweenChain UIEffectScale::Enter() {
    SetScale(startScale);
    // The resting scale is 1, whatever the node had before.
    return Tween().Delay(delay).ScaleTo(1, duration);
}
