/*
 * Pages through one comics issue while the music is paused. Init must come before Show, which
 * reads the pages.
 */
#include "story/dossier/ui/FrameComics.h"

#include "core/definitions/ComicsData.h"
#include "core/services/SfxPlayer.h"

REGISTER_NODE(FrameComics);

void FrameComics::Awake() {
    Bind("btnPrev", [this] { OnBtnPrevClick(); });
    Bind("btnNext", [this] { OnBtnNextClick(); });
}

void FrameComics::Init(const ComicsData& comics) {
    data = &comics;
    Find<Text>("title").SetKey(comics.title);
}

void FrameComics::Show() {
    MenuBase::Show();
    ShowPage(0);
    SfxPlayer::Instance().PauseMusic();
}

void FrameComics::Hide() {
    SfxPlayer::Instance().UnpauseMusic();
    MenuBase::Hide();
}

void FrameComics::ShowPage(int idx) {
    pageIdx = idx;
    // An issue without pages gets an empty sprite instead of a read past the end.
    page.SetSprite(idx < Count(data->pages) ? data->pages[idx] : "");
    pageNumber.SetText(Format("{}/{}", idx + 1, data->pages.size()));
    // Replays the entrance.
    controlsEffect.SetActive(false);
    controlsEffect.SetActive(true);
}

void FrameComics::OnBtnPrevClick() {
    if (pageIdx > 0) ShowPage(pageIdx - 1);
}

void FrameComics::OnBtnNextClick() {
    // Of 3 pages, index 1 moves on to 2; from 2 the sum reaches 3 and the viewer closes.
    if (pageIdx + 1 < Count(data->pages)) return ShowPage(pageIdx + 1);
    Close();
}
