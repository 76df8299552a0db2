#include "config/StringList.h"

#include "TempDir.h"
#include "config/Error.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(StringListTest, LoadSplitsAtEveryLineEndAndSaveWritesCrLf)
{
    TempDir dir;
    const std::string path = dir.file("lines.txt");
    writeBytes(path, std::string("a\r\nb\nc\rd") + '\0' + "e\r\n\r\nlast");
    StringList list;
    list.append("replaced");
    list.LoadFromFile(path);
    EXPECT_EQ(list.lines(),
              (std::vector<std::string>{"a", "b", "c", std::string("d") + '\0' + "e", "", "last"}));

    list.SaveToFile(path);
    EXPECT_EQ(readBytes(path), std::string("a\r\nb\r\nc\r\nd") + '\0' + "e\r\n\r\nlast\r\n");

    writeBytes(path, "one\r\n");
    list.LoadFromFile(path);
    EXPECT_EQ(list.lines(), (std::vector<std::string>{"one"}));
}

TEST(StringListTest, SetTextSplitsAsLoadDoesAndReplacesTheLines)
{
    using Lines = std::vector<std::string>;
    StringList list;
    list.append("replaced");
    list.setText("a\r\nb\nc\rd");
    EXPECT_EQ(list.lines(), (Lines{"a", "b", "c", "d"}));
    list.setText("");
    EXPECT_EQ(list.lines(), Lines{});
    list.setText("a\r\n\r\n");
    EXPECT_EQ(list.lines(), (Lines{"a", ""}));
}

TEST(StringListTest, ErrorsNameTheFile)
{
    TempDir dir;
    StringList list;
    try {
        list.LoadFromFile(dir.file("missing.txt"));
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file " + dir.file("missing.txt"));
    }

    const std::string readOnly = dir.file("ro.txt");
    writeBytes(readOnly, "keep\r\n");
    fs::permissions(readOnly, fs::perms::owner_read);
    list.append("x");
    try {
        list.SaveToFile(readOnly);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file " + readOnly);
    }
    EXPECT_EQ(readBytes(readOnly), "keep\r\n");
    EXPECT_THROW(list.SaveToFile(dir.file("no/such/folder.txt")), Error);
}

TEST(StringListTest, ValuesMatchTheNameBeforeTheFirstEqualsIgnoringCase)
{
    StringList list;
    list.append("plain line");
    list.append("Name=Player");
    list.append("name=Second");

    list.Values("NAME") = "Other";
    EXPECT_EQ(list[1], "NAME=Other");
    EXPECT_EQ(std::string(list.Values("name")), "Other");

    list.Values("New") = "v";
    EXPECT_EQ(list[3], "New=v");

    list.Values("name") = "";
    EXPECT_EQ(list.lines(), (std::vector<std::string>{"plain line", "name=Second", "New=v"}));
    list.Values("absent") = "";
    EXPECT_EQ(list.count(), 3u);
}
