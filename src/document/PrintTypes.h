// Sheet sizes and printer orientation, shared by the printer and the layout documents.
#pragma once

#include <cstdint>

enum TPrinterOrientation : uint8_t
{
    poPortrait,
    poLandscape
};

enum TSheetSize : int32_t
{
    ssUnknown,
    ssDIN_A5,
    ssDIN_A4,
    ssDIN_A3,
    ssDIN_A2,
    ssDIN_A1,
    ssDIN_A0,
    ssDIN_RA4,
    ssDIN_RA3,
    ssDIN_RA2,
    ssDIN_RA1,
    ssDIN_RA0,
    ssDIN_SRA4,
    ssDIN_SRA3,
    ssDIN_SRA2,
    ssDIN_SRA1,
    ssDIN_SRA0,
    ssDIN_A3P
};
