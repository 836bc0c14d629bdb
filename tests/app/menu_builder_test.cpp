// The menu bar built from the application's menu table: texts, hints, separators and
// ids as in the table; greying decided by the enabling hook each time a popup opens;
// commands only while enabled; the recent-file region.

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "app/resources/menu_resource.h"
#include "framework/menu_builder.h"
#include "tests/app/ui_test_support.h"

namespace {

// The fixture builds the menu bar from kMainFrameMenu into a fresh window for each test and wires
// the hooks to its own fields, so a test steers enabling through `enabled` and reads the results
// back from `commands` and `opened`.
class MenuBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each command the menu sends is appended, so a test can check both which ids arrived and how
    // many times.
    hooks.onCommand = [this](unsigned id) { commands.push_back(id); };
    // Enabling is answered from the set alone: any id not in `enabled` is greyed when the popup
    // opens, so tests fill the set before opening.
    hooks.isEnabled = [this](unsigned id) { return enabled.count(id) != 0; };
    // Each opened popup is recorded first; then the optional `beforeEnabling` callback may rebuild
    // the popup's items during the opening, as the recent-file test does.
    hooks.onPopupAboutToShow = [this](QMenu* popup) {
      opened.push_back(popup);
      if (beforeEnabling) beforeEnabling(popup);
    };
    // The menu bar is built before the window is shown; if ShowActive fails, the fatal assertion
    // ends SetUp and the test body does not run.
    BuildMenuBar(window.menuBar(), kMainFrameMenu, hooks);
    ASSERT_TRUE(ShowActive(window));
  }

  // The popup of the index-th top-level entry, in table order: 0 is File, 1 the colours, 2 Edit
  // and 3 Help.
  QMenu* Popup(int index) { return window.menuBar()->actions().at(index)->menu(); }

  // Opens the popup as a user would, so aboutToShow runs, then closes it again.
  void OpenAndClose(QMenu* popup) {
    // The point lies inside the window, and the wait makes sure the popup was really exposed, so
    // aboutToShow has run before it is hidden; callers wrap this in ASSERT_NO_FATAL_FAILURE
    // because a failed assertion only leaves this helper.
    popup->popup(window.mapToGlobal(QPoint(10, 30)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    popup->hide();
  }

  std::vector<QString> Texts(QMenu* popup) {
    std::vector<QString> texts;
    // Separators become "-", so an expected list can spell out the whole popup.
    for (QAction* a : popup->actions()) texts.push_back(a->isSeparator() ? "-" : a->text());
    return texts;
  }

  QMainWindow window;
  CommandHooks hooks;
  std::set<unsigned> enabled;
  std::vector<unsigned> commands;
  std::vector<QMenu*> opened;
  std::function<void(QMenu*)> beforeEnabling;
};

TEST_F(MenuBarTest, PopupsAndItemsFollowTheTableWithHintsAsTextOnly) {
  const QList<QAction*> popups = window.menuBar()->actions();
  ASSERT_EQ(popups.size(), 4);
  const char* titles[] = {"文件(&F)", "颜色", "编辑(&E)", "帮助(&H)"};
  for (int p = 0; p < 4; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(popups[p]->text(), QString::fromUtf8(titles[p]));
    const MenuPopup& resource = kMainFrameMenu.popups[p];
    const QList<QAction*> items = popups[p]->menu()->actions();
    EXPECT_EQ(items.size(), qsizetype(resource.items.size()));
    // When the counts differ, the per-item checks are skipped, so the loop never indexes past the
    // end of the table's item list.
    if (items.size() != qsizetype(resource.items.size())) continue;
    for (qsizetype i = 0; i < items.size(); ++i) {
      const MenuItem& item = resource.items[i];
      EXPECT_EQ(items[i]->isSeparator(), IsSeparator(item)) << i;
      EXPECT_EQ(CommandIdOf(items[i]), item.id) << i;
      if (!IsSeparator(item)) {
        EXPECT_EQ(items[i]->text(), QString::fromUtf8(item.text)) << i;
      }
      // The hint after the tab is shown, but is no second shortcut beside the
      // accelerator table's.
      EXPECT_TRUE(items[i]->shortcut().isEmpty()) << i;
    }
  }
  // The text keeps the tab hint, such as "\tCtrl+N", even though the shortcut checked above stays
  // empty.
  EXPECT_EQ(Popup(0)->actions()[0]->text(), QString::fromUtf8("新建(&N)\tCtrl+N"));
}

TEST_F(MenuBarTest, GreyedItemStartsDisabledAndOthersEnabled) {
  for (QAction* a : Popup(0)->actions()) {
    if (a->isSeparator()) continue;
    // With `enabled` still empty and no popup opened, only 57616, the recent-file placeholder
    // marked MF_GRAYED in the table, starts disabled; the start state therefore comes from the
    // table, not from the hook.
    EXPECT_EQ(a->isEnabled(), CommandIdOf(a) != 57616) << a->text().toStdString();
  }
}

TEST_F(MenuBarTest, OpeningAPopupAsksEnablingForEveryItem) {
  // New, Open and Exit are enabled; Save, Save As and the placeholder are not, so each item's
  // state shows that the hook was asked about it.
  enabled = {57600, 57601, 57665};
  ASSERT_NO_FATAL_FAILURE(OpenAndClose(Popup(0)));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], Popup(0));
  const std::vector<std::pair<unsigned, bool>> expected = {
      {57600, true}, {57601, true}, {57603, false}, {57604, false}, {57616, false}, {57665, true}};
  for (const auto& [id, on] : expected) {
    EXPECT_EQ(FindCommandAction(window.menuBar(), id)->isEnabled(), on) << id;
  }
  // Routing changes between openings: the next opening follows.
  enabled = {57603};
  ASSERT_NO_FATAL_FAILURE(OpenAndClose(Popup(0)));
  EXPECT_FALSE(FindCommandAction(window.menuBar(), 57600)->isEnabled());
  EXPECT_TRUE(FindCommandAction(window.menuBar(), 57603)->isEnabled());
}

TEST_F(MenuBarTest, EditItemsWithoutHandlerShowGreyed) {
  // Only the colour commands are enabled, so all four Edit commands have to come out greyed.
  enabled = {32771, 32772, 32773, 32774};
  ASSERT_NO_FATAL_FAILURE(OpenAndClose(Popup(2)));
  for (unsigned id : {57643u, 57635u, 57634u, 57637u}) {
    EXPECT_FALSE(FindCommandAction(window.menuBar(), id)->isEnabled()) << id;
  }
}

TEST_F(MenuBarTest, ChoosingAnItemSendsItsCommandOnlyWhileEnabled) {
  enabled = {32771, 32772, 32773, 32774};
  QMenu* colours = Popup(1);
  colours->popup(window.mapToGlobal(QPoint(10, 30)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(colours));
  // A real click on "黄色".
  QAction* yellow = colours->actions()[2];
  QTest::mouseClick(colours, Qt::LeftButton, {}, colours->actionGeometry(yellow).center());
  EXPECT_EQ(commands, std::vector<unsigned>{32773});

  // The command was disabled after the popup had been enabled: choosing it does nothing.
  commands.clear();
  ASSERT_NO_FATAL_FAILURE(OpenAndClose(colours));
  enabled.erase(32774);
  colours->actions()[3]->trigger();
  EXPECT_TRUE(commands.empty());
  colours->actions()[0]->trigger();
  EXPECT_EQ(commands, std::vector<unsigned>{32771});
}

TEST_F(MenuBarTest, RecentFilesReplaceThePlaceholderAndItComesBack) {
  QMenu* file = Popup(0);
  // 57616 to 57618 are the ids of the three entries that replace the placeholder at index 5,
  // growing File from 8 items to 10.
  enabled = {57616, 57617, 57618};
  beforeEnabling = [](QMenu* popup) {
    ReplaceRecentFileItems(popup, {"&1 a.txt", "&2 b.txt", "&3 c.txt"});
  };
  ASSERT_NO_FATAL_FAILURE(OpenAndClose(file));
  EXPECT_EQ(Texts(file), (std::vector<QString>{"新建(&N)\tCtrl+N", "打开(&O)...\tCtrl+O",
                                               "保存(&S)\tCtrl+S", "另存为(&A)...", "-", "&1 a.txt",
                                               "&2 b.txt", "&3 c.txt", "-", "退出(&X)"}));
  for (unsigned id : {57616u, 57617u, 57618u}) {
    QAction* entry = FindCommandAction(file, id);
    ASSERT_NE(entry, nullptr) << id;
    EXPECT_TRUE(entry->isEnabled()) << id;
  }
  FindCommandAction(file, 57617)->trigger();
  EXPECT_EQ(commands, std::vector<unsigned>{57617});

  // The list emptied: the greyed placeholder is back, even though routing enables 57616.
  beforeEnabling = [](QMenu* popup) { ReplaceRecentFileItems(popup, {}); };
  ASSERT_NO_FATAL_FAILURE(OpenAndClose(file));
  EXPECT_EQ(Texts(file)[5], QString::fromUtf8("最近文件"));
  EXPECT_EQ(Texts(file).size(), 8u);
  EXPECT_FALSE(FindCommandAction(file, 57616)->isEnabled());
  EXPECT_EQ(FindCommandAction(file, 57617), nullptr);
  commands.clear();
  FindCommandAction(file, 57616)->trigger();
  EXPECT_TRUE(commands.empty());
}

TEST_F(MenuBarTest, RecentFileRegionHoldsAtMostSixteenAndOnlyInItsPopup) {
  QStringList many;
  // Twenty names against a region that holds sixteen (57616 to 57631): the popup has 8 - 1 + 16 =
  // 23 items, the entries sit at indexes 5 to 20, and index 21 is the separator before Exit.
  for (int i = 1; i <= 20; ++i) many << QString("&%1 f%1").arg(i);
  ASSERT_TRUE(ReplaceRecentFileItems(Popup(0), many));
  EXPECT_NE(FindCommandAction(Popup(0), 57631), nullptr);
  EXPECT_EQ(Popup(0)->actions().size(), 8 - 1 + 16);
  EXPECT_EQ(Popup(0)->actions()[20]->text(), "&16 f16");
  EXPECT_TRUE(Popup(0)->actions()[21]->isSeparator());
  // Shrinking again replaces the whole region, not just its first item.
  ASSERT_TRUE(ReplaceRecentFileItems(Popup(0), {"&1 x"}));
  EXPECT_EQ(Popup(0)->actions().size(), 8);
  // The colours popup has no recent-file region, so the call returns false and leaves its four
  // items untouched.
  EXPECT_FALSE(ReplaceRecentFileItems(Popup(1), {"&1 x"}));
  EXPECT_EQ(Popup(1)->actions().size(), 4);
}

}  // namespace
