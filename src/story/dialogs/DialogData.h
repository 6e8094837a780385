#pragma once

#include <optional>
#include <string>
#include <vector>

class Record;

/// The script of one chat: the hero's requests, each with two answers that lead on, until the last request.
struct DialogData {
    /// Names a dialog of any hero.
    struct Dialog {
        std::string heroId;
        int dialogId = 0;

        void Fields(Record& r);
    };

    /// One answer of the player.
    struct Response {
        struct Gift {
            std::string itemId;
            int count = 0;

            void Fields(Record& r);
        };

        int id = 0;
        int nextRequestId = 0;
        std::vector<Gift> gifts;

        /// The gifts of which the player has too few. A gift that the game does not know is never missing.
        std::vector<Gift> MissingGifts() const;
        void Fields(Record& r);
    };

    /// One turn of the hero. Without responses it ends the chat.
    struct Request {
        int id = 0;
        std::vector<Response> responses;

        void Fields(Record& r);
    };

    struct Reward {
        int id = 0;  ///< An index into the hero's scenes, or into the limited ones.

        void Fields(Record& r);
    };

    int id = 0;
    int delay = 0;  ///< Minutes after the required dialog's last exchange.
    std::optional<Dialog> requiredDialog;
    std::vector<Request> requests;
    std::optional<Reward> rewardScene;
    bool isLimited = false;  ///< Won on an event's wheel.

    /// Every script of a hero, in story order; none for an unknown hero.
    static const std::vector<DialogData>& All(const std::string& heroId);
    /// Null when the hero has no such script.
    static const DialogData* Find(const std::string& heroId, int dialogId);
    /// The script that rewards a scene, or null.
    static const DialogData* FindByScene(const std::string& heroId, int sceneId, bool isLimited);
    /// The localised lines of a request or a response, empty lines included.
    static std::vector<std::string> GetText(const std::string& heroId, int dialogId, int messageId);

    const Request* FindRequest(int requestId) const;
    void Fields(Record& r);
};
