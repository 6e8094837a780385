/*
 * Fills in a choice item's captions, and keeps a switch's label, handle position and handle colour
 * in step with its value.
 */
#include "shell/controls/UIToggle.h"

REGISTER_NODE(UIToggle);
REGISTER_NODE(UISwitchToggle);

namespace {

constexpr float SWITCH_SECONDS = 0.4f;

}  // namespace

void UIToggle::Init(std::string itemId, const std::string& caption) {
    id = std::move(itemId);
    SetCaption(caption);
}

void UIToggle::SetCaption(const std::string& caption) {
    for (Text* text : FindAll<Text>()) {
        if (text->NodeId() == "caption") text->SetText(caption);
    }
}

void UISwitchToggle::Configure(Attributes& attributes) {
    Toggle::Configure(attributes);
    attributes("handleActiveColor", handleActiveColor);
    attributes("handlePassiveColor", handlePassiveColor);
}

void UISwitchToggle::OnEnable() {
    ShowValue();
    // Jumps to the end of the tweens, so that a switch that appears is already settled instead of
    // sliding.
    handle.CompleteTweens();
}

void UISwitchToggle::ShowValue() {
    Toggle::ShowValue();
    caption.SetKey(IsOn() ? "UIToggle.On" : "UIToggle.Off");
    handle.StopTweens();
    // The layout places the handle at its "Off" position, and "On" mirrors it: (40, 0) becomes
    // (-40, 0).
    handle.Tween()
        .RealTime()
        .MoveTo(IsOn() ? -handlePosition : handlePosition, SWITCH_SECONDS, Ease::IN_OUT_BACK)
        .With()
        .On(handleImage)
        .ColorTo(IsOn() ? handleActiveColor : handlePassiveColor, SWITCH_SECONDS);
}
