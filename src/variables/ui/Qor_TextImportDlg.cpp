/*
 * Runs the wizard that turns a text file into a data source: choose the format, set the column
 * breaks or the separator, name the fields, then hand all of it to a TSeriendruckInfo. Execute
 * reads the lines, shows the dialog, and after acceptance writes the settings first and the
 * records second, large inputs going through a worker thread. The pages share the line list, the
 * break list and one preview grid, which moves between pages. The grid's model splits lines on
 * demand with the current separator or breaks, so it has to be refilled after a format change
 * before names or cells are read from it.
 */
#include "variables/ui/Qor_TextImportDlg.h"

#include "foundation/HelpContexts.h"
#include "foundation/widgets/RykCtrl.h"
#include "variables/Seriendruck.h"
#include "variables/TextImportFormat.h"
#include "variables/ui/SDDialoge.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QEventLoop>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QProgressDialog>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableView>

#include <algorithm>
#include <exception>
#include <functional>

namespace {

// Height in pixels of the strip above the text in the fixed-width page; ticks, numbers and break
// handles are drawn inside it, and the first text line starts at this y.
constexpr int32_t RulerTop = 25;
// Indexed by page number, so the order has to match the order in which the constructor creates its
// pages.
const int32_t PageTopics[4] = {HelpCtx::TextImport, HelpCtx::TextImportFesteBreite,
                               HelpCtx::TextImportTrennzeichen, HelpCtx::TextImportFeldnamen};

// Measuring and painting both take this font. If they differed, the character cell width would no
// longer fit the drawn text, and breaks would appear between the wrong characters.
QFont RulerFont()
{
    QFont f(QStringLiteral("Courier New"));
    f.setPointSizeF(10);
    f.setStyleHint(QFont::Monospace);
    return f;
}

} // namespace

// ---------------------------------------------------------------- preview

// The preview grid over the wizard's lines: row 0 holds the names, the other rows split their
// line when they are asked for, so the cells are never copied.
class TTextPreviewModel : public QAbstractTableModel
{
public:
    explicit TTextPreviewModel(const QStringList& Lines, QObject* Parent)
        : QAbstractTableModel(Parent), FLines(Lines)
    {
    }

    // The separator and qualifier are stored before FillNames, which splits the first line with
    // them, and FColumns is set before it because the name list is cut or padded to that count.
    // Names edited earlier are replaced.
    void SetDelimited(QChar Separator, QChar Qualifier, bool NamesFirst)
    {
        beginResetModel();
        FFixed = false;
        FSeparator = Separator;
        FQualifier = Qualifier;
        FNamesFirst = NamesFirst;
        // With no lines there is still one column, so the name row has a cell to show.
        FColumns = FLines.isEmpty() ? 1 : CountFields(FLines, Separator, Qualifier);
        FillNames();
        // the rows are the records the import makes: a qualified value may run over lines
        FRecords = DelimitedRecords(FLines, FNamesFirst ? 1 : 0, Separator, Qualifier);
        endResetModel();
    }

    // n breaks make n + 1 columns, so an empty break list gives a single column holding the whole
    // line. The breaks are copied, so later changes in the ruler show up only after another call.
    void SetFixed(const std::vector<int32_t>& Breaks, bool NamesFirst)
    {
        beginResetModel();
        FFixed = true;
        FBreaks = Breaks;
        FNamesFirst = NamesFirst;
        FColumns = int32_t(Breaks.size()) + 1;
        FillNames();
        FRecords.clear();
        endResetModel();
    }

    int rowCount(const QModelIndex& Parent = {}) const override
    {
        if (Parent.isValid())
            return 0;
        // Row 0 is the name row in both modes. For 5 fixed-width lines the grid has 5 rows when
        // the first line holds the names, as that line becomes row 0, and 6 rows otherwise. An
        // empty file still keeps the name row.
        const qsizetype rows = !FFixed   ? qsizetype(FRecords.size()) + 1
                               : FNamesFirst ? std::max<qsizetype>(FLines.size(), 1)
                                             : FLines.size() + 1;
        return int(std::min<qsizetype>(rows, INT32_MAX));
    }
    int columnCount(const QModelIndex& Parent = {}) const override { return Parent.isValid() ? 0 : FColumns; }

    QString Cell(int Row, int Col) const
    {
        // The names come from FNames and not from the first line, so a name changed in the wizard
        // is visible at once.
        if (Row == 0)
            return Col < FNames.size() ? FNames.at(Col) : QString();
        // One split row is kept. Neighbouring cells of a row then cost one split together, while a
        // caller that walks down a column splits a line for every cell.
        if (FCacheRow != Row) {
            if (!FFixed) {
                if (Row - 1 >= qsizetype(FRecords.size()))
                    return QString();
                // Grid row 1 is record 0. A record of several lines is joined again before
                // splitting, so that a qualified value that runs over a line end is seen whole by
                // the splitter.
                const auto [first, count] = FRecords[size_t(Row - 1)];
                Split(count == 1 ? FLines.at(first) : FLines.mid(first, count).join(QStringLiteral("\r\n")), FCache);
                // a line break inside a value shows as a mark in its cell
                for (QString& value : FCache)
                    value.replace(QStringLiteral("\r\n"), QStringLiteral(" \u21B5 "));
            } else {
                const qsizetype line = FNamesFirst ? Row : Row - 1;
                if (line < 0 || line >= FLines.size())
                    return QString();
                Split(FLines.at(line), FCache);
            }
            // Set only after a successful split; the early returns above leave the cached row and
            // its number matching.
            FCacheRow = Row;
        }
        // A line with fewer fields than the grid has columns shows empty cells at its end.
        return Col < FCache.size() ? FCache.at(Col) : QString();
    }

    QVariant data(const QModelIndex& Index, int Role) const override
    {
        if (!Index.isValid())
            return {};
        if (Role == Qt::DisplayRole)
            return Cell(Index.row(), Index.column());
        // The name row is left out of the marking, so it keeps its normal colours and its bold
        // font.
        const bool marked = FSelCol >= 0 && Index.column() == FSelCol && Index.row() > 0;
        if (marked && Role == Qt::BackgroundRole)
            return QColor(Qt::darkBlue);
        if (marked && Role == Qt::ForegroundRole)
            return QColor(Qt::white);
        if (Index.row() == 0 && Role == Qt::FontRole) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& Index) const override
    {
        // Cells are neither selectable nor editable. The marked column comes from FSelCol through
        // data(), not from the view's selection.
        return Index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

    void SetSelCol(int32_t Col)
    {
        // The whole grid is reported as changed, since the column that loses the mark has to be
        // repainted as well as the one that gets it.
        FSelCol = Col;
        if (rowCount() > 0 && FColumns > 0)
            Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, FColumns - 1));
    }

    const QStringList& Names() const { return FNames; }
    void SetName(int32_t Col, const QString& Name)
    {
        // A column outside the name list, such as -1 for no selection, is ignored.
        if (Col < 0 || Col >= FNames.size())
            return;
        FNames[Col] = Name;
        Q_EMIT dataChanged(index(0, Col), index(0, Col));
    }
    // Replaces the texts only. The column count stays as the last SetDelimited or SetFixed left
    // it, so the list should have one entry per column.
    void SetNames(const QStringList& Names)
    {
        FNames = Names;
        if (FColumns > 0)
            Q_EMIT dataChanged(index(0, 0), index(0, FColumns - 1));
    }

private:
    // Works with the format stored at the time of the call, so that format has to be set before
    // the first split.
    void Split(const QString& Line, QStringList& Out) const
    {
        if (FFixed)
            SplitAtPositions(Out, Line, FBreaks);
        else
            SplitAtSeparator(Out, Line, FSeparator, FQualifier);
    }

    // Both format setters pass through here, which is why the row cache is dropped here: the
    // cached cells were split with the previous format. Afterwards FNames has exactly FColumns
    // entries.
    void FillNames()
    {
        FCacheRow = -1;
        FNames.clear();
        if (FNamesFirst && !FLines.isEmpty()) {
            Split(FLines.first(), FNames);
            // Fixed-width names carry the blanks that pad their column, so they are trimmed;
            // delimited names are kept as they were split.
            if (FFixed)
                for (QString& n : FNames)
                    n = n.trimmed();
        }
        while (FNames.size() > FColumns)
            FNames.removeLast();
        // With 3 columns and a first line of 2 names, the third name is empty. When the first line
        // is data, the names become Feld-1, Feld-2 and Feld-3.
        for (qsizetype i = FNames.size(); i < FColumns; ++i)
            FNames.append(FNamesFirst ? QString() : QStringLiteral("Feld-%1").arg(i + 1));
    }

    // A reference, not a copy: the list given to the constructor has to outlive the model and must
    // not change while rows are shown.
    const QStringList& FLines;
    bool FFixed = false;
    QChar FSeparator;
    QChar FQualifier;
    std::vector<int32_t> FBreaks;
    bool FNamesFirst = true;
    int32_t FColumns = 0;
    QStringList FNames;
    // The column drawn as marked; -1 marks none.
    int32_t FSelCol = -1;
    // Delimited: the first line and the line count of each record.
    std::vector<std::pair<qsizetype, qsizetype>> FRecords;
    // The grid row whose cells are in FCache, -1 when nothing is cached. Both are mutable because
    // Cell is const and fills them while the view reads.
    mutable qsizetype FCacheRow = -1;
    mutable QStringList FCache;
};

// ---------------------------------------------------------------- ruler

TFesteBreiteBox::TFesteBreiteBox(const QStringList& Lines, std::vector<int32_t>& Breaks, QWidget* Parent)
    : QWidget(Parent), FLines(Lines), FBreaks(Breaks)
{
    setObjectName(QStringLiteral("PBFesteBreite"));
    const QFontMetrics fm(RulerFont());
    // At least 1, because painting and the mouse code divide by the cell width and the cell
    // height.
    FW = std::max(1, fm.horizontalAdvance(QLatin1Char('X')));
    FH = std::max(1, fm.height());
    // The length is capped so that FLongest * FW in paintEvent still fits into 32 bits for
    // character cells up to 64 pixels wide.
    for (const QString& line : Lines)
        FLongest = std::max<int32_t>(FLongest, int32_t(std::min<qsizetype>(line.size(), INT32_MAX / 64)));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

// Offsets count characters and lines, not pixels. Negative values become 0, and unchanged values
// cause no repaint.
void TFesteBreiteBox::SetOffsets(int32_t Horz, int32_t Vert)
{
    if (Horz == FHorz && Vert == FVert)
        return;
    FHorz = std::max(0, Horz);
    FVert = std::max(0, Vert);
    update();
}

int32_t TFesteBreiteBox::BoundaryAt(int32_t X) const
{
    // Adding half a cell picks the nearest character boundary. With FW = 8 and no scrolling, x =
    // 11 gives 15 / 8 = 1 and x = 13 gives 17 / 8 = 2; scrolled by 10 characters, the second
    // becomes 12.
    return std::max(0, (X + FW / 2) / FW + FHorz);
}

// Paints from back to front: the white area, the text, the ruler, the breaks, and last the drag
// marker, so that the red lines stay visible over the text.
void TFesteBreiteBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const QRect area(0, RulerTop, width(), height() - RulerTop);
    p.fillRect(area, Qt::white);
    p.setPen(Qt::black);
    p.drawRect(area.adjusted(0, 0, -1, -1));

    // the text, clipped to the longest line
    p.save();
    p.setClipRect(area.adjusted(1, 1, -1, -1));
    p.setFont(RulerFont());
    const int32_t textW = FLongest * FW;
    // Scrolling right moves the start of the text to the left of the widget: offset 10 with a cell
    // width of 8 gives -80, and the clip hides the part outside.
    const int32_t x0 = -FHorz * FW;
    const int32_t ascent = QFontMetrics(RulerFont()).ascent();
    // The division rounds down, and the surplus rows cover the one that is cut off at the lower
    // edge. An area of 271 pixels with 16-pixel lines gives 16 + 2 = 18 rows.
    const int32_t visible = area.height() / FH + 2;
    for (int32_t i = 0; i < visible; ++i) {
        const qsizetype line = qsizetype(FVert) + i;
        if (line >= FLines.size())
            break;
        // Text is drawn from its baseline, so the ascent is added to this top edge below, while
        // the clip rectangle uses the edge itself.
        const int32_t y = RulerTop + i * FH;
        p.save();
        p.setClipRect(QRect(x0, y, textW, FH), Qt::IntersectClip);
        p.drawText(x0, y + ascent, FLines.at(line));
        p.restore();
    }
    p.restore();

    // the ruler
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(0, 18, width(), 18);
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(0, 19, width(), 19);
    QFont numFont(QStringLiteral("Arial"));
    numFont.setPointSizeF(8);
    p.setFont(numFont);
    const QFontMetrics nfm(numFont);
    p.setPen(Qt::black);
    for (int32_t t = 0; t * FW <= width(); ++t) {
        const int32_t x = t * FW;
        // Ticks follow the scrolled character position. With offset 7 and a cell width of 8, the
        // tick at x = 0 stands for position 7, and the number 10 appears over the fourth tick at x
        // = 24.
        const int32_t c = FHorz + t;
        // Every fifth position gets a longer tick; multiples of ten also get their number, except
        // 0.
        const int32_t top = c % 5 == 0 ? 13 : 15;
        p.drawLine(x, 17, x, top);
        if (c % 10 == 0 && c > 0) {
            const QString n = QString::number(c);
            p.drawText(x - nfm.horizontalAdvance(n) / 2, nfm.ascent(), n);
        }
    }

    // the breaks
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const int32_t b : FBreaks) {
        // A break at 12 with offset 10 and cell width 8 is drawn at x = 16. One scrolled out to
        // the left gets a negative x and falls outside the widget.
        const int32_t x = (b - FHorz) * FW;
        p.setPen(Qt::red);
        p.drawLine(x, 24, x, height());
        p.setBrush(Qt::red);
        p.drawPolygon(QPolygon({QPoint(x, 20), QPoint(x - 3, 23), QPoint(x + 3, 23)}));
    }

    // the drag marker: an overlay line in XOR, gone with the next repaint
    if (FDragIndex >= 0) {
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        // 16767182 as a colour value: blue 0xFF, green 0xD9, red 0xCE
        p.setPen(QPen(QColor(0xCE, 0xD9, 0xFF), 3));
        const int32_t x = (FMarker - FHorz) * FW;
        p.drawLine(x, 0, x, FH);
    }
}

// A press on an existing break starts a drag; a press elsewhere inserts a new break at once. The
// hit test compares rounded character positions, so half a cell to either side counts as a hit.
void TFesteBreiteBox::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton)
        return;
    const int32_t c = BoundaryAt(int32_t(Event->position().x()));
    const auto it = std::find(FBreaks.begin(), FBreaks.end(), c);
    if (it != FBreaks.end()) {
        FDragIndex = int32_t(it - FBreaks.begin());
        // FPicked outlives the drag. The release in between clears FDragIndex, and the double
        // click that follows still needs to know which break was pressed.
        FPicked = FDragIndex;
        // The neighbours limit the drag. With breaks 5, 12 and 20, picking 12 gives the limits 5
        // and 20, so the marker can go from 6 to 19. An upper limit of -1 means there is no break
        // to the right.
        FLower = FDragIndex > 0 ? FBreaks.at(size_t(FDragIndex - 1)) : 0;
        FUpper = size_t(FDragIndex + 1) < FBreaks.size() ? FBreaks.at(size_t(FDragIndex + 1)) : -1;
        FMarker = c;
        update();
        return;
    }
    // A double click on a free position must not delete the break its own first press has just
    // inserted, so nothing counts as picked here.
    FPicked = -1;
    // Inserted at its sorted place. A duplicate cannot arise, because an equal position was taken
    // as a hit above.
    FBreaks.insert(std::lower_bound(FBreaks.begin(), FBreaks.end(), c), c);
    update();
}

void TFesteBreiteBox::mouseMoveEvent(QMouseEvent* Event)
{
    if (FDragIndex < 0)
        return;
    const int32_t c = BoundaryAt(int32_t(Event->position().x()));
    // The limits are excluded, so a break can neither meet nor pass its neighbour, and FBreaks
    // stays ascending without duplicates. Beyond a limit the marker stays at its last valid
    // position.
    if (c != FMarker && c > FLower && (FUpper < 0 || c < FUpper)) {
        FMarker = c;
        update();
    }
}

void TFesteBreiteBox::mouseReleaseEvent(QMouseEvent* Event)
{
    if (FDragIndex < 0 || Event->button() != Qt::LeftButton)
        return;
    // A press without movement writes back the same position, as the marker started on the break.
    FBreaks.at(size_t(FDragIndex)) = FMarker;
    FDragIndex = -1;
    update();
}

void TFesteBreiteBox::mouseDoubleClickEvent(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton)
        return;
    // Ends the drag, so the release event that follows the double click finds nothing to write
    // back.
    FDragIndex = -1;
    if (FPicked >= 0 && size_t(FPicked) < FBreaks.size())
        FBreaks.erase(FBreaks.begin() + FPicked);
    // The index no longer names the same break after the erase, so it must not be used again.
    FPicked = -1;
    update();
}

// ---------------------------------------------------------------- the wizard

TFrmTextImport::TFrmTextImport(const QStringList& Lines, QWidget* Parent) : QDialog(Parent), FLines(Lines)
{
    setObjectName(QStringLiteral("FrmTextImport"));
    setWindowTitle(QStringLiteral("Import von Textdateien ..."));
    setProperty("HelpContext", HelpCtx::TextImport);
    // The size is fixed because the controls are placed by absolute coordinates, without layouts.
    setFixedSize(640, 470);

    NBSchritte = new QStackedWidget(this);
    NBSchritte->setObjectName(QStringLiteral("NBSchritte"));
    NBSchritte->setGeometry(8, 8, 624, 412);

    // The order of these calls fixes the page numbers used throughout the wizard: 0 file kind, 1
    // fixed widths, 2 separators, 3 names. A page inserted in between would shift them, the help
    // topics included.
    const auto page = [this](const char* Name) {
        auto* w = new QWidget(NBSchritte);
        w->setObjectName(QLatin1String(Name));
        NBSchritte->addWidget(w);
        FPages.push_back(w);
        return w;
    };
    const auto label = [](QWidget* Parent, const QString& Text, const QRect& R) {
        auto* l = new QLabel(Text, Parent);
        l->setGeometry(R);
        l->setWordWrap(true);
        return l;
    };

    // page 0: the kind of file
    QWidget* p0 = page("DateiArt");
    MMInhalt = new QPlainTextEdit(p0);
    MMInhalt->setObjectName(QStringLiteral("MMInhalt"));
    QFont mono(QStringLiteral("Courier New"));
    mono.setPointSizeF(8);
    mono.setStyleHint(QFont::Monospace);
    MMInhalt->setFont(mono);
    MMInhalt->setReadOnly(true);
    MMInhalt->setLineWrapMode(QPlainTextEdit::NoWrap);
    MMInhalt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MMInhalt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MMInhalt->setGeometry(0, 0, 624, 220);
    auto* gb = new QGroupBox(
        QStringLiteral("Wählen Sie das Format aus, das Ihre Daten am besten beschreibt: "), p0);
    gb->setGeometry(0, 228, 624, 120);
    RBTrennzeichen = new QRadioButton(QStringLiteral("Mit Trennzeichen - Die einzelnen Felder sind durch "
                                                     "Trennzeichen, wie z.B. Komma oder Tabulator getrennt."),
                                      gb);
    RBTrennzeichen->setObjectName(QStringLiteral("RBTrennzeichen"));
    RBTrennzeichen->setGeometry(12, 28, 600, 36);
    RBFesteBreite = new QRadioButton(QStringLiteral("Feste Breite - Die Felder sind in Spalten angeordnet, die "
                                                    "durch Leerzeichen unterteilt sind."),
                                     gb);
    RBFesteBreite->setObjectName(QStringLiteral("RBFesteBreite"));
    RBFesteBreite->setGeometry(12, 70, 600, 36);
    CBFeldNamen = new QCheckBox(QStringLiteral("Die 1. Zeile enthält die Feldnamen"), p0);
    CBFeldNamen->setObjectName(QStringLiteral("CBFeldNamen"));
    CBFeldNamen->setChecked(true);
    CBFeldNamen->setGeometry(0, 360, 400, 24);

    // page 1: fixed widths
    QWidget* p1 = page("FesteLaenge");
    label(p1, QStringLiteral("Ein Feldwechsel wird durch eine rote Linien angegeben."), QRect(0, 0, 624, 20));
    label(p1,
          QStringLiteral("Um einen neuen Feldwechsel zu ERSTELLEN, klicken Sie einfach auf die gewünschte "
                         "Position."),
          QRect(0, 22, 624, 20));
    label(p1,
          QStringLiteral("Um einen bestehenden Feldwechsel zu LÖSCHEN, doppelklicken Sie auf die "
                         "entsprechende Linie."),
          QRect(0, 44, 624, 20));
    label(p1,
          QStringLiteral("Um einen bestehenden Feldwechsel zu  VERSCHIEBEN, klicken Sie auf die Linie und "
                         "verschieben diese."),
          QRect(0, 66, 624, 20));
    // The box works on the wizard's own break list: what the mouse changes there is what
    // FillFixed, FieldStart and FieldWidth use, with no step to copy it back.
    PBFesteBreite = new TFesteBreiteBox(FLines, FBreaks, p1);
    PBFesteBreite->setGeometry(0, 96, 604, 296);
    SBHFesteBreite = new QScrollBar(Qt::Horizontal, p1);
    SBHFesteBreite->setObjectName(QStringLiteral("SBHFesteBreite"));
    SBHFesteBreite->setGeometry(0, 392, 604, 18);
    SBHFesteBreite->setPageStep(10);
    SBVFesteBreite = new QScrollBar(Qt::Vertical, p1);
    SBVFesteBreite->setObjectName(QStringLiteral("SBVFesteBreite"));
    SBVFesteBreite->setGeometry(604, 96, 18, 296);
    // The vertical bar counts lines: 300 lines give a maximum of 299, so the last line can be
    // scrolled to the top. An empty file gives 0.
    SBVFesteBreite->setMaximum(int(std::max<qsizetype>(0, std::min<qsizetype>(FLines.size() - 1, INT32_MAX))));
    // Each bar sets its own axis and passes the current offset of the other one through unchanged.
    connect(SBHFesteBreite, &QScrollBar::valueChanged, this,
            [this](int V) { PBFesteBreite->SetOffsets(V, PBFesteBreite->VertOffset()); });
    connect(SBVFesteBreite, &QScrollBar::valueChanged, this,
            [this](int V) { PBFesteBreite->SetOffsets(PBFesteBreite->HorzOffset(), V); });

    // page 2: separators
    QWidget* p2 = page("Trennzeichen");
    label(p2,
          QStringLiteral("Welches Trennzeichen unterteilt die Felder und welches Zeichen begrenzt die "
                         "Textfelder?"),
          QRect(0, 0, 624, 20));
    auto* gbT = new QGroupBox(QStringLiteral("Trennzeichen: "), p2);
    gbT->setGeometry(0, 26, 300, 150);
    RBTab = new QRadioButton(QStringLiteral("Tab(ulator)"), gbT);
    RBSemikolon = new QRadioButton(QStringLiteral("Semikolon"), gbT);
    RBKomma = new QRadioButton(QStringLiteral("Komma"), gbT);
    RBLeerzeichen = new QRadioButton(QStringLiteral("Leerzeichen"), gbT);
    RBAnderesTZ = new QRadioButton(QStringLiteral("Anderes:"), gbT);
    EdtTrennzeichen = new QLineEdit(gbT);
    // One character at most, as SeparatorChanged takes only the first one.
    EdtTrennzeichen->setMaxLength(1);
    int32_t y = 22;
    for (QRadioButton* rb : {RBTab, RBSemikolon, RBKomma, RBLeerzeichen, RBAnderesTZ}) {
        rb->setGeometry(12, y, 150, 22);
        y += 24;
    }
    // Level with the fifth button of the column: 22 + 4 * 24 = 118. The box has to move along if a
    // button is added above it.
    EdtTrennzeichen->setGeometry(170, 22 + 4 * 24, 30, 22);
    RBTab->setChecked(true);
    auto* gbB = new QGroupBox(QStringLiteral("Text wird begenzt durch:"), p2);
    gbB->setGeometry(316, 26, 308, 150);
    RBDoppelte = new QRadioButton(QStringLiteral("Anführungszeichen (\")"), gbB);
    RBEinfach = new QRadioButton(QStringLiteral("Anführungszeichen (')"), gbB);
    RBAndereTB = new QRadioButton(QStringLiteral("Anderes:"), gbB);
    RBNichts = new QRadioButton(QStringLiteral("Nichts"), gbB);
    EdtBegrenzer = new QLineEdit(gbB);
    EdtBegrenzer->setMaxLength(1);
    y = 22;
    for (QRadioButton* rb : {RBDoppelte, RBEinfach, RBAndereTB, RBNichts}) {
        rb->setGeometry(12, y, 180, 22);
        y += 24;
    }
    EdtBegrenzer->setGeometry(200, 22 + 2 * 24, 30, 22);
    RBNichts->setChecked(true);
    const std::pair<QRadioButton*, const char*> names[] = {
        {RBTab, "RBTab"},           {RBSemikolon, "RBSemikolon"}, {RBKomma, "RBKomma"},
        {RBLeerzeichen, "RBLeerzeichen"}, {RBAnderesTZ, "RBAnderesTZ"}, {RBDoppelte, "RBDoppelte"},
        {RBEinfach, "RBEinfach"},   {RBAndereTB, "RBAndereTB"},   {RBNichts, "RBNichts"}};
    for (const auto& [rb, name] : names)
        rb->setObjectName(QLatin1String(name));
    EdtTrennzeichen->setObjectName(QStringLiteral("EdtTrennzeichen"));
    EdtBegrenzer->setObjectName(QStringLiteral("EdtBegrenzer"));

    // page 3: names
    QWidget* p3 = page("FeldNamen");
    label(p3,
          QStringLiteral("Sie haben nun die Möglichkeit die übernommenen Feldnamen zu ändern, bzw. falls noch "
                         "keine Feldnamen angegeben sind, nun für jede Spalte einen Feldnamen festzulegen."),
          QRect(0, 0, 624, 40));
    label(p3, QStringLiteral("Klicken Sie einfach in die betreffende Spalte um den Feldnamen zu ändern."),
          QRect(0, 42, 624, 20));
    label(p3, QStringLiteral("Feldname: "), QRect(0, 70, 80, 22));
    EdtFeldname = new QLineEdit(p3);
    EdtFeldname->setObjectName(QStringLiteral("EdtFeldname"));
    EdtFeldname->setGeometry(84, 70, 240, 22);
    // Emitted when Enter is pressed or the box loses the focus, so a typed name reaches the grid
    // before another column is chosen by a click.
    connect(EdtFeldname, &QLineEdit::editingFinished, this, [this] { EdtFeldnameExit(); });

    FModel = new TTextPreviewModel(FLines, this);
    // The only grid of the wizard; GridOnto hangs it into page 2 or page 3.
    SGTrenner = new QTableView(p2);
    SGTrenner->setObjectName(QStringLiteral("SGTrenner"));
    SGTrenner->setModel(FModel);
    // The headers are hidden because the field names are row 0 of the model.
    SGTrenner->horizontalHeader()->setVisible(false);
    SGTrenner->verticalHeader()->setVisible(false);
    SGTrenner->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    SGTrenner->setSelectionMode(QAbstractItemView::NoSelection);
    SGTrenner->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SGTrenner->setWordWrap(false);
    // A column is chosen by its name cell, and only on the page for the names; on the separator
    // page clicks have no effect.
    connect(SGTrenner, &QTableView::clicked, this, [this](const QModelIndex& I) {
        if (CurrentPage() == 3 && I.row() == 0)
            SelectColumn(I.column());
    });

    // buttons
    BtnHilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    BtnCancel = new QPushButton(QStringLiteral("&Abbrechen"), this);
    BtnZurueck = new QPushButton(QStringLiteral("&Zurück"), this);
    BtnWeiter = new QPushButton(QStringLiteral("&Weiter"), this);
    BtnHilfe->setObjectName(QStringLiteral("BtnHilfe"));
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnZurueck->setObjectName(QStringLiteral("BtnZurueck"));
    BtnWeiter->setObjectName(QStringLiteral("BtnWeiter"));
    BtnHilfe->setGeometry(8, 432, 100, 28);
    BtnCancel->setGeometry(316, 432, 100, 28);
    BtnZurueck->setGeometry(424, 432, 100, 28);
    BtnWeiter->setGeometry(532, 432, 100, 28);
    BtnWeiter->setDefault(true);
    BtnZurueck->setEnabled(false);
    // Stays off until a format is chosen, either by DetectFormat below or by the user, through the
    // toggled handler of the two format buttons.
    BtnWeiter->setEnabled(false);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnWeiter, &QPushButton::clicked, this, [this] { BtnWeiterClick(); });
    connect(BtnZurueck, &QPushButton::clicked, this, [this] { BtnZurueckClick(); });
    connect(BtnHilfe, &QPushButton::clicked, this, [this] { HelpSystem().HelpContext(HelpTopic()); });

    // format, separator and qualifier choices
    for (QRadioButton* rb : {RBTrennzeichen, RBFesteBreite})
        connect(rb, &QRadioButton::toggled, this, [this](bool On) {
            if (On && CurrentPage() == 0)
                BtnWeiter->setEnabled(true);
        });
    for (QRadioButton* rb : {RBTab, RBSemikolon, RBKomma, RBLeerzeichen, RBAnderesTZ})
        connect(rb, &QRadioButton::toggled, this, [this](bool On) {
            // Changing the choice toggles two buttons, one off and one on. Reacting only to the
            // one going on avoids splitting the preview twice.
            if (On)
                SeparatorChanged();
        });
    for (QRadioButton* rb : {RBDoppelte, RBEinfach, RBAndereTB, RBNichts})
        connect(rb, &QRadioButton::toggled, this, [this](bool On) {
            if (On)
                DelimiterChanged();
        });
    connect(EdtTrennzeichen, &QLineEdit::textChanged, this, [this](const QString& T) {
        if (!T.isEmpty())
            RBAnderesTZ->setChecked(true);
        else if (RBAnderesTZ->isChecked()) {
            // unchecked: no separator button is on
            RBAnderesTZ->setAutoExclusive(false);
            // Qt refuses to uncheck the checked button of an exclusive group, so exclusivity is
            // lifted for this one call and then restored.
            RBAnderesTZ->setChecked(false);
            RBAnderesTZ->setAutoExclusive(true);
        }
        // Needed even though checking the button reports a change: when one character replaces
        // another, the button is already on and emits nothing.
        SeparatorChanged();
    });
    connect(EdtBegrenzer, &QLineEdit::textChanged, this, [this](const QString& T) {
        if (!T.isEmpty())
            RBAndereTB->setChecked(true);
        else if (RBAndereTB->isChecked()) {
            // Same steps as for the separator. With no button left on, DelimiterChanged falls
            // through to no qualifier.
            RBAndereTB->setAutoExclusive(false);
            RBAndereTB->setChecked(false);
            RBAndereTB->setAutoExclusive(true);
        }
        DelimiterChanged();
    });

    AppendPreview();
    // Has to come after the connections above, as the toggled handler enables BtnWeiter when a
    // format is detected.
    DetectFormat();
    ShowPage(0);
}

TFrmTextImport::~TFrmTextImport() = default;

// Shows the file in portions, one for each turn of the event loop, so the dialog appears and
// reacts while a long text is still being filled in. 4500 lines arrive as 2000, 2000 and 500.
void TFrmTextImport::AppendPreview()
{
    constexpr qsizetype Chunk = 2000;
    const qsizetype n = std::min(Chunk, FLines.size() - FPreviewNext);
    const QString Text = FLines.mid(FPreviewNext, n).join(QLatin1Char('\n'));
    // The first portion also covers an empty file, where the text is simply empty. Later ones
    // start a new paragraph, so the join needs no trailing line break.
    if (FPreviewNext == 0)
        MMInhalt->setPlainText(Text);
    else
        MMInhalt->appendPlainText(Text);
    FPreviewNext += n;
    // The timer is bound to the dialog; if the dialog is gone before it fires, the pending portion
    // is dropped.
    if (FPreviewNext < FLines.size())
        QTimer::singleShot(0, this, &TFrmTextImport::AppendPreview);
}

int32_t TFrmTextImport::CurrentPage() const
{
    return NBSchritte->currentIndex();
}

int32_t TFrmTextImport::HelpTopic() const
{
    const int32_t p = CurrentPage();
    return p >= 0 && p < 4 ? PageTopics[p] : HelpCtx::TextImport;
}

void TFrmTextImport::DetectFormat()
{
    const TTextFormat f = DetectTextFormat(FLines);
    // Without a detected format neither format button is checked, and the user has to pick one
    // before going on.
    if (!f.Found)
        return;
    if (f.Fixed) {
        RBFesteBreite->setChecked(true);
        return;
    }
    if (f.Separator == QChar(9))
        RBTab->setChecked(true);
    else if (f.Separator == u';')
        RBSemikolon->setChecked(true);
    else if (f.Separator == u',')
        RBKomma->setChecked(true);
    else
        RBLeerzeichen->setChecked(true);
    // Called directly because a tab separator finds its button already checked, and then no
    // toggled signal would set FSeparator.
    SeparatorChanged();
    RBTrennzeichen->setChecked(true);
}

void TFrmTextImport::ShowPage(int32_t Page)
{
    NBSchritte->setCurrentIndex(Page);
    // After the page change, since HelpTopic reads the current page.
    setProperty("HelpContext", HelpTopic());
}

// Qt hides a widget when it gets a new parent, hence the show() at the end. The geometry differs
// because the separator page has its option groups above the grid.
void TFrmTextImport::GridOnto(int32_t Page)
{
    QWidget* p = FPages.at(size_t(Page));
    SGTrenner->setParent(p);
    if (Page == 2)
        SGTrenner->setGeometry(0, 184, 624, 226);
    else
        SGTrenner->setGeometry(0, 100, 624, 310);
    SGTrenner->show();
}

void TFrmTextImport::FitColumns()
{
    // Two measures, because the model draws the name row in bold and the other rows in the normal
    // font.
    const QFontMetrics fm(SGTrenner->font());
    QFont bold = SGTrenner->font();
    bold.setBold(true);
    const QFontMetrics bfm(bold);
    SGTrenner->verticalHeader()->setDefaultSectionSize(fm.height() + 1 + 2);
    // the columns fit the first rows only, so that the preview of a large file stays responsive
    constexpr int SampleRows = 1000;
    const int rows = std::min(FModel->rowCount(), SampleRows);
    const int columns = FModel->columnCount();
    std::vector<int> widths(size_t(std::max(columns, 0)), 0);
    // row by row, so that the model splits each line once; a text too short to be wider than
    // the column's widest so far is not measured
    const int widest = std::max(fm.maxWidth(), bfm.maxWidth());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const QString cell = FModel->Cell(r, c);
            int& w = widths[size_t(c)];
            if (cell.size() * widest > w)
                w = std::max(w, (r == 0 ? bfm : fm).horizontalAdvance(cell));
        }
    // The extra 8 pixels leave room for the cell margins around the widest text.
    for (int c = 0; c < columns; ++c)
        SGTrenner->setColumnWidth(c, widths[size_t(c)] + 8);
}

// Splits with the current settings and rebuilds the names, so names typed on page 3 are lost when
// the user goes back to the separators.
void TFrmTextImport::FillDelimited()
{
    FModel->SetDelimited(FSeparator, FDelimiter, CBFeldNamen->isChecked());
    FitColumns();
}

// Run on leaving the ruler page, so it takes the breaks as the user last placed them.
void TFrmTextImport::FillFixed()
{
    FModel->SetFixed(FBreaks, CBFeldNamen->isChecked());
    FitColumns();
}

void TFrmTextImport::ProposeBreaks()
{
    int32_t length = 0;
    // The leading :: reaches the free function of the same name; without it the lookup would stop
    // at this method. Runs on each step from page 0 to page 1 and replaces breaks placed by hand,
    // while going back from page 3 keeps them.
    FBreaks = ::ProposeBreaks(FLines, CBFeldNamen->isChecked(), length);
    SBHFesteBreite->setMaximum(length);
    PBFesteBreite->update();
}

// With no button on, no branch applies and FSeparator keeps its last value; DelimiterChanged
// instead falls back to no qualifier.
void TFrmTextImport::SeparatorChanged()
{
    if (RBTab->isChecked())
        FSeparator = QChar(9);
    else if (RBSemikolon->isChecked())
        FSeparator = QChar(u';');
    else if (RBKomma->isChecked())
        FSeparator = QChar(u',');
    else if (RBLeerzeichen->isChecked())
        FSeparator = QChar(u' ');
    else if (RBAnderesTZ->isChecked())
        FSeparator = EdtTrennzeichen->text().isEmpty() ? QChar(0) : EdtTrennzeichen->text().at(0);
    // On other pages only the value is stored; the preview is filled when page 2 is entered.
    if (CurrentPage() == 2)
        FillDelimited();
}

void TFrmTextImport::DelimiterChanged()
{
    if (RBDoppelte->isChecked())
        FDelimiter = QChar(u'"');
    else if (RBEinfach->isChecked())
        FDelimiter = QChar(u'\'');
    else if (RBAndereTB->isChecked())
        FDelimiter = EdtBegrenzer->text().isEmpty() ? QChar(0) : EdtBegrenzer->text().at(0);
    else
        FDelimiter = QChar(0);
    if (CurrentPage() == 2)
        FillDelimited();
}

// Expects the model to be filled, as it reads the name from there. Setting the text by code does
// not emit editingFinished, so nothing is written back; -1 removes the mark and empties the box.
void TFrmTextImport::SelectColumn(int32_t Col)
{
    FSelCol = Col;
    FModel->SetSelCol(Col);
    EdtFeldname->setText(Col >= 0 ? FModel->Names().value(Col) : QString());
    if (Col >= 0)
        SGTrenner->scrollTo(FModel->index(0, Col));
}

void TFrmTextImport::EdtFeldnameExit()
{
    if (FSelCol >= 0)
        FModel->SetName(FSelCol, EdtFeldname->text());
}

QStringList TFrmTextImport::FieldNames() const
{
    return FModel->Names();
}

// Checks the names before the dialog closes. A list with a duplicate keeps the dialog open, with
// the reported column selected and the focus in the name box.
bool TFrmTextImport::CheckNames()
{
    // Pressing Enter or a shortcut may leave the last typed name in the box, so it is taken over
    // before the check.
    EdtFeldnameExit();
    QStringList names = FModel->Names();
    const int32_t dup = CheckImportNames(names);
    // CheckImportNames receives the list as a modifiable copy; the result goes back into the grid
    // whether or not a duplicate was found.
    FModel->SetNames(names);
    if (dup < 0)
        return true;
    SDMessage(this, QStringLiteral("DlgDoppelterName"), {names.at(dup)});
    SelectColumn(dup);
    EdtFeldname->setFocus();
    return false;
}

// The steps run from 0 to 1 or 2, depending on the format, then to 3, and from there to accept().
void TFrmTextImport::BtnWeiterClick()
{
    switch (CurrentPage()) {
    case 0:
        if (RBTrennzeichen->isChecked()) {
            GridOnto(2);
            ShowPage(2);
            FillDelimited();
        } else if (RBFesteBreite->isChecked()) {
            ProposeBreaks();
            // A previous visit may have left the ruler scrolled; the box and both bars go back to
            // the start together.
            PBFesteBreite->SetOffsets(0, 0);
            SBHFesteBreite->setValue(0);
            SBVFesteBreite->setValue(0);
            ShowPage(1);
        } else {
            return;
        }
        BtnZurueck->setEnabled(true);
        break;
    case 1:
        // Must precede SelectColumn, which copies the name of column 0 out of the freshly built
        // list.
        FillFixed();
        GridOnto(3);
        ShowPage(3);
        SelectColumn(0);
        break;
    case 2:
        // No refill here: page 2 has kept the model up to date with every change of separator and
        // qualifier.
        GridOnto(3);
        ShowPage(3);
        SelectColumn(0);
        break;
    case 3:
        if (CheckNames())
            accept();
        break;
    default:
        break;
    }
}

void TFrmTextImport::BtnZurueckClick()
{
    switch (CurrentPage()) {
    case 1:
    case 2:
        ShowPage(0);
        BtnZurueck->setEnabled(false);
        break;
    case 3:
        // Taken off the name page in both cases. For fixed widths the grid just waits on the
        // hidden page 2 until the next step forward fetches it.
        GridOnto(2);
        if (RBTrennzeichen->isChecked()) {
            SelectColumn(-1);
            ShowPage(2);
            FillDelimited();
        } else {
            // With no column selected, a later editingFinished from the name box changes nothing.
            SelectColumn(-1);
            ShowPage(1);
        }
        break;
    default:
        break;
    }
}

int32_t TFrmTextImport::FieldStart(int32_t I) const
{
    // The :: is needed, as the plain name would find this method and not the free function that
    // takes the break list.
    return ::FieldStart(FBreaks, I);
}

int32_t TFrmTextImport::FieldWidth(int32_t I) const
{
    return ::FieldWidth(FBreaks, I);
}

// Both steps in one call on the calling thread. The settings come first, because the import has to
// find the file kind, separator and fields already in place.
void TFrmTextImport::ApplyResult(TSeriendruckInfo& sd, const QString& TextFileName)
{
    ApplySettings(sd, TextFileName);
    ImportRecords(sd);
}

// Reads nothing but the lines and touches no widget, which is what allows Execute to run it on a
// worker thread.
void TFrmTextImport::ImportRecords(TSeriendruckInfo& sd) const
{
    sd.ImportDecodedLines(FLines);
}

// Reads check boxes and radio buttons, so it belongs on the GUI thread.
void TFrmTextImport::ApplySettings(TSeriendruckInfo& sd, const QString& TextFileName)
{
    sd.SetFileName(TextFileName);
    sd.SetNamesFirst(CBFeldNamen->isChecked());
    sd.SetSeparator(FSeparator);
    sd.SetDelimiter(FDelimiter);
    // The fields have to exist before the loop below can give them their positions and widths.
    sd.CreateNewFields(FModel->Names());
    if (RBTrennzeichen->isChecked()) {
        sd.SetFileKind(sdfk_Var);
    } else {
        sd.SetFileKind(sdfk_Fix);
        // Field i belongs to column i of the grid, so the names and the breaks have to be in the
        // same order.
        for (int32_t i = 0; i < sd.FieldCount(); ++i) {
            TSDFieldInfo* info = sd.GetFieldInfo(i);
            info->FFieldPos = FieldStart(i);
            info->FFieldLen = FieldWidth(i);
        }
    }
}

namespace TextImportDlgLocal {
namespace {

// Runs Work on a worker thread while the program's windows keep painting and, should it take a
// while, a progress window names the step; returns once Work is done, with what it threw. Work
// that is Small runs at once.
void WithProgress(QWidget* Parent, const QString& Text, bool Small, const std::function<void()>& Work)
{
    // Runs on the calling thread without a window, and an exception goes straight to the caller.
    if (Small) {
        Work();
        return;
    }
    // The range 0 to 0 shows a busy bar without a percentage. There is no cancel button, because
    // nothing here could stop Work halfway.
    QProgressDialog progress(Text, QString(), 0, 0, Parent);
    progress.setWindowTitle(QStringLiteral("Datenquelle"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setCancelButton(nullptr);
    progress.setMinimumDuration(200);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    std::exception_ptr failure;
    QEventLoop loop;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            Work();
        } catch (...) {
            // An exception must not leave the thread's function, so it is carried over and thrown
            // again on the calling thread.
            failure = std::current_exception();
        }
    }));
    // Connected before the start, and queued: if the worker ends before the loop runs, the quit
    // call waits in the queue. A direct call at that moment would have no effect, and the loop
    // would never end.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    worker->start();
    // input goes to no window meanwhile; painting and the progress bar go on
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // finished is emitted shortly before the thread has really ended, and a QThread must not be
    // destroyed while it runs. After the wait, failure can be read without a race.
    worker->wait();
    progress.close();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace
} // namespace TextImportDlgLocal

// Returns true only after the records have been taken over. SD stays untouched when reading fails
// or the wizard is cancelled.
bool TFrmTextImport::Execute(TSeriendruckInfo& SD, const QString& TextFileName, QWidget* Parent)
{
    using TextImportDlgLocal::WithProgress;
    QStringList lines;
    QString reason;
    bool read = false;
    // a file of a few thousand lines is read and taken over before the window could notice
    constexpr qint64 SmallFile = qint64(1) << 20;
    constexpr qsizetype ManyLines = 20000;
    // A missing file has size 0 and so takes the direct path; the read then reports the failure
    // through its result and reason.
    WithProgress(Parent, QStringLiteral("Die Datei wird gelesen …"), QFileInfo(TextFileName).size() < SmallFile,
                 [&] { read = ReadDataFileLines(TextFileName, lines, reason); });
    if (!read) {
        SDMessage(Parent, QStringLiteral("MsgLesefehler"), {TextFileName, reason});
        return false;
    }
    TFrmTextImport form(lines, Parent);
    if (form.exec() != QDialog::Accepted)
        return false;
    // The source is rewritten on the worker: the window that shows its values paints nothing new
    // meanwhile.
    QWidget* window = Parent && lines.size() >= ManyLines ? Parent->window() : nullptr;
    // Remembers whether updates were on, so that they are switched on again below only if they
    // were switched off here. Without a window this is false.
    const bool updates = window && window->updatesEnabled();
    if (updates)
        window->setUpdatesEnabled(false);
    // Stays outside the worker because it reads the wizard's controls.
    form.ApplySettings(SD, TextFileName);
    try {
        // Uses the same limit as the window above: 19999 lines are imported directly with painting
        // left on, 20000 go to the worker with painting off.
        WithProgress(Parent, QStringLiteral("Die Datensätze werden übernommen …"), lines.size() < ManyLines,
                     [&] { form.ImportRecords(SD); });
    } catch (...) {
        // WithProgress passes on what the import threw; without this step the window would stay
        // frozen after a failure.
        if (updates)
            window->setUpdatesEnabled(true);
        throw;
    }
    if (updates)
        window->setUpdatesEnabled(true);
    return true;
}
