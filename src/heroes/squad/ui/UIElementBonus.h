#pragma once

#include "engine/ui/Image.h"
#include "shell/widgets/TextCounter.h"

struct ElementData;

/// What the heroes of one element add to the squad's power, as a number and as a bar beside the strongest element's.
class UIElementBonus : public Node {
public:
    void Init(const ElementData& shownElement);
    /// Starts the bar towards its new length from wherever it is.
    void Refresh();
    bool IsUpdating() const { return growth.IsRunning(); }

    Event<> onUpdateDone;

protected:
    void Configure(Attributes& attributes) override;

private:
    Image& fill = Find<Image>("fill");
    TextCounter& value = Find<TextCounter>("value");

    const ElementData* element = nullptr;
    float timer = 0;
    TweenChain growth;
};
