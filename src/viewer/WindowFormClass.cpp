/*
 * Ties a window class read from the help file to its macro calls and to a help window made on
 * demand, and hands topic requests to the main form.
 */
#include "viewer/WindowFormClass.h"

#include "viewer/HelpViewFrm.h"
#include "viewer/Main.h"
#include "viewer/MacroStuff.h"
#include "viewer/TopicStuff.h"

TWinFormClass::TWinFormClass(TReader& Reader)
{
    ReadData(Reader);
    // ReadData must come first, since it supplies the MacroCallsID looked up here.
    FMacroCalls = Macros ? Macros->GetMacroCalls(MacroCallsID()) : NoMacroCalls;
}

TWinFormClass::~TWinFormClass()
{
    // When the main form has already deleted the window, the QPointer is null and this does
    // nothing.
    delete FFrmHelpView.data();
}

TFrmHelpView* TWinFormClass::FrmHelpView()
{
    if (!FFrmHelpView) {
        FFrmHelpView = new TFrmHelpView(FrmMain);
        FFrmHelpView->InitForm(this);
    }
    return FFrmHelpView;
}

bool TWinFormClass::ShowTopicNr(int32_t TopicNr)
{
    return FrmMain && FrmMain->ShowTopic(TopicNr);
}

bool TWinFormClass::ShowDefaultTopic()
{
    if (DefaultTopic() <= 0)
        return FrmMain && Topics && FrmMain->ShowTopic(Topics->DefaultTopic(), true);
    return ShowTopicNr(DefaultTopic());
}
