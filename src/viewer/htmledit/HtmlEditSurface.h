// The edit surface of the HTML control: shows the control's model in its view, keeps the page's
// caret and selection in step with the model, and hands every key that changes the document to
// the control's key entry. The page itself never edits: its input, paste, drop and drag defaults
// are cancelled.
#pragma once

#include "platform/html/MarkupDocument.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>

class QWidget;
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
    QString ComputedStyle(const PMarkupElement& Element, const QString& Property) override;

    // Shows the model: a full load the first time (or after a change of the display aids),
    // afterwards only the body is replaced; the model's selection is written to the page.
    void Render();
    // Reads the page's selection into the model.
    void ReadSelection();
    void WriteSelection();
    // The display aids changed: the next render loads the page anew.
    void AidsChanged() { FLoaded = false; }

    // The model's selection as character offsets of the body's text runs, as the page counts them.
    static int TextOffsetOf(TMarkupDocument& Doc, const TMarkupPointer& Pointer);
    static void MoveToTextOffset(TMarkupDocument& Doc, TMarkupPointer& Pointer, int Offset);
    // The key as the control's key entry takes it; 0 for a key the page handles itself.
    static int KeyCodeOf(int QtKey);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // The page's element that shows a model element, as a script expression.
    QString PageElement(const PMarkupElement& Element) const;
    QString DisplayCopy() const;
    QString DisplayBody() const;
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
};
