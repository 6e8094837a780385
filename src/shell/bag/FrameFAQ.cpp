/*
 * Fills the help list with one item per FAQ record; a tap on an item opens its article in the
 * reader.
 */
#include "shell/bag/FrameFAQ.h"

#include "core/GameData.h"
#include "core/services/SfxPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/MenuBase.h"
#include "shell/UI.h"

REGISTER_NODE(UIFAQItem);
REGISTER_NODE(FrameFAQ);

void UIFAQItem::Awake() {
    OnClick([this] { OnItemClick(); });
}

void UIFAQItem::OnItemClick() {
    if (!Ancestor<MenuBase>()->IsOnTop()) return;
    UI::Instance().ShowReaderFAQ(*faq);
    SfxPlayer::Instance().PlayCardClick();
}

void UIFAQItem::Init(const FAQData& data) {
    // Only the address is kept, so the record must outlive the item, and `Init` must come before
    // the first tap.
    faq = &data;
    Find<Image>("preview").SetSprite(data.preview);
    Find<Text>("faqName").SetKey("FAQ." + data.title);
    Find<Text>("previewText").SetKey("FAQ." + data.title + "_Preview");
}

void FrameFAQ::Start() {
    Find("items").Populate<UIFAQItem>(GameData::Instance().faqs,
                                      [](UIFAQItem& item, const FAQData* faq) { item.Init(*faq); });
}
