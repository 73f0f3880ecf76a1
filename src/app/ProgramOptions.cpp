/*
 * Looks for a version or help request among the arguments, prints the answer to the given stream
 * and turns the outcome into an exit code. An empty result tells the caller to go on starting.
 */
#include "app/ProgramOptions.h"

#include <algorithm>

namespace {

const char* const Usage =
    "Usage: zendro [FILE.hit|FILE.hgr]...\n"
    "\n"
    "Records, scores and analyses target archery shots. Each FILE, a hit record\n"
    "(.hit) or a group of records (.hgr), is opened in the window; while Zendro\n"
    "runs, files named to another start open in the running window.\n"
    "\n"
    "Options:\n"
    "  -h, --help  Print this help and exit\n"
    "  --version   Print the version and exit\n"
    "  --          End the options, so that a file name may start with a dash\n"
    "\n"
    "The options of Qt programs, such as -platform NAME, are taken as well.\n"
    "zendro-cli shows, packs, unpacks and prints the files without a window.\n";

} // namespace

std::optional<int> AnswerProgramOptions(const std::vector<std::string>& arguments,
                                        std::ostream& out, std::ostream& err) {
    // Without "--" this is the end of the list. The first request before it decides: "a.hit --help
    // --version" prints the usage, while "-- --help" asks for nothing.
    const auto end = std::find(arguments.begin(), arguments.end(), "--");
    const auto asked = std::find_if(arguments.begin(), end, [](const std::string& argument) {
        return argument == "--version" || argument == "--help" || argument == "-h";
    });
    if (asked == end)
        return std::nullopt;
    if (*asked == "--version")
        out << "zendro " ZENDRO_VERSION "\n";
    else
        out << Usage;
    // Flushing brings out a write error, such as a full disk, while it can still change the exit
    // code.
    if (out.flush())
        return 0;
    err << "zendro: the output could not be written completely\n";
    return 2;
}
