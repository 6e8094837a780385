/*
 * Runs lines of text commands against a playtest. RunLine splits a line into commands and words,
 * RunCommand looks up the first word in the COMMANDS table, and the entry's function reads its
 * arguments through a Call and may leave text in its output. The help is printed from the same
 * table, so a new entry needs no other registration. The words are views into the caller's line,
 * which must outlive the run. A failing command throws, and the commands after it do not run.
 */
#include "playtest/Commands.h"

#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "playtest/CastSheet.h"
#include "playtest/Inspect.h"
#include "playtest/Playtest.h"
#include "playtest/Popups.h"
#include "playtest/Shortcuts.h"
#include "playtest/players/Climber.h"
#include "playtest/players/Players.h"
#include "playtest/players/TutorialRun.h"
#include "playtest/soak/Damage.h"
#include "playtest/soak/Soak.h"
#include "playtest/soak/WayOut.h"

namespace {

// This pace itself is still allowed. The error message for the play command repeats the number, so
// the two must change together.
constexpr float MAX_TAPS_A_SECOND = 20;

/// One command being run.
struct Call {
    Playtest& test;
    /// The arguments as written.
    std::string rest;
    // The arguments without the command's name, so index 0 is the first argument.
    std::vector<std::string_view> words;
    std::string output;

    // Throwing here gives every command its check for missing arguments, so the table's entries
    // can read a word without testing the count. Extra words are ignored unless an entry looks at
    // them.
    std::string Word(size_t index) const {
        if (index >= words.size()) throw PlaytestError("an argument is missing");
        return std::string(words[index]);
    }

    float Number(size_t index) const {
        const auto number = ParseFloat(Word(index));
        if (!number) throw PlaytestError(Format("\"{}\" is not a number", Word(index)));
        return *number;
    }

    int Int(size_t index) const { return RoundToInt(Number(index)); }
    // Takes two words, so a second point starts at index 2, as in the drag command.
    Vec2 Point(size_t index) const { return {Number(index), Number(index + 1)}; }

    TimeSpan Span(size_t index) const {
        const std::string word = Word(index);
        // The last character is the unit and the rest the number: 25h gives 25 and hours. An empty
        // optional compares as less than 0, so a word that does not parse falls through to the
        // error just as a negative one does.
        const auto count = ParseFloat(word.substr(0, word.size() - 1));
        if (count >= 0 && word.ends_with('m')) return TimeSpan::FromMinutes(*count);
        if (count >= 0 && word.ends_with('h')) return TimeSpan::FromHours(*count);
        if (count >= 0 && word.ends_with('d')) return TimeSpan::FromDays(*count);
        throw PlaytestError(Format("\"{}\" is not a time such as 30m, 25h or 2d", word));
    }
};

struct Command {
    std::string_view usage;
    std::string_view help;
    void (*run)(Call&);

    // Without a space, find gives npos and the whole usage is the name.
    std::string_view Name() const { return usage.substr(0, usage.find(' ')); }
};

// The order here is the order of the help. The lambdas must not capture anything, since they are
// stored as plain function pointers. The first word of each usage is what the user types, so it
// has to be unique: the lookup stops at the first match.
constexpr Command COMMANDS[] = {
    {"until CLASS", "run until that screen is on top", [](Call& c) { c.test.UntilScreen(c.Word(0)); }},
    {"see PATH", "run until that node is shown",
     [](Call& c) { c.test.Until([&] { return c.test.TryFind(c.Word(0)); }, c.Word(0)); }},
    {"tap PATH | X Y", "a real tap",
     [](Call& c) { c.words.size() > 1 ? c.test.TapAt(c.Point(0)) : c.test.Tap(c.Word(0)); }},
    {"hold PATH SECONDS", "a long press", [](Call& c) { c.test.Hold(c.Word(0), c.Number(1)); }},
    {"drag X1 Y1 X2 Y2", "in canvas units, y up", [](Call& c) { c.test.Drag(c.Point(0), c.Point(2)); }},
    {"reveal PATH", "scroll until it shows", [](Call& c) { c.test.Reveal(c.Word(0)); }},
    {"type TEXT", "type into the focused field", [](Call& c) { c.test.Type(c.rest); }},
    {"back", "the back key", [](Call& c) { c.test.Back(); }},
    {"wait SECONDS", "run frames", [](Call& c) { c.test.Wait(c.Number(0)); }},
    {"skip 25h", "move the game's and the embedded backend's clocks (m, h, d)",
     [](Call& c) { c.test.Skip(c.Span(0)); }},
    {"play [TAPS_A_SECOND [SHARE_ON_TARGET]]", "play the running match to its end, fairly; at that pace and aim",
     [](Call& c) {
         // Without arguments the match is played with the default habits, and a pace without a
         // share keeps their accuracy.
         if (c.words.empty()) return PlayMatch(c.test);
         const float pace = c.Number(0);
         const float share = c.words.size() > 1 ? c.Number(1) : FAIR_HABITS.accuracy;
         if (pace <= 0 || pace > MAX_TAPS_A_SECOND) throw PlaytestError("the pace is from 0 to 20 taps a second");
         if (share < 0 || share > 1) throw PlaytestError("the share on target is from 0 to 1");
         PlayMatch(c.test, AtPace(FAIR_HABITS, pace, share));
     }},
    {"climb N", "win that many floors of the tower", [](Call& c) { ClimbFloors(c.test, c.Int(0)); }},
    {"robot", "turn over the tower's next robot", [](Call& c) { MeetRobot(c.test); }},
    {"jackpot", "hack the tower's robots until the jackpot is won", [](Call& c) { HackForJackpot(c.test); }},
    {"tutorial [STEP]", "follow the tutorial by taps: to its end, or until that step is shown",
     [](Call& c) { c.words.empty() ? FollowTutorial(c.test) : FollowTutorialTo(c.test, c.Word(0)); }},
    {"press", "do what the tutorial step on show waits for", [](Call& c) { PressTutorialStep(c.test); }},
    {"prizes", "take the prizes on show", [](Call& c) { TakePrizes(c.test); }},
    {"home", "tap back to the start screen, taking any prizes", [](Call& c) { GoHome(c.test); }},
    {"monkey N", "random touches and back keys", [](Call& c) { Monkey(c.test, c.Int(0)); }},
    {"soak N", "the same, with clock jumps and relaunches that must lose nothing",
     [](Call& c) { Soak(c.test, c.Int(0)); }},
    {"escape", "find a way out of any screen, to the main menu", [](Call& c) { FindWayOut(c.test); }},
    {"link STATE", "make the backend slow, lossy, gone or sound", [](Call& c) { SetLink(c.test, c.Word(0)); }},
    {"outage N", "that many touches while the server is gone, and then back: it must ask to retry and lose nothing",
     [](Call& c) { PlayThroughOutage(c.test, c.Int(0)); }},
    {"damage KIND N", "relaunch on damaged records, heroes, title, catalog or matches, for N touches",
     [](Call& c) { PlayOnDamagedData(c.test, c.Word(0), c.Int(1)); }},
    {"relaunch", "quit, and boot again on the same account", [](Call& c) { c.test.Relaunch(); }},
    {"kill", "end as a SIGKILL would, and boot again", [](Call& c) { c.test.RelaunchAfterKill(); }},
    {"stack", "print the open screens", [](Call& c) { c.output = StackJson(c.test); }},
    {"tree [PATH]", "print the nodes on show, or those under that node",
     [](Call& c) { c.output = TreeJson(c.words.empty() ? Scene::Instance().Root() : c.test.Find(c.Word(0))); }},
    {"state", "print the balances and the heroes", [](Call& c) { c.output = StateJson(); }},
    {"shot FILE.png", "take a screenshot", [](Call& c) { c.test.Screenshot(c.Word(0)); }},

    {"menu", "log in, pass over the tutorial and stand in the main menu", [](Call& c) { SkipToMenu(c.test); }},
    {"veteran", "the same, with most heroes and a full purse", [](Call& c) { BecomeVeteran(c.test); }},
    {"popup NAME", "open a reward, an offer or a banner", [](Call& c) { OpenPopup(c.Word(0)); }},
    {"grant CURRENCY N", "add to a balance, named as `state` names it",
     [](Call& c) { Grant(c.test, c.Word(0), c.Int(1)); }},
    {"road N", "add points to the progress road", [](Call& c) { GrantRoadPoints(c.test, c.Int(0)); }},
    {"crowns N", "add crowns in the league", [](Call& c) { GrantCrowns(c.test, c.Int(0)); }},
    {"streak", "finish today's rank streak", [](Call& c) { FinishRankStreak(c.test); }},
    {"hero ID LEVEL CARDS", "grant a hero", [](Call& c) { GrantHero(c.test, c.Word(0), c.Int(1), c.Int(2)); }},
    {"chats HERO", "finish the hero's open chats", [](Call& c) { FinishChats(c.test, c.Word(0)); }},
    {"mission N", "count the missions before that one as cleared", [](Call& c) { SkipToMission(c.test, c.Int(0)); }},
    {"event ID", "start a match of that event, whatever the season", [](Call& c) { StartEventMatch(c.Word(0)); }},
    {"discount", "start the chips discount", [](Call&) { StartDiscount(); }},
    {"offer", "start a personal offer", [](Call&) { StartPersonalOffer(); }},
    {"meet ID", "present a hero as new", [](Call& c) { MeetHero(c.Word(0)); }},
    {"chest ID", "open a fresh chest", [](Call& c) { OpenChest(c.Word(0)); }},
    {"cast PAGE PAGES", "show a sheet of the cast in every skin",
     [](Call& c) { ShowCastSheet(c.test, c.Int(0), c.Int(1)); }},
    {"language ID", "switch the language", [](Call& c) { SwitchLanguage(c.test, c.Word(0)); }},
};

std::string RunCommand(Playtest& test, std::vector<std::string_view> words) {
    // Joins the first word's start to the last word's end, which works only because the words are
    // views into one and the same line. It keeps the spacing between them as typed.
    const std::string text(words.front().data(), words.back().data() + words.back().size());
    const auto* command = std::ranges::find(COMMANDS, words.front(), &Command::Name);
    if (command == std::end(COMMANDS)) throw PlaytestError(Format("{}: no such command", text));

    // The distance between the two views is the offset of the first argument: in "type a  b" it is
    // 5, and the rest is "a  b" with both spaces. Putting the words together again would lose one.
    const std::string rest = words.size() > 1 ? text.substr(words[1].data() - words[0].data()) : "";
    Call call{test, rest, {words.begin() + 1, words.end()}};
    try {
        command->run(call);
    } catch (const std::runtime_error& error) {
        // Puts the whole command before the message, so that a line of several commands shows
        // which one failed: wait x: "x" is not a number.
        throw PlaytestError(Format("{}: {}", text, error.what()));
    }
    // Commands that print nothing add no blank line to the output.
    return call.output.empty() ? "" : call.output + '\n';
}

}  // namespace

std::string RunLine(Playtest& test, std::string_view line) {
    std::string output;
    // The split at semicolons comes first, so an argument cannot contain one, not even the text of
    // the type command.
    for (const std::string_view command : Split(line, ";")) {
        const auto words = Split(command);
        if (words.empty()) continue;
        // A # counts only at the start of a command. It ends the whole line, so "# tap; back" runs
        // nothing, and in "back; # then; wait 1" the wait is not run either.
        if (words.front().starts_with('#')) break;
        output += RunCommand(test, words);
    }
    return output;
}

std::string CommandHelp() {
    std::string help;
    // Pads the usage to 22 characters to line up the help. A longer usage is not cut but pushes
    // its help to the right.
    for (const Command& command : COMMANDS) help += Format("  {:<22}{}\n", command.usage, command.help);
    return help;
}
