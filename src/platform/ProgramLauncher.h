#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

// Starts the game as a process of its own; the program does not wait for it.
class ProgramLauncher
{
public:
    enum class Result
    {
        Started,
        FileNotFound,
        Failed
    };

    struct Outcome
    {
        Result result = Result::Failed;
        // Every place the game was looked for, in the order tried, when the
        // launcher had to search for it; empty where the system finds it.
        std::vector<std::string> searched;
    };

    virtual ~ProgramLauncher() = default;

    // Starts programFile from directory, which becomes its working folder,
    // passing serverAddress (when not empty) so the game connects to that
    // server at once. The address reaches the game as data, never through a
    // shell or a command line that could split it.
    virtual Outcome StartProgram(const std::string& programFile, const std::string& serverAddress,
                                 const std::string& directory, bool maximized) = 0;
};

std::unique_ptr<ProgramLauncher> createSystemLauncher();

} // namespace platform
