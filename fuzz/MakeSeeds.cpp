// Writes the seed corpora of the fuzz targets into the folder given, one
// folder per target: the shared sample User.ini, the standard voice control
// files and the summon file as the program writes them, and binding lines
// of every kind the program writes.

#include "config/Error.h"
#include "config/FileIo.h"
#include "config/SpeechBindings.h"
#include "config/StringList.h"
#include "voice/unitControlFileGenerator.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The output root, ending in "/" because seed() joins names straight onto it; main sets it before
// the first seed.
std::string g_out;

void seed(const std::string& target, const std::string& name, const std::string& bytes)
{
    fs::create_directories(g_out + target);
    fileio::replaceFile(g_out + target + "/" + name, bytes, "Cannot write seed " + name);
}

// Turns a failed read into an exception, so that no empty seed is written in its place.
std::string read(const std::string& path)
{
    std::string contents;
    if (!fileio::readFile(path, contents))
        throw Error("Cannot read " + path);
    return contents;
}

// The sample with bindings of every kind the program writes in [Engine.Input].
std::string withBindings(std::string ini)
{
    // F1 comes back as f1 at the end: key names compare without regard to case, so this gives the
    // section a duplicate key whose first line counts.
    const std::string bindings = "F1=Speech 1 2 0    ;Cover me\r\n"
                                 "F2=speech 1 2 0  |  Taunt WAVE   ;Cover me\r\n"
                                 "F3=SAY hello there\r\n"
                                 "F4=say HELLO THERE\r\n"
                                 "F5=TeamSay defend the flag\r\n"
                                 "F6=Summon UnrealShare.Nali\r\n"
                                 "F7=AdminLogin secret\r\n"
                                 "f1=Speech 1 2 0    ;again\r\n";
    const size_t section = ini.find("[Engine.Input]");
    // The bindings go right below the header line, ahead of the section's own keys; without the
    // section they go at the end of the text.
    const size_t at = section == std::string::npos ? ini.size() : ini.find('\n', section) + 1;
    ini.insert(at, bindings);
    return ini;
}

// A short file of the sample's own lines, so that a whole copy and the edits
// before it fit in the fuzzers' -max_len: each section's header and first
// lines, and the lines of the keys named.
std::string excerpt(const std::string& ini, const std::vector<std::string>& keys)
{
    StringList lines;
    lines.setText(ini);
    std::string out;
    int inSection = 0;
    for (const std::string& line : lines) {
        const bool named = std::any_of(keys.begin(), keys.end(),
                                       [&](const std::string& key) { return line.starts_with(key + "="); });
        inSection = line.starts_with("[") ? 0 : inSection + 1;
        if (inSection < 4 || named || line.empty())
            out += line + "\r\n";
    }
    return out;
}

// A merge seed: the edit scripts of ours and theirs (see IniMergeFuzz.cpp),
// then the base file.
std::string mergeInput(const std::string& ours, const std::string& theirs, const std::string& base)
{
    return ours + std::string(1, '\0') + theirs + std::string(1, '\0') + base;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <output folder>\n");
        return 2;
    }
    try {
        g_out = fs::absolute(argv[1]).string() + "/";
        const std::string generated = g_out + "generated/";
        fs::create_directories(generated);

        const std::string userIni = read(std::string(TESSAVOX_TESTDATA_DIR) + "/User-469-default.ini");
        const std::string bound = withBindings(userIni);
        std::string nul(1, '\0');

        seed("fuzz_ini_file", "User.ini", userIni);
        seed("fuzz_ini_file", "write", bound + nul + "Engine.Input\nF1\nSpeech 0 1 0\nNewKey\nvalue");
        seed("fuzz_ini_file", "write-new-section", bound + nul + "Tessavox\nVoice\nBotPack.VoiceMaleOne");
        seed("fuzz_ini_file", "delete", bound + nul + "dEngine.Input\nF1");
        seed("fuzz_ini_file", "small", std::string("[A]\r\nk=1\rk=2\n\n[a]\r\nj=3") + nul + "a\nK\n4\nj\n5");

        // The merge: the player's bindings against the game's rewrite at exit
        // (LF line ends, settings changed, keys added and moved), keys bound
        // twice, keys both changed, and a small file of mixed line ends.
        const std::string shortIni = excerpt(userIni, {"LeftMouse", "RightMouse", "Space", "F1", "F2", "F3",
                                                       "MouseSensitivity", "bInvertMouse"});
        const std::string shortBound = withBindings(shortIni);
        seed("fuzz_ini_merge", "User.ini", userIni);
        seed("fuzz_ini_merge", "game-rewrite",
             mergeInput(
                 "C F1=Speech 1 2 0    ;Cover me\nC RightMouse=TeamSay incoming\na9 F7=AdminLogin secret",
                 "E2\nC MouseSensitivity=2.500000\nC Name=Ann\nC bInvertMouse=True\nm6 12\n"
                 "a3 bDuck=0\ns [UBrowser.UBrowserMainClientWindow]\ns LANTabName=UBrowserLAN",
                 shortIni));
        seed("fuzz_ini_merge", "duplicates",
             mergeInput("C F2=speech 1 3 0\nu6 Speech 0 0 0\nD F5", "E2\nD f1\nC F1=Fire\nu4 Jump",
                        shortBound));
        seed("fuzz_ini_merge", "both-changed",
             mergeInput("C F1=Speech 2 0 0\nD F3\nC Space=Jump\nx2", "C F1=Fire\nC F3=Jump\nC Space=Jump\nd0",
                        shortBound));
        seed("fuzz_ini_merge", "small",
             mergeInput("c0 v\nu1 w\ni0 top=\xe9t\xe9\ns [B]\ns n=1",
                        "e0 3\nr2 ; n\xf6te\ns [b]\ns x=1\ni9 [A]\ni9 k=9", "[A]\r\nk=1\rk=2\n\n[a]\r\nj=3"));
        // Names holding NUL bytes: section "A" with key "B<NUL>C", section "A<NUL>B" with key "C".
        seed("fuzz_ini_merge", "nul-names",
             mergeInput("c0 9", "d1", "[A]\nB" + nul + "C=1\n[A" + nul + "B]\nC=2\n"));

        seed("fuzz_remove_same_mapping", "User.ini", bound);
        const char* mappings[] = {"Speech 1 2 0 ", "SAY hello there", "TeamSay defend the flag",
                                  "Summon UnrealShare.Nali", "AdminLogin other"};
        int n = 0;
        for (const char* mapping : mappings)
            seed("fuzz_remove_same_mapping", "mapping" + std::to_string(n++),
                 bound + nul + "F1" + nul + mapping);

        seed("fuzz_string_list", "User.ini", userIni);
        seed("fuzz_string_list", "mixed-ends", "a=1\r\nb=2\nc=3\rd\r\r\n\n");

        for (const std::string& name : StandardVoiceFileNames()) {
            if (!WriteStandardVoiceFile(generated, name))
                throw Error("Cannot write " + name);
            const std::string bytes = read(generated + name);
            seed("fuzz_voice_control_file", name, bytes);
            seed("fuzz_string_list", name, bytes);
            // Every speech mapping of the file as a binding line.
            StringList lines;
            lines.LoadFromFile(generated + name);
            for (const std::string& line : lines) {
                const size_t eq = line.find('=');
                if (!line.starts_with("map") || eq == std::string::npos || n >= 200)
                    continue;
                ++n;
                seed("fuzz_speech_tokens", "map" + std::to_string(n),
                     "F1=" + PhraseBindingValue(line.substr(eq + 1), n % 5 - 1, "Phrase"));
            }
        }
        seed("fuzz_speech_tokens", "orders", "F1=" + OrdersBindingValue(2, 1, 3, 0, "Attack"));

        if (!WriteSummonFile(generated))
            throw Error("Cannot write the summon file");
        const std::string summon = read(generated + std::string(kSummonFileName));
        seed("fuzz_summon_file", std::string(kSummonFileName), summon);
        seed("fuzz_string_list", std::string(kSummonFileName), summon);
        fs::remove_all(generated);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
