/*
 * Takes the node tree through each frame. UpdateNodes starts waiting nodes and updates the active
 * ones, FinishFrame starts latecomers, settles the layout and frees what was destroyed, and Draw
 * paints the tree. Updates walk activeNodes, a flat list of plain pointers collected anew only
 * when isActiveListStale is set, while hit tests and drawing recurse through the children.
 */
#include "engine/scene/Scene.h"

#include "engine/assets/Content.h"
#include "engine/scene/ClipPlayer.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/NodeBuilder.h"
#include "engine/scene/Painter.h"

namespace {

/// The canvas grows taller with the window up to 9:21.
constexpr float MAX_HEIGHT_FACTOR = 21.0f / 16;

/// How far, in its own units, a listed node may draw outside its rectangle and still be drawn at the edge of a view.
constexpr float OVERHANG = 240;

}  // namespace

Scene::Scene() : root(NodeBuilder::Instance().Build(Layouts::Instance().BareElement("Node"), 0)) {
    // UpdateNodes passes over a node that is not activeInHierarchy, and the root has no parent to
    // activate it, so its flags are set by hand.
    root->isAwake = root->isStarted = root->activeInHierarchy = true;
    root->SetPivot({0, 0});
    FitCanvas();
}

Scene::~Scene() = default;

void Scene::Clear() {
    // These are plain pointers, so they go before the nodes do. The root itself stays.
    activeNodes.clear();
    isActiveListStale = true;
    destroyed.clear();
    root->children.clear();
}

void Scene::SetWindowSize(Vec2 pixels) {
    if (pixels == windowSize || pixels.x <= 0 || pixels.y <= 0) return;
    windowSize = pixels;
    FitCanvas();
}

// The width stays 1080 and the height follows the window's shape between 1920 and 2520. A 1080 by
// 2400 window gets a height of 2400; a 1920 by 1080 one asks for 607.5 and gets 1920.
void Scene::FitCanvas() {
    const float height = REFERENCE_SIZE.x * windowSize.y / windowSize.x;
    canvasSize = {REFERENCE_SIZE.x, std::clamp(height, REFERENCE_SIZE.y, REFERENCE_SIZE.y * MAX_HEIGHT_FACTOR)};
    root->SetSize(canvasSize);
}

Transform Scene::CanvasToWindow() const {
    // In a 1920 by 1080 window the smaller ratio is 0.5625, so the canvas covers 607.5 pixels
    // across and the left border of 656.25 rounds to 656. The negative y scale turns upward y into
    // downward.
    const float scale = std::min(windowSize.x / canvasSize.x, windowSize.y / canvasSize.y);
    const Vec2 border = (windowSize - canvasSize * scale) / 2;
    return Transform::From({std::round(border.x), windowSize.y - std::round(border.y)}, 0, {scale, -scale});
}

void Scene::SetBackdrop(const std::string& address) {
    backdrop = Content::Instance().FindSprite(address);
}

Node* Scene::HitTest(Vec2 point) {
    return HitTest(*root, point);
}

// Goes against the drawing order, last child first and children before their node, so the topmost
// hit wins. Disabled input shuts out the whole subtree, a point outside a clipping node only its
// children.
Node* Scene::HitTest(Node& node, Vec2 point) {
    if (!node.activeSelf || !node.isInputEnabled) return nullptr;
    if (!node.clipsChildren || node.ContainsCanvasPoint(point)) {
        for (auto child = node.children.rbegin(); child != node.children.rend(); ++child) {
            if (Node* hit = HitTest(**child, point)) return hit;
        }
    }
    return node.isRaycastTarget && node.IsHit(point) ? &node : nullptr;
}

void Scene::CollectActive(Node& node) {
    activeNodes.push_back(&node);
    for (const auto& child : node.children) {
        if (child->activeInHierarchy) CollectActive(*child);
    }
}

void Scene::StartNodes() {
    while (!waitingToStart.empty()) {
        // Start may queue more nodes, so the list is moved out before the walk and the outer loop
        // repeats until none wait.
        for (const Weak<Node>& node : std::exchange(waitingToStart, {})) {
            if (node && node->activeInHierarchy && !std::exchange(node->isStarted, true)) node->Start();
        }
    }
}

void Scene::UpdateNodes() {
    StartNodes();
    if (std::exchange(isActiveListStale, false)) {
        activeNodes.clear();
        CollectActive(*root);
    }
    // A node that is destroyed meanwhile is inactive, and its memory lasts until the frame ends.
    for (Node* node : activeNodes) {
        if (node->activeInHierarchy && node->clipPlayer) node->clipPlayer->Advance();
        // Tested again because the clip may have deactivated the node.
        if (node->activeInHierarchy) node->Update();
    }
}

void Scene::FinishFrame() {
    StartNodes();
    root->RebuildLayout();
    // Freeing a node can release instances, which destroys more.
    while (!destroyed.empty()) std::exchange(destroyed, {});
}

void Scene::Draw(Painter& painter) {
    root->RebuildLayout();
    const Transform toWindow = CanvasToWindow();
    const Rect column = toWindow.Bounds({{}, canvasSize});
    if (backdrop && (windowSize - column.size).Length() > 1) {
        painter.state.transform = Transform::From({0, windowSize.y}, 0, {1, -1});
        const Color dimmed{0.55f, 0.55f, 0.55f};
        painter.Cover(*backdrop, {{}, windowSize}, {dimmed, dimmed});
    }
    painter.BeginCanvas(toWindow, column);
    Draw(*root, painter);
}

void Scene::Draw(Node& node, Painter& painter) {
    if (!node.activeSelf || node.alpha <= 0) return;
    const Painter::State outer = painter.state;
    Painter::State& state = painter.state;
    state.transform = outer.transform * node.ToParent();
    const Rect rect = node.PlacedRect();
    if (node.drawnScale != 1) {
        const Vec2 factors{node.drawnScale, node.drawnScale};
        // Scales about the centre: with the centre at 100 and a factor of 1.2 the shift is -20,
        // and 100 * 1.2 - 20 is 100 again. Children inherit this.
        state.transform = state.transform * Transform::From(rect.Center() * (1 - node.drawnScale), 0, factors);
    }
    state.alpha *= std::min(node.alpha, 1.0f);
    state.isGray = state.isGray || node.isGray;

    const Rect reach = rect.Inset({-OVERHANG, -OVERHANG, -OVERHANG, -OVERHANG});
    // Only a node in a layout's flow can be skipped here, and its children are skipped with it.
    if (!Layout::IsInFlow(node) || !state.transform.Bounds(reach).Intersect(state.clip).IsEmpty()) {
        const Color tint = node.color * node.backgroundColor.value_or(Color());
        if (node.background) painter.DrawSprite(*node.background, rect, {tint, tint});
        if (node.backgroundColor) painter.Fill(rect, {tint, tint});
        // Set after the background is drawn, so it limits only the node's own drawing and its
        // children.
        if (node.clipsChildren) painter.Clip(rect, node.clipSoftness);
        const Painter::State inner = state;
        node.Draw(painter);
        // Whatever node.Draw did to the state must not reach the children.
        state = inner;
        if (node.layersChildren) painter.BeginLayered();
        for (const auto& child : node.children) {
            if (node.layersChildren) painter.NextLayered();
            Draw(*child, painter);
        }
        if (node.layersChildren) painter.EndLayered();
    }
    state = outer;
}
