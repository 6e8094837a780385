#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

/// One avatar, frame or flag to try on. The one in preview shrinks to `displayedScale` inside its marker.
class UIPersonalizationItem : public Button {
public:
    void Init(const std::string& itemId, const std::string& sprite);
    void Refresh(bool isDisplayed, bool isLocked);

protected:
    void Configure(Attributes& attributes) override;

private:
    Image& icon = Find<Image>("icon");
    Node& active = Find("active");
    Node& blocked = Find("blocked");
    float displayedScale = 1;
};
