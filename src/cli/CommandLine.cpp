/*
 * Turns one command line into one run of a subcommand. RunCommandLine builds a CLI11 parser, lets
 * each adder in Commands register its subcommand, and parses; the chosen subcommand's callback
 * runs inside that parse, so its exceptions come out of the same call. An adder's option values
 * live in a struct that the parser fills and the callback then reads. Tables, JSON and help go to
 * the given stream, pack and unpack write files, and pdf and charts replace the process by a
 * helper program.
 */
#include "cli/CommandLine.h"

#include "cli/GroupArchive.h"
#include "cli/HelperProgram.h"
#include "cli/RecordReport.h"
#include "files/FileBytes.h"
#include "files/HitSaveAndLoad.h"
#include "files/SeasonCsv.h"
#include "model/Trend.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The status HelperMain also returns for an exception, so pdf and trend --chart fail alike before
// and after the helper takes over.
constexpr int FailureExitCode = 2;

const char* const DashNote =
    "A file name that starts with a dash follows \"--\", which ends the options.\n";

const TCommandAdder Commands[] = {AddShowCommand, AddPackCommand,  AddUnpackCommand,
                                  AddPdfCommand,  AddTrendCommand, AddArrowsCommand};

// A failure that already names the subcommand it belongs to.
std::string CommandFailure(const CLI::App& app, const std::string& what) {
    // Empty when parsing failed before a subcommand was recognised; the message then starts with
    // the bare program name, otherwise with, say, "zendro-cli pack: ".
    const auto chosen = app.get_subcommands();
    const std::string name = chosen.empty() ? "" : " " + chosen.front()->get_name();
    return "zendro-cli" + name + ": " + what;
}

// Output that went nowhere must not pass for success: the stream is flushed and
// its state checked once the command is done.
void CheckWritten(std::ostream& out) {
    // Cleared so that an error left by earlier work is not given as the reason; if it is still 0
    // after the flush, the message names no reason.
    errno = 0;
    out.flush();
    if (out)
        return;
    const int error = errno;
    throw std::runtime_error("the output could not be written completely" +
                             (error ? " (" + std::string(std::strerror(error)) + ")" : ""));
}

} // namespace

CLI::App* AddShowCommand(CLI::App& app, std::ostream& out) {
    struct Options {
        std::vector<std::string> Files;
        bool Json = false;
        bool Official = false;
    };
    // Shared because the callback runs after this function has returned: the parser refers to
    // these fields, and the callback's copy of the pointer keeps them alive. The other adders do
    // the same.
    auto options = std::make_shared<Options>();
    CLI::App* show = app.add_subcommand("show", "Print every record of hit and group files");
    show->add_flag("--json", options->Json, "Print JSON instead of text tables");
    show->add_flag("--official", options->Official,
                   "Show the score sheet in official order (highest score first)");
    show->add_option("FILE", options->Files, "Hit (.hit) or group (.hgr) files")->required();
    show->callback([options, &out] {
        // The reports of all files are gathered before anything is printed, so an exception while
        // reading leaves out untouched.
        std::vector<RecordReport> reports;
        for (const auto& file : options->Files)
            for (auto& report : ReportsOfFile(file))
                reports.push_back(std::move(report));
        if (options->Json)
            WriteJson(out, reports);
        else
            WriteText(out, reports, options->Official);
    });
    return show;
}

CLI::App* AddPackCommand(CLI::App& app, std::ostream&) {
    struct Options {
        std::string Out;
        std::vector<std::string> Files;
    };
    auto options = std::make_shared<Options>();
    CLI::App* pack = app.add_subcommand(
        "pack", "Write a group file of hit files, each group file given becoming a nested group");
    pack->add_option("OUT", options->Out, "The group file to write (.hgr)")->required();
    pack->add_option("FILE", options->Files, "Hit and group files to pack")->required();
    pack->callback([options] {
        // A forgotten OUT makes the first record the group to write: it must not
        // be written over.
        if (!IsGroupFileName(options->Out))
            throw std::runtime_error("OUT " + options->Out +
                                     " is not a group file (.hgr); nothing was written");
        PackFiles(options->Out, options->Files);
    });
    return pack;
}

CLI::App* AddUnpackCommand(CLI::App& app, std::ostream&) {
    struct Options {
        std::string File;
        std::string Dir;
        bool Force = false;
    };
    auto options = std::make_shared<Options>();
    CLI::App* unpack = app.add_subcommand(
        "unpack", "Write every record of a group file as a hit file into a folder");
    unpack->add_flag("--force", options->Force, "Overwrite existing files");
    unpack->add_option("FILE", options->File, "The group file to read (.hgr)")->required();
    unpack->add_option("DIR", options->Dir, "The folder to write into")->required();
    unpack->callback([options] { UnpackFile(options->File, options->Dir, options->Force); });
    return unpack;
}

CLI::App* AddPdfCommand(CLI::App& app, std::ostream&) {
    struct Options {
        std::string Out;
        int Mode = 0;
        std::vector<std::string> Files;
    };
    auto options = std::make_shared<Options>();
    CLI::App* pdf = app.add_subcommand(
        "pdf", "Write the pages that printing the records gives into a PDF file (A4)");
    pdf->add_option("--mode", options->Mode,
                    "0 target with score and tally, 1 target only, 2 one item per end; "
                    "10, 11, 12 the same with the analysis")
        ->check(CLI::IsMember({0, 1, 2, 10, 11, 12}));
    pdf->add_option("OUT", options->Out, "The PDF file to write")->required();
    pdf->add_option("FILE", options->Files, "Hit and group files, a group for its members")
        ->required();
    pdf->callback([options] {
        // Arguments given the wrong way round must not turn a record into a PDF.
        if (IsHitFileName(options->Out) || IsGroupFileName(options->Out))
            throw std::runtime_error("OUT " + options->Out +
                                     " is a hit or group file, not the PDF file to write");
        // A record is read whatever its name's letter case, or without an extension.
        for (const std::string& file : options->Files) {
            // The files themselves are compared, not their spelling, so "./a" and "a" count as
            // one. OUT may not exist yet: with the error code that gives false instead of an
            // exception, and the loop goes on.
            std::error_code unknown;
            if (std::filesystem::equivalent(options->Out, file, unknown))
                throw std::runtime_error(
                    "OUT " + options->Out +
                    " is one of the files to print, not the PDF file to write");
        }
        // Refused before the drawing program starts: a device, a pipe, a folder,
        // another user's link in a shared folder or a read-only file.
        CheckWritableFile(options->Out);
        // Does not return: either this process becomes zendro-pdf, whose exit status is then the
        // command's, or a failed start throws. The helper gets OUT, the mode as text, then the
        // files.
        RunHelperProgram("zendro-pdf", {options->Out, std::to_string(options->Mode)},
                         options->Files);
    });
    return pdf;
}

CLI::App* AddTrendCommand(CLI::App& app, std::ostream& out) {
    struct Options {
        bool Csv = false;
        std::string Chart;
        std::vector<std::string> Files;
    };
    auto options = std::make_shared<Options>();
    CLI::App* trend = app.add_subcommand(
        "trend", "One row per record in date order: points, handicaps, centre and spread");
    CLI::Option* csv = trend->add_flag("--csv", options->Csv, "Print the table as CSV");
    trend->add_option("--chart", options->Chart, "Draw the chart into OUT.png or OUT.svg")
        ->excludes(csv);
    trend->add_option("FILE", options->Files, "Hit (.hit) or group (.hgr) files")->required();
    trend->callback([options, &out] {
        if (options->Chart.empty()) {
            // Thrown as a CLI11 error to get the usage hint: "zendro-cli trend: --csv or --chart
            // is required (see --help)".
            if (!options->Csv)
                throw CLI::RequiredError("--csv or --chart");
            WriteTrendCsv(out, TrendRows(SeasonRecords(options->Files)));
            return;
        }
        // The letter case counts: season.png and season.svg pass, season.PNG and a name without an
        // extension do not.
        const std::string extension = std::filesystem::path(options->Chart).extension().string();
        if (extension != ".png" && extension != ".svg")
            throw std::runtime_error("the chart " + options->Chart +
                                     " must be a .png or .svg file; nothing was written");
        CheckWritableFile(options->Chart);
        RunHelperProgram("zendro-trend", {options->Chart}, options->Files);
    });
    return trend;
}

CLI::App* AddArrowsCommand(CLI::App& app, std::ostream& out) {
    struct Options {
        bool Csv = false;
        std::vector<std::string> Files;
    };
    auto options = std::make_shared<Options>();
    CLI::App* arrows = app.add_subcommand("arrows", "One row per placed arrow of the records");
    // The parser refuses a line without this flag, so the callback need not look at Csv.
    arrows->add_flag("--csv", options->Csv, "Print the arrows as CSV")->required();
    arrows->add_option("FILE", options->Files, "Hit (.hit) or group (.hgr) files")->required();
    arrows->callback([options, &out] { WriteArrowsCsv(out, SeasonRecords(options->Files)); });
    return arrows;
}

int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app(
        "Shows, packs and unpacks hit and group files, tables a season and prints them to PDF.",
        "zendro-cli");
    app.require_subcommand(0, 1);
    app.set_version_flag("--version", "zendro-cli " ZENDRO_VERSION, "Print the version and exit");
    app.footer(DashNote);
    for (const TCommandAdder add : Commands)
        add(app, out)->footer(DashNote);
    try {
        // CLI11 reports --help and --version as exceptions. CLI::Success is itself a ParseError,
        // so without this inner try the outer handler would treat them as failures. Control then
        // goes on to CheckWritten, so help that could not be written also ends with 2.
        try {
            app.parse(argc, argv);
            // The parser accepts a line without a subcommand; it is refused here as "zendro-cli: a
            // command is required (see --help)".
            if (app.get_subcommands().empty())
                throw CLI::RequiredError("a command");
        } catch (const CLI::Success& help) {
            app.exit(help, out);
        }
        CheckWritten(out);
        return 0;
    } catch (const CLI::ParseError& error) {
        // Must stand before std::exception, from which ParseError derives: wrong arguments get the
        // hint, a command that failed while running does not.
        err << CommandFailure(app, error.what()) << " (see --help)\n";
    } catch (const std::exception& error) {
        err << CommandFailure(app, error.what()) << '\n';
    }
    return FailureExitCode;
}
