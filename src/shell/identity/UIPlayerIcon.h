#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

struct GameLog;

/// A player's avatar with frame, flag and premium mark. Size it with `zoom`.
///
/// With `own="true"` it follows the device's player by itself; with `isClickable="true"` a tap opens the bag.
class UIPlayerIcon : public Button {
public:
    /// Shows the player who recorded the match.
    void Init(const GameLog& log);
    /// Shows the device's player.
    void InitOwn();

    // An empty id means the default; an unknown one changes nothing.
    void SetAvatar(const std::string& avatarId);
    void SetFrame(const std::string& frameId);
    void SetFlag(const std::string& flagId);
    void SetPremiumFrame(bool isPremium) { premium.SetActive(isPremium); }

protected:
    void Configure(Attributes& attributes) override;
    void Awake() override;
    void OnEnable() override;

private:
    Image& avatar = Find<Image>("avatar");
    Image& frame = Find<Image>("frame");
    Image& flag = Find<Image>("flag");
    Node& premium = Find("premium");
    bool isOwn = false;
    bool isClickable = false;
};
