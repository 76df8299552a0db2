#include "platform/ProgramLauncher.h"

#include <windows.h>
// shellapi.h uses the types windows.h declares.
#include <shellapi.h>

namespace platform {

namespace {

class ShellLauncher final : public ProgramLauncher
{
public:
    Outcome StartProgram(const std::string& programFile, const std::string& serverAddress,
                         const std::string& directory, bool maximized) override
    {
        // The address is quoted for the game's command line; a quote of its
        // own could end that early and add arguments, so none is passed on.
        std::string parameters;
        if (!serverAddress.empty()) {
            std::string address;
            for (char c : serverAddress)
                if (c != '"')
                    address += c;
            parameters = "\"//" + address + "/\"";
        }
        const std::string file = directory.empty() ? programFile : directory + "\\" + programFile;
        const auto rc = reinterpret_cast<INT_PTR>(
            ShellExecuteA(GetActiveWindow(), nullptr, file.c_str(), parameters.c_str(), directory.c_str(),
                          maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL));
        // The shell looks in the one folder it is given; there is no search to
        // report. A missing folder means a missing game as much as a missing file.
        if (rc > 32)
            return {Result::Started, {}};
        const bool missing = rc == SE_ERR_FNF || rc == SE_ERR_PNF;
        return {missing ? Result::FileNotFound : Result::Failed, {}};
    }
};

} // namespace

std::unique_ptr<ProgramLauncher> createSystemLauncher()
{
    return std::make_unique<ShellLauncher>();
}

} // namespace platform
