// The error every reader and writer of hit and group files raises.
#pragma once

#include <stdexcept>

// The text says what is wrong (and where: the file, line or member).
class THitFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
