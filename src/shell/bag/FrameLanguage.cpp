#include "shell/bag/FrameLanguage.h"

#include "core/UserData.h"
#include "core/services/Localization.h"
#include "matchflow/tutorial/Tutorial.h"
#include "shell/UI.h"
#include "shell/main/MenuMain.h"

REGISTER_NODE(UILanguageItem);
REGISTER_NODE(FrameLanguage);

void UILanguageItem::Init(const std::string& id) {
    langId = id;
    SetNodeId(id);
    Find<Text>("langName").SetText(id);
    Refresh();
}

void UILanguageItem::Refresh() {
    SetActiveLook(TextTable::Instance().Language() == langId);
}

void FrameLanguage::Awake() {
    Bind("btnOk", [this] { Close(); });
}

void FrameLanguage::Start() {
    for (const LocalizationData& language : Localization::Instance().data) {
        UILanguageItem& item = langs.Add<UILanguageItem>();
        item.Init(language.langId);
        item.OnClick([this, &language] { ChangeLanguage(language.langId); });
    }
}

void FrameLanguage::Show() {
    PopupBase::Show();
    Refresh();
}

void FrameLanguage::Hide() {
    PopupBase::Hide();
    UserData::Instance().settings.Save();
    // Pip's welcome takes every touch, so it waits until the language is chosen, and then speaks it. The first duel's
    // lesson follows the welcome, or at once where the welcome is done.
    const auto showPlay = [] {
        Tutorial::Instance().Show(Tutorial::StepType::PLAY, &UI::Instance().Screen<MenuMain>().frameMain.btnPlay);
    };
    Tutorial::Instance().Show(Tutorial::StepType::LANGUAGE, {}, showPlay);
    showPlay();
}

void FrameLanguage::ChangeLanguage(const std::string& langId) {
    if (!IsOnTop()) return;
    UserData::Instance().settings.Change(&Settings::languageId, langId);
    StartRoutine(SwitchLanguage());
}

Routine FrameLanguage::SwitchLanguage() {
    // The switch blocks while the texts load, so the cover gets a frame in which to be drawn.
    loadingScreen.SetActive(true);
    co_await NextFrame();
    Localization::Instance().SetLocalization(UserData::Instance().settings.languageId);
    Refresh();
}

void FrameLanguage::Refresh() {
    loadingScreen.SetActive(false);
    for (UILanguageItem* item : langs.Children<UILanguageItem>()) item->Refresh();
}
