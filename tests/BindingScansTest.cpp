#include "Lines.h"
#include "config/AdminLoginBindings.h"
#include "config/Error.h"
#include "config/MessageBindings.h"
#include "config/SpeechBindings.h"
#include "config/SummonBindings.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A binding as one line of text, to compare whole lists at once.
std::string shown(const MessageBinding& binding)
{
    return binding.key + (binding.teamOnly ? " team " : " all ") + "[" + binding.message + "]" +
           (binding.compound.empty() ? "" : " compound [" + binding.compound + "]");
}

std::vector<std::string> scan(const StringList& lines)
{
    std::vector<std::string> found;
    ForEachMessageBinding(lines,
                          [&found](const MessageBinding& binding) { found.push_back(shown(binding)); });
    return found;
}

} // namespace

// Only Say and TeamSay key lines of [Engine.Input], with the message trimmed;
// one that runs further commands after "|" is kept whole, for no panel.
TEST(BindingScansTest, SayAndTeamSayLinesOfTheInputSection)
{
    const StringList lines = linesOf({
        "[DefaultPlayer]",
        "F1=Say not in the input section",
        "[Engine.Input]",
        "F5=TeamSay   Cover me  ",
        "F6=Say nice speech",
        "F4=speech 0 1 0   ;say hello",
        "F3=summon unreali.titan",
        "  ;F2=Say commented out",
        "F9=say hi | adminlogin s3cret",
        "F8=Say",
        "F7 =SAY\tgg ",
        "F10=Sayonara",
        "[Engine.GameInfo]",
        "F11=Say not a binding either",
    });
    EXPECT_EQ(scan(lines), (std::vector<std::string>{
                               "F5 team [Cover me]",
                               "F6 all [nice speech]",
                               "F9 all [hi | adminlogin s3cret] compound [say hi | adminlogin s3cret]",
                               "F8 all []",
                               "F7  all [gg]",
                           }));
}

// Summon bindings of the input section only, key and command trimmed and
// the command cut at a ";" comment.
TEST(BindingScansTest, SummonLinesOfTheInputSection)
{
    const StringList lines = linesOf({
        "[Engine.PlayerPawn]",
        "F1=summon not.InTheInputSection",
        "[Engine.Input]",
        " F5 = summon unreali.titan   ;Titan",
        "F6=Summon Botpack.Redeemer",
        "F7=Say summon nothing",
        ";F8=summon commented.Out",
        "F9=summon",
    });
    std::vector<std::string> found;
    ForEachSummonBinding(lines, [&found](const SummonBinding& binding) {
        found.push_back(binding.key + "|" + binding.command);
    });
    EXPECT_EQ(found, (std::vector<std::string>{"F5|summon unreali.titan", "F6|Summon Botpack.Redeemer",
                                               "F9|summon"}));
}

// Admin login bindings wherever they stand, with the password and without a
// ";" comment; the key as written.
TEST(BindingScansTest, AdminLoginLinesWithTheirPasswords)
{
    const StringList lines = linesOf({
        "[DefaultPlayer]",
        "F1=adminlogin outside",
        "[Engine.Input]",
        "F9 =  AdminLogin s3cret x  ;my server",
        "F7=Say adminlogin is not a command here",
        ";F8=adminlogin commented",
        "",
    });
    std::vector<std::string> found;
    ForEachAdminLoginBinding(lines, [&found](const AdminLoginBinding& binding) {
        found.push_back(binding.key + "|" + binding.command);
    });
    EXPECT_EQ(found, (std::vector<std::string>{"F1|adminlogin outside", "F9 |AdminLogin s3cret x"}));
}

// A password must come back from the files unchanged and stay hidden
// wherever its line is shown.
TEST(BindingScansTest, PasswordsTheFilesCanHold)
{
    for (const char* kept : {"s3cret", "p\xe4ss w0rd", "a=b", "#!$%&'()*+,-./:<>?@[\\]^_`{}~"})
        EXPECT_TRUE(PasswordSurvivesTheFiles(kept)) << kept;
    for (const char* refused : {"a;b", "a|b", "a\"b", "a\tb", "a\x7f", "a\x85", "\x01"})
        EXPECT_FALSE(PasswordSurvivesTheFiles(refused)) << refused;
    EXPECT_EQ(AdminLoginCommand("s3cret"), "adminlogin s3cret");
}

// Speech lines of the input section with their indicators, victory dance and
// caption; a message that merely holds the word is none. A command that does
// not decode stops the scan there, after the bindings before it.
TEST(BindingScansTest, SpeechLinesOfTheInputSection)
{
    const StringList lines = linesOf({
        "[DefaultPlayer]",
        "F1=speech 0 0 0",
        "[Engine.Input]",
        "F2=speech 0 1 0   ;Roger",
        "F3=Say great speech 0 1 0",
        "F4=Speech 2 0 3  |  Taunt THRUST    ;Defend the base",
        "  ;F5=speech 1 0 0",
        "F6=speech 4 7 0",
        "F7=speech x 0 0",
        "F8=speech 3 0 0",
    });
    std::vector<std::string> found;
    const auto visit = [&found](const SpeechBinding& b) {
        found.push_back(b.key + " " + std::to_string(b.group) + "/" + std::to_string(b.phrase) + "/" +
                        std::to_string(b.member) + " dance " + std::to_string(b.dance) + " [" + b.caption +
                        "]");
    };
    EXPECT_THROW(ForEachSpeechBinding(lines, visit), Error);
    EXPECT_EQ(found, (std::vector<std::string>{
                         "F2 0/1/0 dance -1 [Roger]",
                         "F4 2/0/3 dance 1 [Defend the base]",
                         "F6 4/7/0 dance -1 [F6=speech 4 7 0]",
                     }));
}
