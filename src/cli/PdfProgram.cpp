/*
 * Finds the separate PDF program and turns the running process into it, handing over output path,
 * mode and input files as plain arguments.
 */
#include "cli/PdfProgram.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <stdexcept>

std::string PdfProgramPath() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::path("zendro-pdf") : self.parent_path() / "zendro-pdf")
        .string();
}

void RunPdfProgram(const std::string& out, int mode, const std::vector<std::string>& files) {
    const std::string program = PdfProgramPath();
    // Named, since argv keeps only a pointer into it until execv.
    const std::string modeText = std::to_string(mode);
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(out.c_str()),
                            const_cast<char*>(modeText.c_str())};
    for (const std::string& file : files)
        argv.push_back(const_cast<char*>(file.c_str()));
    argv.push_back(nullptr);
    // execv discards this process's buffers, so pending output is written first.
    std::cout.flush();
    std::fflush(nullptr);
    execv(program.c_str(), argv.data());
    // Reached only when execv fails.
    throw std::runtime_error("cannot start " + program + ": " + std::strerror(errno));
}
