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

// Where the picture Name is written (the folder is made).
inline QString TestPicturePath(const QString& Name)
{
    const QString Folder = QCoreApplication::applicationDirPath() + QStringLiteral("/test-pictures");
    QDir().mkpath(Folder);
    return Folder + QLatin1Char('/') + Name + QStringLiteral(".png");
}

inline void SaveTestPicture(const QImage& Image, const QString& Name)
{
    if (TestPicturesWanted())
        Image.save(TestPicturePath(Name));
}

inline void SaveTestPicture(const QPixmap& Pixmap, const QString& Name)
{
    if (TestPicturesWanted())
        SaveTestPicture(Pixmap.toImage(), Name);
}
