#include "seasonpass/ui/MenuHeroPass.h"

#include "core/UserData.h"
#include "core/services/SfxPlayer.h"
#include "core/services/TimeString.h"
#include "seasonpass/HeroPass.h"

REGISTER_NODE(MenuHeroPass);

void MenuHeroPass::Show() {
    SfxPlayer::Instance().PlayShowPopup();
    MenuBase::Show();
    rewardsPage.Init();
}

void MenuHeroPass::Hide() {
    SfxPlayer::Instance().PlayClosePopup();
    rewardsPage.Clear();
    MenuBase::Hide();
}

void MenuHeroPass::Update() {
    const HeroPass& pass = HeroPass::Instance();
    points.SetCount(std::clamp(pass.CurrentStepPoints(), 0, pass.StepPoints()), pass.StepPoints());
    // The time has a line of its own, so that a wrap can never part its days from its hours.
    timeLeft.SetText(Tr("Heropass.SeasonEnds") + '\n' +
                     TimeString::GetTimeStringShort(pass.MonthTime() - UserData::Time()));
}
