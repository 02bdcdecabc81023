/*
 * Lets the user pick a picture from the online gallery and hands back its bytes, topic and name.
 * ShowBilderGalerie is the way in: it makes sure an index is loaded, then runs the kept dialog,
 * which lists the topics of that index and paints their pictures. The dialog holds plain pointers
 * to topics and pictures of the index, so a new index has to come with a new form. Choosing a
 * topic refills the view, choosing a picture enables the buttons, and "Laden" gathers the bytes in
 * FBytes, which Execute hands over once the dialog was accepted.
 */
#include "pictures/ui/DlgBilderGalerie.h"

#include "controls/PictureView.h"
#include "fills/Fuellungen.h"
#include "foundation/HTTPClient.h"
#include "foundation/HelpContexts.h"
#include "foundation/StringList.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/RykCtrl.h"
#include "pictures/BildSchritte.h"
#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/win/RegistryStore.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace {

// Owns the kept dialog. Instance fills the pointer and FreeInstance empties it, so a pointer got
// from Instance must not be held across FreeInstance.
std::unique_ptr<TDlgBilderGalerie>& GalerieForm()
{
    static std::unique_ptr<TDlgBilderGalerie> form;
    return form;
}

bool CheckGalerieConnection()
{
    // Read from the settings at each call, so a changed server counts at once. A missing or blank
    // name means no connection, and no request is made.
    const QString server =
        TRegistryStore().ReadString(TexturePackageSettingsKey(), QStringLiteral("Server"), {}).trimmed();
    if (server.isEmpty())
        return false;
    return THTTPClient(server).CheckConnection();
}

void Call(const std::function<void()>& F)
{
    // An unset service is skipped; calling an empty std::function would throw.
    if (F)
        F();
}

// Largest rectangle with the image's proportions, centred in Area. A 400x200 image in a 200x200
// area becomes 200x100, placed 50 pixels below the top. Smaller images are enlarged too. An empty
// image or area gives an empty rectangle.
QRect Fitted(const QSize& Image, const QRect& Area)
{
    if (Image.isEmpty() || Area.isEmpty())
        return {};
    const QSize s = Image.scaled(Area.size(), Qt::KeepAspectRatio);
    return QRect(Area.left() + (Area.width() - s.width()) / 2, Area.top() + (Area.height() - s.height()) / 2,
                 s.width(), s.height());
}

TExtDialog* GalerieMessage(QObject* Owner, const QString& Title, const QStringList& Info)
{
    auto* dlg = new TExtDialog(Owner);
    dlg->DialogType = mtError;
    dlg->Title = Title;
    dlg->Info = Info;
    dlg->Position = poActiveCenter;
    return dlg;
}

} // namespace

// One set of services for the run, filled in by the program. Each may stay unset:
// ShowBilderGalerie tests them before use.
TGalerieDienste& GalerieDienste()
{
    static TGalerieDienste dienste;
    return dienste;
}

bool ShowBilderGalerie(QByteArray& BildStream, QString& Thema, QString& BildName)
{
    if (GalerieAddress().isEmpty())
        return false;
    TGalerieDienste& d = GalerieDienste();
    // With an index in place, consent and progress messages are skipped, but the connection is
    // still tested on each call.
    if (GalerieIndex()) {
        if (!CheckGalerieConnection()) {
            Call(d.MsgNoConnect);
            return false;
        }
        return TDlgBilderGalerie::Instance()->Execute(BildStream, Thema, BildName);
    }
    // An unset GalerieConfirm counts as "ask". Refusing leaves before the status and the wait
    // cursor are set, so nothing has to be undone here.
    if (!d.GalerieConfirm || d.GalerieConfirm()) {
        bool checked = false;
        if (d.ConfirmOnline && !d.ConfirmOnline(checked))
            return false;
        // The ticked box switches the question off through the option; it takes effect just when
        // the user also agreed.
        if (checked && d.SetGalerieConfirm)
            d.SetGalerieConfirm(false);
    }
    const TGalerieStatus& status = GalerieStatus();
    if (status.Show)
        status.Show(QStringLiteral("Internetverbindung wird hergestellt ... "), 0);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Undoes the status message and the wait cursor. Override cursors are stacked, so each way out
    // after setOverrideCursor has to call this exactly once.
    const auto done = [&status] {
        if (status.Hide)
            status.Hide();
        QGuiApplication::restoreOverrideCursor();
    };
    if (!CheckGalerieConnection()) {
        Call(d.MsgNoConnect);
        done();
        return false;
    }
    if (status.Show)
        status.Show(QStringLiteral("Bilder werden gesucht ... "), 0);
    auto index = std::make_unique<TBilderInfos>();
    done();
    // The new index reports how its loading went. On failure it is dropped with the local pointer
    // and no index is set, so the next call goes through the whole preparation again.
    const TJyxReadError result = index->LastResult();
    if (result != jyxOK) {
        Call(result == jyxWrongVers ? d.MsgJyxWrongVers : d.MsgJyxReadError);
        return false;
    }
    SetGalerieIndex(std::move(index));
    // A new index: the kept form shows the topics of this one.
    TDlgBilderGalerie::FreeInstance();
    return TDlgBilderGalerie::Instance()->Execute(BildStream, Thema, BildName);
}

// ---------------------------------------------------------------- gallery dialog

TDlgBilderGalerie::TDlgBilderGalerie(QWidget* AOwner) : QDialog(AOwner)
{
    setObjectName(QStringLiteral("DlgBilderGalerie"));
    setWindowTitle(QStringLiteral("Pelvant's Bilder-Galerie:"));
    // F1 anywhere in the gallery asks for its topic, as "Hilfe" does.
    setProperty("HelpContext", HelpCtx::BilderGalerie);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    LBThemen = new QListWidget(this);
    LBThemen->setObjectName(QStringLiteral("LBThemen"));
    LBThemen->setFixedWidth(220);
    row->addWidget(LBThemen);
    PVBilder = new TPictureView(this);
    PVBilder->setObjectName(QStringLiteral("PVBilder"));
    PVBilder->SetPicFormat(pfRectangle);
    PVBilder->SetPictureWidth(270);
    PVBilder->SetPictureHeight(230);
    PVBilder->setMinimumSize(600, 500);
    row->addWidget(PVBilder, 1);
    layout->addLayout(row, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Aktuell ausgewählt:"), this));
    TxtAktuell = new QLabel(this);
    TxtAktuell->setObjectName(QStringLiteral("TxtAktuell"));
    bottom->addWidget(TxtAktuell, 1);
    auto* help = new QPushButton(QStringLiteral("Hilfe"), this);
    BtnVorschau = new QPushButton(QStringLiteral("Vorschau"), this);
    BtnVorschau->setToolTip(QStringLiteral("Vorschau"));
    BtnOK = new QPushButton(QStringLiteral("Laden"), this);
    BtnCancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    for (QPushButton* b : {help, BtnVorschau, BtnOK, BtnCancel})
        bottom->addWidget(b);
    layout->addLayout(bottom);
    // Nothing is selected yet; PVBilderSelectItem enables both buttons as soon as a picture is.
    BtnOK->setEnabled(false);
    BtnVorschau->setEnabled(false);

    MsgWrongVers = GalerieMessage(this, QStringLiteral("Falsche Dateiversion!"),
                                  {QStringLiteral("Damit das ausgewählte Bild geladen werden kann,"),
                                   QStringLiteral("benötigen Sie eine aktuellere Version dieses Programms.")});
    // ReportError passes the error code that takes the place of %d.
    MsgLoadError = GalerieMessage(this, QStringLiteral("Fehler beim Download!"),
                                  {QStringLiteral("Beim Download des Bildes kam es zu einem Fehler."),
                                   QStringLiteral("Error-Code: %d"), QString(),
                                   QStringLiteral("Es wurde kein Bild geladen."), QString(),
                                   QStringLiteral("Versuchen Sie es ggf. später noch einmal.")});

    // The topics are read once, here, so the index must be set before the form is made. Row i
    // stands for topic i; ShowThema and Execute rely on that, so the list must not be sorted or
    // filtered.
    if (TBilderInfos* index = GalerieIndex())
        for (int32_t i = 0; i < index->Count(); ++i)
            LBThemen->addItem(QStringLiteral("%1 (%2)").arg(index->Thema(i)->Name()).arg(index->Thema(i)->Count()));
    TxtAktuell->clear();

    connect(LBThemen, &QListWidget::currentRowChanged, this, [this] { LBThemenClick(); });
    connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(BtnVorschau, &QPushButton::clicked, this, [this] { BtnVorschauClick(); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(help, &QPushButton::clicked, this, [] { HelpSystem().HelpContext(HelpCtx::BilderGalerie); });
    PVBilder->OnSelectItem = [this](TPictureView*, int32_t, void*) { PVBilderSelectItem(); };
    // A double click acts as "Laden", but just while that button is enabled.
    PVBilder->OnDblClick = [this](TPictureView*, int32_t, void*) {
        if (BtnOK->isEnabled())
            BtnOKClick();
    };
    PVBilder->OnPaintItem = [](TPictureView*, QPainter& Canvas, const QRect& OutRect, void* Item, bool Selected) {
        // The items are the TBildInfo pointers that ShowThema put into the view.
        auto* bild = static_cast<TBildInfo*>(Item);
        Canvas.fillRect(OutRect, QColor::fromRgba(Selected ? 0xFFFFE4E1 : 0xFFF8F8FF));
        // Splits the cell into picture and caption. A cell of 270x230 leaves 264x224 inside the
        // margin: 204 rows of picture and 20 of caption. QRect::bottom() is the last row inside,
        // hence 19 and not 20, which lets the band start right below the picture.
        const QRect inner = OutRect.adjusted(3, 3, -3, -3);
        const QRect picture(inner.left(), inner.top(), inner.width(), inner.height() - 20);
        const QRect band(inner.left(), inner.bottom() - 19, inner.width(), 20);
        // Without a preview image the cell shows just its background and caption.
        if (TGPBitmap* image = bild->JpgImage()) {
            const QImage pixels = gdip::ImagePixels(*image);
            Canvas.drawImage(Fitted(pixels.size(), picture), pixels);
        }
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(12);
        Canvas.setFont(font);
        Canvas.setPen(QColor::fromRgba(Selected ? 0xFFFF0000 : 0xFF808080));
        Canvas.drawText(band, Qt::AlignCenter, bild->GetInfos());
    };
}

TDlgBilderGalerie::~TDlgBilderGalerie() = default;

TDlgBilderGalerie* TDlgBilderGalerie::Instance()
{
    if (!GalerieForm())
        GalerieForm() = std::make_unique<TDlgBilderGalerie>();
    return GalerieForm().get();
}

void TDlgBilderGalerie::FreeInstance()
{
    GalerieForm().reset();
}

void TDlgBilderGalerie::ShowThema(int32_t Index)
{
    TBilderInfos* index = GalerieIndex();
    FAktIndex = Index;
    // An index outside the list, such as -1 for no current row, gives no topic and an empty view.
    FAktThema = index && Index >= 0 && Index < index->Count() ? index->Thema(Index) : nullptr;
    PVBilder->Clear();
    if (FAktThema) {
        std::vector<void*> items;
        // The view gets the addresses of the pictures, which stay with their topic.
        for (int32_t i = 0; i < FAktThema->Count(); ++i)
            items.push_back(FAktThema->Bild(i));
        PVBilder->FillItems(items);
    }
    // The refilled view starts without a choice, so the text and both buttons are reset with it.
    TxtAktuell->clear();
    BtnOK->setEnabled(false);
    BtnVorschau->setEnabled(false);
}

void TDlgBilderGalerie::LBThemenClick()
{
    // A topic already shown is not filled again, which keeps the selection in it.
    if (LBThemen->currentRow() != FAktIndex)
        ShowThema(LBThemen->currentRow());
}

TBildInfo* TDlgBilderGalerie::SelectedBild() const
{
    return static_cast<TBildInfo*>(PVBilder->SelectedItem());
}

// Brings text and buttons in line with the view's selection. The view calls it on a choice, and
// Execute calls it after preselecting.
void TDlgBilderGalerie::PVBilderSelectItem()
{
    TBildInfo* bild = SelectedBild();
    TxtAktuell->setText(bild ? bild->GetInfos() : QString());
    BtnOK->setEnabled(bild != nullptr);
    BtnVorschau->setEnabled(bild != nullptr);
}

bool TDlgBilderGalerie::ReportError(TZubErrorCode Code)
{
    if (Code == zecOK)
        return true;
    if (Code == zecWrongVers)
        MsgWrongVers->Execute();
    else
        MsgLoadError->ExecuteParams(QStringList{QString::number(int(Code))});
    return false;
}

void TDlgBilderGalerie::BtnOKClick()
{
    TBildInfo* bild = SelectedBild();
    if (!bild)
        return;
    FBytes.clear();
    TZubErrorCode code = zecOK;
    // Bytes the picture already holds are used as they are; otherwise LoadBitmap has to supply
    // them.
    if (bild->ZubStream())
        FBytes = *bild->ZubStream();
    else
        code = bild->LoadBitmap(FBytes);
    // After an error the dialog stays open, so another picture can be chosen.
    if (ReportError(code))
        accept();
}

void TDlgBilderGalerie::BtnVorschauClick()
{
    if (TBildInfo* bild = SelectedBild())
        ReportError(TDlgBilderGalerieVorschau::Execute(bild, this));
}

bool TDlgBilderGalerie::Execute(QByteArray& BildStream, QString& Thema, QString& BildName)
{
    // Thema and BildName also serve as the starting selection. If the topic is empty or unknown,
    // the form keeps what it showed last.
    if (!Thema.isEmpty())
        if (TBilderInfos* index = GalerieIndex())
            for (int32_t i = 0; i < index->Count(); ++i)
                if (index->Thema(i)->Name() == Thema) {
                    LBThemen->setCurrentRow(i);
                    // setCurrentRow sends no signal when row i is already current, so the topic is
                    // filled explicitly; this also clears a selection left from the previous run.
                    ShowThema(i);
                    // An unknown name leaves the topic open with nothing selected, and the buttons
                    // stay disabled.
                    if (TBildInfo* bild = index->Thema(i)->FindBild(BildName))
                        PVBilder->SetSelectedItem(bild);
                    PVBilderSelectItem();
                    break;
                }
    // The caller's three values change just on acceptance; after "Abbrechen" they are as passed
    // in.
    const bool ok = exec() == QDialog::Accepted;
    if (ok) {
        BildStream = FBytes;
        Thema = FAktThema ? FAktThema->Name() : QString();
        BildName = SelectedBild() ? SelectedBild()->Name() : QString();
    }
    // The form outlives this call, so the picture's bytes are released here.
    FBytes.clear();
    return ok;
}

// ---------------------------------------------------------------- large preview

TDlgBilderGalerieVorschau::TDlgBilderGalerieVorschau(QWidget* AOwner) : QDialog(AOwner)
{
    setWindowTitle(QStringLiteral("Pelvant's Bilder-Galerie - Bildvorschau:"));
}

TZubErrorCode TDlgBilderGalerieVorschau::Execute(TBildInfo* BildInfo, QWidget* Owner)
{
    const QByteArray* bytes = nullptr;
    const TZubErrorCode code = BildInfo->GetZubStream(bytes);
    // With zecOK but no bytes, no window opens and the caller sees no error.
    if (code != zecOK || !bytes)
        return code;
    TDlgBilderGalerieVorschau dlg(Owner);
    // Bytes that can't be decoded leave FImage null; the window then opens white at 200x150.
    if (const std::unique_ptr<TGPBitmap> bitmap = DecodePictureBytes(*bytes))
        dlg.FImage = gdip::ImagePixels(*bitmap);
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The picture is fitted into 80 percent of the primary screen. On 1920x1080 that is 1536x864,
    // so a 1000x1000 picture is shown at 864x864. Without a screen, 800x600 is the limit.
    const QSize area = screen ? screen->size() * 8 / 10 : QSize(800, 600);
    const QSize size = dlg.FImage.isNull() ? QSize(200, 150) : dlg.FImage.size().scaled(area, Qt::KeepAspectRatio);
    dlg.resize(size);
    if (screen)
        dlg.move(screen->geometry().center() - QPoint(size.width() / 2, size.height() / 2));
    dlg.exec();
    return zecOK;
}

void TDlgBilderGalerieVorschau::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The white fill shows wherever the fitted picture leaves room, as after resizing the window.
    painter.fillRect(rect(), Qt::white);
    if (!FImage.isNull())
        painter.drawImage(Fitted(FImage.size(), rect()), FImage);
}
