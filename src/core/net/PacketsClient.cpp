#include "core/net/PacketsClient.h"

#include "core/UserData.h"
#include "heroes/personalization/Personalization.h"
#include "progression/road/Progress.h"
#include "seasonpass/HeroPass.h"

namespace PacketsClient {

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
