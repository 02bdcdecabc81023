// The list of the lines of a multi-line frame: one grid row per line, from the outside inwards.
#pragma once

#include "foundation/widgets/CustomInput.h"
#include "platform/win/WinTypes.h"

#include <QtWidgets/QFrame>

#include <cstdint>
#include <functional>

class QPushButton;
class TInputGrid;
class TRahmenInfos;
class TRLinienInfo;

class TFraLinien : public QFrame
{
public:
    using TNotify = std::function<void(QObject* Sender)>;
    // Asks for a colour with its opacity; true when the user confirmed.
    using TColorQuery = std::function<bool(TColor& Color, uint8_t& Alpha)>;

    enum TSpalte : int32_t
    {
        spDicke,
        spFarbe,
        spAbstand,
        spEcken,
        spGroesse
    };

    explicit TFraLinien(QWidget* AOwner = nullptr);
    ~TFraLinien() override;

    // Binds the grid to the frame's lines, makes row 0 current and shows the columns of its form.
    void SetInfos(TRahmenInfos* Infos);
    TRahmenInfos* Infos() const { return FInfos; }
    // The corner kind and size columns only for the rectangle.
    void ChangeFormTyp();
    // Fills the corner list in the picker order.
    void InitFrame();
    // Enabling again recomputes the buttons.
    void SetEnabled(bool Value);

    TInputGrid* Grid = nullptr;
    QPushButton* BtnAdd = nullptr;
    QPushButton* BtnInsert = nullptr;
    QPushButton* BtnDelete = nullptr;
    QPushButton* BtnToTop = nullptr;
    QPushButton* BtnUp = nullptr;
    QPushButton* BtnDown = nullptr;
    QPushButton* BtnToEnd = nullptr;

    TNotify OnChange;
    TInputRangeError OnRangeError;
    // The colour cells' question; the program's colour request unless replaced.
    TColorQuery ColorQuery;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void CreateControls();
    void CreateColumns();
    void ConnectGrid();
    void UpdateButtons();
    void Changed();
    TRLinienInfo* NewLinie() const;
    TRLinienInfo* Linie(int32_t Row) const;
    void AddClick(bool Insert);
    void DeleteClick();
    void MoveClick(int32_t Target);
    void FrameResize();

    TRahmenInfos* FInfos = nullptr;
};
