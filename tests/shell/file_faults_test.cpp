// Opens and saves that fail, and what the user is told about each: the real cause, in
// the framework's words, and nothing lost on the way.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWindow>

#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <functional>

#include "framework/command_ids.h"
#include "framework/document.h"
#include "framework/frame_wnd.h"
#include "framework/framework_strings.h"
#include "tests/shell/shell_fixture.h"

namespace {

// The permission checks a user meets: root's file-access overrides are dropped from the
// effective capabilities while it lives (and put back after), so a folder or file
// without write permission refuses root too.
class AsOrdinaryUser {
 public:
  AsOrdinaryUser() {
    header_.version = _LINUX_CAPABILITY_VERSION_3;
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
    reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    active_ = syscall(SYS_capset, &header_, reduced) == 0;
  }
  ~AsOrdinaryUser() {
    if (active_) syscall(SYS_capset, &header_, saved_);
  }
  AsOrdinaryUser(const AsOrdinaryUser&) = delete;
  AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

 private:
  __user_cap_header_struct header_{};
  __user_cap_data_struct saved_[2]{};
  bool active_ = false;
};

// A small tmpfs mounted for a test (root only): read-only, or with no room for one more
// file. Unmounted when it goes.
class ScratchMount {
 public:
  enum Kind { kReadOnly, kFull };
  ScratchMount(const QString& where, Kind kind) : path_(where) {
    QDir().mkpath(path_);
    const QByteArray dir = QFile::encodeName(path_);
    const unsigned long flags = kind == kReadOnly ? MS_RDONLY : 0;
    // The root folder uses one inode; a full mount has room for exactly one file more,
    // which a filler takes.
    mounted_ = ::mount("tmpfs", dir.constData(), "tmpfs", flags,
                       kind == kFull ? "size=64k,nr_inodes=2" : "size=64k") == 0;
    if (mounted_ && kind == kFull) {
      QFile(path_ + QStringLiteral("/filler")).open(QIODevice::WriteOnly);
    }
  }
  ~ScratchMount() {
    if (mounted_) ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }

 private:
  QString path_;
  bool mounted_ = false;
};

class FileFaults : public ShellTest {
 protected:
  void SetUp() override { ASSERT_TRUE(Start()); }

  QString Mkfifo(const QString& name) {
    const QString path = FilePath(name);
    EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    return path;
  }
  QString ReadOnly(const QString& path, int mode) {
    EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    return path;
  }
  // The message the framework gives for a failed operation on `path`.
  static QString Expected(const char* format, const QString& path, const char* reason) {
    return QString::fromUtf8(format).arg(path, QString::fromUtf8(reason));
  }
};

// A name read from disk in another encoding arrives with a replacement character.
const QString kUnrepresentable = QFile::decodeName(QByteArray("caf\xe9.txt"));

TEST_F(FileFaults, SaveAsOntoTheOpenedFileKeepsItsBytes) {
  const QString path = MakeFile(QStringLiteral("notes.txt"), "three pages of notes\n");
  app().OpenDocumentFile(path);
  // The same file by its own name and by a second (hard-linked) name.
  const QString link = FilePath(QStringLiteral("notes-link.txt"));
  ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()), 0);
  for (const QString& answer : {path, link}) {
    prompts().saveAnswers.push_back(answer);
    EXPECT_TRUE(Route(ID_FILE_SAVE_AS));
    EXPECT_EQ(ReadFile(path), QByteArray("three pages of notes\n")) << answer.toStdString();
    EXPECT_EQ(RecentFiles().value(0), answer);
  }
  EXPECT_TRUE(prompts().messages.empty());
  // Another file chosen in Save As is still replaced by the empty document.
  const QString other = MakeFile(QStringLiteral("other.txt"), "old");
  prompts().saveAnswers.push_back(other);
  EXPECT_TRUE(Route(ID_FILE_SAVE_AS));
  EXPECT_EQ(ReadFile(other), QByteArray());
}

TEST_F(FileFaults, FailedSavesNameTheirCauseAndChangeNothing) {
  const QString kept = MakeFile(QStringLiteral("kept.txt"), "k");
  app().OpenDocumentFile(kept);
  QDir().mkpath(FilePath(QStringLiteral("closed")));
  const QString closedFolder = ReadOnly(FilePath(QStringLiteral("closed")), 0555);
  const QString readOnlyFile = ReadOnly(MakeFile(QStringLiteral("locked.txt"), "locked"), 0444);
  QDir().mkpath(FilePath(QStringLiteral("folder")));
  const QString fifo = Mkfifo(QStringLiteral("pipe"));
  ScratchMount readOnlyDisk(FilePath(QStringLiteral("ro")), ScratchMount::kReadOnly);
  ScratchMount fullDisk(FilePath(QStringLiteral("full")), ScratchMount::kFull);

  const struct {
    const char* what;
    QString target;
    const char* reason;
    bool needsMount;
  } cases[] = {
      {"a folder the user may not write", closedFolder + QStringLiteral("/new.txt"),
       "没有在该文件夹中新建文件的权限。", false},
      {"a file the user may not write", readOnlyFile, "没有访问该文件的权限。", false},
      {"a read-only disk", FilePath(QStringLiteral("ro/new.txt")), "文件所在的磁盘是只读的。",
       true},
      {"a full disk", FilePath(QStringLiteral("full/new.txt")), "磁盘空间不足。", true},
      {"a folder", FilePath(QStringLiteral("folder")), "这是一个文件夹，不是文件。", false},
      {"a FIFO", fifo, "这不是一个普通文件。", false},
      {"a missing folder", FilePath(QStringLiteral("gone/new.txt")), "文件所在的文件夹不存在。",
       false},
      {"a name not in UTF-8", FilePath(kUnrepresentable), "文件名含有本系统无法表示的字符。",
       false},
  };
  AsOrdinaryUser ordinary;
  bool mountsMissing = false;
  for (const auto& c : cases) {
    if (c.needsMount && !(readOnlyDisk.mounted() && fullDisk.mounted())) {
      mountsMissing = true;
      continue;
    }
    prompts().messages.clear();
    prompts().saveAnswers.push_back(c.target);
    EXPECT_TRUE(Route(ID_FILE_SAVE_AS));
    ASSERT_EQ(prompts().messages.size(), 1u) << c.what;
    EXPECT_EQ(prompts().messages[0].text, Expected(fw::kSaveFailed, c.target, c.reason)) << c.what;
    EXPECT_EQ(document()->GetPathName(), kept) << c.what;
  }
  EXPECT_EQ(ReadFile(readOnlyFile), QByteArray("locked"));
  EXPECT_EQ(QDir(closedFolder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
  if (fullDisk.mounted()) {
    EXPECT_EQ(QDir(FilePath(QStringLiteral("full"))).entryList(QDir::Files), QStringList{"filler"});
  }
  EXPECT_EQ(RecentFiles(), QStringList{kept});
  ReadOnly(closedFolder, 0755);
  if (mountsMissing) GTEST_SKIP() << "no tmpfs could be mounted: the disk cases need root";
}

TEST_F(FileFaults, FailedOpensNameTheirCause) {
  QDir().mkpath(FilePath(QStringLiteral("folder")));
  const QString unreadable = ReadOnly(MakeFile(QStringLiteral("secret.txt"), "s"), 0000);
  const struct {
    const char* what;
    QString path;
    const char* reason;
  } cases[] = {
      {"a missing file", FilePath(QStringLiteral("missing.txt")), "文件不存在。"},
      {"a missing folder", FilePath(QStringLiteral("gone/x.txt")), "文件所在的文件夹不存在。"},
      {"a file the user may not read", unreadable, "没有访问该文件的权限。"},
      {"a folder", FilePath(QStringLiteral("folder")), "这是一个文件夹，不是文件。"},
      {"a FIFO", Mkfifo(QStringLiteral("pipe")), "这不是一个普通文件。"},
      {"a name not in UTF-8", FilePath(kUnrepresentable), "文件名含有本系统无法表示的字符。"},
  };
  AsOrdinaryUser ordinary;
  for (const auto& c : cases) {
    prompts().messages.clear();
    EXPECT_EQ(app().OpenDocumentFile(c.path), nullptr) << c.what;
    ASSERT_EQ(prompts().messages.size(), 1u) << c.what;
    EXPECT_EQ(prompts().messages[0].text, Expected(fw::kOpenFailed, c.path, c.reason)) << c.what;
  }
}

// A failed removal of the settings says so, not that something could not be saved.
TEST_F(FileFaults, AFailedUnregisterSaysTheRemovalFailedAndWhy) {
  Exit();
  ASSERT_TRUE(QDir().mkpath(IniPath()));  // a folder where the settings file belongs
  EXPECT_FALSE(Start({QStringLiteral("-Unregister")}));
  ASSERT_EQ(prompts().messages.size(), 1u);
  EXPECT_EQ(prompts().messages[0].text,
            Expected(fw::kRemoveFailed, IniPath(), "这是一个文件夹，不是文件。"));
  EXPECT_TRUE(QFileInfo(IniPath()).isDir());
}

// The caption is the file's name as it is, even one that holds Qt's modified-marker
// placeholder "[*]": what the window system shows, not only the widget's title text.
TEST_F(FileFaults, CaptionShowsBracketStarNamesAsTheyAre) {
  frame()->show();
  for (const char* name : {"a[*].txt", "b[*][*].txt"}) {
    app().OpenDocumentFile(MakeFile(QString::fromUtf8(name)));
    ASSERT_NE(frame()->windowHandle(), nullptr);
    EXPECT_EQ(frame()->windowHandle()->title(),
              QString::fromUtf8(name) + QStringLiteral(" - Kalmo"));
  }
}

}  // namespace
