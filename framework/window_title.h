#pragma once

#include <QString>

// Qt reads "[*]" in a window title as the place of its modified marker and removes it;
// a caption must show a file name such as "a[*].txt" as it is. Qt shows "[*][*]" as one
// literal "[*]", so every occurrence is doubled.
inline QString LiteralWindowTitle(QString title) {
  return title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}
