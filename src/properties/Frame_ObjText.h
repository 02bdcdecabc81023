// What a plain text field shows: a fixed text or a serial-print text with data-field
// references, the quick font buttons, special characters, conditional hyphens and the current
// data record. Typing sets the field's text at once; the change is reported 500 ms after the
// last key.
#pragma once

#include "foundation/HelpContexts.h"

#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class TQorDocument;
class QAction;
class QLabel;
class QMenu;
class QToolButton;
class TFeldText;
class TFraSchrift;
class TFraTextInfos;
class TGPFontInfo;
class TImgSpeedBtn;
class TMainTimer;
class TTypingPause;
class TMyPageControl;
class TMyTabSheet;
class TNumEdit;
class TPelPanel;
class TPromptMemo;
class TSDRecordBar;
class TTimerClock;
class RESDText;
enum class TFontButton : uint8_t;

class TFraObjText : public QWidget
{
public:
    // Clock null: the event loop's timers.
    explicit TFraObjText(QWidget* AOwner = nullptr, TTimerClock* Clock = nullptr);
    ~TFraObjText() override;

    // Shows a field; a change still waiting on the timer is delivered first. FraSchrift and
    // FraTextInfos are the host's font and orientation frames (may be null, not owned).
    void SetInfos(TFeldText* Feld, TFraSchrift* FraSchrift, TFraTextInfos* FraTextInfos);
    // Field menu, record navigation, edit mode and availability from the data source.
    void UpdateSeriendruck();
    // The document of the fields shown, whose data source and variables the frame offers; none:
    // the current one.
    void SetDocument(TQorDocument* Document);
    TQorDocument& Document() const;
    // Runs the change step of typing that the timer has not reported yet.
    void FlushPendingChange();
    bool ChangePending() const;

    TFeldText* Feld() const { return FFeld; }
    const QString& FontName() const { return FFontName; }
    // The help topic of the active text-source page (161 or 146).
    int32_t TextHelpContext() const;

    bool FTAutoText() const { return FFTAutoText; }
    int32_t FTSelStart() const { return FFTSelStart; }
    int32_t FTSelLength() const { return FFTSelLength; }
    bool SDAutoText() const { return FSDAutoText; }
    int32_t SDSelStart() const { return FSDSelStart; }
    int32_t SDSelLength() const { return FSDSelLength; }

    TMyPageControl* PCTextQuelle() const { return FPCTextQuelle; }
    TMyTabSheet* TSFixText() const { return FTSFixText; }
    TMyTabSheet* TSSerText() const { return FTSSerText; }
    TPromptMemo* MmFixText() const { return FMmFixText; }
    QToolButton* BtnFTAutoText() const { return FBtnFTAutoText; }
    RESDText* RESDTextEdit() const { return FRESDText; }
    QWidget* TBSerDruck2() const;
    QToolButton* TBSDEditMode() const;
    QToolButton* TBSDFirst() const;
    QToolButton* TBSDPrev() const;
    TNumEdit* NESDRecNo() const;
    QToolButton* TBSDNext() const;
    QToolButton* TBSDLast() const;
    QToolButton* TBSDEdit() const;
    QToolButton* BtnSDAutoText() const { return FBtnSDAutoText; }
    TPelPanel* PnSerDruck1() const { return FPnSerDruck1; }
    QToolButton* BtnSerInsert() const { return FBtnSerInsert; }
    QMenu* PMFields() const { return FPMFields; }
    QLabel* LbKeineDatenquelle() const { return FLbKeineDatenquelle; }
    QWidget* PnSchrift() const { return FPnSchrift; }
    TImgSpeedBtn* BtnFSSchrift() const { return FBtnFSSchrift; }
    TImgSpeedBtn* BtnFSNormal() const { return FBtnFSNormal; }
    TImgSpeedBtn* BtnFSFett() const { return FBtnFSFett; }
    TImgSpeedBtn* BtnFSKursiv() const { return FBtnFSKursiv; }
    TImgSpeedBtn* BtnFSSonderzeichen() const { return FBtnFSSonderzeichen; }
    TImgSpeedBtn* BtnFSSymbole() const { return FBtnFSSymbole; }
    TImgSpeedBtn* BtnFSBereichSchrift() const { return FBtnFSBereichSchrift; }
    TImgSpeedBtn* BtnTrennstelle() const { return FBtnTrennstelle; }
    TMainTimer* Timer1() const;

    // Inserts the reference of data field Index at the caret of the serial-print text.
    void InsertSDField(int32_t Index);
    // Whether a change Start .. End of protected text may happen.
    bool AllowProtectedChange(int32_t Start, int32_t End) const;

    std::function<void(QObject* Sender)> OnTextChanged;
    std::function<void(QObject* Sender, int32_t HelpContext)> OnHelpContext;
    std::function<void(QObject* Sender)> OnSDChanged;
    // Raised at once on every typed change, before the delayed OnTextChanged.
    std::function<void(QObject* Sender)> OnTextInput;

    // The dialogs the buttons open; replaceable for tests. Same contracts as
    // TDlgSchriften::Execute and TDlgSonderzeichen::Execute.
    std::function<bool(const QString& DlgTitle, TGPFontInfo* FontInfo, const QString& Text)>
        ExecuteFontDialog;
    std::function<int32_t(QString& Fontname, QChar& Ch, bool Symbole, bool CanFontChange)> ExecuteCharDialog;

protected:
    bool eventFilter(QObject* Watched, QEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void BuildControls();
    void PCTextQuelleChange();
    void MoveFontBar();
    void MmFixTextChange();
    void RESDTextChange();
    bool RESDTextKeyDown(QKeyEvent* Key);
    void MmFixTextSelChange();
    void RESDTextSelChange();
    void ChangeStep();
    void ReloadFontFrame();
    void UpdateStyleButtons();
    void InsertText(const QString& Text);
    QString ActiveSample() const;

    void BtnFSSchriftClick();
    void FontButtonClick(TFontButton Button);
    void SonderzeichenClick(bool Symbole);
    void BtnFSBereichSchriftClick();

    TFeldText* FFeld = nullptr;
    TQorDocument* FDocument = nullptr;
    TFraSchrift* FFraSchrift = nullptr;
    TFraTextInfos* FFraTextInfos = nullptr;
    bool FUpdating = false;
    QString FFontName;
    bool FFTAutoText = false;
    int32_t FFTSelStart = 0;
    int32_t FFTSelLength = 0;
    bool FSDAutoText = false;
    int32_t FSDSelStart = 0;
    int32_t FSDSelLength = 0;
    int32_t FHelpContext = HelpCtx::TextInfos;

    TMyPageControl* FPCTextQuelle = nullptr;
    TMyTabSheet* FTSFixText = nullptr;
    TMyTabSheet* FTSSerText = nullptr;
    TPromptMemo* FMmFixText = nullptr;
    QToolButton* FBtnFTAutoText = nullptr;
    RESDText* FRESDText = nullptr;
    TSDRecordBar* FTBSerDruck2 = nullptr;
    QToolButton* FBtnSDAutoText = nullptr;
    TPelPanel* FPnSerDruck1 = nullptr;
    QToolButton* FBtnSerInsert = nullptr;
    QMenu* FPMFields = nullptr;
    QLabel* FLbKeineDatenquelle = nullptr;
    QWidget* FPnSchrift = nullptr;
    TImgSpeedBtn* FBtnFSSchrift = nullptr;
    TImgSpeedBtn* FBtnFSNormal = nullptr;
    TImgSpeedBtn* FBtnFSFett = nullptr;
    TImgSpeedBtn* FBtnFSKursiv = nullptr;
    TImgSpeedBtn* FBtnFSSonderzeichen = nullptr;
    TImgSpeedBtn* FBtnFSSymbole = nullptr;
    TImgSpeedBtn* FBtnFSBereichSchrift = nullptr;
    TImgSpeedBtn* FBtnTrennstelle = nullptr;
    std::unique_ptr<TTypingPause> FTyping;
};

// Gives the property panel its text object frame (the panel knows it only as a widget).
void RegisterObjTextFrame();
