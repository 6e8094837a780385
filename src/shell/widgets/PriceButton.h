#pragma once

#include "core/definitions/Currency.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// A button that shows what it costs. `caption.key` puts a word before the price.
class PriceButton : public Button {
public:
    /// A price in real money looks unavailable, but the button still answers, so that its offer can say why.
    void SetPrice(Currency::Type type, int amount);
    /// Says so, in place of a price.
    void SetFree();

private:
    void Start() override { caption.SetActive(!caption.GetText().empty()); }

    Text& caption = Find<Text>("caption");
    Image& currency = Find<Image>("currency");
    Text& price = Find<Text>("price");
};
