// What the font dialog tests share: a fake font database and a way to act inside a modal dialog.
#pragma once

#include "properties/FontDatabase.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>

#include <array>
#include <functional>
#include <memory>
#include <vector>

// A handful of families with known classes and styles.
class TFakeFontDatabase : public TFontDatabase
{
public:
    struct TFace
    {
        QString Name;
        TFontClass Class;
        std::array<bool, 4> Styles; // regular, bold, italic, bold italic
    };

    TFakeFontDatabase()
        : FFaces{
              {QStringLiteral("Arial"), fcSwiss, {true, true, true, true}},
              {QStringLiteral("Courier New"), fcModern, {true, true, true, true}},
              {QStringLiteral("Fettschrift"), fcSwiss, {false, true, false, false}},
              {QStringLiteral("Ohneklasse"), fcDontCare, {true, false, false, false}},
              {QStringLiteral("Ohneklasse Zwei"), fcDontCare, {true, false, false, false}},
              {QStringLiteral("Symbol"), fcSymbol, {true, false, false, false}},
              {QStringLiteral("Times New Roman"), fcRoman, {true, true, true, true}},
          }
    {}

    QStringList Families() const override
    {
        QStringList names;
        for (const TFace& f : FFaces)
            names.append(f.Name);
        return names;
    }
    TFontClass FontClass(const QString& Name) const override
    {
        const TFace* f = Find(Name);
        return f ? f->Class : fcDontCare;
    }
    bool IsStyleAvailable(const QString& Name, int32_t Style) const override
    {
        const TFace* f = Find(Name);
        return f && Style >= 0 && Style < 4 && f->Styles[size_t(Style)];
    }

private:
    const TFace* Find(const QString& Name) const
    {
        for (const TFace& f : FFaces)
            if (f.Name.compare(Name, Qt::CaseInsensitive) == 0)
                return &f;
        return nullptr;
    }

    std::vector<TFace> FFaces;
};

// Puts the fake in place for one test.
class TFakeFontScope
{
public:
    TFakeFontScope() { SetFontDatabase(&Fake); }
    ~TFakeFontScope() { SetFontDatabase(nullptr); }
    TFakeFontDatabase Fake;
};

// Runs Script once on the first visible modal dialog of type W that is not Except, once it is the
// active window, as a user meets it: a dialog closed before its activation arrived would be
// activated hidden and keep the focus in whatever control the activation chose.
template <class W>
std::unique_ptr<QTimer> WhenModal(std::function<void(W*)> Script, QWidget* Except = nullptr)
{
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(5);
    QTimer* t = timer.get();
    QObject::connect(t, &QTimer::timeout, [t, Script, Except] {
        auto* w = dynamic_cast<W*>(QApplication::activeModalWidget());
        if (!w || !w->isVisible() || w == Except || !w->isActiveWindow())
            return;
        t->stop();
        Script(w);
    });
    timer->start();
    return timer;
}
