// A stand-in for the game on Windows: records its working folder, in the
// program's own path encoding, and its arguments, one a line, in ran.txt in
// that folder. Written under another name first, so a test that sees ran.txt
// sees all of it.
#include "platform/PathConversion.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    std::string record = platform::fromPath(std::filesystem::current_path()) + "\n";
    for (int i = 1; i < argc; ++i)
        record += std::string("[") + argv[i] + "]\n";
    std::FILE* file = std::fopen("ran.txt.tmp", "wb");
    if (!file)
        return 1;
    const bool written = std::fwrite(record.data(), 1, record.size(), file) == record.size();
    return std::fclose(file) == 0 && written && std::rename("ran.txt.tmp", "ran.txt") == 0 ? 0 : 1;
}
