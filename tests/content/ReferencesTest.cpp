// The part of the content check that follows references: to addresses, to layout ids and to text keys.

#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Scene.h"
#include "playtest/Playtest.h"

namespace {

namespace fs = std::filesystem;

using Texts = std::map<std::string, std::string>;

// Looks for names that lead nowhere. One test builds the layouts in a running game and collects
// what it logs, one goes through the quoted texts in the sources and definitions, and one compares
// each language with English. The quoted texts are judged by their look alone, against the sets of
// known addresses and text keys. A text that resembles no known name is passed over, so the check
// needs no list of exceptions.
Texts TextsOf(const std::string& address) {
    return FromJson<Texts>(Content::Instance().ReadBytes(address).value());
}

/// Calls `visit(place, literal)` for every text in double quotes in the files below `folder`, comments apart.
template <class Visit>
void ForEachLiteral(const fs::path& folder, Visit visit) {
    for (const auto& file : fs::recursive_directory_iterator(folder)) {
        if (!file.is_regular_file()) continue;
        const std::string text = ReadFile(file).value();
        for (const std::string_view line : Split(text, "\n")) {
            // The path of an include has slashes and could be taken for an address.
            if (line.starts_with("#include")) continue;
            // The blank after the slashes matters: "a//b" stays whole, while the rest of the line
            // after "// " is dropped. Without a comment, find returns npos and substr keeps the
            // whole line.
            const std::string_view code = line.substr(0, line.find("// "));
            // Quotes are paired from left to right within one line. In f("a", "b") the first pass
            // visits a, and the search then goes on behind its closing quote to find b. A quote
            // without a partner ends the line.
            for (size_t open = code.find('"'); open != code.npos;) {
                const size_t close = code.find('"', open + 1);
                if (close == code.npos) break;
                // Taken relative to the parent, so that the place begins with the folder's own
                // name, such as "src/".
                visit(file.path().lexically_relative(folder.parent_path()).string(),
                      std::string(code.substr(open + 1, close - open - 1)));
                open = code.find('"', close + 1);
            }
        }
    }
}

/// Names with a separator in them, such as "icons/gold" or "MenuBag.Title".
class Names {
public:
    explicit Names(char separator) : separator(separator) {}

    void Add(const std::string& name) {
        names.insert(name);
        // The part before the first separator: "icons/gold" makes "icons" a family.
        families.insert(name.substr(0, name.find(separator)));
    }

    /// Whether `literal` reads like one of the names, but is neither one nor the beginning of one that code completes.
    bool Dangles(const std::string& literal) const {
        const size_t split = literal.find(separator);
        // Only a literal from a known family is suspect. With "icons/gold" known, "icons/silver"
        // goes on to the next tests and "and/or" does not.
        if (split == literal.npos || !families.contains(literal.substr(0, split))) return false;
        // Blanks and colons mark sentences and the like, which are no names.
        if (literal.find_first_of(" :") != literal.npos) return false;
        // Code fills in what follows a brace, so only the part before it can be compared:
        // "icons/hero_{}" becomes "icons/hero_".
        const std::string fixed = literal.substr(0, literal.find('{'));
        // Names that begin with the same text stand together in the sorted set, starting at
        // lower_bound. If the first one there does not begin with it, none does. So "icons/go"
        // passes thanks to "icons/gold", and "icons/silver" dangles if no name begins that way.
        const auto next = names.lower_bound(fixed);
        return next == names.end() || !next->starts_with(fixed);
    }

private:
    char separator;
    std::set<std::string> names;
    std::set<std::string> families;
};

std::set<std::string> SlotsOf(const std::string& text) {
    // Static, because building a regex is slow and this runs for each text of each language.
    static const std::regex SLOT(R"(\{\d*[^}]*\})");
    // A set, so that a translation may reorder or repeat slots: "{0} of {1}" and "{1}: {0}" agree.
    return {std::sregex_token_iterator(text.begin(), text.end(), SLOT), std::sregex_token_iterator()};
}

void CollectTags(const Blueprint& element, const std::string& ownName, std::set<std::string>& tags) {
    // A layout that carries its own name as a tag does not count as used by another. Tags that are
    // no layouts get in as well, but only layout names are looked up later.
    if (element.tag != ownName) tags.insert(element.tag);
    for (const Blueprint& child : element.children) CollectTags(child, ownName, tags);
}

TEST(References, EveryLayoutBuildsWithItsIdsAddressesAndKeys) {
    Playtest game({.failsOnLoggedErrors = false});
    game.Run("menu");
    // The layouts are built below an inactive node, and stay there while the rest are added.
    Node& shelf = Scene::Instance().Root().Add<Node>();
    shelf.SetActive(false);
    // A layout that others use is checked through them, as it may be incomplete by itself.
    std::set<std::string> used;
    // All tags must be gathered before the first layout is built, as a layout may be used by one
    // that comes later in the list.
    for (const std::string& name : Layouts::Instance().LayoutNames()) {
        CollectTags(*Layouts::Instance().FindLayout(name), name, used);
    }
    for (const std::string& name : Layouts::Instance().LayoutNames()) {
        if (used.contains(name)) continue;
        // Catching the error here lets the remaining layouts be checked too.
        try {
            shelf.Add(name);
        } catch (const ContentError& error) {
            ADD_FAILURE() << error.what();
        }
        // Taken after each layout, so that the message can name the one that was just built.
        for (const std::string& error : game.Messages().TakeErrors()) ADD_FAILURE() << name << ".xml: " << error;
    }
}

TEST(References, EveryAddressAndKeyInCodeAndDefinitionsExists) {
    const Playtest game;
    Names addresses('/');
    for (const std::string& address : Content::Instance().Addresses()) addresses.Add(address);
    Names keys('.');
    for (const auto& [key, text] : TextsOf("text/en")) keys.Add(key);

    // Each literal is held against both sets. One that has neither a slash nor a dot passes at
    // once.
    const auto check = [&](const std::string& file, const std::string& literal) {
        EXPECT_FALSE(addresses.Dangles(literal)) << file << ": no asset has the address " << literal;
        EXPECT_FALSE(keys.Dangles(literal)) << file << ": no text has the key " << literal;
    };
    ForEachLiteral(fs::path(SOURCE_DIR) / "src", check);
    ForEachLiteral(Content::Instance().DataFolder() / "definitions", check);
}

TEST(References, EveryLanguageHasTheSameKeysAndSlots) {
    const Playtest game;
    const Texts english = TextsOf("text/en");
    for (const std::string& address : Content::Instance().Addresses()) {
        if (!address.starts_with("text/") || address == "text/en") continue;
        // A copy that may be changed: keys that English has are taken out of it one by one.
        Texts other = TextsOf(address);
        for (const auto& [key, text] : english) {
            const auto translation = other.extract(key);
            EXPECT_TRUE(translation) << address << " lacks " << key;
            // The handle is empty when the key was not found, and mapped must not be called on it.
            if (!translation) continue;
            EXPECT_EQ(SlotsOf(translation.mapped()), SlotsOf(text)) << address << ": the slots of " << key << " differ";
        }
        // What is left has no counterpart in English.
        for (const auto& [key, text] : other) ADD_FAILURE() << "text/en lacks " << key;
    }
}

}  // namespace
