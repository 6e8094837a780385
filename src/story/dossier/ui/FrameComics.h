#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/MenuBase.h"

struct ComicsData;

/// One issue of the comics, a page at a time. "Next" on the last page closes it.
class FrameComics : public MenuBase {
public:
    void Init(const ComicsData& comics);
    void Show() override;
    void Hide() override;

private:
    void Awake() override;

    void ShowPage(int idx);
    void OnBtnPrevClick();
    void OnBtnNextClick();

    Image& page = Find<Image>("page");
    Text& pageNumber = Find<Text>("pageNumber");
    Node& controlsEffect = Find("controlsEffect");
    const ComicsData* data = nullptr;
    int pageIdx = 0;
};
