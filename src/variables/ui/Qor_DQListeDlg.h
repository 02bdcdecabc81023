// The records of the serial-print data source that pass the filter, 25 rows a page, each with
// its check box for printing; the filter switched and edited here.
#pragma once

#include <QtWidgets/QDialog>

#include <cstdint>
#include <functional>

class QLabel;
class TQorSeriendruckInfo;
class TImgSpeedBtn;
class TInfoLabel;
class TInputGrid;
class TPager;

class TDlgDQListe : public QDialog
{
public:
    explicit TDlgDQListe(QWidget* Parent = nullptr);

    // The program's one dialog, made on first use.
    static TDlgDQListe* Instance(QWidget* Parent);
    // Shows the records of SD modally; afterwards its switches are as before and its filtered
    // list is rebuilt for the selection.
    void Execute(TQorSeriendruckInfo& SD);

    // The main window shows the record moved to; set by it.
    static std::function<void()>& OnRecordShown();

    void CreateColumns();
    void UpdateCounts();
    void ShowPage();
    int32_t Pages() const { return FPages; }
    int32_t LastPageRows() const { return FLastPageRows; }

    TInfoLabel* TxtGesAnzahl = nullptr;
    TInfoLabel* TxtGefiltert = nullptr;
    TImgSpeedBtn* BtnOptionen = nullptr;
    TImgSpeedBtn* BtnAlleAuswaehlen = nullptr;
    TImgSpeedBtn* BtnListeAuswaehlen = nullptr;
    TImgSpeedBtn* BtnListeAbwaehlen = nullptr;
    TImgSpeedBtn* BtnAlleAbwaehlen = nullptr;
    TImgSpeedBtn* BtnClose = nullptr;
    TImgSpeedBtn* BtnUseFilter = nullptr;
    TInputGrid* IGListe = nullptr;
    TPager* Pager = nullptr;

private:
    void SelectAll(bool Selected);
    void SelectPage(bool Selected);

    TQorSeriendruckInfo* FSD = nullptr;
    int32_t FRowsPerPage = 25;
    int32_t FShowRows = 0;
    int32_t FPages = 0;
    int32_t FLastPageRows = 0;
    int32_t FCurrentPage = 0;
    bool FEditMode = false;
    bool FUseSelected = false;
};
