#include "pictures/ImageInfos.h"

#include "foundation/Exceptions.h"

namespace {

// Stands in until the picture chain is installed: holds no picture, and a
// picture record can be neither read nor written.
class TNoImageInfos : public TImageInfos
{
public:
    void Assign(const TImageInfos& Source) override { FPfad = Source.Pfad(); }
    bool GetEmpty() const override { return true; }
    void LoadFromFile(const QString&) override {}
    void Paint(TMyGraphics*, const TGPRectF&, bool) override {}
    void Read(TReader&, int32_t, bool, bool) override
    {
        throw EReadError(QStringLiteral("Stream-Lesefehler"));
    }
    void ReadBis35(TReader&, int32_t, bool, bool) override
    {
        throw EReadError(QStringLiteral("Stream-Lesefehler"));
    }
    void Write(TWriter&) const override { throw EFileError(QStringLiteral("Stream-Schreibfehler")); }
    QString Pfad() const override { return FPfad; }
    void SetPfad(const QString& Value) override { FPfad = Value; }

private:
    QString FPfad;
};

TImageInfosFactory& Factory()
{
    static TImageInfosFactory factory;
    return factory;
}

} // namespace

std::unique_ptr<TImageInfos> CreateImageInfos()
{
    if (const TImageInfosFactory& factory = Factory())
        return factory();
    return std::make_unique<TNoImageInfos>();
}

void SetImageInfosFactory(TImageInfosFactory Factory_)
{
    Factory() = std::move(Factory_);
}
