#pragma once

// The program options: the options file, the recently used layouts and the favourite lists.
#include "foundation/ObjPool.h"

#include <QtCore/QDate>
#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QWidget;
class TMyMemIniFile;
class THashFileInfos;

// The key of a remembered file: lookup3 over the UTF-16LE bytes of the path as spelt, initial value 0.
int32_t FileHash(const QString& FileName);
// The hash as 8 upper-case hexadecimal digits.
QString HashKey(int32_t Hash);

// One remembered file.
class THashFileInfo
{
public:
    // Parses an entry line "HASH=path", or takes a plain path; a key that is no hexadecimal number or
    // is 0 gets the hash of the path.
    THashFileInfo(THashFileInfos* Parent, const QString& Filename);
    THashFileInfo(THashFileInfos* Parent, const THashFileInfo& Source);
    explicit THashFileInfo(THashFileInfos* Parent) : FParent(Parent) {}
    virtual ~THashFileInfo() = default;

    // Takes a plain path, "=" included, with its hash.
    void AssignPath(const QString& Path);

    QString Fullname() const { return FFilePath + FFilename + FFileSuffix; }

    THashFileInfos* FParent;
    int32_t FHashValue = 0;
    QString FFilename;   // without folder and extension
    QString FFileSuffix; // with its dot, lower case
    QString FFilePath;   // with its trailing "/"
};

// Remembered files of one section, sorted by hash.
class THashFileInfos
{
public:
    explicit THashFileInfos(const QString& Section);
    virtual ~THashFileInfos();
    THashFileInfos(const THashFileInfos&) = delete;
    THashFileInfos& operator=(const THashFileInfos&) = delete;

    virtual void BeginLoad();
    virtual void EndLoad();
    // Adds the file unless its hash is present.
    virtual void AddFile(const QString& Filename);
    // Takes the item unless its hash is present (then frees it); sets FChanged.
    virtual void AddItem(THashFileInfo* Item);
    virtual void DeleteFile(int32_t Hash);

    int32_t Count() const { return FHashes.Count(); }
    THashFileInfo* Items(int32_t Idx) const { return FHashes.Items(Idx); }
    // Removes and frees; does not set FChanged.
    virtual void Delete(int32_t Idx);
    THashFileInfo* FindFile(int32_t Hash) const;
    THashFileInfo* FindFile(const QString& Filename) const;
    bool HasFile(int32_t Hash) const { return FindFile(Hash) != nullptr; }
    bool HasFile(const QString& Filename) const { return FindFile(Filename) != nullptr; }
    // Whether the section exists; FChanged is false afterwards.
    virtual bool ReadSection();
    // Only when FChanged: the section anew, in hash order.
    virtual void WriteSection();

    const QString& Section() const { return FSection; }
    bool Changed() const { return FChanged; }
    // The options file the section lives in; none until the options are read.
    void SetIniFile(TMyMemIniFile* IniFile) { FIniFile = IniFile; }

protected:
    // The lines of the section, parsed, each hash once.
    std::vector<std::unique_ptr<THashFileInfo>> ParseSection() const;

    TObjPool<THashFileInfo> FHashes;
    QString FSection;
    bool FChanged = false;
    TMyMemIniFile* FIniFile = nullptr;

private:
    mutable THashFileInfo FKey;
};

// The recently used layouts, most recent first, at most HistoryMax.
class THistoryInfos : public THashFileInfos
{
public:
    static constexpr int32_t HistoryMax = 100;

    THistoryInfos();
    ~THistoryInfos() override;

    void BeginLoad() override;
    void EndLoad() override;
    // Moves a known file to the front (nothing written when it is there already), else inserts it
    // there and drops the least recent beyond HistoryMax; then rewrites the section.
    void AddFile(const QString& Filename) override;
    void AddItem(THashFileInfo* Item) override;
    void Delete(int32_t Index) override;
    void DeleteFile(int32_t Hash) override;
    // By recency.
    THashFileInfo* Infos(int32_t Idx) const { return FFiFo.Items(Idx); }
    // Lines of files that exist, in file order.
    bool ReadSection() override;
    // Erased, then one line per entry by recency.
    void WriteSection() override;

    // Makes the entry for a file added during the run.
    std::function<THashFileInfo*(THashFileInfos* Parent, const QString& Filename)> CreateInfo;

private:
    TObjPool<THashFileInfo> FFiFo;
};

class TProgOptionen
{
public:
    TProgOptionen();
    // Saves the options file.
    virtual ~TProgOptionen();
    TProgOptionen(const TProgOptionen&) = delete;
    TProgOptionen& operator=(const TProgOptionen&) = delete;

    // Opens the file on the first call and reads all values; returns whether the file existed.
    bool ReadOptions(const QString& FileName);
    void ReadOptUpdate();
    // "Status", "Main" and the changed favourite lists; does not save.
    virtual void WriteOptions();
    // The "Update" section, saved at once.
    void WriteOptUpdate();
    void WriteRootPath();
    int32_t ReadNewFunc() const;
    void WriteNewFunc(int32_t Value);
    void ReadFormState(QWidget* Form) const;
    void WriteFormState(const QWidget* Form);
    // Raises EFileError when the file cannot be written.
    void UpdateFile();

    void HistoryAdd(const QString& Filename);
    void HistoryDelete(int32_t Hash);
    void HistoryDelete(const QString& Filename);
    QString HistoryFileName(int32_t Idx) const;
    QString HistoryLastFile() const;
    // Up to 10 entries, from entry 1 when a layout is open, else from entry 0; false when there is
    // nothing to show.
    bool HistoryFillMenu(QMenu* MenuItem, const std::function<void(QAction*)>& ItemClick) const;

    bool TextureNotMarked(const QString& Texture) const;
    void TextureMark(const QString& Texture);

    TMyMemIniFile* OptFile() const { return FOptFile.get(); }
    THistoryInfos& History() { return *FHistory; }
    THashFileInfos& FavLayouts() { return *FFavLayouts; }
    THashFileInfos& FavImages() { return *FFavImages; }
    THashFileInfos& FavGraphics() { return *FFavGraphics; }
    THashFileInfos& FavTextures() { return *FFavTextures; }

    // Whether the main window shows a layout (its entry leads the history then).
    std::function<bool()> LayoutOpen;

    bool FBackupFile = false;
    bool FGalerieConfirm = false;
    QString FGSPath;
    bool FInternetConfirm = false;
    bool FWarnKeinDru = false;
    QString FUpdDownloadPath;
    uint8_t FUpdIntervall = 0;
    QDate FUpdLastSearch; // invalid: no check yet

    // Values of the main window and the dialogs kept here.
    // The draft view ("Entwurf") as the window last showed it.
    bool Entwurf = false;
    bool MarkInnere = false;
    bool Lineal = false;
    int32_t ProgrammStart = 0;
    float MoveSizeStep = 10;
    bool DlgAutoUpdate = false;
    // Folders, each ending with "/" when set.
    QString RootPath;
    QString DataPath;
    QString PicturePath;
    QString GraphicsPath;
    QString TexturePath;
    QString LayoutPath;
    QString OldDataPath;
    QString OldPicturePath;
    QString OldGraphicsPath;
    QString OldSymbolPath;
    QString OldTexturePath;
    QString OldLayoutPath;

protected:
    // All values of the file; a subclass reads its own after calling this.
    virtual void ReadValues();
    void ReadHistory();

    std::unique_ptr<TMyMemIniFile> FOptFile;
    std::unique_ptr<THistoryInfos> FHistory;
    std::unique_ptr<THashFileInfos> FFavLayouts;
    std::unique_ptr<THashFileInfos> FFavImages;
    std::unique_ptr<THashFileInfos> FFavGraphics;
    std::unique_ptr<THashFileInfos> FFavTextures;
};

// The program's options; a plain TProgOptionen until another instance is installed.
TProgOptionen& ProgOptionen();
// Installs the instance (the layout-specific options at start); none frees it, saving the file.
void SetProgOptionen(std::unique_ptr<TProgOptionen> Options);
