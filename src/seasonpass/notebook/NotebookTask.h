#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameStatistics;
class Record;

/// What a notebook task pays.
struct NotebookReward {
    std::string itemId;
    int count = 0;

    void Fields(Record& r);
};

/// A small goal of the notebook.
struct NotebookTask {
    /// The numbers are stored.
    enum class Type {
        USE_SKILL,
        USE_TOTAL_TILES,
        USE_ELEMENT_TILES,
        TOTAL_SCORE,
        TOTAL_GAMES,
        WIN_TOTAL_GAMES,
        PLAY_ACCURACY_40,
        PLAY_ACCURACY_45,
        PLAY_ACCURACY_50,
        LEVEL_UP,
    };

    /// In the order of the types, as text keys and definitions spell them.
    static constexpr std::string_view TYPE_NAMES[] = {
        "USE_SKILL",       "USE_TOTAL_TILES",  "USE_ELEMENT_TILES", "TOTAL_SCORE",      "TOTAL_GAMES",
        "WIN_TOTAL_GAMES", "PLAY_ACCURACY_40", "PLAY_ACCURACY_45",  "PLAY_ACCURACY_50", "LEVEL_UP",
    };

    /// A type, and the goals that it can have.
    struct Data {
        Type type = Type::USE_SKILL;
        std::vector<int> values;

        bool IsAccuracy() const { return type >= Type::PLAY_ACCURACY_40 && type <= Type::PLAY_ACCURACY_50; }
        void Fields(Record& r);
    };

    /// A task of that definition with a random goal.
    static NotebookTask Draw(const Data& data, const NotebookReward& reward, bool isTutorial);

    std::string Title() const;
    float Progress() const;
    bool IsDone() const { return count >= goal; }
    bool CanCollectReward() const { return IsDone() && !isTaken; }

    void AddCount(int delta);
    void CountMatch(const GameStatistics& stats, bool isVictory);
    void Fields(Record& r);

    Type type = Type::USE_SKILL;
    std::optional<std::string> id;  ///< The element of USE_ELEMENT_TILES.
    int goal = 0;
    int count = 0;
    bool isTaken = false;
    NotebookReward reward;
    bool isTutorial = false;
    int prevCount = 0;  ///< The count before its latest advance; 0 once read back.
};
