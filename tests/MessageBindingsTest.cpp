#include "config/MessageBindings.h"

#include "Lines.h"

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
TEST(MessageBindingsTest, SayAndTeamSayLinesOfTheInputSection)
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
