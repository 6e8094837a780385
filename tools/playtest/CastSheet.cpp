/*
 * Builds a layout of captioned images for one page of the cast, loads it under a name of its own
 * and puts it on top of the scene's root. A single step of the test then lets the game run with
 * it.
 */
#include "playtest/CastSheet.h"

#include "engine/assets/Content.h"
#include "engine/base/Strings.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Scene.h"
#include "playtest/Playtest.h"

namespace {

constexpr int COLUMNS = 6;

/// The addresses "heroes/HERO/SKIN/full".
std::vector<std::string> Figures() {
    std::vector<std::string> addresses = Content::Instance().Addresses();
    std::erase_if(addresses,
                  [](const auto& address) { return !address.starts_with("heroes/") || !address.ends_with("/full"); });
    return addresses;
}

}  // namespace

void ShowCastSheet(Playtest& test, int page, int pageCount) {
    const std::vector<std::string> figures = Figures();
    // Rounding up leaves no figure out: 50 figures on 4 pages make 13 a page, and the last page
    // shows the 11 from index 39 on. The cast keeps the division from rounding down first.
    const int perPage = CeilToInt(static_cast<double>(figures.size()) / std::max(pageCount, 1));
    std::string cells;
    for (int i = std::max(page - 1, 0) * perPage; i < std::min(page * perPage, Count(figures)); ++i) {
        const auto words = Split(figures[i], "/");
        cells += Format(
            R"(<Column><Image sprite="{}"/><Text style="quiet" minFontSize="14" textAlign="center" text="{} {}"/></Column>)",
            figures[i], words[1], words[2]);
    }
    const std::string name = Format("CastSheet{}", page);
    Layouts::Instance().Load(name + ".xml", Format(R"(<Node anchor="fill" background="panelDark">
        <Grid anchor="middle-wide" columns="{}" gap="8 48">{}</Grid></Node>)",
                                                   COLUMNS, cells));
    Scene::Instance().Root().Add(name);
    test.Step();
}
