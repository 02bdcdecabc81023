// What a formatted-text field shows: its text in the formatted-text editor with a formatting
// bar, the vertical alignment, data fields and AutoText codes inserted, and the current data
// record stepped through.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"

#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QMenu;
class QToolButton;
class TCharFormTextTarget;
class TExtDialog;
class TFeldVarText;
class TFormTextAttributesIntf;
class TFraSchrift;
class TMyFormTextEdit;
class TMyFormTextFunction;
class TMyFormTextVariable;
class TNumEdit;
class TSDRecordBar;
class TPelPanel;
class TQorDocument;
class TTimerClock;

class TFraObjVarText : public QWidget
{
public:
    // Clock null: the editor's change delay runs on the event loop's timers.
    explicit TFraObjVarText(QWidget* AOwner = nullptr, TTimerClock* Clock = nullptr);
    ~TFraObjVarText() override;

    // Shows a field (null: none); typing the editor still holds back goes to the field shown
    // so far first. FraSchrift is the host's font frame (may be null, not owned).
    void SetInfos(TFeldVarText* Feld, TFraSchrift* FraSchrift);
    // Field menu, record navigation, edit mode and availability from the data source.
    void UpdateSeriendruck();
    // The document of the fields shown, whose data source and variables the frame offers; none:
    // the current one.
    void SetDocument(TQorDocument* Document);
    TQorDocument& Document() const;
    // Hands typing the editor still holds back to the field's text.
    void FlushChange();

    TFeldVarText* Feld() const { return FFeld; }
    TMyFormTextFunction* FuncPart() const { return FFuncPart; }
    TMyFormTextVariable* VarPart() const { return FVarPart; }

    TMyFormTextEdit* TextEdit = nullptr;
    QComboBox* CBVertAusrichtung = nullptr;
    QWidget* ToolBar1 = nullptr;
    QToolButton* TBFett = nullptr;
    QToolButton* TBKursiv = nullptr;
    QToolButton* TBUnterstr = nullptr;
    QToolButton* TBGrossBuchstb = nullptr;
    QToolButton* TBKapitaelchen = nullptr;
    QToolButton* TBFarbe = nullptr;
    QToolButton* TBHgFarbe = nullptr;
    QToolButton* TBSchrift = nullptr;
    QComboBox* CBSize = nullptr;
    QToolButton* TBBereichSchrift = nullptr;
    QToolButton* TBLinks = nullptr;
    QToolButton* TBZentriert = nullptr;
    QToolButton* TBRechts = nullptr;
    QToolButton* TBBlock = nullptr;
    QToolButton* TBSonderzeichen = nullptr;
    QToolButton* TBSymbol = nullptr;
    QToolButton* TBTrennstelle = nullptr;
    QToolButton* TBAufzaehlung = nullptr;
    QToolButton* TBNummerierung = nullptr;
    TPelPanel* PnSerDruck1 = nullptr;
    QToolButton* BtnSerInsert = nullptr;
    QMenu* PMFields = nullptr;
    TSDRecordBar* TBSerDruck2 = nullptr;
    QToolButton* TBSDEditMode = nullptr;
    QToolButton* TBSDFirst = nullptr;
    QToolButton* TBSDPrev = nullptr;
    TNumEdit* NESDRecNo = nullptr;
    QToolButton* TBSDNext = nullptr;
    QToolButton* TBSDLast = nullptr;
    QToolButton* TBSDEdit = nullptr;
    QToolButton* BtnAutoText = nullptr;
    TExtDialog* DlgVarErsetzen = nullptr;

    // Greyed: the selection mixes the button's state.
    static bool Indeterminate(const QToolButton* Button);

    // Inserts the reference of data field Index (the item of PMFields).
    void InsertSDField(int32_t Index);

    std::function<void(QObject* Sender)> OnTextChanged;
    // Typing reached the editor; its delayed change follows.
    std::function<void(QObject* Sender)> OnInputChanged;
    std::function<void(QObject* Sender, int32_t HelpContext)> OnHelpContext;
    std::function<void(QObject* Sender)> OnSDChanged;

    // The dialogs the frame opens; replaceable for tests.
    std::function<bool(const QString& DlgTitle, TFormTextAttributesIntf* Attributes, const QString& Text)>
        ExecuteFontDialog;
    std::function<bool(ARGB& Color)> ExecuteColorDialog;
    std::function<int32_t(TCharFormTextTarget* Target, bool Symbole)> ExecuteCharDialog;
    std::function<bool()> ExecuteRecordEditor;
    // Asks DlgVarErsetzen: 1 replace, 2 insert before, 3 cancel.
    std::function<int32_t(const QString& NewRef, const QString& VarName)> AskVarErsetzen;

protected:
    bool eventFilter(QObject* Watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void BuildControls();
    void BuildToolBar();
    void BuildSerDruck();
    void TextChanged();
    void ShowSelection();
    // The field laid out anew, the text and serial-print changes raised.
    void RecordShown();
    void BtnAutoTextClick();
    void CBVertAusrichtungChange();
    void StyleClick(QToolButton* Button);
    void ColorClick(bool Back);
    void SchriftClick();
    void SonderzeichenClick(bool Symbole);
    void Justify(int32_t Justification);
    void SetSize(float Size);
    void SizeEntered();
    void ApplyTypedSize();

    TFeldVarText* FFeld = nullptr;
    TQorDocument* FDocument = nullptr;
    TFraSchrift* FFraSchrift = nullptr;
    bool FUpdating = false;
    TMyFormTextFunction* FFuncPart = nullptr;
    TMyFormTextVariable* FVarPart = nullptr;
    QLabel* FLbVertAusrichtung = nullptr;
    // The tool bar's controls with their designed left edges.
    std::vector<std::pair<QWidget*, int32_t>> FToolBarPlaces;
};
