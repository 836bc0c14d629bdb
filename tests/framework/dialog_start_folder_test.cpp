/*
 * Checks which folder a file dialog opens in. ChooseDialogStartFolder gets four candidates (the
 * document's folder, the folder last used, Documents, home) and a predicate that says whether a
 * folder is writable. The cases expect the first non-empty writable candidate in that order, or
 * the home candidate when none qualifies. The second test records every folder the predicate is
 * asked about.
 */
#include "framework/dialog_start_folder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// One table row: the candidates, the folders the fake predicate reports as writable, and the
// folder the choice must return.
struct Case {
  const char* name;
  DialogFolderCandidates candidates;
  std::set<std::string> writable;
  std::string expected;
};

TEST(DialogStartFolder, PrefersTheDocumentThenTheLastFolderThenDocumentsThenHome) {
  const std::string doc = "/home/u/letters", last = "/home/u/drafts", docs = "/home/u/Documents",
                    home = "/home/u";
  const std::vector<Case> cases = {
      {"all writable: the document's folder", {doc, last, docs, home}, {doc, last, docs, home}, doc},
      {"document folder read-only", {doc, last, docs, home}, {last, docs, home}, last},
      {"new document: the folder last used", {"", last, docs, home}, {last, docs, home}, last},
      {"last folder gone: Documents", {"", last, docs, home}, {docs, home}, docs},
      {"nothing used yet: Documents", {"", "", docs, home}, {docs, home}, docs},
      {"no Documents folder: home", {"", "", docs, home}, {home}, home},
      {"no Documents path at all: home", {"", "", "", home}, {home}, home},
      // Started by the desktop entry in a system folder that was opened as a document.
      {"system folder skipped", {"/usr/share/vell", "", docs, home}, {docs, home}, docs},
      {"nothing writable: home all the same", {doc, last, docs, home}, {}, home},
  };
  for (const Case& c : cases) {
    // The predicate answers only from the row's set, so any folder missing from it counts as not
    // writable, the system folder included.
    const auto isWritable = [&](const std::string& folder) { return c.writable.count(folder) > 0; };
    EXPECT_EQ(ChooseDialogStartFolder(c.candidates, isWritable), c.expected) << c.name;
  }
}

TEST(DialogStartFolder, AnEmptyCandidateIsNeverChosenNorAsked) {
  std::vector<std::string> asked;
  const auto everythingWritable = [&](const std::string& folder) {
    asked.push_back(folder);
    return true;
  };
  EXPECT_EQ(ChooseDialogStartFolder({"", "", "/home/u/Documents", "/home/u"}, everythingWritable),
            "/home/u/Documents");
  // Only Documents is asked: it is the first non-empty candidate and it is writable, so home is
  // never reached and the two empty strings never reach the predicate.
  EXPECT_EQ(asked, std::vector<std::string>{"/home/u/Documents"});
}

}  // namespace
