#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

// The system's ANSI code page: Windows-1252.

// Decodes 8-bit text; the five unassigned bytes map to the C1 controls of the same value.
QString AnsiToUnicode(const QByteArray& bytes);
QString AnsiToUnicode(const char* data, qsizetype size);

// Encodes text; characters the code page cannot hold become '?' (the code page's default character).
QByteArray UnicodeToAnsi(const QString& text);

// True when every character of the text has a code in the code page.
bool IsAnsiRepresentable(const QString& text);
