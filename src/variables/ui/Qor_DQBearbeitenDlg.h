/*
 * Declares a dialog that edits the records of one data source, held by reference for its whole
 * life. The widgets are public pointers that start out null, while the editing state sits in
 * private fields and is read through the accessors. The overrides of eventFilter, closeEvent and
 * done give the class its own say in key handling and in how it is closed.
 */
#pragma once

// The records of the own data file, one at a time with one edit per field.

#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

#include <cstdint>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;
class TNumEdit;
class TPelScrollBox;
class TSeriendruckInfo;

class TDlgDQBearbeiten : public QDialog
{
public:
    // The records of that data source.
    explicit TDlgDQBearbeiten(TSeriendruckInfo& SD, QWidget* Parent = nullptr);
    // A subclass of QDialog, so a parent passed to the constructor also deletes it; Execute takes
    // the same optional parent.
    ~TDlgDQBearbeiten() override;

    // True when closed with "&Schließen".
    static bool Execute(TSeriendruckInfo& SD, QWidget* Parent = nullptr);

    QWidget* TBSerDruck2 = nullptr;
    QToolButton* TBSDFirst = nullptr;
    QToolButton* TBSDPrev = nullptr;
    TNumEdit* NESDRecNo = nullptr;
    QToolButton* TBSDNext = nullptr;
    QToolButton* TBSDLast = nullptr;
    QLabel* TxtAnzahl = nullptr;
    TPelScrollBox* ScrollBox1 = nullptr;
    QPushButton* BtnSchliessen = nullptr;
    QPushButton* BtnNeu = nullptr;
    QPushButton* BtnLoeschen = nullptr;
    QPushButton* BtnUndo = nullptr;
    QPushButton* BtnStruktur = nullptr;
    QPushButton* BtnHilfe = nullptr;

    // Handed out by reference, so the list follows later changes of FEdits and must not be kept
    // beyond the dialog's life.
    const std::vector<QLineEdit*>& Edits() const { return FEdits; }
    bool NewRecord() const { return FNewRecord; }
    bool Changed() const { return FChanged; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    // QDialog sends both accept() and reject() through done(), so this one override sees either
    // way of ending the dialog.
    void done(int Result) override;

private:
    // A reference and not a copy: the data source has to outlive the dialog.
    TSeriendruckInfo& FSD;

    void EditChange();
    void SaveBuffer();
    void RestoreBuffer();
    void ShowRecord();
    void StoreRecord();
    void StartNewRecord();
    void CreateEdits();
    void FreeEdits();
    void UpdateNavButtons();
    void UpdateUndoButton();
    void ShowRecNo();
    void EnableRecordInputs(bool Enabled);
    void GoTo(int32_t RecordNo);
    void NESDRecNoExit();
    void BtnNeuClick();
    void BtnLoeschenClick();
    void BtnUndoClick();
    void BtnStrukturClick();
    void FocusFirstEdit();
    void FormCloseQuery();

    std::vector<QLabel*> FLabels;
    std::vector<QLineEdit*> FEdits;
    bool FChanged = false;
    QStringList FBuffer;
    bool FNewRecord = false;
    int32_t FDelRecord = -1;
    bool FShowing = false;
    bool FClosed = false;
};
