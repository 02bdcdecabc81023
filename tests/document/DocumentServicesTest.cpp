#include "DocumentTestSupport.h"

#include "document/Felder.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutSeite.h"
#include "document/QorDocument.h"
#include "document/QorLayout.h"

#include <gtest/gtest.h>

#include <memory>

namespace DocumentServicesTest {

namespace {

// A document as a window leaves it: its own layout and field list, the window's pages (whose
// active layer takes new fields) and status window installed.
struct TShownDocument
{
    TFakePages Pages;
    TFakeStatus Status;
    TFakePreview Preview;
    TLayer Layer{nullptr, QStringLiteral("Ebene 1")};
    TQorDocument Document;

    TShownDocument()
    {
        Document.SetLayout(std::make_unique<TQorLayout>(nullptr, nullptr));
        Document.SetFelder(std::make_unique<TQorFelder>(nullptr));
        Pages.AktLayer = &Layer;
        Document.Services().Pages = &Pages;
        Document.Services().Status = &Status;
        Document.Services().Preview = &Preview;
    }
    ~TShownDocument() { Document.Felder()->ClearList(); }

    // A new field placed by the document's field list.
    void AddField()
    {
        auto* Feld = new TFeldBasis();
        Document.Felder()->Add(Feld);
        Document.Felder()->AddToLayer(Feld);
    }
    // The page of the layout's first label, made the window's current page.
    void ShowFirstPage()
    {
        TLayoutBereich* Bereich = static_cast<TQorLayout*>(Document.Layout())->GetLayoutEtikett1();
        ASSERT_NE(Bereich, nullptr);
        Pages.Seite = dynamic_cast<TLayoutSeite*>(Bereich->Seite());
        ASSERT_NE(Pages.Seite, nullptr);
    }
};

} // namespace

// Two windows' documents: each one's layout and field list reach its own window, whichever is
// current; the one going leaves the other's services installed and working.
TEST(DocumentServices, ClosingOneDocumentLeavesTheOthersServicesInstalled)
{
    auto A = std::make_unique<TShownDocument>();
    const TDocumentScope ScopeA(A->Document);
    EXPECT_EQ(A->Document.Services().Felder, A->Document.Felder());
    EXPECT_EQ(A->Document.Services().Bereiche, A->Document.Bereiche());
    {
        TShownDocument B;
        const TDocumentScope ScopeB(B.Document);
        EXPECT_EQ(DesignServices().Pages, &B.Pages);

        A->AddField();
        B.AddField();
        B.AddField();
        EXPECT_EQ(A->Layer.Count(), 1);
        EXPECT_EQ(B.Layer.Count(), 2);

        // A field on a layer of A's page repaints in A's window while B is current.
        A->ShowFirstPage();
        B.ShowFirstPage();
        auto* Feld = new TFeldBasis();
        A->Document.Felder()->Add(Feld);
        A->Pages.Seite->Layers()->AktLayer()->AddFeld(Feld);
        const size_t InA = A->Preview.Invalidated.size();
        Feld->Invalidate();
        EXPECT_EQ(A->Preview.Invalidated.size(), InA + 1);
        EXPECT_TRUE(B.Preview.Invalidated.empty());

        // A's layout goes while B is current: A's window forgets its page, B's keeps its own.
        A->Document.SetLayout(std::make_unique<TQorLayout>(nullptr, nullptr));
        EXPECT_EQ(A->Pages.Seite, nullptr);
        EXPECT_NE(B.Pages.Seite, nullptr);
        B.Pages.Seite = nullptr;
    }

    // B closed: A's services are as its window installed them, current again, and at work.
    const TDesignServices& S = A->Document.Services();
    EXPECT_EQ(S.Pages, &A->Pages);
    EXPECT_EQ(S.Status, &A->Status);
    EXPECT_EQ(S.Felder, A->Document.Felder());
    EXPECT_EQ(S.Bereiche, A->Document.Bereiche());
    EXPECT_EQ(&DesignServices(), &S);
    A->AddField();
    EXPECT_EQ(A->Layer.Count(), 2);
    A->ShowFirstPage();
    A->Document.SetLayout(nullptr);
    EXPECT_EQ(A->Pages.Seite, nullptr);
    EXPECT_EQ(S.Bereiche, nullptr);
}

// A document shown by no window has none of a window's services; the program's own set is
// used again once no document is current.
TEST(DocumentServices, ADocumentOfItsOwnHasNoWindowsServices)
{
    TFakePages ProgramPages;
    ProgramDesignServices().Pages = &ProgramPages;
    {
        TQorDocument Eigenes;
        Eigenes.SetLayout(std::make_unique<TQorLayout>(nullptr, nullptr));
        const TDocumentScope Scope(Eigenes);
        EXPECT_EQ(DesignServices().Pages, nullptr);
        EXPECT_EQ(DesignServices().Status, nullptr);
        EXPECT_EQ(DesignServices().Bereiche, Eigenes.Bereiche());
    }
    EXPECT_EQ(&DesignServices(), &ProgramDesignServices());
    EXPECT_EQ(DesignServices().Pages, &ProgramPages);
    ProgramDesignServices().Pages = nullptr;
}

} // namespace DocumentServicesTest
