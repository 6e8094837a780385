#pragma once

#include "core/definitions/ArenaData.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "shell/MenuBase.h"

/// One mission in the archive. A tap makes a cleared mission, or the next one, the current one and closes the archive.
class UIPveArchiveMission : public Button {
public:
    void Init(const PveData& mission);

private:
    void Awake() override;

    bool IsPlayable() const;
    void Choose();

    const PveData* pveData = nullptr;
};

/// A district, with a row for each of its missions.
class UIPveArchiveDistrict : public Node {
public:
    void Init(const ArenaData::District& districtData, const std::vector<const PveData*>& pveMissions);
};

/// Every mission of the campaign, by district.
class UIPveArchive : public MenuBase {
public:
    /// Opens at the current mission's district.
    void Show() override;
    void Hide() override;

private:
    ScrollView& scroll = Find<ScrollView>("scroll");
};
