#pragma once

#include "engine/ui/Text.h"

/// The text of the help reader, in which `<link=Title>` leads to the article of that title.
class FAQ_LinksController : public Text {
public:
    /// Turns the reader to that article, keeping its `onClose`. An unknown title does nothing.
    void ReinitReader(const std::string& faqTitle);

private:
    void Awake() override;
};
