// Every text on show follows a change of language at once. The language is changed from the bag, over the main menu,
// so each picture of the gallery that shows the main menu on top must read, once switched to Spanish, as it reads
// when it is reached in Spanish.

#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "playtest/Playtest.h"
#include "playtest/Shortcuts.h"

namespace {

const std::filesystem::path SCRIPTS = std::filesystem::path(SOURCE_DIR) / "tools/gallery.d";
constexpr const char* SWITCHED = "Español";

/// The texts on show, each after the ids of the nodes that hold it.
void CollectTexts(const Node& node, const std::string& path, std::vector<std::string>& texts) {
    if (!node.ActiveSelf() || node.Alpha() <= 0) return;
    const std::string here = node.NodeId().empty() ? path : path + "/" + node.NodeId();
    if (const auto* label = dynamic_cast<const Text*>(&node); label && !label->GetText().empty()) {
        texts.push_back(here + ": " + label->GetText());
    }
    for (const Node* child : node.Children()) CollectTexts(*child, here, texts);
}

using Pictures = std::vector<std::vector<std::string>>;

/// Plays a gallery script in `language`. Where the script takes a picture of the main menu, it switches to Spanish,
/// notes the texts on show, and switches back. Every step of the two runs takes the same frames, so that their clocks
/// agree.
Pictures Sweep(const std::string& script, const std::string& language) {
    Playtest game;
    game.TolerateLoggedErrors();
    SwitchLanguage(game, language);
    Pictures pictures;
    for (const std::string_view line : Split(script, "\n")) {
        for (const std::string_view command : Split(line, ";")) {
            const auto words = Split(command);
            if (words.empty()) continue;
            if (words.front().starts_with('#')) break;
            if (words.front() == "shot") {
                if (game.TopScreen() != "MenuMain") continue;
                SwitchLanguage(game, SWITCHED);
                CollectTexts(Scene::Instance().Root(), "", pictures.emplace_back());
                SwitchLanguage(game, language);
                continue;
            }
            game.Run(command);
            // A login reads the language from the account.
            if (std::ranges::count(std::array{"menu", "veteran", "relaunch", "kill"}, words.front())) {
                SwitchLanguage(game, language);
            }
        }
    }
    return pictures;
}

class LanguageSweep : public testing::TestWithParam<std::string> {};

TEST_P(LanguageSweep, EveryScreenFollowsTheLanguageAtOnce) {
    std::ifstream file(SCRIPTS / (GetParam() + ".play"));
    const std::string script = (std::ostringstream() << file.rdbuf()).str();
    ASSERT_FALSE(script.empty());
    const Pictures switched = Sweep(script, "English");
    const Pictures opened = Sweep(script, SWITCHED);
    ASSERT_EQ(switched.size(), opened.size());
    for (size_t i = 0; i < switched.size(); ++i) {
        std::vector<std::string> stale;
        std::ranges::set_difference(std::set(switched[i].begin(), switched[i].end()),
                                    std::set(opened[i].begin(), opened[i].end()), std::back_inserter(stale));
        EXPECT_THAT(stale, testing::IsEmpty()) << "picture " << i + 1 << " of " << GetParam();
    }
}

/// Each script of the gallery, but for those that need options, such as the first start's data folder.
std::vector<std::string> GalleryScripts() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(SCRIPTS)) {
        std::ifstream file(entry.path());
        if (std::string first; std::getline(file, first) && !first.starts_with("# options:")) {
            names.push_back(entry.path().stem().string());
        }
    }
    std::ranges::sort(names);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Gallery, LanguageSweep, testing::ValuesIn(GalleryScripts()));

}  // namespace
