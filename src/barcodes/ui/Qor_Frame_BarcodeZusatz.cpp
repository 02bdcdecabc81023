/*
 * Edits the add-on text of a barcode field in place: user input goes through the handlers into
 * FFeld, followed by ResetTextChars, and then the host is told. SetInfos runs the other way, from
 * field to controls, with FUpdating set so that the same handlers stay quiet. The field is not
 * owned here, and null means that none is shown.
 */
#include "barcodes/ui/Qor_Frame_BarcodeZusatz.h"

#include "barcodes/Qor_FeldStrichcode.h"
#include "foundation/FlagGuard.h"
#include "foundation/HelpContexts.h"
#include "properties/FrameLayout.h"
#include "properties/SDContentEdit.h"

TFraBarcodeZusatz::TFraBarcodeZusatz(QWidget* AOwner, TTimerClock* Clock) : QWidget(AOwner)
{
    resize(ScaleDpi(440), ScaleDpi(150));
    setProperty("HelpContext", HelpCtx::CodeZusatz);
    Label1 = MakeLabel(this, QStringLiteral("Lage des Zusatztextes:"), 8, 12, 140);
    RBEANZusTextOben = MakeRadio(this, QStringLiteral("oberhalb"), 150, 10, 84);
    RBEANZusTextUnten = MakeRadio(this, QStringLiteral("unterhalb"), 236, 10, 90);
    Label2 = MakeLabel(this, QStringLiteral("des Strichcodes"), 330, 12, 100);
    GBZusTetx = new TPelGroupBox(this);
    GBZusTetx->setTitle(QStringLiteral("Zusatztext:"));
    GBZusTetx->setGeometry(Scaled(4, 40, 432, 104));
    Content = new TSDContentEdit(GBZusTetx, QStringLiteral("Seriendruckfeld einfügen     "), false, Clock);
    Content->setGeometry(Scaled(8, 22, 416, 76));

    for (TMyRadioButton* radio : {RBEANZusTextOben, RBEANZusTextUnten})
        QObject::connect(radio, &QRadioButton::clicked, this, [this, radio] {
            if (FUpdating || !FFeld)
                return;
            FFeld->SetZusTextOben(radio == RBEANZusTextOben);
            FFeld->ResetTextChars();
            if (OnChanged)
                OnChanged(this);
        });
    // The text reaches the field with each edit; the later Content->OnChanged therefore has
    // nothing left to store and just passes the notice on.
    Content->OnTextEdited = [this](const QString& Text) {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetZusText(Text);
        FFeld->ResetTextChars();
        if (OnInputChanged)
            OnInputChanged(this);
    };
    Content->OnChanged = [this] {
        if (!FUpdating && FFeld && OnChanged)
            OnChanged(this);
    };
    FitToWidth(this);
}

void TFraBarcodeZusatz::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    FitToWidth(this);
    // the position's sentence in one row, else the choices below its caption
    const int32_t right = width() - ScaleDpi(8);
    int32_t dy = 0;
    // FitRow's result picks the layout: when the single row does not fit, dy becomes 22 before
    // scaling, so the group moves from 40 to 62 and the frame grows from 150 to 172.
    if (!FitRow({{Label1, 8, 12, 140}, {RBEANZusTextOben, 150, 10, 84}, {RBEANZusTextUnten, 236, 10, 90}, {Label2, 330, 12, 100}},
                right)) {
        FitRow({{Label1, 8, 12, 140}}, right);
        dy = ScaleDpi(22);
        FitRow({{RBEANZusTextOben, 8, 10, 84}, {RBEANZusTextUnten, 96, 10, 90}, {Label2, 190, 12, 100}}, right, dy);
    }
    GBZusTetx->move(GBZusTetx->x(), ScaleDpi(40) + dy);
    // This resize leads to another resizeEvent; the comparison ends the chain once the height
    // matches.
    if (height() != ScaleDpi(150) + dy)
        resize(width(), ScaleDpi(150) + dy);
}

TFraBarcodeZusatz::~TFraBarcodeZusatz()
{
    // The child widgets are deleted later, by the QWidget base. A notice still pending is dropped,
    // not delivered.
    FUpdating = true;
    FFeld = nullptr;
}

void TFraBarcodeZusatz::SetInfos(TFeldStrichcode* Feld)
{
    // Has to precede both the guard, which would swallow the notice, and the change of FFeld,
    // which would credit it to the wrong field.
    FlushPendingChange();
    TFlagGuard guard(FUpdating);
    FFeld = Feld;
    Content->SetContent(FFeld ? FFeld->ZusText() : QString());
    if (!FFeld)
        return;
    RBEANZusTextOben->setChecked(FFeld->ZusTextOben());
    RBEANZusTextUnten->setChecked(!FFeld->ZusTextOben());
    Content->UpdateSeriendruck();
}

void TFraBarcodeZusatz::UpdateSeriendruck()
{
    TFlagGuard guard(FUpdating);
    Content->UpdateSeriendruck();
}

void TFraBarcodeZusatz::FlushPendingChange()
{
    Content->FlushPendingChange();
}
