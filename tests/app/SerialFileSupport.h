#pragma once

// A serial-print data source over a text file of the tests' own.

#include "variables/Seriendruck.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace SerialFileSupport {

// Connects SD to the text file File, fields separated by ";" without a text qualifier, its first
// line the names Names, and filters its records; false when the file did not load.
inline bool ConnectSemicolonFile(TQorSeriendruckInfo& SD, const QString& File, const QStringList& Names)
{
    SD.CreateNewFields(Names);
    SD.SetFileType(sdft_Text);
    SD.SetNamesFirst(true);
    SD.SetSeparator(QLatin1Char(';'));
    SD.SetDelimiter(QChar(0));
    SD.SetFileName(File);
    if (!SD.LoadValues())
        return false;
    SD.GetFilteredRecords();
    return true;
}

} // namespace SerialFileSupport
