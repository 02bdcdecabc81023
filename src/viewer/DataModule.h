// The viewer's shared image lists: the contents tree's pictures, the menu pictures and the
// enabled and disabled pictures of macro buttons.
#pragma once

#include <QtCore/QObject>
#include <QtGui/QIcon>

#include <cstdint>

class TMyImageList;

class TDataModule1 : public QObject
{
public:
    explicit TDataModule1(QObject* AOwner = nullptr);

    // 42 pictures of 16 x 16: books, folders and pages (closed, open, new), then eight own sets.
    TMyImageList* ILInhaltTree;
    // 22 x 22: the help window's actions at their fixed indexes (0 to 23), then pictures that
    // macros load.
    TMyImageList* ILMenu;
    TMyImageList* ILMButtonsE;
    TMyImageList* ILMButtonsD;

    // Picture Index of ILMenu as an icon; a null icon outside the list.
    QIcon MenuIcon(int32_t Index) const;
};

extern TDataModule1* DataModule1;
