// The string list: arbitrary bytes loaded, saved and loaded again, and a
// name=value entry set, read back and deleted.

#include "FuzzSupport.h"
#include "config/Error.h"
#include "config/StringList.h"
#include "config/Text.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string loadPath = fuzz::scratchFolder() + "list.txt";
    const std::string savePath = fuzz::scratchFolder() + "saved.txt";
    fuzz::writeFile(loadPath, input);

    StringList list;
    list.LoadFromFile(loadPath);
    const std::vector<std::string> expected = fuzz::splitLines(input);
    FUZZ_CHECK(list.lines() == expected);

    list.SaveToFile(savePath);
    const std::string saved = fuzz::readFile(savePath);
    FUZZ_CHECK(saved == list.text());
    StringList again;
    again.LoadFromFile(savePath);
    FUZZ_CHECK(again.lines() == list.lines());
    // A list writes back what it read, line ends and all.
    FUZZ_CHECK(saved == input);

    // The first line's entry, addressed in another letter case, is replaced
    // in place and then deleted.
    if (list.isEmpty() || list[0].find('=') == std::string::npos)
        return 0;
    const std::string name = list[0].substr(0, list[0].find('='));
    const std::string upperName = text::upperCase(name);
    const std::string value = "v" + name;
    const size_t count = list.count();
    list.Values(upperName) = value;
    FUZZ_CHECK(list.count() == count && list[0] == upperName + "=" + value);
    FUZZ_CHECK(static_cast<std::string>(list.Values(name)) == value);
    list.Values(name) = "";
    FUZZ_CHECK(list.count() == count - 1);
    // Whatever lines now meet, the text reads back as the list's lines.
    again.setText(list.text());
    FUZZ_CHECK(again.lines() == list.lines());
    return 0;
}
