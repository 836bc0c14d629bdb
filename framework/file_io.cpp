#include "framework/file_io.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/framework_strings.h"

namespace {

QByteArray Encoded(const QString& path) { return QFile::encodeName(path); }

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// The folder part of a path as the system sees it ("." for a bare name).
QByteArray FolderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return QByteArrayLiteral(".");
  if (slash == 0) return QByteArrayLiteral("/");
  return path.left(slash);
}

// A path that does not exist: either its folder is missing (or no folder at all) or
// only the file is.
int MissingFileError(const QByteArray& path) {
  struct stat folder {};
  if (::stat(FolderOf(path).constData(), &folder) != 0) {
    return errno == ENOENT ? kFolderMissing : errno;
  }
  return S_ISDIR(folder.st_mode) ? ENOENT : ENOTDIR;
}

bool WriteAll(int fd, const QByteArray& content, int* error) {
  const char* data = content.constData();
  qsizetype left = content.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
    if (written < 0) {
      if (errno == EINTR) continue;
      *error = errno;
      return false;
    }
    data += written;
    left -= written;
  }
  return true;
}

mode_t NewFileMode() {
  // The umask can only be read by setting it; the program has one thread.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Rewrites an existing file in place: used only where no new file can be made beside it.
int RewriteInPlace(const QByteArray& path, const QByteArray& content) {
  const int fd = ::open(path.constData(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return errno;
  int error = 0;
  bool ok = WriteAll(fd, content, &error);
  if (ok && ::fsync(fd) != 0) {
    error = errno;
    ok = false;
  }
  if (::close(fd) != 0 && ok) return errno;
  return ok ? 0 : error;
}

}  // namespace

QString FileErrorReason(int error) {
  switch (error) {
    case kNotARegularFile: return Text(fw::kReasonNotAFile);
    case kFolderNotWritable: return Text(fw::kReasonFolderNotWritable);
    case kFolderMissing: return Text(fw::kReasonDirectoryMissing);
    case ENOENT: return Text(fw::kReasonNotFound);
    case EACCES:
    case EPERM: return Text(fw::kReasonAccessDenied);
    case EROFS: return Text(fw::kReasonReadOnlyFileSystem);
    case ENOSPC: return Text(fw::kReasonDiskFull);
    case EDQUOT: return Text(fw::kReasonQuotaExceeded);
    case EISDIR: return Text(fw::kReasonIsDirectory);
    case EILSEQ: return Text(fw::kReasonBadName);
    case ENAMETOOLONG: return Text(fw::kReasonNameTooLong);
    case ENOTDIR: return Text(fw::kReasonNotAFolderOnPath);
    case ELOOP: return Text(fw::kReasonTooManyLinks);
    case EMFILE:
    case ENFILE: return Text(fw::kReasonTooManyOpenFiles);
    case EBUSY:
    case ETXTBSY: return Text(fw::kReasonBusy);
    case EIO: return Text(fw::kReasonDeviceError);
    default: return Text(fw::kReasonUnknown).arg(error);
  }
}

bool IsRepresentableFileName(const QString& path) {
  if (path.contains(QChar::ReplacementCharacter)) return false;
  return QFile::decodeName(Encoded(path)) == path;  // false for lone surrogates
}

PathKind ExaminePath(const QString& path, int* error) {
  struct stat info {};
  if (::stat(Encoded(path).constData(), &info) != 0) {
    if (errno == ENOENT) return PathKind::kAbsent;
    if (error) *error = errno;
    return PathKind::kOther;
  }
  if (S_ISREG(info.st_mode)) return PathKind::kRegularFile;
  if (error) *error = S_ISDIR(info.st_mode) ? EISDIR : kNotARegularFile;
  return PathKind::kOther;
}

int OpenRegularFileForReading(const QString& path, int* error) {
  if (!IsRepresentableFileName(path)) {
    *error = EILSEQ;
    return -1;
  }
  const QByteArray name = Encoded(path);
  // Non-blocking, so that a FIFO opens at once (and is then refused) instead of waiting
  // for a writer that may never come.
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    *error = errno == ENOENT ? MissingFileError(name) : errno;
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    *error = S_ISDIR(info.st_mode) ? EISDIR : kNotARegularFile;
    ::close(fd);
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

bool ReadRegularFile(const QString& path, QByteArray* content, int* error) {
  const int fd = OpenRegularFileForReading(path, error);
  if (fd < 0) return false;
  content->clear();
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      *error = errno;
      ::close(fd);
      return false;
    }
    if (got == 0) break;
    content->append(buffer, got);
  }
  ::close(fd);
  return true;
}

int ReplaceFileContent(const QString& path, const QByteArray& content) {
  if (!IsRepresentableFileName(path)) return EILSEQ;
  QByteArray target = Encoded(path);
  struct stat old {};
  const bool exists = ::stat(target.constData(), &old) == 0;
  if (!exists && errno != ENOENT) return errno;
  if (!exists) {
    const int missing = MissingFileError(target);
    if (missing != ENOENT) return missing;
  } else {
    if (S_ISDIR(old.st_mode)) return EISDIR;
    if (!S_ISREG(old.st_mode)) return kNotARegularFile;
    // The rename below would ignore the file's own permissions; a file the user may not
    // write (or one on a read-only disk) is refused as writing it in place would be. The
    // check is made as the process writes: with its effective identity.
    if (::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0) return errno;
    // A symbolic link stays: its target is what gets replaced.
    if (char* real = ::realpath(target.constData(), nullptr)) {
      target = real;
      std::free(real);
    }
  }

  QByteArray temporary = target + ".XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    if (exists && (error == EACCES || error == EPERM)) return RewriteInPlace(target, content);
    if (error == EACCES || error == EPERM) return kFolderNotWritable;
    return error;
  }
  int error = 0;
  bool ok = WriteAll(fd, content, &error);
  if (ok && ::fchmod(fd, exists ? (old.st_mode & 07777) : NewFileMode()) != 0) {
    error = errno;
    ok = false;
  }
  if (ok && ::fsync(fd) != 0) {
    error = errno;
    ok = false;
  }
  if (::close(fd) != 0 && ok) {
    error = errno;
    ok = false;
  }
  if (ok && ::rename(temporary.constData(), target.constData()) != 0) {
    error = errno;
    ok = false;
  }
  if (!ok) ::unlink(temporary.constData());
  return ok ? 0 : error;
}

int RemoveFile(const QString& path) {
  if (!IsRepresentableFileName(path)) return EILSEQ;
  const QByteArray name = Encoded(path);
  struct stat info {};
  if (::stat(name.constData(), &info) != 0) {
    if (errno != ENOENT) return errno;
    // Nothing there, or a link to nothing: the link alone is removed.
    if (::lstat(name.constData(), &info) != 0) return 0;
  } else {
    if (S_ISDIR(info.st_mode)) return EISDIR;
    // Only a regular file (or a link to one) is removed: a FIFO or device is left alone.
    if (!S_ISREG(info.st_mode)) return kNotARegularFile;
  }
  if (::unlink(name.constData()) != 0) return errno == ENOENT ? 0 : errno;
  return 0;
}

int MakeFolders(const QString& folder) {
  if (!IsRepresentableFileName(folder)) return EILSEQ;
  const QByteArray path = Encoded(folder);
  struct stat info {};
  if (::stat(path.constData(), &info) == 0) return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
  if (errno != ENOENT) return errno;
  const QByteArray parent = FolderOf(path);
  if (parent != path && parent != ".") {
    if (const int error = MakeFolders(QFile::decodeName(parent)); error != 0) return error;
  }
  if (::mkdir(path.constData(), 0777) != 0 && errno != EEXIST) return errno;
  return 0;
}
