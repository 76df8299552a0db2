#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Where this system's game keeps the player's User.ini, as findFirstRunFolder
// tries them: the player's own folder (only when it holds a User.ini), the
// community release's game folder, then the System folders of the usual
// installs. Each system's Paths source gives its own.
struct GamePlaces
{
    std::filesystem::path own;
    std::optional<std::filesystem::path> community;
    std::vector<std::filesystem::path> usual;
};

GamePlaces gamePlaces(const std::string& home);

} // namespace platform
