// The summon control file reader: arbitrary bytes as a hand-edited summon
// file. It must never fail, show at most one box and give the five
// categories with at most the entry limit each.

#include "FuzzSupport.h"
#include "voice/ControlFileLimits.h"
#include "voice/unitControlFileGenerator.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string& folder = fuzz::scratchFolder();
    fuzz::writeFile(folder + std::string(kSummonFileName),
                    std::string_view(reinterpret_cast<const char*>(data), size));

    fuzz::CountingDialogs dialogs;
    const std::optional<std::vector<SummonCategory>> categories = ReadSummonControlFile(folder, dialogs);
    FUZZ_CHECK(categories.has_value());
    FUZZ_CHECK(dialogs.errors.size() <= 1 && dialogs.questions == 0);
    FUZZ_CHECK(categories->size() == 5);
    for (const SummonCategory& category : *categories) {
        FUZZ_CHECK(!category.section.empty());
        FUZZ_CHECK(category.entries.size() <= static_cast<size_t>(kMaxEntriesPerCategory));
    }
    return 0;
}
