#pragma once

// Dialogs made once per main form: a child of the main form, found again while the form lives and
// gone with it; without a main form one for the process.

#include "foundation/Basics.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

// The process's own dialog, used while no main form exists; its owner frees it.
template <class T> QPointer<T>& ProcessOwned()
{
    static QPointer<T> One;
    return One;
}

template <class T> T* MainFormOwned()
{
    if (QWidget* Main = MainForm()) {
        if (auto* Own = Main->findChild<T*>(QString(), Qt::FindDirectChildrenOnly))
            return Own;
        return new T(Main);
    }
    QPointer<T>& Loose = ProcessOwned<T>();
    if (!Loose)
        Loose = new T();
    return Loose;
}
