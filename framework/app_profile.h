#pragma once

#include <QString>

#include <memory>

#include "framework/recent_file_list.h"

class QSettings;
class QTemporaryDir;

// Shown by the application after a successful unregistration, unless it runs embedded.
inline constexpr char kUnregisteredMessage[] =
    "系统注册项已被移除并且相应的 INI 文件(如存在)也被删除。";

// The application's persistent settings: one INI file per user,
//   <config root>/<registry key>/<application name>.ini
// where the config root is the user's configuration directory ($XDG_CONFIG_HOME, else
// ~/.config), the same file QSettings(IniFormat, UserScope, key, name) uses. The file
// is opened with its explicit path, so a test can point the root at a directory of its
// own (SetConfigRoot) without touching the user's settings.
class CAppProfile {
 public:
  explicit CAppProfile(QString applicationName = QStringLiteral("Vell"));
  ~CAppProfile();
  CAppProfile(const CAppProfile&) = delete;
  CAppProfile& operator=(const CAppProfile&) = delete;

  // Names the folder that holds the application's settings (the organisation). Any
  // settings object already open is written and closed; the next use opens the new file.
  void SetRegistryKey(const QString& key);
  // Replaces the user's configuration directory as the root (for tests).
  void SetConfigRoot(const QString& directory);

  const QString& registryKey() const { return key; }
  const QString& applicationName() const { return appName; }
  QString configRoot() const;
  QString iniPath() const;

  // The settings, read from the file on first use.
  QSettings& settings();
  // Whether the settings file is used at all (see above); known after the first use.
  bool settingsFileUsable() const { return !fileIgnored; }

  // Makes the recent-file list with `maxMru` entries (0: none; at most 16) and reads it,
  // then reads "PreviewPages" from "Settings" (default 0; a non-number reads as 0).
  void LoadStdProfileSettings(int maxMru = 4);
  // At exit: writes the recent-file list again and "PreviewPages" when it is not 0,
  // then writes the file when its content changed. False when the file could not be
  // written; writeError() then holds the failure code (see file_io.h). Does nothing
  // (and returns true) after SuppressSaveAtExit, a successful Unregister, or when the
  // file is not used.
  bool SaveStdProfileSettings();
  int writeError() const { return lastWriteError; }
  // For start-ups that must leave the settings as they were (register, unregister).
  void SuppressSaveAtExit() { saveAtExit = false; }

  // Removes the settings file and then the registry-key folder when nothing else is
  // left in it. True when no settings file remains (also when there was none); otherwise
  // removeError() holds the failure code. A FIFO or device in its place is not removed.
  bool Unregister();
  int removeError() const { return lastRemoveError; }

  // The list made by LoadStdProfileSettings, or null when there is none.
  CRecentFileList* recentFileList() { return recentFiles.get(); }
  int previewPages() const { return numPreviewPages; }

 private:
  void CloseSettings();
  void OpenSettings();

  QString appName;
  QString key;
  QString rootOverride;
  std::unique_ptr<QTemporaryDir> workDir;
  std::unique_ptr<QSettings> openSettings;
  bool fileIgnored = false;
  bool ignoredFileReported = false;
  int lastWriteError = 0;
  int lastRemoveError = 0;
  std::unique_ptr<CRecentFileList> recentFiles;
  int numPreviewPages = 0;
  bool saveAtExit = true;
};
