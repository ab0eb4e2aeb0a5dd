// The enhanced editor's history file: whatever a file ending in "n" holds, opening it refuses it with a
// message or indexes it; every record found then shows, and saving the first one unchanged keeps the count.
#include "FuzzCommon.h"

#include "enhanced/core/HistoryEditor.h"
#include "platform/SilentMessages.h"

#include <filesystem>
#include <fstream>
#include <optional>

namespace {

const std::filesystem::path& file() {
    // In a folder of its own: a save leaves its lock beside the file.
    static const std::filesystem::path path =
        fuzz::privateFolder("tq-fuzz-enhanced-history-") / "plhist98.bin";
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(file(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    platform::SilentMessages messages;
    enhanced::HistoryEditor editor(messages);
    if (!editor.open(file())) return 0;
    const std::size_t n = editor.count();
    (void)editor.search("a");
    for (std::size_t k = 1; k <= n; ++k)
        if (!editor.show(k)) __builtin_trap(); // every record of an opened file reads
    if (n > 0) {
        const auto view = editor.show(1);
        if (editor.save(*view) && editor.count() != n) __builtin_trap();
    }
    return 0;
}
