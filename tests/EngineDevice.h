// A paint device that hands every painter call to a recording engine of the test's own, at a
// fixed size and resolution.
#pragma once

#include <QtGui/QPaintDevice>
#include <QtGui/QPaintEngine>

#include <climits>

class TEngineDevice : public QPaintDevice
{
public:
    // Side in dots and millimetres, the same both ways; Dpi as the logical and physical resolution.
    TEngineDevice(QPaintEngine& Engine, int Side, int SideMM, int Dpi)
        : FEngine(Engine), FSide(Side), FSideMM(SideMM), FDpi(Dpi)
    {}
    QPaintEngine* paintEngine() const override { return &FEngine; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
        case PdmHeight:
            return FSide;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return FDpi;
        case PdmDepth:
            return 32;
        case PdmWidthMM:
        case PdmHeightMM:
            return FSideMM;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(m);
        }
    }

private:
    QPaintEngine& FEngine;
    int FSide, FSideMM, FDpi;
};
