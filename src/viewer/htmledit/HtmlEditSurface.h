// The edit surface of the HTML control: shows the control's model in its view, keeps the page's
// caret and selection in step with the model, and hands every key that changes the document to
// the control's key entry. The page itself never edits: its input, paste, drop and drag defaults
// are cancelled.
#pragma once

#include "platform/html/MarkupDocument.h"

#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtCore/QRect>

class QWidget;
class QMouseEvent;
class THtmlEditOverlay;
class TPelHTMLEdit;
class TMarkupDocument;
class TMarkupPointer;

class THtmlEditSurface : public QObject, public TMarkupLayout
{
public:
    explicit THtmlEditSurface(TPelHTMLEdit* Edit);
    ~THtmlEditSurface() override;

    // What the page's layout knows, for the model's elements and places.
    PMarkupElement ElementAtPoint(int X, int Y) override;
    bool PointerPos(const TMarkupPointer& Pointer, int& X, int& Y, int& LineHeight) override;
    void ScrollIntoView(const TMarkupPointer& Pointer) override;
    bool PointerAtPoint(int X, int Y, TMarkupPointer& Pointer) override;
    QString ComputedStyle(const PMarkupElement& Element, const QString& Property) override;

    // Shows the model: a full load the first time (or after a change of the display aids),
    // afterwards only the body is replaced; the model's selection is written to the page.
    void Render();
    // Reads the page's selection into the model.
    void ReadSelection();
    void WriteSelection();
    // The display aids changed: the next render loads the page anew.
    void AidsChanged() { FLoaded = false; }
    THtmlEditOverlay* Overlay() const { return FOverlay; }
    // Asks the page where its elements are; the overlay paints when the answer comes.
    void RequestLayout();
    // Waits (bounded) until the layout asked for last has come.
    bool WaitForLayout();

    // The model's selection as character offsets of the body's text runs, as the page counts them.
    static int TextOffsetOf(TMarkupDocument& Doc, const TMarkupPointer& Pointer);
    // PreferNext: an offset at the end of a text run goes to the start of the next one.
    static void MoveToTextOffset(TMarkupDocument& Doc, TMarkupPointer& Pointer, int Offset, bool PreferNext = false);
    // The key as the control's key entry takes it; 0 for a key the page handles itself.
    static int KeyCodeOf(int QtKey);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // The page's element that shows a model element, as a script expression.
    QString PageElement(const PMarkupElement& Element) const;
    QString DisplayCopy() const;
    QString DisplayHead() const;
    QString DisplayBody() const;
    QString AidStyle() const;
    void LayoutArrived(const QString& Json, int Sequence);
    bool MousePress(QMouseEvent* Event);
    void WatchFocusWidget();
    bool KeyPress(class QKeyEvent* Event);

    TPelHTMLEdit* FEdit;
    bool FLoaded = false;
    bool FRendering = false;
    QPointer<QWidget> FWatched;
    // The model holds a control selection the page cannot show as text.
    bool FControlSelected = false;
    int FWrittenStart = -1;
    int FWrittenLength = -1;
    THtmlEditOverlay* FOverlay = nullptr;
    QString FWrittenHead;
    int FLayoutAsked = 0;
    int FLayoutGot = 0;
    // Marker widths of targets whose line is not the usual height, by name.
    QMap<QString, int> FTargetPads;
    // A resize with the mouse under way.
    struct TResize
    {
        PMarkupElement Element;
        int Handle = -1;
        QRect Start;
        QPoint From;
    } FResize;
    // A selected picture or target dragged elsewhere.
    struct TMove
    {
        PMarkupElement Element;
        QPoint From;
        bool Moving = false;
    } FMove;
    // The model's place at a point of the view; false where there is no text.
    bool PlaceAt(const QPoint& At, TMarkupPointer& Pointer);
};
