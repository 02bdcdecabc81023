#include "variables/TextAusdruck.h"

#include "foundation/Exceptions.h"
#include "variables/ExprChars.h"
#include "variables/ProgFunktionen.h"
#include "variables/Variablen.h"

#include <QtCore/QLocale>

#include <algorithm>
#include <limits>

namespace {

constexpr char16_t kLiteral = 0x00DE;

// Every character of T with a code up to 255 that equals the low 8 bits of a character of Set.
QString Entfernen(const QString& T, const QString& Set)
{
    bool Weg[256] = {};
    for (QChar C : Set)
        Weg[C.unicode() & 0xFF] = true;
    QString Out;
    Out.reserve(T.size());
    for (QChar C : T)
        if (C.unicode() > 255 || !Weg[C.unicode()])
            Out += C;
    return Out;
}

QString Umgekehrt(const QString& T)
{
    QString Out;
    Out.reserve(T.size());
    for (qsizetype I = T.size(); I > 0;) {
        --I;
        if (I > 0 && T.at(I).isLowSurrogate() && T.at(I - 1).isHighSurrogate()) {
            Out += T.at(I - 1);
            Out += T.at(I);
            --I;
        } else {
            Out += T.at(I);
        }
    }
    return Out;
}

// 1-based characters Von to Bis of T, both included and clamped to the text.
QString Zeichen(const QString& T, int64_t Von, int64_t Bis)
{
    Von = std::max<int64_t>(Von, 1);
    Bis = std::min<int64_t>(Bis, T.size());
    if (Bis < Von)
        return QString();
    return T.mid(qsizetype(Von - 1), qsizetype(Bis - Von + 1));
}

class TScan
{
public:
    TScan(const QString& Source, bool Sicher) : FSrc(Source), FSicher(Sicher) {}

    void Next()
    {
        if (FPos <= FSrc.size())
            ++FPos;
    }
    bool End() const { return FPos > FSrc.size(); }
    QChar Cur() const { return End() || FPos < 1 ? QChar(0) : FSrc.at(FPos - 1); }
    bool Is(QChar C) const { return !End() && Cur() == C; }

    void Parse();
    QString ApplyTextFunctions(QString T);
    QString Part(const QString& T, bool VonRechts);

    QString FResult;
    QString FError;
    int32_t FErrorPos = 0;
    int32_t FErrorLen = 0;

private:
    QString Name();
    int64_t Zahl();
    QString VarRef();
    QString FuncRef();
    QString Literal();
    QString Fehlertext(const QString& Name, const Exception& E) const;

    const QString& FSrc;
    const bool FSicher;
    qsizetype FPos = 0;
};

QString TScan::Name()
{
    QString N;
    while (!End() && IsExprNameChar(Cur())) {
        N += Cur();
        Next();
    }
    return N;
}

// A run of digits; none counts 0, a long one saturates.
int64_t TScan::Zahl()
{
    int64_t N = 0;
    while (!End() && Cur().isDigit()) {
        N = std::min<int64_t>(N * 10 + Cur().digitValue(), std::numeric_limits<int32_t>::max());
        Next();
    }
    return N;
}

QString TScan::Fehlertext(const QString& Name, const Exception& E) const
{
    if (E.Message().startsWith(u'?'))
        return E.Message();
    return u'?' + Name + QStringLiteral(": ") + E.Message();
}

void TScan::Parse()
{
    FResult.clear();
    FError.clear();
    FPos = 0;
    Next();
    while (!End()) {
        const QChar C = Cur();
        if (C == u'$' || C == u'@' || C == QChar(kLiteral)) {
            FResult += C == u'$' ? VarRef() : C == u'@' ? FuncRef() : Literal();
            if (!FError.isEmpty())
                break;
        } else if (C == u'/') {
            Next();
            const QChar N = Cur();
            if (!End() && (N == u'$' || N == u'/' || N == u'@' || N == u'{' || N == u'}')) {
                FResult += N;
                Next();
            } else {
                FResult += u'/';
            }
        } else {
            FResult += C;
            Next();
        }
    }
    if (FError.isEmpty())
        FErrorPos = FErrorLen = 0;
}

QString TScan::VarRef()
{
    Next();
    FErrorPos = int32_t(std::min<qsizetype>(FPos, std::numeric_limits<int32_t>::max()));
    if (End() || (!IsExprLetter(Cur()) && Cur() != u'_'))
        return QStringLiteral("$");
    const QString N = Name();
    TVarBasis* Var = VarListe().Find(N);
    if (!Var) {
        FErrorLen = int32_t(std::min<qsizetype>(N.size(), std::numeric_limits<int32_t>::max()));
        FError = QStringLiteral("Unbekannter Bezeichner \"") + N + u'"';
        return u'$' + N;
    }
    int32_t Nachkomma = -1;
    if (Is(u'|')) {
        Next();
    } else if (Is(u'[')) {
        Next();
        if (!End() && Cur().isDigit()) {
            Nachkomma = Cur().digitValue();
            Next();
            if (Is(u']'))
                Next();
            else
                Nachkomma = -1;
        }
    }
    QString T;
    QString Fehler;
    try {
        Var->UpdateValue(QString());
        T = Var->AsText(Nachkomma);
    } catch (const Exception& E) {
        if (!FSicher)
            throw;
        Fehler = Fehlertext(N, E);
    }
    if (Is(u'{'))
        T = ApplyTextFunctions(T);
    return Fehler.isEmpty() ? T : Fehler;
}

QString TScan::FuncRef()
{
    Next();
    FErrorPos = int32_t(std::min<qsizetype>(FPos, std::numeric_limits<int32_t>::max()));
    if (End() || (!IsExprLetter(Cur()) && Cur() != u'_'))
        return QStringLiteral("@");
    const QString N = Name();
    TProgFunktion* Func = ProgFunktionen()->Find(N);
    if (!Func) {
        FErrorLen = int32_t(std::min<qsizetype>(N.size(), std::numeric_limits<int32_t>::max()));
        FError = QStringLiteral("Unbekannte Funktion \"") + N + u'"';
        return u'@' + N;
    }
    if (Is(u'|'))
        Next();
    QString Params;
    if (Is(u'[')) {
        Next();
        QString P;
        while (!End() && Cur() != u']') {
            P += Cur();
            Next();
        }
        if (!End()) {
            Next();
            Params = P;
        }
    }
    Func->UpdateValue(Params);
    QString T = Func->AsText();
    if (Is(u'{'))
        T = ApplyTextFunctions(T);
    return T;
}

QString TScan::Literal()
{
    Next();
    QString T;
    while (!End() && Cur() != u'{') {
        T += Cur();
        Next();
    }
    if (Is(u'{'))
        T = ApplyTextFunctions(T);
    return T;
}

QString TScan::ApplyTextFunctions(QString T)
{
    for (;;) {
        Next();
        const QChar F = End() ? QChar(0) : Cur();
        switch (F.unicode()) {
        case u'#':
        case u'*':
        case u'B':
        case u'b': {
            Next();
            QChar Ersatz;
            bool MitErsatz = false;
            if (!End() && Cur() != u'|' && Cur() != u'}') {
                Ersatz = Cur();
                MitErsatz = true;
                Next();
            }
            QString Out;
            Out.reserve(T.size());
            for (QChar C : T) {
                const bool Bleibt = F == u'#'   ? C.isDigit()
                                    : F == u'*' ? C.isLetter()
                                    : F == u'B' ? C.category() == QChar::Letter_Uppercase
                                                : C.category() == QChar::Letter_Lowercase;
                if (Bleibt)
                    Out += C;
                else if (MitErsatz)
                    Out += Ersatz;
            }
            T = Out;
            break;
        }
        case u'A':
            T = QLocale().toUpper(T);
            Next();
            break;
        case u'a':
            T = QLocale().toLower(T);
            Next();
            break;
        case u'~':
            T = Umgekehrt(T);
            Next();
            break;
        case u'-': {
            Next();
            QString Set;
            while (!End() && Cur() != u'}') {
                Set += Cur();
                Next();
            }
            if (!End())
                T = Entfernen(T, Set);
            break;
        }
        case u'<':
            Next();
            T = Part(T, true);
            break;
        default:
            if (F == u',' || (F != QChar(0) && F.isDigit()))
                T = Part(T, false);
            break;
        }
        while (!End() && Cur() != u'|' && Cur() != u'}')
            Next();
        if (End())
            return T;
        if (Cur() == u'}') {
            Next();
            return T;
        }
    }
}

QString TScan::Part(const QString& T, bool VonRechts)
{
    const int64_t L = T.size();
    const int64_t N = Is(u',') ? 1 : Zahl();
    if (N < 1)
        return T;
    const int64_t I = VonRechts ? L - N + 1 : N;
    if (Is(u',')) {
        Next();
        const bool NachLinks = Is(u'-');
        if (NachLinks)
            Next();
        const int64_t M = Zahl();
        if (N > L)
            return QString();
        if (!NachLinks)
            return M == 0 ? Zeichen(T, I, L) : Zeichen(T, I, I + M - 1);
        return M == 0 || M >= I ? Zeichen(T, 1, I) : Zeichen(T, I - M + 1, I);
    }
    if (Is(u'-')) {
        Next();
        const int64_t M = Zahl();
        if (N > L)
            return QString();
        if (VonRechts) {
            if (M == 0)
                return Zeichen(T, 1, I);
            const int64_t J = L - M + 1;
            return Zeichen(T, std::min(I, J), std::max(I, J));
        }
        if (M == 0)
            return Zeichen(T, N, L);
        return N < M ? Zeichen(T, N, M) : Zeichen(T, M, N);
    }
    if (N > L)
        return QString();
    return Zeichen(T, I, I);
}

} // namespace

void ParseTextExpression(const QString& Source, QString& Result, QString& Error, int32_t& ErrorPos,
                         int32_t& ErrorLen)
{
    TScan Scan(Source, false);
    Scan.Parse();
    Result = Scan.FResult;
    Error = Scan.FError;
    ErrorPos = Scan.FErrorPos;
    ErrorLen = Scan.FErrorLen;
}

QString EvalTextExpression(const QString& Source)
{
    TScan Scan(Source, false);
    Scan.Parse();
    return Scan.FResult;
}

QString EvalTextExpressionSafe(const QString& Source)
{
    TScan Scan(Source, true);
    Scan.Parse();
    return Scan.FResult;
}

QString TextAusschnitt(const QString& Text, const QString& Form)
{
    TScan Scan(Form, false);
    Scan.Next();
    if (Scan.Is(u'<')) {
        Scan.Next();
        return Scan.Part(Text, true);
    }
    if (Scan.Is(u',') || (!Scan.End() && Scan.Cur().isDigit()))
        return Scan.Part(Text, false);
    return Text;
}
