#pragma once

#include <string>

#include "engine/base/Record.h"

/// One help article. Its texts are "FAQ.<title>" and "FAQ.<title>_Text".
struct FAQData {
    std::string title;
    std::string preview;

    void Fields(Record& r) { r.Required("title", title)("preview", preview); }
};
