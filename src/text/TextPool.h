#pragma once

// Hint texts under keys that begin with "#". A hint that is such a key shows the stored
// text, and a "~" in any hint shows as a line break.

#include <QtCore/QString>

#include <map>

class TTextPool
{
public:
    void AddText(const QString& ID, const QString& Text);
    // "<???>" for a key that is not in the pool.
    QString GetText(const QString& ID) const;
    // A "#" key becomes its text; then every "~" becomes a line break. An empty hint stays.
    void ShowHint(QString& HintStr) const;

private:
    // Keys compare without regard to case.
    struct TLess
    {
        bool operator()(const QString& A, const QString& B) const
        {
            return A.compare(B, Qt::CaseInsensitive) < 0;
        }
    };
    std::map<QString, QString, TLess> FTexts;
};

// The program's pool, filled on first use.
TTextPool& TextPool();

// The hint colour and how much longer than usual hints stay.
constexpr unsigned HintColor = 0xFFFFE0; // RGB
constexpr int HintHidePauseFactor = 5;
