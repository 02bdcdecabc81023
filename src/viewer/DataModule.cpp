/*
 * Fills image lists shared by the viewer: tree pictures are painted in code, menu pictures
 * rendered from SVG resources. The constructor draws them with TreePicture or SvgPicture and hands
 * them over as PNG through Add. A picture is known elsewhere by its position in the list, so the
 * order of the calls is a contract, above all with TContentItem::GetIconIndex. ILMButtonsE and
 * ILMButtonsD get no pictures here; TButtonImages loads into them.
 */
#include "viewer/DataModule.h"

#include "graphics/MyImgList.h"

#include <QtCore/QBuffer>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPixmap>
#include <QtSvg/QSvgRenderer>

#include <array>

// Q_INIT_RESOURCE cannot be used inside a namespace, hence this function at file scope.
static void InitViewerBilder()
{
    Q_INIT_RESOURCE(ViewerBilder);
}

TDataModule1* DataModule1 = nullptr;

namespace {

enum TPicture
{
    pBook,
    pFolder,
    pPage
};

// One 16 x 16 picture drawn in the colour; open books and folders show their inside, new
// entries carry a small star.
QImage TreePicture(TPicture Kind, bool Open, bool New, QColor Color)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The coordinates ending in .5 put the one-pixel outline on pixel centres, which keeps
    // straight edges sharp despite antialiasing.
    p.setPen(QPen(Color.darker(160), 1));
    switch (Kind) {
    case pBook:
        if (Open) {
            p.setBrush(Qt::white);
            p.drawPolygon(QPolygonF({{1.5, 3.5}, {7.5, 4.5}, {7.5, 13.5}, {1.5, 12.5}}));
            p.drawPolygon(QPolygonF({{14.5, 3.5}, {8.5, 4.5}, {8.5, 13.5}, {14.5, 12.5}}));
            p.setBrush(Color);
            p.drawRect(QRectF(7.5, 4.5, 1, 9));
        } else {
            p.setBrush(Color);
            p.drawRect(QRectF(3.5, 1.5, 9, 13));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(11.5, 2.5, 2, 11));
        }
        break;
    case pFolder:
        p.setBrush(Color.lighter(130));
        p.drawRect(QRectF(1.5, 4.5, 13, 9));
        p.drawRect(QRectF(1.5, 2.5, 5, 2));
        if (Open) {
            p.setBrush(Color);
            p.drawPolygon(QPolygonF({{3.5, 7.5}, {15.5, 7.5}, {13.5, 13.5}, {1.5, 13.5}}));
        }
        break;
    case pPage:
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({{3.5, 1.5}, {10.5, 1.5}, {13.5, 4.5}, {13.5, 14.5}, {3.5, 14.5}}));
        p.setPen(QPen(Color, 1));
        // Four lines of text, at y = 6, 8, 10 and 12.
        for (int y = 6; y <= 12; y += 2)
            p.drawLine(QPointF(5.5, y + 0.5), QPointF(11.5, y + 0.5));
        break;
    }
    // Drawn last so that it lies over the picture: a red dot, 6 x 6, in the top right corner.
    if (New) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 40, 30));
        p.drawEllipse(QRectF(10, 0, 6, 6));
    }
    return image;
}

// The menu pictures in index order, each :/viewer/menu/<name>.svg; unnamed slots stay empty.
constexpr std::array<const char*, 24> MenuPictures = {
    "AcBack",    "AcForward",  "AcStop",    "AcRefresh",     "AcHome",  "AcPrint",
    "AcTocNext", "AcTocPrev",  "AcFontSize", "AcJump1",      "AcJump2", "AcOptions",
    "",          "AcDaDruckvorschau", "AcHideShow-Aus", "AcHideShow-Ein", "", "",
    "",          "",           "",          "",              "AcBrowseNext", "AcBrowsePrev"};

// Gives a picture of the asked size in every case: an empty name or a resource that cannot be
// rendered yields a fully transparent one, so the caller can still fill the slot and later indexes
// do not shift.
QImage SvgPicture(const QString& ResName, int32_t Size)
{
    QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (ResName.isEmpty())
        return image.convertToFormat(QImage::Format_ARGB32);
    // The painter lives inside this block, so it has finished with the image before the conversion
    // below.
    if (QSvgRenderer renderer(ResName); renderer.isValid()) {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p, QRectF(0, 0, Size, Size));
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

void Add(TMyImageList* List, const QImage& Image)
{
    QBuffer png;
    png.open(QIODevice::ReadWrite);
    Image.save(&png, "PNG");
    // Saving leaves the position at the end of the buffer, so it is rewound before the list reads
    // from it.
    png.seek(0);
    List->AddPngImage(&png);
}

} // namespace

// The lists are children of the module and are deleted with it by QObject.
TDataModule1::TDataModule1(QObject* AOwner)
    : QObject(AOwner), ILInhaltTree(new TMyImageList(this)), ILMenu(new TMyImageList(this)),
      ILMButtonsE(new TMyImageList(this)), ILMButtonsD(new TMyImageList(this))
{
    ILInhaltTree->SetWidth(16);
    ILInhaltTree->SetHeight(16);
    const QColor book(40, 90, 170), folder(210, 170, 60), page(90, 90, 90);
    // New runs outside and Open inside, giving closed, open, new closed, new open. That is the
    // offset of 2 for new plus 1 for open which GetIconIndex adds; swapping the loops would mix up
    // the two states.
    for (const bool New : {false, true})
        for (const bool Open : {false, true})
            Add(ILInhaltTree, TreePicture(pBook, Open, New, book));
    for (const bool New : {false, true})
        for (const bool Open : {false, true})
            Add(ILInhaltTree, TreePicture(pFolder, Open, New, folder));
    // Pages do not depend on Open, so two pictures are enough: 8 plain, 9 new.
    Add(ILInhaltTree, TreePicture(pPage, false, false, page));
    Add(ILInhaltTree, TreePicture(pPage, false, true, page));
    // Own pictures: a heading takes four in a row (closed, open, new closed, new open), a page
    // two (plain, new); eight colours give the remaining 32.
    const QColor own[] = {{180, 40, 40}, {40, 140, 60},  {120, 60, 160}, {20, 140, 160},
                          {200, 110, 20}, {90, 90, 160}, {150, 120, 80}, {60, 60, 60}};
    // The first colour takes 10 to 13, the third starts at 10 + 2 * 4 = 18 and the eighth ends at
    // 41. A new colour belongs at the end, as help files refer to these pictures by number.
    for (const QColor& c : own) {
        Add(ILInhaltTree, TreePicture(pBook, false, false, c));
        Add(ILInhaltTree, TreePicture(pBook, true, false, c));
        Add(ILInhaltTree, TreePicture(pBook, false, true, c));
        Add(ILInhaltTree, TreePicture(pBook, true, true, c));
    }
    // Has to come before the first ":/viewer" path is opened: with unregistered resources
    // SvgPicture would return transparent pictures without any error.
    InitViewerBilder();
    // Unnamed slots are added as transparent pictures too. Without them AcBrowseNext and
    // AcBrowsePrev would not land at 22 and 23, their places in the table.
    for (const char* name : MenuPictures)
        Add(ILMenu, SvgPicture(*name ? QStringLiteral(":/viewer/menu/%1.svg").arg(QLatin1String(name)) : QString(),
                               ILMenu->Width()));
}

QIcon TDataModule1::MenuIcon(int32_t Index) const
{
    // An index without picture gives an empty icon, not one built around an empty pixmap.
    const QImage image = ILMenu->Image(Index);
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}
