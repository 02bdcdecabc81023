/*
 * Builds a scrollable frame for editing three texts of a nutrition icon field and keeps the field
 * in step with the controls. The constructor creates and wires the controls once; SetInfos then
 * binds a field and loads its values while FUpdating holds the handlers back. A user's change runs
 * through Edit, which writes to the bound field, and on to ChangeStep, which resets the field's
 * paths and notifies OnChanged. Without a bound field the controls still react, but nothing is
 * written.
 */
#include "nutrition/ui/Qor_Frame_NWKZusTexte.h"

#include "controls/PromptEdit.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "nutrition/Qor_FeldNWKTonne.h"
#include "nutrition/ui/NWKTeilSchrift.h"
#include "properties/FormFrameParts.h"
#include "properties/FrameLayout.h"

#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

namespace {

// Handed to the three font blocks with its %1 still open.
const QString kTexteWarnung = QStringLiteral("Die x-Höhe muss mind. %1 mm betragen!");
const QString kTextePrompt = QStringLiteral("Wenn leer, dann wird ein Standardtext angezeigt.");

TPromptEdit* MakeTextEdit(QWidget* Parent, int32_t Y)
{
    auto* edit = new TPromptEdit(Parent);
    edit->SetPrompt(kTextePrompt);
    edit->setGeometry(Scaled(8, Y, 384, 22));
    return edit;
}

TPelGroupBox* MakeSchriftBox(QWidget* Parent, int32_t Y)
{
    auto* box = new TPelGroupBox(Parent);
    box->setTitle(QStringLiteral("Schrift:"));
    box->setGeometry(Scaled(8, Y, 384, 172));
    return box;
}

TMyCheckBox* MakeTextBox(QWidget* Parent, const QString& Caption, int32_t X)
{
    auto* box = new TMyCheckBox(Parent);
    box->setText(Caption);
    box->setGeometry(Scaled(X, 4, 120, 20));
    return box;
}

// Asterisks, the one-line box and the hidden curve box of a text, enabled while it is empty.
TPelPanel* MakeTextPanel(QWidget* Parent, int32_t Y, TIntInput*& Sterne, TMyCheckBox*& Einzeilig,
                         TMyCheckBox*& Gebogen)
{
    // The asterisk input and both boxes are created inside the panel, so the callers switch the
    // whole group through the one panel pointer.
    TPelPanel* panel = MakePanel(Parent, 8, Y, 384, 28);
    MakeLabel(panel, QStringLiteral("Sternchen:"), 0, 7, 70);
    Sterne = MakeIntInput(panel, 72, 3, 50, 0, 4);
    Einzeilig = MakeTextBox(panel, QStringLiteral("Immer einzeilig"), 140);
    Gebogen = MakeTextBox(panel, QStringLiteral("Gebogen"), 270);
    // Although hidden, the box is loaded and wired like its neighbour, so the field's curve flag
    // keeps its place in the same tables.
    Gebogen->hide();
    return panel;
}

} // namespace

TFraNWKZusTexte::TFraNWKZusTexte(QWidget* AOwner) : QFrame(AOwner)
{
    CreateControls();
}

TFraNWKZusTexte::~TFraNWKZusTexte()
{
    // The child widgets outlive this body, because the QWidget base deletes them. With the flag
    // set and no field bound, Edit returns at once if a child still reports a change.
    FUpdating = true;
    FFeld = nullptr;
}

void TFraNWKZusTexte::CreateControls()
{
    resize(ScaleDpi(430), ScaleDpi(440));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    SBTexte = new QScrollArea(this);
    SBTexte->setFrameShape(QFrame::NoFrame);
    layout->addWidget(SBTexte);
    auto* body = new QWidget;
    body->resize(ScaleDpi(404), ScaleDpi(800));
    // as wide as the view, scrolled only up and down
    body->setMinimumHeight(body->height());
    // The scroll area takes ownership of the body, which was created without a parent.
    SBTexte->setWidget(body);

    GBPortText = new TPelGroupBox(body);
    GBPortText->setTitle(QStringLiteral("\"Portions\"-Text:"));
    GBPortText->setGeometry(Scaled(4, 4, 400, 260));
    PEPortText = MakeTextEdit(GBPortText, 22);
    PnPortText = MakeTextPanel(GBPortText, 50, IIPortSterne, CBPortEinzeilig, CBPortGebogen);
    PortSchrift = new TNWKTeilSchrift(MakeSchriftBox(GBPortText, 82), 8, 22, true, kTexteWarnung);

    CPRMText = new TPelCheckPanel(body);
    CPRMText->SetCaption(QStringLiteral("\"Referenzmenge\"-Text:"));
    CPRMText->setGeometry(Scaled(4, 270, 400, 230));
    PERMText = MakeTextEdit(CPRMText, 24);
    RMSchrift = new TNWKTeilSchrift(MakeSchriftBox(CPRMText, 52), 8, 22, true, kTexteWarnung);

    GBP100Text = new TPelGroupBox(body);
    GBP100Text->setTitle(QStringLiteral("\"Energie\"-Text:"));
    GBP100Text->setGeometry(Scaled(4, 506, 400, 290));
    MakeLabel(GBP100Text, QStringLiteral("Position:"), 8, 25, 60);
    CBP100Lage = new TDataComboBox(GBP100Text);
    CBP100Lage->SetStyle(csDropDownList);
    CBP100Lage->setGeometry(Scaled(70, 22, 322, 22));
    // The item's data pointer carries the enum value itself, not an address. SetInfos looks the
    // item up by the same cast, so the order of the entries is free to change.
    for (const auto& [caption, lage] : {std::pair{u"Nur unter der \"Energie\"-Tonne", pglUnterET},
                                        {u"Unter allen Tönnchen", pglUnterAT},
                                        {u"Über den Tönnchen", pglOben}})
        CBP100Lage->Items().AddObject(QString::fromUtf16(caption), reinterpret_cast<void*>(intptr_t(lage)));
    PEP100Text = MakeTextEdit(GBP100Text, 50);
    PnP100Text = MakeTextPanel(GBP100Text, 78, IIP100Sterne, CBP100Einzeilig, CBP100Gebogen);
    P100Schrift = new TNWKTeilSchrift(MakeSchriftBox(GBP100Text, 110), 8, 22, true, kTexteWarnung);
    FitOnResize(body);
    // Turned on last: from here the view sets the body's width, while the coordinates above assume
    // its initial 404 units. The minimum height of 800 makes a lower view scroll instead of
    // squeezing the body.
    SBTexte->setWidgetResizable(true);

    // The font blocks receive the field's fonts in SetInfos, so the writer is empty and Edit
    // contributes the path reset and the notification.
    for (TNWKTeilSchrift* schrift : {PortSchrift, RMSchrift, P100Schrift})
        schrift->OnChange = [this] { Edit([](TFeldNWKTonne&) {}); };
    // textEdited fires for typing but not for setText, so loading does not come through here. The
    // first typed character disables the panel of the standard text, and deleting the last one
    // enables it again.
    connect(PEPortText, &QLineEdit::textEdited, this, [this](const QString& Text) {
        Edit([&](TFeldNWKTonne& F) {
            F.SetPortText(Text);
            PnPortText->SetEnabled(Text.isEmpty());
        });
    });
    connect(PERMText, &QLineEdit::textEdited, this,
            [this](const QString& Text) { Edit([&](TFeldNWKTonne& F) { F.SetRMText(Text); }); });
    connect(PEP100Text, &QLineEdit::textEdited, this, [this](const QString& Text) {
        Edit([&](TFeldNWKTonne& F) {
            F.SetP100Text(Text);
            PnP100Text->SetEnabled(Text.isEmpty());
        });
    });
    CPRMText->OnChecked = [this](QObject*) {
        Edit([this](TFeldNWKTonne& F) {
            F.SetRMAnzeigen(CPRMText->Checked());
            EnableRM();
        });
    };
    CBP100Lage->OnChange = [this](QObject*) {
        // An index of -1 means that no entry is chosen, so there is no position to write.
        if (CBP100Lage->ItemIndex() < 0)
            return;
        Edit([this](TFeldNWKTonne& F) { F.SetP100Lage(TP100Lage(reinterpret_cast<intptr_t>(CBP100Lage->Data()))); });
    };
    IIPortSterne->OnChangeValue = [this](QObject*) {
        Edit([this](TFeldNWKTonne& F) { F.SetPortSterne(IIPortSterne->Value()); });
    };
    IIP100Sterne->OnChangeValue = [this](QObject*) {
        Edit([this](TFeldNWKTonne& F) { F.SetP100Sterne(IIP100Sterne->Value()); });
    };
    // toggled also fires when SetInfos calls setChecked; the FUpdating test in Edit keeps those
    // calls from writing back.
    const std::pair<TMyCheckBox*, void (TFeldNWKTonne::*)(bool)> boxes[] = {
        {CBPortEinzeilig, &TFeldNWKTonne::SetPortEinzeilig},
        {CBPortGebogen, &TFeldNWKTonne::SetPortGebogen},
        {CBP100Einzeilig, &TFeldNWKTonne::SetP100Einzeilig},
        {CBP100Gebogen, &TFeldNWKTonne::SetP100Gebogen}};
    // The setter is copied into the lambda because the table is a local array that ends with this
    // method.
    for (const auto& [box, set] : boxes)
        connect(box, &QCheckBox::toggled, this,
                [this, set = set](bool On) { Edit([&](TFeldNWKTonne& F) { (F.*set)(On); }); });
}

void TFraNWKZusTexte::SetOnRangeError(TInputRangeError Value)
{
    // The controls exist once the constructor has run, so this may be called before a field is
    // bound.
    FOnRangeError = Value;
    PortSchrift->SetOnRangeError(Value);
    RMSchrift->SetOnRangeError(Value);
    P100Schrift->SetOnRangeError(Value);
    IIPortSterne->OnRangeError = Value;
    IIP100Sterne->OnRangeError = Value;
}

void TFraNWKZusTexte::SetInfos(TFeldNWKTonne* Feld)
{
    // A null field unbinds: the controls keep their last contents, but Edit ignores them from then
    // on.
    FFeld = Feld;
    if (!Feld)
        return;
    // Holds the handlers back until the method returns, since several setters below emit change
    // signals.
    TLadeFlag loading(FUpdating);
    PEPortText->setText(Feld->PortText());
    PortSchrift->SetInfos(Feld->PortFont(), Feld->FontInfo());
    IIPortSterne->SetValue(Feld->PortSterne());
    CBPortEinzeilig->setChecked(Feld->PortEinzeilig());
    CBPortGebogen->setChecked(Feld->PortGebogen());
    // Repeats the rule of the typing handler, which setText above does not trigger.
    PnPortText->SetEnabled(Feld->PortText().isEmpty());
    PERMText->setText(Feld->RMText());
    RMSchrift->SetInfos(Feld->RMFont(), Feld->FontInfo());
    CPRMText->SetChecked(Feld->RMAnzeigen());
    EnableRM();
    PEP100Text->setText(Feld->P100Text());
    P100Schrift->SetInfos(Feld->P100Font(), Feld->FontInfo());
    IIP100Sterne->SetValue(Feld->P100Sterne());
    CBP100Einzeilig->setChecked(Feld->P100Einzeilig());
    CBP100Gebogen->setChecked(Feld->P100Gebogen());
    PnP100Text->SetEnabled(Feld->P100Text().isEmpty());
    CBP100Lage->SetItemIndex(
        CBP100Lage->Items().IndexOfObject(reinterpret_cast<void*>(intptr_t(Feld->P100Lage()))));
}

// Runs on loading and on ticking, so both paths leave the text and font controls in the same
// state.
void TFraNWKZusTexte::EnableRM()
{
    // ticked: the font's value controls follow their use boxes again
    const bool on = CPRMText->Checked();
    RMSchrift->setEnabled(on);
    PERMText->setEnabled(on);
    if (on)
        RMSchrift->EnableInputs();
}

// The gate for user changes. The order matters: the field is written first, then its paths are
// reset, and the listener comes last and finds both done.
void TFraNWKZusTexte::Edit(const std::function<void(TFeldNWKTonne&)>& Write)
{
    if (FUpdating || !FFeld)
        return;
    Write(*FFeld);
    ChangeStep();
}

// Needs a bound field; Edit has checked that before it calls.
void TFraNWKZusTexte::ChangeStep()
{
    FFeld->ResetPaths();
    if (OnChanged)
        OnChanged(this);
}
