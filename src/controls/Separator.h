#pragma once

// A caption with an etched horizontal line on both sides, as a section title in forms.

#include "platform/win/WinTypes.h"

#include <QtWidgets/QWidget>

#include <cstdint>

class TSeparator : public QWidget
{
public:
    explicit TSeparator(QWidget* AOwner = nullptr);

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    int32_t Indent() const { return FIndent; }
    void SetIndent(int32_t Value);
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& Value);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    TAlignment FAlignment = taCenter;
    int32_t FIndent = 10;
    QString FCaption;
};
