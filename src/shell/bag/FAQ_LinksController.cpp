/*
 * Follows a link tapped in a help article by closing the reader and opening it again on the linked
 * article.
 */
#include "shell/bag/FAQ_LinksController.h"

#include "core/GameData.h"
#include "shell/MenuBase.h"
#include "shell/UI.h"

REGISTER_NODE(FAQ_LinksController);

void FAQ_LinksController::Awake() {
    onLinkClick.Subscribe([this](const std::string& faqTitle) { ReinitReader(faqTitle); });
}

void FAQ_LinksController::ReinitReader(const std::string& faqTitle) {
    const FAQData* faq = GameData::Instance().FindFaq(faqTitle);
    MenuBase& reader = *Ancestor<MenuBase>();
    if (!faq || !reader.IsOnTop()) return;
    // The callback leaves the old reader before that closes, so it travels on to the new one.
    Action onClose = std::exchange(reader.onClose, nullptr);
    reader.Close();
    UI::Instance().ShowReaderFAQ(*faq, std::move(onClose));
}
