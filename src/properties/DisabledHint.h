// The red hint over the disabled controls of a group: while the mouse moves over the group (or
// over a watched control itself, which keeps its moves when disabled), a disabled control under
// it shows the program's hint window in light red; an enabled control or empty space cancels it.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>

class QWidget;

class TDisabledHint : public QObject
{
public:
    TDisabledHint(QWidget* Group, std::function<QString(QWidget* Control)> Text);
    ~TDisabledHint() override;

    // A control of the group that also reports its own moves.
    void Watch(QWidget* Control);

protected:
    bool eventFilter(QObject* Watched, QEvent* e) override;

private:
    QWidget* ControlAt(const QPoint& Pos) const;
    void Show(QWidget* Control);

    QWidget* FGroup;
    std::function<QString(QWidget*)> FText;
    QWidget* FHintControl = nullptr;
};
