#include "config/VoiceMapFiles.h"

#include "config/Error.h"

#include <gtest/gtest.h>

TEST(VoiceMapFilesTest, OnlyPlainFileNamesEndingInUpperCaseMapAreValid)
{
    for (const char* name : {"BotPack.VoiceMaleOne.MAP", "x.MAP", ".MAP"})
        EXPECT_NO_THROW(CheckVoiceMapFileName(name)) << name;
    for (const char* name : {"", "  ", "BotPack.VoiceMaleOne.map", "BotPack.VoiceMaleOne", "MAP", "../x.MAP",
                             "sub/x.MAP", "sub\\x.MAP", "x.MAP.bak"}) {
        try {
            CheckVoiceMapFileName(name);
            ADD_FAILURE() << name << " accepted";
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("Invalid custom MAP file name.\n\rFile Name: ") + name);
        }
    }
}
