// The maker mode: a hidden mode in which the maker maintains the standard label sheets. It is on
// when the maker text given at start-up matches the access value of the installation. The
// installation keeps only a salted SHA-256 of that value, in its read-only settings file
// (section [Hersteller], keys Salz and Zugang, both hexadecimal); without them the mode is off.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

// The start-up switch whose rest of the argument is the maker text, letters compared without case.
inline constexpr char16_t HerstellerSchalter[] = u"-hm";

// The rest of the first argument that begins with the switch, empty when none does.
QString HerstellerTextAus(const QStringList& Argumente);
// Read once at start-up.
void SetHerstellerText(const QString& Text);
QString HerstellerText();

// "Installation.ini" in the program's shared folder, next to the shipped catalogue.
QString InstallationsDatei();
// Tests point the mode at another settings file; an empty name restores the program's one.
void SetInstallationsDatei(const QString& Datei);

// The hash the settings file keeps for an access value: SHA-256 over the salt and the value's
// UTF-8 bytes.
QByteArray HerstellerHash(const QByteArray& Salz, const QString& Wert);

// Evaluated afresh on every call: the settings file is read and the hashes are compared in
// constant time.
bool Herstellermodus();
