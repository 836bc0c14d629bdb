// The real dialogs behind the framework's prompts, looked at while they are open and
// then rejected: the file dialogs' title, filter, modes, overwrite question and
// proposed name, and the message box's caption, text, single button and missing icon.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include "framework/prompts.h"
#include "tests/support/qstring_printer.h"

namespace {

// Runs `look` on the first modal widget that opens while `ask` runs, then rejects it;
// false when no modal widget opened.
bool LookThenReject(const std::function<void()>& ask, const std::function<void(QWidget*)>& look) {
  bool seen = false;
  // The timer ticks inside the modal loop that ask() enters, because that loop keeps processing
  // events; polling every 20 ms finds the dialog soon after it shows.
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || seen) return;
    seen = true;
    look(modal);
    // The reject comes after look even when one of its ASSERTs fails, because a failed ASSERT only
    // returns from the lambda; the dialog still closes and ask() can return.
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
  });
  poll.start();
  // Blocks until the modal closes; if none ever opens, ask() returns by itself and seen stays
  // false.
  ask();
  return seen;
}

class DialogPrompts : public testing::Test {
 protected:
  void SetUp() override {
    // With no document and no folder used yet, a dialog starts in the user's Documents
    // folder: a scratch home holds one.
    savedHome = qgetenv("HOME");
    // HOME points at the scratch folder for the whole test and is restored in TearDown.
    qputenv("HOME", folder.path().toUtf8());
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Documents")));
    // Canonical form, so the comparison with the dialog's folder does not depend on symlinks in
    // the temporary path.
    documents = QDir(folder.filePath(QStringLiteral("Documents"))).canonicalPath();
    owner.resize(300, 200);
    // The owner is on screen before any dialog opens, so the parent checks below see a real
    // window.
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
  }
  void TearDown() override { qputenv("HOME", savedHome); }

  QTemporaryDir folder;
  QByteArray savedHome;
  QString documents;
  QWidget owner;
  CDialogPrompts prompts;
};

TEST_F(DialogPrompts, OpenDialogAsksForOneExistingFileOfAnyName) {
  QString answer = QStringLiteral("not asked");
  const bool opened = LookThenReject(
      [&] { answer = prompts.AskOpenFileName(&owner, QStringLiteral("打开"), QStringLiteral("所有文件(*.*)")); },
      [&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr) << "not a file dialog";
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("打开"));
        EXPECT_EQ(dialog->parentWidget(), &owner);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        // The label passed in is kept and the pattern "(*)" is appended, so a name with no dot
        // still matches; HideNameFilterDetails keeps that pattern out of sight.
        EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("所有文件(*.*) (*)")});
        EXPECT_TRUE(dialog->testOption(QFileDialog::HideNameFilterDetails));
        EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), documents);
      });
  EXPECT_TRUE(opened);
  EXPECT_EQ(answer, QString()) << "a rejected dialog gives no file";
}

TEST_F(DialogPrompts, SaveDialogProposesTheNameAndAsksBeforeReplacing) {
  QString answer = QStringLiteral("not asked");
  const bool opened = LookThenReject(
      [&] {
        answer = prompts.AskSaveFileName(&owner, QStringLiteral("另存为"), QStringLiteral("标题"),
                                         QStringLiteral("所有文件(*.*)"));
      },
      [&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr) << "not a file dialog";
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("另存为"));
        EXPECT_EQ(dialog->parentWidget(), &owner);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->fileMode(), QFileDialog::AnyFile);
        // With DontConfirmOverwrite off, choosing an existing file brings up the replace question
        // before the dialog accepts.
        EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("所有文件(*.*) (*)")});
        EXPECT_TRUE(dialog->testOption(QFileDialog::HideNameFilterDetails));
        EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), documents);
        // The proposed title is preselected as the one and only file, with no extension added.
        ASSERT_EQ(dialog->selectedFiles().size(), 1);
        EXPECT_EQ(QFileInfo(dialog->selectedFiles()[0]).fileName(), QStringLiteral("标题"));
      });
  EXPECT_TRUE(opened);
  EXPECT_EQ(answer, QString()) << "a rejected dialog gives no file";
}

TEST_F(DialogPrompts, MessageBoxHasTheCaptionTextOneOkButtonAndNoIcon) {
  const bool opened = LookThenReject(
      [&] { prompts.ShowMessage(&owner, QStringLiteral("无法打开文件。"), QStringLiteral("Error")); },
      [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr) << "not a message box";
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Error"));
        EXPECT_EQ(box->text(), QStringLiteral("无法打开文件。"));
        EXPECT_EQ(box->parentWidget(), &owner);
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        EXPECT_TRUE(box->iconPixmap().isNull());
        // Exactly one button, the Ok one, and neither a standard icon nor a custom pixmap, so the
        // box only informs.
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        EXPECT_EQ(box->buttons().size(), 1);
      });
  EXPECT_TRUE(opened);
}

}  // namespace
