/*
 * Checks that StringList turns text into lines and back without losing a byte, whatever mix of CR
 * LF, LF and CR the text holds. Lines come in through LoadFromFile, setText or append, are edited,
 * and go out through text or SaveToFile. Each line keeps its own line end, and lines that need a
 * new one take the most common end in the text. The last tests cover file errors and the
 * Name=Value access.
 */
#include "config/StringList.h"

#include "TempDir.h"
#include "config/Error.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(StringListTest, LoadSplitsAtEveryLineEndAndSaveWritesEachLineBackWithItsOwn)
{
    TempDir dir;
    const std::string path = dir.file("lines.txt");
    // The NUL is added as a char because a plain literal would end there. It must stay inside its
    // line, giving d, NUL, e as one line, and the final line has no end at all.
    const std::string bytes = std::string("a\r\nb\nc\rd") + '\0' + "e\r\n\r\nlast";
    writeBytes(path, bytes);
    StringList list;
    list.append("replaced");
    list.LoadFromFile(path);
    EXPECT_EQ(list.lines(),
              (std::vector<std::string>{"a", "b", "c", std::string("d") + '\0' + "e", "", "last"}));

    list.SaveToFile(path);
    EXPECT_EQ(readBytes(path), bytes);
    // Most lines end with CR LF: so does a line added, and the last line
    // once another follows it.
    list.append("new");
    list.SaveToFile(path);
    // Three of the five line ends are CR LF, so both "last", which had none, and "new" get CR LF.
    EXPECT_EQ(readBytes(path), bytes + "\r\nnew\r\n");

    // A list made line by line, as for the program's own files, uses CR LF.
    StringList made;
    made.append("[S]");
    made.append("K=v");
    EXPECT_EQ(made.text(), "[S]\r\nK=v\r\n");

    writeBytes(path, "one\r\n");
    list.LoadFromFile(path);
    EXPECT_EQ(list.lines(), (std::vector<std::string>{"one"}));
}

// Whatever an edit leaves, the text must read back as the list's lines, with
// the line ends of the lines it did not touch.
TEST(StringListTest, AnEditedListsTextReadsBackAsItsLines)
{
    // Two cases need care. Removing x from "a\rx\n\nb" would put a's CR right before the empty
    // line's LF; the two would read back as one CR LF and the empty line would vanish, so a's end
    // becomes CR LF. Emptying the last line of "a\nb" would leave nothing after a's LF to show
    // that a line is there, so the empty line gets an LF of its own.
    const struct
    {
        const char* name;
        const char* before;
        std::function<void(StringList&)> edit;
        const char* after;
    } cases[] = {
        {"a line added to a file mostly in LF", "a\r\nb\nc\nd", [](StringList& l) { l.append("e"); },
         "a\r\nb\nc\nd\ne\n"},
        {"a line inserted", "a\r\nb\nc\n", [](StringList& l) { l.insert(1, "x"); }, "a\r\nx\nb\nc\n"},
        {"a lone CR that would meet an empty line's LF", "a\rx\n\nb", [](StringList& l) { l.removeAt(1); },
         "a\r\n\nb"},
        {"a last line emptied", "a\nb", [](StringList& l) { l[1].clear(); }, "a\n\n"},
        {"lines taken out keep the others' ends", "k=1\r\nx=2\nk=3\rz=4",
         [](StringList& l) { l.removeIf([](const std::string& line) { return line[0] == 'k'; }); },
         "x=2\nz=4"},
        {"a value replaced keeps its line end", "a=1\nb=2\r\n", [](StringList& l) { l.Values("B") = "3"; },
         "a=1\nB=3\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StringList list;
        list.setText(c.before);
        // Before any edit the text must come back byte for byte, so a later difference is due to
        // the edit alone.
        EXPECT_EQ(list.text(), c.before);
        c.edit(list);
        EXPECT_EQ(list.text(), c.after);
        StringList again;
        again.setText(list.text());
        EXPECT_EQ(again.lines(), list.lines());
    }
}

// The end lines added to a file take: that of most of its lines.
TEST(StringListTest, NewLinesTakeTheLineEndMostLinesHave)
{
    // A CR LF pair counts once, as CR LF, and not also as a CR and an LF. So "a\r\r\n" holds one
    // lone CR and one CR LF, a tie that CR LF wins; in "a\rb\n" the tie goes to LF.
    const struct
    {
        const char* text;
        LineEnd end;
    } cases[] = {
        {"", LineEnd::CrLf},          {"no line end at all", LineEnd::CrLf},
        {"a\nb\r\nc\n", LineEnd::Lf}, {"a\rb\rc\r\n", LineEnd::Cr},
        {"a\r\nb\n", LineEnd::CrLf}, // ties: CR LF, then LF, then CR
        {"a\rb\n", LineEnd::Lf},      {"a\r\r\n", LineEnd::CrLf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(lineEndForNewLines(c.text), c.end);
        StringList list;
        list.setText(c.text);
        EXPECT_EQ(list.newLineEnd(), c.end);
    }
}

TEST(StringListTest, SetTextSplitsAsLoadDoesAndReplacesTheLines)
{
    using Lines = std::vector<std::string>;
    StringList list;
    list.append("replaced");
    list.setText("a\r\nb\nc\rd");
    EXPECT_EQ(list.lines(), (Lines{"a", "b", "c", "d"}));
    list.setText("");
    // Empty text is no lines, not one empty line.
    EXPECT_EQ(list.lines(), Lines{});
    // A line end closes its line and does not open another, so two ends give two lines, the second
    // empty.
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
    // permissions() replaces the whole set by default, so this takes the write permission away.
    fs::permissions(readOnly, fs::perms::owner_read);
    list.append("x");
    try {
        list.SaveToFile(readOnly);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file " + readOnly);
    }
    // A save that fails must leave the old content in place, not a truncated file.
    EXPECT_EQ(readBytes(readOnly), "keep\r\n");
    // Missing folders on the way are an error; saving does not create them.
    EXPECT_THROW(list.SaveToFile(dir.file("no/such/folder.txt")), Error);
}

TEST(StringListTest, ValuesMatchTheNameBeforeTheFirstEqualsIgnoringCase)
{
    StringList list;
    list.append("plain line");
    list.append("Name=Player");
    list.append("name=Second");

    // Assigning changes only the first matching line and rewrites its name as spelled here:
    // Name=Player becomes NAME=Other, while name=Second stays.
    list.Values("NAME") = "Other";
    EXPECT_EQ(list[1], "NAME=Other");
    EXPECT_EQ(std::string(list.Values("name")), "Other");

    // A name that no line has is appended as a new line.
    list.Values("New") = "v";
    EXPECT_EQ(list[3], "New=v");

    // Assigning an empty value removes the first matching line, here NAME=Other, so name=Second is
    // left. For an absent name it adds nothing.
    list.Values("name") = "";
    EXPECT_EQ(list.lines(), (std::vector<std::string>{"plain line", "name=Second", "New=v"}));
    list.Values("absent") = "";
    EXPECT_EQ(list.count(), 3u);
}
