#pragma once

#include <memory>
#include <string>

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

    virtual ~ProgramLauncher() = default;

    // Starts programFile from directory, which becomes its working folder,
    // passing serverAddress (when not empty) so the game connects to that
    // server at once. The address reaches the game as data, never through a
    // shell or a command line that could split it.
    virtual Result StartProgram(const std::string& programFile, const std::string& serverAddress,
                                const std::string& directory, bool maximized) = 0;
};

std::unique_ptr<ProgramLauncher> createSystemLauncher();

} // namespace platform
