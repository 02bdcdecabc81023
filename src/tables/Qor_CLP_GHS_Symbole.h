#pragma once

// The hazard pictograms (ids 1 to 9) and the transport hazard-class symbols (ids from 1000) in
// one program-wide catalogue. Fields refer to its entries and store their ids only.

#include "foundation/ObjPool.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <mutex>

class TGPImage;
class TMyGraphics;
struct TGPRectF;

class TGHSSymbol
{
public:
    // An empty resource name makes an entry without picture.
    TGHSSymbol(int32_t ID, const QString& Name, const QString& ResName);
    ~TGHSSymbol();
    TGHSSymbol(const TGHSSymbol&) = delete;
    TGHSSymbol& operator=(const TGHSSymbol&) = delete;

    int32_t ID() const { return FID; }
    const QString& Name() const { return FName; }
    bool IsTransport() const { return FIsTransport; }
    const QString& ResName() const { return FResName; }
    // Decoded from the resources on first use (from any thread); null without resource.
    TGPImage* Image() const;
    // The picture scaled into the whole rectangle.
    void DrawSymbol(TMyGraphics* Graphics, const TGPRectF& Rect) const;

private:
    int32_t FID;
    QString FName;
    QString FResName;
    bool FIsTransport;
    mutable std::once_flag FDecoded;
    mutable std::unique_ptr<TGPImage> FImage;
};

class TGHSSymbole
{
public:
    TGHSSymbole();
    ~TGHSSymbole();
    TGHSSymbole(const TGHSSymbole&) = delete;
    TGHSSymbole& operator=(const TGHSSymbole&) = delete;

    int32_t Count() const { return FSymbole.Count(); }
    // In ascending id order.
    TGHSSymbol* GetItem(int32_t Index) const { return FSymbole.Items(Index); }
    // The entry with this id, or null.
    TGHSSymbol* FindSymbol(int32_t ID) const;

private:
    TObjPool<TGHSSymbol> FSymbole;
};

// The catalogue; null until CreateGHSSymbole, which the main window's first start-up stage and
// the test start call. It lives until the program ends.
extern TGHSSymbole* GHSSymbole;
void CreateGHSSymbole();
// Makes the pictures' resources (RCDATA, also the five layout previews) known.
void InitGHSBilder();

