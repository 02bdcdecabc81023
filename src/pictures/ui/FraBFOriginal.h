// The two fixed frames of the picture-source dialog: where the picture comes from (file,
// clipboard, gallery or data field, whole or cropped) and how the result is placed.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <QtWidgets/QFrame>

#include <functional>

class QLabel;
class QPushButton;
class QRadioButton;
class TBF_AusgabeBild;
class TBF_OriginalBild;
class TDataComboBox;
class TFloatInput;
class TMyPageControl;
class TMyTabSheet;
class TPelCheckPanel;
class TPelColorBox;
class TSeriendruckInfo;
class TMyRadioGroup;

// ---------------------------------------------------------------- services the program installs

// The program's open-file dialog for pictures: Folder is the remembered folder (updated by the
// dialog), DefaultPath the standard one; true with FileName set when a file was chosen.
using TBildDateiWahl =
    std::function<bool(QString& Folder, const QString& DefaultPath, const QString& Title, QString& FileName)>;
void SetBildDateiWahl(TBildDateiWahl Wahl);
// The folder dialog: true with Folder set when confirmed. Without one, Qt's folder dialog.
using TBildOrdnerWahl = std::function<bool(const QString& Caption, QString& Folder)>;
void SetBildOrdnerWahl(TBildOrdnerWahl Wahl);
// Stores the option "OldPicturePath".
void SetOldPicturePathWriter(std::function<void(const QString& Folder)> Writer);
// Shows an error text to the user; without one a message box.
void SetBildQuelleFehler(std::function<void(const QString& Text)> Show);
void ShowBildQuelleFehler(QWidget* Parent, const QString& Text);

class TFraBFOriginal : public QFrame
{
public:
    explicit TFraBFOriginal(QWidget* AOwner = nullptr);
    ~TFraBFOriginal() override;

    // Seriendruck: the data source whose fields may give the picture; none: no serial print.
    void SetValues(TBF_OriginalBild* Step, const TSeriendruckInfo* Seriendruck);
    void GetValues(TBF_OriginalBild* Step);
    // Loads the picture of the current kind into the step's edit bitmap and fires OnImageChanged.
    void UpdateEditBitmap();

    std::function<void(QObject* Sender)> OnImageChanged;
    std::function<void(QObject* Sender)> OnPropsChanged;

    void BtnBQDateiClick();
    void BtnBQZwAblageClick();
    void BtnDQSerDVerzeichnisClick();
    // The online gallery: the chosen picture with its topic and name.
    void BtnJyxDateiClick();
    void CBBQSerDFeldChange();
    void PCBildQuelleChange();

    TMyPageControl* PCBildQuelle;
    TMyTabSheet* TSDatei;
    TMyTabSheet* TSSerDruck;
    TMyTabSheet* TSJyx;
    QLabel* TxtBQDatei;
    QLabel* TxtBQPfad;
    QPushButton* BtnBQDatei;
    QPushButton* BtnBQZwAblage;
    QLabel* TxtBQSerDVerz;
    TDataComboBox* CBBQSerDFeld;
    QPushButton* BtnDQSerDVerzeichnis;
    QLabel* TxtBQJyxName;
    QLabel* TxtBQJyxThema;
    QPushButton* BtnJyxDatei;
    QRadioButton* RBBildKomplett;
    QRadioButton* RBBildAusschnitt;

private:
    // Takes the bytes of a picture file when they decode; else tells the user and keeps what was pending.
    bool TakeFile(const QString& FileName);
    void DropPending();

    bool FUpdate = false;
    TBF_OriginalBild* FFilter = nullptr;
    QString FPfad;
    QString FDatei;
    QString FThema;
    QString FBildName;
    QByteArray FImgStream;
    QByteArray FJyxStream;
    QImage FClpbrdImage;
    QString FSDFeld;
    QString FSDVerz;
    QString FAktVerz;
};

class TFraBFAusgabe : public QFrame
{
public:
    explicit TFraBFAusgabe(QWidget* AOwner = nullptr);

    void SetValues(TBF_AusgabeBild* Step, bool Seriendruck);
    void GetValues(TBF_AusgabeBild* Step);

    // A setting was changed by the user; the step itself changes only in GetValues.
    std::function<void(QObject* Sender)> OnChanged;

    TMyRadioGroup* RGBildFormat;
    QRadioButton* RBFormat[5];
    TPelCheckPanel* CPRahmen;
    TFloatInput* FIRahmenDicke;
    TPelColorBox* CBRahmenFarbe;
    TPelCheckPanel* CPFuellung;
    TPelColorBox* CBFuellung;

private:
    void Changed();

    bool FUpdate = false;
};
