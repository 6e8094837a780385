/*
 * Follows the trial's target: each change redraws the order, and a change of toy sends the old one
 * hopping out as the new one pops in.
 */
#include "matchflow/events/widgets/UIGameTrickery.h"

REGISTER_NODE(UIGameTrickery);

namespace {

constexpr float EXIT_X = -1000;
constexpr float HOP_HEIGHT = 100;
constexpr int HOPS = 5;
constexpr float EXIT_SECONDS = 1.5f;

}  // namespace

void UIGameTrickery::Init() {
    mode->onTargetChange.Resubscribe(*this, [this] { Refresh(); });
    for (Node* toy : toys) toy->SetActive(false);
    shownToy = nullptr;
    Refresh();
}

void UIGameTrickery::Refresh() {
    const TrialTrickery::Target& target = mode->target;
    order.Refresh(*target.tile, target.count);

    Node& toy = *toys.at(target.toy);
    // When only the count has changed, the toy stays as it is.
    if (&toy == shownToy) return;
    if (shownToy) shownToy->Tween().JumpTo({EXIT_X, 0}, HOP_HEIGHT, HOPS, EXIT_SECONDS);
    shownToy = &toy;
    // It may still be on its way out.
    toy.StopTweens();
    // Its last exit moved it to EXIT_X.
    toy.SetAnchoredPosition({});
    toy.SetActive(true);
    toy.PlayClip("pop");
}
