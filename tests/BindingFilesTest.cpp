#include "config/BindingFiles.h"

#include "TempDir.h"
#include "config/Error.h"
#include "config/IniFile.h"

#include <gtest/gtest.h>

// Every edit reaches the working copy and the voice map alike, whatever
// else each file holds.
TEST(BindingFilesTest, EditsReachBothFilesAlike)
{
    TempDir dir;
    writeBytes(dir.file("tempUser.ini"), "[Engine.Input]\r\nF1=Jump\r\nF2=speech 0 1 0   ;Roger that\r\n");
    writeBytes(dir.file("voice.MAP"), "[DefaultPlayer]\r\nName=Ann\r\n[Engine.Input]\r\nF3=speech 0 1 0\r\n");
    IniFile workingCopy(dir.file("tempUser.ini"));
    IniFile voiceMap(dir.file("voice.MAP"));
    BindingFiles files(workingCopy, voiceMap);

    files.RemoveMapping("F7", "speech 0 1 0");
    files.Bind("F7", "speech 0 1 0   ;Roger that");
    EXPECT_EQ(readBytes(dir.file("tempUser.ini")),
              "[Engine.Input]\r\nF1=Jump\r\nF7=speech 0 1 0   ;Roger that\r\n");
    EXPECT_EQ(readBytes(dir.file("voice.MAP")),
              "[DefaultPlayer]\r\nName=Ann\r\n[Engine.Input]\r\nF7=speech 0 1 0   ;Roger that\r\n");

    files.Unbind("F7");
    files.Unbind("F1");
    EXPECT_EQ(readBytes(dir.file("tempUser.ini")), "[Engine.Input]\r\n");
    EXPECT_EQ(readBytes(dir.file("voice.MAP")), "[DefaultPlayer]\r\nName=Ann\r\n[Engine.Input]\r\n");
}

// A bind that moves a command from its old key leaves the bytes of the
// removal followed by the bind, whatever shape the files have.
TEST(BindingFilesTest, BindMovingLeavesTheBytesOfRemovalThenBind)
{
    const char* const files[] = {
        "[Engine.Input]\r\nF1=Jump\r\nF2=speech 0 1 0   ;Roger that\r\nf3=SPEECH 0 1 0\r\n",
        "[Engine.Input]\nF7=Jump\nF2=speech 0 1 0\n[Other]\nF4=speech 0 1 0",
        "[Engine.Input]\rF2=speech 0 1 0\r\n\r\n[DefaultPlayer]\rName=Ann",
        "",
    };
    for (const char* bytes : files) {
        SCOPED_TRACE(bytes);
        TempDir dir;
        for (const char* name : {"expected.ini", "expected.MAP", "tempUser.ini", "voice.MAP"})
            writeBytes(dir.file(name), bytes);
        IniFile expectedCopy(dir.file("expected.ini"));
        IniFile expectedMap(dir.file("expected.MAP"));
        BindingFiles expected(expectedCopy, expectedMap);
        expected.RemoveMapping("F7", "speech 0 1 0");
        expected.Bind("F7", "speech 0 1 0   ;Roger that");

        IniFile workingCopy(dir.file("tempUser.ini"));
        IniFile voiceMap(dir.file("voice.MAP"));
        BindingFiles(workingCopy, voiceMap).BindMoving("F7", "speech 0 1 0   ;Roger that", "speech 0 1 0");
        EXPECT_EQ(readBytes(dir.file("tempUser.ini")), readBytes(dir.file("expected.ini")));
        EXPECT_EQ(readBytes(dir.file("voice.MAP")), readBytes(dir.file("expected.MAP")));
    }

    TempDir dir;
    writeBytes(dir.file("tempUser.ini"), "[Engine.Input]\r\nF2=Jump\r\n");
    IniFile workingCopy(dir.file("tempUser.ini"));
    IniFile voiceMap(dir.file("voice.MAP"));
    EXPECT_THROW(BindingFiles(workingCopy, voiceMap).BindMoving("F7", "Jump", "Jump"), Error);
    EXPECT_EQ(readBytes(dir.file("tempUser.ini")), "[Engine.Input]\r\nF2=Jump\r\n");
    EXPECT_FALSE(exists(dir.file("voice.MAP")));
}
