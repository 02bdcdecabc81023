// The catalogue of label sheets (the standard sheets shipped with the program and the user's own),
// the favourites that name catalogue sheets, and their files.
#pragma once

#include "document/LabelSheet.h"
#include "foundation/ObjPool.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

class TEtikettenBlatt;
class TFavoritenPool;
class TStrings;

// The files of the catalogue and the favourites.
struct TEtikettenDateien
{
    // "StdEtiketten.yoq": the standard sheets; written when a standard sheet is added or changed.
    QString Standard;
    // The standard file shipped with the program, read while there is no Standard.
    QString Installiert;
    // "AnwEtiketten.yoq": the user's sheets.
    QString Anwender;
    // "FavEtiketten.yoq".
    QString Favoriten;
    // "Etiketten-Layout.tuq" in the standard file's folder, and where an older installation kept it.
    QString AltListe;
    QString AltListeAlt;
};

// The files in the program's folders.
TEtikettenDateien ProgEtikettenDateien();
// Before anything is loaded: a user or favourites file left in the standard file's folder by an
// older version is copied to its place when that place holds none.
void MigrateEtikettenDateien(const TEtikettenDateien& Dateien);

// Load error codes.
constexpr int32_t EtiLoadOk = 0;
constexpr int32_t EtiLoadKeineDatei = 2;
constexpr int32_t EtiLoadVersion = 3;
constexpr int32_t EtiLoadLesefehler = 4;
// The message of a load error code, empty for 0; code 3 names the version found and the highest one read.
QString EtiLoadErrorText(int32_t Code, int32_t Version = 0, int32_t MaxVersion = EtiRecordVersion);

// Writes a catalogue file of these sheets in their order, through a temporary file that replaces
// the file only when it is complete. EFileError when it cannot be written.
void SaveEtikettenDatei(const QString& Datei, const std::vector<const TEtikettenBlatt*>& Blaetter);

// Every label sheet the program knows, sorted by CompareEtikettenBlatt; it owns them. A file is
// only ever rewritten after it was read completely in this run (or found missing), so a damaged
// file stays as it is.
// The catalogue queries' steps: the same paper (endless paper by format and orientation only, as it
// follows its labels), then the same shape, columns and rows.
bool GleichesPapier(const TEtikettenBlatt& A, const TEtikettenBlatt& B);
bool GleicheForm(const TEtikettenBlatt& A, const TEtikettenBlatt& B);
bool GleicheSpalten(const TEtikettenBlatt& A, const TEtikettenBlatt& B);
bool GleicheReihen(const TEtikettenBlatt& A, const TEtikettenBlatt& B);
// Orders by label 1's measures, each difference rounded to whole tenths of a millimetre; the first
// difference decides.
bool KleinereMasse(const TEtikettenBlatt* A, const TEtikettenBlatt* B);

class TEtikettenPool
{
public:
    explicit TEtikettenPool(TEtikettenDateien Dateien);
    ~TEtikettenPool();
    TEtikettenPool(const TEtikettenPool&) = delete;
    TEtikettenPool& operator=(const TEtikettenPool&) = delete;

    const TEtikettenDateien& Dateien() const { return FDateien; }
    QString LastError() const { return FLastError; }
    int32_t Count() const { return FBlaetter.Count(); }
    TEtikettenBlatt* Items(int32_t Index) const { return FBlaetter.Items(Index); }

    // The standard file, then the user file or, when there is none, the sheets of the legacy list.
    // False with LastError when a file could not be read; the user file then stays unread.
    bool Load();
    // Rewrites the standard or the user file with the sheets of that kind. False, and nothing
    // written, when that file was not read completely; EFileError when it cannot be written.
    bool Save(bool Standard);
    // Takes the sheet (its StdEtikett set by the caller) and saves that file.
    TEtikettenBlatt* AddEtikett(std::unique_ptr<TEtikettenBlatt> Etikett, bool Standard);
    TEtikettenBlatt* FindBlatt(const TEtikettenBlatt* Blatt) const;
    // Restores the order after a sheet's values were changed in place.
    void Umsortieren() { FBlaetter.Sort(); }
    // Appends "format:name" with " (S)" for standard sheets, the sheet as object.
    void FillStrings(TStrings* Strings) const;

    // The wizard's lists of the distinct values among the sheets that match AuswInfo so far,
    // sorted by their objects.
    void FillBlattFormate(TStrings* Strings) const;
    void FillEtikettenTypen(TStrings* Strings, const TEtikettenBlatt* AuswInfo) const;
    void FillSpalten(TStrings* Strings, const TEtikettenBlatt* AuswInfo) const;
    void FillReihen(TStrings* Strings, const TEtikettenBlatt* AuswInfo) const;
    void FillEtiMasse(TStrings* Strings, const TEtikettenBlatt* AuswInfo) const;

private:
    friend class TFavoritenPool;

    // Adds a copy of each sheet of the file that has no equal; the result is the load error code,
    // Version the version found. Gelesen: the file is missing or was read to its end.
    int32_t ReadFile(const QString& Datei, bool Standard, bool& Gelesen, int32_t& Version);
    void ImportAltListe();
    // Adds without saving.
    TEtikettenBlatt* Aufnehmen(std::unique_ptr<TEtikettenBlatt> Etikett);

    TEtikettenDateien FDateien;
    TObjPool<TEtikettenBlatt> FBlaetter;
    QString FLastError;
    // Read completely in this run (or missing): the standard and the user file.
    bool FStdGelesen = false;
    bool FAnwGelesen = false;
};

// A favourite: a name for a catalogue sheet it does not own.
class TFavoritenBlatt
{
public:
    TFavoritenBlatt(const QString& Name, TEtikettenBlatt* Blatt);

    QString Name() const { return FName; }
    // A different name re-sorts the name list and saves the favourites.
    void SetName(const QString& Value);
    TEtikettenBlatt* Blatt() const { return FBlatt; }
    // True, the name and the sheet record.
    void _Write(TWriter& Writer) const;

private:
    friend class TFavoritenPool;

    QString FName;
    TEtikettenBlatt* FBlatt;
    TFavoritenPool* FOwner = nullptr;
};

// The favourites, most recently used first; they own their favourites, never the sheets.
class TFavoritenPool
{
public:
    TFavoritenPool(TEtikettenPool& Katalog, QString Datei);
    ~TFavoritenPool();
    TFavoritenPool(const TFavoritenPool&) = delete;
    TFavoritenPool& operator=(const TFavoritenPool&) = delete;

    int32_t Count() const { return FPool.Count(); }
    TFavoritenBlatt* Blatt(int32_t Idx) const { return FPool.Items(Idx); }
    QString LastError() const { return FLastError; }

    // A sheet not in the catalogue joins it as a user sheet. False with LastError on a bad file.
    bool Load();
    // False, and nothing written, when the file was not read completely in this run.
    bool Save();
    TFavoritenBlatt* AddBlatt(std::unique_ptr<TFavoritenBlatt> Blatt);
    void DelBlatt(TFavoritenBlatt* Blatt);
    void MoveToFirst(TFavoritenBlatt* Blatt);
    // The first favourite whose sheet equals Blatt.
    TFavoritenBlatt* FindBlatt(const TEtikettenBlatt* Blatt) const;
    // Regardless of case.
    TFavoritenBlatt* FindName(const QString& Name) const;
    // Clears and lists the names in list order, the favourites as objects.
    void FillStrings(TStrings* Strings) const;

private:
    friend class TFavoritenBlatt;

    // The load error code; Version and MaxVersion for the version message.
    int32_t ReadFile(int32_t& Version, int32_t& MaxVersion);
    void Umbenannt();

    TEtikettenPool& FKatalog;
    QString FDatei;
    TObjPool<TFavoritenBlatt> FPool;
    TObjPool<TFavoritenBlatt> FNamen;
    std::unique_ptr<TFavoritenBlatt> FKey;
    QString FLastError;
    bool FGelesen = false;
};

// The catalogue as the layout document asks it.
class TEtikettenPoolKatalog : public TEtikettenKatalog
{
public:
    TEtikettenPoolKatalog(TEtikettenPool& Pool, TEtikettenBlatt& Default) : FPool(Pool), FDefault(Default) {}
    std::unique_ptr<TEtikettenBlatt> NeuesBlatt() override;
    // A sheet that is not in the catalogue joins it as a user sheet.
    TEtikettenBlatt* FindOrAdd(std::unique_ptr<TEtikettenBlatt> Blatt) override;
    TEtikettenBlatt* DefaultBlatt() const override { return &FDefault; }

private:
    TEtikettenPool& FPool;
    TEtikettenBlatt& FDefault;
};

// The program's catalogue, favourites and default sheet; none before InitEtikettenPools.
TEtikettenPool* EtikettenPool();
TFavoritenPool* FavoritenPool();
TEtikettenBlatt* DefaultEtikettenBlatt();
// Program start: runs the migration, creates the three over these files and installs the
// catalogue for the layout document; loading is the start-up's. Done uninstalls and frees them.
void InitEtikettenPools(const TEtikettenDateien& Dateien);
void DoneEtikettenPools();
