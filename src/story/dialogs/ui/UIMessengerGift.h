#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct GiftData;

/// A gift and how many of it the player has.
class UIMessengerGift : public Node {
public:
    /// Grey when the player has none.
    void Init(const GiftData& data);
    /// Against the number that an answer costs.
    void Init(const GiftData& data, int maxCount);

private:
    Image& icon = Find<Image>("icon");
    Text& caption = Find<Text>("caption");
};
