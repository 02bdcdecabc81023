#pragma once

// A vertical stack of titled panels that the user collapses and expands one by one with a click
// on their header, in a scrolling box.

#include <QtWidgets/QScrollArea>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <vector>

class QToolButton;
class QVBoxLayout;
class TCollapsePanelGroup;

class TCollapsePanel : public QWidget
{
public:
    // Client: the content, of fixed height; the panel takes it over.
    TCollapsePanel(TCollapsePanelGroup* Group, const QString& Caption, QWidget* Client);

    QString Caption() const;
    bool Collapsed() const { return FCollapsed; }
    void SetCollapsed(bool Value);
    QWidget* Client() const { return FClient; }
    QToolButton* Header() const { return FHeader; }

private:
    QToolButton* FHeader;
    QWidget* FClient;
    bool FCollapsed = false;
};

class TCollapsePanelGroup : public QScrollArea
{
public:
    explicit TCollapsePanelGroup(QWidget* Parent = nullptr);

    // Adds a panel below the others, expanded.
    TCollapsePanel* AddPanel(const QString& Caption, QWidget* Client);
    const std::vector<TCollapsePanel*>& Panels() const { return FPanels; }
    // Header height in pixels (scaled on creation).
    int32_t HeaderHeight() const { return FHeaderHeight; }
    void SetHeaderHeight(int32_t Value);

private:
    QWidget* FBody;
    QVBoxLayout* FLayout;
    std::vector<TCollapsePanel*> FPanels;
    int32_t FHeaderHeight;
};
