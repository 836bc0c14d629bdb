// The thirteen shortcut keys through the real frame: a key press on the canvas goes to
// the frame's accelerator table first. An accelerator runs exactly its command
// when that command is enabled and nothing when it is disabled, and either way the view
// never sees the key; every other key reaches the view's OnKeyDown.
#include <gtest/gtest.h>

#include <QKeySequence>
#include <QTest>
#include <QWidget>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "canvas/vell_view.h"
#include "framework/frame_wnd.h"
#include "tests/app/expected_accelerators.h"
#include "tests/shell/shell_fixture.h"

namespace {

// A canvas view that takes every accelerator command itself (the view is first on the
// command route), records which ran and answers their enabling from a set; it also
// records the keys that reach OnKeyDown, leaving out the modifier keys themselves,
// which a key click presses around the chord.
class CKeyProbeView : public CVellView {
 public:
  CKeyProbeView() {
    for (const ExpectedAccelerator& k : kExpectedAccelerators) {
      OnCommandRange(k.id, k.id, &CKeyProbeView::Run);
      OnUpdateCommandRange(k.id, k.id, &CKeyProbeView::IsEnabled);
    }
  }
  void Run(unsigned id) { ran.push_back(id); }
  bool IsEnabled(unsigned id) const { return enabled.count(id) != 0; }
  void OnKeyDown(unsigned keyCode, unsigned repeatCount, unsigned flags) override {
    if (keyCode != Qt::Key_Shift && keyCode != Qt::Key_Control && keyCode != Qt::Key_Alt &&
        keyCode != Qt::Key_Meta)
      keysDown.push_back(keyCode);
    CVellView::OnKeyDown(keyCode, repeatCount, flags);
  }

  static inline std::set<unsigned> enabled;
  static inline std::vector<unsigned> ran;
  static inline std::vector<unsigned> keysDown;
};

std::set<unsigned> AllAcceleratorCommands() {
  std::set<unsigned> ids;
  for (const ExpectedAccelerator& k : kExpectedAccelerators) ids.insert(k.id);
  return ids;
}

std::string KeyName(int key, Qt::KeyboardModifiers modifiers) {
  std::string name = QKeySequence(QKeyCombination(modifiers, Qt::Key(key))).toString().toStdString();
  if (modifiers & Qt::KeypadModifier) name += " (keypad)";
  return name;
}

class AcceleratorKeys : public ShellTest {
 protected:
  void SetUp() override {
    CKeyProbeView::enabled.clear();
    ASSERT_TRUE(StartWithView(RUNTIME_CLASS(CKeyProbeView)));
    canvas = frame()->GetActiveView()->widget();
    ASSERT_NE(canvas, nullptr);
  }
  // Clicks the key on the canvas (the widget that has the keyboard focus) with `enabled`
  // as the enabled commands.
  void Click(int key, Qt::KeyboardModifiers modifiers, std::set<unsigned> enabled) {
    CKeyProbeView::enabled = std::move(enabled);
    CKeyProbeView::ran.clear();
    CKeyProbeView::keysDown.clear();
    QTest::keyClick(canvas, Qt::Key(key), modifiers);
  }
  QWidget* canvas = nullptr;
};

TEST_F(AcceleratorKeys, EachRunsExactlyItsCommandWhenEnabledAndIsUsedUpEitherWay) {
  const std::set<unsigned> all = AllAcceleratorCommands();
  for (const ExpectedAccelerator& k : kExpectedAccelerators) {
    SCOPED_TRACE(KeyName(k.key, k.modifiers));
    Click(k.key, k.modifiers, all);
    EXPECT_EQ(CKeyProbeView::ran, std::vector<unsigned>{k.id}) << "enabled";
    EXPECT_EQ(CKeyProbeView::keysDown, std::vector<unsigned>{}) << "enabled";

    std::set<unsigned> others = all;
    others.erase(k.id);
    Click(k.key, k.modifiers, others);
    EXPECT_EQ(CKeyProbeView::ran, std::vector<unsigned>{}) << "disabled";
    EXPECT_EQ(CKeyProbeView::keysDown, std::vector<unsigned>{}) << "disabled";
  }
}

// The keypad flag does not matter to the table; any other modifier must match exactly.
// A chord with Alt that is no accelerator is a system key, which the view never sees.
TEST_F(AcceleratorKeys, OtherKeysAndChordsReachTheView) {
  const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
    std::vector<unsigned> ran;
    std::vector<unsigned> keysDown;
  } cases[] = {
      {Qt::Key_Insert, Qt::ShiftModifier | Qt::KeypadModifier, {57637}, {}},
      {Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier, {}, {Qt::Key_N}},
      {Qt::Key_N, Qt::ControlModifier | Qt::AltModifier, {}, {}},
      {Qt::Key_N, Qt::NoModifier, {}, {Qt::Key_N}},
      {Qt::Key_F6, Qt::ControlModifier, {}, {Qt::Key_F6}},
      {Qt::Key_1, Qt::NoModifier, {}, {Qt::Key_1}},
      {Qt::Key_1, Qt::KeypadModifier, {}, {VK_NUMPAD0 + 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(KeyName(c.key, c.modifiers));
    Click(c.key, c.modifiers, AllAcceleratorCommands());
    EXPECT_EQ(CKeyProbeView::ran, c.ran);
    EXPECT_EQ(CKeyProbeView::keysDown, c.keysDown);
  }
}

}  // namespace
