#pragma once

#include "engine/scene/Node.h"

/// The local board in its frame, which heats up with the combo.
class UIGameField : public Node {
public:
    /// `idx` is the combo level and `t` what is left of its time, from 1 down to 0.
    void UpdateColors(int idx, float t);

    /// Lies over the board during the countdown.
    Node& cover = Find("cover");

protected:
    void Configure(Attributes& attributes) override;

private:
    /// A part whose colour goes from the one in its layout to `end`.
    struct Layer {
        Node& node;
        Color start = node.GetColor();
        Color end;
    };

    Layer field{Find("ground")};
    Layer outline1{Find("outline1")};
    Layer outline2{Find("outline2")};
};
