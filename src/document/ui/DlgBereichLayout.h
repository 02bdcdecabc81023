// The dialog of one label region: its four margins, its background fill and its font. The fill
// and the font are edited on copies that the region takes over only on "Übernehmen".
#pragma once

#include <QtWidgets/QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QPushButton;
class TExtDialog;
class TFloatInput;
class TFontInfo;
class TFraFuellung3;
class TFraSchrift;
class TLayoutBereich;
class TUndoRedo;

class TDlgBereichLayout : public QDialog
{
public:
    using TSetBereichLayout = std::function<void(QDialog* Dialog, TLayoutBereich* Bereich)>;

    explicit TDlgBereichLayout(QWidget* Parent = nullptr);
    ~TDlgBereichLayout() override;

    // The program's one dialog, made on first use over the active window.
    static TDlgBereichLayout* Instance();
    // True after "Übernehmen": one undo step with the region as it was, then the new margins,
    // fill and font, the layout marked modified.
    // Undo takes the step; none: no step.
    bool Execute(TLayoutBereich* LayoutBereich, const TSetBereichLayout& OnSetBereichLayout,
                 bool ZeigeAlleSeiten, TLayoutBereich* Bereich, TUndoRedo* Undo);

    // Loads the controls and the copies from the region.
    void Load(TLayoutBereich* LayoutBereich, const TSetBereichLayout& OnSetBereichLayout, bool ZeigeAlleSeiten);
    // After the modal loop: the region takes the values on Yes, else the copies go.
    bool Finish(int32_t Result);
    // Runs the dialog modally and returns its result; exec unless replaced (tests).
    static std::function<int32_t(TDlgBereichLayout* Dialog)> RunModal;

    TLayoutBereich* SecondBereich() const { return FBereich; }
    // The copy the font frame edits.
    const TFontInfo* FontCopy() const { return FFont.get(); }

    QGroupBox* GBRaender = nullptr;
    TFloatInput* FILinks = nullptr;
    TFloatInput* FIRechts = nullptr;
    TFloatInput* FIOben = nullptr;
    TFloatInput* FIUnten = nullptr;
    TFraFuellung3* FraFuellung = nullptr;
    TFraSchrift* FraSchrift = nullptr;
    QCheckBox* CBAlleSeiten = nullptr;
    QPushButton* BtnUebernehmen = nullptr;
    QPushButton* BtnVerwerfen = nullptr;
    QPushButton* BtnHilfe = nullptr;
    TExtDialog* MsgRangeError = nullptr;

    void RangeError(const QString& MinValue, const QString& MaxValue);

private:
    TLayoutBereich* FLayoutBereich = nullptr;
    TUndoRedo* FUndo = nullptr;
    TLayoutBereich* FBereich = nullptr;
    std::unique_ptr<TFontInfo> FFont;
};
