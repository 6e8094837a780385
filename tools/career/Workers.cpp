/*
 * Runs each job in a forked process and hands its text back through a temporary file. The parent
 * opens the file before the fork, so both sides share it, and reads it only after all workers have
 * ended. The caller should have no other child processes, since any child that ends is taken for a
 * worker.
 */
#include "career/Workers.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <stdexcept>

#include <sys/wait.h>
#include <unistd.h>

namespace {

/// A nameless temporary file. Unlike a pipe, it lets a worker finish while nobody reads.
using Output = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Leaves by _exit, so that the child does not flush stdio buffers copied from the parent or run
// its exit handlers. The text therefore needs its own flush. It must not contain a null character,
// where fputs would stop.
[[noreturn]] void Work(const std::function<std::string()>& job, std::FILE* output) {
    try {
        const bool isWritten = std::fputs(job().c_str(), output) >= 0 && std::fflush(output) == 0;
        _exit(isWritten ? EXIT_SUCCESS : EXIT_FAILURE);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        _exit(EXIT_FAILURE);
    }
}

/// Waits for any worker, and says whether it did its job.
bool AwaitWorker() {
    int status = 0;
    return wait(&status) > 0 && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

// The worker moved the file offset it shares with the parent, so ftell gives the length of its
// text.
std::string ReadAll(std::FILE* file) {
    std::string text(static_cast<size_t>(std::ftell(file)), '\0');
    std::rewind(file);
    text.resize(std::fread(text.data(), 1, text.size(), file));
    return text;
}

}  // namespace

std::vector<std::string> RunInWorkers(int count, int atOnce, const std::function<std::string(int)>& job) {
    std::vector<Output> outputs;
    int running = 0;
    bool isFine = true;
    for (int i = 0; i < count && isFine; ++i) {
        std::FILE* output = outputs.emplace_back(std::tmpfile(), std::fclose).get();
        const pid_t worker = output ? fork() : -1;
        if (worker == 0) Work([&] { return job(i); }, output);
        isFine = worker > 0;
        if (isFine && ++running == atOnce) {
            isFine = AwaitWorker();
            --running;
        }
    }
    // After a failure no new worker starts, but those still running are awaited before the throw.
    for (; running > 0; --running) isFine &= AwaitWorker();
    if (!isFine) throw std::runtime_error("a worker has failed");

    std::vector<std::string> texts;
    texts.reserve(outputs.size());
    for (const Output& output : outputs) texts.push_back(ReadAll(output.get()));
    return texts;
}
