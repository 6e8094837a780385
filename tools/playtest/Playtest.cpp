/*
 * Boots the real game on a manual clock against a backend behind a FaultyTransport, and drives it
 * frame by frame. Waits, taps, drags and skips all end in StepBy, which moves the clock, steps the
 * game and turns logged errors into a PlaytestError. Touches are aimed by path: Matches finds the
 * nodes, FindTappable hit tests them, and AwaitTappable steps until one is at rest. A relaunch
 * replaces the game and drops the window, while clock, backend and transport live on.
 */
#include "playtest/Playtest.h"

#include <charconv>

#include "app/Game.h"
#include "app/Version.h"
#include "engine/base/Strings.h"
#include "engine/host/Window.h"
#include "engine/ui/ScrollView.h"
#include "platform/OpenTransport.h"
#include "playtest/Commands.h"
#include "shell/MenuBase.h"
#include "shell/UI.h"

namespace {

using Nodes = std::vector<Node*>;

constexpr float APPEAR_SECONDS = 3;
// At 60 frames a second this is three quarters of a second.
constexpr int REST_FRAMES = 45;
constexpr int DRAG_FRAMES = 12;

/// The nodes on show below `node` that have this id or class, topmost first.
void CollectNamed(const Node& node, std::string_view name, Nodes& found) {
    for (int i = node.ChildCount() - 1; i >= 0; --i) {
        Node& child = node.Child(i);
        if (!child.ActiveSelf() || child.Alpha() <= 0) continue;
        if (child.NodeId() == name || child.TypeName() == name) found.push_back(&child);
        CollectNamed(child, name, found);
    }
}

// Each part of the path searches within what the part before it matched, starting from the root. A
// name matches at any depth, a number only among direct children: "shop/2" is the third active
// child of each node called "shop". Nested matches can yield a node twice, which does no harm to
// callers that take the first fit.
Nodes Matches(std::string_view path) {
    Nodes matches{&Scene::Instance().Root()};
    for (const std::string_view name : Split(path, "/")) {
        size_t index = 0;
        // Only a part that is digits to its end counts as a number: "2" picks a child, while "2x"
        // is looked up as a name.
        const bool isIndex =
            std::from_chars(name.data(), name.data() + name.size(), index).ptr == name.data() + name.size();
        for (const Node* outer : std::exchange(matches, {})) {
            Nodes children = outer->Children();
            // Inactive children are removed before counting, so with the first of three children
            // inactive, 0 means the second.
            std::erase_if(children, [](const Node* child) { return !child->ActiveSelf(); });
            if (isIndex && index < children.size()) matches.push_back(children[index]);
            if (!isIndex) CollectNamed(*outer, name, matches);
        }
    }
    return matches;
}

Vec2 CenterOf(const Node& node) {
    return node.CanvasRect().Center();
}

}  // namespace

// The members are built in the order of their declaration, which this relies on: the backend takes
// the clock, and the transport takes the backend. Boot comes last because it needs them all.
Playtest::Playtest(PlaytestOptions playtestOptions)
    : options(std::move(playtestOptions)),
      clock(options.now),
      backend(OpenTransport({.url = options.backendUrl,
                             .contentDir = ContentOptions::InstalledDataFolder() / "backend",
                             .dataDir = options.dataDir,
                             .seed = options.seed,
                             .deterministic = true},
                            clock)),
      network(*backend) {
    Boot();
}

// Defined here because the header only declares Game and Window, and unique_ptr needs the whole
// types to delete them. The window goes first, then the game, and the transport and backend that
// the game uses after it.
Playtest::~Playtest() = default;

// Each boot takes a fresh seed. With the default seed of 1 the first boot gets 2, and a relaunch
// gets 3 if nothing else took one in between.
void Playtest::Boot() {
    const bool isOnDisk = !options.dataDir.empty();
    game = std::make_unique<Game>(Game::Environment{
        .transport = network,
        .clock = clock,
        .steadyClock = clock,
        .account = isOnDisk ? StoreAccount::LoadOrCreate(options.dataDir)
                            : StoreAccount{"playtest-" + options.player, options.nickname},
        .engine = {.application = {APP_VERSION, options.dataDir},
                   .content = {.dataFolder = ContentOptions::InstalledDataFolder(),
                               .cacheFolder = isOnDisk ? options.dataDir / "cache" : "",
                               .downloadsInBackground = false},
                   .seed = NextSeed()},
    });
    Scene::Instance().SetWindowSize({static_cast<float>(options.size.x), static_cast<float>(options.size.y)});
}

void Playtest::Relaunch(const std::string& player) {
    game->Quit();
    window.reset();
    game.reset();
    // Boot reads this name only when there is no data folder; otherwise the account comes from the
    // folder.
    if (!player.empty()) options.player = player;
    Boot();
}

void Playtest::RelaunchAfterKill() {
    // What has left the process may still arrive; the rest is refused before the service sees it.
    network.Refuse({}, 400, FaultyTransport::ALWAYS);
    // Quit is not called here, unlike in Relaunch. The refusal must hold until the game is gone,
    // so that nothing its teardown sends gets through, and must be lifted before the next boot
    // logs in.
    window.reset();
    game.reset();
    network.Heal();
    Boot();
}

// A line that throws ends the script, and the output of the lines before it is lost with it.
std::string Playtest::Run(std::string_view script) {
    std::string output;
    for (const std::string_view line : Split(script, "\n")) output += RunLine(*this, line);
    return output;
}

// The clock moves by `wallTime` before the game steps by `seconds`, so the game already reads the
// new time within the frame. The start of the frame is kept for the art deadline in Render.
void Playtest::StepBy(TimeSpan wallTime, double seconds) {
    frameStart = std::chrono::steady_clock::now();
    clock.Advance(wallTime);
    // A real server needs real time to answer in.
    if (!options.backendUrl.empty() && !game->GetPlatform().backend.IsIdle())
        network.Wait(std::chrono::milliseconds(20));
    const Action step = [&] { game->Step(seconds); };
    aroundFrame ? aroundFrame(step) : step();
    // Returning before TakeErrors leaves the errors in `messages`, for a test that wants to read
    // them itself.
    if (!options.failsOnLoggedErrors) return;
    std::string errors;
    for (const std::string& error : messages.TakeErrors())
        errors += (errors.empty() ? "the game logged: " : "\n  ") + error;
    if (!errors.empty()) throw PlaytestError(errors);
}

// Rounded up, so that the backend's clock is never behind the game's.
void Playtest::Step() {
    StepBy(TimeSpan(CeilToInt(FRAME_SECONDS * TimeSpan::TICKS_PER_SECOND)), FRAME_SECONDS);
}

void Playtest::Skip(TimeSpan span) {
    StepBy(span, span.TotalSeconds());
}

// Rounds to whole frames: 0.2 seconds is 12 steps, and 0 is none.
void Playtest::Wait(float seconds) {
    for (int frames = RoundToInt(seconds / FRAME_SECONDS); frames > 0; --frames) Step();
}

// The condition is checked before the first step, so one that holds already costs no frame. With a
// patience of 3 seconds it gets 180 steps and is checked once more after the last of them.
void Playtest::Until(const std::function<bool()>& condition, std::string_view what, float patience) {
    for (int frames = RoundToInt(patience / FRAME_SECONDS); !condition(); --frames) {
        if (frames <= 0) throw PlaytestError(Format("gave up waiting for {}, on {}", what, TopScreen()));
        Step();
    }
}

void Playtest::UntilScreen(std::string_view className) {
    Until([&] { return TopScreen() == className; }, className);
}

void Playtest::Settle() {
    // Calls that the game makes in this frame are then waited for too.
    Step();
    Until([this] { return game->GetPlatform().backend.IsIdle(); }, "the backend");
}

Node* Playtest::TryFind(std::string_view path) const {
    const Nodes matches = Matches(path);
    return matches.empty() ? nullptr : matches.front();
}

// Takes the first match whose center is on the canvas and reachable by a tap, so it may pass over
// a covered node that TryFind would return.
Node* Playtest::FindTappable(std::string_view path) const {
    const Rect canvas{{}, Scene::Instance().CanvasSize()};
    for (Node* node : Matches(path)) {
        // Something that takes no taps itself, such as a label, passes them to what holds it.
        const Node* hit = canvas.Contains(CenterOf(*node)) ? Scene::Instance().HitTest(CenterOf(*node)) : nullptr;
        if (hit && (hit->IsWithin(*node) || (node->IsWithin(*hit) && !node->IsRaycastTarget()))) return node;
    }
    return nullptr;
}

Node& Playtest::AwaitTappable(std::string_view path) {
    Vec2 previous;
    int movingFrames = 0;
    // A `continue` still runs the Step in the loop's header, so every round costs one frame, up to
    // 180.
    for (int frames = RoundToInt(APPEAR_SECONDS / FRAME_SECONDS); frames > 0; --frames, Step()) {
        Node* node = FindTappable(path);
        if (!node) continue;
        // At rest means that the center moved less than 2 canvas units since it was last seen; a
        // tap on a node still sliding in could miss it.
        const bool isAtRest = (CenterOf(*node) - std::exchange(previous, CenterOf(*node))).Length() < 2;
        // Something that never stops moving is accepted on its 46th moving frame, so that it can
        // be tapped at all.
        if (isAtRest || ++movingFrames > REST_FRAMES) return *node;
    }
    // Time is up. The errors tell apart a node that is not there, one where a tap hits nothing,
    // and one where something else takes the tap.
    const Node* node = TryFind(path);
    if (!node) throw PlaytestError(Format("\"{}\" is not shown, on {}", path, TopScreen()));
    const Node* cover = Scene::Instance().HitTest(CenterOf(*node));
    if (!cover) throw PlaytestError(Format("\"{}\" is out of reach or takes no taps", path));
    throw PlaytestError(Format("\"{}\" is covered by <{} id=\"{}\">", path, cover->TypeName(), cover->NodeId()));
}

// Each event gets a frame of its own, so the game never sees a press and its release in the same
// step.
void Playtest::Send(InputEvent event) {
    Input::Instance().Push(std::move(event));
    Step();
}

void Playtest::Hold(std::string_view path, float seconds) {
    // The point is fixed before the press, so the release lands on the same spot even if the node
    // moves meanwhile.
    const Vec2 point = CenterOf(AwaitTappable(path));
    Send({InputEvent::Type::DOWN, point});
    Wait(seconds);
    Send({InputEvent::Type::UP, point});
}

void Playtest::TapAt(Vec2 point) {
    Send({InputEvent::Type::DOWN, point});
    Send({InputEvent::Type::UP, point});
}

void Playtest::Drag(Vec2 from, Vec2 to) {
    Send({InputEvent::Type::DOWN, from});
    // The last move lands on `to` itself, so the release adds no jump. A drag takes 14 frames in
    // all: press, 12 moves, release.
    for (int i = 1; i <= DRAG_FRAMES; ++i) Send({InputEvent::Type::MOVE, Lerp(from, to, Fraction(i, DRAG_FRAMES))});
    Send({InputEvent::Type::UP, to});
}

void Playtest::Reveal(std::string_view path) {
    Until([&] { return TryFind(path) != nullptr; }, path, APPEAR_SECONDS);
    const Node& node = Find(path);
    // Goes from the innermost scroll view outwards, so a list inside a scrolling page has both
    // moved.
    for (auto* view = node.Ancestor<ScrollView>(); view; view = view->Ancestor<ScrollView>()) {
        view->SetOffset(view->OffsetCentering(node));
    }
    Step();
}

void Playtest::Type(const std::string& text) {
    Send({.type = InputEvent::Type::TEXT, .text = text});
}

void Playtest::Back() {
    Send({InputEvent::Type::BACK});
}

Renderer& Playtest::Render(bool waitsForArt) {
    return Render(game->Draw(), waitsForArt);
}

Renderer& Playtest::Render(const DrawList& list, bool waitsForArt) {
    // Made on first use, so a run that draws nothing opens no window. Relaunching drops it, and
    // the next draw makes a new one.
    if (!window) {
        window = std::make_unique<Window>(options.size);
        window->OpenRenderer();
    }
    Renderer& renderer = window->GetRenderer();
    if (waitsForArt)
        renderer.DrawWithAllArt(list);
    else
        renderer.Draw(list, Renderer::ArtDeadline(frameStart));
    return renderer;
}

void Playtest::Screenshot(const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // Waits for all art, so that the picture does not depend on how fast it loads.
    if (!Render(true).SavePng(file)) throw PlaytestError(Format("cannot write {}", file.string()));
}

std::vector<std::string> Playtest::Stack() const {
    std::vector<std::string> names;
    for (const MenuBase* menu : UI::Instance().MenuStack()) names.emplace_back(menu->TypeName());
    return names;
}

std::string Playtest::TopScreen() const {
    const MenuBase* top = UI::Instance().TopMenu();
    return top ? std::string(top->TypeName()) : std::string();
}
