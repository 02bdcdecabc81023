/*
 * Puts the program update on screen: the first-start question, the settings, the background
 * search, and a dialog with release notes and an installer download. Network work runs in worker
 * threads that touch atomics and no widgets; each posts its result as a queued call, and the GUI
 * thread joins the worker before using it. A search runs through Start, Finished and Show, and a
 * newer version found there opens the dialog with the notes already fetched. The interval and the
 * download folder live in the shared program options, and WriteOptUpdate follows each change made
 * here.
 */
#include "app/DlgProgUpdate.h"

#include "app/DesignerStart.h"
#include "app/DlgTextureDownload.h"
#include "app/ProgOptionen.h"
#include "app/ProgUpdate.h"
#include "controls/DlgSelectDirectory.h"
#include "foundation/HTTPClient.h"
#include "foundation/HelpContexts.h"
#include "foundation/MyDate.h"
#include "foundation/ProgGlobals.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/RykCtrl.h"
#include "platform/net/HttpGet.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QVBoxLayout>

#include <atomic>
#include <thread>

namespace {

// For display: the options keep the folder with a trailing slash. "/home/a/" becomes "/home/a",
// while the size test keeps the root "/" from becoming empty.
QString WithoutSlash(QString Folder)
{
    while (Folder.size() > 1 && Folder.endsWith(u'/'))
        Folder.chop(1);
    return Folder;
}

// The button ids 0 to 3 follow the order of the texts, and the callers store id + 1. The third
// choice has id 2 and is saved as 3, which leaves 0 in the options for "not asked yet". Reordering
// the texts would change the meaning of saved settings.
QButtonGroup* IntervalGroup(QWidget* Parent, QVBoxLayout* Layout)
{
    auto* box = new QGroupBox(QStringLiteral("Wann soll nach einem Programm-Update gesucht werden?"), Parent);
    auto* inner = new QVBoxLayout(box);
    auto* group = new QButtonGroup(Parent);
    const QString texts[] = {QStringLiteral("Bei jedem Programmstart"),
                             QStringLiteral("Nur beim ersten Programmstart des Tages (empfohlen)"),
                             QStringLiteral("Nur beim ersten Programmstart der aktuellen Kalenderwoche"),
                             QStringLiteral("Keine Suche nach Programm-Updates")};
    for (int i = 0; i < 4; ++i) {
        auto* radio = new QRadioButton(texts[i], box);
        inner->addWidget(radio);
        group->addButton(radio, i);
    }
    Layout->addWidget(box);
    return group;
}

// Release notes arrive as HTML fragments from the server: shown without scripts and without
// loading anything they point to.
class TNotesBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

// The message belongs to Owner and goes with it. Each %s in Info is a place for one of the values
// given to ExecuteParams, in the same order.
TExtDialog* UpdateMessage(QObject* Owner, TMsgDlgType Type, const QString& Title, const QStringList& Info)
{
    auto* dlg = new TExtDialog(Owner);
    dlg->DialogType = Type;
    dlg->Title = Title;
    dlg->Info = Info;
    dlg->Position = poActiveCenter;
    return dlg;
}

} // namespace

// One run of the notes worker. The destructor sets Cancel before it joins, so the wait lasts only
// until the worker notices the flag; destroying a std::thread that is still joinable would end the
// program.
struct TDlgProgUpdate::TNotesLoad
{
    std::atomic<bool> Cancel{false};
    std::thread Worker;
    bool Loading = false;
    ~TNotesLoad()
    {
        Cancel = true;
        if (Worker.joinable())
            Worker.join();
    }
};

// The installer's download: one at a time; its result comes back as a queued call on the dialog.
struct TDlgProgUpdate::TInstallerLoad
{
    std::atomic<bool> Cancel{false};
    // Total and Now are written by the worker and read by the progress timer in the GUI thread,
    // hence the atomics.
    std::atomic<int64_t> Total{0};
    std::atomic<int64_t> Now{0};
    std::thread Worker;
    // Stays true until DownloadFinished has run, not merely until the thread function ends, so a
    // result still in the queue counts as a running download.
    bool Running = false;
    // QDialog::Rejected is 0, so "no close asked for" needs a negative value.
    int CloseWith = -1; // a close asked for during the download
    // A member, so that it ends with this struct: its timeout handler holds a raw pointer to the
    // load.
    QTimer Progress;
    ~TInstallerLoad()
    {
        Cancel = true;
        if (Worker.joinable())
            Worker.join();
    }
};

// Builds the controls and the messages only. The version, the folder and the notes are filled in
// by Execute or ExecuteFound.
TDlgProgUpdate::TDlgProgUpdate(QWidget* AOwner) : QDialog(AOwner)
{
    setObjectName(QStringLiteral("DlgProgUpdate"));
    setWindowTitle(QorIdentity::CaptionBase());
    setProperty("HelpContext", HelpCtx::ProgUpdate);
    auto* layout = new QVBoxLayout(this);
    FLbText = new QLabel(this);
    QFont bold = FLbText->font();
    bold.setBold(true);
    FLbText->setFont(bold);
    layout->addWidget(FLbText);
    Browser = new TNotesBrowser(this);
    Browser->setObjectName(QStringLiteral("Browser"));
    // With both link settings off, a click on a link in the notes neither navigates nor starts a
    // browser.
    Browser->setOpenLinks(false);
    Browser->setOpenExternalLinks(false);
    Browser->setMinimumSize(560, 320);
    layout->addWidget(Browser, 1);
    LbNotesError = new QLabel(this);
    LbNotesError->setObjectName(QStringLiteral("LbNotesError"));
    // The text can contain an error from the network code; as plain text, any markup in it is
    // shown literally.
    LbNotesError->setTextFormat(Qt::PlainText);
    LbNotesError->setWordWrap(true);
    LbNotesError->hide();
    layout->addWidget(LbNotesError);
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(new QLabel(QStringLiteral("Download-Verzeichnis:"), this));
    TxtDownloadPath = new QLineEdit(this);
    TxtDownloadPath->setReadOnly(true);
    pathRow->addWidget(TxtDownloadPath, 1);
    BtnDownloadPath = new QPushButton(QStringLiteral("Anderes Verzeichnis ..."), this);
    pathRow->addWidget(BtnDownloadPath);
    layout->addLayout(pathRow);
    LbDownload = new QLabel(this);
    LbDownload->setObjectName(QStringLiteral("LbDownload"));
    LbDownload->setTextFormat(Qt::PlainText);
    LbDownload->setWordWrap(true);
    LbDownload->hide();
    layout->addWidget(LbDownload);
    PbDownload = new QProgressBar(this);
    PbDownload->setObjectName(QStringLiteral("PbDownload"));
    PbDownload->setRange(0, 100);
    PbDownload->hide();
    layout->addWidget(PbDownload);
    auto* buttons = new QHBoxLayout;
    BtnHelp = new QPushButton(QStringLiteral("Hilfe"), this);
    buttons->addWidget(BtnHelp);
    buttons->addStretch();
    BtnUpdate = new QPushButton(QStringLiteral("Update laden ..."), this);
    BtnUpdate->setDefault(true);
    BtnCancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    buttons->addWidget(BtnUpdate);
    buttons->addWidget(BtnCancel);
    layout->addLayout(buttons);
    connect(BtnUpdate, &QPushButton::clicked, this, [this] { BtnUpdateClick(); });
    connect(BtnDownloadPath, &QPushButton::clicked, this, [this] { BtnDownloadPathClick(); });
    // During a download this button only stops the transfer and the dialog stays open. Escape or
    // the window's close button goes through done instead, which stops the transfer and closes
    // afterwards.
    connect(BtnCancel, &QPushButton::clicked, this, [this] {
        if (Downloading())
            FInstall->Cancel = true;
        else
            done(QDialog::Rejected);
    });
    connect(BtnHelp, &QPushButton::clicked, this, [] { HelpSystem().HelpContext(HelpCtx::ProgUpdate); });

    MsgExecError = UpdateMessage(this, mtError, QStringLiteral("Fehler beim Start des Setups:"),
                           {QStringLiteral("Beim Start von "), QStringLiteral("\"%s\""),
                            QStringLiteral("kam es zu folgendem Fehler:"), QString(), QStringLiteral("%s")});
    MsgDownloadOK = UpdateMessage(this, mtInformation, QStringLiteral("Download beendet ..."),
                            {QStringLiteral("Der Download der Datei \"%s\""),
                             QStringLiteral("in das Verzeichnis \"%s\""),
                             QStringLiteral("wurde ohne Fehler beendet."), QString(),
                             QStringLiteral("Sie können die Installation der neuen Version"),
                             QStringLiteral("durch Aufruf der Datei \"%s\""),
                             QStringLiteral("jeder Zeit - nach dem Beenden diese Programmes -"),
                             QStringLiteral("manuell durchführen.")});
    MsgDownloadError = UpdateMessage(this, mtError, QStringLiteral("Fehler beim Download!"),
                               {QStringLiteral("Der Download wurde vorzeitig mit folgender Meldung beendet:"),
                                QString(), QStringLiteral("%s")});
}

// Defined here because the unique_ptr members need the complete load types. Their destructors join
// the workers while the QObject base still exists, so a worker's last invokeMethod has a valid
// receiver; the base then discards calls still queued.
TDlgProgUpdate::~TDlgProgUpdate() = default;

bool TDlgProgUpdate::NotesLoading() const
{
    return FLoad && FLoad->Loading;
}

// Starts the worker that collects the notes for the versions between the running one and
// Major.Minor, and returns at once. The result reaches ShowNotes through the event loop.
void TDlgProgUpdate::LoadNotes(int32_t Major, int32_t Minor)
{
    // Cancels and joins an earlier load, so two notes workers never run side by side. This waits
    // in the GUI thread until the old worker returns.
    FLoad.reset();
    FLoad = std::make_unique<TNotesLoad>();
    FLoad->Loading = true;
    Browser->setPlainText(QStringLiteral("Die Neuerungen werden geladen ..."));
    // Address and limits are read in the GUI thread and captured by value, so the worker does not
    // reach into shared settings for them.
    const QString base = UpdateAddress();
    const TUpdateLimits limits = UpdateLimits();
    // The worker may keep this raw pointer because ~TNotesLoad joins it before the memory goes.
    TNotesLoad* load = FLoad.get();
    load->Worker = std::thread([this, load, base, limits, Major, Minor] {
        QString error;
        const QString notes = CollectUpdateInfos(base, Major, Minor, ProgMajor, ProgMinor, limits, &load->Cancel, error);
        // Dropped with the dialog when it is gone before this runs.
        QMetaObject::invokeMethod(
            this,
            [this, load, notes, error] {
                // The receiver is the dialog, so a call queued by a replaced load can still
                // arrive. The addresses are compared before load is dereferenced.
                if (FLoad.get() != load)
                    return;
                if (load->Worker.joinable())
                    load->Worker.join();
                load->Loading = false;
                ShowNotes(notes, error);
            },
            Qt::QueuedConnection);
    });
}

// Takes the result of LoadNotes as well as notes a search has already fetched. Notes and Error can
// both be set: the parts that arrived are shown, with the reason for the gap below them.
void TDlgProgUpdate::ShowNotes(const QString& Notes, const QString& Error)
{
    // Notes goes in unescaped because it is markup itself; the wrapper turns the fragments into
    // one document.
    Browser->setHtml(QStringLiteral("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                                    "charset=iso-8859-1\"></head><body><span lang=\"DE\">") +
                     Notes + QStringLiteral("</span></body></html>"));
    LbNotesError->setText(Error.isEmpty() ? QString()
                                          : QStringLiteral("Nicht alle Neuerungen konnten geladen werden: ") + Error +
                                                QStringLiteral("."));
    LbNotesError->setVisible(!Error.isEmpty());
}

bool TDlgProgUpdate::Execute(const QString& VersionText, QWidget* Owner)
{
    // Only a well-formed version text leads to a dialog, and to any name built from it.
    if (!IsValidVersionText(VersionText))
        return false;
    TDlgProgUpdate dlg(Owner);
    dlg.FVersion = VersionText;
    // Takes the first character as major and the two after the separator as minor: "3.07" gives 3
    // and 7. These fixed positions rely on the validity check above.
    const int32_t major = VersionText.left(1).toInt(), minor = VersionText.mid(2, 2).toInt();
    dlg.FLbText->setText(
        QStringLiteral("Es ist eine neue Version (%1) dieses Programms verfügbar!").arg(VersionText));
    dlg.TxtDownloadPath->setText(WithoutSlash(ProgOptionen().FUpdDownloadPath));
    // Started before exec; the queued result is delivered by the dialog's own event loop.
    dlg.LoadNotes(major, minor);
    dlg.exec();
    // The installer is never started from here, so the program never ends for an update.
    return false;
}

// Like Execute, but the search has already brought the notes, so no notes worker starts.
bool TDlgProgUpdate::ExecuteFound(const TUpdateSearch& Found, QWidget* Owner)
{
    if (!IsValidVersionText(Found.VersionText))
        return false;
    TDlgProgUpdate dlg(Owner);
    dlg.FVersion = Found.VersionText;
    dlg.FLbText->setText(
        QStringLiteral("Es ist eine neue Version (%1) dieses Programms verfügbar!").arg(Found.VersionText));
    dlg.TxtDownloadPath->setText(WithoutSlash(ProgOptionen().FUpdDownloadPath));
    dlg.ShowNotes(Found.Notes, Found.Error);
    dlg.exec();
    return false;
}

bool TDlgProgUpdate::Downloading() const
{
    return FInstall && FInstall->Running;
}

// Reject and the window's close button end up here too. During a download the result is only
// remembered and the transfer cancelled; DownloadFinished calls done again once the worker has
// been joined.
void TDlgProgUpdate::done(int Result)
{
    if (Downloading()) {
        FInstall->Cancel = true;
        FInstall->CloseWith = Result;
        return;
    }
    QDialog::done(Result);
}

void TDlgProgUpdate::BtnUpdateClick()
{
    if (Downloading())
        return;
    const TInstallerJob job = InstallerJob(FVersion);
    // Without a server address or with a malformed version the click has no effect.
    if (job.Base.isEmpty() || !IsValidVersionText(job.VersionText))
        return;
    if (FInstall && FInstall->Worker.joinable())
        FInstall->Worker.join();
    // A new load for each attempt, so Cancel, CloseWith and the counters of an earlier one do not
    // carry over.
    FInstall = std::make_unique<TInstallerLoad>();
    TInstallerLoad* load = FInstall.get();
    load->Running = true;
    BtnUpdate->setEnabled(false);
    // The folder must not change during the download: the success message reads it from the
    // options at the end.
    BtnDownloadPath->setEnabled(false);
    LbDownload->setText(QStringLiteral("Download der Datei \"") + InstallerFileName(FVersion) + QStringLiteral("\" ..."));
    LbDownload->show();
    PbDownload->setRange(0, 100);
    PbDownload->setValue(0);
    PbDownload->show();
    load->Progress.setInterval(50);
    // The bar is polled every 50 ms in the GUI thread, so the worker needs no access to widgets.
    connect(&load->Progress, &QTimer::timeout, this, [this, load] {
        const int64_t total = load->Total, now = load->Now;
        if (total <= 0) {
            // While the size is unknown, the empty range makes a busy indicator, and the division
            // below is not reached with 0.
            PbDownload->setRange(0, 0);
            return;
        }
        PbDownload->setRange(0, 100);
        // 3,000,000 of 12,000,000 bytes gives 25. The two counters are read one after the other
        // and may not match, so the result is clamped.
        PbDownload->setValue(int(std::clamp<int64_t>(now * 100 / total, 0, 100)));
    });
    load->Progress.start();
    load->Worker = std::thread([this, load, job] {
        QString fileName, error;
        const bool ok = FetchInstaller(job, fileName, error, &load->Cancel, [load](int64_t Total, int64_t Now) {
            load->Total = Total;
            load->Now = Now;
        });
        // Dropped with the dialog when it is gone before this runs.
        QMetaObject::invokeMethod(
            this, [this, ok, error] { DownloadFinished(ok, error); }, Qt::QueuedConnection);
    });
}

// Runs in the GUI thread as the last step of a download, whether it succeeded, failed or was
// cancelled.
void TDlgProgUpdate::DownloadFinished(bool Ok, const QString& Error)
{
    TInstallerLoad& load = *FInstall;
    if (load.Worker.joinable())
        load.Worker.join();
    // Has to come before the calls of done below; with Running still true, done would only note
    // the result and return.
    load.Running = false;
    load.Progress.stop();
    PbDownload->hide();
    BtnUpdate->setEnabled(true);
    BtnDownloadPath->setEnabled(true);
    const bool cancelled = load.Cancel || Error == QLatin1String("Abgebrochen");
    // A close asked for during the download wins over its outcome: even a completed file is then
    // not announced.
    if (load.CloseWith >= 0) {
        done(load.CloseWith);
        return;
    }
    // A download that completed although Cancel was set still counts as a success; the flag only
    // chooses the text for a failure.
    if (Ok) {
        LbDownload->hide();
        const QString name = InstallerFileName(FVersion);
        MsgDownloadOK->ExecuteParams(QStringList{name, WithoutSlash(ProgOptionen().FUpdDownloadPath), name});
        done(QDialog::Rejected);
        return;
    }
    // A partial or failing file is gone; the dialog stays open and says why.
    QString cause = Error.isEmpty() ? QStringLiteral("Keine Antwort") : Error;
    // Avoids a doubled full stop: "Timeout" becomes "Timeout.", and a text that already ends in
    // one stays as it is.
    if (!cause.endsWith(u'.'))
        cause += u'.';
    LbDownload->setText(cancelled ? QStringLiteral("Der Download wurde abgebrochen.")
                                  : QStringLiteral("Der Download ist fehlgeschlagen: ") + cause);
}

// The new folder is saved at once, even if the dialog is then cancelled.
void TDlgProgUpdate::BtnDownloadPathClick()
{
    QString folder;
    if (!TDlgSelectDirectory::Execute(QStringLiteral("Download-Verzeichnis für Updates ändern:"),
                                      ProgOptionen().FUpdDownloadPath, true, folder, this))
        return;
    TProgOptionen& opt = ProgOptionen();
    // Stored with a trailing slash, which is not doubled if the chosen folder already ends in one,
    // as the root does.
    opt.FUpdDownloadPath = folder.endsWith(u'/') ? folder : folder + u'/';
    TxtDownloadPath->setText(WithoutSlash(opt.FUpdDownloadPath));
    opt.WriteOptUpdate();
}

TDlgProgUpdateStart::TDlgProgUpdateStart(QWidget* AOwner) : QDialog(AOwner)
{
    setObjectName(QStringLiteral("DlgProgUpdateStart"));
    setWindowTitle(QStringLiteral("Automatisches Programm-Update:"));
    auto* layout = new QVBoxLayout(this);
    for (const QString& text : {QStringLiteral("Das Programm kann beim Start auf dem Server des Herstellers nach "
                                               "einer neuen Version suchen."),
                                QStringLiteral("Wird eine gefunden, zeigt es die Neuerungen an und bietet den "
                                               "Download an."),
                                QStringLiteral("Sie können die Einstellung jederzeit unter \"Extras\" ändern.")})
        layout->addWidget(new QLabel(text, this));
    RGIntervall = IntervalGroup(this, layout);
    RGIntervall->button(1)->setChecked(true);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    layout->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, [this] { accept(); });
}

// The result of exec is ignored: closing the window counts as an answer too and saves the
// preselected choice, id 1 as 2. The setting is then no longer 0, so the question does not come
// back.
void TDlgProgUpdateStart::Execute(QWidget* Owner)
{
    TDlgProgUpdateStart dlg(Owner);
    dlg.exec();
    TProgOptionen& opt = ProgOptionen();
    // checkedId is -1 with no button checked; max turns that into the first choice.
    opt.FUpdIntervall = uint8_t(std::max(0, dlg.RGIntervall->checkedId()) + 1);
    opt.WriteOptUpdate();
}

TDlgProgUpdateEinst::TDlgProgUpdateEinst(QWidget* AOwner) : QDialog(AOwner)
{
    setObjectName(QStringLiteral("DlgProgUpdateEinst"));
    setWindowTitle(QStringLiteral("Einstellungen des automatischen Programm-Updates: "));
    setProperty("HelpContext", HelpCtx::ProgUpdateEinstellungen);
    auto* layout = new QVBoxLayout(this);
    LbLastSearch = new QLabel(this);
    layout->addWidget(LbLastSearch);
    RGIntervall = IntervalGroup(this, layout);
    auto* pathRow = new QHBoxLayout;
    TxtDownloadPath = new QLineEdit(this);
    TxtDownloadPath->setReadOnly(true);
    pathRow->addWidget(TxtDownloadPath, 1);
    auto* other = new QPushButton(QStringLiteral("Anderes Verzeichnis ..."), this);
    pathRow->addWidget(other);
    layout->addLayout(pathRow);
    auto* buttons = new QHBoxLayout;
    auto* help = new QPushButton(QStringLiteral("Hilfe"), this);
    buttons->addWidget(help);
    buttons->addStretch();
    auto* take = new QPushButton(QStringLiteral("Übernehmen"), this);
    auto* drop = new QPushButton(QStringLiteral("Verwerfen"), this);
    buttons->addWidget(take);
    buttons->addWidget(drop);
    layout->addLayout(buttons);
    connect(take, &QPushButton::clicked, this, [this] { accept(); });
    connect(drop, &QPushButton::clicked, this, [this] { reject(); });
    connect(help, &QPushButton::clicked, this,
            [] { HelpSystem().HelpContext(HelpCtx::ProgUpdateEinstellungen); });
    // Changes only the text field. The options are written by Execute after "Übernehmen", so
    // "Verwerfen" drops the folder as well.
    connect(other, &QPushButton::clicked, this, [this] {
        QString folder;
        if (TDlgSelectDirectory::Execute(QStringLiteral("Download-Verzeichnis für Updates ändern:"),
                                         TxtDownloadPath->text(), true, folder, this))
            TxtDownloadPath->setText(WithoutSlash(folder));
    });
}

bool TDlgProgUpdateEinst::Execute(QWidget* Owner)
{
    TDlgProgUpdateEinst dlg(Owner);
    TProgOptionen& opt = ProgOptionen();
    const QDate last = opt.FUpdLastSearch;
    const QDate today = Today();
    dlg.LbLastSearch->setText(QStringLiteral("Letzte Suche: ") +
                              (!last.isValid()          ? QStringLiteral("Noch nie")
                               : last == today          ? QStringLiteral("Heute")
                               : last == today.addDays(-1) ? QStringLiteral("Gestern")
                                                        : QLocale().toString(last, QLocale::ShortFormat)));
    // Reverses the id + 1 of saving: 4 selects button 3. The clamp maps 0, "not asked yet", to the
    // first button and larger values to the last.
    if (QAbstractButton* b = dlg.RGIntervall->button(std::clamp(int(opt.FUpdIntervall) - 1, 0, 3)))
        b->setChecked(true);
    dlg.TxtDownloadPath->setText(WithoutSlash(opt.FUpdDownloadPath));
    if (dlg.exec() != QDialog::Accepted)
        return false;
    opt.FUpdIntervall = uint8_t(std::max(0, dlg.RGIntervall->checkedId()) + 1);
    opt.FUpdDownloadPath = dlg.TxtDownloadPath->text() + u'/';
    opt.WriteOptUpdate();
    return true;
}

// State of the search, reused from one search to the next. The worker gets only Cancel from it;
// the other fields are handled in the GUI thread and need no lock.
struct TUpdateCheck::TState
{
    std::atomic<bool> Cancel{false};
    std::thread Worker;
    bool Running = false;
    // Kept until Show takes it, so a manual request can also claim a search that started
    // automatically.
    bool Manual = false;
    TExtDialog* MsgNoConnect = nullptr;
    // The window is a child of the same owner as the check. The QPointer turns null if the owner
    // deletes the window first, so the destructor does not delete it twice.
    QPointer<QDialog> Wait;
    TUpdateSearch Found;
};

// The object name is the key by which UpdateCheckOf and EndNetworkRequests find this object.
TUpdateCheck::TUpdateCheck(QWidget* Owner) : QObject(Owner), FState(std::make_unique<TState>())
{
    setObjectName(QStringLiteral("UpdateCheck"));
}

TUpdateCheck::~TUpdateCheck()
{
    FState->Cancel = true;
    if (FState->Worker.joinable())
        FState->Worker.join();
    delete FState->Wait.data();
}

bool TUpdateCheck::Running() const
{
    return FState->Running;
}

QDialog* TUpdateCheck::WaitWindow() const
{
    return FState->Wait.data();
}

// Only sets the flag and does not wait. The search still ends through Finished, which reports the
// cancellation.
void TUpdateCheck::Cancel()
{
    FState->Cancel = true;
}

// Begins a search or joins the one that is running. A manual request is recorded before the
// Running test, so that a search begun at program start then reports its outcome like a manual
// one.
void TUpdateCheck::Start(bool Manual, TExtDialog* MsgNoConnect)
{
    TState& st = *FState;
    if (Manual) {
        st.Manual = true;
        st.MsgNoConnect = MsgNoConnect;
        if (!st.Wait) {
            auto* owner = qobject_cast<QWidget*>(parent());
            auto* wait = new QDialog(owner);
            wait->setObjectName(QStringLiteral("DlgUpdateSearch"));
            wait->setWindowTitle(QStringLiteral("Nach Updates suchen ..."));
            auto* layout = new QVBoxLayout(wait);
            layout->addWidget(new QLabel(QStringLiteral("Es wird nach einer neuen Version gesucht ..."), wait));
            auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), wait);
            cancel->setObjectName(QStringLiteral("BtnAbbrechen"));
            layout->addWidget(cancel, 0, Qt::AlignRight);
            connect(cancel, &QPushButton::clicked, this, [this] { Cancel(); });
            // Closing the window cancels the search. The hide in Finished does not emit rejected,
            // so a normal end does not set the flag.
            connect(wait, &QDialog::rejected, this, [this] { Cancel(); });
            st.Wait = wait;
        }
    }
    if (st.Running) {
        if (st.Wait)
            st.Wait->show();
        return;
    }
    // Assigning a new thread to one that is still joinable would end the program.
    if (st.Worker.joinable())
        st.Worker.join();
    const QString base = UpdateAddress();
    if (base.isEmpty())
        return;
    st.Running = true;
    // The state outlives a search, so the flag of an earlier cancellation has to be cleared before
    // the worker starts.
    st.Cancel = false;
    FOutcome.clear();
    if (st.Wait)
        st.Wait->show();
    if (!st.Manual)
        SetHintLineText(QStringLiteral("Suche nach Programm-Updates ..."));
    const TUpdateLimits limits = UpdateLimits();
    TState* state = FState.get();
    st.Worker = std::thread([this, state, base, limits] {
        TUpdateSearch found = SearchUpdate(base, ProgMajor, ProgMinor, true, limits, &state->Cancel);
        // Dropped with this object when it is gone before this runs.
        QMetaObject::invokeMethod(
            this,
            [this, found] {
                // Stored here and not in the worker, so Found is written in the GUI thread only.
                FState->Found = found;
                Finished();
            },
            Qt::QueuedConnection);
    });
}

void TUpdateCheck::Finished()
{
    TState& st = *FState;
    if (st.Worker.joinable())
        st.Worker.join();
    st.Running = false;
    if (st.Wait)
        st.Wait->hide();
    const TUpdateSearch& found = st.Found;
    // A search without an answer is not recorded as done.
    if (found.Answered)
        NoteUpdateSearched();
    // Cancellation is tested first, so a cancelled search is not reported as a failure. After a
    // normal answer FOutcome stays empty, which clears the hint line.
    if (found.Cancelled)
        FOutcome = QStringLiteral("Die Suche nach Programm-Updates wurde abgebrochen.");
    else if (!found.Answered)
        FOutcome = QStringLiteral("Die Suche nach Programm-Updates ist fehlgeschlagen: ") +
                   (found.Error.isEmpty() ? QStringLiteral("Keine Antwort") : found.Error) + QStringLiteral(".");
    // A finding replaces the line an earlier search left.
    SetHintLineText(FOutcome);
    Show();
}

void TUpdateCheck::Show()
{
    TState& st = *FState;
    auto* owner = qobject_cast<QWidget*>(parent());
    // Another modal window first: the finding waits for it.
    if (QApplication::activeModalWidget()) {
        // Tries again every 200 ms. The state is read only after the wait, and the timer is bound
        // to this object, so nothing fires after its end.
        QTimer::singleShot(200, this, [this] { Show(); });
        return;
    }
    const bool manual = st.Manual;
    // Taken and cleared before a dialog opens, so a later automatic search does not inherit it.
    st.Manual = false;
    // A copy, because the dialogs below run their own event loop, in which another search could
    // overwrite the stored result.
    const TUpdateSearch found = st.Found;
    if (found.Cancelled)
        return;
    if (found.Newer) {
        TDlgProgUpdate::ExecuteFound(found, owner);
        return;
    }
    // An automatic search opens a window only for a newer version; anything else stays with the
    // hint line.
    if (!manual)
        return;
    if (!found.Answered) {
        if (st.MsgNoConnect)
            st.MsgNoConnect->Execute();
        return;
    }
    TExtDialog* msg = UpdateMessage(owner, mtInformation, QStringLiteral("Nach Updates suchen ..."),
                                    {QStringLiteral("Es liegen keine Updates vor."),
                                     QStringLiteral("Sie benutzen die neuste Version"), QStringLiteral("von %s.")});
    msg->ExecuteParams(QStringList{QorIdentity::CaptionBase()});
    // The owner is the long-lived parent window, so without this each search would leave one more
    // message behind.
    msg->deleteLater();
}

// Keeps one check per window: the existing direct child is reused, otherwise a new one is made
// that the window owns. Null gives null.
TUpdateCheck* UpdateCheckOf(QWidget* Owner)
{
    if (!Owner)
        return nullptr;
    if (auto* check = Owner->findChild<TUpdateCheck*>(QStringLiteral("UpdateCheck"), Qt::FindDirectChildrenOnly))
        return check;
    return new TUpdateCheck(Owner);
}

void RunStartUpdateCheck(QWidget* Owner)
{
    if (UpdateAddress().isEmpty())
        return;
    // 0 means the user has not chosen yet. Asking comes before CheckUpdateDue, so the new choice
    // already counts for this start.
    if (ProgOptionen().FUpdIntervall == 0)
        TDlgProgUpdateStart::Execute(Owner);
    if (!CheckUpdateDue())
        return;
    if (TUpdateCheck* check = UpdateCheckOf(Owner))
        check->Start(false);
}

// Searches whatever the interval says. Without a server address it shows the same message as for a
// failed connection, if there is one.
void RunManualUpdateCheck(QWidget* Owner, TExtDialog* MsgNoConnect)
{
    if (UpdateAddress().isEmpty()) {
        if (MsgNoConnect)
            MsgNoConnect->Execute();
        return;
    }
    if (TUpdateCheck* check = UpdateCheckOf(Owner))
        check->Start(true, MsgNoConnect);
}

// Asks all of this to stop but does not wait for the update workers; they are joined later by
// their owners.
void EndNetworkRequests(QWidget* Main)
{
    net::CancelAllRequests();
    CancelCheckTexture();
    if (!Main)
        return;
    // Looks the check up directly, since UpdateCheckOf would create one just to cancel it.
    if (auto* check = Main->findChild<TUpdateCheck*>(QStringLiteral("UpdateCheck"), Qt::FindDirectChildrenOnly))
        check->Cancel();
    // Found by object name, so a renamed dialog would be passed over. An update dialog in the
    // middle of a download does not close within reject; it closes when DownloadFinished runs.
    for (QDialog* dlg : Main->findChildren<QDialog*>()) {
        const QString name = dlg->objectName();
        if (dlg->isVisible() && (name == QLatin1String("DlgProgUpdate") || name == QLatin1String("DlgTextureDownload") ||
                                 name == QLatin1String("DlgTextureList") || name == QLatin1String("DlgUpdateSearch")))
            dlg->reject();
    }
}
