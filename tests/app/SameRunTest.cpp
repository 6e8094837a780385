#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "playtest/Playtest.h"

namespace {

namespace fs = std::filesystem;

/// The screenshot of a fresh run, as the file's bytes.
std::string ShotOfARun(int run) {
    const fs::path file = fs::temp_directory_path() / Format("ghostgrid-same-run-{}-{}.png", getpid(), run);
    {
        Playtest game({.seed = 1, .now = DateTime(2027, 3, 1, 10)});
        game.Run("wait 5");
        game.Screenshot(file);
    }
    std::string bytes = ReadFile(file).value_or("");
    fs::remove(file);
    return bytes;
}

// The start screen's art is decoded on several threads at once, and arrives in a different order from run to run.
// A few runs, since one pair may come out alike by chance.
TEST(Determinism, TheSameSeedAndStartTimeDrawTheSamePixels) {
    const std::string first = ShotOfARun(0);
    ASSERT_FALSE(first.empty());
    for (int run = 1; run < 4; ++run) EXPECT_TRUE(ShotOfARun(run) == first) << "run " << run << " drew other pixels";
}

}  // namespace
