/*
 * Holds the list of game executable names and asks the platform's process search whether one of
 * them is running.
 */
#include "platform/GameProcess.h"

namespace platform {

const std::vector<std::string>& gameExecutableNames()
{
    static const std::vector<std::string> names = {
        "ut-bin", "ut-bin-amd64", "ut-bin-x86", "ut-bin-arm64", "UnrealTournament.exe", "UnrealTournament"};
    return names;
}

bool isGameRunning()
{
    return isProgramRunning(gameExecutableNames());
}

} // namespace platform
