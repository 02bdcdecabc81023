// The status window behind the design services' status calls.
#pragma once

#include "controls/FrmStatus.h"
#include "document/DesignState.h"

#include <QtCore/QPointer>

#include <cstdint>

class TFrmStatusService : public TStatusService
{
public:
    explicit TFrmStatusService(TFrmStatus* Form) : FForm(Form) {}
    void StatusStep() override;
    void PaintStep() override;
    void LoadPosition(int64_t Position) override;

private:
    QPointer<TFrmStatus> FForm;
};
