#pragma once

#include "engine/scene/Node.h"

class TrialData;

/// A part of the in-match screen that belongs to timed events.
class TrialWidget : public Node {
public:
    /// Shows the widget if it serves `trial`, which has set its boards up already. Null is a match without an event.
    virtual void Show(TrialData* trial) = 0;
};

/// The widget of the mode `Mode`, and of those derived from it.
template <class Mode>
class ModeWidget : public TrialWidget {
public:
    void Show(TrialData* trial) final {
        Mode* served = dynamic_cast<Mode*>(trial);
        if (served) mode = served;
        SetActive(served != nullptr);
        if (served) Init();
    }

protected:
    /// Shows the start of a match, and listens to the mode.
    virtual void Init() = 0;

    /// The mode served last. It outlasts its match, because the widget goes on hearing its events.
    Mode* mode = nullptr;
};
