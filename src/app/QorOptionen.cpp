/*
 * Loads and stores four view switches in AnsichtOptionen() around the base class's own reading and
 * writing. Both directions use the same key and value names, so a renamed value must change in
 * both methods or the saved setting is lost.
 */
#include "app/QorOptionen.h"

#include "foundation/RegStuff.h"
#include "printing/QorPainter.h"

namespace {

const QString StatusKey = QStringLiteral("Status\\");

} // namespace

void TQorOptionen::ReadValues()
{
    TProgOptionen::ReadValues();
    TAnsichtOptionen& A = AnsichtOptionen();
    // Only this switch defaults to true when the value is missing.
    A.MarkDruBereich = RegReadBool(StatusKey, QStringLiteral("Mark-DruBereich"), true);
    A.SchnittMarken = RegReadBool(StatusKey, QStringLiteral("Mark-SchnittM"), false);
    A.SchnittLinien = RegReadBool(StatusKey, QStringLiteral("Mark-SchnittL"), false);
    A.SDVariabel = RegReadBool(StatusKey, QStringLiteral("SDVariabel"), false);
}

void TQorOptionen::WriteOptions()
{
    TProgOptionen::WriteOptions();
    const TAnsichtOptionen& A = AnsichtOptionen();
    RegWriteBool(StatusKey, QStringLiteral("Mark-DruBereich"), A.MarkDruBereich);
    RegWriteBool(StatusKey, QStringLiteral("Mark-SchnittM"), A.SchnittMarken);
    RegWriteBool(StatusKey, QStringLiteral("Mark-SchnittL"), A.SchnittLinien);
    RegWriteBool(StatusKey, QStringLiteral("SDVariabel"), A.SDVariabel);
}
