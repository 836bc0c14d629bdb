#pragma once

#include <functional>
#include <string>

// The folders a file dialog may start in, most wanted first. Any of them may be empty
// (no document path yet, no folder used yet, no Documents folder).
struct DialogFolderCandidates {
  std::string document;   // the folder of the current document's file
  std::string lastUsed;   // the folder of the file last chosen in a dialog or opened
  std::string documents;  // the user's Documents folder
  std::string home;       // the user's home folder
};

// The first candidate that is a folder the user can write, in the order above; the home
// folder when none is (there is nowhere better to start). Never the working directory:
// started from its desktop entry the program runs in a read-only system folder.
std::string ChooseDialogStartFolder(const DialogFolderCandidates& candidates,
                                    const std::function<bool(const std::string&)>& isWritableFolder);
