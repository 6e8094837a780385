#pragma once

#include <cstdint>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

struct ElementData;
class SkillData;
class TileLocal;

/// Draws one cell of the local board, and takes its taps.
class TileView : public Node {
public:
    void Init(TileLocal& cell) { tile = &cell; }
    TileLocal& GetTile() const { return *tile; }
    /// Brings the picture up to date with the cell.
    void Refresh();
    /// Puts the picture back at rest, whatever it was doing.
    void Reset();

    void PlayLanding() { body.PlayClip("land"); }
    void PlayRefusal() { body.PlayClip("refuse"); }
    void PlaySkillArrival() { bonus.PlayClip("skill"); }

private:
    /// All that the picture depends on, apart from the fall.
    struct Look {
        const ElementData* element = nullptr;
        const SkillData* skill = nullptr;
        int bombCount = 0;
        bool isFlower = false;
        bool isGray = false;

        bool operator==(const Look&) const = default;
    };

    // A tile answers the press and not the release: it is quicker, and a finger already on its way to the next group
    // cannot lose the tap. The click is for taps that come without a press, such as the tutorial's.
    bool OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool OnPointerClick(const PointerEvent& event) override;

    void Show(const Look& look);

    Node& fall = Find("fall");
    Node& body = Find("body");
    Node& glow = Find("glow");
    Image& sprite = Find<Image>("sprite");
    Node& bonus = Find("bonus");
    Image& bonusIcon = Find<Image>("bonusIcon");
    Image& mark = Find<Image>("mark");
    Node& counts = Find("counts");

    TileLocal* tile = nullptr;
    Look shown;
    Vec2 shownOffset;
    std::int64_t releaseFrame = -1;
};
