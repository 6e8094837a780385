/*
 * Checks what a start of the game makes of a data folder that was left by a kill or holds damaged
 * files. A kill needs a process of its own, so PlayUntilKilled runs the playtest program outside
 * the test, while LogIn starts the game inside it on the same folder. The folder's name carries
 * the process id, and the fixture removes it after each test.
 */
#include <chrono>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/base/Files.h"
#include "playtest/Playtest.h"

namespace {

namespace fs = std::filesystem;

class DataFolder : public testing::Test {
protected:
    ~DataFolder() override { fs::remove_all(folder); }

    /// Runs the playtest program on the folder and kills it without warning.
    void PlayUntilKilled(double seconds) const {
        const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("ghostgrid-playtest");
        const std::string command = Format("echo 'veteran; monkey 1000000' | timeout -s KILL {} '{}' --data-dir '{}'",
                                           seconds, program.string(), folder.string());
        // A kill by timeout shows as 128 + 9 = 137. A program that had ended by itself would give
        // another status.
        EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 128 + SIGKILL);
    }

    /// Returns the seconds that it took.
    double LogIn() const {
        const auto start = std::chrono::steady_clock::now();
        Playtest({.dataDir = folder}).Run("menu");
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    const fs::path folder = fs::temp_directory_path() / Format("ghostgrid-soak-{}", getpid());
};

TEST_F(DataFolder, TheStartAfterAKillLogsIn) {
    PlayUntilKilled(0.5);
    LogIn();
    // Measured in logins, so that the kills land in the same phases on any machine and in any build.
    const double loginSeconds = LogIn();
    // With a login of 2 seconds the kills come after 1, 1.8, 3 and 6 seconds, two within a login's
    // length and two beyond it.
    for (const double share : {0.5, 0.9, 1.5, 3.0}) {
        PlayUntilKilled(share * loginSeconds);
        LogIn();
    }
}

TEST_F(DataFolder, DamagedDownloadsAreFetchedAgain) {
    LogIn();
    for (const auto& file : fs::directory_iterator(folder / "cache")) fs::resize_file(file, file.file_size() / 2);
    Playtest({.dataDir = folder}).Run("veteran; monkey 200");
}

TEST_F(DataFolder, ADamagedAccountOrDatabaseStopsTheStartWithAReason) {
    Playtest({.dataDir = folder}).Step();
    for (const fs::path& file : {folder / "account.json", folder / "backend.sqlite"}) {
        const std::string sound = *ReadFile(file);
        // The size stays the same, so only the content can give the damage away. The sound bytes
        // go back afterwards, or the second file's turn would fail because of the first.
        WriteFileAtomically(file, std::string(sound.size(), 'x'));
        EXPECT_THROW(Playtest({.dataDir = folder}), std::runtime_error) << file;
        WriteFileAtomically(file, sound);
    }
}

}  // namespace
