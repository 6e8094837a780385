#pragma once

#include "engine/ui/Image.h"
#include "shell/widgets/PriceButton.h"

struct HeroPassStep;

/// The stretch of the track that leads up to one step, with the step's number and the button that skips to it.
class UIHeroPassStepProgress : public Node {
public:
    void Refresh(const HeroPassStep& shownStep);

private:
    void Awake() override;
    void RefreshPremium();
    void OnSkipClick() const;

    Image& progress = Find<Image>("fill");
    Image& premium = Find<Image>("premium");
    Node& premiumMark = Find("premiumMark");
    Button& btnPremium = Find<Button>("btnPremium");
    Node& done = Find("done");
    Node& doneTrack = Find("doneTrack");
    Text& number = Find<Text>("number");
    PriceButton& btnSkip = Find<PriceButton>("btnSkip");

    const HeroPassStep* step = nullptr;
};
