// The settings file as it may be found: a link, binary garbage, a FIFO, or a place the
// program cannot write. Each is used, left alone or reported as it really is.
#include "framework/app_profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <cerrno>
#include <memory>

#include "framework/file_io.h"

namespace {

// The key is also the name of the organisation folder under the temporary root, so the settings
// file is root/key/Vell.ini.
const QString kKey = QStringLiteral("Local AppWizard-Generated Applications");

class SettingsFile : public ::testing::Test {
 protected:
  // Each test starts from a fresh temporary root with the organisation folder already made, and
  // stops before any profile exists if either step fails.
  void SetUp() override {
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir().mkpath(OrgDir()));
  }

  // The root and key are set before LoadStdProfileSettings, which reads the settings file from the
  // path they form.
  std::unique_ptr<CAppProfile> StartedProfile() {
    auto profile = std::make_unique<CAppProfile>();
    profile->SetConfigRoot(root.path());
    profile->SetRegistryKey(kKey);
    profile->LoadStdProfileSettings(4);
    return profile;
  }
  QString OrgDir() const { return root.filePath(kKey); }
  QString IniPath() const { return root.filePath(kKey + "/Vell.ini"); }
  // Returns a marker instead of failing, so a comparison with an unreadable file still fails with
  // readable output.
  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
  }
  // A failed ASSERT_TRUE here returns only from this helper, and the calling test goes on.
  static void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  QTemporaryDir root;
};

TEST_F(SettingsFile, ALinkToARegularFileIsFollowedAndKept) {
  const QString real = root.filePath("elsewhere.ini");
  Write(real, "[Recent%20File%20List]\nFile1=/d/old.txt\n");
  // The settings path itself becomes the link, pointing at the real file elsewhere under the root.
  ASSERT_TRUE(QFile::link(real, IniPath()));
  auto profile = StartedProfile();
  EXPECT_EQ(profile->recentFileList()->entriesMostRecentFirst(), QStringList{"/d/old.txt"});
  profile->recentFileList()->Add("/d/new.txt");
  ASSERT_TRUE(profile->SaveStdProfileSettings());
  // Saving writes through the link: the link stays a link and its target gets the new entry.
  EXPECT_TRUE(QFileInfo(IniPath()).isSymLink());
  EXPECT_TRUE(Read(real).contains("File1=/d/new.txt")) << Read(real).toStdString();
}

// A file of garbage reads as no settings; writing over it succeeds and says so.
TEST_F(SettingsFile, GarbageIsReplacedAndTheWriteReportedAsDone) {
  static const char kGarbage[] = "\x00\xff\x01[\x7f=\n\xfe\x80garbage";
  Write(IniPath(), QByteArray(kGarbage, sizeof kGarbage - 1));
  auto profile = StartedProfile();
  profile->recentFileList()->Add("/d/a.txt");
  EXPECT_TRUE(profile->SaveStdProfileSettings());
  EXPECT_EQ(profile->writeError(), 0);
  // The first profile is destroyed before a second one is started, so the check reads the saved
  // file back rather than any state held in memory.
  profile.reset();
  EXPECT_EQ(StartedProfile()->recentFileList()->entriesMostRecentFirst(), QStringList{"/d/a.txt"});
}

TEST_F(SettingsFile, AFifoIsNeitherReadNorWrittenNorRemoved) {
  ASSERT_EQ(::mkfifo(QFile::encodeName(IniPath()).constData(), 0600), 0);
  auto profile = StartedProfile();  // would block here if the FIFO were opened
  EXPECT_FALSE(profile->settingsFileUsable());
  EXPECT_TRUE(profile->recentFileList()->IsEmpty());
  profile->recentFileList()->Add("/d/a.txt");
  EXPECT_TRUE(profile->SaveStdProfileSettings());
  // The FIFO is reported as unusable, yet saving still reports success. Unregister refuses to
  // remove it, gives a not-a-regular-file reason, and the lstat below confirms the FIFO is still
  // in place.
  EXPECT_FALSE(profile->Unregister());
  EXPECT_EQ(FileErrorReason(profile->removeError()), QString::fromUtf8("这不是一个普通文件。"));
  struct stat info {};
  ASSERT_EQ(::lstat(QFile::encodeName(IniPath()).constData(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(SettingsFile, AFailedWriteNamesItsCause) {
  // A plain file where the organisation folder belongs.
  QDir(OrgDir()).removeRecursively();
  // With a plain file where the folder belongs, every path under it has a component that is not a
  // folder, so the save fails.
  Write(OrgDir(), "x");
  auto blocked = StartedProfile();
  blocked->recentFileList()->Add("/d/a.txt");
  EXPECT_FALSE(blocked->SaveStdProfileSettings());
  EXPECT_EQ(FileErrorReason(blocked->writeError()), QString::fromUtf8("路径中有一部分不是文件夹。"));
  // The file is removed so that the folder can be made again for the read-only case.
  ASSERT_TRUE(QFile::remove(OrgDir()));

  // A read-only disk where the settings live (needs root to mount).
  ASSERT_TRUE(QDir().mkpath(OrgDir()));
  const QByteArray orgDir = QFile::encodeName(OrgDir());
  // A read-only tmpfs is mounted over the organisation folder. Where mounting is not permitted,
  // the rest of the test is skipped rather than failed. EXPECT does not return, so the unmount at
  // the end still runs.
  if (::mount("tmpfs", orgDir.constData(), "tmpfs", MS_RDONLY, "size=16k") != 0) {
    GTEST_SKIP() << "no tmpfs could be mounted (the read-only disk case needs root)";
  }
  auto readOnly = StartedProfile();
  readOnly->recentFileList()->Add("/d/a.txt");
  EXPECT_FALSE(readOnly->SaveStdProfileSettings());
  EXPECT_EQ(FileErrorReason(readOnly->writeError()), QString::fromUtf8("文件所在的磁盘是只读的。"));
  ::umount2(orgDir.constData(), MNT_DETACH);
}

}  // namespace
