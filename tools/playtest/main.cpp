/*
 * Runs a playtest script from a file or standard input, one line at a time, and turns the outcome
 * into the exit code. `main` fills a PlaytestOptions from the command line; `RunScript` builds the
 * game from it, prints what each line returns and reports the errors logged meanwhile. Results go
 * to standard output, failures to standard error with the place they came from.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "playtest/Commands.h"
#include "playtest/Playtest.h"

namespace {

/// Prints each distinct error once, and says whether there was any.
bool ReportErrors(Playtest& test, const std::string& place, std::set<std::string>& reported) {
    for (const std::string& error : test.Messages().TakeErrors()) {
        if (reported.insert(error).second) std::cerr << place << ": the game logged: " << error << '\n';
    }
    // `reported` lives as long as the script, so one early error keeps this true in later calls,
    // even when nothing new was logged.
    return !reported.empty();
}

int RunScript(const PlaytestOptions& options, std::istream& script, const std::string& name) {
    // Until the first line is read, a failure to start the game is reported under the bare name;
    // from then on under, say, `line:3`.
    std::string place = name;
    std::set<std::string> reported;
    try {
        Playtest test(options);
        // The harness keeps every request for tests to look at; a script looks at none, and may play for hours.
        test.aroundFrame = [&test](const Action& step) {
            step();
            test.Network().ForgetSent();
        };
        int number = 0;
        for (std::string line; std::getline(script, line);) {
            place = Format("{}:{}", name, ++number);
            try {
                std::cout << RunLine(test, line) << std::flush;
            } catch (const PlaytestError&) {
                // Printed before rethrowing, as the outer handler prints only the exception and
                // leaves.
                ReportErrors(test, place, reported);
                throw;
            }
            ReportErrors(test, place, reported);
        }
        return ReportErrors(test, place, reported) ? EXIT_FAILURE : EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << place << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays Ghostgrid without a window, by a script of one command a line.");
    app.footer("Commands:\n" + CommandHelp());
    PlaytestOptions options;
    std::string scriptFile;
    bool keepsGoing = false;
    const auto readTime = [&](const std::string& text) {
        const auto time = DateTime::Parse(text);
        if (!time) throw CLI::ValidationError("--now", "expected a time such as 2026-03-10T12:00:00Z");
        options.now = *time;
    };
    const auto readSize = [&](const std::string& text) {
        Vec2i& size = options.size;
        // Four characters at most per side keep the numbers small; `540x960` gives x = 540 and y =
        // 960, while `0x960` or a lone `540` is refused.
        if (std::sscanf(text.c_str(), "%4dx%4d", &size.x, &size.y) != 2 || size.x <= 0 || size.y <= 0) {
            throw CLI::ValidationError("--size", "expected a size such as 540x960");
        }
    };
    app.add_option("--data-dir", options.dataDir, "Keep the account here, and not in memory")->type_name("DIR");
    app.add_option("--backend", options.backendUrl, "Play on this server")->type_name("URL");
    app.add_option("--seed", options.seed, "Seeds the game and the scripted player")->type_name("N");
    app.add_option_function<std::string>("--now", readTime, "When the run starts")->type_name("ISO-TIME");
    app.add_option_function<std::string>("--size", readSize, "The window, in pixels")->type_name("WxH");
    app.add_flag("--keep-going", keepsGoing, "Report logged errors, but fail only at the end");
    app.add_option("SCRIPT", scriptFile, "Standard input when left out")->check(CLI::ExistingFile);
    // Returns from `main` on bad arguments or `--help`, and also catches the validation errors
    // that the two readers throw.
    CLI11_PARSE(app, argc, argv);

    options.failsOnLoggedErrors = !keepsGoing;
    if (scriptFile.empty()) return RunScript(options, std::cin, "line");
    std::ifstream script(scriptFile);
    return RunScript(options, script, scriptFile);
}
