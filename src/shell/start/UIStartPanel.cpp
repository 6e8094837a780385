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
    return std::max(closedHeight, content.Size().y + deltaHeight);
}

void UIStartPanel::OnBtnArrowClick() {
    constexpr float SLIDE_SECONDS = 0.1f;
    CompleteTweens();
    Tween().SizeTo({SizeDelta().x, isOpen ? closedHeight : OpenHeight()}, SLIDE_SECONDS).Then([this] {
        isOpen = !isOpen;
        btnArrow.SetScale({1, isOpen ? 1.0f : -1.0f});
    });
}
