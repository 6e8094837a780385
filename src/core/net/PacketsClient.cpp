#include "core/net/PacketsClient.h"

#include "core/UserData.h"
#include "engine/base/Math.h"
#include "heroes/personalization/Personalization.h"
#include "progression/road/Progress.h"
#include "seasonpass/HeroPass.h"

namespace PacketsClient {

namespace {

/// The search aims at the player's strength in the last duel; one who has grown since is not offered less than this.
constexpr float LEAST_SHARE_OF_OWN = 0.9f;

}  // namespace

RequestLog RequestLog::Own() {
    const Progress& road = Progress::Instance();
    RequestLog window;
    for (const Progress::Step& step : road.Steps()) {
        if (step.value > road.Value()) {
            window.maxStrength = step.strength;
            break;
        }
        if (step.strength != 0) window.minStrength = step.strength;
    }
    const int least = RoundToInt(LEAST_SHARE_OF_OWN * static_cast<float>(UserData::Instance().Strength()));
    window.minStrength = std::max(window.minStrength, least);
    return window;
}

Look Look::Own() {
    const Personalization& look = Personalization::Instance();
    return {look.Avatar(), look.Frame(), look.Flag(), HeroPass::Instance().IsPremium()};
}

LeaguePlayer LeaguePlayer::Own(int score) {
    return {score, UserData::Instance().Name(), Look::Own()};
}

}  // namespace PacketsClient
