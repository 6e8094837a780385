#pragma once

#include "engine/ui/Button.h"

struct FAQData;

/// One article in the list: its picture, its title and a line about it. A tap opens it in the reader.
class UIFAQItem : public Button {
public:
    void Init(const FAQData& data);

private:
    void Awake() override;
    void OnItemClick();

    const FAQData* faq = nullptr;
};

/// The bag's list of help articles.
class FrameFAQ : public Node {
private:
    void Start() override;
};
