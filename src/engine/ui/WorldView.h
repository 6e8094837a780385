#pragma once

#include "engine/scene/Node.h"

/// A flat world counted in cells from its lower left corner, as large as its parent allows. Inside, a cell measures
/// `Unit()` canvas units, so art and text keep their usual sizes.
class WorldView : public Node {
public:
    WorldView();

    float Unit() const { return unit; }
    void SetWorldSize(Vec2 cells);

    Vec2 WorldToCanvas(Vec2 cells) const { return ToCanvas() * (LocalRect().min + cells * unit); }
    Vec2 CanvasToWorld(Vec2 point) const { return (CanvasToLocal(point) - LocalRect().min) / unit; }
    /// Puts the pivot of a direct child on a point of the world.
    void Place(Node& child, Vec2 cells) const;

protected:
    void Configure(Attributes& attributes) override;

private:
    float unit = 144;
};
