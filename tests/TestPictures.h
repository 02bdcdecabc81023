#pragma once

// Pictures for looking at: written only when QOR_TEST_PICTURES is set, as Name.png into the folder
// "test-pictures" beside the test binaries (so inside the build tree).
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

inline bool TestPicturesWanted()
{
    return qEnvironmentVariableIsSet("QOR_TEST_PICTURES");
}

inline void SaveTestPicture(const QImage& Image, const QString& Name)
{
    if (!TestPicturesWanted())
        return;
    const QString Folder = QCoreApplication::applicationDirPath() + QStringLiteral("/test-pictures");
    QDir().mkpath(Folder);
    Image.save(Folder + QLatin1Char('/') + Name + QStringLiteral(".png"));
}

inline void SaveTestPicture(const QPixmap& Pixmap, const QString& Name)
{
    if (TestPicturesWanted())
        SaveTestPicture(Pixmap.toImage(), Name);
}
