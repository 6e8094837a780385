/*
 * Keeps a tree in which each parent owns its children, and carries changes of activity, layout and
 * lifetime through it. Attach and Detach move ownership and mark the layout and the scene's active
 * list as stale; waking a node and refreshing its activity are left to their callers.
 * RefreshActive derives activeInHierarchy from the node's own flags and its parent and calls the
 * hooks on a change. Edits only mark the layout dirty up to the root, and reading a size or a
 * canvas transform brings it up to date.
 */
#include "engine/scene/Node.h"

#include "engine/assets/Content.h"
#include "engine/base/Format.h"
#include "engine/scene/ClipPlayer.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/NodeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tweens.h"

Node::Node() {
    NodeBuilder::Instance().Equip(*this);
}

Node::~Node() = default;

// A tag that names a layout gives that layout's source, which may parse its file. An element made
// by code has no file, so the nearest ancestor that has one answers.
std::string Node::Origin() const {
    const Blueprint* layout = Layouts::Instance().FindLayout(blueprint->tag);
    if (layout) return layout->source.ToString();
    return blueprint->source.file.empty() && parent ? parent->Origin() : blueprint->source.ToString();
}

void Node::Configure(Attributes& attributes) {
    attributes("id", nodeId);
    if (bool isActive = true; attributes("active", isActive)) SetActive(isActive);
    // EditBox marks the layout dirty, which also covers the change to `flow` on the next line.
    EditBox().Configure(attributes);
    flow.Configure(attributes);
    ConfigureLook(attributes);
    // Read after ConfigureLook, so that an explicit value overrides the one a background sets.
    attributes("raycast", isRaycastTarget);
    attributes("input", isInputEnabled);
    if (std::string clip; attributes("play", clip)) {
        if (!clip.empty() && !Clips().Find(clip)) attributes.Fail("play", "no such clip");
        Clips().autoplay = clip;
    }
}

void Node::ConfigureLook(Attributes& attributes) {
    attributes("scale", scale);
    attributes("rotation", rotation);
    attributes("alpha", alpha);
    attributes("color", color);
    attributes("gray", isGray);
    // A softness switches clipping on. It is read before "clip", so that attribute can still
    // switch it off.
    if (attributes("softness", clipSoftness)) clipsChildren = true;
    attributes("clip", clipsChildren);
    attributes("layered", layersChildren);
    if (std::string value; attributes("background", value)) {
        // Tried as a colour first; only when that fails is the value taken as the address of a
        // sprite.
        backgroundColor = Layouts::Instance().ParseColor(value);
        if (!backgroundColor) attributes.Address("background", value);
        SetBackground(backgroundColor ? "" : value);
        isRaycastTarget = isRaycastTarget || !value.empty();
    }
}

void Node::SetBackground(const std::string& address) {
    background = Content::Instance().FindSprite(address);
}

std::string Node::BackgroundAddress() const {
    return background ? background->address : std::string();
}

void Node::ApplyStyle(std::string_view style) {
    NodeBuilder::Restyle(*this, style);
}

Node* Node::FindNode(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view id = path.substr(0, slash);
    Node* best = nullptr;
    const auto search = [&](const auto& self, const Node& node) -> void {
        for (const auto& child : node.children) {
            // The lowest scope wins, and among equals the first in depth-first order, since only a
            // lower scope replaces the best so far. For "a/b" the best "a" is settled first, and
            // no other "a" is tried if it has no "b" below it.
            if (child->nodeId == id && (!best || child->scope < best->scope)) best = child.get();
            self(self, *child);
        }
    };
    search(search, *this);
    return best && slash != path.npos ? best->FindNode(path.substr(slash + 1)) : best;
}

void Node::FailToFind(std::string_view name, const Node* found, const std::type_info& wanted) const {
    if (!found) throw ContentError(Format("{}: <{}> has no part \"{}\"", Origin(), blueprint->tag, name));
    found->blueprint->source.Fail(
        Format("\"{}\" is a {}, not a {}", name, found->TypeName(), NodeTypes::NameOf(wanted)));
}

bool Node::IsWithin(const Node& other) const {
    return this == &other || (parent && parent->IsWithin(other));
}

Node& Node::AddNode(std::string_view layout) {
    return Adopt(Layouts::Instance().BareElement(layout), false);
}

Node& Node::AddNodeCopy(const Node& original) {
    // Built anew from the blueprint, so changes made to the original while running are not copied.
    // The copy is activated even if its element says inactive.
    return Adopt(*original.blueprint, true);
}

Node& Node::Adopt(const Blueprint& element, bool activates) {
    // Two deeper, so that the parts of this node's own layout are found before those of what code adds.
    Node& child = Attach(NodeBuilder::Instance().Build(element, scope + 2));
    // Set directly rather than through SetActive, because the hooks must wait until the parts are
    // awake.
    child.activeSelf = child.activeSelf || activates;
    child.AwakeSubtree();
    child.RefreshActive();
    return child;
}

Node& Node::Attach(std::unique_ptr<Node> child) {
    child->parent = this;
    children.push_back(std::move(child));
    children.back()->InvalidateLayout();
    Scene::Instance().isActiveListStale = true;
    return *children.back();
}

std::unique_ptr<Node> Node::Detach() {
    // Has to come before the parent is cleared, or the nodes above would not learn that a child
    // has left. Only a node with a parent can be detached, and dropping the result deletes it.
    InvalidateLayout();
    Scene::Instance().isActiveListStale = true;
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    std::exchange(parent, nullptr)->children.erase(place);
    return self;
}

bool Node::BuildDeferredParts() {
    // Cleared before building, so that a call made from a hook below does not build the parts
    // twice.
    if (!std::exchange(hasDeferredParts, false)) return false;
    std::vector<Node*> built;
    for (const Blueprint& element : blueprint->children) {
        built.push_back(&Attach(NodeBuilder::Instance().Build(element, scope)));
    }
    // Three rounds, so that every part is attached before the first Awake, and all are awake
    // before the first becomes active.
    for (Node* child : built) child->AwakeSubtree();
    for (Node* child : built) child->RefreshActive();
    return true;
}

void Node::AwakeSubtree() {
    for (Node* child : Children()) child->AwakeSubtree();
    // Children wake before their parent, and each node only once, however often the subtree is
    // visited.
    if (!std::exchange(isAwake, true)) Awake();
}

void Node::SetParent(Node& newParent, bool keepScreenPlace) {
    const Transform before = keepScreenPlace ? ToCanvas() : Transform();
    // `newParent` must not lie within this node, or the branch would end up owning itself.
    newParent.Attach(Detach());
    RefreshActive();
    if (!keepScreenPlace) return;
    const float scaleNow = ToCanvas().xAxis.Length();
    // If the x axis had length 1 before and has 0.5 under the new parent, the scale is doubled.
    // Under a parent scaled to nothing there is no ratio, and the scale stays.
    if (scaleNow > 0) scale = scale * (before.xAxis.Length() / scaleNow);
    SetCanvasPosition(before.origin);
}

int Node::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    Node& owner = *parent;
    // Attaching again puts the node last, and the rotation brings it to its place: moving a to 2
    // in a b c d goes through b c d a to b c a d. `owner` is needed because Detach clears
    // `parent`.
    owner.Attach(Detach());
    const auto place = owner.children.begin() + std::clamp(index, 0, owner.ChildCount() - 1);
    std::rotate(place, owner.children.end() - 1, owner.children.end());
}

void Node::Destroy() {
    if (std::exchange(isDestroyed, true)) return;
    // Runs while the node is still attached, so OnDisable comes before OnDestroy and can still
    // reach the parent. The scene then takes ownership, so the node is not deleted in the middle
    // of this call.
    RefreshActive();
    EndSubtree();
    Scene::Instance().destroyed.push_back(Detach());
}

void Node::EndSubtree() {
    isDestroyed = true;
    OnDestroy();
    StopAllRoutines();
    EndLife();
    for (Node* child : Children()) child->EndSubtree();
}

void Node::DestroyChildren() {
    for (Node* child : Children()) child->Destroy();
}

void Node::SetActive(bool isActive) {
    if (activeSelf == isActive) return;
    activeSelf = isActive;
    InvalidateLayout();
    RefreshActive();
}

void Node::RefreshActive() {
    const bool isActive = activeSelf && isAwake && !isDestroyed && parent && parent->activeInHierarchy;
    // Nothing below can have changed on this node's account, so the subtree is not visited.
    if (activeInHierarchy == isActive) return;
    // Set before the deferred parts are built, because they become active only under an active
    // parent.
    activeInHierarchy = isActive;
    Scene::Instance().isActiveListStale = true;
    if (!isActive) {
        StopAllRoutines();
        StopClip();
    } else {
        BuildDeferredParts();
    }
    // Children first, so that a node's hook finds its parts in their new state. A hook may undo the change.
    for (Node* child : Children()) child->RefreshActive();
    // A child's hook has switched this node back, and that nested call has already run the hook
    // that fits the final state.
    if (activeInHierarchy != isActive) return;
    if (!isActive) return OnDisable();
    if (!isStarted) Scene::Instance().waitingToStart.emplace_back(this);
    if (clipPlayer && !clipPlayer->autoplay.empty()) PlayClip(clipPlayer->autoplay);
    OnEnable();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    EditBox().anchorMin = min;
    box.anchorMax = max;
}

void Node::SetSize(Vec2 sizeDelta) {
    SetWidth(sizeDelta.x);
    SetHeight(sizeDelta.y);
}

void Node::SetWidth(float width) {
    EditBox().sizeDelta.x = width;
    // Without this, the width would go on following the content and sizeDelta would be ignored.
    box.fitsContent[0] = false;
}

void Node::SetHeight(float height) {
    EditBox().sizeDelta.y = height;
    box.fitsContent[1] = false;
}

// The layout is marked at the time of the call, so the reference is for immediate writing. A write
// made after a later layout would go unnoticed.
Box& Node::EditBox() {
    InvalidateLayout();
    return box;
}

Flow& Node::EditFlow() {
    InvalidateLayout();
    return flow;
}

void Node::InvalidateLayout() {
    // Goes up to the root without stopping at a node that is already dirty: an inactive node stays
    // dirty while those above it are laid out, so its flag says nothing about theirs. Resize
    // passes over clean nodes, so one clean ancestor could hide the change.
    for (Node* node = this; node; node = node->parent) node->isLayoutDirty = true;
}

// Laying out only fills in what was worked out lazily, so it counts as reading.
void Node::RebuildLayout() const {
    Layout::Refresh(const_cast<Node&>(*this));
}

float Node::NaturalSize(int axis) {
    return Layout::ChildrenSize(*this, axis);
}

Vec2 Node::Size() const {
    return LocalRect().size;
}

Rect Node::LocalRect() const {
    RebuildLayout();
    return PlacedRect();
}

// Does not refresh the layout itself; ToCanvas and Layout::ToAncestor do so once before they walk
// up.
Transform Node::ToParent() const {
    return Transform::From(Layout::RestPosition(*this) + box.position + clipOffset, rotation, scale * box.zoom);
}

Transform Node::ToCanvas() const {
    RebuildLayout();
    Transform transform;
    for (const Node* node = this; node; node = node->parent) transform = node->ToParent() * transform;
    return transform;
}

Vec2 Node::CanvasToLocal(Vec2 point) const {
    // A node scaled to nothing has no inverse, and the point then comes back unchanged.
    // ContainsCanvasPoint answers false in that case.
    return ToCanvas().Inverse().value_or(Transform()) * point;
}

Vec2 Node::AnchoredPositionAt(Vec2 point) const {
    RebuildLayout();
    // Solves ToParent for box.position: a point at 50 in the parent, with a rest position of 30
    // and a clip offset of 5, gives 15.
    return (parent ? parent->CanvasToLocal(point) : point) - Layout::RestPosition(*this) - clipOffset;
}

bool Node::ContainsCanvasPoint(Vec2 point) const {
    const auto toLocal = ToCanvas().Inverse();
    return toLocal && PlacedRect().Contains(*toLocal * point);
}

TweenChain Node::Tween() {
    return TweenChain(*this);
}

void Node::StopTweens() {
    for (const auto& sequence : Tweens::Instance().RunningOn(*this)) sequence->isOver = true;
}

void Node::CompleteTweens() {
    for (const auto& sequence : Tweens::Instance().RunningOn(*this)) sequence->Complete();
}

bool Node::IsTweening() const {
    return !Tweens::Instance().RunningOn(*this).empty();
}

ClipPlayer& Node::Clips() {
    // Made on first use. StopClip and RefreshActive test the pointer instead of calling this, so
    // nodes without clips do not get a player.
    if (!clipPlayer) clipPlayer = std::make_unique<ClipPlayer>(*this);
    return *clipPlayer;
}

void Node::PlayClip(std::string_view name, Action onComplete) {
    Clips().Play(name, std::move(onComplete));
}

void Node::SampleClip(std::string_view name, float seconds) {
    Clips().Sample(name, seconds);
}

void Node::StopClip() {
    if (clipPlayer) clipPlayer->Stop();
}

void Node::SendClick() {
    const Vec2 center = CanvasRect().Center();
    const PointerEvent event{center, center, {}, this};
    // The click climbs until a node's OnPointerClick returns true or the root has been asked. The
    // event keeps this node as its source throughout.
    for (Node* node = this; node && !node->OnPointerClick(event);) node = node->parent;
}
