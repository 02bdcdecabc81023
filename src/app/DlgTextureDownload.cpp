#include "app/DlgTextureDownload.h"

#include "app/ProgOptionen.h"
#include "controls/FrmStatus.h"
#include "fills/Fuellungen.h"
#include "fills/GPTextureStuff.h"
#include "foundation/Exceptions.h"
#include "foundation/HTTPClient.h"
#include "foundation/MyMemIniFile.h"
#include "foundation/ProgGlobals.h"
#include "foundation/StringList.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "platform/win/AnsiCodePage.h"
#include "platform/win/RegistryStore.h"
#include "platform/zip/ZipReader.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <memory>
#include <mutex>
#include <thread>

namespace {

constexpr int64_t kMaxMemberSize = 32 * 1024 * 1024;
constexpr int64_t kMaxPackageSize = 256 * 1024 * 1024;
const QString SecTextureDownload = QStringLiteral("Texturen");

struct TPackageList
{
    // A fetch still running at program end is waited for; its transfers are time-limited.
    ~TPackageList()
    {
        if (Worker.joinable())
            Worker.join();
    }
    std::mutex Lock;
    std::thread Worker;
    bool Started = false;
    bool Filled = false;
    std::vector<TTexturePackage> Items;
};

TPackageList& Packages()
{
    static TPackageList list;
    return list;
}

void FillPackages(std::vector<TTexturePackage>& Items)
{
    TStringList names;
    Items.clear();
    if (GetOnlineTexturePackages(names))
        for (int32_t i = 0; i < names.Count(); ++i)
            Items.push_back({names.Strings(i), false});
}

// A member name that stays inside the folder it is extracted to.
bool IsSafeMemberName(const QString& Name)
{
    if (Name.isEmpty() || Name.startsWith(u'/') || Name.contains(u'\\') || Name.contains(QChar(0)) ||
        (Name.size() >= 2 && Name[1] == u':'))
        return false;
    for (const QString& part : Name.split(u'/'))
        if (part.isEmpty() || part == QLatin1String("..") || part == QLatin1String("."))
            return false;
    return true;
}

bool IsPlainPackageName(const QString& Name)
{
    return !Name.isEmpty() && Name != QLatin1String(".") && Name != QLatin1String("..") && !Name.contains(u'/') &&
           !Name.contains(u'\\') && !Name.contains(QChar(0));
}

TExtDialog* TextureMessage(QObject* Owner, TMsgDlgType Type, const QString& Title, const QStringList& Info)
{
    auto* dlg = new TExtDialog(Owner);
    dlg->DialogType = Type;
    dlg->Title = Title;
    dlg->Info = Info;
    dlg->Position = poActiveCenter;
    return dlg;
}

} // namespace

void StartCheckTexture()
{
    TPackageList& list = Packages();
    const std::lock_guard<std::mutex> lock(list.Lock);
    if (list.Started)
        return;
    list.Started = true;
    list.Worker = std::thread([] {
        std::vector<TTexturePackage> items;
        FillPackages(items);
        TPackageList& l = Packages();
        const std::lock_guard<std::mutex> inner(l.Lock);
        l.Items = std::move(items);
        l.Filled = true;
    });
}

void DropTexturePackages()
{
    JoinCheckTexture();
    TPackageList& list = Packages();
    const std::lock_guard<std::mutex> lock(list.Lock);
    list.Started = false;
    list.Filled = false;
    list.Items.clear();
}

QStringList TextureAnnouncement(int32_t Count)
{
    if (Count == 1)
        return {QStringLiteral("wurde ein neues"), QStringLiteral("s"), QStringLiteral("das Paket")};
    return {QStringLiteral("wurden %1 neue").arg(Count), QString(), QStringLiteral("die Pakete")};
}

void JoinCheckTexture()
{
    std::thread worker;
    {
        TPackageList& list = Packages();
        const std::lock_guard<std::mutex> lock(list.Lock);
        worker = std::move(list.Worker);
    }
    if (worker.joinable())
        worker.join();
}

void ExtractTexturePackage(const QByteArray& Zip, const QString& Folder, QStringList& Pictures)
{
    const EFileError unpackError(QStringLiteral("Fehler beim Entpacken des Paketes!"));
    TZipReader zip;
    if (!zip.OpenBuffer(Zip))
        throw unpackError;
    const auto entries = zip.Entries();
    int64_t total = 0;
    for (const TZipReader::TEntry& e : entries) {
        if (!e.Regular || !IsSafeMemberName(e.Name) || e.Size < 0 || e.Size > kMaxMemberSize)
            throw unpackError;
        total += e.Size;
        if (total > kMaxPackageSize)
            throw unpackError;
    }
    // Everything is read before the first file is written.
    std::vector<QByteArray> data;
    for (const TZipReader::TEntry& e : entries) {
        std::optional<QByteArray> bytes = zip.Read(e.Name, kMaxMemberSize);
        if (!bytes)
            throw unpackError;
        data.push_back(std::move(*bytes));
    }
    QString folder = Folder;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    for (size_t i = 0; i < entries.size(); ++i) {
        const QString target = folder + entries[i].Name;
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data[i]) != data[i].size())
            throw EFileError(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(target));
        if (!entries[i].Name.endsWith(QLatin1String(".txt")))
            Pictures << target;
    }
}

TDlgTextureDownload::TDlgTextureDownload(QWidget* AOwner) : QDialog(AOwner)
{
    setObjectName(QStringLiteral("DlgTextureDownload"));
    setWindowTitle(QStringLiteral("Download und Installation von weiteren Füllmustern:"));
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Aus dem Internet können Sie folgende Pakete\r\nmit Füllmustern laden:"), this);
    layout->addWidget(Label1);
    auto* row = new QHBoxLayout;
    CLBTexturen = new QListWidget(this);
    CLBTexturen->setObjectName(QStringLiteral("CLBTexturen"));
    CLBTexturen->setSortingEnabled(true);
    CLBTexturen->setMinimumSize(220, 200);
    row->addWidget(CLBTexturen);
    auto* group = new QGroupBox(QStringLiteral("Infos zum markierten Paket:"), this);
    auto* inner = new QVBoxLayout(group);
    LbInfo = new QLabel(group);
    LbInfo->setObjectName(QStringLiteral("LbInfo"));
    LbInfo->setWordWrap(true);
    LbInfo->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    LbInfo->setMinimumWidth(260);
    inner->addWidget(LbInfo);
    row->addWidget(group, 1);
    layout->addLayout(row);
    Label2 = new QLabel(QStringLiteral("Die mit einem Häkchen markierten Pakte werden aus dem Internet geladen und "
                                       "dann\r\nautomatisch in das Unterverzeichnis \"Texturen\" des "
                                       "Füllmuster-Verzeichnisses gespeichert.\r\nJe nach Größe und Menge der Pakete "
                                       "und der Downloadrate Ihres Internetanschlusses einige Minunte dauern."),
                        this);
    layout->addWidget(Label2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BtnDownload = new QPushButton(QStringLiteral("Download starten"), this);
    BtnAbbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    buttons->addWidget(BtnDownload);
    buttons->addWidget(BtnAbbrechen);
    layout->addLayout(buttons);
    connect(BtnDownload, &QPushButton::clicked, this, [this] { BtnDownloadClick(); });
    connect(BtnAbbrechen, &QPushButton::clicked, this, [this] { done(3); });
    connect(CLBTexturen, &QListWidget::itemSelectionChanged, this, [this] { CLBTexturenClick(); });
    connect(CLBTexturen, &QListWidget::itemChanged, this, [this] { UpdateButtons(); });
}

void TDlgTextureDownload::UpdateButtons()
{
    bool any = false;
    for (int i = 0; i < CLBTexturen->count(); ++i)
        any = any || CLBTexturen->item(i)->checkState() == Qt::Checked;
    BtnDownload->setEnabled(any);
}

void TDlgTextureDownload::CLBTexturenClick()
{
    QListWidgetItem* item = CLBTexturen->currentItem();
    if (!item)
        return;
    const int index = item->data(Qt::UserRole + 1).toInt();
    if (!FInfoGeholt[size_t(index)]) {
        THTTPClient client;
        QString text;
        try {
            if (client.DownloadTexturInfo(item->data(Qt::UserRole).toString(), text))
                FInfoTexte[size_t(index)] = text;
        } catch (const EHTTPError&) {
            // No description: the box stays empty.
        }
        FInfoGeholt[size_t(index)] = true;
    }
    LbInfo->setText(FInfoTexte[size_t(index)]);
}

void TDlgTextureDownload::BtnDownloadClick()
{
    QDir().mkpath(TextureDir);
    THTTPClient client;
    auto status = std::make_unique<TFrmStatus>(this);
    // The package's progress in this dialog's status window while it runs.
    const std::function<void(int32_t)> oldHook = HTTPProgressHook();
    TFrmStatus* shown = status.get();
    SetHTTPProgressHook([shown](int32_t Percent) { shown->SetValue(Percent); });
    struct TRestore
    {
        std::function<void(int32_t)> Hook;
        ~TRestore() { SetHTTPProgressHook(std::move(Hook)); }
    } restore{oldHook};
    for (int i = 0; i < CLBTexturen->count(); ++i) {
        QListWidgetItem* item = CLBTexturen->item(i);
        if (item->checkState() != Qt::Checked)
            continue;
        const QString name = item->data(Qt::UserRole).toString();
        const int index = item->data(Qt::UserRole + 1).toInt();
        if (!IsPlainPackageName(name))
            continue;
        try {
            status->ShowStatus(QStringLiteral("Download des Paketes \"") + name + QStringLiteral("\" ..."), 100);
            QBuffer buffer;
            if (!client.DownloadTextur(name + QStringLiteral(".zip"), &buffer)) {
                status->Hide(true);
                continue;
            }
            status->ShowStatus(QStringLiteral("Entpacken des Paktes \"") + name + QStringLiteral("\" ..."), true);
            QStringList pictures;
            ExtractTexturePackage(buffer.data(), TextureDir, pictures);
            for (const QString& picture : pictures)
                TextureLibrary->AddItem(picture);
            if (!FInfoGeholt[size_t(index)]) {
                QString text;
                if (client.DownloadTexturInfo(name, text))
                    FInfoTexte[size_t(index)] = text;
                FInfoGeholt[size_t(index)] = true;
            }
            QFile info(PatternDir + name + QStringLiteral(".txt"));
            if (info.open(QIODevice::WriteOnly | QIODevice::Truncate))
                info.write(UnicodeToAnsi(FInfoTexte[size_t(index)]));
            status->Hide(true);
        } catch (...) {
            status->Hide(true);
            throw;
        }
    }
    done(6);
}

bool TDlgTextureDownload::Execute(bool Check, QWidget* Owner, TMyMemIniFile* Marks)
{
    JoinCheckTexture();
    std::vector<TTexturePackage> items;
    {
        TPackageList& list = Packages();
        const std::lock_guard<std::mutex> lock(list.Lock);
        if (!list.Filled) {
            FillPackages(list.Items);
            list.Filled = true;
        }
        items = list.Items;
    }
    std::erase_if(items, [](const TTexturePackage& p) { return !IsPlainPackageName(p.Name); });
    if (items.empty()) {
        if (!Check) {
            std::unique_ptr<TExtDialog> msg(
                TextureMessage(nullptr, mtInformation, QStringLiteral("Keine neue Füllmuster!"),
                        {QStringLiteral("Es auf dem Internet-Server liegen keine neuen"),
                         QStringLiteral("Füllmuster-Pakete vor, die auf diesem Rechner"),
                         QStringLiteral("noch nicht installiert wurden.")}));
            msg->Execute();
        }
        return false;
    }
    if (Check) {
        TMyMemIniFile* ini = Marks ? Marks : ProgOptionen().OptFile();
        int32_t count = 0;
        for (TTexturePackage& p : items)
            if (ini && !ini->ReadBoolean(SecTextureDownload, p.Name, false)) {
                p.New = true;
                ini->WriteBoolean(SecTextureDownload, p.Name, true);
                ++count;
            }
        if (count == 0)
            return false;
        const QStringList texts = TextureAnnouncement(count);
        std::unique_ptr<TExtDialog> ask(TextureMessage(
            nullptr, mtConfirmation, QStringLiteral("Neue Füllmuster gefunden!"),
            {QStringLiteral("Es %s Füllmusterpakete auf dem Server gefunden."), QString(),
             QStringLiteral("Möchten Sie diese%s nun laden und installieren?"), QString(),
             QStringLiteral("Hinweis: Sie können %s auch später unter "),
             QStringLiteral("\"Verwaltung\" jeder Zeit laden und installieren. ")}));
        ask->SetBtnSystem(BtnSet(mbYes) | BtnSet(mbNo));
        if (ask->ExecuteParams(texts) != KindModalResult(bkYes))
            return false;
    }
    TDlgTextureDownload dlg(Owner);
    dlg.FInfoTexte.assign(items.size(), QString());
    dlg.FInfoGeholt.assign(items.size(), false);
    for (size_t i = 0; i < items.size(); ++i) {
        auto* item = new QListWidgetItem(items[i].New ? QStringLiteral("Neu: ") + items[i].Name : items[i].Name);
        item->setData(Qt::UserRole, items[i].Name);
        item->setData(Qt::UserRole + 1, int(i));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(items[i].New ? Qt::Checked : Qt::Unchecked);
        if (items[i].New)
            item->setForeground(Qt::red);
        dlg.CLBTexturen->addItem(item);
    }
    dlg.UpdateButtons();
    return dlg.exec() == 6;
}
