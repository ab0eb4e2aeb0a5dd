// tqtool: inspection and batch work on the game's database files from the command line.
#include "Commands.h"
#include "ExeCommands.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    // Output goes through std::cout alone; without the stdio sync a large write is one system call.
    std::ios::sync_with_stdio(false);
    CLI::App app{"Inspect and rewrite the game's database files."};
    app.require_subcommand(1);
    std::string folder, kind;

    auto* info = app.add_subcommand("info", "Show each kind's files, layout and record count.");
    info->add_option("FOLDER", folder, "data set folder")->required();
    auto* dump = app.add_subcommand("dump", "Print one kind's records as JSON, in file order.");
    dump->add_option("FOLDER", folder, "data set folder")->required();
    dump->add_option("KIND", kind, "players, teams, managers or histories")->required();
    auto* resave = app.add_subcommand("resave", "Load every kind present and save it back.");
    resave->add_option("FOLDER", folder, "data set folder")->required();

    std::string textFile;
    auto* exe = app.add_subcommand("exe", "The game executable's data as the patcher's text file.");
    exe->require_subcommand(1);
    auto* exeExport = exe->add_subcommand("export", "Write the data of FOLDER's tq2e16.exe to FILE.");
    exeExport->add_option("FOLDER", folder, "game folder")->required();
    exeExport->add_option("FILE", textFile, "text file to write")->required();
    auto* exeImport = exe->add_subcommand("import", "Read FILE and write its data into FOLDER's tq2e16.exe.");
    exeImport->add_option("FOLDER", folder, "game folder")->required();
    exeImport->add_option("FILE", textFile, "text file to read")->required();

    CLI11_PARSE(app, argc, argv);
    try {
        if (info->parsed()) tqtool::info(folder, std::cout);
        else if (dump->parsed()) tqtool::dump(folder, kind, std::cout);
        else if (resave->parsed()) tqtool::resave(folder, std::cout);
        else if (exeExport->parsed()) tqtool::exeExport(folder, textFile, std::cout);
        else if (exeImport->parsed()) tqtool::exeImport(folder, textFile, std::cout);
    } catch (const std::exception& e) {
        std::cerr << "tqtool: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
