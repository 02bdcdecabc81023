// A texture library of known pictures, a scripted colour dialog and a counter of notifications
// for the fill frames' tests.
#pragma once

#include "foundation/Filer.h"
#include "fills/ui/FillDialogs.h"
#include "fills/GPTextureStuff.h"
#include "foundation/ProgGlobals.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <deque>
#include <optional>
#include <utility>

// The program's library filled with one small picture per name, empty for no names.
class TTextureFolder
{
public:
    explicit TTextureFolder(const QStringList& Names)
    {
        FOldPatternDir = PatternDir;
        PatternDir = FDir.path() + QLatin1Char('/');
        int32_t shade = 40;
        for (const QString& name : Names) {
            QImage image(4, 4, QImage::Format_ARGB32);
            image.fill(QColor(shade, 255 - shade, 90));
            shade += 60;
            image.save(PatternDir + name + QStringLiteral(".png"));
        }
        Reload();
    }
    ~TTextureFolder()
    {
        PatternDir = FOldPatternDir;
        TextureLibrary->Load(FEmpty.path() + QLatin1Char('/'), {QStringLiteral("png")});
        TextureLibrary->WaitForLoad();
    }
    TTextureFolder(const TTextureFolder&) = delete;
    TTextureFolder& operator=(const TTextureFolder&) = delete;

    void Reload()
    {
        TextureLibrary->Load(PatternDir, {QStringLiteral("png")});
        TextureLibrary->WaitForLoad();
    }

    // A placeholder for a texture a layout names but the library lacks.
    static TGPTexture* MissingTexture()
    {
        QByteArray ident = QByteArray::fromHex("137856349200000000033930");
        QBuffer in(&ident);
        in.open(QIODevice::ReadOnly);
        TReader reader(&in);
        return TextureLibrary->GetItem(reader);
    }

private:
    QTemporaryDir FDir;
    QTemporaryDir FEmpty;
    QString FOldPatternDir;
};

// Answers colour requests from a script: each entry a colour and alpha to confirm, or none to
// cancel; the start values of every request are recorded.
class TScriptedColors
{
public:
    TScriptedColors()
    {
        SetColorRequest([this](TColor& Color, uint8_t& Alpha) {
            Asked.emplace_back(Color, Alpha);
            if (Answers.empty() || !Answers.front()) {
                if (!Answers.empty())
                    Answers.pop_front();
                return false;
            }
            Color = Answers.front()->first;
            Alpha = Answers.front()->second;
            Answers.pop_front();
            return true;
        });
    }
    ~TScriptedColors() { SetColorRequest(nullptr); }
    TScriptedColors(const TScriptedColors&) = delete;
    TScriptedColors& operator=(const TScriptedColors&) = delete;

    void Confirm(TColor Color, uint8_t Alpha) { Answers.emplace_back(std::make_pair(Color, Alpha)); }
    void Cancel() { Answers.emplace_back(std::nullopt); }

    std::deque<std::optional<std::pair<TColor, uint8_t>>> Answers;
    std::vector<std::pair<TColor, uint8_t>> Asked;
};

// Counts the calls of a notification.
struct TNotifyCount
{
    int32_t Count = 0;
    std::function<void(QObject*)> Handler()
    {
        return [this](QObject*) { ++Count; };
    }
};
