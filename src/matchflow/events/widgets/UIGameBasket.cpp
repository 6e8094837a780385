/*
 * Loops an idle animation for the full or empty basket, and plays the matching transition whenever
 * the mode reports a change.
 */
#include "matchflow/events/widgets/UIGameBasket.h"

REGISTER_NODE(UIGameBasket);

void UIGameBasket::Init() {
    mode->onBasketChange.Resubscribe(*this, [this](bool isFull) { SetState(isFull); });
    anim.Play("idle_full", true);
}

void UIGameBasket::SetState(bool isFull) {
    anim.Play(isFull ? "empty_to_full" : "full_to_empty");
    anim.Queue(isFull ? "idle_full" : "idle_empty", true);
}
