/*
 * Plays a mission's story line by line while the match behind it is set up. Init must come before
 * Show, because it stores the mission and parses the script that Show uses. Show then starts two
 * strands: InitGame fills GamePlay and asks for the opponent's log, and ShowAction begins the
 * lines. Update joins them, starting the match only when the log has been handled, the assets are
 * loaded and the story has ended or been skipped.
 */
#include "story/campaign/ui/FrameVisualNovel.h"

#include "core/Net.h"
#include "engine/assets/Content.h"
#include "engine/ui/Image.h"
#include "match/GamePlay.h"
#include "shell/UI.h"
#include "story/campaign/PvE.h"

REGISTER_NODE(FrameVisualNovel);

namespace {

/// How far from the middle a portrait enters and leaves.
constexpr float SIDE_DISTANCE = 640;
// Longer than the fade, so a leaving portrait is already invisible when ChangeSpeaker moves on,
// with a third of its slide time left.
constexpr float SLIDE_SECONDS = 0.3f;
constexpr float FADE_SECONDS = 0.2f;
constexpr float BOX_FADE_SECONDS = 0.1f;
// The same for every line: 50 characters appear at 50 a second, 200 at 200 a second.
constexpr float TYPING_SECONDS = 1;

}  // namespace

void FrameVisualNovel::Awake() {
    Bind("skipBtn", [this] { isComplete = true; });
}

void FrameVisualNovel::Init(const PveData& mission) {
    pve = &mission;
    actions = ParseNovelScript(Tr(Format("VN.{}", mission.id)));
    actionIndex = 0;
    currentChar.reset();
    isLeftSide = true;
    isDialog = isGamePrepared = isComplete = false;

    Find<Image>("background").SetSprite(mission.arenaData->vnBackground);
    Find<Text>("title").SetKey(Format("PvE.Mission{}", mission.id));
    namePlate.SetActive(false);
    skipBtn.SetActive(false);
    dialogBox.SetAlpha(0);
    hero.SetAlpha(0);
}

void FrameVisualNovel::Show() {
    MenuBase::Show();
    InitGame();
    ShowAction();
}

// The box and typing tweens call back into this object, so they must not outlive its time on
// screen.
void FrameVisualNovel::OnDisable() {
    for (Node* part : std::initializer_list<Node*>{&hero, &dialogBox, &dialog}) part->StopTweens();
    hero.SetData("");
}

// The mode is not set here, as MenuStory has done that. Player1 is initialised before OnGameStart,
// which relies on it and takes the energy.
void FrameVisualNovel::InitGame() {
    GamePlay& game = GamePlay::Instance();
    game.SetTimer(TimeSpan::FromSeconds(Consts::GAME_TIME));
    game.SetTrial(nullptr);
    game.SetPveData(pve);
    game.SetPlayer2(game.playerRemote);
    game.Player1().Init();
    PvE::Instance().OnGameStart(*pve);
    Net::Instance().RequestPvELog(pve->id,
                                  Guard([this](const std::optional<std::string>& logJson) { OnLogReceived(logJson); }));
}

// Acts once per showing: a reply after closing, or a second one, is dropped. A missing log is
// parsed as empty text, so the match can still start. The flag goes up last, because Update takes
// it to mean that both players are ready.
void FrameVisualNovel::OnLogReceived(const std::optional<std::string>& logJson) {
    if (!IsOpen() || isGamePrepared) return;
    Player& opponent = GamePlay::Instance().Player2();
    opponent.SetLog(GameLog::Parse(logJson.value_or("")));
    opponent.Init();
    UI::Instance().InitGame();
    isGamePrepared = true;
}

void FrameVisualNovel::Update() {
    GamePlay& game = GamePlay::Instance();
    const bool isLoaded = isGamePrepared && game.Assets().IsLoaded();
    skipBtn.SetActive(isLoaded);
    nextMark.SetActive(isDialog && !typing.IsRunning());
    if (!isLoaded || !isComplete) return;
    game.Run(true);
    UI::Instance().ShowGame();
}

bool FrameVisualNovel::OnPointerClick(const PointerEvent&) {
    if (isDialog) typing.IsRunning() ? typing.Complete() : ShowAction();
    return true;
}

// Running out of lines only sets isComplete, so further taps do no harm while the match is still
// loading.
void FrameVisualNovel::ShowAction() {
    if (actionIndex >= actions.size()) {
        isComplete = true;
        return;
    }
    const NovelLine& line = actions[actionIndex++];
    // The exchange returns the previous speaker. Before the first line that is nullopt, which
    // equals no name, not even the empty one of narration, so the first line always takes the full
    // entrance.
    if (std::exchange(currentChar, line.characterName) == line.characterName) return FillText(line);
    StartRoutine(ChangeSpeaker(line));
}

// The line is taken by value because the routine is suspended while the portraits fade, and a
// reference into `actions` would dangle if Init replaced the script meanwhile.
Routine FrameVisualNovel::ChangeSpeaker(NovelLine line) {
    isDialog = false;
    const float sideX = isLeftSide ? -SIDE_DISTANCE : SIDE_DISTANCE;
    // The side flips only after a named speaker, and only for the next change. The old portrait
    // leaves and the new one enters on the same side: the first two speakers use the left, the
    // third the right.
    if (namePlate.ActiveSelf()) isLeftSide = !isLeftSide;
    FadeOut(sideX);
    co_await Seconds(FADE_SECONDS);
    if (FadeIn(line.characterName, sideX)) co_await Seconds(FADE_SECONDS);
    FillText(line);
}

void FrameVisualNovel::FadeOut(float sideX) {
    hero.StopTweens();
    hero.Tween().MoveXTo(sideX, SLIDE_SECONDS).With().FadeTo(0, FADE_SECONDS);
    dialogBox.Tween().FadeTo(0, FADE_SECONDS);
}

bool FrameVisualNovel::FadeIn(const std::string& speaker, float sideX) {
    const std::string rig = Format("heroes/{}/rig", speaker);
    if (!Content::Instance().Has(rig)) return false;
    // Ends what is left of the leaving slide, which would otherwise pull the new portrait back to
    // the side.
    hero.StopTweens();
    hero.SetData(rig);
    hero.SetX(sideX);
    hero.SetAlpha(0);
    // The cast is drawn facing right, and should face the way it walks.
    hero.SetScale({sideX < 0 ? 1.0f : -1.0f, 1});
    hero.Tween().MoveXTo(0, SLIDE_SECONDS).With().FadeTo(1, FADE_SECONDS);
    return true;
}

void FrameVisualNovel::FillText(const NovelLine& line) {
    dialogBox.StopTweens();
    // Taps count from here on. A change to a speaker with a portrait takes 0.2 + 0.2 + 0.1 = 0.5
    // seconds, to one without 0.3.
    dialogBox.Tween().FadeTo(1, BOX_FADE_SECONDS).Then([this] { isDialog = true; });
    namePlate.SetActive(!line.characterName.empty());
    if (!line.characterName.empty()) charName.SetKey("HeroData." + line.characterName);

    dialog.SetText(line.text);
    dialog.SetVisibleCharacters(0);
    const auto reveal = [this](float count) { dialog.SetVisibleCharacters(RoundToInt(count)); };
    typing = dialog.Tween().Value(0, static_cast<float>(dialog.CharacterCount()), TYPING_SECONDS, reveal, Ease::LINEAR);
}
