#pragma once

#include "engine/anim/Skeleton.h"
#include "engine/ui/Text.h"

/// A word of praise that bursts over the board and leaves by itself after the layout's `timer` seconds.
class BoardCheer : public Node {
public:
    void Hide() { SetActive(false); }

protected:
    void Configure(Attributes& attributes) override;

    /// Shows the cheer with no animation yet, for its whole time again.
    void Restart();
    /// Plays the animation after those before it, under the text of that key.
    void Queue(const std::string& animation, const std::string& textKey);

private:
    Skeleton& anim = Find<Skeleton>("anim");
    Text& caption = Find<Text>("caption");
    float timer = 1;
};
