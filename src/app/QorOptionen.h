// The program's options with the four view flags of the sheet preview, kept in the registry
// store's "Status" key.
#pragma once

#include "app/ProgOptionen.h"

class TQorOptionen : public TProgOptionen
{
public:
    // After the base's writing: the view flags; failures are ignored.
    void WriteOptions() override;

protected:
    // After the base's reading: the view flags; a missing value gives its default.
    void ReadValues() override;
};
