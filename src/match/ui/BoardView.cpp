/*
 * Draws the local player's board and plays its effects. State that lasts, such as tiles, the match
 * hint and lasting effects, is read from the field on every `Update`, while single events arrive
 * as calls from the field, which knows this view through `SetView`. Each tile position owns a
 * fixed `Cell` with a tile view, a clear animation and its riders, the effects that move along
 * when the tile drops. Views never change cells; only riders are handed on. One-off effects
 * destroy themselves when they end, so cells hold them weakly.
 */
#include "match/ui/BoardView.h"

#include "core/definitions/ElementData.h"
#include "engine/assets/Content.h"
#include "engine/scene/TweenChain.h"
#include "match/GamePlay.h"
#include "match/board/TileLocal.h"
#include "match/skills/SkillData.h"
#include "match/ui/EffectParticle.h"
#include "match/ui/TileView.h"

REGISTER_NODE(BoardView);

namespace {

constexpr const char* ANIMATION = "animation";
constexpr const char* SKILL_ARRIVAL = "effects/tiles/arrival";
constexpr float FIREWALL_RISE_SECONDS = 0.25f;

Field& LocalField() {
    return GamePlay::Instance().playerLocal.field;
}

}  // namespace

BoardView::~BoardView() {
    // The match may be gone before its view, and then there is no field left to detach from.
    if (GamePlay::Exists()) BoardView::OnDisable();
}

// The cells are made once and kept for later matches on this screen. They must exist before the
// field gets the view, since its calls look them up. The closing `Update` shows the current state
// without waiting for a frame.
void BoardView::OnEnable() {
    if (cells.empty()) CreateCells();
    LocalField().SetView(this);
    Reset();
    Update();
}

void BoardView::OnDisable() {
    // Another screen's board may have taken over already.
    if (&LocalField().View() == this) LocalField().SetView(nullptr);
}

void BoardView::CreateCells() {
    // `CellOf` computes an index, so the tiles have to come row by row, starting at (0, 0).
    for (Tile* tile : LocalField().Tiles()) {
        const Cell& cell = cells.emplace_back(Cell{&tiles.Add<TileView>(), &bursts.Add<Skeleton>(), {}});
        // The cast holds only because this is the local player's field, whose tiles are
        // `TileLocal`.
        cell.view->Init(static_cast<TileLocal&>(*tile));
        cell.view->SetAnchoredPosition(CentreOf(*tile));
        cell.clearAnim->SetAnchoredPosition(CentreOf(*tile));
    }
}

void BoardView::Reset() {
    // Riders are destroyed here too. The cells may keep their weak pointers, which then count as
    // empty.
    effects.DestroyChildren();
    for (const Cell& cell : cells) {
        cell.view->Reset();
        cell.clearAnim->SetActive(false);
    }
}

void BoardView::Update() {
    const Field& field = LocalField();
    tiles.SetActive(field.IsShown());
    for (const Cell& cell : cells) cell.view->Refresh();

    matchHint.SetActive(field.IsShown() && field.MatchHint());
    if (field.MatchHint()) matchHint.SetAnchoredPosition(CentreOf(*field.MatchHint()));

    RefreshLasting(FieldEffect::DATA_CRASH, effectDataCrash);
    RefreshLasting(FieldEffect::KASI_ENEMY, effectKasiEnemy);
    RefreshLasting(FieldEffect::MISTY_ENEMY, effectMistyEnemy);
    RefreshEffectIfrit();
}

void BoardView::Draw(Painter& painter) {
    // Any tile on the board may be cleared next, and a skill may land: their pictures are decoded before they show.
    static const std::string arrival = SKILL_ARRIVAL;
    std::vector<const std::string*> rigs{&arrival};
    for (const Tile* tile : LocalField().Tiles()) {
        if (!tile->Element()) continue;
        const std::string& rig = tile->IsFlower() ? tile->Element()->flowerClearAnim : tile->Element()->clearAnim;
        // Compares addresses, not text: tiles with the same element share one string, which is
        // enough to list its rig once.
        if (!rig.empty() && std::ranges::find(rigs, &rig) == rigs.end()) rigs.push_back(&rig);
    }
    for (const std::string* rig : rigs) {
        if (const Asset<SkeletonData> data = Content::Instance().Load<SkeletonData>(*rig)) ExpectRig(painter, *data);
    }
}

void BoardView::RefreshLasting(FieldEffect effect, Skeleton& skeleton) {
    const FieldEffects& loaded = LocalField().Effects();
    // Acts only when the effect has just started or ended. Without this test the looping animation
    // would start again on every update.
    if (loaded.IsLasting(effect) == skeleton.ActiveSelf()) return;
    skeleton.SetActive(!skeleton.ActiveSelf());
    if (!skeleton.ActiveSelf()) return;
    skeleton.SetData(loaded.Address(effect));
    skeleton.Play(ANIMATION, true);
}

void BoardView::RefreshEffectIfrit() {
    RefreshLasting(FieldEffect::IFRIT_GLOW, effectIfrit1);
    RefreshLasting(FieldEffect::IFRIT_LINE, effectIfrit2);
    const int rows = LocalField().GetActionFirewall().Value();
    // Stores the new height and compares the old one in a single step, so the line is moved only
    // when the number of rows changes.
    if (rows == std::exchange(shownFirewall, rows)) return;
    // An earlier move may still be running and would pull the line towards its old height.
    effectIfrit2.StopTweens();
    effectIfrit2.Tween().MoveYTo(static_cast<float>(rows) * Unit(), FIREWALL_RISE_SECONDS, Ease::OUT_BACK);
}

BoardView::Cell& BoardView::CellOf(const Tile& tile) {
    // With a width of 7, the tile at column 2, row 3 has index 3 * 7 + 2 = 23.
    return cells[tile.Position().y * Field::size.x + tile.Position().x];
}

Vec2 BoardView::CentreOf(const Tile& tile) const {
    // Counts in half cells from the middle of the board, which stays whole for even widths too.
    // With a width of 7, column 0 gives -6 halves, or 3 cells to the left, and column 3 gives 0.
    // With 8, column 0 gives -7 halves, or 3.5 cells.
    const Vec2i halfCells = tile.Position() + tile.Position() + Vec2i{1, 1} - Field::size;
    return Vec2{static_cast<float>(halfCells.x), static_cast<float>(halfCells.y)} * (Unit() / 2);
}

Node* BoardView::GetTileNode(const Tile& tile) {
    return CellOf(tile).view;
}

// The skeleton is gone once its animation ends, so a caller that keeps it for longer needs a
// `Weak` pointer.
Skeleton& BoardView::PlayOnce(const std::string& effect) {
    Skeleton& skeleton = effects.Add<Skeleton>();
    skeleton.SetData(effect);
    skeleton.Play(ANIMATION, false, [&skeleton] { skeleton.Destroy(); });
    return skeleton;
}

void BoardView::PlayBoardEffect(const std::string& effect) {
    PlayOnce(effect);
}

void BoardView::PlayTileEffect(const Tile& tile, const std::string& effect) {
    Skeleton& skeleton = PlayOnce(effect);
    skeleton.SetAnchoredPosition(CentreOf(tile));
    std::vector<Weak<Skeleton>>& riders = CellOf(tile).riders;
    // Drops the riders that have ended, so that the list does not grow. The newest is at the back,
    // where `PlayParticle` looks for it.
    std::erase_if(riders, [](const Weak<Skeleton>& rider) { return !rider; });
    riders.emplace_back(&skeleton);
}

void BoardView::PlayParticle(const Tile& start, const Tile& target, const std::string& effect) {
    // An effect on the target falls with it, which makes it the better thing to aim at.
    const Cell& cell = CellOf(target);
    Node* aim = cell.view;
    if (!cell.riders.empty() && cell.riders.back()) aim = cell.riders.back().Get();

    EffectParticle& particle = effects.Add<EffectParticle>();
    particle.SetData(effect);
    particle.Play(ANIMATION, true);
    // The animation loops, so it has no end of its own: the callback given to `Launch` is what
    // destroys the particle.
    particle.Launch(*CellOf(start).view, *aim, [&particle] { particle.Destroy(); });
}

// Each cell has a single clear animation, which is reused: a second clear in the same cell
// replaces the one still playing. At its end it is only hidden, not destroyed.
void BoardView::PlayClearAnim(const Tile& tile, const std::string& effect) {
    Skeleton& clearAnim = *CellOf(tile).clearAnim;
    clearAnim.SetActive(true);
    clearAnim.ClearTrack();
    clearAnim.SetData(effect);
    clearAnim.Play(ANIMATION, false, [&clearAnim] { clearAnim.SetActive(false); });
}

void BoardView::OnSkillPlaced(const Tile& tile) {
    if (!LocalField().IsShown() || tile.Skill()->isSimpleTile) return;
    TileView& view = *CellOf(tile).view;
    // The view must show the new skill before its arrival plays, and the next `Update` has not run
    // yet.
    view.Refresh();
    view.PlaySkillArrival();
    PlayTileEffect(tile, SKILL_ARRIVAL);
}

void BoardView::OnTapRefused(const Tile& tile) {
    CellOf(tile).view->PlayRefusal();
}

void BoardView::OnTileDestroyed(const Tile& tile) {
    // Only forgets the effects, which play on where they are. Otherwise they would move with the
    // next tile that drops from this cell.
    CellOf(tile).riders.clear();
}

void BoardView::OnTileDropped(const Tile& from, const Tile& to) {
    // Overwrites the riders of `to`, so a column's drops must be reported from the bottom up: row
    // 4 to 3 first, then 5 to 4. The other way round, the riders of row 4 would be lost before
    // they could move.
    CellOf(to).riders = std::exchange(CellOf(from).riders, {});
    for (const Weak<Skeleton>& rider : CellOf(to).riders) {
        if (rider) rider->SetAnchoredPosition(CentreOf(to));
    }
}

void BoardView::OnTileLanded(const Tile& tile) {
    CellOf(tile).view->PlayLanding();
}
