/*
 * Keeps the start-up text and the path of the settings file in two function-local statics and
 * decides from them whether the maker mode is on. HerstellerTextAus picks the text out of the
 * arguments; until SetHerstellerText has stored it, Herstellermodus returns false without touching
 * the file.
 */
#include "printing/Herstellermodus.h"

#include "foundation/ProgGlobals.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>

namespace {

QString& Text()
{
    static QString T;
    return T;
}

QString& Datei()
{
    static QString D;
    return D;
}

// Equal lengths are compared in full, whatever the first difference.
bool GleichInKonstanterZeit(const QByteArray& A, const QByteArray& B)
{
    if (A.size() != B.size())
        return false;
    // The differences are collected with OR instead of returning at the first one, so the duration
    // does not show how many leading bytes agree.
    unsigned char Diff = 0;
    for (qsizetype I = 0; I < A.size(); ++I)
        Diff |= static_cast<unsigned char>(A[I] ^ B[I]);
    return Diff == 0;
}

} // namespace

QString HerstellerTextAus(const QStringList& Argumente)
{
    // "-hmabc" and "-HMabc" both give "abc"; a bare "-hm" ends the search with an empty text, the
    // same result as no switch.
    const QString Schalter = QString::fromUtf16(HerstellerSchalter);
    for (const QString& A : Argumente)
        if (A.startsWith(Schalter, Qt::CaseInsensitive))
            return A.mid(Schalter.size());
    return {};
}

void SetHerstellerText(const QString& Wert)
{
    Text() = Wert;
}

QString HerstellerText()
{
    return Text();
}

QString InstallationsDatei()
{
    if (!Datei().isEmpty())
        return Datei();
    return SharedSourceDir + QStringLiteral("Installation.ini");
}

void SetInstallationsDatei(const QString& Name)
{
    Datei() = Name;
}

QByteArray HerstellerHash(const QByteArray& Salz, const QString& Wert)
{
    QCryptographicHash H(QCryptographicHash::Sha256);
    H.addData(Salz);
    H.addData(Wert.toUtf8());
    return H.result();
}

bool Herstellermodus()
{
    const QString Eingabe = Text();
    if (Eingabe.isEmpty())
        return false;
    const QString Name = InstallationsDatei();
    if (Name.isEmpty() || !QFileInfo(Name).isFile())
        return false;
    const QSettings Einstellungen(Name, QSettings::IniFormat);
    const QByteArray Salz =
        QByteArray::fromHex(Einstellungen.value(QStringLiteral("Hersteller/Salz")).toString().toLatin1());
    // A missing key reads as an empty string and so as an empty array, which the next check
    // rejects; 64 hexadecimal digits give the 32 bytes of a SHA-256.
    const QByteArray Zugang =
        QByteArray::fromHex(Einstellungen.value(QStringLiteral("Hersteller/Zugang")).toString().toLatin1());
    // Without a salt and a full hash the mode stays off.
    if (Salz.isEmpty() || Zugang.size() != 32)
        return false;
    return GleichInKonstanterZeit(HerstellerHash(Salz, Eingabe), Zugang);
}
