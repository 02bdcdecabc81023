#include "app/DesignerServices.h"

#include "app/PreviewImage.h"
#include "app/ProgOptionen.h"
#include "document/LabelSheet.h"
#include "nutrition/NWKInfos.h"
#include "pictures/BildSchritte.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "printing/QorPainter.h"
#include "variables/Seriendruck.h"
#include "variables/Variablen.h"

void InstallDesignerServices()
{
    SetVariablen(&VarListe());
    SetSeriendruckInfo(&SDInfo());
    SetSeriendruckDaten(&SDInfo());
    SetSDBitmapLoader([](const QString& FeldName, const QString& DateiVerz) {
        std::unique_ptr<TGPBitmap> Bitmap;
        return SDInfo().LoadBitmap(FeldName, DateiVerz, Bitmap) ? std::move(Bitmap) : nullptr;
    });
    SetPicturePathOption([] { return ProgOptionen().PicturePath; });
    SetOldPicturePathOption([] { return ProgOptionen().OldPicturePath; });
    InitializeNWKInfos();
    RegisterPreviewImage();
}

void RemoveDesignerServices()
{
    SetVariablen(nullptr);
    SetSeriendruckInfo(nullptr);
    SetSeriendruckDaten(nullptr);
    SetSDBitmapLoader({});
    SetPicturePathOption({});
    SetOldPicturePathOption({});
    FinalizeNWKInfos();
    UnregisterPreviewImage();
}
