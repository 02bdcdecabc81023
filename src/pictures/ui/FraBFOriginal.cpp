/*
 * Provides the two editing frames of the picture dialog: one chooses the source and crop mode of a
 * picture, the other its output size, border and fill. The source frame takes a picture from a
 * file, the clipboard, a serial-print field or the gallery and holds the choice as pending data
 * beside the step. UpdateEditBitmap turns that choice into the step's edit bitmap for display, and
 * GetValues writes it into the step for good; the source kind and the crop mode reach the step at
 * once. SetValues has to run first, as it names the step being edited. The output frame reports
 * edits through OnChanged and leaves it to its owner to call GetValues. File choice, folder
 * choice, path option and error display go through replaceable functions.
 */
#include "pictures/ui/FraBFOriginal.h"

#include "pictures/ui/DlgBilderGalerie.h"

#include "controls/MyTabCtrls.h"
#include "fills/ui/ColorStuff.h"
#include "fills/ui/FillDialogs.h"
#include "foundation/Basics.h"
#include "foundation/ExtClipbrd.h"
#include "foundation/StringList.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "graphics/GdiPStuff_Streams.h"
#include "pictures/BildSchritte.h"
#include "pictures/ImageCache.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/win/Canvas.h"
#include "variables/Seriendruck.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// Empty until SetBildDateiWahl is called; until then the file button does nothing.
TBildDateiWahl& DateiWahl()
{
    static TBildDateiWahl wahl;
    return wahl;
}

// While this is empty, the folder button falls back to Qt's own folder dialog.
TBildOrdnerWahl& OrdnerWahl()
{
    static TBildOrdnerWahl wahl;
    return wahl;
}

// Receives the folder of each file that was taken over, so that it can be stored as the last used
// one.
std::function<void(const QString&)>& OldPathWriter()
{
    static std::function<void(const QString&)> writer;
    return writer;
}

std::function<void(const QString&)>& FehlerAnzeige()
{
    static std::function<void(const QString&)> show;
    return show;
}

// Stands in for a file name when the picture was pasted. It is shown in the label, and GetValues
// stores it in the step with an empty path.
const QString ClipboardName = QStringLiteral("(über Zwischenablage)");

// Null when the bytes hold no readable picture; TakeFile uses that as its test.
std::shared_ptr<TGPBitmap> Decode(const QByteArray& Bytes)
{
    return std::shared_ptr<TGPBitmap>(DecodePictureBytes(Bytes));
}

// Turns a Qt image into a GDI+ bitmap by way of a TBitmap. A failed status or a width of zero
// gives null, so callers have to test the result.
std::shared_ptr<TGPBitmap> FromImage(const QImage& Image)
{
    TBitmap bitmap;
    bitmap.SetImage(Image.convertToFormat(QImage::Format_ARGB32));
    auto result = std::make_shared<TGPBitmap>(bitmap);
    if (result->GetLastStatus() != Ok || result->GetWidth() == 0)
        return nullptr;
    return result;
}

// For display: "C:/Bilder/" becomes "C:/Bilder". A single "/" is kept, as at least one character
// stays. The stored folders keep their slash.
QString WithoutTrailingSlash(QString Folder)
{
    while (Folder.size() > 1 && (Folder.endsWith(QLatin1Char('/')) || Folder.endsWith(QLatin1Char('\\'))))
        Folder.chop(1);
    return Folder;
}

QLabel* Caption(const QString& Text, QWidget* Parent)
{
    auto* label = new QLabel(Text, Parent);
    return label;
}

QLabel* Value(QWidget* Parent)
{
    auto* label = new QLabel(Parent);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

void SetBildDateiWahl(TBildDateiWahl Wahl)
{
    DateiWahl() = std::move(Wahl);
}

void SetBildOrdnerWahl(TBildOrdnerWahl Wahl)
{
    OrdnerWahl() = std::move(Wahl);
}

void SetOldPicturePathWriter(std::function<void(const QString& Folder)> Writer)
{
    OldPathWriter() = std::move(Writer);
}

void SetBildQuelleFehler(std::function<void(const QString& Text)> Show)
{
    FehlerAnzeige() = std::move(Show);
}

void ShowBildQuelleFehler(QWidget* Parent, const QString& Text)
{
    // A display set by SetBildQuelleFehler replaces the modal message box; setting an empty
    // function brings the box back.
    if (FehlerAnzeige())
        FehlerAnzeige()(Text);
    else
        QMessageBox::critical(Parent, QStringLiteral("Fehler"), Text);
}

// ---------------------------------------------------------------- source frame

TFraBFOriginal::TFraBFOriginal(QWidget* AOwner) : QFrame(AOwner)
{
    setObjectName(QStringLiteral("FraBFOriginal"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(ScaleDpi(6), ScaleDpi(6), ScaleDpi(6), ScaleDpi(6));
    PCBildQuelle = new TMyPageControl(this);
    PCBildQuelle->setMinimumHeight(ScaleDpi(120));
    // The order in which the sheets are made fixes their page index: 0 file, 1 serial print, 2
    // gallery. PCBildQuelleChange turns these numbers into source kinds, so both have to change
    // together.
    TSDatei = new TMyTabSheet(PCBildQuelle);
    TSDatei->SetCaption(QStringLiteral("Datei"));
    TSSerDruck = new TMyTabSheet(PCBildQuelle);
    TSSerDruck->SetCaption(QStringLiteral("Seriendruck-Datei"));
    TSJyx = new TMyTabSheet(PCBildQuelle);
    TSJyx->SetCaption(QStringLiteral("Pelvant's Bilder-Galerie"));
    layout->addWidget(PCBildQuelle);

    {
        auto* g = new QGridLayout(TSDatei);
        g->addWidget(Caption(QStringLiteral("Bilddatei:"), TSDatei), 0, 0);
        TxtBQDatei = Value(TSDatei);
        g->addWidget(TxtBQDatei, 0, 1, 1, 2);
        g->addWidget(Caption(QStringLiteral("Ordner:"), TSDatei), 1, 0);
        TxtBQPfad = Value(TSDatei);
        g->addWidget(TxtBQPfad, 1, 1, 1, 2);
        BtnBQDatei = new QPushButton(QStringLiteral("Datei ..."), TSDatei);
        BtnBQDatei->setToolTip(QStringLiteral("Laden einer Bilddatei"));
        BtnBQZwAblage = new QPushButton(QStringLiteral("Einfügen"), TSDatei);
        BtnBQZwAblage->setToolTip(QStringLiteral("Bild aus Zwischenablage einfügen"));
        g->addWidget(BtnBQDatei, 2, 1);
        g->addWidget(BtnBQZwAblage, 2, 2);
        g->setColumnStretch(1, 1);
        g->setColumnStretch(2, 1);
    }
    {
        auto* g = new QGridLayout(TSSerDruck);
        g->addWidget(Caption(QStringLiteral("Ordner:"), TSSerDruck), 0, 0);
        TxtBQSerDVerz = Value(TSSerDruck);
        g->addWidget(TxtBQSerDVerz, 0, 1);
        g->addWidget(Caption(QStringLiteral("Aus Feld:"), TSSerDruck), 1, 0);
        CBBQSerDFeld = new TDataComboBox(TSSerDruck);
        g->addWidget(CBBQSerDFeld, 1, 1);
        BtnDQSerDVerzeichnis = new QPushButton(QStringLiteral("Bildordner ..."), TSSerDruck);
        BtnDQSerDVerzeichnis->setToolTip(QStringLiteral("Bildordner auswählen"));
        g->addWidget(BtnDQSerDVerzeichnis, 2, 1);
        g->setColumnStretch(1, 1);
    }
    {
        auto* g = new QGridLayout(TSJyx);
        g->addWidget(Caption(QStringLiteral("Bildname:"), TSJyx), 0, 0);
        TxtBQJyxName = Value(TSJyx);
        g->addWidget(TxtBQJyxName, 0, 1);
        g->addWidget(Caption(QStringLiteral("Thema:"), TSJyx), 1, 0);
        TxtBQJyxThema = Value(TSJyx);
        g->addWidget(TxtBQJyxThema, 1, 1);
        BtnJyxDatei = new QPushButton(QStringLiteral("Auswählen ..."), TSJyx);
        BtnJyxDatei->setObjectName(QStringLiteral("BtnJyxDatei"));
        // Without a gallery address the gallery stays closed; a stored picture still shows its names.
        BtnJyxDatei->setEnabled(!GalerieAddress().isEmpty());
        g->addWidget(BtnJyxDatei, 2, 1);
        g->setColumnStretch(1, 1);
    }
    RBBildKomplett = new TMyRadioButton(this);
    RBBildKomplett->setText(QStringLiteral("Komplettes Bild"));
    // Checked before the handlers below are connected, so this default isn't reported as a change.
    RBBildKomplett->setChecked(true);
    RBBildAusschnitt = new TMyRadioButton(this);
    RBBildAusschnitt->setText(QStringLiteral("Nur markieren Bereich"));
    layout->addWidget(RBBildKomplett);
    layout->addWidget(RBBildAusschnitt);
    PCBildQuelle->SetActivePage(TSDatei);
    setFixedHeight(ScaleDpi(200));

    connect(BtnBQDatei, &QPushButton::clicked, this, [this] { BtnBQDateiClick(); });
    connect(BtnBQZwAblage, &QPushButton::clicked, this, [this] { BtnBQZwAblageClick(); });
    connect(BtnDQSerDVerzeichnis, &QPushButton::clicked, this, [this] { BtnDQSerDVerzeichnisClick(); });
    connect(BtnJyxDatei, &QPushButton::clicked, this, [this] { BtnJyxDateiClick(); });
    CBBQSerDFeld->OnChange = [this](QObject*) { CBBQSerDFeldChange(); };
    PCBildQuelle->OnChange = [this](QObject*) { PCBildQuelleChange(); };
    // The crop mode reaches the working copy at once, also while SetValues switches the buttons.
    connect(RBBildKomplett, &QRadioButton::toggled, this, [this](bool On) {
        // toggled fires for the button going off as well as for the one going on; just the latter
        // counts. Before SetValues there is no step to write to.
        if (!On || !FFilter)
            return;
        // SetValues checks the button that matches the step, so nothing differs then and no change
        // is reported. A click by the user does differ and is passed on.
        const bool changed = !FFilter->Komplett();
        FFilter->SetKomplett(true);
        if (changed && OnPropsChanged)
            OnPropsChanged(this);
    });
    connect(RBBildAusschnitt, &QRadioButton::toggled, this, [this](bool On) {
        if (!On || !FFilter)
            return;
        const bool changed = FFilter->Komplett();
        FFilter->SetKomplett(false);
        if (changed && OnPropsChanged)
            OnPropsChanged(this);
    });
}

TFraBFOriginal::~TFraBFOriginal() = default;

void TFraBFOriginal::DropPending()
{
    // Drops picture data not yet written to a step. The names and paths stay, as labels and
    // GetValues still need them.
    FImgStream.clear();
    FJyxStream.clear();
    FClpbrdImage = QImage();
}

void TFraBFOriginal::SetValues(TBF_OriginalBild* Step, const TSeriendruckInfo* Seriendruck)
{
    // While this is set, PCBildQuelleChange ignores the page switches made below. The guard object
    // clears it on every way out, also when an exception is thrown.
    FUpdate = true;
    struct TReset
    {
        bool& Flag;
        ~TReset() { Flag = false; }
    } reset{FUpdate};
    // Set before any button is touched, because the crop handlers write to FFilter and would
    // otherwise change the step edited before. The frame keeps just the pointer, so the step has
    // to outlive its use here.
    FFilter = Step;
    DropPending();
    // The step uses the same two fields for both kinds: for a gallery picture Pfad is the topic
    // and Datei the picture name, otherwise they are folder and file. The pair not in use is
    // emptied, so that no names of an earlier step remain.
    if (Step->BildQuelle() == bqJyx) {
        FThema = Step->Pfad();
        FBildName = Step->Datei();
        FPfad.clear();
        FDatei.clear();
        TxtBQJyxName->setText(Step->Datei());
        TxtBQJyxThema->setText(Step->Pfad());
    } else {
        FPfad = Step->Pfad();
        FDatei = Step->Datei();
        FThema.clear();
        FBildName.clear();
        TxtBQJyxName->clear();
        TxtBQJyxThema->clear();
    }
    TxtBQDatei->setText(FDatei);
    TxtBQPfad->setText(FPfad);
    if (Step->Komplett())
        RBBildKomplett->setChecked(true);
    else
        RBBildAusschnitt->setChecked(true);
    bool serPage = false;
    if (Seriendruck) {
        FSDFeld = Step->SDFeld();
        FSDVerz = Step->SDVerz();
        FAktVerz = Step->AktVerz();
        CBBQSerDFeld->Items().Clear();
        // The serial page is offered just when there is a data source with at least one field;
        // without Seriendruck it stays hidden too.
        if (Seriendruck->FileType() != sdft_None && Seriendruck->FieldCount() > 0) {
            TStringList names;
            Seriendruck->FillStrings(names);
            for (int32_t i = 0; i < names.Count(); ++i)
                CBBQSerDFeld->Items().Add(names.Strings(i));
            serPage = true;
        }
        CBBQSerDFeld->SetItemIndex(CBBQSerDFeld->Items().IndexOf(FSDFeld));
        TxtBQSerDVerz->setText(WithoutTrailingSlash(FAktVerz));
    }
    // Settles the visibility of the serial page before a page is made active.
    TSSerDruck->SetTabVisible(serPage);
    switch (Step->BildQuelle()) {
    case bqSerDru:
        PCBildQuelle->SetActivePage(TSSerDruck);
        break;
    case bqJyx:
        PCBildQuelle->SetActivePage(TSJyx);
        break;
    default:
        PCBildQuelle->SetActivePage(TSDatei);
        break;
    }
}

void TFraBFOriginal::UpdateEditBitmap()
{
    if (!FFilter)
        return;
    std::shared_ptr<TGPBitmap> bitmap;
    switch (FFilter->BildQuelle()) {
    case bqDatei:
        // What was chosen last in the dialog goes before what the step has stored. Pasting and
        // loading a file each clear the other's data, so at most one of the first two is filled.
        if (!FClpbrdImage.isNull())
            bitmap = FromImage(FClpbrdImage);
        else if (!FImgStream.isEmpty())
            bitmap = Decode(FImgStream);
        else if (FFilter->MemImage())
            bitmap = std::shared_ptr<TGPBitmap>(FFilter->MemImage()->CreateBitmap());
        break;
    case bqJyx:
        if (!FJyxStream.isEmpty())
            bitmap = Decode(FJyxStream);
        else if (FFilter->MemImage())
            bitmap = std::shared_ptr<TGPBitmap>(FFilter->MemImage()->CreateBitmap());
        break;
    case bqSerDru: {
        // The step's own field and folder are put back after the lookup, so the choice made here
        // stays pending until GetValues.
        const QString keep = FFilter->SDFeld();
        const QString keepVerz = FFilter->SDVerz();
        // The picture of the current record for the field and folder chosen here.
        FFilter->SetSDFeld(FSDFeld);
        FFilter->SetSDVerz(FSDVerz);
        FFilter->SetEditBitmap(nullptr);
        bitmap = FFilter->GetOrgBitmap();
        FFilter->SetSDFeld(keep);
        FFilter->SetSDVerz(keepVerz);
        break;
    }
    }
    // The bitmap may be null, for instance when nothing is stored. It is set all the same, which
    // removes the previous picture, and OnImageChanged is called in that case too.
    FFilter->SetEditBitmap(std::move(bitmap));
    if (OnImageChanged)
        OnImageChanged(this);
}

bool TFraBFOriginal::TakeFile(const QString& FileName)
{
    QFile file(FileName);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // The bytes are decoded as a test before any member changes, so a file that fails leaves the
    // earlier choice as it was.
    if (!Decode(bytes)) {
        ShowBildQuelleFehler(
            this,
            QStringLiteral("Die Datei %1 enthält kein lesbares Bild.").arg(QFileInfo(FileName).fileName()));
        return false;
    }
    // A pasted image would win over the file in UpdateEditBitmap and GetValues, so it has to go.
    FClpbrdImage = QImage();
    // The file's own bytes are kept and later stored unchanged; nothing is encoded again.
    FImgStream = bytes;
    const QFileInfo info(FileName);
    FDatei = info.fileName();
    // The folder is kept with its slash: "D:/Fotos/See.jpg" gives FDatei "See.jpg" and FPfad
    // "D:/Fotos/".
    FPfad = info.absolutePath() + QLatin1Char('/');
    if (OldPathWriter())
        OldPathWriter()(FPfad);
    TxtBQDatei->setText(FDatei);
    TxtBQPfad->setText(FPfad);
    return true;
}

void TFraBFOriginal::BtnBQDateiClick()
{
    if (!DateiWahl())
        return;
    // The chooser gets the last used folder and the general picture folder. If it returns false,
    // nothing changes.
    QString folder = OldPicturePathOption();
    QString fileName;
    if (!DateiWahl()(folder, PicturePathOption(), QStringLiteral("Bilddatei auswählen ..."), fileName))
        return;
    if (!TakeFile(fileName))
        return;
    // Lets waiting events run first, such as painting the new labels, before the picture is built.
    // Other handlers can run in here as well.
    QApplication::processEvents();
    UpdateEditBitmap();
}

void TFraBFOriginal::BtnBQZwAblageClick()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Image data goes before files: when the clipboard offers both, the image is taken.
    if (data && data->hasImage()) {
        const QImage image = qvariant_cast<QImage>(data->imageData());
        if (image.isNull())
            return;
        // Clears the bytes of a file loaded before, so that just the pasted image is pending. It
        // has no folder, hence the empty path.
        FImgStream.clear();
        FClpbrdImage = image;
        FPfad.clear();
        FDatei = ClipboardName;
        TxtBQDatei->setText(FDatei);
        TxtBQPfad->setText(FPfad);
        QApplication::processEvents();
        UpdateEditBitmap();
        return;
    }
    QStringList files;
    if (ExtClipboard()->GetGraphicFiles(files) && !files.isEmpty()) {
        // Of several copied files just the first is used; it goes through the same test as one
        // from the file dialog.
        if (!TakeFile(files.constFirst()))
            return;
        QApplication::processEvents();
        UpdateEditBitmap();
    }
}

void TFraBFOriginal::BtnDQSerDVerzeichnisClick()
{
    // The chooser starts in the current folder and works on a copy, so cancelling leaves the
    // members alone.
    QString folder = FAktVerz;
    const QString caption = QStringLiteral("Bilddateien sind im Verzeichnis ...");
    bool ok = false;
    if (OrdnerWahl())
        ok = OrdnerWahl()(caption, folder);
    else {
        folder = QFileDialog::getExistingDirectory(this, caption, FAktVerz);
        // Qt returns an empty string when its dialog is cancelled.
        ok = !folder.isEmpty();
    }
    if (!ok)
        return;
    // Makes sure the stored folder ends in a slash, so "D:/Fotos" becomes "D:/Fotos/". The label
    // shows it without one.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    FSDVerz = FAktVerz = folder;
    TxtBQSerDVerz->setText(WithoutTrailingSlash(folder));
    UpdateEditBitmap();
}

void TFraBFOriginal::BtnJyxDateiClick()
{
    QByteArray bytes;
    // Copies go in, so that the gallery can open at the current picture while a cancelled or empty
    // result leaves the members unchanged.
    QString thema = FThema, name = FBildName;
    if (!ShowBilderGalerie(bytes, thema, name) || bytes.isEmpty())
        return;
    FJyxStream = bytes;
    FThema = thema;
    FBildName = name;
    TxtBQJyxName->setText(FBildName);
    TxtBQJyxThema->setText(FThema);
    // Has to precede UpdateEditBitmap, which picks the bitmap by the step's source kind.
    if (FFilter)
        FFilter->SetBildQuelle(bqJyx);
    UpdateEditBitmap();
}

void TFraBFOriginal::CBBQSerDFeldChange()
{
    // The field name is held here and reaches the step in GetValues; the picture of the current
    // record is shown right away.
    FSDFeld = CBBQSerDFeld->Text();
    UpdateEditBitmap();
}

void TFraBFOriginal::PCBildQuelleChange()
{
    // Page switches made by SetValues are not a choice of the user and must not rewrite the source
    // kind.
    if (FUpdate || !FFilter)
        return;
    const int32_t page = PCBildQuelle->ActivePageIndex();
    // Page 1 is the serial page and 2 the gallery; any other index, also -1, means a file. Pending
    // data of the page left behind is kept, so going back shows it again.
    FFilter->SetBildQuelle(page == 1 ? bqSerDru : page == 2 ? bqJyx : bqDatei);
    UpdateEditBitmap();
}

void TFraBFOriginal::GetValues(TBF_OriginalBild* Step)
{
    // Without an argument the values go into the step given to SetValues.
    if (!Step)
        Step = FFilter;
    if (!Step)
        return;
    // The kind is read from the target step, so it must already hold the chosen one. The step
    // being edited does, as page switches write it at once.
    switch (Step->BildQuelle()) {
    case bqDatei:
        Step->SetPfad(FPfad);
        Step->SetDatei(FDatei);
        // Same precedence as in UpdateEditBitmap, so what is stored is what was shown. With
        // nothing pending, the step keeps its stored picture.
        if (!FClpbrdImage.isNull()) {
            // Encoded as the step's LoadBitmap encodes; the crop stays as the dialog left it.
            std::shared_ptr<TGPBitmap> bitmap = FromImage(FClpbrdImage);
            QBuffer png;
            png.open(QIODevice::WriteOnly);
            // If converting or encoding fails, the stored picture is left as it was.
            if (bitmap && SaveGPBitmapPNG(bitmap.get(), &png) == Ok)
                Step->SetMemImage(png.data());
        } else if (!FImgStream.isEmpty())
            Step->SetMemImage(FImgStream);
        break;
    case bqJyx:
        Step->SetPfad(FThema);
        Step->SetDatei(FBildName);
        if (!FJyxStream.isEmpty())
            Step->SetMemImage(FJyxStream);
        break;
    case bqSerDru:
        // A serial picture comes from the field and folder, so the fixed names and the stored
        // bytes are emptied.
        Step->SetPfad(QString());
        Step->SetDatei(QString());
        Step->SetMemImage(QByteArray());
        break;
    }
    // Field and folder are written for each kind of source, not just for serial print.
    Step->SetSDFeld(FSDFeld);
    Step->SetSDVerz(FSDVerz);
    // The data now belongs to the step. A second call would write the names again but no picture.
    DropPending();
}

// ---------------------------------------------------------------- output frame

TFraBFAusgabe::TFraBFAusgabe(QWidget* AOwner) : QFrame(AOwner)
{
    setObjectName(QStringLiteral("FraBFAusgabe"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(ScaleDpi(6), ScaleDpi(4), ScaleDpi(6), ScaleDpi(4));
    layout->setSpacing(ScaleDpi(2));
    RGBildFormat = new TMyRadioGroup(this);
    RGBildFormat->setTitle(QStringLiteral("Bildformat: "));
    auto* formats = new QVBoxLayout(RGBildFormat);
    formats->setContentsMargins(ScaleDpi(8), ScaleDpi(2), ScaleDpi(8), ScaleDpi(2));
    formats->setSpacing(0);
    // The position of a name is its TImgOutSize value; SetValues and GetValues convert by index.
    // Changing the order here would change the meaning of stored steps.
    const QString names[5] = {QStringLiteral("Originalgröße"), QStringLiteral("Höhe wie Ausgabebereich"),
                              QStringLiteral("Breite wie Ausgabebereich"), QStringLiteral("Optimale Größe"),
                              QStringLiteral("Komplett ausfüllend")};
    for (int i = 0; i < 5; ++i) {
        RBFormat[i] = new TMyRadioButton(RGBildFormat);
        RBFormat[i]->setText(names[i]);
        formats->addWidget(RBFormat[i]);
    }
    layout->addWidget(RGBildFormat);

    CPRahmen = new TPelCheckPanel(this);
    CPRahmen->SetCaption(QStringLiteral("Rahmen um Bild:"));
    CPRahmen->setFixedHeight(ScaleDpi(52));
    {
        auto* line = new QHBoxLayout(CPRahmen);
        line->setContentsMargins(ScaleDpi(8), ScaleDpi(22), ScaleDpi(8), ScaleDpi(2));
        line->addWidget(new QLabel(QStringLiteral("Dicke: "), CPRahmen));
        FIRahmenDicke = new TFloatInput(CPRahmen);
        FIRahmenDicke->SetPrecision(1);
        // The input works in millimetres, 0 to 30 with one decimal, while the step holds tenths:
        // 30 mm is stored as 300.
        FIRahmenDicke->SetMin(0);
        FIRahmenDicke->SetMax(30);
        FIRahmenDicke->SetIncrement(1);
        FIRahmenDicke->setFixedSize(ScaleDpi(60), ScaleDpi(22));
        line->addWidget(FIRahmenDicke);
        line->addWidget(new QLabel(QStringLiteral("mm"), CPRahmen));
        line->addWidget(new QLabel(QStringLiteral("Farbe:"), CPRahmen));
        CBRahmenFarbe = new TPelColorBox(CPRahmen);
        CBRahmenFarbe->SetNewStyle(false);
        CBRahmenFarbe->setFixedSize(ScaleDpi(90), CBRahmenFarbe->height());
        line->addWidget(CBRahmenFarbe);
        line->addStretch(1);
    }
    layout->addWidget(CPRahmen);

    CPFuellung = new TPelCheckPanel(this);
    CPFuellung->SetCaption(QStringLiteral("Wenn kein Bild gefunden wird ... "));
    CPFuellung->setFixedHeight(ScaleDpi(56));
    {
        auto* line = new QHBoxLayout(CPFuellung);
        line->setContentsMargins(ScaleDpi(8), ScaleDpi(22), ScaleDpi(8), ScaleDpi(2));
        line->addWidget(new QLabel(QStringLiteral("... Ausgabefläche füllen:"), CPFuellung));
        CBFuellung = new TPelColorBox(CPFuellung);
        CBFuellung->SetNewStyle(false);
        CBFuellung->setFixedSize(ScaleDpi(90), CBFuellung->height());
        line->addWidget(CBFuellung);
        line->addStretch(1);
    }
    layout->addWidget(CPFuellung);
    layout->addStretch(1);

    FIRahmenDicke->OnRangeError = [this](QObject*, const QString& Min, const QString& Max, const QString&) {
        ShowRangeError(this, Min, Max);
    };
    // RequestColor works on copies, so a cancelled choice leaves colour and alpha of the box
    // untouched. Changed tells the box whether there is something new.
    auto colorClick = [](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        TColor c = Color;
        uint8_t a = Alpha;
        Changed = RequestColor(c, a);
        if (Changed) {
            Color = c;
            Alpha = a;
        }
    };
    CBRahmenFarbe->OnBtnClick = colorClick;
    CBFuellung->OnBtnClick = colorClick;
    for (QRadioButton* b : RBFormat)
        connect(b, &QRadioButton::toggled, this, [this](bool On) {
            // Switching formats toggles two buttons; reacting just to the one going on gives one
            // report for each switch.
            if (On)
                Changed();
        });
    CPRahmen->OnChecked = [this](QObject*) { Changed(); };
    CPFuellung->OnChecked = [this](QObject*) { Changed(); };
    FIRahmenDicke->OnChangeValue = [this](QObject*) { Changed(); };
    CBRahmenFarbe->OnChanged = [this](QObject*) { Changed(); };
    CBFuellung->OnChanged = [this](QObject*) { Changed(); };
}

void TFraBFAusgabe::Changed()
{
    // Silent while SetValues fills the controls; otherwise each control set there would be
    // reported as an edit.
    if (!FUpdate && OnChanged)
        OnChanged(this);
}

void TFraBFAusgabe::SetValues(TBF_AusgabeBild* Step, bool Seriendruck)
{
    FUpdate = true;
    const int32_t format = Step->ImgOutSize();
    // A value outside 0 to 4 leaves the buttons as they are.
    if (format >= 0 && format < 5)
        RBFormat[format]->setChecked(true);
    CPRahmen->SetChecked(Step->Rahmen());
    // From tenths to millimetres: a stored 25 is shown as 2.5.
    FIRahmenDicke->SetValue(Step->RahmenDicke() / 10.0);
    CBRahmenFarbe->SetGPColor(Step->RahmenFarbe());
    CPFuellung->SetChecked(Step->Fuellung());
    CBFuellung->SetGPColor(Step->FuellFarbe());
    // The fill for a missing picture is offered just for serial print; the frame is then 66 units
    // higher to make room for that panel.
    setFixedHeight(ScaleDpi(Seriendruck ? 251 : 185));
    CPFuellung->setVisible(Seriendruck);
    FUpdate = false;
}

void TFraBFAusgabe::GetValues(TBF_AusgabeBild* Step)
{
    for (int i = 0; i < 5; ++i)
        if (RBFormat[i]->isChecked())
            Step->SetImgOutSize(TImgOutSize(i));
    Step->SetRahmen(CPRahmen->Checked());
    // Back to tenths of a millimetre: 2.5 is stored as 25.
    Step->SetRahmenDicke(float(FIRahmenDicke->Value() * 10.0));
    Step->SetRahmenFarbe(CBRahmenFarbe->GetGPColor());
    // Written even while the panel is hidden; it then holds what SetValues loaded, so the step's
    // fill survives editing without serial print.
    Step->SetFuellung(CPFuellung->Checked());
    Step->SetFuellFarbe(CBFuellung->GetGPColor());
}
