// The symbols of the message dialog: 50 pictures in three sizes.
#pragma once

#include <QtCore/QObject>

class TMyImageList;

class TDMExtDlgSymbols : public QObject
{
public:
    static constexpr int32_t SymbolCount = 50;

    explicit TDMExtDlgSymbols(QObject* AOwner = nullptr);

    TMyImageList* ExtDlgSymbols32;
    TMyImageList* ExtDlgSymbols48;
    TMyImageList* ExtDlgSymbols64;
};

// The one instance, made on first use.
TDMExtDlgSymbols* DMExtDlgSymbols();
