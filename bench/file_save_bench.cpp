// Writing files the framework's way against Qt's own way, in the same run: a document
// save (an empty file replacing an old one) and a settings save (the recent-file list
// changed, then written). Both flush the file to disk, so the disk dominates; run them
// on a quiet machine and compare the pairs' ratios.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>

#include "framework/app_profile.h"
#include "framework/file_io.h"

namespace {

const QString kKey = QStringLiteral("Local AppWizard-Generated Applications");

void BM_DocumentSave_ReplaceFileContent(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("doc.txt"));
  for (auto _ : state) {
    if (ReplaceFileContent(path, QByteArray()) != 0) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_DocumentSave_ReplaceFileContent)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Peer: QSaveFile, which also writes beside the file, flushes it and renames it over.
void BM_DocumentSave_QSaveFile(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("doc.txt"));
  for (auto _ : state) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.commit()) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_DocumentSave_QSaveFile)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One profile's life: read the file, one more recent file, write it.
void BM_SettingsLoadAddSave_Profile(benchmark::State& state) {
  QTemporaryDir root;
  int i = 0;
  for (auto _ : state) {
    CAppProfile profile;
    profile.SetConfigRoot(root.path());
    profile.SetRegistryKey(kKey);
    profile.LoadStdProfileSettings(4);
    profile.recentFileList()->Add(QStringLiteral("/d/file%1.txt").arg(i++ % 7));
    if (!profile.SaveStdProfileSettings()) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SettingsLoadAddSave_Profile)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Peer: QSettings reading and writing the file itself, the same list written.
void BM_SettingsLoadAddSave_QSettings(benchmark::State& state) {
  QTemporaryDir root;
  const QString path = root.filePath(kKey + QStringLiteral("/Vell.ini"));
  int i = 0;
  for (auto _ : state) {
    QSettings settings(path, QSettings::IniFormat);
    CRecentFileList list(4);
    list.ReadList(settings);
    list.Add(QStringLiteral("/d/file%1.txt").arg(i++ % 7));
    list.WriteList(settings);
    settings.sync();
    if (settings.status() != QSettings::NoError) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SettingsLoadAddSave_QSettings)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
