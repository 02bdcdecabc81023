// Data files of the fuzz input and their round trip through the program's own data file.
#pragma once

#include "variables/Seriendruck.h"

#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdlib>
#include <exception>

// The lines of the data file Source, one to 2,000 of them; false, and Source removed, otherwise.
inline bool ReadSourceLines(const QString& Source, QStringList& Lines)
{
    QString reason;
    if (ReadDataFileLines(Source, Lines, reason) && !Lines.isEmpty() && Lines.size() <= 2000)
        return true;
    QFile::remove(Source);
    return false;
}

// A value as the own data file can hold it: no tab or line break, no blanks at the ends.
inline QString HeldInDataFile(const QString& Value)
{
    QString out = Value;
    for (QChar& ch : out)
        if (ch == u'\t' || ch == u'\r' || ch == u'\n')
            ch = u' ';
    return out.trimmed();
}

// Aborts unless Back holds Sd's records, each value as the data file holds it.
inline void ExpectSameRecords(const TSeriendruckInfo& Back, const TSeriendruckInfo& Sd)
{
    if (Back.RecordCount() != Sd.RecordCount())
        std::abort();
    for (int32_t r = 0; r < Sd.RecordCount(); ++r)
        for (int32_t c = 0; c < Sd.FieldCount(); ++c)
            if (HeldInDataFile(Back.GetRow(r)->Col(c)) != HeldInDataFile(Sd.GetRow(r)->Col(c)))
                std::abort();
}

// Aborts unless the own data file Saved, connected with the field names Names, holds Sd's records.
inline void ExpectSameRecordsIn(const QString& Saved, const QStringList& Names, const TSeriendruckInfo& Sd)
{
    TSeriendruckInfo back;
    back.CreateNewFields(Names);
    back.SetFileName(Saved);
    if (!back.LoadValues())
        std::abort();
    ExpectSameRecords(back, Sd);
}

// Saves Sd's records as the own data file Saved; false when it was not written.
inline bool SaveAsDataFile(TSeriendruckInfo& Sd, const QString& Saved)
{
    QFile::remove(Saved);
    Sd.SetFileType(sdft_Data);
    Sd.SetFileName(Saved);
    AllowDataFileWrite(Saved);
    Sd.SetMustSave(true);
    try {
        return Sd.SaveValues();
    } catch (const std::exception&) {
        return false;
    }
}
