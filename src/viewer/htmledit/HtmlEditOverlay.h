// The layer over the edit surface's view that paints what is not part of the document: the
// behaviours at their elements' rectangles, the paragraph and line-break marks, and the control
// selection with its eight handles. The mouse goes through it to the page.
#pragma once

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <map>
#include <memory>
#include <vector>

class TPelHTMLEdit;
class TMarkupElement;
using PMarkupElement = std::shared_ptr<TMarkupElement>;

// What the page's layout tells the overlay, in the view's CSS pixels: per tag (upper case) the
// rectangles of the body's elements in document order, and per marked tag (P, PRE, BR) the places
// of the marks (left and top of the mark, the line's height).
struct THtmlOverlayLayout
{
    std::map<QString, std::vector<QRect>> Rects;
    std::map<QString, std::vector<QRect>> Marks;
    double Zoom = 1;
    // Read from the JSON text the layout script answers; false when it is none.
    bool Read(const QString& Json);
};

class THtmlEditOverlay : public QWidget
{
public:
    explicit THtmlEditOverlay(TPelHTMLEdit* Edit);

    void SetPageLayout(THtmlOverlayLayout Layout);
    const THtmlOverlayLayout& PageLayout() const { return FLayout; }
    // Where an element of the control's model is shown, in the overlay's pixels; empty when the
    // layout does not know it.
    QRect RectOf(const PMarkupElement& Element) const;
    // The element selected as a whole (null for none) and the rectangle of a resize under way.
    void SetSelected(const PMarkupElement& Element);
    const PMarkupElement& Selected() const { return FSelected; }
    void SetDragRect(const QRect& Rect);

    // The handles of a selected element: 0 top left, then clockwise to 7 left middle.
    static QRect HandleRect(const QRect& Element, int Handle);
    // The handle under a point, -1 for none.
    static int HandleAt(const QRect& Element, const QPoint& Point);
    // The element's rectangle with one handle moved by Delta; never smaller than 1 by 1.
    static QRect Resized(const QRect& Element, int Handle, const QPoint& Delta);
    // Elements that get the eight handles when selected.
    static bool HasHandles(const PMarkupElement& Element);
    // The 7 × 12 marks: after a paragraph, at a line break.
    static const QImage& ParaGlyph();
    static const QImage& BreakGlyph();

    // Paints everything the overlay shows.
    void Paint(QPainter& Painter);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TPelHTMLEdit* FEdit;
    THtmlOverlayLayout FLayout;
    PMarkupElement FSelected;
    QRect FDragRect;
};
