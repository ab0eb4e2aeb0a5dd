// The import's readers of CSV and JSON files: any bytes give rows, refusals or a SheetError, never anything
// else.
#include "SheetReader.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (auto kind : {tqtool::Kind::Players, tqtool::Kind::Histories}) {
        for (auto read : {&tqtool::readCsvSheet, &tqtool::readJsonSheet}) {
            std::istringstream in(text);
            std::vector<tqtool::Refusal> refused;
            std::size_t rows = 0;
            try {
                read(in, kind, refused, [&](const tqtool::SheetRow& row) { rows += row.cells.size(); });
            } catch (const tqtool::SheetError&) {
            }
        }
    }
    return 0;
}
