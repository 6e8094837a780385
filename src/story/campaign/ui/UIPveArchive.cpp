/*
 * Lists the campaign's missions by district and lets the player pick one that is cleared or next.
 * Show builds a block per district, each block fills a slot per mission, and Hide destroys them
 * all. A chosen slot writes PvE::Current and closes the menu, so whoever opened it can read the
 * choice from there.
 */
#include "story/campaign/ui/UIPveArchive.h"

#include "core/GameData.h"
#include "story/campaign/PvE.h"
#include "story/campaign/ui/UIMissionReward.h"

REGISTER_NODE(UIPveArchiveMission);
REGISTER_NODE(UIPveArchiveDistrict);
REGISTER_NODE(UIPveArchive);

void UIPveArchiveMission::Awake() {
    BindButton(*this, [this] { Choose(); });
}

void UIPveArchiveMission::Init(const PveData& mission) {
    // Stored first, as IsPlayable reads it further down.
    pveData = &mission;
    const PvE& campaign = PvE::Instance();
    const MissionData* data = campaign.GetMissionData(mission);
    const bool isCleared = campaign.IsMissionComplete(mission.id);
    Find<Text>("title").SetKey(Format("PvE.Mission{}", mission.id));
    Find<Text>("strength").SetText(data ? data->strength : 0);
    Find("done").SetActive(isCleared);
    // Cleared missions are playable too, so without the first test each of them would be marked as
    // next.
    Find("next").SetActive(!isCleared && IsPlayable());
    Find("info").SetActive(!IsPlayable());

    UIMissionReward& prize = Find<UIMissionReward>("prize");
    prize.Init(data);
    const char* look = isCleared ? "missionDone" : IsPlayable() ? "missionCurrent" : "missionNotDone";
    // ShowsHero reflects what prize.Init has just set up, so the order matters. A hero reward
    // overrides the look for progress.
    Find("back").ApplyStyle(prize.ShowsHero() ? "missionAgent" : look);
}

bool UIPveArchiveMission::IsPlayable() const {
    const PvE& campaign = PvE::Instance();
    // Compared by address, so Init must be given the campaign's own mission object and not a copy.
    return campaign.IsMissionComplete(pveData->id) || pveData == &campaign.NextMission();
}

void UIPveArchiveMission::Choose() {
    if (!IsPlayable()) return;
    // The choice must be stored before closing, because MenuStory refills itself from it when the
    // archive closes.
    PvE::Instance().Current().Init(*pveData);
    Ancestor<MenuBase>()->Close();
}

void UIPveArchiveDistrict::Init(const ArenaData::District& districtData,
                                const std::vector<const PveData*>& pveMissions) {
    Find<Image>("icon").SetSprite(districtData.icon);
    Find<Text>("title").SetKey("PvE.Point" + districtData.id);
    Find<Text>("description").SetKey("PvE.PointDescription" + districtData.id);
    Find("missions").Populate<UIPveArchiveMission>(pveMissions, [](UIPveArchiveMission& slot, const PveData* mission) {
        slot.Init(*mission);
    });
}

void UIPveArchive::Show() {
    MenuBase::Show();
    PvE& campaign = PvE::Instance();
    const Node* currentBlock = nullptr;
    for (const ArenaData* arena : GameData::Instance().arenas) {
        for (int idx = 0; idx < Count(arena->districts); ++idx) {
            // Districts are matched to missions by their position in the arena's list; their
            // string id serves only for the texts.
            const std::vector<const PveData*> missions = campaign.GetMissionsByDistrict(*arena, idx);
            UIPveArchiveDistrict& block = scroll.Content().Add<UIPveArchiveDistrict>();
            block.Init(arena->districts[idx], missions);
            if (std::ranges::count(missions, campaign.Current().pveData) > 0) currentBlock = &block;
        }
    }
    // Centred only after the loop, when all the blocks that make up the content are in place.
    scroll.SetOffset(currentBlock ? scroll.OffsetCentering(*currentBlock) : 0);
}

void UIPveArchive::Hide() {
    // Show only adds blocks, so leaving them here would list every district twice next time.
    scroll.Content().DestroyChildren();
    MenuBase::Hide();
}
