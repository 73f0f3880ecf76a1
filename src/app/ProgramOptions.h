// The options zendro answers by itself: --version and --help. They are looked
// at before the application object exists, so that answering them opens no
// window and needs no display.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Answers --version (the version) or --help and -h (the usage) on out and
// returns the exit code: 0, or 2 after a line on err when out could not be
// written whole. Returns nothing when the arguments (the program's name left
// out) only name files to open. "--" ends the options: what follows is a name.
std::optional<int> AnswerProgramOptions(const std::vector<std::string>& arguments,
                                        std::ostream& out, std::ostream& err);
