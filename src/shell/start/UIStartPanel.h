#pragma once

#include "engine/ui/Button.h"

/// A drawer that its arrow opens to the height of its content, and closes again.
class UIStartPanel : public Node {
protected:
    void Configure(Attributes& attributes) override;

private:
    void Awake() override;
    void Update() override;
    float OpenHeight() const;
    void OnBtnArrowClick();

    Button& btnArrow = Find<Button>("btnArrow");
    Node& content = Find("content");
    float closedHeight = 0;
    /// The room that the open drawer needs besides its content.
    float deltaHeight = 0;
    bool isOpen = false;
};
