#pragma once

#include <string>

/// One help article. Its texts are "FAQ.<title>" and "FAQ.<title>_Text".
struct FAQData {
    std::string title;
    std::string preview;
};
