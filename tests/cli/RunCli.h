// Runs zendro-cli's command line in the test's own process, capturing what it
// writes and its exit code.
#pragma once

#include "cli/CommandLine.h"

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

struct TRun {
    int Code = -1;
    std::string Out;
    std::string Err;
};

// The arguments after the program's name; the output goes to out when given.
inline TRun RunCli(std::vector<std::string> args, std::ostream* out = nullptr) {
    args.insert(args.begin(), "zendro-cli");
    std::vector<const char*> argv;
    for (const auto& arg : args)
        argv.push_back(arg.c_str());
    std::ostringstream captured, err;
    TRun run;
    run.Code =
        RunCommandLine(static_cast<int>(argv.size()), argv.data(), out ? *out : captured, err);
    run.Out = captured.str();
    run.Err = err.str();
    return run;
}
