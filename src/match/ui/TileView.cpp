#include "match/ui/TileView.h"

#include "core/definitions/ElementData.h"
#include "engine/base/Clock.h"
#include "match/board/TileLocal.h"
#include "match/skills/SkillData.h"

REGISTER_NODE(TileView);

void TileView::Refresh() {
    const Look look{tile->Element(), tile->Skill(), tile->BombCount(), tile->IsFlower(), tile->IsGray()};
    if (look != shown) Show(look);
    if (tile->FallOffset() == shownOffset) return;
    shownOffset = tile->FallOffset();
    fall.SetAnchoredPosition(shownOffset * SizeDelta());
}

void TileView::Show(const Look& look) {
    shown = look;
    sprite.SetSprite(!look.element ? "" : look.isFlower ? look.element->flowerSprite : look.element->sprite);
    sprite.SetGray(look.isGray);

    // A piece's own picture says what it does; a coloured tile wears its skill, large if a tap will fire it.
    const bool wearsSkill = look.skill && tile->IsBasic();
    const bool isFiring = wearsSkill && tile->HasFiringSkill();
    // An arrival that the tile's fall cut short must not show on the next skill here.
    if (!isFiring) bonus.SetScale(1);
    glow.SetActive(isFiring);
    bonus.SetActive(isFiring);
    mark.SetActive(wearsSkill && !isFiring);
    if (wearsSkill) (isFiring ? bonusIcon : mark).SetSprite(look.skill->icon);

    counts.Populate<Image>(look.bombCount);
}

void TileView::Reset() {
    body.SampleClip("land");
    Refresh();
}

bool TileView::OnPointerDown(const PointerEvent&) {
    tile->Click(true);
    return true;
}

void TileView::OnPointerUp(const PointerEvent&) {
    releaseFrame = Clock::Frame();
}

bool TileView::OnPointerClick(const PointerEvent&) {
    if (std::exchange(releaseFrame, -1) != Clock::Frame()) tile->Click(true);
    return true;
}
