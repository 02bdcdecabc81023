/*
 * Looks up hint texts by key and rewrites a hint string in place for display, from one pool shared
 * by the program.
 */
#include "text/TextPool.h"

void TTextPool::AddText(const QString& ID, const QString& Text)
{
    // A key that is already present, even in other letter case, keeps its first text.
    FTexts.emplace(ID, Text);
}

QString TTextPool::GetText(const QString& ID) const
{
    const auto it = FTexts.find(ID);
    return it == FTexts.end() ? QStringLiteral("<?\?\?>") : it->second;
}

void TTextPool::ShowHint(QString& HintStr) const
{
    if (HintStr.isEmpty())
        return;
    // The lookup comes first, so a "~" inside a stored text is replaced as well.
    if (HintStr.startsWith(QLatin1Char('#')))
        HintStr = GetText(HintStr);
    HintStr.replace(QLatin1Char('~'), QLatin1Char('\n'));
}

TTextPool& TextPool()
{
    // The lambda runs once, at the first call.
    static TTextPool pool = [] {
        TTextPool p;
        p.AddText(QStringLiteral("#Ende"), QStringLiteral("Programm beenden!"));
        p.AddText(QStringLiteral("#Zurück"), QStringLiteral("Aktuelles Fenster verlassen~Zurück zum vorherigen Fenster"));
        p.AddText(QStringLiteral("#Hilfe"), QStringLiteral("Zeigt Hilfe an"));
        p.AddText(QStringLiteral("#BtnOK"), QStringLiteral("Übernimmt die Änderungen/Eingaben"));
        p.AddText(QStringLiteral("#BtnNein"), QStringLiteral("Verwirft die Änderungen/Eingaben"));
        return p;
    }();
    return pool;
}
