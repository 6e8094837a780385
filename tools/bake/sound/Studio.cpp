/*
 * Makes and converts sounds by running command-line tools on files with fixed names in a temporary
 * folder. Input is written there, `Run` starts the tool and waits for it, and the result is read
 * back into memory. Calls on one `Studio` overwrite one another's files, so they must not overlap.
 */
#include "bake/sound/Studio.h"

#include <cstdlib>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bake {
namespace {

constexpr const char* SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2";

/// How SoX is told the layout of a `Waveform`.
std::string RawFormat() {
    // A raw file has no header, so this text must match what `Waveform` keeps in memory, or the
    // samples would be misread.
    return "-t f32 -r " + std::to_string(Waveform::RATE) + " -c " + std::to_string(Waveform::CHANNELS);
}

}  // namespace

Studio::Studio() {
    std::string name = fs::temp_directory_path() / "ghostgrid-sound-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
    folder = name;
}

Studio::~Studio() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

Waveform Studio::Perform(const std::string& tune) const {
    if (!fs::exists(SOUND_FONT)) throw std::runtime_error("the sound font is missing: install timgm6mb-soundfont");
    WriteFile(folder / "tune.abc", tune);
    // abc2midi exits with success whatever it finds.
    const std::string report = Run(Split("abc2midi tune.abc -o tune.mid"));
    if (const size_t error = report.find("Error"); error != std::string::npos) {
        // Keeps the one line from the word on. Without a line break after it, `find` gives `npos`,
        // and the huge count that results is clipped to the end of the report.
        throw std::runtime_error(report.substr(error, report.find('\n', error) - error));
    }
    Run(Split("fluidsynth -niq -o synth.reverb.room-size=0.5 -T raw -O float -F sound.raw -r " +
              std::to_string(Waveform::RATE) + " " + SOUND_FONT + " tune.mid"));
    return Waveform(ReadFile(folder / "sound.raw"));
}

Waveform Studio::Synthesise(const std::string& effects) const {
    // -R makes the noise the same at every bake.
    Run(Split("sox -R -r " + std::to_string(Waveform::RATE) + " -n " + RawFormat() + " sound.raw " + effects));
    return Waveform(ReadFile(folder / "sound.raw"));
}

std::string Studio::Encode(const Waveform& sound) const {
    WriteFile(folder / "sound.raw", sound.Bytes());
    Run(Split("sox -R " + RawFormat() + " sound.raw -C 3 sound.ogg"));
    return ReadFile(folder / "sound.ogg");
}

Waveform Studio::Decode(const std::string& ogg) const {
    WriteFile(folder / "sound.ogg", ogg);
    Run(Split("sox sound.ogg " + RawFormat() + " sound.raw"));
    return Waveform(ReadFile(folder / "sound.raw"));
}

std::string Studio::Run(std::vector<std::string> command) const {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t setup;
    posix_spawn_file_actions_init(&setup);
    // The child carries these out in order: it must enter the folder before it opens the relative
    // name `log`, and stdout must lead to the log before stderr becomes its copy.
    posix_spawn_file_actions_addchdir_np(&setup, folder.c_str());
    posix_spawn_file_actions_addopen(&setup, STDOUT_FILENO, "log", O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    posix_spawn_file_actions_adddup2(&setup, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &setup, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&setup);
    if (failure != 0) throw std::runtime_error("cannot run " + command[0] + "; is it installed?");

    int status = 0;
    // Status 0 is a normal exit with code 0; a signal or another code is a failure. The log is
    // read after the wait, when it is complete.
    const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
    std::string output = ReadFile(folder / "log");
    if (!succeeded) throw std::runtime_error(command[0] + " failed: " + output);
    return output;
}

}  // namespace bake
