/*
 * Draws a button from two inputs, the press state and the selected flag. Either one changing leads
 * to `OnStateChange`, which works the whole look out afresh: it shows or hides the optional parts,
 * shifts the shadow and outline, and applies the theme styles. The look therefore never depends on
 * the order of earlier changes, except where a style is left empty.
 */
#include "shell/controls/UIButton.h"

#include "engine/ui/Text.h"

REGISTER_NODE(UIButton);

const std::string& UIButtonSettings::Styles::For(bool isActive, bool isDisabled) const {
    // Selected beats disabled, and an empty style drops through to the next test: a button both
    // selected and disabled, with no active style, takes the disabled one.
    if (isActive && !active.empty()) return active;
    if (isDisabled && !disabled.empty()) return disabled;
    return normal;
}

void UIButtonSettings::Configure(Attributes& attributes) {
    attributes("normalStyle", button.normal);
    attributes("activeStyle", button.active);
    attributes("disabledStyle", button.disabled);
    attributes("normalLabelStyle", label.normal);
    attributes("activeLabelStyle", label.active);
    attributes("disabledLabelStyle", label.disabled);
    attributes("shadowClickOffset", shadowClickOffset);
    attributes("shadowNormalOffset", shadowNormalOffset);
    attributes("outlineClickOffset", outlineClickOffset);
    attributes("outlineNormalOffset", outlineNormalOffset);
}

void UIButton::Configure(Attributes& attributes) {
    Button::Configure(attributes);
    settings.Configure(attributes);
}

void UIButton::SetActiveLook(bool active) {
    isActive = active;
    OnStateChange();
}

// It replaces the button's own look altogether: no dip, no grey, no disabled background.
void UIButton::OnStateChange() {
    const bool isPressed = GetState() == State::PRESSED;
    const bool isDisabled = GetState() == State::DISABLED;
    const bool isAtRest = !isPressed && !isDisabled;

    ShowPart("on", isActive);
    ShowPart("off", !isActive);
    ShowPart("glow", isAtRest && !isActive);
    ShowPart("glowActive", isAtRest && isActive);
    ShowPart("press", isPressed);
    if (Node* shadow = TryFind("shadow")) {
        shadow->SetY(isPressed ? settings.shadowClickOffset : settings.shadowNormalOffset);
    }
    if (Node* outline = TryFind("outline")) {
        // The outline stays at its click offset while the button is selected, whereas the shadow
        // returns once the press ends.
        outline->SetY(isPressed || isActive ? settings.outlineClickOffset : settings.outlineNormalOffset);
    }

    // An empty result means that not even `normal` is set; the style applied before then stays.
    if (const auto& style = settings.button.For(isActive, isDisabled); !style.empty()) ApplyStyle(style);
    if (const auto& style = settings.label.For(isActive, isDisabled); !style.empty()) Label().ApplyStyle(style);
}

void UIButton::ShowPart(std::string_view id, bool isShown) {
    // A layout may omit any part, so a missing one is skipped.
    if (Node* part = TryFind(id)) part->SetActive(isShown);
}
