#pragma once

#include "engine/base/Geometry.h"

class Attributes;

/// How a node places itself in its parent.
struct Box {
    static constexpr float UNLIMITED = 1e9f;

    /// Fractions of the parent's rectangle. Where min and max differ, the node stretches between them.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;
    Vec2 sizeDelta;
    /// Per axis: the size comes from the content and not from `sizeDelta`.
    bool fitsContent[2] = {true, true};
    Vec2 minSize;
    Vec2 maxSize{UNLIMITED, UNLIMITED};
    /// The node's share of what its row or column has left over.
    float grow = 0;
    /// Follows its anchors even inside a row, column or grid.
    bool isFloating = false;
    /// A scale that also changes the room the node takes.
    float zoom = 1;
    /// Sets `zoom` so that the node just fits its parent.
    bool zoomsToFit = false;
    /// Width over height, or 0. A node stretched both ways keeps it by fitting inside its anchors or covering them.
    float aspect = 0;
    bool aspectCovers = false;

    bool IsStretched(int axis) const { return anchorMin[axis] != anchorMax[axis]; }
    void Configure(Attributes& attributes);
};

/// How a node places its children.
struct Flow {
    enum class Kind { FREE, ROW, COLUMN, GRID };
    /// START is left or top. Along the flow, STRETCH spreads the children out.
    enum class Align { START, CENTER, END, STRETCH };

    Kind kind = Kind::FREE;
    Insets padding;
    Vec2 gap;
    /// Along the flow.
    Align justify = Align::START;
    /// Across the flow.
    Align align = Align::CENTER;
    int columns = 1;
    /// Runs right to left, or bottom to top.
    bool isReversed = false;

    /// Takes a kind together with its usual alignment.
    void SetKind(Kind newKind);
    void Configure(Attributes& attributes);
};
