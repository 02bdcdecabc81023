#pragma once

// The wizard "Import von Textdateien ...": an existing text file becomes the data source.

#include <QtCore/QStringList>
#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QStackedWidget;
class QTableView;
class TSeriendruckInfo;
class TTextPreviewModel;

// The ruler and text of the fixed-width page with its column breaks.
class TFesteBreiteBox : public QWidget
{
public:
    TFesteBreiteBox(const QStringList& Lines, std::vector<int32_t>& Breaks, QWidget* Parent);

    // Width and height of "X" in the text font.
    int32_t CharW() const { return FW; }
    int32_t CharH() const { return FH; }
    void SetOffsets(int32_t Horz, int32_t Vert);
    int32_t HorzOffset() const { return FHorz; }
    int32_t VertOffset() const { return FVert; }
    // The character boundary nearest to X.
    int32_t BoundaryAt(int32_t X) const;
    bool Dragging() const { return FDragIndex >= 0; }
    int32_t MarkerPos() const { return FMarker; }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;

private:
    const QStringList& FLines;
    std::vector<int32_t>& FBreaks;
    int32_t FW = 8;
    int32_t FH = 16;
    int32_t FHorz = 0;
    int32_t FVert = 0;
    int32_t FLongest = 0;
    int32_t FDragIndex = -1; // the dragged break
    int32_t FMarker = 0;     // the drag marker's boundary
    int32_t FLower = 0;      // bounds of the drag: previous and next break (-1: none)
    int32_t FUpper = -1;
    int32_t FPicked = -1;    // the break the last press picked
};

class TFrmTextImport : public QDialog
{
public:
    // The wizard over lines already read.
    TFrmTextImport(const QStringList& Lines, QWidget* Parent = nullptr);
    ~TFrmTextImport() override;

    // Reads the file, runs the wizard and on OK connects the file as the data source SD. A file
    // that cannot be read shows why and changes nothing. False when cancelled or unreadable.
    static bool Execute(TSeriendruckInfo& SD, const QString& TextFileName, QWidget* Parent = nullptr);

    // The wizard's settings onto the data source sd (after OK), then its records.
    void ApplyResult(TSeriendruckInfo& sd, const QString& TextFileName);
    // The settings alone, and the records alone, which touches no widget.
    void ApplySettings(TSeriendruckInfo& sd, const QString& TextFileName);
    void ImportRecords(TSeriendruckInfo& sd) const;

    int32_t FieldStart(int32_t I) const;
    int32_t FieldWidth(int32_t I) const;
    const std::vector<int32_t>& Breaks() const { return FBreaks; }
    QChar Separator() const { return FSeparator; }
    QChar Delimiter() const { return FDelimiter; }
    int32_t CurrentPage() const;
    int32_t HelpTopic() const;
    int32_t SelectedColumn() const { return FSelCol; }
    // Row 0 of the preview: the field names.
    QStringList FieldNames() const;

    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnZurueck = nullptr;
    QPushButton* BtnWeiter = nullptr;
    QPushButton* BtnHilfe = nullptr;
    QStackedWidget* NBSchritte = nullptr;
    QPlainTextEdit* MMInhalt = nullptr;
    QRadioButton* RBTrennzeichen = nullptr;
    QRadioButton* RBFesteBreite = nullptr;
    QCheckBox* CBFeldNamen = nullptr;
    TFesteBreiteBox* PBFesteBreite = nullptr;
    QScrollBar* SBHFesteBreite = nullptr;
    QScrollBar* SBVFesteBreite = nullptr;
    QTableView* SGTrenner = nullptr;
    QRadioButton* RBTab = nullptr;
    QRadioButton* RBSemikolon = nullptr;
    QRadioButton* RBKomma = nullptr;
    QRadioButton* RBLeerzeichen = nullptr;
    QRadioButton* RBAnderesTZ = nullptr;
    QLineEdit* EdtTrennzeichen = nullptr;
    QRadioButton* RBDoppelte = nullptr;
    QRadioButton* RBEinfach = nullptr;
    QRadioButton* RBAndereTB = nullptr;
    QLineEdit* EdtBegrenzer = nullptr;
    QRadioButton* RBNichts = nullptr;
    QLineEdit* EdtFeldname = nullptr;

private:
    void DetectFormat();
    void BtnWeiterClick();
    void BtnZurueckClick();
    void ShowPage(int32_t Page);
    void GridOnto(int32_t Page);
    void FillDelimited();
    void FillFixed();
    void FitColumns();
    void ProposeBreaks();
    void SeparatorChanged();
    void DelimiterChanged();
    void SelectColumn(int32_t Col);
    void EdtFeldnameExit();
    bool CheckNames();
    // The file's view takes its lines a piece at a time, the window painting in between.
    void AppendPreview();

    QStringList FLines;
    qsizetype FPreviewNext = 0;
    std::vector<int32_t> FBreaks;
    QChar FSeparator = QChar(9);
    QChar FDelimiter = QChar(0);
    int32_t FSelCol = -1;
    bool FFilling = false;
    TTextPreviewModel* FModel = nullptr;
    std::vector<QWidget*> FPages;
};
