/*
 * Switches a button between two states. `Set` is the one path for changes after configuration: it
 * turns the rest of the group off first, then shows the value and notifies.
 */
#include "engine/ui/Toggle.h"

void Toggle::Configure(Attributes& attributes) {
    Button::Configure(attributes);
    attributes("on", isOn);
    // The qualified call bypasses overrides in derived classes.
    Toggle::ShowValue();
}

void Toggle::Set(bool on, bool notifies) {
    if (isOn == on) return;
    isOn = on;
    if (const auto* group = Ancestor<ToggleGroup>(); group && on) {
        for (Toggle* other : group->FindAll<Toggle>()) {
            // Toggles that belong to a nested group are left alone.
            if (other != this && other->Ancestor<ToggleGroup>() == group) other->Set(false, notifies);
        }
    }
    ShowValue();
    if (notifies) onValueChange(on);
}

void Toggle::ShowValue() {
    if (Node* part = TryFind("on")) part->SetActive(isOn);
    if (Node* part = TryFind("off")) part->SetActive(!isOn);
}

bool Toggle::OnPointerClick(const PointerEvent& event) {
    if (!IsInteractable()) return true;
    const auto* group = Ancestor<ToggleGroup>();
    // In a group without switch-off, tapping the toggle that is on changes nothing, but the click
    // still reaches `Button`.
    if (!isOn || !group || group->AllowsSwitchOff()) SetOn(!isOn);
    return Button::OnPointerClick(event);
}

void ToggleGroup::Configure(Attributes& attributes) {
    Node::Configure(attributes);
    attributes("allowSwitchOff", allowsSwitchOff);
}
