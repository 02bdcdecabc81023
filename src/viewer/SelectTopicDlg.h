// The dialog that lets the reader pick one of several topics a keyword or a link leads to.
#pragma once

#include <QtCore/QRect>
#include <QtWidgets/QDialog>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class TAorKLink;
class TKeyword;
class TRelTopicsLink;
class TStrings;
class TTopic;

class TDlgSelectTopic : public QDialog
{
public:
    explicit TDlgSelectTopic(QWidget* Parent = nullptr);

    // The chosen topic; NoTopic when cancelled.
    TTopic* Execute(const TKeyword* Keyword);
    // A single topic without ShowOne is answered at once, without the dialog.
    TTopic* Execute(const TAorKLink* Link);
    TTopic* Execute(const TRelTopicsLink* Link);
    TTopic* Execute(TStrings& Items, bool ShowOne);

    // Left of or above P when the dialog would reach past the work area's right or bottom edge.
    static QPoint PlaceAtCursor(const QPoint& P, const QSize& Size, const QRect& WorkArea);

    QListWidget* LBTopics = nullptr;
    QPushButton* BtnAnzeigen = nullptr;
    QPushButton* BtnAbbrechen = nullptr;

    // How the dialog is shown modally; tests answer it.
    static std::function<int(TDlgSelectTopic& Dialog)> ShowModal;

private:
    void Prepare();
    TTopic* ShowSelect();
    void UpdateButtons();
};

// Created on first use, kept until the program ends.
TDlgSelectTopic* DlgSelectTopic();
void DoneDlgSelectTopic();

// The work area of the monitor under P (the nearest one).
QRect GetMonitorWorkArea(const QPoint& P);
