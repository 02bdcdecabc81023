// Pictures and questions shared by the picture-font editors: pictures decoded no larger than a
// bound, thumbnails on white, and the message boxes, answerable by tests.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QImage>

#include <cstdint>
#include <functional>

class QIODevice;
class QPainter;
class QRect;
class TExtDialog;

// A picture decoded to fit Bound (never larger than it), with its size as stored; Image is null
// when the bytes do not decode.
struct TBoundedPicture
{
    QImage Image;
    QSize Original;
};
TBoundedPicture DecodeBounded(const QByteArray& Bytes, const QSize& Bound);
// The same from a file, read no further than its header when the picture is too large to decode.
TBoundedPicture DecodeBoundedFile(const QString& FileName, const QSize& Bound);

// Size x Size on white with the picture fitted in and centred; a picture that does not decode
// gives a crossed tile.
QImage WhiteThumbnail(const TBoundedPicture& Picture, int32_t Size);

// The largest rectangle of Original's aspect ratio centred in Out; Out itself without a size.
QRect FitAspect(const QSize& Original, const QRect& Out);

// Shows a question or message and returns its result (6 Yes, 7 No); replaceable for tests.
int32_t AskGraphicFontDialog(TExtDialog* Dialog);
void SetGraphicFontDialogHook(std::function<int32_t(TExtDialog* Dialog)> Hook);
