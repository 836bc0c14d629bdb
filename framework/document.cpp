#include "framework/document.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>

#include "framework/archive.h"
#include "framework/command_ids.h"
#include "framework/file_io.h"
#include "framework/file_path.h"
#include "framework/framework_strings.h"
#include "framework/prompts.h"
#include "framework/win_app.h"

namespace {

void ReportFileError(const char* format, const QString& path, int error) {
  AfxMessageBox(
      QString::fromUtf8(format).arg(QDir::toNativeSeparators(path), FileErrorReason(error)));
}

// Whether `a` and `b` are one file on disk: the same path, or two names of one file.
bool SameFileOnDisk(const QString& a, const QString& b) {
  if (SameFilePath(a, b)) return true;
  struct stat first {}, second {};
  return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
         ::stat(QFile::encodeName(b).constData(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace

CDocument::CDocument() {
  OnCommand(ID_FILE_SAVE, &CDocument::OnFileSave);
  OnCommand(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs);
}

void CDocument::SetTitle(const QString& title) {
  title_ = title;
  if (titleChanged) titleChanged();
}

void CDocument::SetPathName(const QString& path, bool addToMru) {
  pathName_ = QFileInfo(path).absoluteFilePath();
  SetTitle(FileTitle(pathName_));
  if (addToMru && AfxGetApp()) AfxGetApp()->AddToRecentFileList(pathName_);
}

void CDocument::SetDefaultTitle() { SetTitle(QString::fromUtf8(fw::kUntitled)); }

bool CDocument::OnNewDocument() {
  pathName_.clear();
  SetModifiedFlag(false);
  return true;
}

bool CDocument::OnOpenDocument(const QString& path) {
  // Only a regular file is opened: a FIFO or device would block the open, or never end.
  int error = 0;
  const int fd = OpenRegularFileForReading(path, &error);
  if (fd < 0) {
    ReportFileError(fw::kOpenFailed, path, error);
    return false;
  }
  QFile file;
  file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
  if (file.size() > 0) {
    CArchive ar(&file, CArchive::load);
    Serialize(ar);
  }
  SetModifiedFlag(false);
  return true;
}

bool CDocument::OnSaveDocument(const QString& path) {
  const int error = ReplaceFileContent(path, Content());
  if (error != 0) {
    ReportFileError(fw::kSaveFailed, path, error);
    return false;
  }
  SetModifiedFlag(false);
  return true;
}

QByteArray CDocument::Content() {
  QBuffer content;
  content.open(QIODevice::WriteOnly);
  CArchive ar(&content, CArchive::store);
  Serialize(ar);
  return content.data();
}

void CDocument::Serialize(CArchive&) {}

void CDocument::OnFileSave() {
  const QFileInfo info(pathName_);
  if (pathName_.isEmpty() || !info.exists() || !info.isWritable()) {
    DoSave(QString());
    return;
  }
  DoSave(pathName_);
}

void CDocument::OnFileSaveAs() { DoSave(QString()); }

bool CDocument::DoSave(const QString& path) {
  QString target = path;
  if (target.isEmpty()) {
    CWinApp* app = AfxGetApp();
    target = app->Prompts().AskSaveFileName(
        app->MainWindow(), QString::fromUtf8(fw::kSaveAsTitle), ProposedSaveName(title_),
        QString::fromUtf8(fw::kAllFilesFilter));
    if (target.isEmpty()) return false;  // cancelled: nothing changes
  }
  // A document with nothing to write leaves its own existing file as it is, whether it is
  // saved or saved as under the same name: replacing it with an empty file would destroy
  // a file the program only opened.
  const bool ownFile = !pathName_.isEmpty() && SameFileOnDisk(target, pathName_) &&
                       ExaminePath(target) == PathKind::kRegularFile;
  if (!(ownFile && Content().isEmpty()) && !OnSaveDocument(target)) return false;
  SetModifiedFlag(false);
  SetPathName(target);
  return true;
}

QString CDocument::ProposedSaveName(const QString& title) {
  QString name = title;
  const qsizetype cut = name.indexOf(QRegularExpression(QStringLiteral("[:/\\\\]")));
  if (cut >= 0) name.truncate(cut);
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  if (dot > 0) name.truncate(dot);
  return name;
}

QString FileTitle(const QString& path) { return QFileInfo(path).fileName(); }
