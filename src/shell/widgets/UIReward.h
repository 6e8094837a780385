#pragma once

#include "core/definitions/Currency.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// The bubble "+25" that floats up from where something was collected, and then removes itself.
class UIReward : public Node {
public:
    void Init(Currency::Type type, int amount);

private:
    Image& icon = Find<Image>("icon");
    Text& value = Find<Text>("value");
};
