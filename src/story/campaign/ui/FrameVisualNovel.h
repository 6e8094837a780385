#pragma once

#include <optional>

#include "engine/anim/Skeleton.h"
#include "engine/ui/Text.h"
#include "shell/MenuBase.h"
#include "story/campaign/NovelScript.h"

struct PveData;

/// The story told before a mission, while its match is prepared. The energy is spent once it shows, so it leads only
/// on to the match.
class FrameVisualNovel : public MenuBase {
public:
    void Init(const PveData& mission);
    void Show() override;
    void OnBackPressed() override {}
    /// Finishes the line being typed, or goes on to the next.
    bool OnPointerClick(const PointerEvent& event) override;

private:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void InitGame();
    void OnLogReceived(const std::optional<std::string>& logJson);

    void ShowAction();
    Routine ChangeSpeaker(NovelLine line);
    void FadeOut(float sideX);
    /// False for a speaker without a portrait.
    bool FadeIn(const std::string& speaker, float sideX);
    void FillText(const NovelLine& line);

    Skeleton& hero = Find<Skeleton>("hero");
    Node& dialogBox = Find("dialogBox");
    Node& namePlate = Find("namePlate");
    Text& charName = Find<Text>("charName");
    Text& dialog = Find<Text>("dialog");
    Node& nextMark = Find("nextMark");
    Node& skipBtn = Find("skipBtn");

    const PveData* pve = nullptr;
    std::vector<NovelLine> actions;
    size_t actionIndex = 0;
    /// Empty during narration, and nothing before the first line.
    std::optional<std::string> currentChar;
    TweenChain typing;
    bool isLeftSide = true;
    /// The text box is up, so taps count.
    bool isDialog = false;
    bool isGamePrepared = false;
    bool isComplete = false;
};
