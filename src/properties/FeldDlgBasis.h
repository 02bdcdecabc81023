// What all field dialogs share: the field is edited live, a value copy restores it on cancel
// and reset, and confirming adds one undo step. Each dialog kind keeps its form, last page,
// last position and page list for the whole program run in a TFeldDlgState.
#pragma once

#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtWidgets/QDialog>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QMenu;
class QMouseEvent;
class TFeldBasis;
class TFraDlgButtons;
class TMyImageList;
class TMyPageControl;
class TMyTabSheet;
class TPreview;
class TQorDocument;
class TFeldDlgBasis;
enum TFraDlgBtnType : uint8_t;

// One entry of a dialog's page list: caption and image of a tab sheet, hidden ones too.
struct TFeldDlgPage
{
    QString Caption;
    int32_t ImageIndex = -1;
};

// Per dialog kind, kept until the program ends.
struct TFeldDlgState
{
    TFeldDlgState();
    // After the application is gone the form is left to the process's end.
    ~TFeldDlgState();
    TFeldDlgState(const TFeldDlgState&) = delete;
    TFeldDlgState& operator=(const TFeldDlgState&) = delete;
    // Frees the form and forgets its page and position.
    void Reset();

    std::unique_ptr<TFeldDlgBasis> Form;
    int32_t PageIndex = 0;
    // 0, 0: not shown yet.
    int32_t Left = 0;
    int32_t Top = 0;
    // Built once on first need.
    std::unique_ptr<std::vector<TFeldDlgPage>> PageList;
};

// Moves Form beside the field's picture on the canvas, inside the canvas where it fits, else at the
// canvas's left edge below or above the field; false when the canvas is not shown.
bool PlaceBesideField(QWidget* Form, const TFeldBasis* Feld, QWidget* Canvas);

class TFeldDlgBasis : public QDialog
{
public:
    ~TFeldDlgBasis() override;

    // The common flow: load, show modally, restore on anything but Yes, record the step on Yes.
    // A negative PageIndex shows the page shown last. True when confirmed. Feld is one of
    // Document's; the frames read its data source and variables.
    bool ExecuteDlg(TFeldDlgState& State, TQorDocument& Document, TFeldBasis* Feld, TPreview* Preview,
                    int32_t PageIndex);

    // The document of the field being edited, only while one is.
    TQorDocument& Document() const;

    // Live change: repaints the preview when asked, enables the strip.
    void FieldEdited(bool Repaint);
    // FieldEdited with the option of automatic repainting.
    void Changed();
    // The edited field repaints and Changed follows; nothing while the form loads.
    void RefreshFeld();
    // The strip's handler.
    void DlgButtonClick(QObject* Sender, TFraDlgBtnType BtnType);
    // The form may close: No always; otherwise a committed input, and for the close box the
    // strip's question.
    bool FormCloseQuery();
    void PageControl1Change();
    // A right-button release over a tab pops the page menu up.
    void PageControl1MouseUp(QMouseEvent* Event);

    TMyPageControl* PageControl1 = nullptr;
    QMenu* PMTabSheets = nullptr;
    TFraDlgButtons* FraDlgButtons = nullptr;
    TPreview* FPreview = nullptr;
    TFeldBasis* FOrgFeld = nullptr;
    TQorDocument* FDocument = nullptr;
    std::unique_ptr<TFeldBasis> FOldFeld;
    bool FChanging = false;

    // The result the form closed with (2 close box, 6 Yes, 7 No).
    int32_t ModalResult() const { return FModalResult; }
    void SetModalResult(int32_t Value);
    // The help topic of the form, that of the active page.
    int32_t FormHelpContext = 0;

    // The 22-pixel menu pictures for the tab sheets and the page menus; none: no pictures.
    static void SetMenuImages(TMyImageList* Images);
    static TMyImageList* MenuImages();
    // Shows a help topic; the program's help unless replaced (tests).
    static std::function<void(int32_t Context)> ShowHelpTopic;
    // Runs the form modally and returns its modal result; exec unless replaced (tests drive the
    // form from here and close it with SetModalResult or done).
    static std::function<int32_t(TFeldDlgBasis* Form)> RunModal;

    // Builds the page list of a state from the form's sheets when it has none.
    static void BuildPageList(TFeldDlgState& State, TFeldDlgBasis* Form);
    // Leaves the menu's first item and adds one per page list entry (data = page index); with a
    // field, only the pages the form offers for it, under their captions for it.
    static void FillMenuFromPages(const TFeldDlgState& State, QMenu* Menu, const TFeldBasis* Feld = nullptr);

    // Pages that depend on the field: whether page Index is offered for Feld (all by default),
    // its caption for Feld, and the page the hidden page Hidden gives way to.
    virtual bool PageOffered(int32_t /*Index*/, const TFeldBasis* /*Feld*/) const { return true; }
    virtual QString PageCaption(int32_t Index, const TFeldBasis* Feld) const;
    virtual int32_t FallbackPage(int32_t /*Hidden*/) const { return 0; }
    // After the dialog closed on Feld, before the caller may delete the field: a kind tidies up.
    virtual void ExecuteDone(TFeldBasis* /*Feld*/, bool /*Confirmed*/) {}
    // A new field confirmed, before its creation becomes an undo step: a kind completes it.
    virtual void ConfirmingNew(TFeldBasis* /*Feld*/) {}

protected:
    // OldFeld: the value copy of the kind, with no region and position 0, 0.
    TFeldDlgBasis(std::unique_ptr<TFeldBasis> OldFeld, QWidget* AParent = nullptr);

    // Adds a tab sheet with its caption, picture and help topic and puts Content on it.
    TMyTabSheet* AddPage(const QString& Caption, int32_t ImageIndex, int32_t HelpContext, QWidget* Content);
    // Builds the tab popup, activates page 0, connects the strip; call at the end of the
    // kind's constructor after its pages exist.
    void FormCreate();

    // Hands the document of the field to the frames that read its data source or variables,
    // before the frames load; none after the dialog closed.
    virtual void SetFramesDocument(TQorDocument* /*Document*/) {}
    // Loads the field's values into the frames; FChanging is set around it.
    virtual void LoadFrames() = 0;
    // Whether a page needs the field's region (hidden for a field without one).
    virtual bool PageNeedsBereich(int32_t /*Index*/) const { return false; }
    // Kind-specific first actions after loading.
    virtual void FirstActions() {}
    // Applies the page rules again while the form is open (the field's kind changed): tabs and
    // tab popup follow, a hidden active page gives way to the fallback page.
    void ApplyPageRules();

    void done(int r) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void DecidePages(int32_t& PageIndex);
    void ActivatePage(int32_t Index);

    int32_t FModalResult = 0;
};
