/*
 * Edits one parameter string on one of six pages and gives it back as text. Execute calls Prepare,
 * which reads the string into the inputs and picks the page, and then Run, which shows the dialog
 * modally. Changes in the inputs lead to Rebuild, which works from the active page and writes
 * format and preview into two labels. For functions the format label is itself the result that
 * Ergebnis returns; for variables the result comes from the decimals input.
 */
#include "variables/ui/ProgFuncParamsDlg.h"

#include "controls/MyTabCtrls.h"
#include "foundation/Basics.h"
#include "foundation/Exceptions.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "variables/AutoText.h"
#include "variables/AutoTextFormat.h"
#include "variables/ProgFunktionen.h"
#include "variables/Variablen.h"
#include "variables/ui/AutoTextSeiten.h"

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

TDlgProgFuncParams::TDlgProgFuncParams(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("DlgProgFuncParams"));
    auto* Main = new QVBoxLayout(this);
    PageControl1 = new TMyPageControl(this);
    Main->addWidget(PageControl1, 1);
    // The tabs are hidden because the page follows from what is being edited: Show picks it, and
    // the user is not meant to switch.
    const auto Sheet = [this](QWidget* Page) {
        auto* S = new TMyTabSheet(PageControl1);
        S->SetTabVisible(false);
        auto* L = new QVBoxLayout(S);
        L->setContentsMargins(0, 0, 0, 0);
        Page->setParent(S);
        L->addWidget(Page);
        // Format pages report their changes through OnChange. The decimals page is a plain
        // QWidget, so this cast gives null for it and its input is connected by hand below.
        if (auto* F = dynamic_cast<TFormatSeite*>(Page))
            F->OnChange = [this] { Rebuild(); };
        return S;
    };
    Zaehler = new TZaehlerSeite(false, nullptr);
    TSZaehler = Sheet(Zaehler);
    Datum = new TDatumSeite(false, nullptr);
    TSDatum = Sheet(Datum);
    Uhrzeit = new TZeitSeite(nullptr);
    TSUhrzeit = Sheet(Uhrzeit);
    Woche = new TWocheSeite(false, nullptr);
    TSKalWoche = Sheet(Woche);
    Zufall = new TZufallSeite(nullptr);
    TSZufall = Sheet(Zufall);
    auto* Dez = new QWidget;
    auto* DL = new QGridLayout(Dez);
    DL->addWidget(new QLabel(QStringLiteral("Nachkommastelle bei einer eventuellen Zahl: "), Dez), 0, 0);
    IIVarKommaStellen = new TIntInput(Dez);
    IIVarKommaStellen->SetMin(-1);
    IIVarKommaStellen->SetMax(8);
    IIVarKommaStellen->setFixedWidth(64);
    DL->addWidget(IIVarKommaStellen, 0, 1);
    DL->addWidget(new QLabel(QStringLiteral("(-1 = nur notwendige Nachkommastellen)"), Dez), 1, 0, 1, 2);
    DL->setRowStretch(2, 1);
    DL->setColumnStretch(2, 1);
    // Connected after the range is set, so setting it cannot reach Rebuild, which writes into
    // labels that are created further down.
    IIVarKommaStellen->OnChangeValue = [this](QObject*) { Rebuild(); };
    IIVarKommaStellen->OnChangeText = [this](QObject*) { Rebuild(); };
    TSDezimalstellen = Sheet(Dez);

    auto* Info = new QGridLayout;
    Info->addWidget(new QLabel(QStringLiteral("Format:"), this), 0, 0);
    TxtFormat = new QLabel(this);
    // Plain text, since QLabel would otherwise guess the type and could take characters of a
    // format for markup.
    TxtFormat->setTextFormat(Qt::PlainText);
    Info->addWidget(TxtFormat, 0, 1);
    Info->addWidget(new QLabel(QStringLiteral("Vorschau:"), this), 1, 0);
    TxtVorschau = new QLabel(this);
    TxtVorschau->setTextFormat(Qt::PlainText);
    Info->addWidget(TxtVorschau, 1, 1);
    Info->setColumnStretch(1, 1);
    Main->addLayout(Info);
    auto* Buttons = new QHBoxLayout;
    BtnUebernehemen = new TImgButton(this);
    BtnUebernehemen->SetKind(bkOK);
    BtnUebernehemen->SetCaption(QStringLiteral("Übernehmen"));
    BtnUebernehemen->setDefault(true);
    BtnVerwerfen = new TImgButton(this);
    BtnVerwerfen->SetKind(bkCancel);
    BtnVerwerfen->SetCaption(QStringLiteral("Verwerfen"));
    Buttons->addStretch(1);
    Buttons->addWidget(BtnUebernehemen);
    Buttons->addWidget(BtnVerwerfen);
    Main->addLayout(Buttons);
    connect(BtnUebernehemen, &QPushButton::clicked, this, [this] {
        // The input with the focus is committed first; if that fails, the dialog stays open and no
        // result is taken.
        if (CommitActiveInput(focusWidget()))
            accept();
    });
    connect(BtnVerwerfen, &QPushButton::clicked, this, [this] { reject(); });

    std::vector<TIntInput*> Inputs = {IIVarKommaStellen};
    for (TFormatSeite* P : std::initializer_list<TFormatSeite*>{Zaehler, Datum, Uhrzeit, Woche, Zufall})
        Inputs.insert(Inputs.end(), P->Inputs().begin(), P->Inputs().end());
    MsgRangeError = RangeErrorDialog(Inputs);
}

TDlgProgFuncParams::~TDlgProgFuncParams() = default;

TDlgProgFuncParams* TDlgProgFuncParams::Instance()
{
    static QPointer<TDlgProgFuncParams> Dlg;
    // The window active at the first call becomes the parent and deletes the dialog with itself.
    // QPointer then turns null, and the next call makes a new dialog instead of using a dangling
    // pointer.
    if (!Dlg)
        Dlg = new TDlgProgFuncParams(QApplication::activeWindow());
    return Dlg;
}

void TDlgProgFuncParams::Show(TMyTabSheet* Page, int32_t ClientHeight)
{
    PageControl1->SetActivePage(Page);
    // A dialog the user has widened keeps its width; the height is set anew for the page, but not
    // below what the layout needs.
    resize(std::max(width(), ScaleDpi(420)), std::max(ScaleDpi(ClientHeight), minimumSizeHint().height()));
}

void TDlgProgFuncParams::Prepare(TProgFunktion* ProgFunktion, const QString& Params)
{
    FVarInfo = nullptr;
    FProgFunc = ProgFunktion;
    const TProgFunc Func = ProgFunktion->VarFunc();
    FPraefix = CodePraefix(Func);
    setWindowTitle(QStringLiteral("Parameter für \"@") + ProgFunktion->Name() + u':');
    const TFormatSeiten Seiten{Zaehler, Datum, Uhrzeit, Woche, Zufall};
    const bool Ganz = Seiten.Lesen(Func, Params);
    const TFormatSeite* Seite = Seiten.Seite(Func);
    // The client height for each function page, unscaled; Show applies the scaling. The sheet is
    // found as the ancestor of the page that belongs to Func, and it must be active before
    // Rebuild, which goes by the active page.
    const std::pair<TMyTabSheet*, int32_t> Hoehen[] = {
        {TSZaehler, 264}, {TSDatum, 318}, {TSUhrzeit, 316}, {TSKalWoche, 288}, {TSZufall, 170}};
    for (const auto& [S, H] : Hoehen)
        if (S->isAncestorOf(Seite))
            Show(S, H);
    // A format the page does not read keeps its text.
    if (!Ganz) {
        // Written after the page was filled, so it replaces whatever a change of the inputs put
        // there. Accepting without touching an input returns Params unchanged; the next change
        // runs Rebuild, which replaces it with the composed format.
        TxtFormat->setText(Params);
        TxtVorschau->setText(ExpandAutoTextSafe(FPraefix + Params + u'}'));
        return;
    }
    Rebuild();
}

void TDlgProgFuncParams::Prepare(TVarBasis* VarInfo, const QString& Params)
{
    FProgFunc = nullptr;
    // The variable is not owned, and Rebuild asks it for the preview, so it must stay alive while
    // the decimals page is in use.
    FVarInfo = VarInfo;
    FPraefix.clear();
    setWindowTitle(QStringLiteral("Parameter für \"$") + VarInfo->Name() + u':');
    bool Ok = false;
    const int32_t N = Params.toInt(&Ok);
    // "2" gives 2; an empty text or one that is no number gives -1, the value for necessary
    // decimals only.
    IIVarKommaStellen->SetValue(Params.isEmpty() || !Ok ? -1 : N);
    Show(TSDezimalstellen, 170);
    Rebuild();
}

void TDlgProgFuncParams::Rebuild()
{
    const TMyTabSheet* P = PageControl1->ActivePage();
    if (P == TSDezimalstellen) {
        // Shows the text as typed, while the preview below uses the input's value.
        TxtFormat->setText(u'[' + IIVarKommaStellen->Text() + u']');
        if (!FVarInfo)
            return;
        try {
            TxtVorschau->setText(FVarInfo->AsText(IIVarKommaStellen->Value()));
        } catch (const Exception& E) {
            // A message that starts with "?" is shown as it is; others get "?", the variable's
            // name and a colon in front. The error thus appears as the preview and does not leave
            // the change handler.
            TxtVorschau->setText(E.Message().startsWith(u'?')
                                     ? E.Message()
                                     : u'?' + FVarInfo->Name() + QStringLiteral(": ") + E.Message());
        }
        return;
    }
    QString Format;
    QString Praefix = FPraefix;
    if (P == TSZaehler)
        Format = Compose(Zaehler->Format());
    else if (P == TSDatum)
        Format = Compose(Datum->Format());
    else if (P == TSUhrzeit) {
        Format = Compose(Uhrzeit->Format());
        // The time page previews with "{!" whatever prefix Prepare stored; the other function
        // pages use FPraefix. The closing brace is added below for all of them.
        Praefix = QStringLiteral("{!");
    } else if (P == TSKalWoche)
        Format = Compose(Woche->Format());
    else if (P == TSZufall)
        Format = Compose(Zufall->Format());
    TxtFormat->setText(Format);
    TxtVorschau->setText(ExpandAutoTextSafe(Praefix + Format + u'}'));
}

QString TDlgProgFuncParams::Ergebnis() const
{
    // The label's brackets are not part of the result: 2 is shown as "[2]" and returned as "2",
    // and -1 is returned as an empty string.
    if (PageControl1->ActivePage() == TSDezimalstellen)
        return IIVarKommaStellen->Value() == -1 ? QString() : IIVarKommaStellen->Text();
    return TxtFormat->text();
}

bool TDlgProgFuncParams::Run(QString& Params)
{
    if (exec() != QDialog::Accepted)
        return false;
    Params = Ergebnis();
    return true;
}

bool TDlgProgFuncParams::Execute(TProgFunktion* ProgFunktion, QString& Params)
{
    Prepare(ProgFunktion, Params);
    return Run(Params);
}

bool TDlgProgFuncParams::Execute(TVarBasis* VarInfo, QString& Params)
{
    Prepare(VarInfo, Params);
    return Run(Params);
}
