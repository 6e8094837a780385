#pragma once

#include "engine/base/Singleton.h"
#include "engine/scene/Node.h"

/// The tree of nodes, and the canvas that it fills.
class Scene : public Singleton<Scene> {
public:
    static constexpr Vec2 REFERENCE_SIZE{1080, 1920};

    Scene();
    ~Scene();

    /// Covers the canvas.
    Node& Root() const { return *root; }

    /// The canvas is as wide as the reference size and at least as high, and is centred in the window.
    Vec2 CanvasSize() const { return canvasSize; }
    /// In pixels.
    void SetWindowSize(Vec2 pixels);
    /// From the canvas to the window's pixels, which count down from the top left.
    Transform CanvasToWindow() const;
    /// The sprite that covers the window around the canvas.
    void SetBackdrop(const std::string& address);

    /// The topmost raycast target at a canvas point.
    Node* HitTest(Vec2 point);

    void UpdateNodes();
    /// Starts the nodes that have just appeared, lays everything out and frees the destroyed.
    void FinishFrame();
    void Draw(Painter& painter);
    /// Frees every node, calling no hook.
    void Clear();

private:
    friend class Node;

    void FitCanvas();
    void StartNodes();
    void CollectActive(Node& node);
    static Node* HitTest(Node& node, Vec2 point);
    static void Draw(Node& node, Painter& painter);

    std::unique_ptr<Node> root;
    Vec2 windowSize = REFERENCE_SIZE;
    Vec2 canvasSize;
    const Sprite* backdrop = nullptr;
    std::vector<Node*> activeNodes;
    bool isActiveListStale = true;
    std::vector<Weak<Node>> waitingToStart;
    std::vector<std::unique_ptr<Node>> destroyed;
};
