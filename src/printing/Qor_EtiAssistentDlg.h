// The label-sheet wizard: four steps (paper format and orientation, label shape, columns and
// rows, label size) that lead to one sheet of the catalogue; every step offers only what the
// catalogue holds for the choices made so far.
#pragma once

#include <QtWidgets/QDialog>

#include <array>
#include <cstdint>
#include <memory>

class QComboBox;
class QLabel;
class QListWidget;
class QStackedWidget;
class QTabWidget;
class TEtikettenBlatt;
class TEtikettenPool;
class TImgButton;
class TMyRadioButton;
class TPelPanel;
class TPreview;
class TStrings;

class TDlgEtiAssistent : public QDialog
{
public:
    enum TStatus
    {
        sFormat,
        sEtiTyp,
        sVerteilung,
        sEtiMasse
    };

    // Katalog: the catalogue the steps query; none: the program's.
    explicit TDlgEtiAssistent(TEtikettenPool* Katalog = nullptr, QWidget* Parent = nullptr);
    ~TDlgEtiAssistent() override;

    // The program's wizard, made on the first call and kept; FreeInstance frees it at exit.
    static TDlgEtiAssistent* Instance();
    static void FreeInstance();

    // Starts over at step 1 from EtikettenBlatt (may be none) and runs modally. Yes ("Verwenden"):
    // EtikettenBlatt := the chosen catalogue sheet. OK ("&Neues Layout"): a new sheet copied from
    // the selection waits in TakeNeuesBlatt. Any other result leaves EtikettenBlatt unchanged.
    int32_t Execute(TEtikettenBlatt*& EtikettenBlatt);
    // The sheet of an OK result, owned by the caller.
    std::unique_ptr<TEtikettenBlatt> TakeNeuesBlatt();

    // Execute's start without running: the lists filled from Blatt, step 1 shown.
    void Start(TEtikettenBlatt* Blatt);
    void ZeigeSchritt(TStatus Status);
    void BtnWeiterClick();
    void BtnZurueckClick();

    TStatus Status() const { return FStatus; }
    TEtikettenBlatt* Blatt() const { return FBlatt; }
    const TEtikettenBlatt* AuswInfo() const { return FAuswInfo.get(); }
    // The size list's text of an entry, as it is drawn.
    QString MasseText(int32_t Index) const;

    // Controls, named as the form names them.
    QStackedWidget* PCSchritte = nullptr;
    QWidget* TSFormat = nullptr;
    QWidget* TSEtikettenTyp = nullptr;
    QWidget* TSEtiVerteilung = nullptr;
    QWidget* TSEtiMasse = nullptr;
    TMyRadioButton* RBDINA4 = nullptr;
    TMyRadioButton* RBDINA5 = nullptr;
    TMyRadioButton* RBFrei = nullptr;
    QComboBox* CBFormatFrei = nullptr;
    TMyRadioButton* RBEndlos = nullptr;
    QComboBox* CBAusrichtung = nullptr;
    QListWidget* LBEtikettenTypen = nullptr;
    QListWidget* LBSpalten = nullptr;
    QListWidget* LBReihen = nullptr;
    QListWidget* LBEtikettenMasse = nullptr;
    QWidget* GBZusInfos = nullptr;
    QLabel* TxtRandL = nullptr;
    QLabel* TxtRandO = nullptr;
    QLabel* TxtHAbst = nullptr;
    QLabel* TxtVAbst = nullptr;
    QStackedWidget* PCZusInfos = nullptr;
    QWidget* TSRund = nullptr;
    QWidget* TSOrdner = nullptr;
    QLabel* TxtInnenkreis = nullptr;
    QLabel* LbInnenkreis = nullptr;
    QLabel* LbInnenkreisMM = nullptr;
    QLabel* TxtVersatz = nullptr;
    QLabel* TxtGriffloch = nullptr;
    TPelPanel* PnStatus = nullptr;
    std::array<QLabel*, 4> LbSchritte{};
    QLabel* TxtFormat = nullptr;
    QLabel* TxtEtikettenTyp = nullptr;
    QLabel* TxtVerteilung = nullptr;
    TImgButton* BtnNeu = nullptr;
    TImgButton* BtnHilfe = nullptr;
    TImgButton* BtnZurueck = nullptr;
    TImgButton* BtnWeiter = nullptr;
    TImgButton* BtnAbbruch = nullptr;
    TPreview* Preview = nullptr;

private:
    void CreateControls();
    TEtikettenPool* Katalog() const;
    bool NochGleich() const;
    void FormatGewaehlt();
    void FreiGewaehlt();
    void AusrichtungGewaehlt();
    void UpdatePreviewSize();
    void UpdateWeiter();
    void NimmTyp();
    void NimmSpalten();
    void NimmReihen();
    void NimmMasse();
    void FillTypen();
    void FillSpalten();
    void FillReihen();
    void FillMasse();
    void ZeigeZusInfos();
    void PreviewPaint();

    TEtikettenPool* FKatalog;
    TEtikettenBlatt* FBlatt = nullptr;
    std::unique_ptr<TEtikettenBlatt> FAuswInfo;
    TStatus FStatus = sFormat;
    std::unique_ptr<TEtikettenBlatt> FNeuesBlatt;
    // Width of "B: 000,00 mm × H:", that plus " 000,00 mm", and "Ø 000,00 mm"; measured once.
    std::array<int32_t, 3> FSpaltenBreiten{};
    bool FUpdating = false;
};
