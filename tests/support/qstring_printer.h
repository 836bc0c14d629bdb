#pragma once

#include <QString>
#include <ostream>

// GoogleTest shows a QString it knows nothing about as its UTF-16 code units; with this
// a failed comparison shows the text itself. Include it in every test file of an
// executable that compares QStrings, so that all of them print alike.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}
