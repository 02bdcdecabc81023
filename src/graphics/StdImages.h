#pragma once

#include <QtCore/QObject>

class TMyImageList;

// Standard pictures of the button kinds: picture k - 1 for kind k.
class TDMStdImages : public QObject
{
public:
    explicit TDMStdImages(QObject* AOwner = nullptr);

    TMyImageList* StdImages16 = nullptr; // two pictures
    TMyImageList* StdImages22 = nullptr;
    TMyImageList* StdImages32 = nullptr;
};

constexpr int32_t StdImageCount = 87;

// The shared instance, made on first use.
TDMStdImages* DMStdImages();
// The 18-pixel sets of enabled and disabled pictures.
TMyImageList* DefButtonsEnabled();
TMyImageList* DefButtonsDisabled();
