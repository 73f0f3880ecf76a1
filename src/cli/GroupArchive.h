// Packing hit and group files into a group file, and unpacking one into a folder.
#pragma once

#include <string>
#include <vector>

// Writes OUT as a group titled with OUT's file name: the hit files as record
// members in order, then every group file as a nested group.
void PackFiles(const std::string& out, const std::vector<std::string>& files);

// Writes every record member of a group file as a hit file in dir and every
// nested group's members into a sub-folder named after its title. Names come
// from the file, so each is checked to be a plain file name; nothing is written
// outside dir, and existing files are kept unless overwrite is set. Everything
// is checked before the first file is written.
void UnpackFile(const std::string& groupFile, const std::string& dir, bool overwrite);

// The member name as a plain file name: separators and control characters become
// "_"; throws THitFileError when nothing usable is left ("", ".", "..").
std::string PlainFileName(const std::string& name);
