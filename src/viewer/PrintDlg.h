// Asks whether a contents node is printed alone or with everything under it.
#pragma once

#include <QtWidgets/QDialog>

class QRadioButton;

class TDlgPrint : public QDialog
{
public:
    explicit TDlgPrint(QWidget* Parent = nullptr);
    // Centred on Owner; true on OK. The last choice stays for the next call.
    bool Execute(QWidget* Owner = nullptr);
    bool PrintAllTopics() const;

    QRadioButton* RBOnlyCurrent = nullptr;
    QRadioButton* RBAllTopics = nullptr;
};

// Created on first use, kept until the program ends.
TDlgPrint* DlgPrint();
void DoneDlgPrint();
