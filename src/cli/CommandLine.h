// The command line of zendro-cli: its subcommands, their options and what each runs.
#pragma once

#include <CLI/CLI.hpp>

#include <ostream>

// Adds one subcommand to the parser and returns it: its options, its help and the
// action that runs when it is chosen. The action writes its output to out and
// throws on failure.
using TCommandAdder = CLI::App* (*)(CLI::App& app, std::ostream& out);

// The subcommands of zendro-cli; a new one is one more adder in this list.
CLI::App* AddShowCommand(CLI::App& app, std::ostream& out);
CLI::App* AddPackCommand(CLI::App& app, std::ostream& out);
CLI::App* AddUnpackCommand(CLI::App& app, std::ostream& out);
CLI::App* AddPdfCommand(CLI::App& app, std::ostream& out);
CLI::App* AddTrendCommand(CLI::App& app, std::ostream& out);
CLI::App* AddArrowsCommand(CLI::App& app, std::ostream& out);

// Parses the arguments and runs the chosen subcommand. Returns 0 on success, and
// after --help or --version (which print to out); 2 after one line on err naming what failed:
// a wrong argument, a failed command, or output that could not be written whole.
int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
