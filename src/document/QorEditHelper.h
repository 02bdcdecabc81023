#pragma once

// The program's edit helper: moving, sizing and rotating the selection with capture by the
// guide lines and the grid, the selection marks on the design canvas, and emptying the selection.

#include "document/EditHelper.h"

#include <memory>

class TQorEditHelper : public TEditHelper
{
public:
    using TEditHelper::ChangePos;
    using TEditHelper::ChangeSize;

    void ChangeAngle(double NewRotate) override;
    void ChangeField(TFeldBasis* Feld) override;
    void ChangePos(float dx, float dy, bool ShiftKey, bool Undo, bool CanFlip) override;
    void ChangeSize(float dx, float dy, bool Undo) override;
    void ChangeSize(float dx, float dy, TSizeTypeSet SizeTypeSet, bool ShiftKey, bool AllowRotate,
                    bool CanFlip) override;
    void ClearSelBuffer() override;
    void EditFeld(TFeldBasis* Feld) override;
    void ShowMarks() override;

private:
    // The selected fields that lie in the current region.
    std::vector<TFeldBasis*> InAktBereich() const;
    void AddGestureUndo(const QString& Text, bool& Added);
};

// A window's helper; the window hands it to the paste and the ungrouping as their editing service.
std::unique_ptr<TQorEditHelper> CreateEditHelper();
