#pragma once
// Paths, folders and files. Paths may use "\" or "/"; a component that does
// not exist as written is matched without regard to ASCII case; relative
// paths resolve against the working folder. Names beginning "incbin::" are
// embedded files and "UTF8::" only marks how a stream reads text.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class FileKind { None = 0, File = 1, Folder = 2 };

// A stream name split into its markers and the path or embedded name.
struct StreamName {
    bool utf8 = false;      // "UTF8::": text lines are UTF-8, not one byte per character
    bool embedded = false;  // "incbin::": an embedded file
    std::string path;       // the rest, with "\" turned into "/"
};
StreamName ParseStreamName(std::string_view name);

// The path as it stands on disk: separators turned into "/" and every
// component that does not exist as written replaced by the first entry of
// its folder (in sorted order) that matches it without regard to case.
// Components that match nothing are kept as written, so new files can be
// created under the result.
std::string ResolvePath(std::string_view path);

// None, File or Folder; a registered embedded name is a File.
FileKind GetFileKind(std::string_view path);

// Creates one folder level. True when the folder exists afterwards.
bool CreateFolder(std::string_view path);

// Names in the folder (not "." or ".."), sorted by bytes; empty when the
// folder cannot be read.
std::vector<std::string> ListFolder(std::string_view path);

// Copies a file or an embedded file through WriteWholeFile, so the
// destination holds either its old content or the whole copy, never part of
// one.
bool CopyFile(std::string_view from, std::string_view to);

// Deletes a file (not a folder). True when it is gone afterwards.
bool DeleteFile(std::string_view path);

// Renames a file, replacing the destination.
bool RenameFile(std::string_view from, std::string_view to);

// The working folder, without a trailing "/".
std::string CurrentFolder();
bool ChangeFolder(std::string_view path);

// The full path of the running executable.
std::string ExecutablePath();

}  // namespace platform
