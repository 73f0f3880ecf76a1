// zendro-cli: shows, packs and unpacks hit and group files from the command line.
#include "cli/GroupArchive.h"
#include "cli/RecordReport.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const char* const Usage = "usage: zendro-cli show [--json] [--official] FILE...\n"
                          "       zendro-cli pack OUT.hgr FILE...\n"
                          "       zendro-cli unpack [--force] FILE.hgr DIR\n";

struct Arguments {
    std::vector<std::string> Files;
    std::vector<std::string> Flags;
    bool Has(const std::string& flag) const {
        return std::find(Flags.begin(), Flags.end(), flag) != Flags.end();
    }
};

Arguments SplitArguments(int argc, char** argv, const std::vector<std::string>& known) {
    Arguments args;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.starts_with("--")) {
            if (std::find(known.begin(), known.end(), arg) == known.end())
                throw std::invalid_argument("unknown option " + arg);
            args.Flags.push_back(arg);
        } else {
            args.Files.push_back(arg);
        }
    }
    return args;
}

int Show(const Arguments& args) {
    if (args.Files.empty())
        throw std::invalid_argument("show needs at least one file");
    std::vector<RecordReport> reports;
    for (const auto& file : args.Files)
        for (auto& report : ReportsOfFile(file))
            reports.push_back(std::move(report));
    if (args.Has("--json"))
        WriteJson(std::cout, reports);
    else
        WriteText(std::cout, reports, args.Has("--official"));
    return 0;
}

int Pack(const Arguments& args) {
    if (args.Files.size() < 2)
        throw std::invalid_argument("pack needs OUT.hgr and at least one file");
    PackFiles(args.Files[0], {args.Files.begin() + 1, args.Files.end()});
    return 0;
}

int Unpack(const Arguments& args) {
    if (args.Files.size() != 2)
        throw std::invalid_argument("unpack needs FILE.hgr and DIR");
    UnpackFile(args.Files[0], args.Files[1], args.Has("--force"));
    return 0;
}

int Run(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "show")
        return Show(SplitArguments(argc, argv, {"--json", "--official"}));
    if (command == "pack")
        return Pack(SplitArguments(argc, argv, {}));
    if (command == "unpack")
        return Unpack(SplitArguments(argc, argv, {"--force"}));
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << Usage;
        return 0;
    }
    throw std::invalid_argument(command.empty() ? "no command given (try --help)"
                                                : "unknown command " + command + " (try --help)");
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "zendro-cli: " << e.what() << "\n";
    }
    return 2;
}
