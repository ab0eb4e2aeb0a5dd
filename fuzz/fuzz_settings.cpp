#include "FuzzCommon.h"

#include "dbeditor/core/Settings.h"
#include "platform/SilentMessages.h"

#include <filesystem>
#include <fstream>

namespace {

const std::filesystem::path& folder() {
    return fuzz::privateFolder("tq-fuzz-settings-");
}

/// A continent name counts up to its first zero byte, as the editor uses it.
dbeditor::Settings asUsed(dbeditor::Settings s) {
    for (auto& r : s.LanguageReplacements)
        r = r.substr(0, r.find('\0'));
    return s;
}

} // namespace

// Any tq2ed.dat reads into settings that save and read back the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = folder() / "tq2ed.dat", again = folder() / "again.dat";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    platform::SilentMessages messages;
    const dbeditor::Settings read = dbeditor::LoadSettings(file, "/", messages);
    if (!dbeditor::SaveSettings(again, read, messages)) return 0;
    if (!(asUsed(dbeditor::LoadSettings(again, "/", messages)) == asUsed(read))) __builtin_trap();
    return 0;
}
