/*
 * Looks up button pictures by name in a map that is built on the first request. The map owns the
 * images and nothing is removed from it, so a returned pointer stays valid while the map exists
 * and must not be deleted.
 */
#include "controls/ResBitmaps.h"

#include "graphics/MyImgList.h"
#include "graphics/StdImages.h"
#include "foundation/widgets/ImageButtons.h"

#include <QtCore/QString>
#include <QtGui/QImage>

#include <map>
#include <memory>

namespace {

// The names loaded at start and the button kinds whose pictures they are.
const std::pair<const char*, TImgButtonKind> Geladen[] = {
    {"BM_EXIT", bkExit},   {"BM_BACK", bkBack},   {"BM_HELP", bkHelp}, {"BBOK", bkOK},
    {"BBCANCEL", bkCancel}, {"BBHELP", bkHelp},   {"BBYES", bkYes},    {"BBNO", bkNo},
    {"BBCLOSE", bkClose},  {"BBABORT", bkAbort}, {"BBRETRY", bkRetry}, {"BBIGNORE", bkIgnore},
    {"BBALL", bkAll},
};

std::map<QString, std::unique_ptr<QImage>>& Cache()
{
    static std::map<QString, std::unique_ptr<QImage>> C = [] {
        std::map<QString, std::unique_ptr<QImage>> M;
        // Kinds count from 1 and image indexes from 0, hence the - 1. Names sharing a kind, such
        // as BM_HELP and BBHELP, get an image each.
        for (const auto& [Name, Kind] : Geladen)
            M.emplace(QString::fromLatin1(Name),
                      std::make_unique<QImage>(DefButtonsEnabled()->Image(int32_t(Kind) - 1)));
        return M;
    }();
    return C;
}

} // namespace

const QImage* GetResBitmap(const QString& Name)
{
    const auto It = Cache().find(Name.toUpper());
    return It == Cache().end() ? nullptr : It->second.get();
}
