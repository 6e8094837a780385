#pragma once

#include "core/definitions/Currency.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// One thing in a list of rewards: its picture and how many. Size it with `zoom`.
class UIPopupReward : public Node {
public:
    /// An amount of 0 is not written.
    void Init(const std::string& iconAddress, int amount = 0);
    void Init(Currency::Type type, int amount);
    /// Writes the amount, 0 included.
    void InitCounted(const std::string& iconAddress, int amount);

private:
    Image& icon = Find<Image>("icon");
    Text& count = Find<Text>("count");
};
