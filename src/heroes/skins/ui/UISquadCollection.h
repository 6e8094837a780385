#pragma once

#include "engine/scene/Node.h"

struct CollectionData;
struct HeroData;
struct SkinData;

/// Which skins the player wants to see.
struct SkinFilter {
    std::vector<const HeroData*> heroes;
    bool showOwned = true;
    bool showLocked = true;

    bool Passes(const SkinData& skin) const;
};

/// The skins of one collection under its name. It hides itself while the filter leaves none.
class UISquadCollection : public Node {
public:
    void Init(const CollectionData& collectionData, Action onSkinChange);
    void SetFilters(const SkinFilter& filter);

private:
    Node& slotsContainer = Find("slots");

    std::vector<const SkinData*> skins;
    Action onChange;
};
