// The commands of zendro-cli that draw (`pdf`, `trend --chart`) hand their work
// to a helper program beside it, zendro-pdf or zendro-trend, which draws with Qt;
// zendro-cli itself never loads the drawing libraries.
#pragma once

#include <string>
#include <vector>

// The path of the helper program of that name: beside the running zendro-cli.
std::string HelperProgramPath(const std::string& name);

// Replaces this process by the helper program run with the arguments and then
// the files (passed as they are, no shell). Returns only by throwing, when it
// cannot be started.
[[noreturn]] void RunHelperProgram(const std::string& name, std::vector<std::string> args,
                                   const std::vector<std::string>& files);

// The main routine of a helper program: runs it and turns a failure into one
// line on standard error and exit status 2, as zendro-cli reports its own.
int HelperMain(int argc, char** argv, int (*run)(int argc, char** argv));
