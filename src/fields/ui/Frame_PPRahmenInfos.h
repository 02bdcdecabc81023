// The rim of a passe-partout: how wide it is (the size of the opening), its fill and the lines
// along its outer and inner edge.
#pragma once

#include <QtWidgets/QWidget>

#include <functional>

class TExtDialog;
class TFeldPassepartout;
class TFraFuellung3;
class TFraPPInnerSize;
class TLineStyleBox;

class TFraPPRahmenInfos : public QWidget
{
public:
    using TNotify = std::function<void(QObject* Sender)>;

    explicit TFraPPRahmenInfos(QWidget* AOwner = nullptr);
    ~TFraPPRahmenInfos() override;

    // Infos is not owned; loading writes nothing into it and raises nothing.
    void SetInfos(TFeldPassepartout* Infos);
    TFeldPassepartout* Infos() const { return FInfos; }

    TFraPPInnerSize* FraInnerSize = nullptr;
    TFraFuellung3* FraFuellung = nullptr;
    TLineStyleBox* LSBOuterLine = nullptr;
    TLineStyleBox* LSBInnerLine = nullptr;
    TExtDialog* MsgRangeError = nullptr;

    TNotify OnChanged;

private:
    void Changed();

    TFeldPassepartout* FInfos = nullptr;
    bool FUpdating = false;
};
