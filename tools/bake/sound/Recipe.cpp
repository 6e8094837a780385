/*
 * Splits a sound source file into recipes and reads their settings. ReadRecipes first collects the
 * lines of all clips, because a tune's settings may stand on lines below its first; then the
 * header reader for the file's kind fills in name, peak and loop. Errors from that second step are
 * tied to the recipe's place.
 */
#include "bake/sound/Recipe.h"

#include <sstream>

namespace bake {
namespace {

/// The rest of the line that starts with `field`; empty when there is none.
std::string Field(const std::string& tune, const std::string& field) {
    // The line break in front ties the match to the start of a line. The body's very first line,
    // X: in a tune, is therefore not searched.
    const size_t found = tune.find('\n' + field);
    if (found == std::string::npos) return {};
    const size_t start = found + 1 + field.size();
    return tune.substr(start, tune.find('\n', start) - start);
}

void ReadTuneHeader(Recipe& recipe) {
    recipe.name = Field(recipe.body, "T:");
    if (const std::string peak = Field(recipe.body, "%peak "); !peak.empty()) recipe.peakDecibels = std::stod(peak);
    if (const std::string beats = Field(recipe.body, "%loop "); !beats.empty()) {
        const std::string tempo = Field(recipe.body, "Q:1/4=");
        if (tempo.empty()) throw std::runtime_error("a loop needs a tempo, such as Q:1/4=120");
        // 8 beats at 120 a minute last 8 * 60 / 120 = 4 seconds.
        recipe.loopSeconds = std::stod(beats) * 60 / std::stod(tempo);
    }
}

/// Takes the line "[name] peak -6 loop 2" off the body.
void ReadSynthesisHeader(Recipe& recipe) {
    const std::string header = recipe.body.substr(0, recipe.body.find('\n'));
    recipe.body.erase(0, header.size());
    const size_t close = header.find(']');
    if (close == std::string::npos) throw std::runtime_error("the name lacks its ']'");
    recipe.name = header.substr(1, close - 1);

    std::istringstream options(header.substr(close + 1));
    for (std::string option; options >> option;) {
        if (option != "peak" && option != "loop") throw std::runtime_error("unknown option '" + option + "'");
        // The conditional picks the field that the number is read into.
        if (!(options >> (option == "peak" ? recipe.peakDecibels : recipe.loopSeconds))) {
            throw std::runtime_error("'" + option + "' needs a number");
        }
    }
}

}  // namespace

std::vector<Recipe> ReadRecipes(const SourceFile& file) {
    const bool isScore = file.path.extension() == ".abc";
    std::vector<Recipe> recipes;
    std::istringstream lines(file.text);
    size_t offset = 0;
    // getline drops the line break, so 1 is added to keep the offset at the start of a line.
    for (std::string line; std::getline(lines, line); offset += line.size() + 1) {
        if (line.starts_with(isScore ? "X:" : "[")) {
            Recipe& recipe = recipes.emplace_back();
            recipe.kind = isScore ? Recipe::Kind::SCORE : Recipe::Kind::SYNTHESIS;
            recipe.place = file.Place(offset);
        }
        // Lines before the first header, and those that start with #, go into no recipe.
        if (!recipes.empty() && !line.starts_with('#')) recipes.back().body += line + '\n';
    }
    for (Recipe& recipe : recipes) {
        Blame([&] { return recipe.place; }, [&] { isScore ? ReadTuneHeader(recipe) : ReadSynthesisHeader(recipe); });
        if (recipe.name.empty()) throw ContentError(recipe.place, "the clip has no name");
    }
    return recipes;
}

}  // namespace bake
