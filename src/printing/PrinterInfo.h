// What the current printer's driver reports about the paper in portrait and in landscape: size,
// printable size, resolution and unprintable margins; another printer chosen here becomes the
// program's current printer.
#pragma once

#include <QtWidgets/QDialog>

#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
struct TDeviceMetrics;

// The name of a device technology code, empty for an unknown one.
QString PrinterTechnologyName(int32_t Code);

class TDlgPrinterInfo : public QDialog
{
public:
    explicit TDlgPrinterInfo(QWidget* Parent = nullptr);

    // True when closed with OK.
    static bool Execute();
    // All values of the current printer again.
    void FillValues();

    // The labels of one orientation's group.
    struct TGroup
    {
        QGroupBox* Box = nullptr;
        QLabel* Breite = nullptr;
        QLabel* Hoehe = nullptr;
        QLabel* DruckBreite = nullptr;
        QLabel* DruckHoehe = nullptr;
        QLabel* HAufloesung = nullptr;
        QLabel* VAufloesung = nullptr;
        QLabel* RandOben = nullptr;
        QLabel* RandLinks = nullptr;
        QLabel* RandUnten = nullptr;
        QLabel* RandRechts = nullptr;
    };

    QComboBox* CBDrucker = nullptr;
    QLabel* TxtType = nullptr;
    QLabel* TxtDrehung = nullptr;
    TGroup GBHochformat;
    TGroup GBQuerformat;
    QPushButton* BntOK = nullptr;

private:
    TGroup MakeGroup(const QString& Caption, const char* Prefix);
    static void Show(const TGroup& G, const TDeviceMetrics& M);
    bool FFilling = false;
};
