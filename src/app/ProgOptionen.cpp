/*
 * Keeps the program's options, the recent-file history and the lists of favourites, backed by one
 * ini file object. ReadOptions creates that object, hands it to the lists and fills the fields;
 * the write methods put values back into it, and UpdateFile saves it. The lists know a file by the
 * hash of its full path, which also serves as its key in the ini section. The history adds a
 * second list over the same items for their order, newest first. ProgOptionen creates the shared
 * instance on first use, and SetProgOptionen replaces it.
 */
#include "app/ProgOptionen.h"

#include "foundation/MyMemIniFile.h"
#include "document/Layers.h"
#include "foundation/Basics.h"
#include "foundation/DynStringTabs.h"
#include "foundation/ProgGlobals.h"
#include "foundation/widgets/IniWidgets.h"
#include "properties/DlgOptions.h"

#include <QtCore/QDebug>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

const QString SecStatus = QStringLiteral("Status");
const QString SecMain = QStringLiteral("Main");
const QString SecUpdate = QStringLiteral("Update");
const QString SecTexturen = QStringLiteral("Texturen");
const QString LayoutExt = QStringLiteral(".kvl");

// Compares instead of subtracting, since the difference of two hashes can overflow an int32_t.
int CompareHash(const THashFileInfo* Item, const THashFileInfo* Key)
{
    return Item->FHashValue < Key->FHashValue ? -1 : Item->FHashValue > Key->FHashValue ? 1 : 0;
}

// An empty folder stays empty, so callers can still test for a path that isn't set.
QString WithSlash(const QString& Folder)
{
    return Folder.isEmpty() ? Folder : AddTrailingChar(Folder, QLatin1Char('/'));
}

// The parent folder of the documents folder.
QString DocumentsParent()
{
    // "/home/u/Documents/" loses its trailing slash first and then gives "/home/u/". Without that
    // step the last slash found would be the trailing one and the folder itself would come back.
    QString dir = PersonalDir;
    while (dir.endsWith(QLatin1Char('/')) && dir.size() > 1)
        dir.chop(1);
    const qsizetype slash = dir.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : dir.left(slash + 1);
}

} // namespace

// Hashes the UTF-16 units low byte first, so "A" goes in as 41 00 on any machine. The comparison
// is by exact spelling, case included. The values are stored as keys in the ini file: changing the
// scheme would make stored entries unfindable by name.
int32_t FileHash(const QString& FileName)
{
    QByteArray bytes;
    bytes.reserve(FileName.size() * 2);
    for (const QChar ch : FileName) {
        bytes.append(static_cast<char>(ch.unicode() & 0xFF));
        bytes.append(static_cast<char>(ch.unicode() >> 8));
    }
    return static_cast<int32_t>(HashLittle(bytes.constData(), static_cast<size_t>(bytes.size()), 0));
}

QString HashKey(int32_t Hash)
{
    // The cast to unsigned keeps negative hashes at eight digits: -1 gives "FFFFFFFF", 255 gives
    // "000000FF".
    return QStringLiteral("%1").arg(static_cast<uint32_t>(Hash), 8, 16, QLatin1Char('0')).toUpper();
}

// THashFileInfo

THashFileInfo::THashFileInfo(THashFileInfos* Parent, const QString& Filename) : FParent(Parent)
{
    // Takes an ini line "hash=path" or a bare path. Only the first "=" separates, so a path in an
    // ini line may contain more of them. A key that is longer than eight characters or isn't
    // hexadecimal counts as 0, and the hash is then computed from the path.
    QString path = Filename;
    const qsizetype eq = Filename.indexOf(QLatin1Char('='));
    if (eq >= 0) {
        const QString key = Filename.left(eq).trimmed();
        path = Filename.mid(eq + 1).trimmed();
        bool ok = false;
        const uint32_t value = key.size() <= 8 ? key.toUInt(&ok, 16) : 0;
        FHashValue = ok ? static_cast<int32_t>(value) : 0;
    }
    // AssignPath overwrites the hash, so the one read from the line is saved and put back.
    const int32_t hash = FHashValue;
    AssignPath(path);
    if (hash != 0)
        FHashValue = hash;
}

// Splits "/a/b/Label.kvl" into "/a/b/", "Label" and ".kvl". Without a slash the path part is
// empty; without a dot in the name the suffix is. The dot is searched in the name only, so one in
// a folder name doesn't count.
void THashFileInfo::AssignPath(const QString& path)
{
    FHashValue = FileHash(path);
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    FFilePath = path.left(slash + 1);
    const QString name = path.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    FFilename = dot < 0 ? name : name.left(dot);
    FFileSuffix = dot < 0 ? QString() : name.mid(dot).toLower();
}

// Copies the file's data but belongs to the given Parent, not to the source's.
THashFileInfo::THashFileInfo(THashFileInfos* Parent, const THashFileInfo& Source)
    : FParent(Parent), FHashValue(Source.FHashValue), FFilename(Source.FFilename),
      FFileSuffix(Source.FFileSuffix), FFilePath(Source.FFilePath)
{}

// THashFileInfos

THashFileInfos::THashFileInfos(const QString& Section)
    : FHashes(TListSortCompare<THashFileInfo>(CompareHash), nullptr, true, false), FSection(Section),
      FKey(nullptr, QStringLiteral("1="))
{}

THashFileInfos::~THashFileInfos() = default;

void THashFileInfos::BeginLoad()
{
    // Sorting is suspended while many items come in; EndLoad must follow, as it switches the order
    // back on.
    FHashes.SetSorted(false);
}

void THashFileInfos::EndLoad()
{
    FHashes.SetSorted(true);
}

void THashFileInfos::AddFile(const QString& Filename)
{
    if (HasFile(FileHash(Filename)))
        return;
    // The path is assigned afterwards rather than passed to the constructor, which would cut a
    // file name containing "=" in two.
    auto* item = new THashFileInfo(this);
    item->AssignPath(Filename);
    AddItem(item);
}

// Takes ownership of Item. A duplicate is destroyed on return, so the caller must not use the
// pointer afterwards.
void THashFileInfos::AddItem(THashFileInfo* Item)
{
    std::unique_ptr<THashFileInfo> owned(Item);
    // An unsorted list, as between BeginLoad and EndLoad, is searched through IndexOfKey instead
    // of HasFile.
    if (FHashes.Sorted() ? HasFile(Item->FHashValue) : FHashes.IndexOfKey(Item) >= 0)
        return;
    Item->FParent = this;
    FHashes.Add(owned.release());
    FChanged = true;
}

void THashFileInfos::DeleteFile(int32_t Hash)
{
    FKey.FHashValue = Hash;
    const int32_t idx = FHashes.IndexOfKey(&FKey);
    if (idx < 0)
        return;
    FHashes.Delete(idx);
    FChanged = true;
}

void THashFileInfos::Delete(int32_t Idx)
{
    FHashes.Delete(Idx);
}

THashFileInfo* THashFileInfos::FindFile(int32_t Hash) const
{
    // FKey is a shared search probe of which just the hash matters to CompareHash. Even this const
    // lookup writes to it, so two threads must not search one list at the same time.
    FKey.FHashValue = Hash;
    return FHashes.FindItem(&FKey);
}

THashFileInfo* THashFileInfos::FindFile(const QString& Filename) const
{
    return FindFile(FileHash(Filename));
}

// Parses into a separate vector and leaves the list alone. Duplicates within the section are
// therefore caught by the local set, and the first entry of a hash wins.
std::vector<std::unique_ptr<THashFileInfo>> THashFileInfos::ParseSection() const
{
    std::vector<std::unique_ptr<THashFileInfo>> items;
    if (!FIniFile)
        return items;
    QSet<int32_t> seen;
    for (const QString& line : FIniFile->ReadSectionValues(FSection)) {
        auto item = std::make_unique<THashFileInfo>(const_cast<THashFileInfos*>(this), line);
        if (item->Fullname().isEmpty() || seen.contains(item->FHashValue))
            continue;
        seen.insert(item->FHashValue);
        items.push_back(std::move(item));
    }
    return items;
}

bool THashFileInfos::ReadSection()
{
    const bool exists = FIniFile && FIniFile->SectionExists(FSection);
    if (exists) {
        BeginLoad();
        for (auto& item : ParseSection())
            if (!HasFile(item->FHashValue))
                FHashes.Add(item.release());
        EndLoad();
    }
    // What was just read is already in the file, so WriteSection has nothing to do until a later
    // change. The result tells whether the section exists, not whether it held entries.
    FChanged = false;
    return exists;
}

void THashFileInfos::WriteSection()
{
    if (!FChanged || !FIniFile)
        return;
    // Erased first, as entries deleted from the list would otherwise survive in the file.
    FIniFile->EraseSection(FSection);
    for (int32_t i = 0; i < Count(); ++i)
        FIniFile->WriteString(FSection, HashKey(Items(i)->FHashValue), Items(i)->Fullname());
}

// THistoryInfos

THistoryInfos::THistoryInfos() : THashFileInfos(QStringLiteral("History")), FFiFo(false, false) {}

THistoryInfos::~THistoryInfos()
{
    // FFiFo points to the items held by FHashes, so it is emptied before the base class destroys
    // them.
    FFiFo.Clear();
}

void THistoryInfos::BeginLoad()
{
    THashFileInfos::BeginLoad();
}

void THistoryInfos::EndLoad()
{
    THashFileInfos::EndLoad();
}

// Puts the file at the front and writes the section at once, unlike the base class. A known file
// just moves up; if it is already in front, nothing is written. A new one may push the list past
// HistoryMax, and the oldest at the end then goes.
void THistoryInfos::AddFile(const QString& Filename)
{
    if (THashFileInfo* item = FindFile(Filename)) {
        if (FFiFo.Count() > 0 && FFiFo.Items(0) == item)
            return;
        FFiFo.MoveFirst(item);
    } else {
        THashFileInfo* made = CreateInfo ? CreateInfo(this, Filename) : new THashFileInfo(this);
        // Also done for an item from CreateInfo, so that hash and path parts follow Filename
        // whatever the factory made of it.
        made->AssignPath(Filename);
        FHashes.Add(made);
        FFiFo.Insert(0, made);
        while (FFiFo.Count() > HistoryMax)
            Delete(FFiFo.Count() - 1);
    }
    FChanged = true;
    WriteSection();
}

// Appends at the end, because the section lists the newest file first. A full history refuses the
// item and destroys it instead of dropping an older one, as AddFile does.
void THistoryInfos::AddItem(THashFileInfo* Item)
{
    std::unique_ptr<THashFileInfo> owned(Item);
    if (HasFile(Item->FHashValue) || FFiFo.Count() >= HistoryMax)
        return;
    Item->FParent = this;
    FHashes.Add(owned.release());
    FFiFo.Insert(FFiFo.Count(), Item);
    FChanged = true;
}

void THistoryInfos::Delete(int32_t Index)
{
    // The pointer is fetched and the item taken out of FFiFo first; once FHashes has given it up,
    // FFiFo must not refer to it any more.
    THashFileInfo* item = FFiFo.Items(Index);
    FFiFo.Delete(Index);
    FHashes.DeleteItem(item);
}

void THistoryInfos::DeleteFile(int32_t Hash)
{
    THashFileInfo* item = FindFile(Hash);
    if (!item)
        return;
    FFiFo.DeleteItem(item);
    FHashes.DeleteItem(item);
    FChanged = true;
}

bool THistoryInfos::ReadSection()
{
    const bool exists = FIniFile && FIniFile->SectionExists(FSection);
    if (exists) {
        for (auto& item : ParseSection()) {
            if (FFiFo.Count() >= HistoryMax)
                break;
            // Files that no longer exist are left out and don't use up places. Their entries stay
            // in the ini section until the history is next written.
            if (QFileInfo(item->Fullname()).isFile())
                AddItem(item.release());
        }
    }
    FChanged = false;
    return exists;
}

void THistoryInfos::WriteSection()
{
    if (!FIniFile)
        return;
    // Written in FFiFo order, not in hash order like the favourites, since ReadSection rebuilds
    // the sequence from the order of the lines. FChanged isn't consulted.
    FIniFile->EraseSection(FSection);
    for (int32_t i = 0; i < FFiFo.Count(); ++i)
        FIniFile->WriteString(FSection, HashKey(Infos(i)->FHashValue), Infos(i)->Fullname());
}

// TProgOptionen

TProgOptionen::TProgOptionen()
    : FHistory(std::make_unique<THistoryInfos>()),
      FFavLayouts(std::make_unique<THashFileInfos>(QStringLiteral("Favorites"))),
      FFavImages(std::make_unique<THashFileInfos>(QStringLiteral("Bitmaps"))),
      FFavGraphics(std::make_unique<THashFileInfos>(QStringLiteral("Graphics"))),
      FFavTextures(std::make_unique<THashFileInfos>(QStringLiteral("Textures")))
{}

TProgOptionen::~TProgOptionen()
{
    if (FOptFile) {
        // An exception leaving a destructor would end the program, so a failed save is only
        // logged. Fields changed since the last WriteOptions are not collected here.
        try {
            UpdateFile();
        } catch (const std::exception& e) {
            qWarning() << "options not saved:" << e.what();
        }
    }
    // The lists hold a plain pointer to the ini file object and so go before FOptFile, which is
    // destroyed after this body.
    FHistory.reset();
    FFavLayouts.reset();
    FFavImages.reset();
    FFavGraphics.reset();
    FFavTextures.reset();
}

bool TProgOptionen::ReadOptions(const QString& FileName)
{
    const bool exists = QFileInfo(FileName).isFile();
    // The ini object is created once. A later call reads the values from it again and uses its own
    // FileName just for the result.
    if (!FOptFile) {
        FOptFile = std::make_unique<TMyMemIniFile>(FileName);
        // The cast gives the elements one common type, without which the braced list wouldn't
        // compile.
        for (THashFileInfos* list : {static_cast<THashFileInfos*>(FHistory.get()), FFavLayouts.get(),
                                     FFavImages.get(), FFavGraphics.get(), FFavTextures.get()})
            list->SetIniFile(FOptFile.get());
    }
    // Without a file the defaults of a file without keys hold.
    ReadValues();
    return exists;
}

void TProgOptionen::ReadValues()
{
    const TMyMemIniFile& ini = *FOptFile;
    FBackupFile = ini.ReadBoolean(SecStatus, QStringLiteral("BackupFile"), true);
    FGalerieConfirm = ini.ReadBoolean(SecStatus, QStringLiteral("GalerieConfirm"), true);
    FGSPath = ini.ReadString(SecStatus, QStringLiteral("GSPath"), QString());
    FInternetConfirm = ini.ReadBoolean(SecStatus, QStringLiteral("InternetConfirm"), true);
    FWarnKeinDru = ini.ReadBoolean(SecStatus, QStringLiteral("WarnKeinDrucker"), true);
    Entwurf = ini.ReadBoolean(SecStatus, QStringLiteral("Entwurf"), false);
    MarkInnere = ini.ReadBoolean(SecStatus, QStringLiteral("Mark-Innere"), true);
    Lineal = ini.ReadBoolean(SecStatus, QStringLiteral("Lineal"), true);
    ProgrammStart = ini.ReadInteger(SecStatus, QStringLiteral("Programm-Start"), 0);
    const double step = ini.ReadFloat(SecStatus, QStringLiteral("MoveSizeStep"), 10);
    // Accepts steps above 0 and up to 1000. Text that yields 0, 1500, infinity or NaN falls back
    // to 10.
    MoveSizeStep = std::isfinite(step) && step > 0 && step <= 1000 ? static_cast<float>(step) : 10.0f;

    // A RootPath under the empty section name takes precedence over the one in "Main".
    RootPath = ini.ReadString(QString(), QStringLiteral("RootPath"), QString());
    if (RootPath.isEmpty())
        RootPath = ini.ReadString(SecMain, QStringLiteral("RootPath"), QString());
    RootPath = WithSlash(RootPath);

    auto folder = [&](const char* key, const QString& def) {
        return WithSlash(ini.ReadString(SecMain, QString::fromLatin1(key), def));
    };
    DataPath = folder("DataPath", PersonalDir);
    PicturePath = folder("PicturePath", PersonalDir);
    GraphicsPath = folder("GraphicsPath", PersonalDir);
    TexturePath = folder("TexturePath", PersonalDir);
    LayoutPath = folder("LayoutPath", QString());
    OldDataPath = folder("OldDataPath", PersonalDir);
    OldPicturePath = folder("OldPicturePath", PersonalDir);
    OldGraphicsPath = folder("OldGraphicsPath", PersonalDir);
    OldSymbolPath = folder("OldSymbolPath", RSymbolDir);
    OldTexturePath = folder("OldTexturePath", PersonalDir);
    OldLayoutPath = folder("OldLayoutPath", QString());
    // With RootPath "/srv/kal/" and no stored value this gives "/srv/kal/Layouts/"; without a root
    // it is the documents folder.
    if (OldLayoutPath.isEmpty())
        OldLayoutPath = RootPath.isEmpty() ? PersonalDir : RootPath + QStringLiteral("Layouts/");

    DlgAutoUpdate = true;

    // Must follow the paths above: names in the old history format are looked up in OldLayoutPath.
    ReadHistory();
    FFavLayouts->ReadSection();
    FFavImages->ReadSection();
    FFavGraphics->ReadSection();
    FFavTextures->ReadSection();
}

void TProgOptionen::ReadHistory()
{
    if (FHistory->ReadSection())
        return;
    // The old format: names separated by "|" in one value.
    const QString old = FOptFile->ReadString(SecStatus, QStringLiteral("History"), QString());
    if (old.trimmed().isEmpty())
        return;
    const QStringList names = old.split(QLatin1Char('|'));
    // AddFile puts each name in front, so the last name of the old value ends up as the newest. A
    // name gets ".kvl" if it lacks it. One with a "/" is taken as it stands, while a bare name
    // counts only if the file is found in OldLayoutPath.
    for (QString name : names) {
        name = name.trimmed();
        if (name.isEmpty())
            continue;
        if (!name.endsWith(LayoutExt, Qt::CaseInsensitive))
            name += LayoutExt;
        if (name.contains(QLatin1Char('/')))
            FHistory->AddFile(name);
        else if (!OldLayoutPath.isEmpty() && QFileInfo(OldLayoutPath + name).isFile())
            FHistory->AddFile(OldLayoutPath + name);
    }
    // Once the section exists with its entries, the next start reads it and no longer comes to the
    // old value.
    FHistory->WriteSection();
    UpdateFile();
}

void TProgOptionen::ReadOptUpdate()
{
    if (!FOptFile)
        return;
    FUpdDownloadPath = WithSlash(FOptFile->ReadString(SecUpdate, QStringLiteral("DownloadPath"),
                                                      DocumentsParent() + QStringLiteral("Downloads/")));
    FUpdIntervall = static_cast<uint8_t>(FOptFile->ReadInteger(SecUpdate, QStringLiteral("Intervall"), 0));
    // No stored date gives an invalid QDate, which WriteOptUpdate turns back into a missing key.
    FUpdLastSearch = FOptFile->ReadDate(SecUpdate, QStringLiteral("LastSearch"), QDate());
}

// Changes just the ini object; UpdateFile has to follow to save it. The history isn't included, as
// it writes itself on each change, nor is RootPath, which has WriteRootPath.
void TProgOptionen::WriteOptions()
{
    if (!FOptFile)
        return;
    TMyMemIniFile& ini = *FOptFile;
    ini.WriteBoolean(SecStatus, QStringLiteral("BackupFile"), FBackupFile);
    ini.WriteBoolean(SecStatus, QStringLiteral("GalerieConfirm"), FGalerieConfirm);
    ini.WriteString(SecStatus, QStringLiteral("GSPath"), FGSPath);
    ini.WriteBoolean(SecStatus, QStringLiteral("InternetConfirm"), FInternetConfirm);
    ini.WriteBoolean(SecStatus, QStringLiteral("WarnKeinDrucker"), FWarnKeinDru);
    ini.WriteBoolean(SecStatus, QStringLiteral("Entwurf"), Entwurf);
    ini.WriteBoolean(SecStatus, QStringLiteral("Mark-Innere"), MarkInnere);
    ini.WriteBoolean(SecStatus, QStringLiteral("Lineal"), Lineal);
    ini.WriteInteger(SecStatus, QStringLiteral("Programm-Start"), ProgrammStart);
    // Rounded to three decimals in double, because a float widens with noise: 0.1f would otherwise
    // be written as 0.10000000149.
    ini.WriteFloat(SecStatus, QStringLiteral("MoveSizeStep"), std::nearbyint(MoveSizeStep * 1000.0) / 1000.0);
    ini.WriteBoolean(SecStatus, QStringLiteral("DlgAutoUpdate"), DlgAutoUpdate);

    ini.WriteString(SecMain, QStringLiteral("DataPath"), DataPath);
    ini.WriteString(SecMain, QStringLiteral("PicturePath"), PicturePath);
    ini.WriteString(SecMain, QStringLiteral("GraphicsPath"), GraphicsPath);
    ini.WriteString(SecMain, QStringLiteral("TexturePath"), TexturePath);
    ini.WriteString(SecMain, QStringLiteral("LayoutPath"), LayoutPath);
    ini.WriteString(SecMain, QStringLiteral("OldDataPath"), OldDataPath);
    ini.WriteString(SecMain, QStringLiteral("OldPicturePath"), OldPicturePath);
    ini.WriteString(SecMain, QStringLiteral("OldGraphicsPath"), OldGraphicsPath);
    ini.WriteString(SecMain, QStringLiteral("OldSymbolPath"), OldSymbolPath);
    ini.WriteString(SecMain, QStringLiteral("OldTexturePath"), OldTexturePath);
    ini.WriteString(SecMain, QStringLiteral("OldLayoutPath"), OldLayoutPath);

    FFavLayouts->WriteSection();
    FFavImages->WriteSection();
    FFavGraphics->WriteSection();
    FFavTextures->WriteSection();
}

void TProgOptionen::WriteOptUpdate()
{
    if (!FOptFile)
        return;
    FOptFile->WriteString(SecUpdate, QStringLiteral("DownloadPath"), FUpdDownloadPath);
    FOptFile->WriteInteger(SecUpdate, QStringLiteral("Intervall"), FUpdIntervall);
    if (FUpdLastSearch.isValid())
        FOptFile->WriteDate(SecUpdate, QStringLiteral("LastSearch"), FUpdLastSearch);
    else
        FOptFile->DeleteKey(SecUpdate, QStringLiteral("LastSearch"));
    UpdateFile();
}

void TProgOptionen::WriteRootPath()
{
    if (FOptFile)
        FOptFile->WriteString(SecMain, QStringLiteral("RootPath"), RootPath);
}

int32_t TProgOptionen::ReadNewFunc() const
{
    return FOptFile ? FOptFile->ReadInteger(SecMain, QStringLiteral("NewFunc"), 0) : 0;
}

void TProgOptionen::WriteNewFunc(int32_t Value)
{
    if (FOptFile)
        FOptFile->WriteInteger(SecMain, QStringLiteral("NewFunc"), Value);
}

void TProgOptionen::ReadFormState(QWidget* Form) const
{
    if (FOptFile)
        ::ReadFormState(*FOptFile, Form);
}

void TProgOptionen::WriteFormState(const QWidget* Form)
{
    if (FOptFile)
        ::WriteFormState(*FOptFile, Form);
}

void TProgOptionen::UpdateFile()
{
    if (FOptFile)
        FOptFile->UpdateFile();
}

void TProgOptionen::HistoryAdd(const QString& Filename)
{
    FHistory->AddFile(Filename);
}

void TProgOptionen::HistoryDelete(int32_t Hash)
{
    FHistory->DeleteFile(Hash);
    // DeleteFile only changes the lists, so the section is written here, whereas HistoryAdd leaves
    // that to AddFile.
    FHistory->WriteSection();
}

void TProgOptionen::HistoryDelete(const QString& Filename)
{
    HistoryDelete(FileHash(Filename));
}

QString TProgOptionen::HistoryFileName(int32_t Idx) const
{
    // An index out of range gives an empty name, so HistoryLastFile needs no check of its own for
    // an empty history.
    return Idx >= 0 && Idx < FHistory->Count() ? FHistory->Infos(Idx)->Fullname() : QString();
}

QString TProgOptionen::HistoryLastFile() const
{
    return HistoryFileName(0);
}

bool TProgOptionen::HistoryFillMenu(QMenu* MenuItem, const std::function<void(QAction*)>& ItemClick) const
{
    MenuItem->clear();
    // While a layout is open the front entry is skipped, and up to ten follow. With twelve entries
    // the menu then shows 1 to 10, otherwise 0 to 9. False means the menu was left empty.
    const int32_t first = LayoutOpen && LayoutOpen() ? 1 : 0;
    const int32_t count = FHistory->Count();
    if (first >= count)
        return false;
    for (int32_t i = first; i < std::min(count, first + 10); ++i) {
        const THashFileInfo* info = FHistory->Infos(i);
        QAction* action = MenuItem->addAction(info->FFilename);
        // The data is the index into the history, not the menu row. It is valid only until the
        // history changes, so the menu must be filled again then.
        action->setData(i);
        action->setStatusTip(info->Fullname());
        action->setToolTip(info->Fullname());
        // The action is also the connection's context, so the connection ends with it. ItemClick
        // is captured by copy, because the reference is gone by the time of a click.
        if (ItemClick)
            QObject::connect(action, &QAction::triggered, action, [ItemClick, action] { ItemClick(action); });
    }
    return true;
}

bool TProgOptionen::TextureNotMarked(const QString& Texture) const
{
    // Without an ini file every texture counts as not marked, and TextureMark has no effect.
    return !FOptFile || !FOptFile->ReadBoolean(SecTexturen, Texture, false);
}

void TProgOptionen::TextureMark(const QString& Texture)
{
    if (FOptFile)
        FOptFile->WriteBoolean(SecTexturen, Texture, true);
}

// The instance

namespace {

std::unique_ptr<TProgOptionen>& OptionenInstance()
{
    // Local to the function, so the holder exists even when it is first used during static
    // initialisation of another unit.
    static std::unique_ptr<TProgOptionen> instance;
    return instance;
}

} // namespace

TProgOptionen& ProgOptionen()
{
    // Runs once, on the first call. The lambda asks ProgOptionen again each time instead of
    // keeping a reference, since SetProgOptionen can replace the instance. It must not be called
    // while this static is being initialised, as that would re-enter the initialisation.
    static const bool Wired = (SetDlgAutoUpdateSource([] { return ProgOptionen().DlgAutoUpdate; }), true);
    (void)Wired;
    auto& instance = OptionenInstance();
    if (!instance)
        instance = std::make_unique<TProgOptionen>();
    return *instance;
}

// References obtained from ProgOptionen before are invalid afterwards. The old instance saves its
// ini file as it is destroyed. After a null pointer the next ProgOptionen call creates a fresh
// instance, whose values come only with ReadOptions.
void SetProgOptionen(std::unique_ptr<TProgOptionen> Options)
{
    OptionenInstance() = std::move(Options);
}
