#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct ElementData;

/// A tile with the number of them still to clear.
class UITileOrder : public Node {
public:
    void Refresh(const ElementData& element, int left);

private:
    Image& tile = Find<Image>("tile");
    Text& count = Find<Text>("count");
};
