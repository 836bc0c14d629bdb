/*
 * Runs the application object: it publishes the single CWinApp through AfxGetApp, owns the
 * prompts, the profile (settings and recent-file list) and one document template, and drives
 * start-up and shut-down. Run makes the QApplication, installs the translations and termination
 * handling, and renames the profile after AppName. Then it calls InitInstance and runs the event
 * loop only when that succeeded and no termination signal arrived. Afterwards the template closes
 * its documents, m_pMainWnd is cleared and ExitInstance writes the settings. The paths that open a
 * file all go through OpenDocumentFile, which takes m_pMainWnd from the template's frame.
 */
#include "framework/win_app.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QSessionManager>
#include <QTranslator>
#include <cstdio>

#include "framework/app_profile.h"
#include "framework/command_ids.h"
#include "framework/command_line_info.h"
#include "framework/doc_template.h"
#include "framework/document.h"
#include "framework/file_path.h"
#include "framework/frame_wnd.h"
#include "framework/framework_strings.h"
#include "framework/prompts.h"
#include "framework/session_signals.h"

namespace {

// Set by the constructor and cleared by the destructor only while it still points at that object;
// null before construction and after destruction.
CWinApp* theApp = nullptr;

// Qt's own dialogs (file dialogs, message-box buttons) in Simplified Chinese, whatever
// the user's locale: the whole interface is Chinese. Their texts are all in Qt Base's
// catalogue; the combined "qt" catalogue loads that one again along with the catalogues
// of modules the program does not use, so it is only the fallback for an installation
// without the separate one.
void InstallChineseTranslations(QApplication& app) {
  // The first catalogue that loads wins. A translator that fails to load is deleted, and a loaded
  // one is parented to the application; if neither loads, Qt's dialogs stay untranslated.
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  for (const char* name : {"qtbase_zh_CN", "qt_zh_CN"}) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QString::fromLatin1(name), folder)) {
      app.installTranslator(translator);
      return;
    }
    delete translator;
  }
}

}  // namespace

CWinApp* AfxGetApp() { return theApp; }

void AfxMessageBox(const QString& text) {
  // Before Run and after it returns, when the QApplication is gone because it is local to Run, the
  // text goes to standard error instead of a dialog.
  if (!theApp || !QApplication::instance()) {
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    return;
  }
  theApp->Prompts().ShowMessage(FocusOwnerWindow(), text, theApp->AppName());
}

// The default profile only keeps profile_ non-null before Run. Run replaces it, so settings calls
// such as SetRegistryKey take effect only when made afterwards, e.g. in InitInstance.
CWinApp::CWinApp()
    : prompts_(std::make_unique<CDialogPrompts>()), profile_(std::make_unique<CAppProfile>()) {
  theApp = this;
  // Sixteen command ids map to OnOpenRecentFile, which turns each id into a list index from 0 to
  // 15.
  OnCommandRange(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, &CWinApp::OnOpenRecentFile);
  OnUpdateCommandRange(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, &CWinApp::IsRecentFileEnabled);
  OnCommand(ID_APP_EXIT, &CWinApp::OnAppExit);
}

CWinApp::~CWinApp() {
  // The template is destroyed first, while AfxGetApp still returns this object.
  template_.reset();
  if (theApp == this) theApp = nullptr;
}

int CWinApp::Run(int& argc, char** argv) {
  QApplication qtApp(argc, argv);
  InstallChineseTranslations(qtApp);
  // The desktop session ending (log-out, shut-down, a terminating signal) closes the
  // program like Exit, so the settings are written then too.
  QObject::connect(&qtApp, &QGuiApplication::commitDataRequest,
                   [this](QSessionManager&) { WriteSettings(); });
  QuitOnTerminationSignals(&qtApp);
  // Created here rather than in the constructor: there, a virtual LoadString would not yet reach a
  // derived class's override, so AppName would always fall back to its default.
  profile_ = std::make_unique<CAppProfile>(AppName());

  int status = 0;
  // A termination signal that arrives during InitInstance (e.g. while a start-up error box is
  // open) skips the event loop; status then stays 0.
  if (InitInstance() && !TerminationRequested()) status = qtApp.exec();
  if (template_) template_->CloseAll();
  m_pMainWnd = nullptr;
  ExitInstance();
  // A start-up failure overrides the loop's status, e.g. a file named on the command line that
  // could not be opened makes Run return 1.
  return startupFailed_ ? 1 : status;
}

bool CWinApp::InitInstance() { return true; }

int CWinApp::ExitInstance() {
  WriteSettings();
  return 0;
}

void CWinApp::WriteSettings() {
  // Writing is idempotent: a session end that the user cancels writes now, and the
  // real exit writes again later.
  if (!profile_) return;
  // A failure is reported only on standard error; the caller learns nothing of it.
  if (!profile_->SaveStdProfileSettings()) {
    std::fprintf(stderr, "Vell: the settings could not be written to %s\n",
                 profile_->iniPath().toUtf8().constData());
  }
}

// The base class has no strings, so AppName falls back to its default name and every
// DocumentString field is empty.
QString CWinApp::LoadString(unsigned) const { return {}; }

QString CWinApp::AppName() const {
  const QString name = LoadString(AFX_IDS_APP_TITLE);
  return name.isEmpty() ? QStringLiteral("Vell") : name;
}

QString CWinApp::DocumentString(unsigned resourceId, int field) const {
  // For a string "A\nB\nC", field 1 gives "B" and field 5 gives an empty string, because value
  // returns a default for an index out of range.
  return LoadString(resourceId).split(QLatin1Char('\n')).value(field);
}

const MenuResource* CWinApp::FindMenu(unsigned) const { return nullptr; }
const AcceleratorResource* CWinApp::FindAccelerators(unsigned) const { return nullptr; }
QIcon CWinApp::LoadIcon(unsigned) const { return {}; }

void CWinApp::SetRegistryKey(const QString& key) { profile_->SetRegistryKey(key); }

void CWinApp::LoadStdProfileSettings(int maxMru) { profile_->LoadStdProfileSettings(maxMru); }

// May return null; the callers below check for it.
CRecentFileList* CWinApp::RecentFileList() const { return profile_->recentFileList(); }

void CWinApp::AddToRecentFileList(const QString& path) {
  if (CRecentFileList* list = RecentFileList()) list->Add(path);
}

// Takes ownership; a second call deletes the template set before.
void CWinApp::AddDocTemplate(CSingleDocTemplate* docTemplate) { template_.reset(docTemplate); }

void CWinApp::ParseCommandLine(CCommandLineInfo& info) const {
  // Arguments set through SetCommandLine take precedence over the process's own arguments, whose
  // first entry, the program, is dropped.
  if (commandLine_) {
    ::ParseCommandLine(*commandLine_, info);
    return;
  }
  QStringList arguments = QCoreApplication::arguments();
  if (!arguments.isEmpty()) arguments.removeFirst();
  ::ParseCommandLine(arguments, info);
}

void CWinApp::SetCommandLine(const QStringList& argumentsWithoutProgram) {
  commandLine_ = argumentsWithoutProgram;
}

// The return value says whether start-up may go on. startupFailed_ records the failures that make
// Run return 1.
bool CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
  switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
    case CCommandLineInfo::FileDDE:  // no DDE service: starts as without arguments
      OnFileNew();
      // Success is judged by m_pMainWnd, which OnFileNew sets only when the template opened a
      // document.
      startupFailed_ = m_pMainWnd == nullptr;
      return !startupFailed_;
    case CCommandLineInfo::FileOpen:
      startupFailed_ = OpenDocumentFile(info.m_strFileName) == nullptr;
      return !startupFailed_;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
      // No printing: the file is opened (and listed) in a hidden window, then the
      // program ends.
      m_nCmdShow = SW_HIDE;
      startupFailed_ = OpenDocumentFile(info.m_strFileName) == nullptr;
      // The command ends the program even when the file opened; only a failed open counts as a
      // failure.
      return false;
    case CCommandLineInfo::AppRegister:
      // No settings are written at exit for this command.
      profile_->SuppressSaveAtExit();
      return false;
    case CCommandLineInfo::AppUnregister:
      profile_->SuppressSaveAtExit();
      // A failed removal reuses the save-failed text with the settings file's path. An embedded
      // run gets no message on success.
      if (!profile_->Unregister()) {
        startupFailed_ = true;
        AfxMessageBox(QString::fromUtf8(fw::kSaveFailed)
                          .arg(profile_->iniPath(), QString::fromUtf8(fw::kReasonAccessDenied)));
      } else if (!info.m_bRunEmbedded) {
        AfxMessageBox(QString::fromUtf8(kUnregisteredMessage));
      }
      return false;
    case CCommandLineInfo::FileNothing:
      return true;
  }
  return true;
}

void CWinApp::OnFileNew() {
  if (!template_) return;
  // Without a template nothing happens; SW_HIDE opens the document without showing the frame.
  if (template_->OpenDocumentFile(QString(), m_nCmdShow != SW_HIDE)) m_pMainWnd = template_->frame();
}

void CWinApp::OnFileOpen() {
  const QString path = Prompts().AskOpenFileName(MainWindow(), QString::fromUtf8(fw::kOpenTitle),
                                                 QString::fromUtf8(fw::kAllFilesFilter));
  if (!path.isEmpty()) OpenDocumentFile(path);
}

CDocument* CWinApp::OpenDocumentFile(const QString& path) {
  if (!template_) return nullptr;
  // Paths are compared as absolute paths, so opening the current document again only brings its
  // frame forward and returns it without reloading.
  const QString absolute = AbsoluteFilePath(path);
  CDocument* current = template_->document();
  if (current && SameFilePath(current->GetPathName(), absolute)) {
    if (CFrameWnd* frame = template_->frame()) {
      frame->raise();
      frame->activateWindow();
    }
    return current;
  }
  CDocument* document = template_->OpenDocumentFile(absolute, m_nCmdShow != SW_HIDE);
  if (document) m_pMainWnd = template_->frame();
  return document;
}

void CWinApp::OnOpenRecentFile(unsigned id) {
  CRecentFileList* list = RecentFileList();
  // ID_FILE_MRU_FILE1 + 2, for example, gives index 2, the third entry; an index past the list's
  // end does nothing.
  const int index = static_cast<int>(id - ID_FILE_MRU_FILE1);
  if (!list || index >= list->GetCount()) return;
  // The entry is removed after the error when its file cannot be opened.
  if (!OpenDocumentFile((*list)[index])) list->Remove(index);
}

bool CWinApp::IsRecentFileEnabled(unsigned id) const {
  const CRecentFileList* list = RecentFileList();
  // Enabled only for ids that have an entry in the list.
  return list && static_cast<int>(id - ID_FILE_MRU_FILE1) < list->GetCount();
}

void CWinApp::OnAppExit() {
  // Does nothing when there is no main window.
  if (m_pMainWnd) m_pMainWnd->close();
}

void CWinApp::SetPrompts(std::unique_ptr<CPrompts> prompts) { prompts_ = std::move(prompts); }

// Null until a document has been opened, and again once Run has finished.
QWidget* CWinApp::MainWindow() const { return m_pMainWnd; }
