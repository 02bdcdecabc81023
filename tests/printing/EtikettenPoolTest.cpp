// The catalogue of label sheets and the favourites: their files, load errors, files left alone
// after a failed load, the legacy list, the layout's sheet lookup and the standard catalogue.
#include "printing/EtikettenPool.h"

#include "../../tools/katalog/StdKatalog.h"

#include "foundation/Filer.h"
#include "foundation/StringList.h"
#include "document/EtikettenBlatt.h"

#include "TestSupport.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace EtikettenPoolTest {

namespace {

// A rectangular A4 sheet.
std::unique_ptr<TEtikettenBlatt> Blatt(float Breite, int32_t Spalten, bool Standard)
{
    // Widths are in tenths of a millimetre: 700 is listed as 70,00 mm. Fields not set here keep
    // the constructor's defaults, such as the height that the lists show as 41,00 mm.
    auto B = std::make_unique<TEtikettenBlatt>(nullptr, Standard);
    B->FEtikett1->FBreite = Breite;
    B->FEtikett1->FSpalten = Spalten;
    return B;
}

// Version changes just the number in the header; the sheets are written by the current _Write
// whatever it says. The sheets keep the order given, so a caller comparing the result with a saved
// file has to pass them in catalogue order.
QByteArray KatalogDatei(int32_t Version, const std::vector<const TEtikettenBlatt*>& Blaetter)
{
    return WrittenBytes([&](TWriter& W) {
        W.WriteString(QStringLiteral("@@YOQ@@"));
        W.WriteInteger(Version);
        for (const TEtikettenBlatt* B : Blaetter) {
            W.WriteBoolean(true);
            B->_Write(W);
        }
        // A true announces each sheet and this false closes the list. No count is stored, so even
        // a file cut exactly behind a sheet is noticed by the missing flag.
        W.WriteBoolean(false);
    });
}

// The file carries two version numbers, one for the list and one for the sheet records in it, and
// either can be too new on its own. Each name is followed by the full sheet, not by a reference
// into the catalogue.
QByteArray FavoritenDatei(int32_t ListVersion, int32_t SatzVersion,
                          const std::vector<std::pair<QString, const TEtikettenBlatt*>>& Favoriten)
{
    return WrittenBytes([&](TWriter& W) {
        W.WriteString(QStringLiteral("@@YOQFAV@@"));
        W.WriteInteger(ListVersion);
        W.WriteInteger(SatzVersion);
        for (const auto& [Name, B] : Favoriten) {
            W.WriteBoolean(true);
            W.WriteString(Name);
            B->_Write(W);
        }
        W.WriteBoolean(false);
    });
}

// Creates the folders on the way and replaces an existing file, since opening for writing
// truncates it. A failed ASSERT leaves just this function and the caller goes on. The data is
// flushed when F is destroyed at the return.
void Lege(const QString& Datei, const QByteArray& Daten)
{
    QDir().mkpath(QFileInfo(Datei).absolutePath());
    QFile F(Datei);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(Daten);
}

QByteArray Inhalt(const QString& Datei)
{
    QFile F(Datei);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

QString Umbruch(const char* Text)
{
    return QString::fromUtf8(Text).replace(u'|', u'\r');
}

// Googletest builds the fixture anew for each test, so each starts with an empty folder and its
// own sheets. The cases of one test share both, which is why the loops that lay files clear the
// folder first.
class Etikettenkatalog : public ::testing::Test
{
protected:
    QTemporaryDir Dir;
    TEtikettenDateien Dateien;
    // Sheets to build files from: A and B standard, C and D user sheets.
    std::unique_ptr<TEtikettenBlatt> A = Blatt(700, 3, true), B = Blatt(1050, 2, true);
    std::unique_ptr<TEtikettenBlatt> C = Blatt(600, 3, false), D = Blatt(500, 4, false);

    Etikettenkatalog()
    {
        const QString P = Dir.path();
        Dateien.Standard = P + QStringLiteral("/daten/StdEtiketten.yoq");
        Dateien.Installiert = P + QStringLiteral("/programm/StdEtiketten.yoq");
        Dateien.Anwender = P + QStringLiteral("/dokumente/AnwEtiketten.yoq");
        Dateien.Favoriten = P + QStringLiteral("/lokal/FavEtiketten.yoq");
        Dateien.AltListe = P + QStringLiteral("/daten/Etiketten-Layout.tuq");
        Dateien.AltListeAlt = P + QStringLiteral("/programm/Etiketten-Layout.tuq");
    }
};

TEST_F(Etikettenkatalog, WithoutFilesTheUserFileIsWrittenEmpty)
{
    TEtikettenPool Pool(Dateien);
    EXPECT_TRUE(Pool.Load());
    EXPECT_EQ(Pool.LastError(), QString());
    EXPECT_EQ(Pool.Count(), 0);
    // Spelled out byte by byte, this pins the format itself. Comparisons with KatalogDatei use the
    // same writer on both sides, and a change there would alter both alike.
    EXPECT_EQ(Hex(Inhalt(Dateien.Anwender)),
              Hex(Bytes({0x06, 0x07, '@', '@', 'Y', 'O', 'Q', '@', '@', 0x02, 0x04, 0x08})));
    EXPECT_FALSE(QFileInfo::exists(Dateien.Standard));
}

TEST_F(Etikettenkatalog, UserSheetsEqualToStandardOnesAreSkippedAndEachFileKeepsItsKind)
{
    Lege(Dateien.Standard, KatalogDatei(4, {A.get(), B.get()}));
    // Has B's measures but is marked as a user sheet. The mark does not count when sheets are
    // compared, so the load drops this copy and keeps the standard one: four records in two files
    // give three sheets.
    const auto BAlsAnwender = std::make_unique<TEtikettenBlatt>(B.get(), false);
    Lege(Dateien.Anwender, KatalogDatei(4, {BAlsAnwender.get(), C.get()}));
    TEtikettenPool Pool(Dateien);
    ASSERT_TRUE(Pool.Load());
    ASSERT_EQ(Pool.Count(), 3);
    EXPECT_TRUE(Pool.FindBlatt(B.get())->FStdEtikett);

    TStringList Liste;
    Pool.FillStrings(&Liste);
    ASSERT_EQ(Liste.Count(), 3);
    EXPECT_EQ(Liste.Strings(0), QStringLiteral("1:DIN A4: Rechteck: 60,00 × 41,00 mm"));
    EXPECT_EQ(Liste.Strings(1), QStringLiteral("1:DIN A4: Rechteck: 70,00 × 41,00 mm (S)"));
    EXPECT_EQ(Liste.Objects(1), Pool.FindBlatt(A.get()));

    // A new user sheet goes into the user file only, in catalogue order.
    const QByteArray Standard = Inhalt(Dateien.Standard);
    // AddEtikett saves at once. The file is written from memory, so the copy of B that the load
    // skipped vanishes from it, and D with its width of 500 lands before C with 600.
    Pool.AddEtikett(std::make_unique<TEtikettenBlatt>(D.get(), false), false);
    EXPECT_EQ(Hex(Inhalt(Dateien.Anwender)), Hex(KatalogDatei(4, {D.get(), C.get()})));
    EXPECT_EQ(Inhalt(Dateien.Standard), Standard);
}

enum TDatei
{
    dStandard,
    dAnwender,
    dFavoriten
};

TEST_F(Etikettenkatalog, DamagedForeignAndNewerFilesAreRejected)
{
    const QByteArray Ganz = KatalogDatei(4, {A.get(), B.get()});
    const QString Version5 = Umbruch("Datei hat eine Versions-Nummer von 5,|dieses Programm kann aber nur "
                                     "Datei bis zur Version 4 verarbeiten.");
    const QString Lesefehler = Umbruch("Lesefehler!|Es könnte sein, dass die Datei beschädigt ist.");
    const QString Fremd = QStringLiteral("Datei ist keine Etiketten-Layout-Datei");
    // The record is well formed and just its column count is out of range. The reader has to
    // refuse the value itself, and reports it like a damaged file.
    auto Riesig = std::make_unique<TEtikettenBlatt>(A.get(), true);
    Riesig->FEtikett1->FSpalten = 100000;
    struct TFall
    {
        const char* Name;
        TDatei Datei;
        QByteArray Daten;
        QString Fehler;
        int32_t Blaetter; // in the catalogue afterwards
    };
    // Sheets read before an error stay in the catalogue. The cut of 20 bytes falls into B, so A
    // remains: 1. In the case with the huge sheet, A comes from the standard file and C precedes
    // the error: 2. A refused header adds nothing. The cut favourite would have brought in C, but
    // an incomplete record does not, hence 1.
    const TFall Faelle[] = {
        {"catalogue of version 5", dStandard, KatalogDatei(5, {A.get()}), Version5, 0},
        {"user file of version 5", dAnwender, KatalogDatei(5, {C.get()}), Version5, 1},
        {"foreign magic", dStandard, KatalogDatei(4, {}).replace("@@YOQ@@", "@@XYZ@@"), Fremd, 0},
        {"not a string first", dAnwender, Bytes({0x02, 0x04, 0x08}), Fremd, 1},
        {"cut after the first sheet", dStandard, Ganz.left(Ganz.size() - 20), Lesefehler, 1},
        {"a hundred thousand columns", dAnwender, KatalogDatei(4, {C.get(), Riesig.get()}), Lesefehler, 2},
        {"favourites list of version 2", dFavoriten, FavoritenDatei(2, 4, {{QStringLiteral("X"), A.get()}}),
         Umbruch(
             "Datei hat eine Versions-Nummer von 2,|dieses Programm kann aber nur Datei bis zur Version 1 "
             "verarbeiten."),
         1},
        {"favourites with records of version 5", dFavoriten, FavoritenDatei(1, 5, {}), Version5, 1},
        {"favourites foreign", dFavoriten, KatalogDatei(4, {}), Fremd, 1},
        {"favourites cut", dFavoriten, FavoritenDatei(1, 4, {{QStringLiteral("X"), C.get()}}).chopped(3),
         Lesefehler, 1},
    };
    for (const TFall& F : Faelle) {
        SCOPED_TRACE(F.Name);
        QDir(Dir.path()).removeRecursively();
        if (F.Datei != dStandard)
            Lege(Dateien.Standard, KatalogDatei(4, {A.get()}));
        const QString Pfad = F.Datei == dStandard   ? Dateien.Standard
                             : F.Datei == dAnwender ? Dateien.Anwender
                                                    : Dateien.Favoriten;
        Lege(Pfad, F.Daten);
        TEtikettenPool Pool(Dateien);
        TFavoritenPool Favoriten(Pool, Dateien.Favoriten);
        const bool Geladen = Pool.Load();
        if (F.Datei == dFavoriten) {
            ASSERT_TRUE(Geladen);
            EXPECT_FALSE(Favoriten.Load());
            EXPECT_EQ(Favoriten.LastError(), F.Fehler);
        } else {
            EXPECT_FALSE(Geladen);
            EXPECT_EQ(Pool.LastError(), F.Fehler);
        }
        EXPECT_EQ(Pool.Count(), F.Blaetter);
        // A load may write the user file, as it does when there is none. Doing so after an error
        // would destroy sheets that could not be read.
        EXPECT_EQ(Inhalt(Pfad), F.Daten);
    }
}

TEST_F(Etikettenkatalog, AfterAFailedLoadChangesLeaveTheFileAlone)
{
    // C is whole and D lacks its end, so a load yields one sheet and then fails. Saving from that
    // state would replace the file by a shorter list.
    const QByteArray Kaputt = KatalogDatei(4, {C.get(), D.get()}).chopped(5);
    struct TFall
    {
        const char* Name;
        TDatei Datei;                                                    // the damaged file
        std::function<void(TEtikettenPool&, TFavoritenPool&)> Aenderung; // after loading both
    };
    const auto NeuerAnwender = [](TEtikettenPool& P, TFavoritenPool&) {
        P.AddEtikett(Blatt(400, 2, false), false);
    };
    // In the second case the standard file is damaged and a user sheet is added. The user file has
    // not been read by then, so writing it would leave just the new sheet and lose C. A damaged
    // standard file therefore has to block the writing of both catalogue files.
    const TFall Faelle[] = {
        {"damaged standard file, new standard sheet", dStandard,
         [](TEtikettenPool& P, TFavoritenPool&) { P.AddEtikett(Blatt(400, 2, true), true); }},
        {"damaged standard file leaves the user file unread", dStandard, NeuerAnwender},
        {"damaged user file, new user sheet", dAnwender, NeuerAnwender},
        {"damaged user file, a layout's sheet", dAnwender,
         [](TEtikettenPool& P, TFavoritenPool&) {
             TEtikettenBlatt Default;
             TEtikettenPoolKatalog(P, Default).FindOrAdd(Blatt(400, 2, false));
         }},
        {"damaged favourites, new favourite", dFavoriten,
         [](TEtikettenPool& P, TFavoritenPool& F) {
             F.AddBlatt(std::make_unique<TFavoritenBlatt>(QStringLiteral("Neu"), P.Items(0)));
         }},
    };
    for (const TFall& F : Faelle) {
        SCOPED_TRACE(F.Name);
        QDir(Dir.path()).removeRecursively();
        Lege(Dateien.Standard, KatalogDatei(4, {A.get()}));
        Lege(Dateien.Anwender, KatalogDatei(4, {C.get()}));
        Lege(Dateien.Favoriten, FavoritenDatei(1, 4, {{QStringLiteral("Alt"), A.get()}}));
        const QString Pfad = F.Datei == dStandard   ? Dateien.Standard
                             : F.Datei == dAnwender ? Dateien.Anwender
                                                    : Dateien.Favoriten;
        // The favourites need damaged bytes of their own: Kaputt begins with the catalogue's magic
        // string and would be refused as a foreign file, not as a damaged one.
        Lege(Pfad, F.Datei == dFavoriten ? FavoritenDatei(1, 4, {{QStringLiteral("Alt"), A.get()}}).chopped(4)
                                         : Kaputt);
        const QByteArray Standard = Inhalt(Dateien.Standard), Anwender = Inhalt(Dateien.Anwender),
                         Favoriten = Inhalt(Dateien.Favoriten);
        TEtikettenPool Pool(Dateien);
        TFavoritenPool Fav(Pool, Dateien.Favoriten);
        Pool.Load();
        Fav.Load();
        // Counted after the load, because sheets read ahead of the damage are already in the pool
        // and must not pass for the change.
        const int32_t Vorher = Pool.Count();
        F.Aenderung(Pool, Fav);
        EXPECT_EQ(Inhalt(Dateien.Standard), Standard);
        EXPECT_EQ(Inhalt(Dateien.Anwender), Anwender);
        EXPECT_EQ(Inhalt(Dateien.Favoriten), Favoriten);
        // The change itself is kept for this run.
        EXPECT_TRUE(Pool.Count() > Vorher || Fav.Count() > 0);
    }
}

TEST_F(Etikettenkatalog, Favourites)
{
    Lege(Dateien.Standard, KatalogDatei(4, {A.get(), B.get()}));
    TEtikettenPool Pool(Dateien);
    ASSERT_TRUE(Pool.Load());
    TEtikettenBlatt* KA = Pool.FindBlatt(A.get());
    TEtikettenBlatt* KB = Pool.FindBlatt(B.get());
    {
        TFavoritenPool Fav(Pool, Dateien.Favoriten);
        ASSERT_TRUE(Fav.Load());
        // A new favourite goes to the front: adding Adressen and then Büro gives Büro, Adressen,
        // in the file as well. AddBlatt takes over the object and returns a pointer to it, which
        // serves below for moving, renaming and deleting.
        TFavoritenBlatt* Adressen =
            Fav.AddBlatt(std::make_unique<TFavoritenBlatt>(QStringLiteral("Adressen"), KA));
        TFavoritenBlatt* Buero = Fav.AddBlatt(std::make_unique<TFavoritenBlatt>(QStringLiteral("Büro"), KB));
        EXPECT_EQ(
            Hex(Inhalt(Dateien.Favoriten)),
            Hex(FavoritenDatei(1, 4, {{QStringLiteral("Büro"), KB}, {QStringLiteral("Adressen"), KA}})));
        // Names are compared without regard to case, umlauts included, and as a whole: Bür does
        // not find Büro.
        EXPECT_EQ(Fav.FindName(QStringLiteral("BÜRO")), Buero);
        EXPECT_EQ(Fav.FindName(QStringLiteral("Bür")), nullptr);
        EXPECT_EQ(Fav.FindBlatt(A.get()), Adressen);
        Fav.MoveToFirst(Adressen);
        // The new name is set on the favourite, not through the list, yet the file holds it and
        // the new order without a separate save.
        Buero->SetName(QStringLiteral("Ablage"));
        EXPECT_EQ(Fav.FindName(QStringLiteral("ablage")), Buero);
        EXPECT_EQ(
            Hex(Inhalt(Dateien.Favoriten)),
            Hex(FavoritenDatei(1, 4, {{QStringLiteral("Adressen"), KA}, {QStringLiteral("Ablage"), KB}})));
        Fav.DelBlatt(Adressen);
        EXPECT_EQ(Fav.Count(), 1);
        EXPECT_EQ(Pool.FindBlatt(A.get()), KA);
    }
    // A favourite of a sheet the catalogue lacks brings it in as a user sheet.
    Lege(Dateien.Favoriten,
         FavoritenDatei(1, 4, {{QStringLiteral("Neu"), C.get()}, {QStringLiteral("Alt"), A.get()}}));
    // Loading keeps the file's order, Neu before Alt, where AddBlatt would put the later one in
    // front. The stored record of A is matched with the sheet in the pool, and the favourite
    // points to that sheet instead of a second copy.
    TFavoritenPool Fav(Pool, Dateien.Favoriten);
    ASSERT_TRUE(Fav.Load());
    ASSERT_EQ(Fav.Count(), 2);
    EXPECT_EQ(Fav.Blatt(1)->Blatt(), KA);
    EXPECT_EQ(Fav.Blatt(0)->Blatt(), Pool.FindBlatt(C.get()));
    EXPECT_FALSE(Fav.Blatt(0)->Blatt()->FStdEtikett);
    EXPECT_EQ(Hex(Inhalt(Dateien.Anwender)), Hex(KatalogDatei(4, {C.get()})));
    TStringList Namen;
    Fav.FillStrings(&Namen);
    ASSERT_EQ(Namen.Count(), 2);
    EXPECT_EQ(Namen.Strings(0), QStringLiteral("Neu"));
}

// A sheet record of version 2: two ignored integers and strings, then whole numbers for lengths.
void AltSatz(TWriter& W, int32_t Breite)
{
    W.WriteInteger(0);
    W.WriteInteger(0);
    W.WriteString(QStringLiteral("Hersteller"));
    W.WriteString(QStringLiteral("1234"));
    for (int32_t V : {1, 2970, 2100, 0, 0})
        W.WriteInteger(V);
    // Breite is the second number of this group and comes back from the import as FBreite with the
    // same value, so the unit is the same and just the type differs.
    for (int32_t V : {410, Breite, 50, 0, 2, 0, 7, 0})
        W.WriteInteger(V);
    W.WriteBoolean(false);
    for (int32_t V : {410, 600, 0, 0, 0})
        W.WriteInteger(V);
    W.WriteBoolean(true);
}

QByteArray AltListe(int32_t Version, const std::vector<int32_t>& Breiten)
{
    return WrittenBytes([&](TWriter& W) {
        W.WriteString(QStringLiteral("@@YOQ@@"));
        W.WriteInteger(Version);
        W.WriteInteger(0);
        W.WriteInteger(2);
        for (int32_t I = 0; I < 2; ++I) {
            W.WriteInteger(I);
            W.WriteString(QStringLiteral("Hersteller"));
        }
        W.WriteInteger(0);
        // The count comes ahead of the records, with no flags between them and no closing mark,
        // unlike KatalogDatei. A cut therefore shows only when a read runs into the end of the
        // data.
        W.WriteInteger(int32_t(Breiten.size()));
        for (int32_t Breite : Breiten) {
            W.WriteInteger(1);
            W.WriteInteger(2);
            W.WriteString(QStringLiteral("Name"));
            AltSatz(W, Breite);
        }
    });
}

TEST_F(Etikettenkatalog, LegacyListIsImportedOnceAsUserSheets)
{
    const QByteArray Zwei = AltListe(2, {700, 640, 700});
    struct TFall
    {
        const char* Name;
        bool AmAltenOrt;
        QByteArray Daten;
        std::vector<float> Breiten; // of the user sheets afterwards
    };
    // A bad legacy list does not make the load fail. Zwei holds 700 twice and the import keeps
    // one, sorted behind 640. The cut of 30 bytes hits just the repeated 700 at the end and so
    // changes nothing. A cut in the only record, like version 3, imports nothing and leaves an
    // empty user file.
    const TFall Faelle[] = {
        {"in the standard folder", false, Zwei, {640, 700}},
        {"only where the older installation kept it", true, Zwei, {640, 700}},
        {"of version 3", false, AltListe(3, {700}), {}},
        {"cut in the last sheet", false, Zwei.left(Zwei.size() - 30), {640, 700}},
        {"cut in the first sheet", false, AltListe(2, {700}).chopped(10), {}},
    };
    for (const TFall& F : Faelle) {
        SCOPED_TRACE(F.Name);
        QDir(Dir.path()).removeRecursively();
        Lege(F.AmAltenOrt ? Dateien.AltListeAlt : Dateien.AltListe, F.Daten);
        TEtikettenPool Pool(Dateien);
        EXPECT_TRUE(Pool.Load());
        std::vector<float> Breiten;
        std::vector<const TEtikettenBlatt*> Blaetter;
        for (int32_t I = 0; I < Pool.Count(); ++I) {
            EXPECT_FALSE(Pool.Items(I)->FStdEtikett);
            Breiten.push_back(Pool.Items(I)->FEtikett1->FBreite);
            Blaetter.push_back(Pool.Items(I));
        }
        EXPECT_EQ(Breiten, F.Breiten);
        EXPECT_EQ(Hex(Inhalt(Dateien.Anwender)), Hex(KatalogDatei(4, Blaetter)));
        // In the case of the older place nothing was laid at this path. It holds the data now
        // because the load has copied the list here.
        EXPECT_EQ(Inhalt(Dateien.AltListe), F.Daten);
    }
}

TEST_F(Etikettenkatalog, MigrationCopiesOnlyWhereNothingIsYet)
{
    const QString Alt = QFileInfo(Dateien.Standard).absolutePath();
    Lege(Alt + QStringLiteral("/AnwEtiketten.yoq"), "alt-anw");
    Lege(Alt + QStringLiteral("/FavEtiketten.yoq"), "alt-fav");
    Lege(Dateien.Favoriten, "neu-fav");
    // The contents are not a catalogue, so the files are copied as bytes without being read. The
    // favourites already have a file in their place, and it wins over the one beside the standard
    // file.
    MigrateEtikettenDateien(Dateien);
    EXPECT_EQ(Inhalt(Dateien.Anwender), "alt-anw");
    EXPECT_EQ(Inhalt(Dateien.Favoriten), "neu-fav");
}

TEST_F(Etikettenkatalog, TheLayoutFindsItsSheetOrAddsItAsAUserSheet)
{
    Lege(Dateien.Standard, KatalogDatei(4, {A.get()}));
    InitEtikettenPools(Dateien);
    TEtikettenKatalog* Katalog = EtikettenKatalog();
    ASSERT_NE(Katalog, nullptr);
    ASSERT_TRUE(EtikettenPool()->Load());
    EXPECT_EQ(Katalog->DefaultBlatt(), DefaultEtikettenBlatt());

    // Gleich is a separate object with A's measures. FindOrAdd takes it over but answers with the
    // pool's own sheet, so a caller has to go on with the returned pointer.
    std::unique_ptr<TEtikettenBlatt> Gleich = Katalog->NeuesBlatt();
    Gleich->Assign(*A);
    EXPECT_EQ(Katalog->FindOrAdd(std::move(Gleich)), EtikettenPool()->FindBlatt(A.get()));
    std::unique_ptr<TEtikettenBlatt> Neu = Katalog->NeuesBlatt();
    Neu->Assign(*C);
    // Even a sheet marked as standard is taken in as a user sheet when a layout brings it along,
    // and is saved in the user file.
    Neu->FStdEtikett = true;
    TEtikettenBlatt* Aufgenommen = Katalog->FindOrAdd(std::move(Neu));
    EXPECT_FALSE(Aufgenommen->FStdEtikett);
    EXPECT_EQ(Hex(Inhalt(Dateien.Anwender)), Hex(KatalogDatei(4, {C.get()})));

    DoneEtikettenPools();
    EXPECT_EQ(EtikettenKatalog(), nullptr);
    EXPECT_EQ(EtikettenPool(), nullptr);
}

// ---------------------------------------------------------------- the standard catalogue

TEST_F(Etikettenkatalog, TheStandardCatalogueLoadsWholeAndLiesOnItsPaper)
{
    // Nothing lies at the standard path, so the pool has to fall back on the installed file, the
    // only one written here.
    const int32_t N = StdKatalog::Schreibe(Dateien.Installiert);
    EXPECT_EQ(N, int32_t(StdKatalog::Blaetter().size()));
    TEtikettenPool Pool(Dateien);
    ASSERT_TRUE(Pool.Load());
    EXPECT_EQ(Pool.LastError(), QString());
    ASSERT_EQ(Pool.Count(), N);
    ASSERT_TRUE(Pool.Save(true));
    EXPECT_EQ(Inhalt(Dateien.Standard), Inhalt(Dateien.Installiert));

    for (int32_t I = 0; I < N; ++I) {
        const TEtikettenBlatt& B = *Pool.Items(I);
        SCOPED_TRACE(B.Bezeichnung().toStdString());
        EXPECT_TRUE(B.FStdEtikett);
        for (int32_t J = I + 1; J < N; ++J)
            EXPECT_NE(CompareEtikettenBlatt(&B, Pool.Items(J)), 0);
        const float W = float(B.FBlattBreite), H = float(B.FBlattHoehe);
        for (int32_t Art : {1, 2})
            for (const TEtiPosition& P : B.GetPositionen(Art)) {
                EXPECT_GE(P.Rect.X, -0.01f);
                EXPECT_GE(P.Rect.Y, -0.01f);
                EXPECT_LE(P.Rect.X + P.Rect.Width, W + 0.01f);
                EXPECT_LE(P.Rect.Y + P.Rect.Height, H + 0.01f);
            }
        // With a single kind the grid has to be centred, so that opposite margins are equal. For
        // example, a grid 1900 wide at x = 100 on paper of 2100 leaves 2100 - 2000 = 100 on the
        // right.
        if (!B.HatZweiEtiArten()) {
            const TGPRectF G = B.FEtikett1->GetBereich();
            EXPECT_NEAR(G.X, W - (G.X + G.Width), 0.01f);
            EXPECT_NEAR(G.Y, H - (G.Y + G.Height), 0.01f);
        }
    }
}

TEST_F(Etikettenkatalog, TheWizardListsOfTheStandardCatalogue)
{
    StdKatalog::Schreibe(Dateien.Installiert);
    TEtikettenPool Pool(Dateien);
    ASSERT_TRUE(Pool.Load());
    // Except for the paper sizes, the lists are filtered by a template sheet. The row list depends
    // on its column count: three columns leave 7 and 8 rows.
    TEtikettenBlatt A4Rechteck;
    A4Rechteck.FEtikett1->FSpalten = 3;
    TEtikettenBlatt A4Kreis;
    A4Kreis.SetEtikettenTyp(etKreis);
    A4Kreis.FEtikett1->FSpalten = 5;
    A4Kreis.FEtikett1->FReihen = 7;
    struct TFall
    {
        const char* Name;
        std::function<void(TStrings*)> Fill;
        QStringList Texte;
    };
    const TFall Faelle[] = {
        {"free sizes", [&](TStrings* S) { Pool.FillBlattFormate(S); }, {QStringLiteral("215,9 × 279,4")}},
        {"shapes on A4",
         [&](TStrings* S) { Pool.FillEtikettenTypen(S, &A4Rechteck); },
         {QStringLiteral("rechteckige Form, alle Etiketten gleich"),
          QStringLiteral("rechteckige Form, zwei Etikettenarten"),
          QStringLiteral("abgerundete Form, alle Etiketten gleich"), QStringLiteral("runde Form"),
          QStringLiteral("ovale Form"), QStringLiteral("CD-Etiketten"),
          QStringLiteral("Etiketten für Orderrücken")}},
        {"columns of rectangles",
         [&](TStrings* S) { Pool.FillSpalten(S, &A4Rechteck); },
         {"1", "2", "3", "4", "5"}},
        {"rows of three columns", [&](TStrings* S) { Pool.FillReihen(S, &A4Rechteck); }, {"7", "8"}},
        {"circles 5 × 7",
         [&](TStrings* S) {
             Pool.FillEtiMasse(S, &A4Kreis);
             // FillEtiMasse leaves the text empty and hands over the sheet as the object, so the
             // case appends each description to make it comparable. N is fixed before the loop
             // because the loop lengthens the list, and the added entries have no sheet to
             // describe.
             for (int32_t I = 0, N = S->Count(); I < N; ++I)
                 S->AddObject(static_cast<TEtikettenBlatt*>(S->Objects(I))->Bezeichnung(), nullptr);
         },
         {"", "DIN A4: Kreisförmig: Ø 37,0 mm"}},
    };
    for (const TFall& F : Faelle) {
        SCOPED_TRACE(F.Name);
        TStringList Liste;
        // Fill has to empty the list first; this entry would otherwise turn up in the comparison.
        Liste.AddObject(QStringLiteral("vorher"), nullptr);
        F.Fill(&Liste);
        QStringList Texte;
        for (int32_t I = 0; I < Liste.Count(); ++I)
            Texte << Liste.Strings(I);
        EXPECT_EQ(Texte, F.Texte);
    }
}

TEST_F(Etikettenkatalog, SheetsOfOneGridSortByTheirMeasuresInWholeTenths)
{
    // The catalogue orders these C, A, B, D; the measures differ first in the left margin, then
    // in the width rounded to whole tenths.
    const auto Neu = [](float Breite, float RandLinks, float HorzAbst) {
        auto B = Blatt(Breite, 2, false);
        B->FEtikett1->FRandLinks = RandLinks;
        B->FEtikett1->FHorzAbst = HorzAbst;
        return B;
    };
    TEtikettenPool Pool(Dateien);
    ASSERT_TRUE(Pool.Load());
    TEtikettenBlatt* A = Pool.AddEtikett(Neu(500, 50, 10), false);
    TEtikettenBlatt* B = Pool.AddEtikett(Neu(500, 40, 20), false);
    TEtikettenBlatt* C = Pool.AddEtikett(Neu(499.8f, 60, 0), false);
    TEtikettenBlatt* D = Pool.AddEtikett(Neu(600, 0, 0), false);
    TStringList Liste;
    Pool.FillEtiMasse(&Liste, A);
    ASSERT_EQ(Liste.Count(), 4);
    // The width of 499.8 rounds to 500, so B, A and C count as equally wide and follow their left
    // margins of 40, 50 and 60. D is 600 wide and comes last in spite of its margin of 0. The gaps
    // of 20, 10 and 0 run the other way, so they must not be compared before the margin.
    EXPECT_EQ(Liste.Objects(0), B);
    EXPECT_EQ(Liste.Objects(1), A);
    EXPECT_EQ(Liste.Objects(2), C);
    EXPECT_EQ(Liste.Objects(3), D);
}

} // namespace

} // namespace EtikettenPoolTest
