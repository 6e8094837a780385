/*
 * Reads from an element's attributes how a node sits in its parent and how it arranges its
 * children. The order of reading matters throughout: shorthands such as "anchor", "margin", "size"
 * and "layout" come first, and the finer attributes after them overwrite single parts of the
 * result. What is absent keeps its present value.
 */
#include "engine/scene/Box.h"

#include "engine/scene/Attributes.h"

namespace {

void ConfigureAnchor(Box& box, Attributes& attributes) {
    // Four by four: left, centre, right and stretched; bottom, middle, top and stretched.
    int cell = 0;
    if (!attributes("anchor", cell,
                    {"bottom-left", "bottom", "bottom-right", "bottom-wide", "left", "center", "right", "middle-wide",
                     "top-left", "top", "top-right", "top-wide", "left-tall", "center-tall", "right-tall", "fill"})) {
        return;
    }
    constexpr int STRETCHED = 3;
    for (const int axis : {0, 1}) {
        // The column is the horizontal place and the row the vertical one. "top-right" is cell 10:
        // 10 % 4 = 2 and 10 / 4 = 2, so pivot and both anchors become 1 on each axis.
        // "bottom-wide" is cell 3: stretched from 0 to 1 across, and 0 in height.
        const int place = axis == 0 ? cell % 4 : cell / 4;
        box.pivot[axis] = place == STRETCHED ? 0.5f : static_cast<float>(place) / 2;
        box.anchorMin[axis] = place == STRETCHED ? 0 : box.pivot[axis];
        box.anchorMax[axis] = place == STRETCHED ? 1 : box.pivot[axis];
    }
}

void ConfigureMargin(Box& box, Attributes& attributes) {
    Insets margin;
    if (!attributes("margin", margin)) return;
    const Vec2 low{margin.left, margin.bottom};
    const Vec2 high{margin.right, margin.top};
    for (const int axis : {0, 1}) {
        const float toward = box.IsStretched(axis) ? box.pivot[axis] : box.anchorMin[axis];
        // On a stretched axis with pivot 0.5, margins of 10 and 30 give position 5 - 15 = -10 and
        // a size change of -40. On an axis anchored at 1, only the high margin counts and pushes
        // the node inward.
        box.position[axis] = low[axis] * (1 - toward) - high[axis] * toward;
        if (box.IsStretched(axis)) box.sizeDelta[axis] = -low[axis] - high[axis];
    }
}

}  // namespace

void Box::Configure(Attributes& attributes) {
    ConfigureAnchor(*this, attributes);
    attributes("anchorMin", anchorMin);
    attributes("anchorMax", anchorMax);
    attributes("pivot", pivot);
    // Needs the final anchors and pivot, and must precede "x", "y" and the sizes, which may
    // replace what it computes.
    ConfigureMargin(*this, attributes);
    attributes("x", position.x);
    attributes("y", position.y);
    if (attributes("size", sizeDelta)) fitsContent[0] = fitsContent[1] = false;
    if (attributes("width", sizeDelta.x)) fitsContent[0] = false;
    if (attributes("height", sizeDelta.y)) fitsContent[1] = false;
    attributes("minWidth", minSize.x);
    attributes("minHeight", minSize.y);
    attributes("maxWidth", maxSize.x);
    attributes("maxHeight", maxSize.y);
    attributes("grow", grow);
    attributes("floating", isFloating);
    if (attributes("zoom", zoom) && zoom <= 0) attributes.Fail("zoom", "must be above 0");
    attributes("zoomToFit", zoomsToFit);
    attributes("aspect", aspect);
    attributes("aspectCover", aspectCovers);
}

void Flow::SetKind(Kind newKind) {
    kind = newKind;
    justify = kind == Kind::ROW ? Align::CENTER : Align::START;
    align = kind == Kind::COLUMN ? Align::STRETCH : Align::CENTER;
}

void Flow::Configure(Attributes& attributes) {
    // SetKind resets both alignments, so it has to run before "justify" and "align" are read.
    if (Kind newKind = kind; attributes("layout", newKind, {"free", "row", "column", "grid"})) SetKind(newKind);
    attributes("padding", padding);
    attributes("gap", gap);
    attributes("justify", justify, {"start", "center", "end", "stretch"});
    attributes("align", align, {"start", "center", "end", "stretch"});
    if (attributes("columns", columns) && columns < 1) attributes.Fail("columns", "must be at least 1");
    attributes("reverse", isReversed);
}
