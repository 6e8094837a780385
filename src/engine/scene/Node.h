#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/Actor.h"
#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/Box.h"
#include "engine/scene/NodeTypes.h"
#include "engine/scene/TweenChain.h"

class ClipPlayer;
class Painter;
struct Blueprint;
struct Sprite;

/// One touch or mouse action. Positions are on the canvas.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    /// The movement since the previous event.
    Vec2 delta;
    /// The node actually under the pointer, which may lie inside the one that handles the event.
    Node* hit = nullptr;
};

/// A rectangle in the scene tree: the base of every screen and widget. See docs/engine.md.
///
/// Nodes are made from layouts, never with `new`. The children exist before the constructor runs, so a class binds
/// its parts where it declares them: `Text& caption = Find<Text>("caption");`.
class Node : public Actor {
public:
    Node();
    ~Node() override;

    const std::string& NodeId() const { return nodeId; }
    void SetNodeId(std::string id) { nodeId = std::move(id); }
    /// The name under which the node's class is registered.
    std::string_view TypeName() const { return NodeTypes::NameOf(typeid(*this)); }

    // The tree. Later children are drawn over earlier ones.

    Node* Parent() const { return parent; }
    int ChildCount() const { return Count(children); }
    Node& Child(int index) const { return *children.at(index); }
    /// The direct children that are a `T`, active or not.
    template <class T = Node>
    std::vector<T*> Children() const;
    /// Every `T` below this node, in drawing order, without looking inside the ones found.
    template <class T>
    std::vector<T*> FindAll() const;
    /// The descendant with this id, or "a/path/of/ids"; the node's own layout is preferred to the insides of the
    /// widgets that it uses. Throws ContentError when there is none or it is no `T`.
    template <class T = Node>
    T& Find(std::string_view path) const;
    template <class T = Node>
    T* TryFind(std::string_view path) const {
        return dynamic_cast<T*>(FindNode(path));
    }
    template <class T>
    T* Ancestor() const;
    /// Whether this is `other` or lies below it.
    bool IsWithin(const Node& other) const;

    /// Appends a new `T`, built from its layout if it has one.
    template <class T>
    T& Add() {
        return Add<T>(NodeTypes::NameOf(typeid(T)));
    }
    /// Appends a new node built from the layout (or class) of that name.
    template <class T = Node>
    T& Add(std::string_view layout) {
        return Cast<T>(&AddNode(layout), layout);
    }
    /// Appends an active copy of `original` as its layout describes it.
    template <class T>
    T& AddCopy(const T& original) {
        return static_cast<T&>(AddNodeCopy(original));
    }
    /// Shows exactly `count` children of type `T`: reuses those there are, adds what is missing (as copies of the
    /// first) and deactivates the rest.
    template <class T>
    std::vector<T*> Populate(int count);
    /// The same for a list, calling `init(T&, item)` for each.
    template <class T, class List, class Init>
    void Populate(const List& items, Init init);

    /// Builds the children that the layout's `deferred="true"` held back, unless they are built already, and says
    /// whether it built them now. A node builds them itself when it first becomes active.
    bool BuildDeferredParts();

    void SetParent(Node& newParent, bool keepScreenPlace = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront() { SetSiblingIndex(parent->ChildCount() - 1); }
    /// Leaves the tree and ends every routine, tween and subscription now; the memory lasts until the frame ends.
    void Destroy();
    void DestroyChildren();

    // Being active. Deactivating a node stops the routines and clips of its whole subtree; tweens run on.

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool isActive);

    // Place and size. The getters bring the layout up to date first.

    /// The offset from the anchors, or from the place given by a row, column or grid.
    Vec2 AnchoredPosition() const { return box.position; }
    void SetAnchoredPosition(Vec2 position) { box.position = position; }
    void SetX(float x) { box.position.x = x; }
    void SetY(float y) { box.position.y = y; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot) { box.pivot = pivot; }
    Vec2 Size() const;
    /// The size, or along a stretched axis the difference from the anchors' span.
    Vec2 SizeDelta() const { return box.sizeDelta; }
    void SetSize(Vec2 sizeDelta);
    void SetWidth(float width);
    void SetHeight(float height);
    const Box& GetBox() const { return box; }
    /// For the less common properties. Marks the layout as changed.
    Box& EditBox();
    Flow& EditFlow();
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 factors) { scale = factors; }
    void SetScale(float factor) { scale = {factor, factor}; }
    /// In degrees, counter-clockwise.
    float Rotation() const { return rotation; }
    void SetRotation(float degrees) { rotation = degrees; }

    /// The node's rectangle around its own pivot.
    Rect LocalRect() const;
    /// From the node's own space to the canvas, whose origin is its lower left corner.
    Transform ToCanvas() const;
    Vec2 CanvasToLocal(Vec2 point) const;
    Rect CanvasRect() const { return ToCanvas().Bounds(LocalRect()); }
    /// Where the pivot is on the canvas.
    Vec2 CanvasPosition() const { return ToCanvas().origin; }
    void SetCanvasPosition(Vec2 point) { box.position = AnchoredPositionAt(point); }
    /// The anchored position that would put the pivot on this canvas point.
    Vec2 AnchoredPositionAt(Vec2 point) const;
    bool ContainsCanvasPoint(Vec2 point) const;
    void RebuildLayout() const;

    // Look.

    /// The opacity of the node and all below it.
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    /// Tints what the node itself draws, not its children.
    Color GetColor() const { return color; }
    void SetColor(Color tint) { color = tint; }
    /// Draws the node and all below it without colour.
    bool IsGray() const { return isGray; }
    void SetGray(bool gray) { isGray = gray; }
    /// A sprite stretched behind the node; empty for none.
    void SetBackground(const std::string& address);
    std::string BackgroundAddress() const;
    /// Applies a style of the theme over the present look.
    void ApplyStyle(std::string_view style);

    // Motion.

    /// Begins a chain of tweens, which runs from the next frame step on.
    TweenChain Tween();
    void StopTweens();
    /// Jumps the chains begun on this node to their ends, running their callbacks.
    void CompleteTweens();
    bool IsTweening() const;
    /// Plays a `<Clip>` of the node's layout or of the theme, in place of the running one.
    void PlayClip(std::string_view name, Action onComplete = {});
    /// Stops the running clip and shows one moment of the named one.
    void SampleClip(std::string_view name, float seconds = 0);
    void StopClip();

    // Input. An event goes to the node that was hit and then up its ancestors, until a handler returns true.

    /// Whether the pointer can hit this node. On for controls and for nodes with a background.
    bool IsRaycastTarget() const { return isRaycastTarget; }
    void SetRaycastTarget(bool isTarget) { isRaycastTarget = isTarget; }
    /// Off lets the pointer pass through the node and all below it.
    void SetInputEnabled(bool isEnabled) { isInputEnabled = isEnabled; }
    /// Acts as if the node had been clicked at its centre, whatever covers it.
    void SendClick();

    /// The raycast filter: asked of a raycast target for each canvas point that reaches it.
    virtual bool IsHit(Vec2 point) { return ContainsCanvasPoint(point); }
    /// Whoever takes the press also gets its release, and its click if it ends on the node.
    virtual bool OnPointerDown(const PointerEvent&) { return false; }
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual bool OnPointerClick(const PointerEvent&) { return false; }
    /// Taking a drag releases the press without a click.
    virtual bool OnDragBegin(const PointerEvent&) { return false; }
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
    /// `notches` is positive when the wheel turns away from the player.
    virtual bool OnWheel(float /*notches*/) { return false; }

protected:
    /// Reads the layout's attributes. An override calls its base first.
    virtual void Configure(Attributes& attributes);
    /// Called once at creation, active or not, after the children's: the place to wire buttons.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Called by `Destroy`, but not when the game quits.
    virtual void OnDestroy() {}
    // `Start` runs once, before the first frame in which the node is shown; `Update` in every frame while it is active.

    /// Draws in the node's own space, over its background and under its children.
    virtual void Draw(Painter&) {}
    /// The size that the content asks for. The height is asked once the width is settled.
    virtual float NaturalSize(int axis);
    /// Called after each layout that changed the node or anything in it.
    virtual void OnLayout() {}
    void InvalidateLayout();
    void SetClipsChildren(bool clips) { clipsChildren = clips; }
    /// The rectangle as last laid out, for use while drawing or laying out.
    Rect PlacedRect() const { return {-(size * box.pivot), size}; }
    const Flow& GetFlow() const { return flow; }
    /// "file:line" of the layout element that made the node.
    std::string Origin() const;

    /// A scale that is only drawn: it neither moves the node's hit area nor fights its tweens.
    float drawnScale = 1;

private:
    friend class ClipPlayer;
    friend class Layout;
    friend class NodeBuilder;
    friend class Scene;

    template <class T>
    T& Cast(Node* node, std::string_view name) const;
    [[noreturn]] void FailToFind(std::string_view name, const Node* found, const std::type_info& wanted) const;
    Node* FindNode(std::string_view path) const;
    Node& AddNode(std::string_view layout);
    Node& AddNodeCopy(const Node& original);
    Node& Adopt(const Blueprint& element, bool activates);
    Node& Attach(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void AwakeSubtree();
    void RefreshActive();
    void EndSubtree();
    void ConfigureLook(Attributes& attributes);
    Transform ToParent() const;
    ClipPlayer& Clips();

    std::string nodeId;
    const Blueprint* blueprint = nullptr;
    /// How many layout files deep the node was declared.
    int scope = 0;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;

    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool isAwake = false;
    bool isStarted = false;
    bool isDestroyed = false;
    /// Its layout element's children are still to be built.
    bool hasDeferredParts = false;

    Box box;
    Flow flow;
    Vec2 scale{1, 1};
    float rotation = 0;
    // What the layout worked out.
    bool isLayoutDirty = true;
    Vec2 preferredSize;
    Vec2 size;
    Vec2 slot;

    float alpha = 1;
    Color color;
    bool isGray = false;
    const Sprite* background = nullptr;
    std::optional<Color> backgroundColor;
    bool clipsChildren = false;
    Vec2 clipSoftness;
    /// Its children are alike, and are drawn in layers (`Painter::BeginLayered`).
    bool layersChildren = false;

    bool isRaycastTarget = false;
    bool isInputEnabled = true;

    std::unique_ptr<ClipPlayer> clipPlayer;
    Vec2 clipOffset;
};

template <class T>
std::vector<T*> Node::Children() const {
    std::vector<T*> found;
    for (const auto& child : children) {
        if (auto* match = dynamic_cast<T*>(child.get())) found.push_back(match);
    }
    return found;
}

template <class T>
std::vector<T*> Node::FindAll() const {
    std::vector<T*> found;
    for (const auto& child : children) {
        if (auto* match = dynamic_cast<T*>(child.get())) {
            found.push_back(match);
        } else {
            for (T* inner : child->FindAll<T>()) found.push_back(inner);
        }
    }
    return found;
}

template <class T>
T& Node::Find(std::string_view path) const {
    return Cast<T>(FindNode(path), path);
}

template <class T>
T& Node::Cast(Node* node, std::string_view name) const {
    auto* match = dynamic_cast<T*>(node);
    if (!match) FailToFind(name, node, typeid(T));
    return *match;
}

template <class T>
T* Node::Ancestor() const {
    for (Node* node = parent; node; node = node->parent) {
        if (auto* match = dynamic_cast<T*>(node)) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Node::Populate(int count) {
    std::vector<T*> nodes = Children<T>();
    while (Count(nodes) < count) nodes.push_back(nodes.empty() ? &Add<T>() : &AddCopy(*nodes.front()));
    for (int i = 0; i < Count(nodes); ++i) nodes[i]->Node::SetActive(i < count);
    nodes.resize(std::max(count, 0));
    return nodes;
}

template <class T, class List, class Init>
void Node::Populate(const List& items, Init init) {
    const std::vector<T*> nodes = Populate<T>(Count(items));
    auto node = nodes.begin();
    for (const auto& item : items) init(**node++, item);
}
