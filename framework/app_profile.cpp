#include "framework/app_profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>

#include <utility>

#include "framework/file_io.h"
#include "framework/framework_strings.h"

namespace {

const QString kPreviewPagesKey = QStringLiteral("Settings/PreviewPages");

// QSettings flushes its file to disk on every write. Its private copy is made on a memory
// file system where there is one (the user's runtime folder, else /dev/shm), so that only
// the real file costs a flush; else in the temporary folder.
std::unique_ptr<QTemporaryDir> MakeWorkFolder() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  for (const QString& base : {runtime, QStringLiteral("/dev/shm")}) {
    if (base.isEmpty()) continue;
    auto folder = std::make_unique<QTemporaryDir>(base + QStringLiteral("/vell-settings-XXXXXX"));
    if (folder->isValid()) return folder;
  }
  return std::make_unique<QTemporaryDir>();
}

}  // namespace

CAppProfile::CAppProfile(QString applicationName) : appName(std::move(applicationName)) {}

CAppProfile::~CAppProfile() = default;

void CAppProfile::SetRegistryKey(const QString& newKey) {
  CloseSettings();
  key = newKey;
}

void CAppProfile::SetConfigRoot(const QString& directory) {
  CloseSettings();
  rootOverride = directory;
}

QString CAppProfile::configRoot() const {
  if (!rootOverride.isEmpty()) return rootOverride;
  // The location QSettings itself uses for user-scope files on this platform.
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString CAppProfile::iniPath() const {
  QString path = configRoot();
  if (!key.isEmpty()) path += QLatin1Char('/') + key;
  return QDir::cleanPath(path + QLatin1Char('/') + appName + QStringLiteral(".ini"));
}

QSettings& CAppProfile::settings() {
  if (!openSettings) OpenSettings();
  return *openSettings;
}

void CAppProfile::OpenSettings() {
  const QString path = iniPath();
  QByteArray stored;
  fileIgnored = false;
  int error = 0;
  switch (ExaminePath(path, &error)) {
    case PathKind::kAbsent:
      break;
    case PathKind::kRegularFile:
      fileIgnored = !ReadRegularFile(path, &stored, &error);
      break;
    case PathKind::kOther:
      // Something other than a file is there. A path that cannot even be examined (a
      // file where a folder belongs) holds no settings; writing it reports why at exit.
      fileIgnored = error == EISDIR || error == kNotARegularFile;
      break;
  }
  if (fileIgnored) {
    stored.clear();
    if (!ignoredFileReported) {
      ignoredFileReported = true;
      std::fprintf(stderr, "Vell: %s\n",
                   QString::fromUtf8(fw::kSettingsFileIgnored)
                       .arg(path, FileErrorReason(error))
                       .toUtf8()
                       .constData());
    }
  }
  // QSettings reads and writes a private copy; the file itself is only ever touched by
  // the calls above and in SaveStdProfileSettings.
  workDir = MakeWorkFolder();
  const QString copy = workDir->filePath(QStringLiteral("settings.ini"));
  QFile copyFile(copy);
  if (copyFile.open(QIODevice::WriteOnly)) copyFile.write(stored);
  copyFile.close();
  openSettings = std::make_unique<QSettings>(copy, QSettings::IniFormat);
}

void CAppProfile::CloseSettings() {
  openSettings.reset();
  workDir.reset();
}

void CAppProfile::LoadStdProfileSettings(int maxMru) {
  recentFiles.reset();
  if (maxMru > 0) {
    recentFiles = std::make_unique<CRecentFileList>(maxMru);
    recentFiles->ReadList(settings());
  }
  bool isNumber = false;
  const int stored = settings().value(kPreviewPagesKey, 0).toInt(&isNumber);
  numPreviewPages = isNumber ? stored : 0;
}

bool CAppProfile::SaveStdProfileSettings() {
  lastWriteError = 0;
  if (!saveAtExit) return true;
  QSettings& store = settings();
  if (fileIgnored) return true;
  if (recentFiles) recentFiles->WriteList(store);
  if (numPreviewPages != 0) store.setValue(kPreviewPagesKey, numPreviewPages);
  store.sync();
  QByteArray content;
  int error = 0;
  if (!ReadRegularFile(store.fileName(), &content, &error)) {
    lastWriteError = error;
    return false;
  }
  // Settings that are already in the file leave it as it is (and an absent file absent).
  const QString path = iniPath();
  QByteArray current;
  switch (ExaminePath(path)) {
    case PathKind::kAbsent:
      if (content.isEmpty()) return true;
      break;
    case PathKind::kRegularFile:
      if (ReadRegularFile(path, &current, &error) && current == content) return true;
      break;
    case PathKind::kOther:
      break;
  }
  lastWriteError = MakeFolders(QFileInfo(path).path());
  if (lastWriteError == 0) lastWriteError = ReplaceFileContent(path, content);
  return lastWriteError == 0;
}

bool CAppProfile::Unregister() {
  CloseSettings();
  const QString path = iniPath();
  lastRemoveError = RemoveFile(path);
  if (lastRemoveError != 0) return false;
  // rmdir removes only an empty folder, so other applications' settings stay.
  if (!key.isEmpty()) QDir().rmdir(QFileInfo(path).path());
  SuppressSaveAtExit();
  return true;
}
