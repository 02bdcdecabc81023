#pragma once

// The field names of a new or existing data source.

#include <QtCore/QString>
#include <QtWidgets/QDialog>

#include <cstdint>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class QWidget;
class TSeriendruckInfo;

class TDlgDQStruktur : public QDialog
{
public:
    // The fields of SD. LayoutFileName and DataFolder give the save dialog of a new data source
    // its start.
    TDlgDQStruktur(TSeriendruckInfo& SD, bool Neu, QWidget* Parent = nullptr,
                   const QString& LayoutFileName = {}, const QString& DataFolder = {});
    ~TDlgDQStruktur() override;

    // True when closed with "Übernehmen".
    static bool Execute(TSeriendruckInfo& SD, bool Neu, QWidget* Parent = nullptr,
                        const QString& LayoutFileName = {}, const QString& DataFolder = {});

    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnHilfe = nullptr;
    QLabel* TxtInfo = nullptr;
    QLineEdit* EdtFeldname = nullptr;
    QPushButton* BtnFeldAdd = nullptr;
    QPushButton* BtnFeldEdit = nullptr;
    QPushButton* BtnFeldDel = nullptr;
    QTableWidget* SGFelder = nullptr;
    QLineEdit* EdtInplace = nullptr;
    QWidget* PnUmstellen = nullptr;
    QToolButton* BtnUp = nullptr;
    QToolButton* BtnDown = nullptr;

    // The names of the rows and their objects (field index, -1 = added here).
    QStringList RowNames() const;
    std::vector<int32_t> RowObjects() const;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void UpdateButtons();
    void UpdateMoveButtons();
    bool ListNotEmpty() const;
    bool HasName(const QString& Name, int32_t ExceptRow) const;
    void EdtFeldnameChange();
    void BtnFeldAddClick();
    void BtnFeldDelClick();
    void BtnFeldEditClick();
    void InplaceExit();
    void Move(int32_t Delta);
    void BtnOKClick();
    void SetRow(int32_t Row, const QString& Name, int32_t Object);

    TSeriendruckInfo& FSD;
    bool FNeu = false;
    bool FMoveAllowed = true;
    int32_t FEditRow = -1;
    QString FEditText;
    int32_t FDelIndex = -1;
    bool FDelWasField = false;
    std::vector<int32_t> FDeletes;
    bool FInExit = false;
    QString FLayoutFileName;
    QString FDataFolder;
};
