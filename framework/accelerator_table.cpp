/*
 * Finds the first table entry whose key and Shift, Control, Alt and Meta state equal those of a
 * key press. It then runs that entry's command, acting only on key presses.
 */
#include "framework/accelerator_table.h"

#include <QKeyEvent>

namespace {

constexpr Qt::KeyboardModifiers kMatchedModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

}  // namespace

const Accelerator* MatchAccelerator(const AcceleratorResource& table, int key,
                                    Qt::KeyboardModifiers modifiers) {
  // Other flags, such as keypad, are masked off; Ctrl with a keypad key yields just Ctrl.
  const Qt::KeyboardModifiers pressed = modifiers & kMatchedModifiers;
  // With duplicate entries, the earliest one wins.
  for (const Accelerator& entry : table.entries) {
    if (entry.key == key && entry.modifiers == pressed) return &entry;
  }
  return nullptr;
}

bool TranslateAccelerator(const AcceleratorResource& table, const QKeyEvent& event,
                          const CommandHooks& hooks) {
  // Releases never match, so they pass on to the view.
  if (event.type() != QEvent::KeyPress) return false;
  const Accelerator* entry = MatchAccelerator(table, event.key(), event.modifiers());
  if (entry == nullptr) return false;
  RunCommandIfEnabled(hooks, entry->id);
  return true;
}
