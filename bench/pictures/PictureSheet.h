// An A4 sheet of 24 labels (3 x 8 of 70 x 37 mm) whose design holds one picture field of the
// given picture, vignetted and turned by 30 degrees: its design view and its print to a PDF file.
#pragma once

#include <QtCore/QByteArray>

#include <memory>

class TMyGraphics;

class TPictureSheet
{
public:
    virtual ~TPictureSheet() = default;
    // The whole sheet as the design view paints it.
    virtual void PaintView(TMyGraphics* Graphics) = 0;
    virtual void BeginPrint() = 0;
    // One page of the 24 labels at 600 dpi.
    virtual void PrintSheet() = 0;
    virtual void EndPrint() = 0;
};

// Installs the layout and its services while it lives.
std::unique_ptr<TPictureSheet> NewPictureSheet(const QByteArray& Picture);
