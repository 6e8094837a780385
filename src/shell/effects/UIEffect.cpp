#include "shell/effects/UIEffect.h"

REGISTER_NODE(UIEffectFadeMove);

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
    const float restY = AnchoredPosition().y;
    SetAlpha(startFade);
    SetY(restY + offsetY);
    return Tween().Delay(delay).FadeTo(endFade, duration).With().MoveYTo(restY, duration);
}
