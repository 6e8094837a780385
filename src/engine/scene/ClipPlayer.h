#pragma once

#include "engine/base/Lifetime.h"
#include "engine/scene/Keyframes.h"

class Node;

/// Plays a node's keyframe clips, one at a time.
class ClipPlayer {
public:
    explicit ClipPlayer(Node& node) : node(node) {}

    /// The node's own clip of that name, or else the theme's, or null.
    const Animation* Find(std::string_view name) const;
    void Play(std::string_view name, Action onEnd);
    void Sample(std::string_view name, float seconds);
    void Stop();
    void Advance();

    /// Plays whenever the node becomes active.
    std::string autoplay;

private:
    bool Select(std::string_view name);
    void Apply() const;

    Node& node;
    const Animation* clip = nullptr;
    /// The node of each track.
    std::vector<Weak<Node>> targets;
    float time = 0;
    bool isPlaying = false;
    Action onComplete;
};
