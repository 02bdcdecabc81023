/*
 * Keeps a catalogue of label sheets and a list of named favourites in memory and in files.
 * Standard sheets and the user's own share one pool and are told apart by a flag, while a
 * favourite only points to a catalogue sheet, so the catalogue has to be loaded first. Each pool
 * notes whether its file was read completely or was missing, and refuses to save otherwise, which
 * keeps an unreadable file from being overwritten. The Fill methods narrow the catalogue from
 * paper through label type, columns and rows to the dimensions. InitEtikettenPools builds the
 * global pools without loading them, and DoneEtikettenPools releases them in reverse order of
 * dependence.
 */
#include "printing/EtikettenPool.h"

#include "document/EtikettenBlatt.h"

#include "foundation/Filer.h"
#include "foundation/Basics.h"
#include "foundation/ProgGlobals.h"
#include "foundation/SafeSave.h"
#include "foundation/StringList.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace {

const QString KatalogKennung = QStringLiteral("@@YOQ@@");
// Differs from the catalogue's identifier, so a favourites file is refused as a catalogue and the
// other way round.
const QString FavoritenKennung = QStringLiteral("@@YOQFAV@@");
// Covers the favourites list only; the sheet records inside it carry EtiRecordVersion as a second
// number.
constexpr int32_t FavoritenVersion = 1;
constexpr int32_t AltListeVersion = 2;
constexpr int PufferGroesse = 1024;

// An empty path counts as a missing file, so unused entries in TEtikettenDateien may stay empty.
bool Vorhanden(const QString& Datei)
{
    return !Datei.isEmpty() && QFileInfo::exists(Datei);
}

QString Ordner(const QString& Datei)
{
    return QFileInfo(Datei).absolutePath();
}

// Writes the file anew through a temporary file that replaces it only once it is complete.
void SchreibeDatei(const QString& Datei, const std::function<void(TWriter&)>& Inhalt)
{
    const QString Fehler = QStringLiteral("Die Datei \"%1\" kann nicht gespeichert werden.").arg(Datei);
    if (Datei.isEmpty())
        throw EFileError(Fehler);
    QDir().mkpath(Ordner(Datei));
    QByteArray Bytes;
    {
        // The inner block ends writer and buffer before Bytes is used; FlushBuffer hands over what
        // the writer still holds back. If Inhalt throws, the file on disk has not been touched
        // yet.
        QBuffer Puffer(&Bytes);
        Puffer.open(QIODevice::WriteOnly);
        TWriter W(&Puffer, PufferGroesse);
        Inhalt(W);
        W.FlushBuffer();
    }
    QString Grund;
    // The temporary suffix keeps the file's own one: "AnwEtiketten.yoq" gives ".~yoq".
    if (!SafeSaveFile(Datei, Bytes, QStringLiteral(".~") + QFileInfo(Datei).suffix(), QString(), Grund))
        throw EFileError(Fehler + QLatin1Char('\n') + Grund);
}

// Any failure to read the file's first string means it is no file of ours.
bool KennungGelesen(TReader& R, const QString& Kennung)
{
    // Caught here so that ReadFile reports a wrong kind of file; the outer handler would turn the
    // same exception into a read error.
    try {
        return R.ReadString() == Kennung;
    } catch (const std::exception&) {
        return false;
    }
}

void Zuweisen(TStrings* Strings, const std::vector<std::pair<QString, void*>>& Liste)
{
    Strings->Clear();
    for (const auto& [Text, Objekt] : Liste)
        Strings->AddObject(Text, Objekt);
}

// Distinct integer values with their texts, ascending.
class TWerte
{
public:
    // Text is called only for a value not yet in the list, so of several sheets with the same
    // value the first one supplies the text.
    void Add(intptr_t Wert, const std::function<QString()>& Text)
    {
        for (const auto& E : FListe)
            if (E.first == Wert)
                return;
        FListe.emplace_back(Wert, Text());
    }
    void AssignTo(TStrings* Strings)
    {
        std::stable_sort(FListe.begin(), FListe.end(),
                         [](const auto& A, const auto& B) { return A.first < B.first; });
        std::vector<std::pair<QString, void*>> Liste;
        // The object slot carries the number itself, not an address: whoever reads the list casts
        // it back to intptr_t and must not dereference it. The value 0 arrives as a null pointer.
        for (const auto& [Wert, Text] : FListe)
            Liste.emplace_back(Text, reinterpret_cast<void*>(Wert));
        Zuweisen(Strings, Liste);
    }

private:
    std::vector<std::pair<intptr_t, QString>> FListe;
};

int CompareBlatt(const TEtikettenBlatt* Item, const TEtikettenBlatt* Key)
{
    return CompareEtikettenBlatt(Item, Key);
}

// Regardless of case; equal exactly when the names are equal regardless of case.
int CompareNamen(const TFavoritenBlatt* Item, const TFavoritenBlatt* Key)
{
    // The locale's order may rank different names as equal; the second comparison then separates
    // them, so 0 is left for names that differ at most in case.
    const int R = QString::localeAwareCompare(Item->Name().toCaseFolded(), Key->Name().toCaseFolded());
    return R != 0 ? R : QString::compare(Item->Name(), Key->Name(), Qt::CaseInsensitive);
}

// Members are destroyed from the last to the first: the adapter and the favourites refer to the
// catalogue and must go before it. Keep this order when adding one.
struct TPools
{
    std::unique_ptr<TEtikettenBlatt> Default;
    std::unique_ptr<TEtikettenPool> Katalog;
    std::unique_ptr<TFavoritenPool> Favoriten;
    std::unique_ptr<TEtikettenPoolKatalog> Adapter;
};

TPools& Pools()
{
    static TPools P;
    return P;
}

} // namespace

bool GleichesPapier(const TEtikettenBlatt& A, const TEtikettenBlatt& B)
{
    if (A.FBlattFormat != B.FBlattFormat || A.FAusrichtung != B.FAusrichtung)
        return false;
    // Endless paper follows its labels: format and orientation are enough.
    return A.FBlattFormat == -1 || (A.FBlattBreite == B.FBlattBreite && A.FBlattHoehe == B.FBlattHoehe);
}

// Each of these tests includes the one before: GleicheReihen also demands equal columns, type and
// paper. A choice made further up therefore limits every list below it. Only the first label kind
// is compared.
bool GleicheForm(const TEtikettenBlatt& A, const TEtikettenBlatt& B)
{
    return GleichesPapier(A, B) && A.FEtikettenTyp == B.FEtikettenTyp;
}

bool GleicheSpalten(const TEtikettenBlatt& A, const TEtikettenBlatt& B)
{
    return GleicheForm(A, B) && A.FEtikett1->FSpalten == B.FEtikett1->FSpalten;
}

bool GleicheReihen(const TEtikettenBlatt& A, const TEtikettenBlatt& B)
{
    return GleicheSpalten(A, B) && A.FEtikett1->FReihen == B.FEtikett1->FReihen;
}

// Sorts by width, then height, left margin, top margin, horizontal and vertical gap; the first
// pair that differs decides.
bool KleinereMasse(const TEtikettenBlatt* A, const TEtikettenBlatt* B)
{
    const TEtikettenInfo& E = *A->FEtikett1;
    const TEtikettenInfo& F = *B->FEtikett1;
    const std::pair<float, float> Werte[] = {{E.FBreite, F.FBreite},       {E.FHoehe, F.FHoehe},
                                             {E.FRandLinks, F.FRandLinks}, {E.FRandOben, F.FRandOben},
                                             {E.FHorzAbst, F.FHorzAbst},   {E.FVertAbst, F.FVertAbst}};
    for (const auto& [X, Y] : Werte) {
        // Differences that round to 0 count as equal: widths of 700.4 and 700 pass on to the
        // height, while 701 against 700 gives 1 and decides.
        const double D = std::nearbyint(double(X) - double(Y));
        if (D != 0)
            return D < 0;
    }
    return false;
}

// ---------------------------------------------------------------- files

TEtikettenDateien ProgEtikettenDateien()
{
    // File names are appended without a separator, so the folder globals must already end with
    // one.
    TEtikettenDateien D;
    D.Standard = CommonSharedDir + QStringLiteral("StdEtiketten.yoq");
    D.Installiert = SharedSourceDir + QStringLiteral("StdEtiketten.yoq");
    D.Anwender = CommonDocumentsSharedDir + QStringLiteral("AnwEtiketten.yoq");
    D.Favoriten = LocalMakerFolder + QStringLiteral("FavEtiketten.yoq");
    D.AltListe = CommonSharedDir + QStringLiteral("Etiketten-Layout.tuq");
    D.AltListeAlt = SharedSourceDir + QStringLiteral("Etiketten-Layout.tuq");
    return D;
}

// Brings over user files that lie in the folder of the standard file. The sources stay where they
// are.
void MigrateEtikettenDateien(const TEtikettenDateien& Dateien)
{
    if (Dateien.Standard.isEmpty())
        return;
    const QString Alt = Ordner(Dateien.Standard) + u'/';
    const auto Kopiere = [&Alt](const QString& Ziel, const QString& Name) {
        const QString Quelle = Alt + Name;
        // An existing target is kept, so repeated runs do not replace newer user data; this also
        // covers a target that is the source itself.
        if (Ziel.isEmpty() || Vorhanden(Ziel) || !Vorhanden(Quelle))
            return;
        QDir().mkpath(Ordner(Ziel));
        QFile::copy(Quelle, Ziel);
    };
    Kopiere(Dateien.Anwender, QStringLiteral("AnwEtiketten.yoq"));
    Kopiere(Dateien.Favoriten, QStringLiteral("FavEtiketten.yoq"));
}

// EtiLoadOk gives an empty text, so the callers can assign the result to FLastError without
// checking the code first.
QString EtiLoadErrorText(int32_t Code, int32_t Version, int32_t MaxVersion)
{
    switch (Code) {
    case EtiLoadKeineDatei:
        return QStringLiteral("Datei ist keine Etiketten-Layout-Datei");
    case EtiLoadVersion:
        return Format("Datei hat eine Versions-Nummer von %d,\rdieses Programm kann aber nur Datei bis zur "
                      "Version %d verarbeiten.",
                      {Version, MaxVersion});
    case EtiLoadLesefehler:
        return QStringLiteral("Lesefehler!\rEs könnte sein, dass die Datei beschädigt ist.");
    default:
        return QString();
    }
}

void SaveEtikettenDatei(const QString& Datei, const std::vector<const TEtikettenBlatt*>& Blaetter)
{
    SchreibeDatei(Datei, [&Blaetter](TWriter& W) {
        // Layout: identifier, one version for all records, then true before each sheet and a
        // closing false. There is no count; the reader stops at that false.
        W.WriteString(KatalogKennung);
        W.WriteInteger(EtiRecordVersion);
        for (const TEtikettenBlatt* B : Blaetter) {
            W.WriteBoolean(true);
            B->_Write(W);
        }
        W.WriteBoolean(false);
    });
}

// ---------------------------------------------------------------- TEtikettenPool

TEtikettenPool::TEtikettenPool(TEtikettenDateien Dateien)
    : FDateien(std::move(Dateien)),
      FBlaetter(TListSortCompare<TEtikettenBlatt>(&CompareBlatt), {}, true, false)
{}

TEtikettenPool::~TEtikettenPool() = default;

// Adds without saving, so that loading can take in many sheets and write once. A null sheet is
// ignored and returned as null.
TEtikettenBlatt* TEtikettenPool::Aufnehmen(std::unique_ptr<TEtikettenBlatt> Etikett)
{
    TEtikettenBlatt* B = Etikett.get();
    if (B) {
        // Ownership is released only after Add has returned; if Add throws, the unique_ptr still
        // deletes the sheet.
        FBlaetter.Add(B);
        Etikett.release();
    }
    return B;
}

// Gelesen decides whether the file may be written later, the return value whether there is an
// error to show. A missing file gives true with EtiLoadOk, one that cannot be opened false with
// EtiLoadOk.
int32_t TEtikettenPool::ReadFile(const QString& Datei, bool Standard, bool& Gelesen, int32_t& Version)
{
    Gelesen = false;
    if (!Vorhanden(Datei)) {
        Gelesen = true;
        return EtiLoadOk;
    }
    QFile F(Datei);
    // Counts as read, but stays as it is.
    if (!F.open(QIODevice::ReadOnly))
        return EtiLoadOk;
    try {
        TReader R(&F, PufferGroesse);
        if (!KennungGelesen(R, KatalogKennung))
            return EtiLoadKeineDatei;
        Version = R.ReadInteger();
        // Checked before the first record, since the layout of a newer version is not known here.
        if (Version > EtiRecordVersion)
            return EtiLoadVersion;
        // Reset before each record, so a short record takes nothing over from the one before.
        TEtikettenBlatt Blatt;
        while (R.ReadBoolean()) {
            Blatt.SetDefault();
            Blatt._Read(R, Version);
            // Equal sheets enter once. As Load reads the standard file first, a user record equal
            // to a standard sheet is dropped and the standard flag stays.
            if (!FindBlatt(&Blatt))
                Aufnehmen(std::make_unique<TEtikettenBlatt>(&Blatt, Standard));
        }
    } catch (const std::exception&) {
        // Sheets read up to here remain usable, but Gelesen is still false, so Save will not
        // replace the file with this partial set.
        return EtiLoadLesefehler;
    }
    Gelesen = true;
    return EtiLoadOk;
}

// Takes the sheets out of the older list format as user sheets. It reports no errors: an
// unsuitable file simply adds nothing.
void TEtikettenPool::ImportAltListe()
{
    const QString& Datei = FDateien.AltListe;
    if (Datei.isEmpty())
        return;
    if (!Vorhanden(Datei) && Vorhanden(FDateien.AltListeAlt)) {
        QDir().mkpath(Ordner(Datei));
        QFile::copy(FDateien.AltListeAlt, Datei);
    }
    QFile F(Datei);
    if (!Vorhanden(Datei) || !F.open(QIODevice::ReadOnly))
        return;
    try {
        TReader R(&F, PufferGroesse);
        if (!KennungGelesen(R, KatalogKennung))
            return;
        const int32_t Version = R.ReadInteger();
        if (Version > AltListeVersion)
            return;
        // The results of these reads are dropped on purpose: they only move the reader past N
        // pairs of number and text, and later past the three values before each sheet.
        R.ReadInteger();
        const int32_t N = R.ReadInteger();
        for (int32_t I = 0; I < N; ++I) {
            R.ReadInteger();
            R.ReadString();
        }
        R.ReadInteger();
        const int32_t M = R.ReadInteger();
        TEtikettenBlatt Blatt;
        for (int32_t I = 0; I < M; ++I) {
            R.ReadInteger();
            R.ReadInteger();
            R.ReadString();
            Blatt.SetDefault();
            Blatt._Read(R, Version);
            if (!FindBlatt(&Blatt))
                Aufnehmen(std::make_unique<TEtikettenBlatt>(&Blatt, false));
        }
    } catch (const std::exception&) {
        // What was read before stays.
    }
}

bool TEtikettenPool::Load()
{
    FLastError.clear();
    FStdGelesen = false;
    FAnwGelesen = false;
    bool Gelesen = false;
    int32_t Version = 0;
    // The installed file is only a source for reading; Save(true) writes to FDateien.Standard in
    // either case.
    const QString Standard = !Vorhanden(FDateien.Standard) && Vorhanden(FDateien.Installiert)
                                 ? FDateien.Installiert
                                 : FDateien.Standard;
    int32_t Code = ReadFile(Standard, true, Gelesen, Version);
    FStdGelesen = Gelesen && Code == EtiLoadOk;
    // Ends before the user file is looked at. FAnwGelesen stays false, so Save(false) cannot
    // overwrite that unread file.
    if (Code != EtiLoadOk) {
        FLastError = EtiLoadErrorText(Code, Version);
        return false;
    }
    if (Vorhanden(FDateien.Anwender)) {
        Code = ReadFile(FDateien.Anwender, false, Gelesen, Version);
        FAnwGelesen = Gelesen && Code == EtiLoadOk;
        FLastError = EtiLoadErrorText(Code, Version);
        return Code == EtiLoadOk;
    }
    // Reached only while there is no user file. The Save below creates one, so later starts skip
    // the import.
    ImportAltListe();
    // Has to be set before Save, which returns without writing while it is false.
    FAnwGelesen = true;
    Save(false);
    return true;
}

// Returns false without writing when the file in question was not read properly; a failed write
// leaves as an EFileError.
bool TEtikettenPool::Save(bool Standard)
{
    if (!(Standard ? FStdGelesen : FAnwGelesen))
        return false;
    std::vector<const TEtikettenBlatt*> Blaetter;
    for (const TEtikettenBlatt* B : FBlaetter.List())
        if (B->FStdEtikett == Standard)
            Blaetter.push_back(B);
    SaveEtikettenDatei(Standard ? FDateien.Standard : FDateien.Anwender, Blaetter);
    return true;
}

// Standard only selects the file to write; whether the sheet lands in it depends on its own
// FStdEtikett, so the two must agree. The sheet stays in the pool even when Save refuses.
TEtikettenBlatt* TEtikettenPool::AddEtikett(std::unique_ptr<TEtikettenBlatt> Etikett, bool Standard)
{
    TEtikettenBlatt* B = Aufnehmen(std::move(Etikett));
    if (B)
        Save(Standard);
    return B;
}

TEtikettenBlatt* TEtikettenPool::FindBlatt(const TEtikettenBlatt* Blatt) const
{
    return Blatt ? FBlaetter.FindItem(Blatt) : nullptr;
}

// Appends to the list without clearing it, unlike the other Fill methods.
void TEtikettenPool::FillStrings(TStrings* Strings) const
{
    for (TEtikettenBlatt* B : FBlaetter.List())
        Strings->AddObject(QString::number(int32_t(B->FBlattFormat)) + u':' + B->Bezeichnung() +
                               (B->FStdEtikett ? QStringLiteral(" (S)") : QString()),
                           B);
}

void TEtikettenPool::FillBlattFormate(TStrings* Strings) const
{
    // The key is width times 10000 plus height, so sizes sort by width and then height: 2100 by
    // 2970 gives 21002970. It is unambiguous while heights stay below 10000.
    TWerte Werte;
    for (const TEtikettenBlatt* B : FBlaetter.List())
        if (B->FBlattFormat == 0)
            Werte.Add(intptr_t(B->FBlattBreite) * 10000 + B->FBlattHoehe, [B] {
                return Format("%.1f × %.1f", {double(B->FBlattBreite) / 10, double(B->FBlattHoehe) / 10});
            });
    Werte.AssignTo(Strings);
}

void TEtikettenPool::FillEtikettenTypen(TStrings* Strings, const TEtikettenBlatt* AuswInfo) const
{
    TWerte Werte;
    // Without a selection nothing matches and the list ends up empty; the same holds for the Fill
    // methods below.
    for (const TEtikettenBlatt* B : FBlaetter.List())
        if (AuswInfo && GleichesPapier(*B, *AuswInfo))
            Werte.Add(B->FEtikettenTyp, [B] { return EtikettenTypText(B->FEtikettenTyp); });
    Werte.AssignTo(Strings);
}

void TEtikettenPool::FillSpalten(TStrings* Strings, const TEtikettenBlatt* AuswInfo) const
{
    TWerte Werte;
    for (const TEtikettenBlatt* B : FBlaetter.List())
        if (AuswInfo && GleicheForm(*B, *AuswInfo))
            Werte.Add(B->FEtikett1->FSpalten, [B] { return QString::number(B->FEtikett1->FSpalten); });
    Werte.AssignTo(Strings);
}

void TEtikettenPool::FillReihen(TStrings* Strings, const TEtikettenBlatt* AuswInfo) const
{
    TWerte Werte;
    for (const TEtikettenBlatt* B : FBlaetter.List())
        if (AuswInfo && GleicheSpalten(*B, *AuswInfo))
            Werte.Add(B->FEtikett1->FReihen, [B] { return QString::number(B->FEtikett1->FReihen); });
    Werte.AssignTo(Strings);
}

void TEtikettenPool::FillEtiMasse(TStrings* Strings, const TEtikettenBlatt* AuswInfo) const
{
    std::vector<TEtikettenBlatt*> Blaetter;
    for (TEtikettenBlatt* B : FBlaetter.List())
        if (AuswInfo && GleicheReihen(*B, *AuswInfo))
            Blaetter.push_back(B);
    std::stable_sort(Blaetter.begin(), Blaetter.end(), &KleinereMasse);
    std::vector<std::pair<QString, void*>> Liste;
    // The texts stay empty and the object is the sheet itself, still owned by the pool. Sheets
    // with equal dimensions all appear, in pool order.
    for (TEtikettenBlatt* B : Blaetter)
        Liste.emplace_back(QString(), B);
    Zuweisen(Strings, Liste);
}

// ---------------------------------------------------------------- favourites

TFavoritenBlatt::TFavoritenBlatt(const QString& Name, TEtikettenBlatt* Blatt) : FName(Name), FBlatt(Blatt) {}

void TFavoritenBlatt::SetName(const QString& Value)
{
    if (Value == FName)
        return;
    FName = Value;
    // The new name must be in place by now, because Umbenannt sorts by it. A favourite not yet in
    // a pool has no owner and is just renamed.
    if (FOwner)
        FOwner->Umbenannt();
}

void TFavoritenBlatt::_Write(TWriter& Writer) const
{
    // Writes the marker for a following record itself, whereas in the catalogue file
    // SaveEtikettenDatei does it. FBlatt must not be null; Save leaves such favourites out.
    Writer.WriteBoolean(true);
    Writer.WriteString(FName);
    FBlatt->_Write(Writer);
}

TFavoritenPool::TFavoritenPool(TEtikettenPool& Katalog, QString Datei)
    : FKatalog(Katalog), FDatei(std::move(Datei)),
      FPool([](const TFavoritenBlatt* F) { return F->Name(); }, true, false),
      FNamen(
          TListSortCompare<TFavoritenBlatt>(&CompareNamen),
          [](const TFavoritenBlatt* F) { return F->Name(); }, false, false),
      FKey(std::make_unique<TFavoritenBlatt>(QString(), nullptr))
{}

TFavoritenPool::~TFavoritenPool()
{
    // Runs before the members are destroyed, so the name list no longer points to favourites when
    // FPool goes.
    FNamen.Clear();
}

// Version and MaxVersion are set twice, first for the list and then for the sheet records, so that
// the error text names the pair that failed.
int32_t TFavoritenPool::ReadFile(int32_t& Version, int32_t& MaxVersion)
{
    if (!Vorhanden(FDatei)) {
        FGelesen = true;
        return EtiLoadOk;
    }
    QFile F(FDatei);
    if (!F.open(QIODevice::ReadOnly))
        return EtiLoadOk;
    bool NeueBlaetter = false;
    int32_t Code = EtiLoadOk;
    try {
        TReader R(&F, PufferGroesse);
        if (!KennungGelesen(R, FavoritenKennung))
            return EtiLoadKeineDatei;
        Version = R.ReadInteger();
        MaxVersion = FavoritenVersion;
        if (Version > FavoritenVersion)
            return EtiLoadVersion;
        Version = R.ReadInteger();
        MaxVersion = EtiRecordVersion;
        if (Version > EtiRecordVersion)
            return EtiLoadVersion;
        while (R.ReadBoolean()) {
            const QString Name = R.ReadString();
            auto Neu = std::make_unique<TEtikettenBlatt>();
            Neu->_Read(R, Version);
            // An equal catalogue sheet replaces the one just read, which is then discarded;
            // otherwise the new sheet joins the catalogue.
            TEtikettenBlatt* Blatt = FKatalog.FindBlatt(Neu.get());
            if (!Blatt) {
                // With the flag set, Save(false) would leave the sheet out of the user file.
                Neu->FStdEtikett = false;
                Blatt = FKatalog.Aufnehmen(std::move(Neu));
                NeueBlaetter = true;
            }
            auto Fav = std::make_unique<TFavoritenBlatt>(Name, Blatt);
            Fav->FOwner = this;
            // Both lists hold the same object: FPool in the user's order, FNamen sorted by name
            // for FindName.
            FPool.Add(Fav.get());
            FNamen.Add(Fav.release());
        }
        FGelesen = true;
    } catch (const std::exception&) {
        Code = EtiLoadLesefehler;
    }
    // The sheets that joined the catalogue, in one write.
    if (NeueBlaetter)
        FKatalog.Save(false);
    return Code;
}

// Load the catalogue first. Against an empty one, every sheet read here would join as a user
// sheet, and an equal standard sheet would later be skipped as already present.
bool TFavoritenPool::Load()
{
    FLastError.clear();
    FGelesen = false;
    int32_t Version = 0;
    int32_t MaxVersion = EtiRecordVersion;
    const int32_t Code = ReadFile(Version, MaxVersion);
    FLastError = EtiLoadErrorText(Code, Version, MaxVersion);
    return Code == EtiLoadOk;
}

bool TFavoritenPool::Save()
{
    if (!FGelesen)
        return false;
    SchreibeDatei(FDatei, [this](TWriter& W) {
        W.WriteString(FavoritenKennung);
        W.WriteInteger(FavoritenVersion);
        W.WriteInteger(EtiRecordVersion);
        // Written in FPool's order, which is how the user's arrangement survives a restart.
        for (const TFavoritenBlatt* F : FPool.List())
            if (F->FBlatt)
                F->_Write(W);
        W.WriteBoolean(false);
    });
    return true;
}

TFavoritenBlatt* TFavoritenPool::AddBlatt(std::unique_ptr<TFavoritenBlatt> Blatt)
{
    TFavoritenBlatt* F = Blatt.get();
    if (!F)
        return nullptr;
    // Needed so that a later SetName reaches Umbenannt and is sorted and saved.
    F->FOwner = this;
    FPool.Insert(0, Blatt.release());
    FNamen.Add(F);
    Save();
    return F;
}

void TFavoritenPool::DelBlatt(TFavoritenBlatt* Blatt)
{
    if (!Blatt || FPool.IndexOf(Blatt) < 0)
        return;
    // Taken out of the name list while the favourite still exists, as that list works with its
    // name. The catalogue sheet it pointed to stays.
    FNamen.RemoveItem(Blatt);
    FPool.DeleteItem(Blatt);
    Save();
}

void TFavoritenPool::MoveToFirst(TFavoritenBlatt* Blatt)
{
    if (!Blatt || FPool.IndexOf(Blatt) < 0)
        return;
    // Names do not change here, so FNamen needs no update.
    FPool.MoveFirst(Blatt);
    Save();
}

TFavoritenBlatt* TFavoritenPool::FindBlatt(const TEtikettenBlatt* Blatt) const
{
    if (!Blatt)
        return nullptr;
    // Searched one by one because FPool is not sorted by sheet; if several favourites share a
    // sheet, the foremost is returned.
    for (TFavoritenBlatt* F : FPool.List())
        if (F->FBlatt && CompareEtikettenBlatt(F->FBlatt, Blatt) == 0)
            return F;
    return nullptr;
}

TFavoritenBlatt* TFavoritenPool::FindName(const QString& Name) const
{
    // FKey is one search object reused by every call, with no sheet and no owner. The search
    // ignores case, as CompareNamen does.
    FKey->FName = Name;
    return FNamen.FindItem(FKey.get());
}

void TFavoritenPool::FillStrings(TStrings* Strings) const
{
    Strings->Clear();
    for (TFavoritenBlatt* F : FPool.List())
        Strings->AddObject(F->FName, F);
}

void TFavoritenPool::Umbenannt()
{
    // The changed name may belong elsewhere in the order, and FindItem relies on the list being
    // sorted.
    FNamen.Sort();
    Save();
}

// ---------------------------------------------------------------- the program's catalogue

std::unique_ptr<TEtikettenBlatt> TEtikettenPoolKatalog::NeuesBlatt()
{
    return std::make_unique<TEtikettenBlatt>();
}

// The result belongs to the pool, or is the shared default sheet for null. When an equal sheet
// exists, the one passed in is deleted, so callers must go on with the returned pointer.
TEtikettenBlatt* TEtikettenPoolKatalog::FindOrAdd(std::unique_ptr<TEtikettenBlatt> Blatt)
{
    if (!Blatt)
        return &FDefault;
    if (TEtikettenBlatt* B = FPool.FindBlatt(Blatt.get()))
        return B;
    Blatt->FStdEtikett = false;
    return FPool.AddEtikett(std::move(Blatt), false);
}

// Null before InitEtikettenPools and after DoneEtikettenPools; the same goes for the two functions
// below.
TEtikettenPool* EtikettenPool()
{
    return Pools().Katalog.get();
}

TFavoritenPool* FavoritenPool()
{
    return Pools().Favoriten.get();
}

TEtikettenBlatt* DefaultEtikettenBlatt()
{
    return Pools().Default.get();
}

void InitEtikettenPools(const TEtikettenDateien& Dateien)
{
    // Allows a repeated call, for instance with other paths; pointers to earlier pools and their
    // sheets become invalid.
    DoneEtikettenPools();
    // Must come before the first Load, which writes a user file when none exists; the copy would
    // then find its target taken.
    MigrateEtikettenDateien(Dateien);
    TPools& P = Pools();
    P.Default = std::make_unique<TEtikettenBlatt>();
    P.Katalog = std::make_unique<TEtikettenPool>(Dateien);
    P.Favoriten = std::make_unique<TFavoritenPool>(*P.Katalog, Dateien.Favoriten);
    P.Adapter = std::make_unique<TEtikettenPoolKatalog>(*P.Katalog, *P.Default);
    SetEtikettenKatalog(P.Adapter.get());
}

void DoneEtikettenPools()
{
    TPools& P = Pools();
    // Withdraws the registration only if it is still ours, and before the adapter is deleted, so
    // no dangling pointer remains and a catalogue set by others stays.
    if (P.Adapter && EtikettenKatalog() == P.Adapter.get())
        SetEtikettenKatalog(nullptr);
    P.Adapter.reset();
    P.Favoriten.reset();
    P.Katalog.reset();
    P.Default.reset();
}
