#include "variables/ui/FunktionSeite.h"

#include "controls/MyTabCtrls.h"
#include "variables/AutoText.h"
#include "variables/AutoTextFormat.h"
#include "variables/ProgFunktionen.h"
#include "variables/Variablen.h"
#include "variables/ui/AutoTextSeiten.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

TFunktionSeite::TFunktionSeite(QWidget* Parent) : QWidget(Parent)
{
    auto* Main = new QVBoxLayout(this);
    Main->setContentsMargins(0, 0, 0, 0);
    PCFuncTypes = new TMyPageControl(this);
    Main->addWidget(PCFuncTypes, 1);
    const auto Sheet = [this](const char* Caption, TFormatSeite* Page) {
        auto* S = new TMyTabSheet(PCFuncTypes);
        S->SetCaption(QString::fromUtf8(Caption));
        auto* L = new QVBoxLayout(S);
        Page->setParent(S);
        L->addWidget(Page);
        Page->OnChange = [this] { Rebuild(); };
        return S;
    };
    Zaehler = new TZaehlerSeite(true, nullptr);
    TSZaehler = Sheet("Zähler", Zaehler);
    Datum = new TDatumSeite(true, nullptr);
    TSDatum = Sheet("Datum", Datum);
    Uhrzeit = new TZeitSeite(nullptr);
    TSUhrzeit = Sheet("Uhrzeit", Uhrzeit);
    Woche = new TWocheSeite(true, nullptr);
    TSWoche = Sheet("Kalenderwoche", Woche);
    Zufall = new TZufallSeite(nullptr);
    TSZufall = Sheet("Zufallszahl", Zufall);
    auto* Info = new QGridLayout;
    Info->addWidget(new QLabel(QStringLiteral("Format:"), this), 0, 0);
    TxtFormat = new QLabel(this);
    TxtFormat->setTextFormat(Qt::PlainText);
    Info->addWidget(TxtFormat, 0, 1);
    Info->addWidget(new QLabel(QStringLiteral("Vorschau:"), this), 1, 0);
    TxtVorschau = new QLabel(this);
    TxtVorschau->setTextFormat(Qt::PlainText);
    Info->addWidget(TxtVorschau, 1, 1);
    Info->setColumnStretch(1, 1);
    Main->addLayout(Info);
    PCFuncTypes->OnChange = [this](QObject*) { Rebuild(); };
    ShowVar(nullptr);
}

std::vector<TFormatSeite*> TFunktionSeite::Seiten() const
{
    return {Zaehler, Datum, Uhrzeit, Woche, Zufall};
}

void TFunktionSeite::Defaults()
{
    Zaehler->SetZaehler(0);
    Zaehler->SetFormat(TZaehlerFormat());
    Datum->SetFormat(TDatumFormat());
    Datum->SetDruckdatum(false);
    Uhrzeit->SetFormat(TZeitFormat());
    Woche->SetFormat(TWocheFormat());
    Woche->SetDruckdatum(false);
    Zufall->SetFormat(TZufallFormat());
}

void TFunktionSeite::ShowVar(const TVarFunktion* Var)
{
    FUpdating = true;
    Defaults();
    const TProgFunc Func = Var && Var->ProgFunktion() ? Var->ProgFunktion()->VarFunc() : pfZaehlerA;
    const QString Params = Var ? Var->Params() : QString();
    const TFormatSeiten Seiten{Zaehler, Datum, Uhrzeit, Woche, Zufall};
    const bool Ganz = Seiten.Lesen(Func, Params);
    const TFormatSeite* Seite = Seiten.Seite(Func);
    for (TMyTabSheet* S : {TSZaehler, TSDatum, TSUhrzeit, TSWoche, TSZufall})
        if (S->isAncestorOf(Seite))
            PCFuncTypes->SetActivePage(S);
    FUpdating = false;
    if (Ganz) {
        Rebuild();
    } else {
        // A format the tab does not read keeps its text.
        TxtFormat->setText(Params);
        TxtVorschau->setText(ExpandAutoTextSafe(CodePraefix(Func) + Params + u'}'));
    }
}

TProgFunc TFunktionSeite::ProgFunc() const
{
    const TMyTabSheet* P = PCFuncTypes->ActivePage();
    if (P == TSDatum)
        return Datum->Druckdatum() ? pfDruckdatum : pfTagesdatum;
    if (P == TSUhrzeit)
        return pfUhrzeit;
    if (P == TSWoche)
        return Woche->Druckdatum() ? pfKWDruckdatum : pfKWTagesdatum;
    if (P == TSZufall)
        return pfZufall;
    return TProgFunc(pfZaehlerA + Zaehler->Zaehler());
}

void TFunktionSeite::Rebuild()
{
    if (FUpdating)
        return;
    const TMyTabSheet* P = PCFuncTypes->ActivePage();
    QString F;
    if (P == TSDatum)
        F = Compose(Datum->Format());
    else if (P == TSUhrzeit)
        F = Compose(Uhrzeit->Format());
    else if (P == TSWoche)
        F = Compose(Woche->Format());
    else if (P == TSZufall)
        F = Compose(Zufall->Format());
    else
        F = Compose(Zaehler->Format());
    TxtFormat->setText(F);
    TxtVorschau->setText(ExpandAutoTextSafe(CodePraefix(ProgFunc()) + F + u'}'));
}

void TFunktionSeite::StoreVar(TVarFunktion* Var) const
{
    Var->SetProgFunc(ProgFunc());
    Var->SetParams(TxtFormat->text());
}

QString TFunktionSeite::Format() const
{
    return TxtFormat->text();
}

QString TFunktionSeite::Vorschau() const
{
    return TxtVorschau->text();
}
