#include "platform/Paths.h"

#include "TempDir.h"
#include "platform/PathConversion.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
const std::string kSeparator = "\\";
#else
const std::string kSeparator = "/";

constexpr uid_t kNobody = 65534;

// chooseProgramFolder as a player who cannot write to executableFolder. Root
// writes anywhere, so a test run as root asks from a child process that runs
// as nobody; the folders it must reach are opened to everyone for that.
std::string chooseFromReadOnlyFolder(const TempDir& dir, const std::string& executableFolder,
                                     const std::string& dataFolder)
{
    fs::permissions(executableFolder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                          fs::perms::group_exec | fs::perms::others_read |
                                          fs::perms::others_exec);
    if (::geteuid() != 0)
        return platform::chooseProgramFolder(executableFolder, dataFolder);

    fs::permissions(dir.path(), fs::perms::all);
    int fds[2];
    if (::pipe(fds) != 0)
        return "pipe failed";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(2);
        const std::string chosen = platform::chooseProgramFolder(executableFolder, dataFolder);
        const bool written = ::write(fds[1], chosen.data(), chosen.size()) == ssize_t(chosen.size());
        ::_exit(written ? 0 : 3);
    }
    ::close(fds[1]);
    std::string chosen;
    char buffer[256];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        chosen.append(buffer, size_t(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    return chosen;
}
#endif

void makeFolder(const std::string& path)
{
    fs::create_directories(path);
}

} // namespace

TEST(ProgramFolderTest, WritableExecutableFolderStaysTheProgramFolder)
{
    TempDir dir;
    makeFolder(dir.file("bin"));
    const std::string data = dir.file("share/tessavox");

    EXPECT_EQ(platform::chooseProgramFolder(dir.file("bin"), data), dir.file("bin") + kSeparator);
    EXPECT_EQ(platform::chooseProgramFolder(dir.file("bin") + kSeparator, data),
              dir.file("bin") + kSeparator);
    EXPECT_FALSE(fs::exists(data)) << "a portable copy makes no data folder";
    EXPECT_TRUE(fs::is_empty(dir.file("bin"))) << "the write probe is left behind";
}

TEST(ProgramFolderTest, ReadOnlyExecutableFolderUsesTheDataFolder)
{
#ifdef _WIN32
    GTEST_SKIP() << "a read-only folder is made with POSIX permissions and a process running as another user";
#else
    // A first start makes the data folder; a later one keeps what it holds.
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "existing data folder" : "no data folder");
        TempDir dir;
        makeFolder(dir.file("usr/bin"));
        const std::string data = dir.file("home/.local/share/tessavox");
        if (existing) {
            makeFolder(data);
            writeBytes(data + "/tessavox.INI", "[Tessavox]\r\nUTSystemDir=/games\r\n");
        }

        EXPECT_EQ(chooseFromReadOnlyFolder(dir, dir.file("usr/bin"), data), data + "/");
        EXPECT_TRUE(fs::is_directory(data));
        EXPECT_TRUE(fs::is_empty(dir.file("usr/bin")));
        if (existing) {
            EXPECT_EQ(readBytes(data + "/tessavox.INI"), "[Tessavox]\r\nUTSystemDir=/games\r\n");
        }
    }
#endif
}

TEST(FirstRunFolderTest, LooksForTheGameInOrder)
{
#ifdef _WIN32
    GTEST_SKIP() << "the places of the native and community games on Linux";
#endif
    const std::string own = ".utpg/System";
    const std::string community = ".local/share/OldUnreal/UnrealTournament/System";
    const std::string usual = "UnrealTournament/System";
    struct Case
    {
        const char* what;
        std::vector<std::string> folders, files;
        std::string folder, userIni; // relative to home; "" is home itself
    };
    const Case cases[] = {
        {"the player's own User.ini first",
         {own, community, usual},
         {own + "/User.ini", community + "/User.ini"},
         own,
         own + "/User.ini"},
        {"found in the letter case the game wrote", {own}, {own + "/user.ini"}, own, own + "/user.ini"},
        {"the own folder counts only with a User.ini in it",
         {own, community, usual},
         {community + "/User.ini"},
         community,
         community + "/User.ini"},
        {"the community game without a User.ini yet", {own, community, usual}, {}, community, ""},
        {"a game in a usual place", {own, usual}, {usual + "/User.ini"}, usual, usual + "/User.ini"},
        {"nothing found", {own}, {}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir home;
        for (const std::string& folder : c.folders)
            makeFolder(home.file(folder));
        for (const std::string& file : c.files)
            writeBytes(home.file(file), "[DefaultPlayer]\r\n");

        const platform::FirstRunFolder found = platform::findFirstRunFolder(home.path());
        EXPECT_EQ(found.folder, c.folder.empty() ? home.path() : home.file(c.folder));
        EXPECT_EQ(found.userIni, c.userIni.empty() ? "" : home.file(c.userIni));
    }
}

TEST(FirstRunFolderTest, WindowsLooksInThePlayersDocumentsFirst)
{
#ifndef _WIN32
    GTEST_SKIP() << "the player's documents folder is where the game keeps User.ini on Windows";
#endif
    const std::string documents = "Documents\\Unreal Tournament\\System";
    // The file is reported as the game wrote it, in whatever letter case.
    for (const char* name : {"User.ini", "USER.INI", "user.ini"}) {
        SCOPED_TRACE(name);
        TempDir home;
        makeFolder(home.file(documents));
        writeBytes(home.file(documents + "\\" + name), "[DefaultPlayer]\r\n");

        const platform::FirstRunFolder found = platform::findFirstRunFolder(home.path());
        EXPECT_EQ(found.folder, home.file(documents));
        EXPECT_EQ(found.userIni, home.file(documents + "\\" + name));
    }
    // A documents folder without User.ini does not count.
    TempDir home;
    makeFolder(home.file(documents));
    EXPECT_EQ(platform::findFirstRunFolder(home.path()).userIni, "");
}

// Folders outside ASCII, a player's own ("José") or any other, come back in
// the bytes they were given in: the program folder, the data folder made in
// its place, the shipped texts' folder and the game's folder in a home.
TEST(AccentedPathsTest, FoldersComeBackInTheBytesTheyWereGivenIn)
{
    const std::vector<AccentedNames> spellings = accentedNames();
    if (spellings.empty())
        GTEST_SKIP() << whyNoAccentedNames();
#ifdef _WIN32
    const std::string own = "Documents\\Unreal Tournament\\System";
#else
    const std::string own = ".utpg/System";
#endif
    for (const AccentedNames& names : spellings) {
        SCOPED_TRACE(names.spelling);
        TempDir dir;
        const std::string bin = dir.file(names.jose + "/" + names.spass);
        makeFolders(bin);
        EXPECT_EQ(platform::chooseProgramFolder(bin, dir.file("unused")), bin + kSeparator);
        EXPECT_TRUE(namesIn(bin).empty()) << "the write probe is left behind";
        // A program folder that cannot be written to, here one that is gone.
        const std::string data = dir.file(names.jose + "/" + names.spass + "/Tessavox");
        EXPECT_EQ(platform::chooseProgramFolder(dir.file("gone"), data), data + kSeparator);
        EXPECT_EQ(namesIn(bin), std::vector<std::string>{"Tessavox"});
#ifdef _WIN32
        EXPECT_EQ(platform::shippedTextFolder(bin + "\\Tessavox.exe"), bin + "\\");
#else
        EXPECT_EQ(platform::shippedTextFolder(bin + "/bin/tessavox"), bin + "/share/tessavox/");
#endif

        const std::string home = dir.file(names.jose + "/");
        makeFolders(home + own);
        writeBytes(home + own + kSeparator + "User.ini", "[DefaultPlayer]\r\n");
        const platform::FirstRunFolder found = platform::findFirstRunFolder(home);
        EXPECT_EQ(found.folder, home + own);
        EXPECT_EQ(found.userIni, home + own + kSeparator + "User.ini");
    }
}

// A path string's bytes name the same characters to the program's narrow
// file calls and to a std::filesystem::path, both ways.
TEST(PathConversionTest, NarrowPathsAndFilesystemPathsNameTheSameCharacters)
{
#ifdef _WIN32
    if (GetACP() != 1252)
        GTEST_SKIP() << whyNoAccentedNames();
    const struct
    {
        std::string narrow;
        std::wstring wide;
    } cases[] = {
        {"", L""},
        {"C:\\Jos\xe9\\Spa\xdf\\User.ini", L"C:\\Jos\u00e9\\Spa\u00df\\User.ini"},
        // Where Windows-1252 leaves Latin-1: the euro sign, and z with caron.
        {"\x80 \x9e", L"\u20ac \u017e"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::toPath(c.narrow).wstring(), c.wide) << c.narrow;
        EXPECT_EQ(platform::fromPath(std::filesystem::path(c.wide)), c.narrow) << c.narrow;
    }
    // A letter the code page lacks is no look-alike that could open another
    // file: "A" for A with macron would.
    EXPECT_EQ(platform::fromPath(std::filesystem::path(L"\u0100.ini")), "?.ini");
#else
    for (const std::string bytes : {"/home/Jos\xc3\xa9/Spa\xc3\x9f", "/home/Jos\xe9/Spa\xdf", "\x80\xff"}) {
        EXPECT_EQ(platform::toPath(bytes).native(), bytes);
        EXPECT_EQ(platform::fromPath(std::filesystem::path(bytes)), bytes);
    }
#endif
}

TEST(ExecutablePathTest, TheProgramFolderIsTheExecutablesOwn)
{
    const fs::path executable = platform::executablePath();
    EXPECT_TRUE(fs::is_regular_file(executable)) << executable;
#ifdef _WIN32
    EXPECT_EQ(executable.filename(), "platform_tests.exe");
#else
    EXPECT_EQ(executable.filename(), "platform_tests");
#endif
    EXPECT_TRUE(executable.is_absolute());
    const std::string folder = executable.parent_path().string();
    EXPECT_EQ(platform::chooseProgramFolder(folder, folder + kSeparator + "unused"), folder + kSeparator);
}
