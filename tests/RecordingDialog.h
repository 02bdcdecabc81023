// A message dialog that keeps the arguments of each call instead of showing them.
#pragma once

#include "foundation/ProgGlobals.h"

#include <QtCore/QStringList>

#include <vector>

class TRecordingDialog : public TParamsDialog
{
public:
    int32_t ExecuteParams(const QStringList& Args) override
    {
        Calls.push_back(Args);
        return 1;
    }
    std::vector<QStringList> Calls;
};
