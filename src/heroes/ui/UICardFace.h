#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct HeroData;
struct TierData;

/// The colour of a tier's frames and lights.
Color TierColor(const TierData& tier);

/// The picture side of a card: a hero's bust on the element's colour in the rank's frame, or any other prize.
class UICardFace : public Node {
public:
    void ShowHero(const HeroData& hero, const TierData& tier);
    void ShowPrize(const std::string& iconAddress);
    /// Shows the hero as a dark shape on a grey card.
    void SetLocked(bool isLocked);

private:
    void ShowParts(bool isHero);

    Node& plate = Find("plate");
    Node& ground = Find("ground");
    Image& icon = Find<Image>("icon");
    Image& prize = Find<Image>("prize");
    Node& marks = Find("marks");
    Image& element = Find<Image>("element");
    Image& rankIcon = Find<Image>("rankIcon");
    Text& heroName = Find<Text>("heroName");
};
