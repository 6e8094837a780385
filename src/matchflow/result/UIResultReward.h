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
    /// Collection keys of that rank.
    void Init(TierData::Rarity rarity, int count);

private:
    void Configure(Attributes& attributes) override;
    void Awake() override;

    void Fill(const std::string& picture, int count, bool hasHelp);

    Node& frame = Find("frame");
    Image& icon = Find<Image>("icon");
    TextCounter& value = Find<TextCounter>("value");
    Node& faq = Find("faq");
    float valueDelay = 0;
};
