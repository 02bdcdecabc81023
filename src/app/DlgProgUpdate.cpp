#include "app/DlgProgUpdate.h"

#include "app/DesignerStart.h"
#include "app/ProgOptionen.h"
#include "app/ProgUpdate.h"
#include "controls/DlgSelectDirectory.h"
#include "controls/FrmStatus.h"
#include "foundation/HTTPClient.h"
#include "foundation/MyDate.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/RykCtrl.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QVBoxLayout>

namespace {

QString WithoutSlash(QString Folder)
{
    while (Folder.size() > 1 && Folder.endsWith(u'/'))
        Folder.chop(1);
    return Folder;
}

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

TDlgProgUpdate::TDlgProgUpdate(QWidget* AOwner) : QDialog(AOwner)
{
    setObjectName(QStringLiteral("DlgProgUpdate"));
    setWindowTitle(QorIdentity::CaptionBase());
    setProperty("HelpContext", 245);
    auto* layout = new QVBoxLayout(this);
    FLbText = new QLabel(this);
    QFont bold = FLbText->font();
    bold.setBold(true);
    FLbText->setFont(bold);
    layout->addWidget(FLbText);
    Browser = new TNotesBrowser(this);
    Browser->setObjectName(QStringLiteral("Browser"));
    Browser->setOpenLinks(false);
    Browser->setOpenExternalLinks(false);
    Browser->setMinimumSize(560, 320);
    layout->addWidget(Browser, 1);
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(new QLabel(QStringLiteral("Download-Verzeichnis:"), this));
    TxtDownloadPath = new QLineEdit(this);
    TxtDownloadPath->setReadOnly(true);
    pathRow->addWidget(TxtDownloadPath, 1);
    BtnDownloadPath = new QPushButton(QStringLiteral("Anderes Verzeichnis ..."), this);
    pathRow->addWidget(BtnDownloadPath);
    layout->addLayout(pathRow);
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
    connect(BtnCancel, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(BtnHelp, &QPushButton::clicked, this, [] { HelpSystem().HelpContext(245); });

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

TDlgProgUpdate::~TDlgProgUpdate() = default;

void TDlgProgUpdate::LoadNotes(int32_t Major, int32_t Minor)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QString notes;
    try {
        notes = CollectUpdateInfos(Major, Minor, ProgMajor, ProgMinor);
    } catch (...) {
        // What was collected is shown.
    }
    Browser->setHtml(QStringLiteral("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                                    "charset=iso-8859-1\"></head><body><span lang=\"DE\">") +
                     notes + QStringLiteral("</span></body></html>"));
    QGuiApplication::restoreOverrideCursor();
}

bool TDlgProgUpdate::Execute(const QString& VersionText, QWidget* Owner)
{
    // Only a well-formed version text leads to a dialog, and to any name built from it.
    if (!IsValidVersionText(VersionText))
        return false;
    TDlgProgUpdate dlg(Owner);
    dlg.FVersion = VersionText;
    const int32_t major = VersionText.left(1).toInt(), minor = VersionText.mid(2, 2).toInt();
    dlg.FLbText->setText(
        QStringLiteral("Es ist eine neue Version (%1) dieses Programms verfügbar!").arg(VersionText));
    dlg.TxtDownloadPath->setText(WithoutSlash(ProgOptionen().FUpdDownloadPath));
    dlg.LoadNotes(major, minor);
    dlg.exec();
    // The installer is never started from here, so the program never ends for an update.
    return false;
}

void TDlgProgUpdate::BtnUpdateClick()
{
    auto* status = new TFrmStatus(this);
    const QString name = InstallerFileName(FVersion);
    status->ShowStatus(QStringLiteral("Download der Datei \"") + name + QStringLiteral("\" ..."), 100);
    QString fileName, error;
    bool ok = false;
    try {
        ok = DownloadInstaller(FVersion, fileName, error, [status](int32_t Percent) {
            if (Percent >= 0)
                status->SetValue(Percent);
        });
    } catch (const std::exception& e) {
        status->Hide(true);
        status->deleteLater();
        MsgDownloadError->ExecuteParams(QStringList{QString::fromUtf8(e.what())});
        return;
    }
    status->Hide(true);
    status->deleteLater();
    if (ok) {
        const QString folder = WithoutSlash(ProgOptionen().FUpdDownloadPath);
        MsgDownloadOK->ExecuteParams(QStringList{name, folder, name});
        done(QDialog::Rejected);
        return;
    }
    // A file that failed its check is gone; the dialog stays open and says why.
    if (!error.isEmpty())
        MsgExecError->ExecuteParams(QStringList{fileName.isEmpty() ? name : fileName, error});
}

void TDlgProgUpdate::BtnDownloadPathClick()
{
    QString folder;
    if (!TDlgSelectDirectory::Execute(QStringLiteral("Download-Verzeichnis für Updates ändern:"),
                                      ProgOptionen().FUpdDownloadPath, true, folder, this))
        return;
    TProgOptionen& opt = ProgOptionen();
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

void TDlgProgUpdateStart::Execute(QWidget* Owner)
{
    TDlgProgUpdateStart dlg(Owner);
    dlg.exec();
    TProgOptionen& opt = ProgOptionen();
    opt.FUpdIntervall = uint8_t(std::max(0, dlg.RGIntervall->checkedId()) + 1);
    opt.WriteOptUpdate();
}

TDlgProgUpdateEinst::TDlgProgUpdateEinst(QWidget* AOwner) : QDialog(AOwner)
{
    setObjectName(QStringLiteral("DlgProgUpdateEinst"));
    setWindowTitle(QStringLiteral("Einstellungen des automatischen Programm-Updates: "));
    setProperty("HelpContext", 246);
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
    connect(help, &QPushButton::clicked, this, [] { HelpSystem().HelpContext(246); });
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

void RunStartUpdateCheck(QWidget* Owner)
{
    if (OnlineAddress(QStringLiteral("Update")).isEmpty())
        return;
    if (ProgOptionen().FUpdIntervall == 0)
        TDlgProgUpdateStart::Execute(Owner);
    if (!CheckUpdateDue())
        return;
    QString version;
    if (CheckNewVersion(ProgMajor, ProgMinor, version))
        TDlgProgUpdate::Execute(version, Owner);
}

void RunManualUpdateCheck(QWidget* Owner, TExtDialog* MsgNoConnect)
{
    QString version;
    bool answered = false;
    if (CheckNewVersion(ProgMajor, ProgMinor, version, &answered)) {
        TDlgProgUpdate::Execute(version, Owner);
        return;
    }
    if (!answered) {
        if (MsgNoConnect)
            MsgNoConnect->Execute();
        return;
    }
    TExtDialog* msg = UpdateMessage(Owner, mtInformation, QStringLiteral("Nach Updates suchen ..."),
                              {QStringLiteral("Es liegen keine Updates vor."),
                               QStringLiteral("Sie benutzen die neuste Version"), QStringLiteral("von %s.")});
    msg->ExecuteParams(QStringList{QorIdentity::CaptionBase()});
    msg->deleteLater();
}
