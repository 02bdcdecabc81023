/*
 * A modal dialog for copying fields that is kept between uses, so its controls keep their last
 * entries. Execute centres and runs it, OkClick checks the typed numbers before accepting, and
 * Execute then copies the controls into Kopien, Abstand and Horizontal. Those three are valid for
 * the caller after Execute returned true; after a cancel they still hold the earlier results.
 */
#include "app/DlgKlonen.h"

#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"

#include <QtCore/QLocale>
#include <QtCore/QPointer>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

TDlgKlonen::TDlgKlonen(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("DlgKlonen"));
    setWindowTitle(QStringLiteral("Klonen ..."));
    auto* Column = new QVBoxLayout(this);
    auto* Row1 = new QHBoxLayout;
    IIKopien = new TIntInput(this);
    IIKopien->setObjectName(QStringLiteral("IIKopien"));
    IIKopien->setFixedSize(60, 22);
    Row1->addWidget(IIKopien, 0, Qt::AlignVCenter);
    Row1->addWidget(new QLabel(QStringLiteral("Kopien in"), this));
    auto* Directions = new QVBoxLayout;
    RBHorizontal = new QRadioButton(QStringLiteral("horizontaler Richtung"), this);
    RBHorizontal->setObjectName(QStringLiteral("RBHorizontal"));
    RBHorizontal->setChecked(true);
    RBVertikal = new QRadioButton(QStringLiteral("vertikaler Richtung"), this);
    RBVertikal->setObjectName(QStringLiteral("RBVertikal"));
    Directions->addWidget(RBHorizontal);
    Directions->addWidget(RBVertikal);
    Row1->addLayout(Directions);
    Row1->addWidget(new QLabel(QStringLiteral("erstellen."), this));
    Row1->addStretch();
    Column->addLayout(Row1);
    auto* Row2 = new QHBoxLayout;
    Row2->addWidget(new QLabel(QStringLiteral("Dabei einen Abstand von jeweils "), this));
    FIAbstand = new TFloatInput(this);
    FIAbstand->setObjectName(QStringLiteral("FIAbstand"));
    FIAbstand->setFixedSize(70, 22);
    Row2->addWidget(FIAbstand);
    Row2->addWidget(new QLabel(QStringLiteral("mm einhalten."), this));
    Row2->addStretch();
    Column->addLayout(Row2);
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch();
    BtnOK = new QPushButton(QStringLiteral("OK"), this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->setDefault(true);
    BtnCancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    Buttons->addWidget(BtnOK);
    Buttons->addWidget(BtnCancel);
    Column->addLayout(Buttons);

    // The limits set here, 1 to 9 copies and a gap of 0 to 50 mm, are the ones OkClick reads back
    // for its check and its message.
    IIKopien->SetMin(1);
    IIKopien->SetMax(9);
    IIKopien->SetValue(1);
    FIAbstand->SetMin(0);
    FIAbstand->SetMax(50);
    FIAbstand->SetIncrement(1);
    FIAbstand->SetPrecision(1);
    // FormCreate: 3 mm.
    FIAbstand->SetValue(3);
    // The casts give the braced list one common type, as the two inputs are of different classes.
    for (TCustomInput* I : {static_cast<TCustomInput*>(IIKopien), static_cast<TCustomInput*>(FIAbstand)}) {
        I->SetWrap(false);
        I->SetSoundOnError(sndNone);
        I->SetAutoRange(false);
        I->SetShowScrollbar(false);
        I->SetCancelButton(BtnCancel);
        I->OnRangeError = [this](QObject* Sender, const QString& Min, const QString& Max, const QString&) {
            RangeError(Sender, Min, Max);
        };
    }
    // Each call links just two widgets, so each one has to begin with the widget the previous one
    // ended with; otherwise the chain breaks.
    setTabOrder(RBHorizontal, RBVertikal);
    setTabOrder(RBVertikal, BtnOK);
    setTabOrder(BtnOK, BtnCancel);
    setTabOrder(BtnCancel, IIKopien->Edit());
    setTabOrder(IIKopien->Edit(), FIAbstand->Edit());

    MsgRangeError = NewRangeInfoDialog(this);
    // The two %s are filled in order from RangeError's list: minimum first, maximum second.
    MsgRangeError->Info = {QStringLiteral("Der eingegebene Wert muss"), QStringLiteral("zwischen %s und %s liegen!")};
    MsgRangeError->Position = poActiveCenter;

    connect(BtnOK, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] {
        // The input being edited is dealt with before closing, since the dialog lives on and will
        // be shown again.
        CancelActiveInput(focusWidget());
        reject();
    });
}

// Defined here, where TExtDialog is a complete type; the header only declares it, which is not
// enough for the unique_ptr.
TDlgKlonen::~TDlgKlonen() = default;

TDlgKlonen* TDlgKlonen::Instance(QWidget* Parent)
{
    // Parent counts only when a dialog is made. If the parent deletes the dialog, the QPointer
    // turns null and the next call makes a new one.
    static QPointer<TDlgKlonen> Dlg;
    if (!Dlg)
        Dlg = new TDlgKlonen(Parent);
    return Dlg;
}

void TDlgKlonen::RangeError(QObject*, const QString& MinValue, const QString& MaxValue)
{
    MsgRangeError->ExecuteParams(QStringList{MinValue, MaxValue});
}

void TDlgKlonen::OkClick()
{
    // The typed value first: one out of range keeps the dialog open with the message.
    if (!CommitActiveInput(focusWidget()))
        return;
    // Both values are checked, not just the one being edited. The dialog stays open at the first
    // one out of range.
    if (IIKopien->Value() < IIKopien->Min() || IIKopien->Value() > IIKopien->Max()) {
        RangeError(IIKopien, QString::number(IIKopien->Min()), QString::number(IIKopien->Max()));
        return;
    }
    if (FIAbstand->Value() < FIAbstand->Min() || FIAbstand->Value() > FIAbstand->Max()) {
        RangeError(FIAbstand, QLocale().toString(FIAbstand->Min(), 'f', 1), QLocale().toString(FIAbstand->Max(), 'f', 1));
        return;
    }
    accept();
}

bool TDlgKlonen::Execute()
{
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
    if (exec() != QDialog::Accepted)
        return false;
    // Rounded rather than cut off, so a product that lands just below 25 still gives 25. A gap of
    // 2.5 mm becomes 25 and the range is 0 to 500.
    Abstand = int32_t(std::nearbyint(FIAbstand->Value() * 10));
    Kopien = IIKopien->Value();
    Horizontal = RBHorizontal->isChecked();
    return true;
}
