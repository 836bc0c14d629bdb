#pragma once

#include <QByteArray>
#include <QString>

// File operations of the framework on POSIX calls, so that every failure keeps the
// system's own reason (errno) and can be named to the user as it is.

// Failures that no errno names. Every other failure code is an errno value.
inline constexpr int kNotARegularFile = -1;     // a FIFO, device, socket ... at the path
inline constexpr int kFolderNotWritable = -2;   // a new file may not be made in the folder
inline constexpr int kFolderMissing = -3;       // the folder that should hold the file

// The reason for `error` in the framework's own words, as the second line of a file error.
QString FileErrorReason(int error);

// Whether `path` names the file it shows: a name read from a file system in another
// encoding arrives with replacement characters and would name a different file.
bool IsRepresentableFileName(const QString& path);

// The kind of thing at `path`, following symbolic links.
enum class PathKind { kAbsent, kRegularFile, kOther };
// The kind, or kOther with `error` set when the path cannot be examined (a component that
// is not a folder, no permission to search ...); kAbsent only for a path that is not there.
PathKind ExaminePath(const QString& path, int* error = nullptr);

// Opens an existing regular file for reading without ever blocking (a FIFO would block
// plain open). Returns the descriptor, or -1 with `error` set.
int OpenRegularFileForReading(const QString& path, int* error);

// Reads a whole regular file; false with `error` set when it cannot be.
bool ReadRegularFile(const QString& path, QByteArray* content, int* error);

// Creates or replaces the regular file `path` with `content`. A new copy is written beside
// it and renamed over it, so a failure leaves any old file as it was; in a folder the
// user may not write, an existing file the user may write is rewritten in place. A
// symbolic link to a regular file is kept and its target replaced. The old file's
// permissions are kept; a new file gets the usual ones (0666 less the umask).
// Returns 0 or the failure code.
int ReplaceFileContent(const QString& path, const QByteArray& content);

// Removes the file at `path`; 0 also when there was none.
int RemoveFile(const QString& path);

// Makes `folder` and any missing folders above it; 0 or the failure code.
int MakeFolders(const QString& folder);
