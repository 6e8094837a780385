#pragma once

#include "engine/scene/Node.h"

/// One of the panels that `UIInfoPopup` shows in turn. Its layout holds a `PopupWindow`, whose close button the base
/// binds.
class InfoPanel : public Node {
public:
    InfoPanel();

protected:
    /// Closes the popup if it is on top, and says whether it did: buy only under `if (Close(true))`.
    bool Close(bool isPurchase);
};
