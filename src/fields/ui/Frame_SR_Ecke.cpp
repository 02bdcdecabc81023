/*
 * Provides the editing controls for a segment of a frame and, built on them, the version for a
 * corner. The base class reaches its data only through the virtual Infos and SourceChanged, so the
 * derived frame decides which segment is edited and what the section list means. Edits go into the
 * segment at once and are announced through OnChanged. The corner frame therefore copies the
 * segment in SetInfos; Apply drops that copy and Cancel writes it back. The two buttons only close
 * the dialog with a result, so Apply or Cancel has to be called separately.
 */
#include "fields/ui/Frame_SR_Ecke.h"

#include "fields/SegmentRahmen.h"
#include "fields/ui/RahmenDlgParts.h"
#include "foundation/FlagGuard.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "properties/FrameLayout.h"

#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>

#include <algorithm>

// ---------------------------------------------------------------- what both frames share

TFraSR_Segment::TFraSR_Segment(QWidget* AOwner) : QFrame(AOwner)
{
    LblRotation = MakeLabel(this, QStringLiteral("Rotation:"), 8, 8, 80);
    RBRot0 = new QRadioButton(QStringLiteral("Keine"), this);
    RBRot90 = new QRadioButton(QStringLiteral("90°"), this);
    RBRot180 = new QRadioButton(QStringLiteral("180°"), this);
    RBRot270 = new QRadioButton(QStringLiteral("-90°"), this);
    RBRot0->setObjectName(QStringLiteral("RBRot0"));
    RBRot90->setObjectName(QStringLiteral("RBRot90"));
    RBRot180->setObjectName(QStringLiteral("RBRot180"));
    RBRot270->setObjectName(QStringLiteral("RBRot270"));
    SetScaledGeometry(RBRot0, 8, 26, 70, 20);
    SetScaledGeometry(RBRot90, 84, 26, 60, 20);
    SetScaledGeometry(RBRot180, 150, 26, 60, 20);
    SetScaledGeometry(RBRot270, 216, 26, 60, 20);
    const float angles[4] = {0, 90, 180, 270};
    QRadioButton* radios[4] = {RBRot0, RBRot90, RBRot180, RBRot270};
    for (int32_t i = 0; i < 4; ++i) {
        // Each handler captures its own copy of the angle, as the arrays are gone once the
        // constructor returns. The button labelled -90° stores 270.
        const float angle = angles[i];
        QObject::connect(radios[i], &QRadioButton::clicked, this, [this, angle] {
            if (FUpdate || !Infos())
                return;
            Infos()->SetRotation(angle);
            BPBitmap->update();
            Changed();
        });
    }
    CBFlipHorz = new QCheckBox(QStringLiteral("Horizontal spiegeln"), this);
    CBFlipHorz->setObjectName(QStringLiteral("CBFlipHorz"));
    SetScaledGeometry(CBFlipHorz, 8, 50, 150, 20);
    CBFlipVert = new QCheckBox(QStringLiteral("Veritkal spiegeln"), this);
    CBFlipVert->setObjectName(QStringLiteral("CBFlipVert"));
    SetScaledGeometry(CBFlipVert, 164, 50, 150, 20);
    QObject::connect(CBFlipHorz, &QCheckBox::clicked, this, [this](bool On) {
        if (FUpdate || !Infos())
            return;
        Infos()->SetFlipHorz(On);
        Changed();
    });
    QObject::connect(CBFlipVert, &QCheckBox::clicked, this, [this](bool On) {
        if (FUpdate || !Infos())
            return;
        Infos()->SetFlipVert(On);
        Changed();
    });

    PCQuelle = new QTabWidget(this);
    PCQuelle->setObjectName(QStringLiteral("PCQuelle"));
    SetScaledGeometry(PCQuelle, 8, 76, 314, 128);
    // Created without a parent because addTab below hands the page to the tab widget, which then
    // owns it.
    TSBitmap = new QWidget;
    TSBitmap->setObjectName(QStringLiteral("TSBitmap"));
    MakeLabel(TSBitmap, QStringLiteral("Ausschnitt:"), 8, 10, 70);
    CBBmpSource = new QComboBox(TSBitmap);
    CBBmpSource->setObjectName(QStringLiteral("CBBmpSource"));
    SetScaledGeometry(CBBmpSource, 8, 30, 140, 24);
    QObject::connect(CBBmpSource, &QComboBox::activated, this, [this](int Index) {
        if (FUpdate || !Infos())
            return;
        SourceChanged(Index);
        BPBitmap->update();
        Changed();
    });
    BPBitmap = new TPaintBox(TSBitmap, [this](QPainter& Painter) { PaintTile(Painter); });
    BPBitmap->setObjectName(QStringLiteral("BPBitmap"));
    SetScaledGeometry(BPBitmap, 200, 6, 90, 86);
    TSMetafile = new QWidget;
    TSMetafile->setObjectName(QStringLiteral("TSMetafile"));
    BtnMetafileEdit = new QPushButton(QStringLiteral("Bearbeiten ..."), TSMetafile);
    SetScaledGeometry(BtnMetafileEdit, 8, 8, 100, 25);
    BtnMetafileDel = new QPushButton(QStringLiteral("Entfernen"), TSMetafile);
    SetScaledGeometry(BtnMetafileDel, 8, 40, 100, 25);
    PBMetafile = new QWidget(TSMetafile);
    SetScaledGeometry(PBMetafile, 200, 6, 90, 86);
    PCQuelle->addTab(TSBitmap, QStringLiteral("Bitmap (links)"));
    PCQuelle->addTab(TSMetafile, QStringLiteral("Grafik"));
    // Connected after the pages are added, since adding the first one already changes the current
    // index. Unlike clicked and activated, currentChanged is also emitted for setCurrentIndex, so
    // without the FUpdate test ShowInfos would write the image source back while loading.
    QObject::connect(PCQuelle, &QTabWidget::currentChanged, this, [this](int Index) {
        if (FUpdate || !Infos())
            return;
        Infos()->SetImageSource(Index == 1 ? TSRSegmentInfo::srisMetafile : TSRSegmentInfo::srisBitmap);
        Changed();
    });

    // The buttons get no position here; the derived frame places them.
    BtnUebernehmen = new QPushButton(QStringLiteral("Übernehmen"), this);
    BtnUebernehmen->setObjectName(QStringLiteral("BtnUebernehmen"));
    BtnVerwerfen = new QPushButton(QStringLiteral("Verwerfen"), this);
    BtnVerwerfen->setObjectName(QStringLiteral("BtnVerwerfen"));
    QObject::connect(BtnUebernehmen, &QPushButton::clicked, this, [this] { CloseWith(6); });
    QObject::connect(BtnVerwerfen, &QPushButton::clicked, this, [this] { CloseWith(7); });
}

TFraSR_Segment::~TFraSR_Segment() = default;

void TFraSR_Segment::CloseWith(int32_t Result)
{
    // The frame may sit in a window that is not a QDialog; the buttons then have no effect.
    if (auto* d = qobject_cast<QDialog*>(window()))
        d->done(Result);
}

void TFraSR_Segment::Changed()
{
    if (OnChanged)
        OnChanged(this);
}

// Expects the caller to hold FUpdate, as SetInfos does, because selecting the tab page emits a
// signal.
void TFraSR_Segment::ShowInfos()
{
    TSRSegmentInfo* s = Infos();
    if (!s)
        return;
    PCQuelle->setCurrentIndex(s->ImageSource() == TSRSegmentInfo::srisMetafile ? 1 : 0);
    // The angle is compared exactly: 270 selects the -90° button, and a value other than 90, 180
    // or 270 shows as no rotation. The stored angle stays as it is until a button is clicked.
    const float r = s->Rotation();
    (r == 90 ? RBRot90 : r == 180 ? RBRot180 : r == 270 ? RBRot270 : RBRot0)->setChecked(true);
    CBFlipHorz->setChecked(s->FlipHorz());
    CBFlipVert->setChecked(s->FlipVert());
    BPBitmap->update();
}

void TFraSR_Segment::PaintTile(QPainter& p)
{
    const QRect area = BPBitmap->rect();
    // The tile is fetched anew for each paint and released at the end, so a call to update is
    // enough to show a changed section or rotation.
    std::unique_ptr<TGPBitmap> tile = Infos() ? Infos()->GetTile() : nullptr;
    if (!tile) {
        p.fillRect(area, Qt::white);
        return;
    }
    const QImage img = gdip::ImagePixels(*tile);
    // Fits the tile into the box with its proportions kept, enlarging small ones too, and centres
    // it. In a box of 90 by 86 a tile of 180 by 90 becomes 90 by 45 and starts 20 below the top
    // edge.
    const QSize fit = img.size().scaled(area.size(), Qt::KeepAspectRatio);
    const QRect target(area.x() + (area.width() - fit.width()) / 2, area.y() + (area.height() - fit.height()) / 2,
                       fit.width(), fit.height());
    p.drawImage(target, img);
}

// ---------------------------------------------------------------- the corner

TFraSR_Ecke::TFraSR_Ecke(QWidget* AOwner) : TFraSR_Segment(AOwner)
{
    setObjectName(QStringLiteral("FraSR_Ecke"));
    SetScaledGeometry(BtnUebernehmen, 126, 212, 94, 25);
    SetScaledGeometry(BtnVerwerfen, 228, 212, 94, 25);
    resize(ScaleDpi(330), ScaleDpi(245));
}

TFraSR_Ecke::~TFraSR_Ecke() = default;

TSRSegmentInfo* TFraSR_Ecke::Infos() const
{
    return FInfos;
}

void TFraSR_Ecke::SetInfos(TSegmentRahmen* Rahmen, TSRSegmentCorner* Infos)
{
    FRahmen = Rahmen;
    FInfos = Infos;
    // The copy is taken before any control can write to the segment. A further call replaces it,
    // and edits made to the previous segment then remain.
    FOldInfos = Infos ? std::make_unique<TSRSegmentCorner>(*Infos) : nullptr;
    TFlagGuard guard(FUpdate);
    CBBmpSource->clear();
    if (!Infos || !Rahmen)
        return;
    // The row number is used as the TSRCornerSource value both here and in SourceChanged, so the
    // entries must follow the order of that enum.
    CBBmpSource->addItem(QStringLiteral("Nichts"));
    CBBmpSource->addItem(QStringLiteral("Sektion A1"));
    for (TSRCornerSource c : {srcsSectionTR, srcsSectionBL, srcsSectionBR})
        CBBmpSource->addItem(Rahmen->GetCornerSection(c));
    CBBmpSource->setCurrentIndex(int(Infos->CornerSection()));
    ShowInfos();
}

void TFraSR_Ecke::SourceChanged(int32_t Index)
{
    // Clamping keeps the cast within the enum: -1, an empty selection, becomes 0 and is stored as
    // the first entry.
    FInfos->SetCornerSection(TSRCornerSource(std::clamp(Index, 0, int32_t(srcsSectionBR))));
}

void TFraSR_Ecke::Apply()
{
    // The edits are already in the segment, so accepting them only means giving up the copy; a
    // later Cancel then changes nothing.
    FOldInfos.reset();
}

void TFraSR_Ecke::Cancel()
{
    // Restores the contents in place, so pointers to the segment held elsewhere stay valid. The
    // controls are not reloaded and OnChanged is not raised. A second call finds no copy and does
    // nothing.
    if (FInfos && FOldInfos)
        FInfos->Assign(*FOldInfos);
    FOldInfos.reset();
}
