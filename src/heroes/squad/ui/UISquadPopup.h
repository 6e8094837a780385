#pragma once

#include "engine/scene/Node.h"

/// The squad tab's small menu. A tap beside it puts it away.
class UISquadPopup : public Node {
public:
    bool OnPointerClick(const PointerEvent& event) override;

private:
    void Awake() override;
};
