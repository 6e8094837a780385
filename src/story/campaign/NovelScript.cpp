/*
 * Splits a script into lines and each line at its first colon. "Ann:Hello: there" gives the
 * speaker "Ann" and the text "Hello"; ":Hello" has an empty name and so counts as narration.
 */
#include "story/campaign/NovelScript.h"

#include "engine/base/Strings.h"

std::vector<NovelLine> ParseNovelScript(std::string_view script) {
    std::vector<NovelLine> lines;
    for (const std::string_view line : Split(script, "\r\n")) {
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            lines.push_back({"", std::string(line)});
        } else {
            const std::string_view speech = line.substr(colon + 1);
            lines.push_back({std::string(line.substr(0, colon)), std::string(speech.substr(0, speech.find(':')))});
        }
    }
    return lines;
}
