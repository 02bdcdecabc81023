#pragma once

// The embedded-object field of old layouts. The object's bytes are kept in a container that
// never interprets them; the field paints a notice and is not written back.

#include "document/FeldFlaeche.h"

#include <memory>

class QIODevice;
class TOleContainer;

class TFeldObjekt : public TFeldFlaeche
{
public:
    TFeldObjekt();
    TFeldObjekt(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY);
    TFeldObjekt(CloneTag Tag, const TFeldObjekt* Source);
    TFeldObjekt(const TFeldObjekt* Source, float OffsetX, float OffsetY);
    ~TFeldObjekt() override;

    TOleContainer* OLEObject() const { return FOLEObject.get(); }
    bool Stretch() const { return FStretch; }
    void SetStretch(bool Value) { FStretch = Value; }
    bool LoadObject() const { return FLoadObject; }

    // The object's data after the field list: the container's stream form. False when no
    // object could be taken from the stream; the field then holds none.
    bool _ReadObject(QIODevice* Stream);
    // The object of a group member: one binary value.
    void _ReadObject(TReader* Reader);
    // The object editor changed the object.
    void ObjektChanged();
    int32_t ChangeCount() const { return FChangeCount; }

    void _Read(TReader* Reader) override;
    // Nothing: saving drops the field.
    void _Write(TWriter* /*Writer*/) override {}
    void _WritePrint(TWriter* Writer) override;
    void CopyValues(const TFeldBasis* Source) override;
    void Paint(TMyGraphics* Graphics) override;
    void PaintOnBitmap(TMyGraphics* Graphics) override;
    bool UseOLEObjects() const override { return true; }

    static const QString& NoticeText();

private:
    void InitObjekt();
    void CopyObjekt(const TFeldObjekt* Source);
    void DrawNotice(TMyGraphics* Graphics);

    std::unique_ptr<TOleContainer> FOLEObject;
    bool FStretch = false;
    bool FLoadObject = false;
    int32_t FChangeCount = 0;
};
