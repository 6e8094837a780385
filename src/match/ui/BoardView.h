#pragma once

#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/ui/WorldView.h"
#include "match/MatchView.h"
#include "match/board/FieldEffects.h"

class TileView;

/// The local player's board on screen. A layout only has to give it room: it shows the board for as long as it is
/// active, and the match plays the same without it.
class BoardView : public WorldView, private FieldView {
public:
    ~BoardView() override;

private:
    struct Cell {
        TileView* view = nullptr;
        Skeleton* clearAnim = nullptr;
        /// The effects that play on the cell's tile, and fall with it.
        std::vector<Weak<Skeleton>> riders;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(Painter& painter) override;

    void Reset() override;
    Node* GetTileNode(const Tile& tile) override;
    void PlayBoardEffect(const std::string& effect) override;
    void PlayTileEffect(const Tile& tile, const std::string& effect) override;
    void PlayParticle(const Tile& start, const Tile& target, const std::string& effect) override;
    void PlayClearAnim(const Tile& tile, const std::string& effect) override;
    void OnSkillPlaced(const Tile& tile) override;
    void OnTapRefused(const Tile& tile) override;
    void OnTileDestroyed(const Tile& tile) override;
    void OnTileDropped(const Tile& from, const Tile& to) override;
    void OnTileLanded(const Tile& tile) override;

    void CreateCells();
    Cell& CellOf(const Tile& tile);
    /// The middle of a cell, from the middle of the board.
    Vec2 CentreOf(const Tile& tile) const;
    Skeleton& PlayOnce(const std::string& effect);
    void RefreshLasting(FieldEffect effect, Skeleton& skeleton);
    void RefreshEffectIfrit();

    Node& tiles = Find("tiles");
    Node& bursts = Find("bursts");
    Node& effects = Find("effects");
    Skeleton& matchHint = Find<Skeleton>("matchHint");
    Skeleton& effectDataCrash = Find<Skeleton>("effectDataCrash");
    Skeleton& effectIfrit1 = Find<Skeleton>("effectIfrit1");
    Skeleton& effectIfrit2 = Find<Skeleton>("effectIfrit2");
    Skeleton& effectKasiEnemy = Find<Skeleton>("effectKasiEnemy");
    Skeleton& effectMistyEnemy = Find<Skeleton>("effectMistyEnemy");

    std::vector<Cell> cells;
    int shownFirewall = 0;
};
