// The shell's folders by kind and the system folders, mapped onto the XDG folders.
#pragma once

#include <QtCore/QString>

#include <cstdint>

constexpr int32_t CSIDL_PERSONAL = 0x0005;
constexpr int32_t CSIDL_APPDATA = 0x001A;
constexpr int32_t CSIDL_LOCAL_APPDATA = 0x001C;
constexpr int32_t CSIDL_COMMON_APPDATA = 0x0023;
constexpr int32_t CSIDL_WINDOWS = 0x0024;
constexpr int32_t CSIDL_SYSTEM = 0x0025;
constexpr int32_t CSIDL_PROGRAM_FILES = 0x0026;
constexpr int32_t CSIDL_COMMON_DOCUMENTS = 0x002E;

// The folder of a kind without a trailing "/"; empty for an unknown kind or when the system gives none.
// Roaming data: the XDG config folder; local and common data: the XDG data folder (per user);
// personal and common documents: the documents folder; program files: the install prefix's "share"
// (the folder above the program's own folder).
QString SpecialFolderPath(int32_t csidl);

// 0: the root folder, 1: "/usr/lib", 2: the temporary folder; empty for other kinds.
QString SystemFolderPath(int32_t kind);

// The user's home folder.
QString HomeFolderPath();
