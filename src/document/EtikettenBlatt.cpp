/*
 * Describes label sheets: their paper, the grid of labels on them and a second grid for types with
 * two kinds of label. A TEtikettenBlatt owns one or two TEtikettenInfo objects, streams them
 * behind its own fields and asks them for label positions, blocks and texts. Lengths are kept in
 * tenths of a millimetre and divided by 10 for display. The label type steers nearly everything:
 * whether a second grid exists, whether offset rows or columns count, and which fields are
 * compared. Data enters through the stream reader or a tab-separated text line, and both pass the
 * same geometry check.
 */
#include "document/EtikettenBlatt.h"

#include "foundation/Filer.h"
#include "foundation/Basics.h"
#include "foundation/StringList.h"

#include <QtCore/QLocale>
#include <QtCore/QStringList>

#include <algorithm>
#include <cmath>
#include <limits>


namespace {

// Text of the EReadError thrown for an out-of-range ordinal as well as for impossible geometry.
const QString UngueltigerWert = QStringLiteral("Ungültiger Eigenschaftswert");

// The table is indexed directly with the TEtikettenTyp ordinal, so its rows must stay in the order
// of that enumeration.
struct TTypTexte
{
    // Used by EtikettenTypText and the selection list; the bytes are UTF-8 and have to be
    // converted with fromUtf8.
    const char* Lang;
    // Used by ArtName.
    const char* Kurz;
};

const TTypTexte TypTexte[] = {
    {"rechteckige Form, alle Etiketten gleich", "rechteckige Form, alle gleich"},
    {"rechteckige Form, zwei Etikettenarten", "rechteckige Form, zwei Arten"},
    {"abgerundete Form, alle Etiketten gleich", "abgerundete Form, alle gleich"},
    {"abgerundete Form, zwei Etikettenarten", "abgerundete Form, zwei Arten"},
    {"runde Form", "runde Form"},
    {"ovale Form", "ovale Form"},
    {"CD-Etiketten", "CD-Etiketten"},
    {"Etiketten für Orderrücken", "Etiketten für Orderrücken"},
};
// Upper bound for indexing the table. The reader accepts type ordinals up to 255, so lookups by a
// sheet's type compare against this first and give an empty text beyond it.
constexpr int32_t TypAnzahl = int32_t(std::size(TypTexte));

// An ordinal of the file that an 8-bit value must hold.
template <class T> T ReadOrdinal(TReader& Reader, int32_t Min, int32_t Max)
{
    // Read at full width and checked before the cast; narrowing first would turn 256 into 0 and
    // let it pass.
    const int32_t V = Reader.ReadInteger();
    if (V < Min || V > Max)
        throw EReadError(UngueltigerWert);
    return T(V);
}

// Shared by stream reading and text import. Margins, gaps and offsets need only be finite, so
// negative ones pass, while width and height must be above zero. Limiting columns and rows to
// MaxEtiSpaltenReihen also bounds how many positions GetPositionen can produce for such a label.
bool GeometrieGueltig(const TEtikettenInfo& E)
{
    const float Laengen[] = {E.FBreite,   E.FHoehe,      E.FRandLinks, E.FRandOben,  E.FHorzAbst,
                             E.FVertAbst, E.FInnenKreis, E.FGriffLoch, E.FVersRandL, E.FVersRandO};
    for (float L : Laengen)
        if (!std::isfinite(L))
            return false;
    const auto Anzahl = [](int32_t N) { return N >= 1 && N <= MaxEtiSpaltenReihen; };
    return E.FBreite > 0 && E.FHoehe > 0 && Anzahl(E.FSpalten) && Anzahl(E.FReihen);
}

// -1, 0 or 1; equal within 1/10000 of the smaller magnitude, at least 1/10000.
int32_t CompareFloat(float A, float B)
{
    // The relative part allows for float rounding: 1000 and 1000.05 are equal, as the tolerance
    // there is 0.1. The floor of 1e-4 takes over for magnitudes below 1, where a relative
    // tolerance against 0 would shrink to nothing.
    const double Toleranz = std::max(std::min(std::fabs(double(A)), std::fabs(double(B))) * 1e-4, 1e-4);
    if (std::fabs(double(A) - double(B)) <= Toleranz)
        return 0;
    return A < B ? -1 : 1;
}

int32_t CompareInt(int32_t A, int32_t B)
{
    return A < B ? -1 : (A > B ? 1 : 0);
}

float Right(const TGPRectF& R)
{
    return R.X + R.Width;
}
float Bottom(const TGPRectF& R)
{
    return R.Y + R.Height;
}

// A number of the user's locale as the import reads it.
bool LocaleFloat(const QString& Text, double& Value)
{
    QString S = Text.trimmed();
    if (S.isEmpty())
        return false;
    // With a decimal comma, "52,5" becomes "52.5" for the C locale parser, while a text with a
    // point is refused, since "1.234" could be meant as a grouped number. With a decimal point
    // nothing is replaced and a comma fails the character check below.
    if (FormatSettings.DecimalSeparator != u'.') {
        if (S.contains(u'.'))
            return false;
        S.replace(FormatSettings.DecimalSeparator, u'.');
    }
    for (QChar C : S)
        if (!(C.isDigit() || C == u'.' || C == u'-' || C == u'+' || C == u'e' || C == u'E'))
            return false;
    bool Ok = false;
    const double V = QLocale::c().toDouble(S, &Ok);
    if (!Ok || !std::isfinite(V))
        return false;
    // Assigned last, so a refused text leaves the caller's value as it was.
    Value = V;
    return true;
}

} // namespace

bool IstZweiArtenTyp(TEtikettenTyp Typ)
{
    return Typ == etRechteck2 || Typ == etAbgerundet2;
}

// For these types FBreite is the diameter, and the label text shows it instead of width and
// height.
bool IstDurchmesserTyp(TEtikettenTyp Typ)
{
    return Typ == etKreis || Typ == etCD;
}

// Types whose rows or columns may be staggered. For the others GetPositionen of the sheet and the
// comparison ignore the offset fields, whatever values they hold.
bool IstVersatzTyp(TEtikettenTyp Typ)
{
    return Typ == etKreis || Typ == etOval || Typ == etCD;
}

QString EtikettenTypText(TEtikettenTyp Typ)
{
    return int32_t(Typ) < TypAnzahl ? QString::fromUtf8(TypTexte[Typ].Lang) : QString();
}

void FillEtikettenArten(TStrings* Strings, bool MitZweiArten)
{
    Strings->Clear();
    // Each row carries its type ordinal as the object pointer, because the row index stops
    // matching once the two-kind types are left out: the second row then stands for ordinal 2, not
    // 1. Callers must take the type from the object.
    for (int32_t I = 0; I < TypAnzahl; ++I)
        if (MitZweiArten || !IstZweiArtenTyp(TEtikettenTyp(I)))
            Strings->AddObject(QString::fromUtf8(TypTexte[I].Lang), reinterpret_cast<void*>(intptr_t(I)));
}

// ---------------------------------------------------------------- TEtikettenInfo

void TEtikettenInfo::_Read(TReader& Reader, int32_t Version)
{
    // The stream has no field tags, so the order of these reads is the format and must match
    // _Write call for call. From version 4 on lengths are floating-point values. Nothing is rolled
    // back on a throw: fields read up to then keep their new values.
    if (Version >= 4) {
        const auto F = [&Reader] { return float(Reader.ReadFloat()); };
        FHoehe = F();
        FBreite = F();
        FRandOben = F();
        FRandLinks = F();
        FSpalten = Reader.ReadInteger();
        FHorzAbst = F();
        FReihen = Reader.ReadInteger();
        FVertAbst = F();
        FGedreht = Reader.ReadBoolean();
        FInnenKreis = F();
        FGriffLoch = F();
        FVersatz = ReadOrdinal<TEtiVersatz>(Reader, 0, 255);
        FVersRandL = F();
        FVersRandO = F();
        FVersWeniger = Reader.ReadBoolean();
    } else {
        // Older records hold every length as a whole number.
        const auto I = [&Reader] { return float(Reader.ReadInteger()); };
        FHoehe = I();
        FBreite = I();
        FRandOben = I();
        FRandLinks = I();
        FSpalten = Reader.ReadInteger();
        FHorzAbst = I();
        FReihen = Reader.ReadInteger();
        FVertAbst = I();
        FGedreht = Reader.ReadBoolean();
        // Version 1 records end after FGedreht. The inner circle, grip hole and offset fields then
        // keep the values the object had before the call.
        if (Version >= 2) {
            FInnenKreis = I();
            FGriffLoch = I();
            FVersatz = ReadOrdinal<TEtiVersatz>(Reader, 0, 255);
            FVersRandL = I();
            FVersRandO = I();
            FVersWeniger = Reader.ReadBoolean();
        }
    }
    // Checked after the whole record is in, for old and new versions alike, so later code can rely
    // on at least one column and row and on finite lengths.
    if (!GeometrieGueltig(*this))
        throw EReadError(UngueltigerWert);
}

// Writes the layout that _Read expects from version 4 on; a change in order or type here needs the
// same change there and a new version for the old records.
void TEtikettenInfo::_Write(TWriter& Writer) const
{
    Writer.WriteFloat(FHoehe);
    Writer.WriteFloat(FBreite);
    Writer.WriteFloat(FRandOben);
    Writer.WriteFloat(FRandLinks);
    Writer.WriteInteger(FSpalten);
    Writer.WriteFloat(FHorzAbst);
    Writer.WriteInteger(FReihen);
    Writer.WriteFloat(FVertAbst);
    Writer.WriteBoolean(FGedreht);
    Writer.WriteFloat(FInnenKreis);
    Writer.WriteFloat(FGriffLoch);
    Writer.WriteInteger(int32_t(FVersatz));
    Writer.WriteFloat(FVersRandL);
    Writer.WriteFloat(FVersRandO);
    Writer.WriteBoolean(FVersWeniger);
}

// The block covered by the plain grid, without its outer margins and without regard to any offset.
// There is one gap fewer than there are labels: two columns of 1000 with a gap of 50 are 2050
// wide.
TGPRectF TEtikettenInfo::GetBereich() const
{
    return TGPRectF{FRandLinks, FRandOben, float(FSpalten) * FBreite + float(FSpalten - 1) * FHorzAbst,
                    float(FReihen) * FHoehe + float(FReihen - 1) * FVertAbst};
}

QString TEtikettenInfo::Masse() const
{
    return Format("%.2f × %.2f mm", {double(FBreite) / 10, double(FHoehe) / 10});
}

QString TEtikettenInfo::Bezeichnung(TEtikettenTyp EtikettenTyp) const
{
    if (IstDurchmesserTyp(EtikettenTyp)) {
        QString S = Format("Ø %.2f mm", {double(FBreite) / 10});
        if (EtikettenTyp == etCD)
            S += Format(" - Innen: Ø %.2f", {double(FInnenKreis) / 10});
        return S;
    }
    QString S = Format("B: %.2f mm × H: %.2f mm", {double(FBreite) / 10, double(FHoehe) / 10});
    if (EtikettenTyp == etOrdner)
        S += Format(" - Grifflochhöhe: %.2f mm", {double(FGriffLoch) / 10});
    return S;
}

// Columns and rows are numbered from 1 and delivered row by row. With Versetzt false, or an offset
// value other than the two handled below, the result is the plain grid.
std::vector<TEtiPosition> TEtikettenInfo::GetPositionen(bool Versetzt) const
{
    std::vector<TEtiPosition> Result;
    if (FSpalten <= 0 || FReihen <= 0)
        return Result;
    // The full grid is the upper limit; FVersWeniger can leave some places unused.
    Result.reserve(size_t(FSpalten) * size_t(FReihen));
    const float PX = FBreite + FHorzAbst;
    const float PY = FHoehe + FVertAbst;
    const auto Add = [&](int32_t K, int32_t R, float X, float Y) {
        Result.push_back({K, R, GetEtiRect(X, Y)});
    };
    const TEtiVersatz Versatz = Versetzt ? FVersatz : etvKein;
    // Odd and even columns form two interleaved grids with the same pitch but their own origin.
    // Column 3 lies (3 - 1) / 2 = 1 pitch right of FRandLinks, column 4 lies (4 - 2) / 2 = 1 pitch
    // right of FVersRandL. FSpalten counts both sorts together.
    if (Versatz == etvSpalte) {
        for (int32_t R = 1; R <= FReihen; ++R)
            for (int32_t K = 1; K <= FSpalten; ++K) {
                // With FVersWeniger the even columns lack the label of the last row, so that row
                // has gaps in its column numbers.
                if (K % 2 == 1)
                    Add(K, R, FRandLinks + float((K - 1) / 2) * PX, FRandOben + float(R - 1) * PY);
                else if (!(FVersWeniger && R == FReihen))
                    Add(K, R, FVersRandL + float((K - 2) / 2) * PX, FVersRandO + float(R - 1) * PY);
            }
    } else if (Versatz == etvReihen) {
        // The same scheme turned by 90 degrees: odd rows start at FRandOben, even ones at
        // FVersRandO, and the vertical pitch advances once per pair of rows.
        for (int32_t R = 1; R <= FReihen; ++R) {
            const bool Ungerade = R % 2 == 1;
            const float X0 = Ungerade ? FRandLinks : FVersRandL;
            const float Y =
                Ungerade ? FRandOben + float((R - 1) / 2) * PY : FVersRandO + float((R - 2) / 2) * PY;
            // FVersWeniger shortens the even rows by their last column; with a single column they
            // stay empty.
            const int32_t Spalten = Ungerade || !FVersWeniger ? FSpalten : FSpalten - 1;
            for (int32_t K = 1; K <= Spalten; ++K)
                Add(K, R, X0 + float(K - 1) * PX, Y);
        }
    } else {
        for (int32_t R = 1; R <= FReihen; ++R)
            for (int32_t K = 1; K <= FSpalten; ++K)
                Add(K, R, FRandLinks + float(K - 1) * PX, FRandOben + float(R - 1) * PY);
    }
    return Result;
}

// ---------------------------------------------------------------- TEtikettenBlatt

TEtikettenBlatt::TEtikettenBlatt() : FEtikett1(std::make_unique<TEtikettenInfo>()) {}

TEtikettenBlatt::TEtikettenBlatt(const TEtikettenBlatt* Source, bool Standard) : TEtikettenBlatt()
{
    if (Source)
        Assign(*Source);
    // Assign leaves this flag alone, so the copy gets it from the parameter and not from its
    // source.
    FStdEtikett = Standard;
}

TEtikettenBlatt::~TEtikettenBlatt() = default;

// Deep copy: each sheet keeps its own label objects, and an existing one is overwritten in place
// rather than replaced. FStdEtikett is not taken over.
void TEtikettenBlatt::Assign(const TEtikettenBlatt& Source)
{
    if (&Source == this)
        return;
    FBlattFormat = Source.FBlattFormat;
    FBlattHoehe = Source.FBlattHoehe;
    FBlattBreite = Source.FBlattBreite;
    FAusrichtung = Source.FAusrichtung;
    FEtikettenTyp = Source.FEtikettenTyp;
    FEtikett1->Assign(*Source.FEtikett1);
    if (Source.FEtikett2) {
        if (!FEtikett2)
            FEtikett2 = std::make_unique<TEtikettenInfo>();
        FEtikett2->Assign(*Source.FEtikett2);
    } else {
        FEtikett2.reset();
    }
}

void TEtikettenBlatt::SetDefault()
{
    const TEtikettenBlatt Neu;
    Assign(Neu);
    // Has to be set separately because Assign skips it.
    FStdEtikett = Neu.FStdEtikett;
}

// FEtikett1 survives a change of type, but the second label does not: even a switch from
// etRechteck2 to etAbgerundet2 discards it and starts with a new default one. Pointers to the old
// second label are invalid afterwards. Setting the current type again changes nothing.
void TEtikettenBlatt::SetEtikettenTyp(TEtikettenTyp Value)
{
    if (Value == FEtikettenTyp)
        return;
    if (IstZweiArtenTyp(FEtikettenTyp))
        FEtikett2.reset();
    FEtikettenTyp = Value;
    if (IstZweiArtenTyp(Value))
        FEtikett2 = std::make_unique<TEtikettenInfo>();
}

void TEtikettenBlatt::_Read(TReader& Reader, int32_t Version)
{
    // Records before version 3 begin with two numbers and two strings that are no longer kept;
    // they must still be consumed or every later read would be shifted.
    if (Version < 3) {
        Reader.ReadInteger();
        Reader.ReadInteger();
        Reader.ReadString();
        Reader.ReadString();
    }
    FBlattFormat = ReadOrdinal<int8_t>(Reader, -128, 127);
    FBlattHoehe = Reader.ReadInteger();
    FBlattBreite = Reader.ReadInteger();
    FAusrichtung = ReadOrdinal<TBlattAusr>(Reader, 0, 255);
    // The type is assigned directly, not through SetEtikettenTyp, so the second label is created
    // or dropped further down to suit the record.
    FEtikettenTyp = ReadOrdinal<TEtikettenTyp>(Reader, 0, 255);
    FEtikett1->_Read(Reader, Version);
    // A second label record follows in the stream just for sheets with two kinds. Otherwise a
    // second label left from the object's earlier content is removed.
    if (HatZweiEtiArten()) {
        if (!FEtikett2)
            FEtikett2 = std::make_unique<TEtikettenInfo>();
        FEtikett2->_Read(Reader, Version);
    } else {
        FEtikett2.reset();
    }
}

void TEtikettenBlatt::_Write(TWriter& Writer) const
{
    Writer.WriteInteger(int32_t(FBlattFormat));
    Writer.WriteInteger(FBlattHoehe);
    Writer.WriteInteger(FBlattBreite);
    Writer.WriteInteger(int32_t(FAusrichtung));
    Writer.WriteInteger(int32_t(FEtikettenTyp));
    FEtikett1->_Write(Writer);
    if (HatZweiEtiArten() && FEtikett2)
        FEtikett2->_Write(Writer);
}

// Lets a caller write a mixed list in two passes, one per value of Standard. A sheet of the other
// sort writes nothing at all; a matching one puts a true in front of its record as a marker that
// one follows.
void TEtikettenBlatt::_Write(TWriter& Writer, bool Standard) const
{
    if (FStdEtikett != Standard)
        return;
    Writer.WriteBoolean(true);
    _Write(Writer);
}

void TEtikettenBlatt::Read(TReader& Reader, int32_t Version)
{
    _Read(Reader, Version);
}

void TEtikettenBlatt::Write(TWriter& Writer) const
{
    _Write(Writer);
}

// Width as the sheet lies, in tenths of a millimetre. The DIN formats use fixed sizes, so A4
// landscape gives 2970 whatever is stored; a free format swaps its stored sides for landscape.
// Continuous paper, format -1, keeps its stored width in either orientation.
int32_t TEtikettenBlatt::AktBlattBreite() const
{
    const bool Quer = FAusrichtung == ba_Quer;
    switch (FBlattFormat) {
    case 1:
        return Quer ? 2970 : 2100;
    case 2:
        return Quer ? 2100 : 1480;
    case -1:
        return FBlattBreite;
    default:
        return Quer ? FBlattHoehe : FBlattBreite;
    }
}

int32_t TEtikettenBlatt::AktBlattHoehe() const
{
    const bool Quer = FAusrichtung == ba_Quer;
    switch (FBlattFormat) {
    case 1:
        return Quer ? 2100 : 2970;
    case 2:
        return Quer ? 1480 : 2100;
    // Continuous paper has no sheet end, so the A4 length stands in for its height and FBlattHoehe
    // is not used.
    case -1:
        return Quer ? 2100 : 2970;
    default:
        return Quer ? FBlattBreite : FBlattHoehe;
    }
}

// Equality is that of the sort order, with its tolerance for lengths. FStdEtikett plays no part,
// so a copy made with another flag still equals its source.
bool TEtikettenBlatt::SindGleich(const TEtikettenBlatt& Blatt) const
{
    return CompareEtikettenBlatt(this, &Blatt) == 0;
}

// Divides the sheet between the two kinds of label by one straight cut halfway through the gap
// between their blocks. BlattDrehen swaps the sheet's sides, while the blocks stay where they are.
void TEtikettenBlatt::Bereiche(bool BlattDrehen, TGPRectF& Bereich1, TGPRectF& Bereich2) const
{
    const float W = float(BlattDrehen ? FBlattHoehe : FBlattBreite);
    const float H = float(BlattDrehen ? FBlattBreite : FBlattHoehe);
    // The result for a single kind, and also the fallback when none of the four cases fits: for
    // blocks that overlap or lie diagonally apart, the first region keeps the whole sheet and the
    // second stays empty.
    Bereich1 = TGPRectF{0, 0, W, H};
    Bereich2 = TGPRectF{};
    if (!HatZweiEtiArten() || !FEtikett2)
        return;
    const TGPRectF A = FEtikett1->GetBereich();
    const TGPRectF B = FEtikett2->GetBereich();
    // Second block to the right and starting above the first one's bottom edge. If the first ends
    // at 1000 and the second begins at 1100, the cut is at 1050. Touching blocks are cut along
    // their common edge.
    if (B.X >= Right(A) && Bottom(A) > B.Y) {
        const float X = (Right(A) + B.X) / 2;
        Bereich1 = TGPRectF{0, 0, X, H};
        Bereich2 = TGPRectF{X, 0, W - X, H};
    } else if (Bottom(A) <= B.Y && B.X < Right(A)) {
        const float Y = (Bottom(A) + B.Y) / 2;
        Bereich1 = TGPRectF{0, 0, W, Y};
        Bereich2 = TGPRectF{0, Y, W, H - Y};
    } else if (A.X >= Right(B) && A.Y < Bottom(B)) {
        const float X = (Right(B) + A.X) / 2;
        Bereich1 = TGPRectF{X, 0, W - X, H};
        Bereich2 = TGPRectF{0, 0, X, H};
    } else if (A.Y >= Bottom(B) && A.X < Right(B)) {
        const float Y = (Bottom(B) + A.Y) / 2;
        Bereich1 = TGPRectF{0, Y, W, H - Y};
        Bereich2 = TGPRectF{0, 0, W, Y};
    }
}

TGPRectF TEtikettenBlatt::Etikett1Bereich(bool BlattDrehen) const
{
    TGPRectF B1, B2;
    Bereiche(BlattDrehen, B1, B2);
    return B1;
}

TGPRectF TEtikettenBlatt::Etikett2Bereich(bool BlattDrehen) const
{
    TGPRectF B1, B2;
    Bereiche(BlattDrehen, B1, B2);
    return B2;
}

// Art 2 asks for the second kind and gives an empty list on sheets without one; any other value
// means the first. The second kind is always laid out as a plain grid, the first is staggered if
// its type permits it.
std::vector<TEtiPosition> TEtikettenBlatt::GetPositionen(int32_t Art) const
{
    if (Art == 2)
        return HatZweiEtiArten() && FEtikett2 ? FEtikett2->GetPositionen(false) : std::vector<TEtiPosition>{};
    return FEtikett1->GetPositionen(IstVersatzTyp(FEtikettenTyp));
}

// ---------------------------------------------------------------- texts

QString TEtikettenBlatt::Bezeichnung(const TEtikettenBlatt* Blatt)
{
    return Blatt ? Blatt->Bezeichnung() : QStringLiteral("???");
}

QString TEtikettenBlatt::Bezeichnung() const
{
    QString Papier;
    switch (FBlattFormat) {
    case -1:
        Papier = QStringLiteral("Endlos: ");
        break;
    case 1:
        Papier = QStringLiteral("DIN A4: ");
        break;
    case 2:
        Papier = QStringLiteral("DIN A5: ");
        break;
    default:
        Papier = Format("%.0f × %.0f: ", {double(FBlattBreite) / 10, double(FBlattHoehe) / 10});
        break;
    }
    const TEtikettenInfo& E1 = *FEtikett1;
    // Joins the sizes of both kinds with a plus sign, or shows just the first when there is no
    // second label.
    const auto Zwei = [this, &E1](const char* Name) {
        QString S = QString::fromUtf8(Name) + E1.Masse();
        if (FEtikett2)
            S += QStringLiteral(" + ") + FEtikett2->Masse();
        return S;
    };
    QString Form;
    // There is no default branch: a type ordinal outside the listed ones leaves Form empty, and
    // the text consists of the paper alone.
    switch (FEtikettenTyp) {
    case etRechteck1:
        Form = QStringLiteral("Rechteck: ") + E1.Masse();
        break;
    case etRechteck2:
        Form = Zwei("Rechteck: ");
        break;
    case etAbgerundet1:
        Form = QStringLiteral("Abger. Rechteck: ") + E1.Masse();
        break;
    case etAbgerundet2:
        Form = Zwei("Abger. Rechteck: ");
        break;
    case etKreis:
        Form = Format("Kreisförmig: Ø %.1f mm", {double(E1.FBreite) / 10});
        break;
    case etOval:
        Form = QStringLiteral("Oval: ") + E1.Masse();
        break;
    case etCD:
        Form = Format("CD/DVD: Ø %.1f mm", {double(E1.FBreite) / 10});
        break;
    case etOrdner:
        Form = QStringLiteral("Ordner: ") + E1.Masse();
        break;
    }
    return Papier + Form;
}

QString TEtikettenBlatt::BlattBezeichnung(bool ZeigeMM) const
{
    const QString U = ZeigeMM ? QStringLiteral(" mm") : QString();
    switch (FBlattFormat) {
    case -1:
        return QStringLiteral("Endlos: (Breite:") + Format("%.0f%s)", {double(FBlattBreite) / 10, U});
    case 1:
        return QStringLiteral("DIN A4: (") + Format("%.0f%s × %.0f%s)", {double(AktBlattBreite()) / 10, U,
                                                                         double(AktBlattHoehe()) / 10, U});
    case 2:
        return QStringLiteral("DIN A5: (") + Format("%.0f%s × %.0f%s)", {double(AktBlattBreite()) / 10, U,
                                                                         double(AktBlattHoehe()) / 10, U});
    default:
        return Format("%.0f%s × %.0f%s: ", {double(FBlattBreite) / 10, U, double(FBlattHoehe) / 10, U});
    }
}

// Describes the grid of the first label. The caller decides through Versatz whether staggering is
// mentioned, since the stored offset may be meaningless for the sheet's type.
QString TEtikettenBlatt::Verteilung(bool Versatz) const
{
    const TEtikettenInfo& E = *FEtikett1;
    QString S = E.FSpalten == 1 ? QStringLiteral("Eine Spalte + ") : Format("%d Spalten + ", {E.FSpalten});
    S += E.FReihen == 1 ? QStringLiteral("eine Reihe") : Format("%d Reihen", {E.FReihen});
    if (Versatz && E.FVersatz == etvSpalte)
        S += QStringLiteral(" (Jede 2. Spalte versetzt)");
    else if (Versatz && E.FVersatz == etvReihen)
        S += QStringLiteral(" (Jede 2. Reihe versetzt)");
    return S;
}

QString TEtikettenBlatt::ArtName() const
{
    return int32_t(FEtikettenTyp) < TypAnzahl ? QString::fromUtf8(TypTexte[FEtikettenTyp].Kurz) : QString();
}

QString TEtikettenBlatt::SeitenFormat() const
{
    QString S;
    switch (FBlattFormat) {
    // Continuous paper has no format name, so the orientation stands alone.
    case -1:
        break;
    case 1:
        S = QStringLiteral("DIN A4-");
        break;
    case 2:
        S = QStringLiteral("DIN A5-");
        break;
    default:
        S = QStringLiteral("Sonder-");
        break;
    }
    return S + (FAusrichtung == ba_Quer ? QStringLiteral("Querformat: ") : QStringLiteral("Hochformat: "));
}

QString TEtikettenBlatt::SeitenGroesse() const
{
    return Format("%.0f × %.0f mm", {double(FBlattHoehe) / 10, double(FBlattBreite) / 10});
}

// ---------------------------------------------------------------- import

bool TEtikettenBlatt::ImportText(const QString& Text)
{
    const QStringList Felder = Text.split(u'\t');
    const auto Feld = [&Felder](int32_t I) { return I < Felder.size() ? Felder.at(I).trimmed() : QString(); };
    const auto Mm = [&Feld](int32_t I, float& Ziel) {
        double V = 0;
        if (!LocaleFloat(Feld(I), V))
            return false;
        // Millimetres to tenths: "52,5" is stored as 525.
        Ziel = float(V * 10);
        return true;
    };
    TEtikettenInfo& E = *FEtikett1;
    if (!Mm(0, E.FBreite) || !Mm(1, E.FHoehe) || !Mm(10, E.FRandLinks))
        return false;
    bool Ok = false;
    const int32_t Spalten = Feld(7).toInt(&Ok);
    if (!Ok)
        return false;
    E.FSpalten = Spalten;
    if (!Mm(11, E.FHorzAbst))
        return false;
    E.FReihen = 1;
    if (!Mm(12, E.FVertAbst))
        return false;
    // The sheet stands for one row of a continuous roll. Half the gap above and half below the
    // label make repeated rows keep the full gap: a gap of 30 puts the label at 15.
    E.FRandOben = E.FVertAbst / 2;
    // What a sheet record could not hold is no sheet either.
    if (!GeometrieGueltig(E))
        return false;
    // Height is one label plus one gap, width all columns with their inner gaps and both margins.
    // Two columns of 500 with margins of 20 and a gap of 30 need 1000 + 40 + 30 = 1070.
    const double Hoehe = std::nearbyint(double(E.FHoehe) + double(E.FVertAbst));
    const double Breite = std::nearbyint(double(E.FBreite) * E.FSpalten + 2.0 * E.FRandLinks +
                                         double(E.FHorzAbst) * (E.FSpalten - 1));
    // Converting a double outside the int32_t range is undefined, so the rounded values are tested
    // before the casts below.
    const auto PasstInt = [](double V) {
        return V >= double(std::numeric_limits<int32_t>::min()) &&
               V <= double(std::numeric_limits<int32_t>::max());
    };
    if (!PasstInt(Hoehe) || !PasstInt(Breite))
        return false;
    FStdEtikett = true;
    // Drops a second label if the sheet had one; FEtikett1 with the imported values stays.
    SetEtikettenTyp(etAbgerundet1);
    FBlattFormat = -1;
    FBlattHoehe = int32_t(Hoehe);
    FBlattBreite = int32_t(Breite);
    FAusrichtung = ba_Hoch;
    return true;
}

// ---------------------------------------------------------------- comparison

int32_t CompareEtikettenBlatt(const TEtikettenBlatt* A, const TEtikettenBlatt* B)
{
    if (A == B)
        return 0;
    if (!A || !B)
        return A ? 1 : -1;
    int32_t R = CompareInt(A->FBlattFormat, B->FBlattFormat);
    // The stored sides count for format 0 alone; for the other formats they do not influence the
    // order.
    if (R == 0 && A->FBlattFormat == 0) {
        R = CompareInt(A->FBlattHoehe, B->FBlattHoehe);
        if (R == 0)
            R = CompareInt(A->FBlattBreite, B->FBlattBreite);
    }
    if (R == 0)
        R = CompareInt(A->FAusrichtung, B->FAusrichtung);
    if (R == 0)
        R = CompareInt(A->FEtikettenTyp, B->FEtikettenTyp);
    if (R != 0)
        return R;

    const TEtikettenInfo& E = *A->FEtikett1;
    const TEtikettenInfo& F = *B->FEtikett1;
    // The sequence of the entries is the sort priority, as the first difference decides: width,
    // height, then counts, gaps, margins and rotation.
    const int32_t Schritte[] = {
        CompareFloat(E.FBreite, F.FBreite),       CompareFloat(E.FHoehe, F.FHoehe),
        CompareInt(E.FSpalten, F.FSpalten),       CompareInt(E.FReihen, F.FReihen),
        CompareFloat(E.FHorzAbst, F.FHorzAbst),   CompareFloat(E.FVertAbst, F.FVertAbst),
        CompareFloat(E.FRandLinks, F.FRandLinks), CompareFloat(E.FRandOben, F.FRandOben),
        CompareInt(E.FGedreht, F.FGedreht),
    };
    for (int32_t S : Schritte)
        if (S != 0)
            return S;

    // Both sheets have the same type by now. The remaining fields are compared just where that
    // type uses them, so leftover values, such as a grip hole height on a round label, do not make
    // equal sheets differ.
    const TEtikettenTyp Typ = A->FEtikettenTyp;
    if (Typ == etOrdner)
        return CompareFloat(E.FGriffLoch, F.FGriffLoch);
    if (!IstVersatzTyp(Typ))
        return 0;
    if (Typ == etCD && (R = CompareFloat(E.FInnenKreis, F.FInnenKreis)) != 0)
        return R;
    const int32_t Versatz[] = {
        CompareInt(E.FVersatz, F.FVersatz),
        CompareFloat(E.FVersRandL, F.FVersRandL),
        CompareFloat(E.FVersRandO, F.FVersRandO),
        CompareInt(E.FVersWeniger, F.FVersWeniger),
    };
    for (int32_t S : Versatz)
        if (S != 0)
            return S;
    return 0;
}
