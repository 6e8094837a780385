#pragma once

#include <string>
#include <string_view>
#include <vector>

/// One line of the story told before a mission.
struct NovelLine {
    std::string characterName;  ///< Empty for narration.
    std::string text;

    bool operator==(const NovelLine&) const = default;
};

/// Reads lines of "Speaker:text", or of plain narration. Empty lines, and whatever follows a second colon, are dropped.
std::vector<NovelLine> ParseNovelScript(std::string_view script);
