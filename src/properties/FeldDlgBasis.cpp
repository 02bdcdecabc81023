/*
 * Runs the modal editing of one layout field for the dialog kinds derived from it. A kind's
 * constructor adds its pages and ends with FormCreate; afterwards the same form can serve many
 * ExecuteDlg calls, since the fields it works on are set at the start of a call and cleared at its
 * end. Frames write straight into FOrgFeld while FOldFeld holds the values to return to, so
 * cancelling means copying back and confirming means recording the difference. Button clicks, the
 * close box and SetModalResult meet in done, which may refuse. FChanging mutes change reports
 * while frames are being filled.
 */
#include "properties/FeldDlgBasis.h"

#include "properties/DlgOptions.h"
#include "controls/MyTabCtrls.h"
#include "document/DesignState.h"
#include "document/FeldBasis.h"
#include "document/QorDocument.h"
#include "document/UndoRedo.h"
#include "foundation/Basics.h"
#include "foundation/widgets/CustomInput.h"
#include "graphics/MyImgList.h"
#include "foundation/widgets/RykCtrl.h"
#include "printing/Preview.h"
#include "properties/Frame_DlgButtons.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCloseEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

// One pointer shared by all dialogs and page menus of the program. The list is not owned here, so
// whoever sets it must keep it alive as long as menus or dialogs use it.
TMyImageList*& MenuImagesRef()
{
    static TMyImageList* images = nullptr;
    return images;
}

// Without a list, or for an index outside it such as the default -1 of TFeldDlgPage, the entry
// gets an empty icon and stays usable.
QIcon MenuIcon(int32_t Index)
{
    TMyImageList* images = MenuImagesRef();
    if (!images || Index < 0 || Index >= images->Count())
        return QIcon();
    return QIcon(QPixmap::fromImage(images->Image(Index)));
}

} // namespace

// ---------------------------------------------------------------- state

TFeldDlgState::TFeldDlgState() = default;

TFeldDlgState::~TFeldDlgState()
{
    // Widgets must not be destroyed once the application object is gone. A state with static
    // lifetime can outlive it, so the pointer is let go instead of deleting the form.
    if (!QCoreApplication::instance())
        (void)Form.release();
}

void TFeldDlgState::Reset()
{
    // Deleting the form also deletes its sheets and menus. With Left back at 0 the next ExecuteDlg
    // places the new form beside the field again, and the page list is rebuilt from that form.
    Form.reset();
    PageIndex = 0;
    Left = 0;
    Top = 0;
    PageList.reset();
}

// ---------------------------------------------------------------- hooks

std::function<void(int32_t Context)> TFeldDlgBasis::ShowHelpTopic = [](int32_t Context) {
    HelpSystem().HelpContext(Context);
};

// ExecuteDlg relies on this call blocking until the form has closed: right after it the field is
// restored or the undo step recorded. A replacement has to return the final result, not the exec
// code of a form still open.
std::function<int32_t(TFeldDlgBasis* Form)> TFeldDlgBasis::RunModal = [](TFeldDlgBasis* Form) {
    Form->exec();
    return Form->ModalResult();
};

// The constructor hands the list to its page control once, so set it before the first dialog is
// built. Menus read it each time they are filled.
void TFeldDlgBasis::SetMenuImages(TMyImageList* Images)
{
    MenuImagesRef() = Images;
}

TMyImageList* TFeldDlgBasis::MenuImages()
{
    return MenuImagesRef();
}

// ---------------------------------------------------------------- form

TFeldDlgBasis::TFeldDlgBasis(std::unique_ptr<TFeldBasis> OldFeld, QWidget* AParent)
    : QDialog(AParent), FOldFeld(std::move(OldFeld))
{
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(ScaleDpi(6), ScaleDpi(6), ScaleDpi(2), ScaleDpi(6));
    layout->setSpacing(ScaleDpi(4));
    // The page control gets the stretch and the button strip sits at the top right, so extra
    // height goes to the pages.
    PageControl1 = new TMyPageControl(this);
    if (MenuImages())
        PageControl1->SetImages(MenuImages());
    layout->addWidget(PageControl1, 1);
    FraDlgButtons = new TFraDlgButtons(this);
    layout->addWidget(FraDlgButtons, 0, Qt::AlignTop);
    PMTabSheets = new QMenu(this);
}

TFeldDlgBasis::~TFeldDlgBasis() = default;

// Content may be null for an empty sheet. Otherwise the sheet becomes its parent and thereby its
// owner. The order of the calls defines the page index used by PageOffered, PageNeedsBereich,
// FallbackPage and the menus.
TMyTabSheet* TFeldDlgBasis::AddPage(const QString& Caption, int32_t ImageIndex, int32_t HelpContext,
                                    QWidget* Content)
{
    auto* sheet = new TMyTabSheet(PageControl1);
    sheet->SetCaption(Caption);
    sheet->SetImageIndex(ImageIndex);
    sheet->HelpContext = HelpContext;
    if (Content) {
        auto* layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(ScaleDpi(4), ScaleDpi(4), ScaleDpi(4), ScaleDpi(4));
        // Frames come in their designed size.
        const QSize designed = Content->size();
        Content->setParent(sheet);
        // The designed size, read before the layout can change it, becomes the lower limit.
        // FormCreate measures the layouts by it: a frame of 400 x 300 with unscaled margins of 4
        // needs 408 x 308.
        Content->setMinimumSize(designed);
        Content->setProperty("HelpContext", HelpContext);
        layout->addWidget(Content);
    }
    return sheet;
}

void TFeldDlgBasis::FormCreate()
{
    PMTabSheets->clear();
    // The popup gets its entries once, here. Pages hidden at this moment get none, while later
    // changes of visibility only show or hide existing entries in DecidePages, which finds the
    // page through the data value.
    for (int32_t i = 0; i < PageControl1->PageCount(); ++i) {
        TMyTabSheet* sheet = PageControl1->Pages(i);
        if (!sheet->TabVisible())
            continue;
        QAction* item = PMTabSheets->addAction(MenuIcon(sheet->ImageIndex()), sheet->Caption());
        item->setData(i);
        QObject::connect(item, &QAction::triggered, this, [this, i] {
            ActivatePage(i);
            PageControl1Change();
        });
    }
    PageControl1->OnChange = [this](QObject*) { PageControl1Change(); };
    PageControl1->installEventFilter(this);
    FraDlgButtons->OnBtnClick = [this](QObject* Sender, TFraDlgBtnType BtnType) {
        DlgButtonClick(Sender, BtnType);
    };
    ActivatePage(0);
    // Called directly, so the help topic of page 0 is set whether or not the activation reports a
    // change.
    PageControl1Change();
    // The page control takes the largest page.
    QSize page(ScaleDpi(200), ScaleDpi(120));
    for (int32_t i = 0; i < PageControl1->PageCount(); ++i)
        if (QLayout* l = PageControl1->Pages(i)->layout())
            page = page.expandedTo(l->minimumSize());
    // ... and shows all tabs in one row.
    PageControl1->resize(page.width() + ScaleDpi(2000), page.height() + ScaleDpi(200));
    int32_t tabs = 0;
    for (int32_t i = 0; i < PageControl1->TabCount(); ++i)
        tabs = std::max(tabs, PageControl1->TabRect(i).right() + 1);
    const QRect pane = PageControl1->DisplayRect();
    PageControl1->setMinimumSize(
        std::max(page.width() + PageControl1->width() - pane.width(), tabs + ScaleDpi(4)),
        page.height() + PageControl1->height() - pane.height());
    adjustSize();
    // The size is fixed from the pages present now; a page added after FormCreate would be neither
    // measured nor listed in the popup.
    setFixedSize(sizeHint());
}

void TFeldDlgBasis::ActivatePage(int32_t Index)
{
    if (Index >= 0 && Index < PageControl1->PageCount())
        PageControl1->SetActivePageIndex(Index);
}

void TFeldDlgBasis::BuildPageList(TFeldDlgState& State, TFeldDlgBasis* Form)
{
    // An existing list is kept even if captions have changed since. Hidden sheets are listed too,
    // so the position in the list equals the page index.
    if (State.PageList || !Form)
        return;
    State.PageList = std::make_unique<std::vector<TFeldDlgPage>>();
    for (int32_t i = 0; i < Form->PageControl1->PageCount(); ++i) {
        const TMyTabSheet* sheet = Form->PageControl1->Pages(i);
        State.PageList->push_back({sheet->Caption(), sheet->ImageIndex()});
    }
}

void TFeldDlgBasis::FillMenuFromPages(const TFeldDlgState& State, QMenu* Menu, const TFeldBasis* Feld)
{
    if (!Menu)
        return;
    // A copy of the action list, because removing actions changes the menu's own. Entry 0 belongs
    // to the caller and stays.
    const QList<QAction*> items = Menu->actions();
    for (qsizetype i = 1; i < items.size(); ++i) {
        Menu->removeAction(items[i]);
        // Only actions the menu owns are deleted; one that merely was shown in it belongs to
        // someone else and is just taken out.
        if (items[i]->parent() == Menu)
            delete items[i];
    }
    if (!State.PageList)
        return;
    // Offers and captions for a field come from the form's virtual methods. Without a field, or
    // before the form exists, each listed page is added under its stored caption.
    const TFeldDlgBasis* form = Feld ? State.Form.get() : nullptr;
    for (size_t i = 0; i < State.PageList->size(); ++i) {
        const TFeldDlgPage& page = (*State.PageList)[i];
        if (form && !form->PageOffered(int32_t(i), Feld))
            continue;
        QAction* item =
            Menu->addAction(MenuIcon(page.ImageIndex), form ? form->PageCaption(int32_t(i), Feld) : page.Caption);
        // The page index, not the menu position: if page 1 of four is not offered, the entries
        // carry 0, 2 and 3. The value can therefore be passed on as PageIndex.
        item->setData(int32_t(i));
    }
}

QString TFeldDlgBasis::PageCaption(int32_t Index, const TFeldBasis* /*Feld*/) const
{
    const TMyTabSheet* sheet = PageControl1->Pages(Index);
    return sheet ? sheet->Caption() : QString();
}

// ---------------------------------------------------------------- opening

void TFeldDlgBasis::DecidePages(int32_t& PageIndex)
{
    const bool hasRegion = FOrgFeld && FOrgFeld->Bereich();
    // A page is shown when the field has the region it may need and the kind offers it. FOrgFeld
    // must be set before, otherwise the pages needing a region disappear.
    for (int32_t i = 0; i < PageControl1->PageCount(); ++i)
        PageControl1->Pages(i)->SetTabVisible((hasRegion || !PageNeedsBereich(i)) && PageOffered(i, FOrgFeld));
    for (QAction* item : PMTabSheets->actions()) {
        const int32_t i = item->data().toInt();
        if (i >= 0 && i < PageControl1->PageCount()) {
            item->setVisible(PageControl1->Pages(i)->TabVisible());
            // Captions are copied along because a kind may rename its sheets for the field being
            // edited.
            item->setText(PageControl1->Pages(i)->Caption());
        }
    }
    // A hidden or unknown page is never activated.
    auto shown = [this](int32_t Index) {
        return Index >= 0 && Index < PageControl1->PageCount() && PageControl1->Pages(Index)->TabVisible();
    };
    // The kind's fallback is used if it is visible itself, else page 0. Index 5 in a dialog of
    // four pages, for example, ends at 0 with the default FallbackPage.
    if (!shown(PageIndex))
        PageIndex = shown(FallbackPage(PageIndex)) ? FallbackPage(PageIndex) : 0;
}

void TFeldDlgBasis::ApplyPageRules()
{
    const int32_t active = PageControl1->ActivePageIndex();
    int32_t page = active;
    DecidePages(page);
    // Hiding the active sheet can make the page control choose another one by itself, so its
    // present index is compared as well as the wanted one.
    if (page != active || PageControl1->ActivePageIndex() != page)
        ActivatePage(page);
    PageControl1Change();
}

bool PlaceBesideField(QWidget* Form, const TFeldBasis* Feld, QWidget* Canvas)
{
    if (!Form || !Feld || !Canvas || !Canvas->isVisible())
        return false;
    // Only the part of the canvas really visible counts, so a scrolled or partly covered canvas
    // does not draw the form to a hidden place.
    const QRect shown = Canvas->visibleRegion().boundingRect();
    if (shown.isEmpty())
        return false;
    const QRect area(Canvas->mapToGlobal(shown.topLeft()), shown.size());
    const TRect w = Feld->GetWinRect();
    // Corners are put in order before cutting, since a window rectangle may run from right to left
    // or bottom to top. What lies outside the visible canvas is ignored.
    const QRect field =
        QRect(Canvas->mapToGlobal(QPoint(w.Left, w.Top)), Canvas->mapToGlobal(QPoint(w.Right, w.Bottom)))
            .normalized()
            .intersected(area);
    // The frame adds the title bar and borders the window manager draws.
    const QSize size = Form->frameGeometry().size().expandedTo(Form->size() + QSize(ScaleDpi(8), ScaleDpi(32)));
    const int gap = ScaleDpi(8);
    // When the form is larger than the area, High falls below Low and Low wins: the form's top or
    // left edge stays inside.
    const auto clampIn = [](int Value, int Low, int High) { return std::max(Low, std::min(Value, High)); };
    // Level with the field, but moved up as far as needed: with a canvas from 0 to 599, a form 300
    // high and a field at 500, the top becomes 300.
    const int top = clampIn(field.top(), area.top(), area.bottom() + 1 - size.height());
    const int left = clampIn(field.left(), area.left(), area.right() + 1 - size.width());
    // Right of the field, below it, left of it, above it: the first place inside the canvas.
    const QPoint places[] = {{field.right() + 1 + gap, top},
                             {left, field.bottom() + 1 + gap},
                             {field.left() - gap - size.width(), top},
                             {left, field.top() - gap - size.height()}};
    QPoint at(-1, -1);
    for (const QPoint& p : places)
        if (area.contains(QRect(p, size))) {
            at = p;
            break;
        }
    if (at.x() < 0) {
        // Too large for the canvas: at its left edge, so that nothing left of it is covered,
        // below or above the field where the screen has room.
        QRect screen = Form->screen() ? Form->screen()->availableGeometry() : area;
        // The main window may reach beyond the one screen the form is on; its whole frame counts
        // as usable room.
        if (QWidget* main = Canvas->window())
            screen = screen.united(main->frameGeometry());
        const int below = field.bottom() + 1 + gap, above = field.top() - gap - size.height();
        // Used when there is room neither below nor above; the form then covers part of the field.
        int y = clampIn(top, screen.top(), screen.bottom() + 1 - size.height());
        if (below + size.height() <= screen.bottom() + 1)
            y = below;
        else if (above >= screen.top())
            y = above;
        // Moved left only as far as the screen demands: on a screen from 0 to 1919, a form 700
        // wide stays at a canvas edge of 300, but an edge of 1500 gives 1220.
        at = QPoint(std::max(screen.left(), std::min(area.left(), screen.right() + 1 - size.width())), y);
    }
    Form->move(at + (Form->pos() - Form->frameGeometry().topLeft()));
    return true;
}

// To be called only between the start and end of ExecuteDlg; outside, FDocument is null and there
// is nothing to refer to.
TQorDocument& TFeldDlgBasis::Document() const
{
    return *FDocument;
}

bool TFeldDlgBasis::ExecuteDlg(TFeldDlgState& State, TQorDocument& Document, TFeldBasis* Feld, TPreview* Preview,
                               int32_t PageIndex)
{
    if (!Feld || !FOldFeld)
        return false;
    FDocument = &Document;
    // Comes before LoadFrames, because frames read data sources and variables of the document
    // while loading.
    SetFramesDocument(FDocument);
    FraDlgButtons->BtnVorschau->setVisible(true);
    FraDlgButtons->BtnZuweisen->setVisible(true);
    FraDlgButtons->BtnReset->setVisible(true);

    // A position remembered from the last run takes precedence; only without one is the form
    // placed by the field, and centred if the canvas is not visible.
    if (State.Left > 0)
        move(State.Left, State.Top);
    else if (!PlaceBesideField(this, Feld, Preview))
        CenterFormOnMainForm(this);
    BuildPageList(State, this);

    FPreview = Preview;
    FOrgFeld = Feld;
    // Has to precede loading and editing: from here on the frames change Feld itself, and this
    // copy is the only record of its former values.
    FOldFeld->CopyValues(Feld);

    int32_t page = PageIndex < 0 ? State.PageIndex : PageIndex;
    DecidePages(page);

    // Filling inputs can fire the same handlers as typing. With the flag set, Changed and
    // RefreshFeld return at once, so loading does not enable the strip through them.
    FChanging = true;
    LoadFrames();
    FChanging = false;
    ActivatePage(page);
    PageControl1Change();
    // A new field can be confirmed without any edit; an existing one only after a change.
    FraDlgButtons->SetEnabled(Feld->IstNeu());
    FirstActions();
    Feld->FreeShowBitmap();

    FModalResult = 0;
    const int32_t result = RunModal(this);
    const bool yes = result == mrDlgYes;
    // Cancel and No both return to FOldFeld. After a take-over that copy already holds the
    // accepted values, so only later edits are lost.
    if (!yes)
        Feld->CopyValues(FOldFeld.get());

    // Saved for either outcome, so the next field of this kind opens on the same page and place.
    State.PageIndex = PageControl1->ActivePageIndex();
    State.Left = pos().x();
    State.Top = pos().y();

    if (yes) {
        if (Feld->IstNeu())
            ConfirmingNew(Feld);
        // The document's own undo list is preferred, the global one is the substitute; with
        // neither, the change stands without an undo step.
        if (TUndoRedo* undo = Document.UndoRedo() ? Document.UndoRedo() : GetUndoRedo()) {
            if (Feld->IstNeu())
                undo->AddUndoNew(QStringLiteral("neu"), Feld, true);
            else
                undo->AddUndoChanged(QStringLiteral("geändert"), FOldFeld.get(), true);
        }
        // Cleared only after the undo step, which depends on it to tell a creation from a change.
        Feld->SetIstNeu(false);
        Feld->UpdateInspektorNode();
        MarkLayoutChanged();
    }
    // The form lives on in the state, and the field may be deleted by the caller. No pointer to
    // field, preview or document may survive the call.
    FPreview = nullptr;
    FOrgFeld = nullptr;
    FDocument = nullptr;
    SetFramesDocument(nullptr);
    return yes;
}

// ---------------------------------------------------------------- live changes

void TFeldDlgBasis::FieldEdited(bool Repaint)
{
    // Without a repaint the edit is still counted: the strip is enabled either way.
    if (Repaint && FPreview)
        FPreview->update();
    FraDlgButtons->SetEnabled(true);
}

void TFeldDlgBasis::Changed()
{
    if (FChanging)
        return;
    // With automatic updating off, the picture waits until the preview button calls
    // FieldEdited(true).
    FieldEdited(DlgAutoUpdate());
}

void TFeldDlgBasis::RefreshFeld()
{
    if (FChanging || !FOrgFeld)
        return;
    FOrgFeld->Invalidate();
    Changed();
}

void TFeldDlgBasis::DlgButtonClick(QObject* /*Sender*/, TFraDlgBtnType BtnType)
{
    // Remembered before committing or reloading, so that the same input can be entered again
    // afterwards.
    QWidget* active = focusWidget();
    switch (BtnType) {
    case fdbPreview:
        FieldEdited(true);
        break;
    case fdbOpenChange:
        // An input that refuses its value stops the take-over before anything is recorded.
        if (!FOrgFeld || !CommitActiveInput(active))
            return;
        // What reaches the layout is one step: the drawing of a new field, or the change since
        // the opening or the last take-over.
        if (FOrgFeld->IstNeu())
            ConfirmingNew(FOrgFeld);
        if (TUndoRedo* undo = Document().UndoRedo() ? Document().UndoRedo() : GetUndoRedo()) {
            if (FOrgFeld->IstNeu())
                undo->AddUndoNew(QStringLiteral("neu"), FOrgFeld, true);
            else
                undo->AddUndoChanged(QStringLiteral("geändert"), FOldFeld.get(), true);
        }
        FOrgFeld->SetIstNeu(false);
        FOrgFeld->UpdateInspektorNode();
        // The taken-over values are the new starting point. A value of 10 at opening, taken over
        // as 20 and then set to 30, goes back to 20 on cancel or reset.
        FOldFeld->CopyValues(FOrgFeld);
        MarkLayoutChanged();
        FraDlgButtons->SetEnabled(false);
        ReenterActiveInput(active);
        break;
    case fdbReset:
        if (!FOrgFeld)
            return;
        // The pending input is dropped first, so that it cannot write its text into the restored
        // field.
        CancelActiveInput(active);
        FOrgFeld->CopyValues(FOldFeld.get());
        FChanging = true;
        LoadFrames();
        FChanging = false;
        FieldEdited(true);
        // Must follow FieldEdited, which enables the strip; after a reset there is nothing left to
        // confirm.
        FraDlgButtons->SetEnabled(false);
        ReenterActiveInput(active);
        break;
    case fdbHelp:
        if (const TMyTabSheet* sheet = PageControl1->ActivePage(); sheet && ShowHelpTopic)
            ShowHelpTopic(sheet->HelpContext);
        break;
    // Nothing to do for the field here: ExecuteDlg restores or records once the modal run has
    // ended.
    case fdbCloseChange:
    case fdbCancel:
        break;
    }
}

// ---------------------------------------------------------------- closing

void TFeldDlgBasis::SetModalResult(int32_t Value)
{
    // Takes the same way as a click, so an invalid input can refuse this close as well.
    done(Value);
}

bool TFeldDlgBasis::FormCloseQuery()
{
    // No throws the edits away, so a half-typed or invalid input must not hold the form open.
    if (FModalResult == mrDlgNo)
        return true;
    if (!CommitActiveInput(focusWidget()))
        return false;
    // FModalResult has to be set by done beforehand. Cancel commits the input first and only then
    // lets the strip decide.
    if (FModalResult == mrDlgCancel)
        return FraDlgButtons->CanClose();
    return true;
}

void TFeldDlgBasis::done(int r)
{
    // Escape and the close box reject: the form's Cancel.
    FModalResult = r == QDialog::Rejected ? mrDlgCancel : r;
    if (!FormCloseQuery()) {
        FModalResult = 0;
        return;
    }
    QDialog::done(FModalResult);
}

void TFeldDlgBasis::closeEvent(QCloseEvent* e)
{
    // The close box asks through done; a refused close keeps the form.
    QDialog::closeEvent(e);
}

// ---------------------------------------------------------------- pages

void TFeldDlgBasis::PageControl1Change()
{
    const TMyTabSheet* sheet = PageControl1->ActivePage();
    FormHelpContext = sheet ? sheet->HelpContext : 0;
    setProperty("HelpContext", FormHelpContext);
}

void TFeldDlgBasis::PageControl1MouseUp(QMouseEvent* Event)
{
    if (!Event || Event->button() != Qt::RightButton)
        return;
    const QPoint p = Event->position().toPoint();
    // A click on the page body gives a negative index and no menu.
    if (PageControl1->IndexOfTabAt(p.x(), p.y()) < 0)
        return;
    PMTabSheets->popup(PageControl1->mapToGlobal(p));
}

bool TFeldDlgBasis::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == PageControl1 && Event->type() == QEvent::MouseButtonRelease)
        PageControl1MouseUp(static_cast<QMouseEvent*>(Event));
    // The release is only observed, not consumed, so the page control still handles it itself.
    return QDialog::eventFilter(Watched, Event);
}
