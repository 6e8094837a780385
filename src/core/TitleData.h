#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Service.h"

class Record;
struct DialogData;

/// The general rules that the backend supplies at login and that no single feature owns.
class TitleData : public Service<TitleData> {
public:
    struct Config {
        struct RepliesPrices {
            int fillPool = 0;
            std::vector<int> addPool;  ///< The price of each enlargement; the last entry repeats.

            void Fields(Record& r);
        };

        std::vector<std::string> versions;
        RepliesPrices repliesPrices;
        std::vector<std::string> thanks;

        void Fields(Record& r);
    };

    struct Arena {
        int winHeroPoints = 0;
        int winCups = 0;
        std::vector<int> loseCups;  ///< Signed changes, indexed by the length of the losing run.
        int winProgress = 0;
        int loseProgress = 0;
        int minProgress = 0;

        void Fields(Record& r);
    };

    /// Include story/dialogs/DialogData.h to read it.
    struct Hero {
        std::vector<DialogData> dialogs;

        void Fields(Record& r);
    };

    TitleData();
    ~TitleData() override;

    /// Takes the whole title data. Throws, naming the key, when a document is missing or malformed.
    void Init(const std::map<std::string, std::string>& data);

    const Config& ConfigData() const { return config; }
    const std::vector<Arena>& Arenas() const { return arenas; }
    const std::map<std::string, Hero>& Heroes() const { return heroes; }

private:
    Config config;
    std::vector<Arena> arenas;
    std::map<std::string, Hero> heroes;
};
