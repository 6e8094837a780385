#include "shell/controls/UIDropdown.h"

#include "engine/scene/Scene.h"

REGISTER_NODE(UIDropdown);

void UIDropdown::Configure(Attributes& attributes) {
    Button::Configure(attributes);
    attributes("maxScrollHeight", maxScrollHeight);
}

void UIDropdown::Awake() {
    OnClick([this] { ToggleList(); });
    blocker.OnClick([this] { ToggleList(); });
}

void UIDropdown::ToggleList() {
    blocker.SetActive(!IsListActive());
    if (!IsListActive()) return;

    // The list must cover whatever comes after the button, so it moves to the top of the scene with its blocker.
    if (blocker.Parent() == this) blocker.SetParent(Scene::Instance().Root());
    blocker.BringToFront();
    list.SetWidth(Size().x);
    scroll.SetHeight(std::min(maxScrollHeight, scroll.Content().Size().y));
    list.SetCanvasPosition(CanvasRect().At({0.5f, 0}));
}

void UIDropdown::OnDisable() {
    Button::OnDisable();
    blocker.SetActive(false);
}

void UIDropdown::OnDestroy() {
    if (blocker.Parent() != this) blocker.Destroy();
}
