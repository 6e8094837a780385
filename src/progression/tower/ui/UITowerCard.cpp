/*
 * Deals a card face up, turns it over, then gathers and returns it before it can be picked; later
 * it turns up again with its real reward. Init keeps that reward apart from the face on show, and
 * Reveal puts it on the front. The timed waits in the routines run beside the tweens, so their
 * durations must match.
 */
#include "progression/tower/ui/UITowerCard.h"

#include "core/services/SfxPlayer.h"
#include "engine/scene/Theme.h"

REGISTER_NODE(UITowerCard);

namespace {

constexpr float PREVIEW_SECONDS = 1;
constexpr float MOVE_SECONDS = 0.5f;
constexpr float GATHERED_SECONDS = 0.1f;
constexpr float HALF_FLIP_SECONDS = 0.2f;
/// The pause before a card turns over, and again before the turn counts.
constexpr float SUSPENSE_SECONDS = 0.45f;
constexpr float CHOSEN_SCALE = 1.5f;

}  // namespace

void UITowerCard::Init(const TowerReward& real, const TowerReward& face, std::optional<Vec2> place) {
    reward = real;
    startPosition = place.value_or(homePosition);
    SetReward(face);
    // Whatever is left of an earlier deal is stopped first, or it would go on moving the card
    // after it is placed.
    StopAllRoutines();
    StopTweens();
    SetAnchoredPosition(startPosition);
    SetScale(1);
    SetActive(true);
    PlayClip("pop");
    StartRoutine(Shuffle());
}

void UITowerCard::SetReward(const TowerReward& shown) {
    shirt.SetActive(false);
    front.SetColor(ThemeColor(shown.IsMonster() ? "danger" : "other"));
    icon.SetSprite(shown.Icon());
    rewardCount.SetText(shown.Count() > 0 ? Format("x{}", shown.Count()) : "");
}

Routine UITowerCard::Shuffle() {
    SetInteractable(false);
    co_await Seconds(PREVIEW_SECONDS);
    Flip(1, [this] { shirt.SetActive(true); });
    Tween().MoveTo({}, MOVE_SECONDS).Delay(GATHERED_SECONDS).MoveTo(startPosition, MOVE_SECONDS);
    // Covers both moves, 0.5 + 0.1 + 0.5 = 1.1 s, so with the preview a card can be picked 2.1 s
    // after the deal.
    co_await Seconds(2 * MOVE_SECONDS + GATHERED_SECONDS);
    SetInteractable(true);
}

Routine UITowerCard::OpenAsChosen(Vec2 position, Action onOpen) {
    // Takes as long as Reveal waits before its flip, so the two scale tweens follow each other.
    // `onOpen` runs 0.45 + 0.2 + 0.45 = 1.1 s after the start.
    Tween().ScaleTo(CHOSEN_SCALE, SUSPENSE_SECONDS);
    co_await Reveal(position, CHOSEN_SCALE);
    SfxPlayer::Instance().PlayShowChestPopup();
    co_await Seconds(SUSPENSE_SECONDS);
    onOpen();
}

Routine UITowerCard::OpenAsRemaining(Vec2 position) {
    return Reveal(position, 1);
}

Routine UITowerCard::Reveal(Vec2 position, float size) {
    SetInteractable(false);
    Tween().MoveTo(position, MOVE_SECONDS);
    co_await Seconds(SUSPENSE_SECONDS);
    Flip(size, [this] { SetReward(reward); });
    // The face is up from here, and the pause that follows is the time to read it.
    co_await Seconds(HALF_FLIP_SECONDS);
}

// The sides swap at zero width, where the change cannot be seen.
void UITowerCard::Flip(float size, Action swapSides) {
    Tween().ScaleTo({0, size}, HALF_FLIP_SECONDS).Then(std::move(swapSides)).ScaleTo(size, HALF_FLIP_SECONDS);
}
