/*
 * Fits controls laid out for a designed width to the width they really get. FitRow arranges a
 * single row from a list of items. FitToWidth works through a whole frame: FitChildren places the
 * children of one parent, and FitContainer passes the inside of a container back to it. The first
 * geometry seen of a child is kept as a property, so a later pass starts from the design and not
 * from the previous result. FitOnResize repeats the fitting whenever the control changes size.
 */
#include "properties/FrameLayout.h"

#include "foundation/widgets/CustomInput.h"

#include <QtCore/QEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <typeinfo>
#include <utility>
#include <vector>

// 0 means that the text sets no lower limit: a wrapping label can do with less than its hint, and
// a tool button keeps the width it is given.
int32_t TextWidth(const QWidget* Control)
{
    if (const auto* label = qobject_cast<const QLabel*>(Control))
        return label->wordWrap() || label->text().isEmpty() ? 0 : label->sizeHint().width();
    if (qobject_cast<const QToolButton*>(Control))
        return 0;
    if (const auto* button = qobject_cast<const QAbstractButton*>(Control))
        return button->text().isEmpty() ? 0 : button->sizeHint().width();
    return 0;
}

// Right and DY are real pixels, while the items hold design pixels that are scaled here. False
// means that the row does not fit even at its least widths.
bool FitRow(std::initializer_list<TRowItem> Items, int32_t Right, int32_t DY)
{
    const int32_t gap = ScaleDpi(4);
    const size_t n = Items.size();
    if (n == 0)
        return true;
    const TRowItem* item = Items.begin();
    std::vector<int32_t> x(n), w(n), least(n);
    for (size_t i = 0; i < n; ++i) {
        const int32_t text = TextWidth(item[i].Control);
        w[i] = std::max(ScaleDpi(item[i].W), text);
        // a caption may narrow down to its text
        least[i] = item[i].MinW > 0 ? std::max(ScaleDpi(item[i].MinW), text) : text > 0 ? text : w[i];
        // A stretching item starts at its least width; if it is the last one, it is widened up to
        // Right at the end.
        if (item[i].Stretch)
            w[i] = least[i];
        x[i] = ScaleDpi(item[i].X);
        // A neighbour that grew pushes this item on: one at 10 and 80 wide moves it to 94 with a
        // gap of 4, even if it was designed for 90.
        if (i > 0)
            x[i] = std::max(x[i], x[i - 1] + w[i - 1] + gap);
    }
    if (x[n - 1] + w[n - 1] > Right) {
        // narrower, in even shares, as far as the row must
        int32_t missing = x[0] - Right - gap;
        // The gap taken off at the start makes up for the one counted after the last item. With
        // x[0] 0, Right 200, gap 4 and widths 120 and 100, missing is 24. At 0 or less, closing
        // the spaces between the items is enough.
        for (size_t i = 0; i < n; ++i)
            missing += w[i] + gap;
        for (;;) {
            const auto narrowing = std::count_if(w.begin(), w.end(), [&, i = size_t(0)](int32_t W) mutable {
                return W > least[i++];
            });
            if (missing <= 0 || narrowing == 0)
                break;
            // The share is at least 1, so each round takes something and the loop ends. With 25
            // missing and two items that can give enough, each gives 12, and the next round takes
            // the last 1.
            const int32_t share = std::max<int32_t>(1, missing / int32_t(narrowing));
            for (size_t i = 0; i < n && missing > 0; ++i) {
                const int32_t take = std::min({share, missing, w[i] - least[i]});
                w[i] -= take;
                missing -= take;
            }
        }
        // Decided before any geometry is set, so a caller that gets false finds the controls where
        // they were.
        if (missing > 0)
            return false;
        // then left from the right end; the first keeps its place
        int32_t limit = Right;
        // Stops at index 1. In the example above the widths are now 108 and 88, so the second item
        // moves to 112, just one gap behind the first.
        for (size_t i = n; i-- > 1;) {
            x[i] = std::min(x[i], limit - w[i]);
            limit = x[i] - gap;
        }
    }
    if (item[n - 1].Stretch)
        w[n - 1] = std::max(w[n - 1], Right - x[n - 1]);
    for (size_t i = 0; i < n; ++i)
        item[i].Control->setGeometry(x[i], ScaleDpi(item[i].Y) + DY, w[i], item[i].Control->height());
    return true;
}

namespace {

const char* const DesignedPlace = "qorDesignedPlace";

// The first call records the geometry of that moment as the design, so it has to come before the
// control is moved for the first time.
QRect DesignedRect(QWidget* Control)
{
    const QVariant place = Control->property(DesignedPlace);
    if (place.isValid())
        return place.toRect();
    Control->setProperty(DesignedPlace, Control->geometry());
    return Control->geometry();
}

// Panels of other kinds (colour boxes, pattern boxes, ...) lay out what they hold themselves.
bool IsContainer(const QWidget* Control)
{
    if (dynamic_cast<const TCustomPelPanel*>(Control))
        return typeid(*Control) == typeid(TPelPanel) || typeid(*Control) == typeid(TPelCheckPanel);
    // Comparing meta objects takes in plain widgets and frames but not classes derived from them:
    // a QLabel is a QFrame, yet is no container. The casts that follow accept derived classes too.
    const QMetaObject* meta = Control->metaObject();
    return meta == &QWidget::staticMetaObject || meta == &QFrame::staticMetaObject ||
           qobject_cast<const QGroupBox*>(Control) || qobject_cast<const QStackedWidget*>(Control) ||
           qobject_cast<const QTabWidget*>(Control) || qobject_cast<const QScrollArea*>(Control);
}

// The least width of a control that may be narrower than designed; its designed width otherwise.
int32_t LeastWidth(QWidget* Control, int32_t Designed)
{
    // Must stand before the next label test, which then meets wrapping labels only. No result here
    // exceeds Designed, so the least width cannot widen a control.
    if (qobject_cast<QCheckBox*>(Control) || qobject_cast<QRadioButton*>(Control) ||
        (qobject_cast<QLabel*>(Control) && !static_cast<QLabel*>(Control)->wordWrap()))
        return std::min(Designed, Control->sizeHint().width());
    // a label that wraps its lines
    if (qobject_cast<QLabel*>(Control))
        return std::min(Designed, ScaleDpi(100));
    // lists, and boxes such as the colour boxes that lay out what they hold
    if (qobject_cast<QComboBox*>(Control) || qobject_cast<QAbstractScrollArea*>(Control) ||
        dynamic_cast<TCustomPelPanel*>(Control))
        return std::min(Designed, ScaleDpi(60));
    return Designed;
}

// The width the text of a label, check box or radio needs; 0 for other controls.
int32_t CaptionWidth(QWidget* Control)
{
    if (qobject_cast<QCheckBox*>(Control) || qobject_cast<QRadioButton*>(Control) || qobject_cast<QLabel*>(Control))
        return TextWidth(Control);
    return 0;
}

void FitChildren(QWidget* Parent, int32_t DesignedWidth);

// Gives a container its width and fits what it holds.
void FitContainer(QWidget* Container, const QRect& Designed)
{
    // The container already has its new geometry; Designed is the one its contents were laid out
    // for.
    if (auto* tabs = qobject_cast<QTabWidget*>(Container)) {
        // the pages lie inside the tab widget's frame
        const int32_t frame = ScaleDpi(4);
        for (int32_t i = 0; i < tabs->count(); ++i) {
            QWidget* page = tabs->widget(i);
            // Hidden pages are resized too, so that they are fitted before they are shown.
            page->resize(Container->width() - frame, page->height());
            FitChildren(page, Designed.width() - frame);
        }
        return;
    }
    if (auto* stack = qobject_cast<QStackedWidget*>(Container)) {
        for (int32_t i = 0; i < stack->count(); ++i) {
            QWidget* page = stack->widget(i);
            page->resize(stack->width(), page->height());
            FitChildren(page, Designed.width());
        }
        return;
    }
    if (auto* area = qobject_cast<QScrollArea*>(Container)) {
        if (QWidget* content = area->widget()) {
            const QRect place = DesignedRect(content);
            // Keeps what the design left around the content: an area 300 wide with content of 280,
            // narrowed to 250, leaves 230. The content does not grow beyond its designed width.
            const int32_t room = area->width() - (Designed.width() - place.width());
            content->resize(std::min(place.width(), room), content->height());
            FitChildren(content, place.width());
        }
        return;
    }
    FitChildren(Container, Designed.width());
}

// A parent at or above DesignedWidth gives its children their designed places back, apart from
// captions that need more room. Containers are entered after they have been placed, as their new
// width is needed then.
void FitChildren(QWidget* Parent, int32_t DesignedWidth)
{
    const int32_t width = Parent->width();
    const int32_t gap = ScaleDpi(4);
    std::vector<QWidget*> children;
    // Windows are left out because their position is not relative to the parent.
    for (QObject* o : Parent->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
            children.push_back(w);
    // from left to right, so that a control moving left knows where its row's controls end
    std::sort(children.begin(), children.end(),
              [](QWidget* A, QWidget* B) { return DesignedRect(A).x() < DesignedRect(B).x(); });
    std::vector<std::pair<QWidget*, QRect>> placed;
    for (QWidget* child : children) {
        const QRect designed = DesignedRect(child);
        // the child keeps its right margin, at most 10 pixels
        const int32_t margin = std::clamp(DesignedWidth - designed.x() - designed.width(), 0, ScaleDpi(10));
        // With a designed width of 300, a child at 20 and 270 wide has a margin of 10. At 250 its
        // right limit is 240 and it narrows to 220.
        const int32_t right = width - margin;
        QRect place = designed;
        if (designed.x() + designed.width() > right && width < DesignedWidth) {
            const int32_t room = right - designed.x();
            const int32_t least = IsContainer(child) ? ScaleDpi(20) : LeastWidth(child, designed.width());
            if (room >= least) {
                place.setWidth(room);
            } else {
                // left, but not over the controls before it in its row
                int32_t rowEnd = 0;
                // Controls share a row if their heights overlap. Hidden ones are passed over, as
                // they take no room.
                for (const auto& [other, at] : placed)
                    if (at.top() < designed.bottom() && designed.top() < at.bottom() && other->isVisibleTo(Parent))
                        rowEnd = std::max(rowEnd, at.x() + at.width() + gap);
                place.setWidth(least);
                // The controls before it win: if they end at 150 and right - least is 130, the
                // child starts at 150.
                place.moveLeft(std::max(rowEnd, right - least));
            }
        }
        // a caption cut by its designed width takes the free room to its right, up to the next control
        if (const int32_t need = CaptionWidth(child); need > place.width()) {
            int32_t limit = width;
            for (QWidget* other : children) {
                if (other == child)
                    continue;
                // Controls already handled count with their new place, those still to come with
                // their designed one.
                const auto at = std::find_if(placed.begin(), placed.end(), [&](const auto& P) { return P.first == other; });
                const QRect r = at != placed.end() ? at->second : DesignedRect(other);
                if (r.top() < place.bottom() && place.top() < r.bottom() && r.x() > place.x())
                    limit = std::min(limit, r.x());
            }
            // Takes no more than is free and gives up nothing: a caption needing 120 with 90 free
            // gets 90, or keeps its width if that is larger.
            place.setWidth(std::max(place.width(), std::min(need, limit - place.x())));
        }
        if (child->geometry() != place)
            child->setGeometry(place);
        placed.emplace_back(child, place);
        if (IsContainer(child))
            FitContainer(child, designed);
    }
}

} // namespace

void FitToWidth(QWidget* Frame)
{
    // The frame's own rectangle is recorded here as well, so the first call must come while the
    // frame still has its designed width.
    FitChildren(Frame, DesignedRect(Frame).width());
}

namespace {

class TFitOnResize : public QObject
{
public:
    // As a child of the control it watches, the filter is deleted along with it.
    TFitOnResize(QWidget* Control, std::function<void()> Then) : QObject(Control), FThen(std::move(Then)) {}

    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Resize) {
            // Qt sends the event after the size has changed, so width() is already the new one.
            FitToWidth(static_cast<QWidget*>(Watched));
            if (FThen)
                FThen();
        }
        // The event goes on to the control, which handles the resize as usual.
        return false;
    }

private:
    std::function<void()> FThen;
};

} // namespace

void FitOnResize(QWidget* Control, std::function<void()> Then)
{
    // Fitting once before the filter is installed records the designed places before a later
    // resize can reach them.
    FitToWidth(Control);
    if (Then)
        Then();
    // Then is moved away here, so its direct call has to come before this.
    Control->installEventFilter(new TFitOnResize(Control, std::move(Then)));
}

// Rect is used as it stands; any scaling is up to the caller.
TFloatInput* MakeFloatInput(QWidget* Parent, double Min, double Max, int32_t Precision, const QRect& Rect)
{
    auto* input = new TFloatInput(Parent);
    input->SetMin(Min);
    input->SetMax(Max);
    input->SetIncrement(1);
    input->SetPrecision(TPrecision(Precision));
    input->setGeometry(Rect);
    return input;
}
