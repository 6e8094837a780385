/*
 * Sizes nodes one axis at a time, widths before heights, and gives each child in a flow the slot
 * it sits in. Refresh brings the ancestors up to date first, then Resize sets a node's size and
 * passes rooms down: through Put to children in the flow, through OwnRoom to those that follow
 * their anchors. Measuring runs the other way, from PreferredRoom through the node's NaturalSize
 * to ChildrenSize and so to the children. Both share isLayoutDirty: while it is set, preferences
 * are measured anew, and only the height pass clears it, so Y must always follow X.
 */
#include "engine/scene/Layout.h"

#include <numeric>

#include "engine/scene/Node.h"

namespace {

constexpr int X = 0;
constexpr int Y = 1;

bool RunsAlong(const Flow& flow, int axis) {
    return flow.kind == (axis == X ? Flow::Kind::ROW : Flow::Kind::COLUMN);
}

// Three items with a gap of 8 take 16. The floor of 0 keeps an empty flow from adding a negative
// gap.
float Gaps(float gap, int count) {
    return gap * static_cast<float>(std::max(count - 1, 0));
}

float Sum(const std::vector<float>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0f);
}

/// The share of the spare room that goes before what is aligned.
float LeadOf(Flow::Align align) {
    // STRETCH counts as centred here, which places a child that a fixed size or a limit kept from
    // filling its room.
    return align == Flow::Align::START ? 0 : align == Flow::Align::END ? 1 : 0.5f;
}

// The minimum is applied last and so wins a conflict: a size of 50 with a maximum of 30 and a
// minimum of 40 becomes 40.
float Limited(const Box& box, int axis, float size) {
    return std::max(std::min(size, box.maxSize[axis]), box.minSize[axis]);
}

}  // namespace

void Layout::Refresh(Node& node) {
    if (node.parent) Refresh(*node.parent);
    // An active node was laid out with its parent. An inactive one may have missed a change of the parent's size.
    if (node.parent ? node.activeSelf : !node.isLayoutDirty) return;
    for (const int axis : {X, Y}) Resize(node, axis, OwnRoom(node, axis));
}

bool Layout::IsInFlow(const Node& node) {
    return node.parent && node.parent->flow.kind != Flow::Kind::FREE && !node.box.isFloating;
}

Transform Layout::ToAncestor(const Node& node, const Node& ancestor) {
    node.RebuildLayout();
    Transform transform;
    // Each parent's transform goes on the left, so the node's own applies first. If `ancestor` is
    // not above the node, the walk runs on through the root.
    for (const Node* at = &node; at && at != &ancestor; at = at->parent) transform = at->ToParent() * transform;
    return transform;
}

Vec2 Layout::RestPosition(const Node& node) {
    if (!node.parent) return {};
    const Box& box = node.box;
    const Rect outer = node.parent->PlacedRect();
    // The slot is measured from the parent's minimum corner and in its units, so the node's size
    // has to be zoomed before the pivot is taken from it.
    if (IsInFlow(node)) return outer.min + node.slot + node.size * box.pivot * box.zoom;
    return outer.At(box.anchorMin + (box.anchorMax - box.anchorMin) * box.pivot);
}

// Inactive and floating children take neither room nor a gap. ChildrenSize uses this list for FREE
// parents too, although IsInFlow is false for their children.
Layout::Nodes Layout::FlowChildren(const Node& node) {
    Nodes children;
    for (const auto& child : node.children) {
        if (child->activeSelf && !child->box.isFloating) children.push_back(child.get());
    }
    if (node.flow.isReversed) std::ranges::reverse(children);
    return children;
}

float Layout::PreferredRoom(Node& node, int axis) {
    const Box& box = node.box;
    // A clean node answers from the cache. The cached value is in the node's own units, and the
    // zoom is applied on the way out.
    if (node.isLayoutDirty) {
        float& preferred = node.preferredSize[axis];
        if (!box.fitsContent[axis]) {
            preferred = box.sizeDelta[axis];
        } else if (box.aspect > 0 && (axis == Y || !box.fitsContent[Y])) {
            // With an aspect of 2, a fixed height of 50 asks for a width of 100, and a width of
            // 100 for a height of 50. The height reads size.x, which the width pass must have set
            // by then. When both axes fit the content, the width is measured and only the height
            // follows the aspect.
            preferred = axis == Y ? node.size.x / box.aspect : box.sizeDelta.y * box.aspect;
        } else {
            preferred = Limited(box, axis, node.NaturalSize(axis));
        }
    }
    return node.preferredSize[axis] * (box.zoomsToFit ? 1 : box.zoom);
}

float Layout::ChildrenSize(Node& node, int axis) {
    const Flow& flow = node.flow;
    const Nodes children = FlowChildren(node);
    float total = 0;
    float largest = 0;
    for (Node* child : children) {
        // A stretched child takes its size from this node, so counting it would make each depend
        // on the other.
        if (flow.kind == Flow::Kind::FREE && child->box.IsStretched(axis)) continue;
        const float room = PreferredRoom(*child, axis);
        total += room;
        largest = std::max(largest, room);
    }

    float content = largest;
    if (RunsAlong(flow, axis)) {
        content = total + Gaps(flow.gap[axis], Count(children));
    } else if (flow.kind == Flow::Kind::GRID && axis == X) {
        // Two children in a grid of three columns ask for the width of two. PlaceGridColumns has
        // to count in the same way.
        const int columns = std::min(flow.columns, Count(children));
        content = largest * static_cast<float>(columns) + Gaps(flow.gap.x, columns);
    } else if (flow.kind == Flow::Kind::GRID) {
        const std::vector<float> rows = GridRowHeights(node, children);
        content = Sum(rows) + Gaps(flow.gap.y, Count(rows));
    }
    return content + flow.padding.Total()[axis];
}

/// The room of a node that follows its anchors.
float Layout::OwnRoom(Node& node, int axis) {
    const Box& box = node.box;
    if (IsInFlow(node)) {
        const Flow& flow = node.parent->flow;
        // Resize leaves children in a flow to their parent's placing, so this branch serves an
        // inactive node that Refresh sizes by itself. In a column its width is bound by the
        // parent's padded width, just as PlaceAcross would bind it.
        if (axis == Y || flow.kind != Flow::Kind::COLUMN) return PreferredRoom(node, axis);
        return RoomAcross(node, X, node.parent->size.x - flow.padding.Total().x, flow.align == Flow::Align::STRETCH);
    }
    if (!node.parent || !box.IsStretched(axis)) return PreferredRoom(node, axis);

    const Vec2 span = node.parent->size * (box.anchorMax - box.anchorMin) + box.sizeDelta;
    // Both axes are stretched, so the aspect decides which one gives way. A span of 200 by 50 with
    // an aspect of 2 becomes 100 by 50, or 200 by 100 when it covers.
    if (box.aspect > 0 && box.IsStretched(1 - axis)) {
        const float width =
            box.aspectCovers ? std::max(span.x, span.y * box.aspect) : std::min(span.x, span.y * box.aspect);
        return axis == X ? width : width / box.aspect;
    }
    return Limited(box, axis, std::max(span[axis], 0.0f));
}

// A fixed size is kept even where it is larger than `available`. With 100 available, content that
// prefers 120 gets 100, and content that prefers 40 gets 40, or 100 if it fills, each within the
// box's limits.
float Layout::RoomAcross(Node& node, int axis, float available, bool stretches) {
    const float preferred = PreferredRoom(node, axis);
    if (!node.box.fitsContent[axis]) return preferred;
    const bool fills = stretches || node.box.IsStretched(axis);
    return Limited(node.box, axis, fills ? available : std::min(preferred, available));
}

void Layout::Resize(Node& node, int axis, float room) {
    Box& box = node.box;
    const float size = box.zoomsToFit ? room : room / box.zoom;
    if (node.isLayoutDirty || node.size[axis] != size) {
        // Measured first, so that the cached preference is current when the node counts as clean again.
        if (node.isLayoutDirty) PreferredRoom(node, axis);
        // Set even if only the width changed, so that the height pass does not skip this node and
        // measures again what hangs on the width.
        node.isLayoutDirty = true;
        node.size[axis] = size;

        if (node.flow.kind != Flow::Kind::FREE) {
            const Nodes children = FlowChildren(node);
            if (node.flow.kind == Flow::Kind::GRID) {
                axis == X ? PlaceGridColumns(node, children) : PlaceGridRows(node, children);
            } else {
                RunsAlong(node.flow, axis) ? PlaceAlong(node, children, axis) : PlaceAcross(node, children, axis);
            }
        }
        for (const auto& child : node.children) {
            if (!child->activeSelf || IsInFlow(*child)) continue;
            // Keeping an aspect makes the width depend on the parent's height, which is only known now.
            if (axis == Y && child->box.aspect > 0) Resize(*child, X, OwnRoom(*child, X));
            Resize(*child, axis, OwnRoom(*child, axis));
        }
        if (axis == Y) {
            // Both axes are settled only now, for the node and for the active children below it,
            // so OnLayout can rely on their sizes.
            node.isLayoutDirty = false;
            node.OnLayout();
        }
    }
    // Outside the check above, since the parent may have changed while this node's own size did
    // not. A node of 400 by 200 in a parent of 200 by 200 gets a zoom of 0.5.
    if (axis == Y && box.zoomsToFit && node.parent && node.size.x > 0 && node.size.y > 0) {
        box.zoom = std::min(node.parent->size.x / node.size.x, node.parent->size.y / node.size.y);
    }
}

/// Gives a child its room, `start` from the left or top of the parent's padded area.
void Layout::Put(Node& child, int axis, float start, float room) {
    const Node& parent = *child.parent;
    const Insets& padding = parent.flow.padding;
    // Vertical slots count from the bottom while `start` counts from the top: in a parent 100 high
    // with 10 of top padding, a first child 20 high gets slot 70.
    child.slot[axis] = axis == X ? padding.left + start : parent.size.y - padding.top - start - room;
    Resize(child, axis, room);
}

void Layout::PlaceAlong(const Node& node, const Nodes& children, int axis) {
    const Flow& flow = node.flow;
    const float available = node.size[axis] - flow.padding.Total()[axis] - Gaps(flow.gap[axis], Count(children));

    std::vector<float> rooms;
    float totalGrow = 0;
    float shrinkable = 0;
    for (Node* child : children) {
        rooms.push_back(child->box.grow > 0 ? 0 : PreferredRoom(*child, axis));
        totalGrow += child->box.grow;
        if (axis == X && child->box.fitsContent[X]) shrinkable += rooms.back();
    }
    // Spare room goes to those that grow; in a row, missing room is taken from those sized by their content.
    const float spare = available - Sum(rooms);
    for (size_t i = 0; i < children.size(); ++i) {
        const Box& box = children[i]->box;
        if (box.grow > 0) {
            // With 60 to spare, children that grow by 1 and by 2 get 20 and 40. Their preferred
            // size plays no part.
            rooms[i] = Limited(box, axis, std::max(spare, 0.0f) * box.grow / totalGrow);
        } else if (spare < 0 && shrinkable > 0 && box.fitsContent[X]) {
            // Rooms of 75 and 50 where 100 is available miss 25 of 125, so both are scaled by 0.8,
            // to 60 and 40. A column leaves `shrinkable` at 0, so heights are not cut.
            rooms[i] = Limited(box, axis, rooms[i] * std::max(1 + spare / shrinkable, 0.0f));
        }
    }

    // Worked out again, as limits may have kept a child from its share. It can be negative: the
    // overflow then runs past the end with START and past the beginning with END.
    const float left = available - Sum(rooms);
    const bool spreads = flow.justify == Flow::Align::STRETCH && children.size() > 1;
    // Three children with 30 left over get 15 more in each of the two gaps.
    const float gap = flow.gap[axis] + (spreads ? left / static_cast<float>(children.size() - 1) : 0);
    float start = spreads ? 0 : left * LeadOf(flow.justify);
    for (size_t i = 0; i < children.size(); ++i) {
        Put(*children[i], axis, start, rooms[i]);
        start += rooms[i] + gap;
    }
}

void Layout::PlaceAcross(const Node& node, const Nodes& children, int axis) {
    const float available = node.size[axis] - node.flow.padding.Total()[axis];
    for (Node* child : children) {
        const float room = RoomAcross(*child, axis, available, node.flow.align == Flow::Align::STRETCH);
        Put(*child, axis, (available - room) * LeadOf(node.flow.align), room);
    }
}

void Layout::PlaceGridColumns(const Node& node, const Nodes& children) {
    const Flow& flow = node.flow;
    // A grid no wider than its content asked for uses only the columns it has children for,
    // matching ChildrenSize. The lower bound of 1 keeps the division below from being by zero when
    // there are no children.
    const int columns = node.box.fitsContent[X] && node.size.x <= node.preferredSize.x
                            ? std::clamp(Count(children), 1, flow.columns)
                            : flow.columns;
    const float cell = (node.size.x - flow.padding.Total().x - Gaps(flow.gap.x, columns)) / static_cast<float>(columns);
    for (int i = 0; i < Count(children); ++i) {
        // Only the last row can have empty cells. Six children in four columns leave two there, so
        // a centred row starts one cell in.
        const int emptyCells = std::max(columns - (Count(children) - i / columns * columns), 0);
        const float column = static_cast<float>(i % columns) + static_cast<float>(emptyCells) * LeadOf(flow.justify);
        const float room = RoomAcross(*children[i], X, cell, true);
        Put(*children[i], X, column * (cell + flow.gap.x) + (cell - room) / 2, room);
    }
}

std::vector<float> Layout::GridRowHeights(const Node& node, const Nodes& children) {
    std::vector<float> heights;
    for (int i = 0; i < Count(children); ++i) {
        // True for the first child, so back() always has a row to read. Rows can break by
        // flow.columns even if PlaceGridColumns used fewer, since all children then fit in one
        // row.
        if (i % node.flow.columns == 0) heights.push_back(0);
        heights.back() = std::max(heights.back(), PreferredRoom(*children[i], Y));
    }
    return heights;
}

void Layout::PlaceGridRows(const Node& node, const Nodes& children) {
    const Flow& flow = node.flow;
    const std::vector<float> heights = GridRowHeights(node, children);
    float top = 0;
    for (int i = 0; i < Count(children); ++i) {
        const float height = heights[i / flow.columns];
        const float room = RoomAcross(*children[i], Y, height, flow.align == Flow::Align::STRETCH);
        Put(*children[i], Y, top + (height - room) * LeadOf(flow.align), room);
        // The top moves on only after a row's last cell: with rows 20 and 30 high and a gap of 5,
        // the second starts at 25.
        if ((i + 1) % flow.columns == 0) top += height + flow.gap.y;
    }
}
