#include "platform/GameProcess.h"

#include <string>
#include <wchar.h>
// clang-format off
// windows.h first: tlhelp32.h builds on its types.
#include <windows.h>
#include <tlhelp32.h>
// clang-format on

namespace platform {

bool isProgramRunning(const std::vector<std::string>& names)
{
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return false;
    const DWORD self = GetCurrentProcessId();
    // The names are ASCII: widened byte by byte.
    std::vector<std::wstring> wide;
    for (const std::string& name : names)
        wide.emplace_back(name.begin(), name.end());
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    bool found = false;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !found;
         more = Process32NextW(snapshot, &entry)) {
        if (entry.th32ProcessID == self)
            continue;
        for (const std::wstring& name : wide)
            found = found || _wcsicmp(entry.szExeFile, name.c_str()) == 0;
    }
    CloseHandle(snapshot);
    return found;
}

} // namespace platform
