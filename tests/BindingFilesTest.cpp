/*
 * Checks that one edit made through BindingFiles changes two INI files in the same way, by
 * comparing their full bytes after binding and unbinding.
 */
#include "config/BindingFiles.h"

#include "TempDir.h"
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

    // The same speech order sits on F2 in one file and on F3 in the other, so the removal has to
    // go by mapping, not by key.
    files.RemoveMapping("F7", "speech 0 1 0");
    files.Bind("F7", "speech 0 1 0   ;Roger that");
    EXPECT_EQ(readBytes(dir.file("tempUser.ini")),
              "[Engine.Input]\r\nF1=Jump\r\nF7=speech 0 1 0   ;Roger that\r\n");
    EXPECT_EQ(readBytes(dir.file("voice.MAP")),
              "[DefaultPlayer]\r\nName=Ann\r\n[Engine.Input]\r\nF7=speech 0 1 0   ;Roger that\r\n");

    files.Unbind("F7");
    // Only the working copy has F1; the voice map must come through unchanged.
    files.Unbind("F1");
    EXPECT_EQ(readBytes(dir.file("tempUser.ini")), "[Engine.Input]\r\n");
    EXPECT_EQ(readBytes(dir.file("voice.MAP")), "[DefaultPlayer]\r\nName=Ann\r\n[Engine.Input]\r\n");
}
