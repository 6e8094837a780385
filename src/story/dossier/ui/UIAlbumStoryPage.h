#pragma once

#include "engine/ui/Button.h"
#include "shell/controls/UIScroll.h"

struct ComicsData;

/// One issue of the comics. A tap opens it in the viewer.
class UIDossierComicsItem : public Button {
public:
    void Init(const ComicsData& comicsData);

private:
    void Awake() override;

    const ComicsData* data = nullptr;
};

/// The list of every issue.
class UIAlbumStoryPage : public UIScroll {
private:
    void OnEnable() override;
};
