/*
 * Takes the item's id and picture once in Init, while Refresh sets marks, scale and fading from
 * its two flags and keeps neither.
 */
#include "heroes/personalization/ui/UIPersonalizationItem.h"

REGISTER_NODE(UIPersonalizationItem);

void UIPersonalizationItem::Configure(Attributes& attributes) {
    Button::Configure(attributes);
    attributes("displayedScale", displayedScale);
}

void UIPersonalizationItem::Init(const std::string& itemId, const std::string& sprite) {
    SetNodeId(itemId);
    icon.SetSprite(sprite);
}

void UIPersonalizationItem::Refresh(bool isDisplayed, bool isLocked) {
    active.SetActive(isDisplayed);
    blocked.SetActive(isLocked);
    icon.SetScale(isDisplayed ? displayedScale : 1);
    // A locked item fades only while it is not the displayed one.
    icon.SetAlpha(isLocked && !isDisplayed ? 0.45f : 1);
}
