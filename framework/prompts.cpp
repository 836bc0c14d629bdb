/*
 * Implements the real file dialogs and message boxes behind CPrompts. Both file dialogs get their
 * start folder from StartFolder. It gathers the candidate folders (the current document's, the
 * last one chosen this session or else the most recent file's, Documents, home) and lets
 * ChooseDialogStartFolder pick one, with IsWritableFolder as its test. A cancelled dialog returns
 * an empty string. An accepted choice passes through Chosen, which records its folder for the next
 * dialog.
 */
#include "framework/prompts.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include "framework/dialog_start_folder.h"
#include "framework/doc_template.h"
#include "framework/document.h"
#include "framework/recent_file_list.h"
#include "framework/win_app.h"

namespace {

// The one filter matches every file: on this platform that is "*", not "*.*". The
// dialog shows the label alone (HideNameFilterDetails drops the trailing pattern).
QString FilterFor(const QString& label) { return label + QStringLiteral(" (*)"); }

void ShowLabelOnly(QFileDialog& dialog) {
  dialog.setOption(QFileDialog::HideNameFilterDetails, true);
}

// An empty path, such as an untitled document, gives no candidate rather than asking QFileInfo
// about an empty path.
std::string FolderOf(const QString& filePath) {
  if (filePath.isEmpty()) return {};
  return QFileInfo(filePath).absolutePath().toStdString();
}

// A path that does not exist, or that names a file, fails the isDir test.
bool IsWritableFolder(const std::string& folder) {
  const QFileInfo info(QString::fromStdString(folder));
  return info.isDir() && info.isWritable();
}

}  // namespace

QString CDialogPrompts::StartFolder() const {
  DialogFolderCandidates candidates;
  CWinApp* app = AfxGetApp();
  // A missing application, template or document leaves the document candidate empty.
  if (app && app->DocTemplate() && app->DocTemplate()->document()) {
    candidates.document = FolderOf(app->DocTemplate()->document()->GetPathName());
  }
  // Before anything is chosen in this session, the folder of the most recent file
  // stands for the folder last used: the recent-file list outlives the session.
  candidates.lastUsed = lastFolder_.toStdString();
  if (candidates.lastUsed.empty() && app && app->RecentFileList() &&
      app->RecentFileList()->GetCount() > 0) {
    // Entry 0 is taken as the most recent file.
    candidates.lastUsed = FolderOf((*app->RecentFileList())[0]);
  }
  candidates.documents =
      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
  candidates.home = QDir::homePath().toStdString();
  return QString::fromStdString(ChooseDialogStartFolder(candidates, IsWritableFolder));
}

// Returns the path unchanged so the dialogs can return its result directly; an empty path keeps
// the previous folder.
QString CDialogPrompts::Chosen(const QString& path) {
  if (!path.isEmpty()) lastFolder_ = QFileInfo(path).absolutePath();
  return path;
}

QString CDialogPrompts::AskOpenFileName(QWidget* owner, const QString& title,
                                        const QString& filterLabel) {
  QFileDialog dialog(owner, title, StartFolder(), FilterFor(filterLabel));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  ShowLabelOnly(dialog);
  // In ExistingFile mode at most one file is selected; the emptiness check keeps first() from
  // running on an empty list.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return Chosen(dialog.selectedFiles().first());
}

QString CDialogPrompts::AskSaveFileName(QWidget* owner, const QString& title,
                                        const QString& proposedName, const QString& filterLabel) {
  // The initial entry joins the start folder and the proposed name, e.g. /home/u/Documents with
  // a.txt gives /home/u/Documents/a.txt.
  QFileDialog dialog(owner, title, QDir(StartFolder()).filePath(proposedName), FilterFor(filterLabel));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Clearing DontConfirmOverwrite makes the dialog ask before an existing file is replaced.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
  ShowLabelOnly(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return Chosen(dialog.selectedFiles().first());
}

void CDialogPrompts::ShowMessage(QWidget* owner, const QString& text, const QString& caption) {
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, owner);
  box.exec();
}

// The focus widget's top-level window is used. Without one, the active window is used, which may
// be null when no window of the application is active.
QWidget* FocusOwnerWindow() {
  if (QWidget* focus = QApplication::focusWidget()) return focus->window();
  return QApplication::activeWindow();
}
