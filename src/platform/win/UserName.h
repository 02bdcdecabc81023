#pragma once

#include <QtCore/QString>

// The name of the user the process runs as: the password entry, else $USER, else empty.
QString LoggedOnUserName();
