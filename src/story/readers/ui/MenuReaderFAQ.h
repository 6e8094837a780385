#pragma once

#include "engine/ui/Image.h"
#include "story/readers/ui/MenuReaderBase.h"

class TrialData;
struct FAQData;

/// Reads a help article, or the rules of a timed event.
class MenuReaderFAQ : public MenuReaderBase {
public:
    void Init(const FAQData& faq, Action onReaderClose);
    void Init(const TrialData& trial, Action onReaderClose);

private:
    Image& picture = Find<Image>("picture");
};
