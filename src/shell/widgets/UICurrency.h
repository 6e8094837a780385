#pragma once

#include "core/definitions/Currency.h"
#include "engine/ui/Image.h"
#include "shell/widgets/TextCounter.h"

/// One of the player's balances, which it follows by itself. A layout chooses it with `currency="gold"`; a part
/// "info", if there is one, shows the currency's name.
class UICurrency : public Node {
public:
    void Init(Currency::Type newType);
    Currency::Type GetType() const { return type; }

protected:
    void Configure(Attributes& attributes) override;
    void OnEnable() override { Init(type); }
    // Polled, because keys change without an event.
    void Update() override { SetValue(true); }

private:
    void SetValue(bool animate);

    Image& icon = Find<Image>("icon");
    TextCounter& caption = Find<TextCounter>("caption");
    Text* info = TryFind<Text>("info");
    Currency::Type type = Currency::Type::NONE;
};
