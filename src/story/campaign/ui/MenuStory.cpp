/*
 * Shows the briefing of the campaign's current mission and leads on to its story or to the
 * archive. Init reads everything from PvE::Current, so it is run again after the archive may have
 * changed that. Energy alone is refreshed every frame, which keeps the countdown and the play
 * button up to date.
 */
#include "story/campaign/ui/MenuStory.h"

#include "core/UserData.h"
#include "core/services/SfxPlayer.h"
#include "core/services/TimeString.h"
#include "engine/scene/Theme.h"
#include "match/GamePlay.h"
#include "shell/UI.h"
#include "story/campaign/PvE.h"
#include "story/campaign/ui/UIMissionReward.h"
#include "story/campaign/ui/UIPveArchive.h"

REGISTER_NODE(MenuStory);

void MenuStory::Awake() {
    BindButton(btnPlay, [this] { OnBtnPlayClick(); });
    Bind("btnArchive", [this] { OnBtnArchiveClick(); });
}

void MenuStory::Init() {
    PvE& campaign = PvE::Instance();
    const CurrentMission& current = campaign.Current();
    // The current mission must be set by now, as it is used without a null check; its title data
    // may be missing.
    const PveData& mission = *current.pveData;
    Find<Image>("background").SetSprite(mission.arenaData->vnBackground);
    Find<Image>("chapterIcon").SetSprite(mission.Chapter().icon);
    // The position in the whole campaign, counted from 1: index 0 shows as 1.
    Find<Text>("chapterNumber").SetKey("PvE.ChapterNumber", campaign.GetMissionIdx(mission.id) + 1);
    Find<Text>("chapterTitle").SetKey("PvE.Point" + mission.Chapter().id);
    Find<Text>("taskTitle").SetKey(Format("PvE.Mission{}", mission.id));
    Find<Text>("taskCaption").SetKey(Format("PvE.MissionDescription{}", mission.id));
    Find<Text>("conditions").SetKey(Format("ArenaData.Condition{}", current.ArenaIdx() + 1));
    Find<UIMissionReward>("prize").Init(current.data);
    InitStrength(current.data ? current.data->strength : 0);
    RefreshEnergy();
}

void MenuStory::InitStrength(int recommended) {
    const bool isEnough = UserData::Instance().Strength() >= recommended;
    Text& taskStrength = Find<Text>("taskStrength");
    taskStrength.SetText(recommended);
    taskStrength.SetColor(ThemeColor(isEnough ? "good" : "danger"));
    Find("taskStrengthIcon").SetColor(ThemeColor(isEnough ? "white" : "danger"));
}

void MenuStory::RefreshEnergy() {
    const PvE& campaign = PvE::Instance();
    energy.SetText(Format("{}/{}", campaign.Energy(), campaign.MaxEnergy()));
    // This is what keeps a player without energy out, since OnBtnPlayClick does not look at the
    // energy again.
    btnPlay.SetInteractable(campaign.Energy() > 0);

    const TimeSpan wait = campaign.EnergyRefillTime() - UserData::Time();
    // The timer is hidden at full energy, and also once the refill time has passed but the energy
    // has not yet risen, so it never shows a negative wait.
    const bool isRefilling = campaign.Energy() < campaign.MaxEnergy() && wait > TimeSpan();
    energyTimer.SetActive(isRefilling);
    if (isRefilling) energyTimer.SetText(Tr("PvE.EnergyTimer", TimeString::GetTimeString(wait)));
}

void MenuStory::OnBtnPlayClick() {
    SfxPlayer::Instance().PlayEnterArena();
    // The visual novel prepares the rest of the match but not the mode, so it is set here first.
    GamePlay::Instance().SetMode(GamePlay::GameMode::STORY);
    Close();
    UI::Instance().ShowFrameVisualNovel(*PvE::Instance().Current().pveData);
}

void MenuStory::OnBtnArchiveClick() {
    UIPveArchive& archivePopup = UI::Instance().Screen<UIPveArchive>();
    // Set before opening, because choosing a mission there changes PvE::Current and then closes
    // the popup.
    archivePopup.onClose = [this] { Init(); };
    archivePopup.Open();
}
