#pragma once

#include <string>
#include <vector>

class Node;
class Record;
class Tile;

/// One lesson of the tutorial, from content/definitions/tutorial.json.
struct TutorialStepData {
    enum class Type {
        LANGUAGE,
        PLAY,
        MATCH,
        ACCURACY,
        SKILL,
        MATCH_HERO,
        VICTORY,
        PROFILE,
        RANK,
        ROMANCE,
        ALBUM,
        READER,
        PROGRESS,
        PROGRESS_REWARD,
        SQUAD,
        NOTEBOOK,
    };

    Type type = Type::LANGUAGE;
    std::string id;                          ///< What the "tutorial" record lists once the step is done.
    std::vector<std::string> requiredSteps;  ///< The ids of the steps that must be done first.
    bool saveOnClick = true;                 ///< Whether OK marks the step done.

    void Fields(Record& r);
};

/// What a step points at: something on a screen, a cell of the board, or nothing.
struct TutorialTarget {
    TutorialTarget() = default;
    TutorialTarget(std::nullptr_t) {}
    TutorialTarget(Node* node) : node(node) {}
    TutorialTarget(Tile* tile) : tile(tile) {}

    Node* node = nullptr;
    Tile* tile = nullptr;
};
