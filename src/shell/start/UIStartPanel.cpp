/*
 * Slides the drawer between its closed height and the height of its content. isOpen flips only
 * when a slide ends, so Update, which lets an open drawer follow its content, must also stay out
 * while a tween runs.
 */
#include "shell/start/UIStartPanel.h"

REGISTER_NODE(UIStartPanel);

void UIStartPanel::Configure(Attributes& attributes) {
    Node::Configure(attributes);
    attributes("closedHeight", closedHeight);
    attributes("deltaHeight", deltaHeight);
}

void UIStartPanel::Awake() {
    SetHeight(closedHeight);
    btnArrow.OnClick([this] { OnBtnArrowClick(); });
}

void UIStartPanel::Update() {
    if (isOpen && !IsTweening()) SetHeight(OpenHeight());
}

float UIStartPanel::OpenHeight() const {
    // With closedHeight 100 and deltaHeight 20, content of 300 opens to 320, but content of 50
    // stays at 100.
    return std::max(closedHeight, content.Size().y + deltaHeight);
}

void UIStartPanel::OnBtnArrowClick() {
    constexpr float SLIDE_SECONDS = 0.1f;
    // Comes before isOpen and the height are read for the new slide.
    CompleteTweens();
    // Only the height: a width of its own would stop the drawer from stretching across its column.
    const auto setHeight = [this](float height) { SetHeight(height); };
    Tween().Value(Size().y, isOpen ? closedHeight : OpenHeight(), SLIDE_SECONDS, setHeight).Then([this] {
        isOpen = !isOpen;
        btnArrow.SetScale({1, isOpen ? 1.0f : -1.0f});
    });
}
