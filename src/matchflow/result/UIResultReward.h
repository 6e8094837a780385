#pragma once

#include "core/definitions/Currency.h"
#include "core/definitions/TierData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/widgets/TextCounter.h"

/// One slot of the result's rewards. The slot for crowns explains itself when tapped.
class UIResultReward : public Button {
public:
    /// NONE leaves the slot empty. A negative count is a loss.
    void Init(Currency::Type type, int count);
    /// Collection keys of that rank, counted without a sign.
    void Init(TierData::Rarity rarity, int count);

private:
    void Configure(Attributes& attributes) override;
    void Awake() override;

    /// The amount, written after a delay; none for 0.
    void ShowValue(int count, const std::string& prefix, bool hasHelp);

    Node& frame = Find("frame");
    Image& icon = Find<Image>("icon");
    TextCounter& value = Find<TextCounter>("value");
    Node& faq = Find("faq");
    float valueDelay = 0;
};
