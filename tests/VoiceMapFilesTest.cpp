#include "config/VoiceMapFiles.h"

#include "TempDir.h"
#include "config/Error.h"
#include "config/StringList.h"
#include "config/WorkingCopy.h"

#include <algorithm>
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

TEST(VoiceMapFilesTest, NewVoiceMapTakesOnlyRealBindingsOfEngineInput)
{
    TempDir dir;
    WorkingCopy copy(dir.path());
    writeBytes(copy.FileName(), "[DefaultPlayer]\r\nName=Player\r\n"
                                "[Other]\r\nF1=say elsewhere\r\n"
                                "[Engine.Input] ;F9=Say hello world\r\n"
                                "F1=speech 0 1 0   ;Roger\r\n"
                                "  ;F2=speech 0 1 0   ;old note\r\n"
                                "F3=TeamSay Cover me\r\n"
                                "F4=adminlogin secret\r\n"
                                "F5=Jump\r\n"
                                "  F6=summon unreali.titan\r\n");
    copy.open();
    copy.setLoading(false);
    copy.ReloadLines();
    const std::vector<std::string> lines = NewVoiceMapLines(copy).lines();
    const auto input = std::find(lines.begin(), lines.end(), "[Engine.Input]");
    ASSERT_NE(input, lines.end());
    EXPECT_EQ(std::vector<std::string>(input + 1, lines.end()),
              (std::vector<std::string>{"F1=speech 0 1 0   ;Roger", "F3=TeamSay Cover me",
                                        "  F6=summon unreali.titan"}));
}
