// `zendro-cli pdf` hands its work to the program zendro-pdf beside it, which
// draws the pages with Qt; zendro-cli itself never loads the drawing libraries.
#pragma once

#include <string>
#include <vector>

// The path of zendro-pdf: beside the running zendro-cli.
std::string PdfProgramPath();

// Replaces this process by zendro-pdf writing the pages of the files in the mode
// into out (arguments passed as they are, no shell). Returns only by throwing,
// when the program cannot be started.
[[noreturn]] void RunPdfProgram(const std::string& out, int mode,
                                const std::vector<std::string>& files);
