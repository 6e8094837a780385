#pragma once

#include <vector>

#include "engine/base/Geometry.h"

class Node;

/// Measures and places nodes: all widths first and then all heights, so that wrapped text knows its width when it is
/// asked for its height. Only what changed is visited. Here "room" is a size in the parent's units, zoom included.
class Layout {
public:
    /// Brings `node` up to date, even while it is inactive.
    static void Refresh(Node& node);
    /// What the children and the padding need.
    static float ChildrenSize(Node& node, int axis);
    /// The room that the node asks for.
    static float PreferredRoom(Node& node, int axis);
    /// Where the node's pivot lies in its parent before its own offset.
    static Vec2 RestPosition(const Node& node);
    /// From the node's own space to that of one above it. Unlike the way through the canvas, this also works while
    /// something further up is scaled to nothing.
    static Transform ToAncestor(const Node& node, const Node& ancestor);
    /// Whether the node's parent places it.
    static bool IsInFlow(const Node& node);

private:
    using Nodes = std::vector<Node*>;

    static Nodes FlowChildren(const Node& node);
    static float OwnRoom(Node& node, int axis);
    static float RoomAcross(Node& node, int axis, float available, bool stretches);
    static void Resize(Node& node, int axis, float room);
    static void PlaceAlong(const Node& node, const Nodes& children, int axis);
    static void PlaceAcross(const Node& node, const Nodes& children, int axis);
    static void PlaceGridColumns(const Node& node, const Nodes& children);
    static void PlaceGridRows(const Node& node, const Nodes& children);
    static void Put(Node& child, int axis, float start, float room);
    static std::vector<float> GridRowHeights(const Node& node, const Nodes& children);
};
