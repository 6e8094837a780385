/*
 * Builds the text keys from an article's title or an event's id, and sets the matching picture.
 */
#include "story/readers/ui/MenuReaderFAQ.h"

#include "core/definitions/FAQData.h"
#include "matchflow/events/TrialData.h"

REGISTER_NODE(MenuReaderFAQ);

void MenuReaderFAQ::Init(const FAQData& faq, Action onReaderClose) {
    const std::string key = "FAQ." + faq.title;
    InitStory(key, key + "_Text", std::move(onReaderClose));
    picture.SetSprite(faq.preview);
}

void MenuReaderFAQ::Init(const TrialData& trial, Action onReaderClose) {
    const std::string key = "TrialData." + trial.id;
    InitStory(key + "Name", key, std::move(onReaderClose));
    // Follows InitStory to add the shared rules below the event's own text. The key is captured by
    // copy, since the source outlives this call.
    story.SetSource([key] { return Tr(key) + "\n\n" + Tr("Party.HowItWorks"); });
    picture.SetSprite(trial.banner);
}
