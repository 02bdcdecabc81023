// The viewer's shared image lists: the contents tree's pictures, the menu pictures and the
// enabled and disabled pictures of macro buttons.
#pragma once

#include <QtCore/QObject>

class TMyImageList;

class TDataModule1 : public QObject
{
public:
    explicit TDataModule1(QObject* AOwner = nullptr);

    // 42 pictures of 16 x 16: books, folders and pages (closed, open, new), then eight own sets.
    TMyImageList* ILInhaltTree;
    // 22 x 22, filled by macros.
    TMyImageList* ILMenu;
    TMyImageList* ILMButtonsE;
    TMyImageList* ILMButtonsD;
};

extern TDataModule1* DataModule1;
