// tqtool: inspection and batch work on the game's database files from the command line.
#include "Check.h"
#include "Commands.h"
#include "Diff.h"
#include "ExeCommands.h"
#include "Export.h"
#include "HeapTuning.h"
#include "Import.h"
#include "SavegameCommands.h"

#include "gamedata/BackupCopy.h"
#include "gamedata/DataError.h"

#include <CLI/CLI.hpp>

#include <cctype>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>

namespace {

// Turns a KIND argument into the enum. An unknown name throws, so it must be called inside one of
// main's try blocks, which print the message and choose the exit code.
tqtool::Kind kindOf(const std::string& name) {
    if (const auto kind = tqtool::kindNamed(name)) return *kind;
    throw gamedata::DataError("Unknown kind '" + name + "': use players, teams, managers or histories.");
}

// Only the file's extension is lowered, so the caller passes its own in lower case and with the
// dot: "Out.JSON" matches ".json". A name without an extension gives an empty string and matches
// neither format.
bool hasExtension(const std::string& file, const std::string& extension) {
    std::string e = std::filesystem::path(file).extension().string();
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII letters.
    for (char& c : e)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return e == extension;
}

void runExport(const std::string& folder, const std::string& kind, const std::string& format,
               const std::string& outFile) {
    const tqtool::Kind k = kindOf(kind);
    // A given --format wins over the file name, and a bad one fails here before the folder is
    // read. Without it, "-o list.json" gives JSON, while "-o list.txt" or no -o at all gives CSV.
    const tqtool::SheetFormat f = !format.empty() ? tqtool::sheetFormatNamed(format)
                                  : !outFile.empty() && hasExtension(outFile, ".json")
                                      ? tqtool::SheetFormat::Json
                                      : tqtool::SheetFormat::Csv;
    if (outFile.empty()) {
        // Every record is read before the first row is written: a refused folder prints nothing.
        tqtool::exportRecords(folder, k, f, std::cout);
        // The stream buffers its output, so a full disk or a closed pipe may show only at the
        // flush. Testing the stream before it could end a truncated export with exit code 0.
        std::cout.flush();
        if (!std::cout) throw gamedata::DataError("standard output: cannot be written.");
    } else {
        tqtool::exportRecordsToFile(folder, k, f, outFile);
    }
}

} // namespace

// Sets up the streams and the heap first, since both settings have to precede the output and the
// loading they affect. Then it declares the commands, parses the arguments into the locals below
// and runs the one command that was parsed. check and diff return from blocks of their own because
// their exit codes differ from the rest.
int main(int argc, char** argv) {
    // Output goes through std::cout alone; without the stdio sync a large write is one system call.
    std::ios::sync_with_stdio(false);
    // A command loads up to tens of megabytes of records once: fresh memory on large pages costs a fraction.
    tqtool::preferLargePagesForHeap(std::size_t{64} << 20);
    CLI::App app{"Inspect and rewrite the game's database files."};
    // Exactly one command a run; a call without any ends in the parse with an error. exe and
    // savegame ask the same for their own subcommands.
    app.require_subcommand(1);
    // Accepted before or after the command's own arguments.
    app.fallthrough();
    bool noBackup = false;
    app.add_flag("--no-backup", noBackup, "do not keep FILE.bak copies of the files a command replaces");
    // The options store into these locals by reference, so they must live until the parse is done.
    // Several commands share them, which works because one command runs at a time.
    std::string folder, kind;

    // A subcommand copies the fallthrough setting from its parent when it is added, so the
    // commands have to be added after the call above. Positional arguments are filled in the order
    // of their add_option calls.
    auto* info = app.add_subcommand("info", "Show each kind's files, layout and record count.");
    info->add_option("FOLDER", folder, "data set folder")->required();
    auto* dump = app.add_subcommand("dump", "Print one kind's records as JSON, in file order.");
    dump->add_option("FOLDER", folder, "data set folder")->required();
    dump->add_option("KIND", kind, "players, teams, managers or histories")->required();
    auto* resave = app.add_subcommand("resave", "Load every kind present and save it back.");
    resave->add_option("FOLDER", folder, "data set folder")->required();

    // Both stay empty when the option is left out, and runExport takes empty as "not given".
    std::string sheetFormat, outFile;
    auto* exportCmd =
        app.add_subcommand("export", "Write one kind's records as CSV or JSON, one row a record.");
    exportCmd->add_option("FOLDER", folder, "data set folder")->required();
    exportCmd->add_option("KIND", kind, "players, teams, managers or histories")->required();
    exportCmd->add_option("--format", sheetFormat,
                          "csv or json (default: by the -o file's extension, else csv)");
    exportCmd->add_option("-o", outFile, "file to write (default: standard output)");

    std::string sheetFile;
    tqtool::ImportOptions importOptions;
    auto* importCmd =
        app.add_subcommand("import", "Read a CSV or JSON file of export's shape into one kind.");
    importCmd->add_option("FOLDER", folder, "data set folder")->required();
    importCmd->add_option("KIND", kind, "players, teams, managers or histories")->required();
    importCmd->add_option("FILE", sheetFile, "a .csv or .json file")->required();
    importCmd->add_flag("--dry-run", importOptions.dryRun, "report what would change and write nothing");
    importCmd->add_flag("--accept-out-of-range", importOptions.acceptOutOfRange,
                        "take values outside the editor's ranges");

    auto* checkCmd = app.add_subcommand("check", "Report what the game or the editor would trip over.");
    checkCmd->add_option("FOLDER", folder, "data set folder")->required();

    std::string folderB, diffFormat;
    auto* diffCmd =
        app.add_subcommand("diff", "Compare the records of two folders (exit 0 same, 1 different, 2 error).");
    diffCmd->add_option("FOLDER_A", folder, "data set folder")->required();
    diffCmd->add_option("FOLDER_B", folderB, "data set folder")->required();
    // Not required, unlike in the other commands: an empty kind later becomes nullopt.
    diffCmd->add_option("KIND", kind, "players, teams, managers or histories (default: every kind)");
    diffCmd->add_option("--format", diffFormat, "text (default) or json");

    std::string textFile;
    // exe and savegame reuse names such as export, import, dump, resave and check for their
    // subcommands. Each has its own pointer, and the dispatch below tests that one, not the name.
    auto* exe = app.add_subcommand("exe", "The game executable's data as the patcher's text file.");
    exe->require_subcommand(1);
    auto* exeExport = exe->add_subcommand("export", "Write the data of FOLDER's tq2e16.exe to FILE.");
    exeExport->add_option("FOLDER", folder, "game folder")->required();
    exeExport->add_option("FILE", textFile, "text file to write")->required();
    auto* exeImport = exe->add_subcommand("import", "Read FILE and write its data into FOLDER's tq2e16.exe.");
    exeImport->add_option("FOLDER", folder, "game folder")->required();
    exeImport->add_option("FILE", textFile, "text file to read")->required();

    // Slots count from 1. Text that is no integer fails in the parse, before a command runs.
    int slot = 0;
    auto* savegame = app.add_subcommand("savegame", "The saved games of a game folder.");
    savegame->require_subcommand(1);
    auto* sgSlots = savegame->add_subcommand("slots", "The seven slots as JSON: number, name, in use.");
    sgSlots->add_option("FOLDER", folder, "game folder")->required();
    auto* sgDump = savegame->add_subcommand("dump", "Print one table of a slot as JSON, in record order.");
    sgDump->add_option("FOLDER", folder, "game folder")->required();
    sgDump->add_option("SLOT", slot, "slot 1 to 7")->required();
    // This list has rules in place of histories, so the text goes to savegameDump as it is and not
    // through kindOf.
    sgDump->add_option("KIND", kind, "players, teams, managers or rules")->required();
    auto* sgResave = savegame->add_subcommand("resave", "Load a slot and save it back.");
    sgResave->add_option("FOLDER", folder, "game folder")->required();
    sgResave->add_option("SLOT", slot, "slot 1 to 7")->required();
    auto* sgCheck =
        savegame->add_subcommand("check", "Report broken links of a slot (exit 1 when there are some).");
    sgCheck->add_option("FOLDER", folder, "game folder")->required();
    sgCheck->add_option("SLOT", slot, "slot 1 to 7")->required();

    // On a parse error, and for --help, the macro prints and returns from main with the library's
    // own exit code. The codes 0, 1 and 2 described below hold only once the arguments have
    // parsed.
    CLI11_PARSE(app, argc, argv);
    // One backup of each file a run replaces, made before its first change.
    gamedata::BackupCopy backup(!noBackup);
    // check: 0 clean, 1 findings, 2 the folder could not be checked.
    if (checkCmd->parsed()) {
        try {
            // The result is reduced to 0 or 1 and not returned as it is: a 2 would read as a
            // failed check, and a 256 would wrap to 0 where exit codes have eight bits.
            return tqtool::checkFolder(folder, std::cout) == 0 ? 0 : 1;
        } catch (const std::exception& e) {
            // Errors go to the error stream, so redirected output holds only what the command
            // reports.
            std::cerr << "tqtool: " << e.what() << "\n";
            return 2;
        }
    }
    // diff, as diff(1): 0 the same records, 1 different, 2 trouble.
    if (diffCmd->parsed()) {
        try {
            // Checked before diffFolders, so a mistyped format fails without reading either
            // folder.
            if (!diffFormat.empty() && diffFormat != "text" && diffFormat != "json")
                throw gamedata::DataError("Unknown format '" + diffFormat + "': use text or json.");
            // The report is collected first and printed only when the comparison has finished; a
            // failure halfway leaves standard output empty.
            std::ostringstream out;
            // kindOf is called inside the try, so an unknown kind also ends with 2 and is not
            // mistaken for a difference.
            const bool same = tqtool::diffFolders(folder, folderB,
                                                  kind.empty() ? std::nullopt : std::optional(kindOf(kind)),
                                                  diffFormat == "json", out);
            std::cout << out.str();
            return same ? 0 : 1;
        } catch (const std::exception& e) {
            std::cerr << "tqtool: " << e.what() << "\n";
            return 2;
        }
    }
    // The remaining commands signal failure by throwing, and savegame check also by its result.
    // resave, import and exe import are handed the backup, so --no-backup reaches those three.
    try {
        if (info->parsed())
            tqtool::info(folder, std::cout);
        else if (dump->parsed())
            tqtool::dump(folder, kind, std::cout);
        else if (resave->parsed())
            tqtool::resave(folder, std::cout, &backup);
        else if (exportCmd->parsed())
            runExport(folder, kind, sheetFormat, outFile);
        else if (importCmd->parsed())
            tqtool::importRecords(folder, kindOf(kind), sheetFile, importOptions, std::cout, &backup);
        else if (exeExport->parsed())
            tqtool::exeExport(folder, textFile, std::cout);
        else if (exeImport->parsed())
            tqtool::exeImport(folder, textFile, std::cout, &backup);
        else if (sgSlots->parsed())
            tqtool::savegameSlots(folder, std::cout);
        else if (sgDump->parsed())
            tqtool::savegameDump(folder, slot, kind, std::cout);
        else if (sgResave->parsed())
            tqtool::savegameResave(folder, slot, std::cout);
        else if (sgCheck->parsed())
            return tqtool::savegameCheck(folder, slot, std::cout) ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "tqtool: " << e.what() << "\n";
        // A check that could not run is told apart from one that found broken links.
        return sgCheck->parsed() ? 2 : 1;
    }
    // Reached when a command of the chain above has finished without an exception; savegame check
    // has returned its own code by then.
    return 0;
}
