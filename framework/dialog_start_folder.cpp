/*
 * Returns the first non-empty candidate the caller's predicate accepts, in preference order; home
 * is returned even when empty or rejected.
 */
#include "framework/dialog_start_folder.h"

std::string ChooseDialogStartFolder(const DialogFolderCandidates& candidates,
                                    const std::function<bool(const std::string&)>& isWritableFolder) {
  for (const std::string* folder :
       {&candidates.document, &candidates.lastUsed, &candidates.documents, &candidates.home}) {
    if (!folder->empty() && isWritableFolder(*folder)) return *folder;
  }
  return candidates.home;
}
