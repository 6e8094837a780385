/*
 * Lists the comics issues as cards, filled anew each time the page is enabled, and opens the
 * tapped one in the viewer.
 */
#include "story/dossier/ui/UIAlbumStoryPage.h"

#include "core/GameData.h"
#include "core/services/SfxPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/UI.h"

REGISTER_NODE(UIDossierComicsItem);
REGISTER_NODE(UIAlbumStoryPage);

void UIDossierComicsItem::Awake() {
    OnClick([this] {
        // The card must have been through Init, which sets the issue that this dereferences.
        UI::Instance().ShowComics(*data);
        SfxPlayer::Instance().PlayCardClick();
    });
}

void UIDossierComicsItem::Init(const ComicsData& comicsData) {
    data = &comicsData;
    Find<Image>("cover").SetSprite(data->cover);
    Find<Text>("seriesName").SetKey(data->seriesName);
    Find<Text>("title").SetKey(data->title);
    Find<Text>("description").SetKey(data->description);
    // The code is shown as it stands, while the texts above are keys to be translated.
    Find<Text>("issueCode").SetText(data->issueCode);
}

void UIAlbumStoryPage::OnEnable() {
    Content().Populate<UIDossierComicsItem>(
        GameData::Instance().comics, [](UIDossierComicsItem& item, const ComicsData* issue) { item.Init(*issue); });
    SetOffset(0);
}
