/*
 * Reads the folders from the command line, runs the bake, prints its errors and reports failure
 * through the exit status.
 */
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "bake/Baker.h"

namespace {

std::filesystem::path DefaultCache() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    // Later lines win: XDG_CACHE_HOME goes before HOME, and HOME before the temporary folder. A
    // variable that is set but empty counts as unset.
    std::filesystem::path root = std::filesystem::temp_directory_path();
    if (home && *home) root = std::filesystem::path(home) / ".cache";
    if (xdg && *xdg) root = xdg;
    return root / "ghostgrid-bake";
}

}  // namespace

int main(int argc, char** argv) try {
    std::string source;
    std::string out;
    std::string cache = DefaultCache();
    CLI::App app("Bakes Ghostgrid's content into the files that the game loads.");
    app.add_option("--source", source, "The content folder")->required();
    app.add_option("--out", out, "The folder to bring up to date")->required();
    app.add_option("--cache", cache, "Where results are kept for other checkouts")->capture_default_str();
    // Returns from main by itself on --help or a bad option, so nothing is baked then.
    CLI11_PARSE(app, argc, argv);

    const auto errors = bake::Bake(source, out, cache);
    for (const std::string& error : errors) std::cerr << error << '\n';
    return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
