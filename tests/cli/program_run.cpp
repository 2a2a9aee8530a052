/*
 * Runs a program to its end with given arguments, standard input and locale settings, and returns
 * its exit status and what it wrote. Temporary files stand in for the three standard streams, so a
 * large output can't block the child the way a full pipe would. The input is written before the
 * start, and the outputs are read after the wait.
 */
#include "program_run.h"

#include <cstdio>
#include <stdexcept>
#include <string_view>

#include <spawn.h>
#include <sys/wait.h>

#include "temporary_file.h"

extern char** environ;

namespace verolune::cli::testing {

namespace {

std::string contents(std::FILE* file)
{
    // The child wrote through a duplicate of this descriptor, which shares its file offset, so
    // reading has to go back to the start first.
    std::rewind(file);
    std::string text;
    char buffer[4096];
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, file)) {
        text.append(buffer, count);
    }
    return text;
}

} // namespace

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args, const std::string& input,
    ErrorOutput errors, const std::vector<std::string>& locale)
{
    const TemporaryFile in = temporaryFile();
    const TemporaryFile out = temporaryFile();
    const TemporaryFile err = temporaryFile();
    std::fwrite(input.data(), 1, input.size(), in.get());
    std::fflush(in.get());
    // The child inherits this offset too; without the rewind it would start at the end and see
    // empty input.
    std::rewind(in.get());

    // These pointers borrow from the caller's strings, which must stay alive until posix_spawn
    // returns.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);

    std::vector<char*> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view name = std::string_view(*variable).substr(0, std::string_view(*variable).find('='));
        // Dropped so that the caller's locale settings alone decide these four, whatever the
        // machine running the tests has set.
        if (name != "LANGUAGE" && name != "LC_ALL" && name != "LC_MESSAGES" && name != "LANG") {
            environment.push_back(*variable);
        }
    }
    for (const std::string& setting : locale) {
        environment.push_back(const_cast<char*>(setting.c_str()));
    }
    environment.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fileno(in.get()), 0);
    posix_spawn_file_actions_adddup2(&actions, fileno(out.get()), 1);
    // With WithOutput, both streams share one file and offset, so their text interleaves in write
    // order and run.err stays empty.
    posix_spawn_file_actions_adddup2(&actions, fileno(errors == ErrorOutput::WithOutput ? out.get() : err.get()), 2);
    pid_t child = 0;
    // The error comes back as the return value, not through errno, and PATH is not searched.
    const int spawnError = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawnError != 0) {
        throw std::runtime_error("cannot start " + program);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) {
        throw std::runtime_error("lost " + program);
    }

    ProgramRun run;
    // A child ended by a signal gives -1, which no normal exit can, as those range from 0 to 255.
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = contents(out.get());
    run.err = contents(err.get());
    return run;
}

} // namespace verolune::cli::testing
