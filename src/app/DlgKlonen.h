// Asks how many copies of the selected fields to make, in which direction and at what gap; kept
// for the program's run, so the entries stay from one use to the next.
#pragma once

#include <QtWidgets/QDialog>

#include <cstdint>
#include <memory>

class QPushButton;
class QRadioButton;
class TExtDialog;
class TFloatInput;
class TIntInput;

class TDlgKlonen : public QDialog
{
public:
    explicit TDlgKlonen(QWidget* Parent = nullptr);
    ~TDlgKlonen() override;

    // The program's one dialog, made on first use over Parent.
    static TDlgKlonen* Instance(QWidget* Parent);
    // True for OK; the results are set then and kept otherwise.
    bool Execute();
    void RangeError(QObject* Sender, const QString& MinValue, const QString& MaxValue);

    int32_t Kopien = 1;
    // Tenths of a millimetre.
    int32_t Abstand = 30;
    bool Horizontal = true;

    QRadioButton* RBHorizontal = nullptr;
    QRadioButton* RBVertikal = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;
    TIntInput* IIKopien = nullptr;
    TFloatInput* FIAbstand = nullptr;
    std::unique_ptr<TExtDialog> MsgRangeError;

private:
    void OkClick();
};
