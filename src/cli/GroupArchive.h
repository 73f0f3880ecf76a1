// Packing hit and group files into a group file, and unpacking one into a folder.
#pragma once

#include <string>
#include <vector>

// Writes OUT as a group titled with OUT's file name: the hit files as record
// members in order, then every group file as a nested group. A group that
// UnpackFile would refuse (a member name too long for a file name) is refused,
// naming the member, and nothing is written.
void PackFiles(const std::string& out, const std::vector<std::string>& files);

// Writes every record member of a group file as a hit file in dir and every
// nested group's members into a sub-folder named after its title. Names come
// from the file, so each is made a plain file name (an empty one "unnamed.hit",
// one met before in the same folder numbered: "name (2).hit") and checked to be
// no longer than the file system allows; nothing is written outside dir or through a link, an
// entry of the wrong kind in the way is refused, and existing files are kept
// unless overwrite is set. All files are written under temporary names first and
// renamed only when every write has succeeded: dir ends fully unpacked or as it was.
void UnpackFile(const std::string& groupFile, const std::string& dir, bool overwrite);

// The member name as a plain file name: separators and control characters become
// "_"; throws THitFileError when nothing usable is left ("", ".", "..").
std::string PlainFileName(const std::string& name);
