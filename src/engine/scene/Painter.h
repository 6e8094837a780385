#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

struct Sprite;

/// One frame as triangles in window pixels, ready for the renderer.
struct DrawList {
    struct Vertex {
        Vec2 position;
        Color color;
        Vec2 uv;

        bool operator==(const Vertex&) const = default;
    };

    /// What a run of triangles is filled with: a sprite, the glyph atlas, or plain colour.
    struct Material {
        const Sprite* sprite = nullptr;
        bool isGlyphs = false;
        bool isGray = false;
        bool isAdditive = false;

        bool operator==(const Material&) const = default;
    };

    struct Batch {
        Material material;
        /// How many window pixels the sprite's whole width would cover, at most: tells how fine a texture is needed.
        float pixelsAcross = 0;
        int indexCount = 0;
        /// Whether it lies, not faded, over the whole canvas: with an opaque material it hides all before it.
        bool coversCanvas = false;
        /// Around all of its triangles, in window pixels.
        Rect bounds;
        /// Its largest upright rectangle not faded, in window pixels, and where that lies in the sprite: what is
        /// drawn beneath it there is hidden wherever the sprite is opaque.
        Rect solid;
        Rect solidUv;

        bool operator==(const Batch&) const = default;
    };

    /// A sprite that a coming frame is likely to show, and how many window pixels its whole width would cover.
    struct Expected {
        Material material;
        float pixelsAcross = 0;
    };

    void Clear();
    /// Group and batch, for each batch to be drawn, in the order in which they are drawn: the backdrop's, and those on
    /// the canvas from `firstShown` on. `ways` tells for each batch how it is drawn: a batch that draws as an earlier
    /// one does joins that one's group when nothing drawn after it overlaps the batch. The picture is the same, with
    /// fewer changes of texture and blending, each of which costs a software renderer more than a sprite's pixels do.
    std::vector<std::pair<int, int>> DrawOrder(int firstShown, std::span<const int> ways) const;

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
    /// Decoded ahead, so that the frame that first shows them need not wait; none is waited for.
    std::vector<Expected> expected;
    /// Where the canvas is in the window, and how many batches lie around it.
    Rect canvas;
    int backdropBatches = 0;
};

/// Turns rectangles in a node's own space into a draw list. It clips them itself, so clipping breaks no batch.
class Painter {
public:
    /// Texture coordinates count down from the top left.
    static constexpr Rect WHOLE{{0, 0}, {1, 1}};

    /// What a node inherits from its ancestors.
    struct State {
        /// To window pixels.
        Transform transform;
        float alpha = 1;
        bool isGray = false;
        bool isAdditive = false;
        Rect clip{{-1e9f, -1e9f}, {2e9f, 2e9f}};
        /// Things fade out over `softness` pixels toward the edges of `softClip`.
        Rect softClip;
        Vec2 softness;
    };

    explicit Painter(DrawList& list) : list(list) {}

    void Fill(const Rect& rect, const Gradient& tint);
    void DrawPart(const Sprite& sprite, const Rect& rect, const Rect& uv, const Gradient& tint);
    /// Stretches the whole sprite over `rect`, as a nine-slice if it is one.
    void DrawSprite(const Sprite& sprite, const Rect& rect, const Gradient& tint);
    /// Fills `rect` without distortion, cutting off what is left over. `focus` is the part of the sprite to keep.
    void Cover(const Sprite& sprite, const Rect& rect, const Gradient& tint, Vec2 focus = {0.5f, 0.5f});
    void DrawGlyph(const Rect& rect, const Rect& uv, const Gradient& tint);
    /// Names a sprite that a coming frame is likely to draw `unitsAcross` wide here.
    void Expect(const Sprite& sprite, float unitsAcross);

    /// Ends the window's backdrop; what follows is drawn on the canvas, at this rectangle of the window.
    void BeginCanvas(const Transform& toWindow, const Rect& canvas);
    /// Limits what follows to `rect`, fading over `softness` units from its edges.
    void Clip(const Rect& rect, Vec2 softness = {});
    float PixelsPerUnit() const { return state.transform.yAxis.Length(); }

    /// Between these, things alike (a burst on every cleared tile) are drawn in layers: the first batch of every
    /// thing, then the second of every one, and so on, so that those of a kind go in one batch however they
    /// overlap their neighbours. `NextLayered` begins each thing. Only where neighbours overlap does the picture
    /// change. They do not nest.
    void BeginLayered();
    void NextLayered();
    void EndLayered();

    State state;

private:
    struct Polygon;

    /// How many window pixels that many units cover here, along the more magnified axis.
    float PixelsAcross(float unitsAcross) const;
    void Quad(DrawList::Material material, const Rect& rect, const Rect& uv, const Gradient& tint);
    void EmitSoft(const Polygon& polygon, int axis);
    void Emit(const Polygon& polygon);

    DrawList& list;
    /// The next quad begins a batch of its own.
    bool breaksBatch = false;
    /// Where each layered thing's batches begin, and where the first one's indices do.
    std::vector<int> layeredStarts;
    size_t layeredIndices = 0;
};
