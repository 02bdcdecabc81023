// The dialog of a page's guide lines: the collection's colours and capture settings, and one line
// at a time edited, added or deleted. Every change shows on the canvas at once; "Verwerfen" brings
// the collection back as it was.
#pragma once

#include <QtWidgets/QDialog>

#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QListWidget;
class QPushButton;
class TExtDialog;
class TFloatInput;
class TFuehrungslinie;
class TFuehrungslinien;
class TMyCheckBox;
class TPelColorBox;
class TPelGroupBox;
class TUndoRedo;

class TDlgFuehrungslinien : public QDialog
{
public:
    explicit TDlgFuehrungslinien(QWidget* Parent = nullptr);
    ~TDlgFuehrungslinien() override;

    // True after "Übernehmen": one undo step in Undo holding the lines as they were before.
    static bool Execute(TFuehrungslinien* FLinien, TUndoRedo* Undo);
    // The undo history that takes the step of "Übernehmen"; none: no step.
    void SetUndoRedo(TUndoRedo* Undo) { FUndo = Undo; }

    // Takes the collection to edit and a clone of it, fills the controls.
    void Start(TFuehrungslinien* FLinien);
    // After the modal loop with its result: the undo step on Yes, else the clone assigned back.
    bool Finish(int32_t Result);
    bool LineEditing() const { return FLineEditing; }

    // Message dialogs with their arguments; their result unless replaced (tests).
    std::function<int32_t(TExtDialog* Dlg, const QStringList& Args)> Ask;

    QLabel* LblLinien = nullptr;
    QListWidget* LBLinien = nullptr;
    TPelGroupBox* GBAllgemein = nullptr;
    TMyCheckBox* CBSichtbar = nullptr;
    TPelColorBox* CBFarbe = nullptr;
    TPelColorBox* CBAktFarbe = nullptr;
    TPelColorBox* CBBerFarbe = nullptr;
    TFloatInput* FIFangDelta = nullptr;
    TMyCheckBox* CBEinfangen = nullptr;
    TMyCheckBox* CBObjRastPunkt = nullptr;
    QPushButton* BtnNeu = nullptr;
    QPushButton* BtnBearbeiten = nullptr;
    QPushButton* BtnLoeschen = nullptr;
    TPelGroupBox* GBLinie = nullptr;
    QLabel* TxtBezeichnung = nullptr;
    TFloatInput* FIDrehPosX = nullptr;
    TFloatInput* FIDrehPosY = nullptr;
    TFloatInput* FIDrehung = nullptr;
    QLabel* TxtStartX = nullptr;
    QLabel* TxtStartY = nullptr;
    QLabel* TxtEndeX = nullptr;
    QLabel* TxtEndeY = nullptr;
    TMyCheckBox* CBLinieSichtbar = nullptr;
    TMyCheckBox* CBLinieEinfangen = nullptr;
    QPushButton* BtnHorizontal = nullptr;
    QPushButton* BtnVertikal = nullptr;
    QPushButton* BtnLineYes = nullptr;
    QPushButton* BtnLineNo = nullptr;
    QWidget* PnButtons = nullptr;
    QPushButton* BtnUebernehmen = nullptr;
    QPushButton* BtnVerwerfen = nullptr;
    QPushButton* BtnHilfe = nullptr;
    TExtDialog* DlgLoeschen = nullptr;
    TExtDialog* DlgVerwerfen = nullptr;

protected:
    void closeEvent(QCloseEvent* Event) override;
    void reject() override;

private:
    void FillList();
    void ShowLinie(TFuehrungslinie* Linie);
    void ShowLineValues();
    void SetLineEdit(bool On);
    void LineChanged(bool Repaint);
    void SetChanged();
    void Repaint() const;
    void NewLine();
    void EditLine();
    void DeleteLine();
    void LineYes();
    void LineNo();
    void Discard();
    void UpdateButtons();

    TFuehrungslinien* FAktFLinien = nullptr;
    std::unique_ptr<TFuehrungslinien> FOldFLinien;
    TUndoRedo* FUndo = nullptr;
    TFuehrungslinie* FAktLinie = nullptr;
    // A backup copy of the edited line; for a new line the line active before (not owned).
    std::unique_ptr<TFuehrungslinie> FOldLinieCopy;
    TFuehrungslinie* FOldLinie = nullptr;
    bool FNeueLinie = false;
    bool FChanged = false;
    bool FLineChanged = false;
    bool FUpdating = false;
    bool FLineUpdating = false;
    bool FLineEditing = false;
};
