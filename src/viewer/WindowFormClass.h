// A window class bound to its help window, which is made the first time it is needed.
#pragma once

#include "viewer/WindowStuff.h"

#include <QtCore/QPointer>

class TFrmHelpView;
class TMacroCalls;
class TReader;

class TWinFormClass : public TWindowClass
{
public:
    explicit TWinFormClass(TReader& Reader);
    ~TWinFormClass() override;

    TMacroCalls* MacroCalls() const { return FMacroCalls; }
    // Creates the window (owned by the main form) and shapes it on first use.
    TFrmHelpView* FrmHelpView();
    bool HasFrmHelpView() const { return !FFrmHelpView.isNull(); }
    bool ShowTopicNr(int32_t TopicNr) override;
    bool ShowDefaultTopic();

private:
    TMacroCalls* FMacroCalls = nullptr;
    QPointer<TFrmHelpView> FFrmHelpView;
};
