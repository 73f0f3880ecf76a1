/*
 * Hands a command over to a helper program by replacing the running process, and gives such a
 * helper its outer error handling. RunHelperProgram gets the path from HelperProgramPath and
 * starts the program there. HelperMain is the other end, called inside the helper.
 */
#include "cli/HelperProgram.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <stdexcept>

std::string HelperProgramPath(const std::string& name) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::path(name) : self.parent_path() / name).string();
}

void RunHelperProgram(const std::string& name, std::vector<std::string> args,
                      const std::vector<std::string>& files) {
    args.insert(args.end(), files.begin(), files.end());
    const std::string program = HelperProgramPath(name);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // execv discards this process's memory, and text still buffered in the C++ or C streams would
    // be lost with it.
    std::cout.flush();
    std::fflush(nullptr);
    execv(program.c_str(), argv.data());
    throw std::runtime_error("cannot start " + program + ": " + std::strerror(errno));
}

int HelperMain(int argc, char** argv, int (*run)(int argc, char** argv)) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "zendro-cli: " << e.what() << "\n";
    }
    return 2;
}
