// What the board and the tutorial take for granted about the pieces and the first notebook task.

#include "content/ContentCheck.h"
#include "core/definitions/loading/DefinitionFile.h"
#include "match/GamePlay.h"
#include "match/board/Tile.h"
#include "seasonpass/notebook/Notebook.h"

namespace {

using Pieces = ContentCheck;

// Plays each event far enough to see the board it sets up, and looks for pieces that a tap could
// not deal with. The events are read straight from their definition file, of which this type keeps
// only the id. The other tests check the pieces as defined, and play a first match to its end to
// see the notebook respond.
struct EventEntry {
    std::string id;

    void Fields(Record& r) { r("id", id); }
};

TEST_F(Pieces, WhatAnEventPlacesHasItsSkillOrCannotBeTapped) {
    std::map<std::string, EventEntry> events;
    ReadDefinitionFile("trials", [&](const std::string& json) { events = FromJson<decltype(events)>(json); });
    // With no events the loop would pass without having checked anything.
    ASSERT_FALSE(events.empty());
    for (const auto& [mode, event] : events) {
        // The board is filled by the running game, so the script waits in the match before the
        // tiles are read. The same game goes from one event to the next.
        game.Run(Format("event {}; until MenuGame; wait 2.5", event.id));
        for (const Tile* tile : GamePlay::Instance().Player1().field.Tiles()) {
            const ElementData* element = tile->Element();
            // Only pieces without a skill are in question: empty tiles and those with a skill are
            // skipped.
            if (!element || tile->Skill()) continue;
            const std::string place =
                Format("definitions/trials.json: {} places {} without a skill", mode, element->id);
            EXPECT_FALSE(element->isBomb) << place;
            // A piece that can be clicked must also be one that can be cleared. One that cannot be
            // clicked passes either way.
            EXPECT_FALSE(element->canClick && !element->canClear) << place << ", but lets it be tapped";
        }
    }
}

TEST_F(Pieces, NoBombCanBeTapped) {
    for (const ElementData* piece : Data().pieces) {
        EXPECT_FALSE(piece->isBomb && piece->canClick) << "definitions/elements.json: " << piece->id;
    }
}

TEST_F(Pieces, TheFirstMatchFinishesTheFirstNotebookTask) {
    // Plays one whole match from the menu as a new player, so the reward can only come from what
    // that match counts.
    game.Run("tap btnPlay; play; until MenuResult");
    EXPECT_TRUE(Notebook::Instance().HasReward()) << "definitions/notebook.json: task 0";
}

}  // namespace
