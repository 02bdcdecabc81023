#pragma once

// The main window shown with a document on a sheet of two label kinds, the grid switched off,
// and helpers that drive the canvas handlers in page coordinates (tenths of a millimetre).

#include "TestSupport.h"

#include "MainWindowSupport.h"

#include "app/Qor_Main.h"
#include "controls/ZoomTrackBar.h"
#include "document/DesignState.h"
#include "document/EditHelper.h"
#include "document/FeldFlaeche.h"
#include "document/Felder.h"
#include "document/Fuehrungslinien.h"
#include "document/Gitter.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutBereich.h"
#include "document/LayoutSeite.h"
#include "document/QorLayout.h"
#include "platform/win/AppEvents.h"
#include "platform/win/ScreenCursor.h"
#include "document/EtikettenBlatt.h"
#include "printing/LayoutWindow.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

class CanvasFixture : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        SetScreenCursor(crDefault);
        UseSheet(Sheet(1000, 600, 1000, 600));
        ASSERT_NE(Etikett2(), nullptr);
        ASSERT_EQ(Main->AktBereich(), Etikett1());
        ASSERT_NE(Main->AktSeite(), nullptr);
        Main->AktSeite()->Gitter()->SetSichtbar(false);
        Main->AktSeite()->Gitter()->SetEinfangen(false);
        Main->resize(1000, 800);
        Main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Main.get()));
        QApplication::processEvents();
    }

    void TearDown() override
    {
        TAppEvents::Clear();
        SetScreenCursor(crDefault);
    }

    // An area field of W x H at the page point (X, Y) of a region, in its page's active layer.
    TFeldFlaeche* Flaeche(TLayoutBereich* Bereich, int32_t X, int32_t Y, int32_t W = 200, int32_t H = 100)
    {
        auto* feld = new TFeldFlaeche();
        feld->SetBereich(Bereich);
        feld->SetPosX(float(X) - Bereich->PaintRect().X);
        feld->SetPosY(float(Y) - Bereich->PaintRect().Y);
        feld->SetWidth(float(W));
        feld->SetHeight(float(H));
        auto* seite = dynamic_cast<TLayoutSeite*>(Bereich->Seite());
        seite->Layers()->AktLayer()->AddFeld(feld);
        return feld;
    }
    TFeldFlaeche* Flaeche(int32_t X, int32_t Y, int32_t W = 200, int32_t H = 100)
    {
        return Flaeche(Main->AktBereich(), X, Y, W, H);
    }

    static TShiftState Held(TShiftState Shift) { return Shift | ssLeft; }
    void Hover(int32_t X, int32_t Y, TShiftState Shift = 0) { Main->LWPreviewLayoutMouseMove(nullptr, Shift, X, Y); }
    void Down(int32_t X, int32_t Y, TShiftState Shift = 0, TMouseButton Button = mbLeft)
    {
        Main->LWPreviewLayoutMouseDown(nullptr, Button, Shift | (Button == mbLeft ? ssLeft : 0), X, Y);
    }
    void Drag(int32_t X, int32_t Y, TShiftState Shift = 0) { Main->LWPreviewLayoutMouseMove(nullptr, Held(Shift), X, Y); }
    void Up(int32_t X, int32_t Y, TShiftState Shift = 0, TMouseButton Button = mbLeft)
    {
        Main->LWPreviewLayoutMouseUp(nullptr, Button, Shift, X, Y);
    }
    // A click as the mouse makes it: hover, press and release at one point; then the canvas
    // repaints, which places the selection's handles.
    void Click(int32_t X, int32_t Y, TShiftState Shift = 0)
    {
        Hover(X, Y, Shift);
        Down(X, Y, Shift);
        Up(X, Y, Shift);
        QApplication::processEvents();
    }
    void Click(const TFeldBasis* Feld, TShiftState Shift = 0)
    {
        const TGPRectF& r = Feld->WinRect();
        Click(int32_t(r.X + r.Width / 2), int32_t(r.Y + r.Height / 2), Shift);
    }

    std::set<TFeldBasis*> Selected() const
    {
        std::set<TFeldBasis*> s;
        for (int32_t i = 0; Main->EditHelper() && i < Main->EditHelper()->SelCount(); ++i)
            s.insert(Main->EditHelper()->GetSelItem(i));
        return s;
    }

};
