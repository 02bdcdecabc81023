#include "properties/EditTextPath.h"

#include "foundation/HelpContexts.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "properties/FeldDlgBasis.h"
#include "properties/FrameLayout.h"
#include "properties/TextPfadTypBox.h"
#include "shapes/GdiPExtDraw.h"
#include "shapes/GdiPExtShapeFormNames.h"
#include "text/TextInfo.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtCore/QLocale>
#include <QtWidgets/QLabel>

// ---------------------------------------------------------------- shared

TFrmEditTextBase::TFrmEditTextBase(QWidget* Parent, const QString& Caption, const QString& Label,
                                   int32_t HelpTopic)
    : QWidget(Parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      FHelpTopic(HelpTopic)
{
    setWindowTitle(Caption);
    setFixedSize(ScaleDpi(444), ScaleDpi(111));
    // The hint may take two lines.
    QLabel* hint = MakeLabel(this, Label, 8, 2, 428);
    hint->setWordWrap(true);
    hint->setGeometry(Scaled(8, 2, 428, 30));
    FBtnUebernehmen = AddButton(QStringLiteral("Übernehmen"), QStringLiteral("Übernehmen und\r\nFenster schließen"),
                                8, 86, 120);
    FBtnVerwerfen = AddButton(QStringLiteral("Verwerfen"), QStringLiteral("Verwerfen und\r\nFenster schließen"),
                              132, 86, 120);
    FBtnHilfe = AddButton(QStringLiteral("Hilfe"), QStringLiteral("Hilfe"), 376, 86, 60);
    FBtnUebernehmen->OnClick = [this](QObject*) { Uebernehmen(); };
    FBtnVerwerfen->OnClick = [this](QObject*) { Verwerfen(); };
    FBtnHilfe->OnClick = [this](QObject*) {
        if (TFeldDlgBasis::ShowHelpTopic)
            TFeldDlgBasis::ShowHelpTopic(FHelpTopic);
    };
}

TImgSpeedBtn* TFrmEditTextBase::AddButton(const QString& Caption, const QString& Hint, int32_t X, int32_t Y,
                                          int32_t W)
{
    auto* button = new TImgSpeedBtn(this);
    button->SetCaption(Caption);
    button->setToolTip(QString(Hint).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    button->setGeometry(Scaled(X, Y, W, 22));
    return button;
}

void TFrmEditTextBase::Open()
{
    FRequestedPos = OnPlace ? OnPlace() : pos();
    move(FRequestedPos);
    show();
    raise();
}

void TFrmEditTextBase::Repaint()
{
    if (OnRepaint)
        OnRepaint();
}

void TFrmEditTextBase::hideEvent(QHideEvent* Event)
{
    QWidget::hideEvent(Event);
    if (!Event->spontaneous() && OnHidden)
        OnHidden();
}

void TFrmEditTextBase::closeEvent(QCloseEvent* Event)
{
    // Only the two buttons leave the editor.
    Event->ignore();
}

// ---------------------------------------------------------------- text path

TFrmEditTextPath::TFrmEditTextPath(QWidget* Parent)
    : TFrmEditTextBase(Parent, QStringLiteral("Verlauf des geschwungenen Textes bearbeiten:"),
                       QStringLiteral("Mit der Maus können die Anker- und Kontrollpunkte verschoben werden."),
                       HelpCtx::TextPfad)
{
    setObjectName(QStringLiteral("FrmEditTextPath"));
    MakeLabel(this, QStringLiteral("Der Verlauf des Textes wird bestimmt durch:"), 8, 32, 300);
    FCBTextPfadTyp = new TDataComboBox(this);
    FCBTextPfadTyp->setGeometry(Scaled(8, 48, 320, 22));
    SetupTextPfadTypBox(
        FCBTextPfadTyp, [this] { return FOrgTextInfo ? int32_t(FOrgTextInfo->CurvePts().size()) : 0; },
        [](TTextPfadTyp Typ) { return Typ >= tptKurve && Typ <= tptBezier7; });
    FPnAnkerpunkte = new TPelPanel(this);
    FPnAnkerpunkte->SetBevelOuter(bvNone);
    FPnAnkerpunkte->setGeometry(Scaled(336, 46, 100, 26));
    const auto tool = [this](const QString& Caption, const QString& Hint, int32_t X, int32_t Group) {
        auto* button = new TImgSpeedBtn(FPnAnkerpunkte);
        button->SetCaption(Caption);
        button->setToolTip(QString(Hint).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        button->setGeometry(Scaled(X, 2, 44, 22));
        button->SetGroupIndex(Group);
        button->SetAllowAllUp(true);
        return button;
    };
    FBtnPointAdd = tool(QStringLiteral("+"), QStringLiteral("Fügt einen neuen Kontrollpunkt ein.\r\n(<Umschalttaste> + Mausklick)"), 0, 1);
    FBtnPointDel = tool(QStringLiteral("−"), QStringLiteral("Löscht den angeklickten Kontrollpunkt\r\n(<Strg-/Ctrl-Taste> + Mausklick)"), 50, 2);
    FCBRotateChars = new TMyCheckBox(this);
    FCBRotateChars->setText(QStringLiteral("Zeichen werden entsprechend dem Pfadverlauf gedreht"));
    FCBRotateChars->setGeometry(Scaled(8, 70, 428, 16));

    FCBTextPfadTyp->OnChange = [this](QObject*) {
        if (FUpdating || !FOrgTextInfo)
            return;
        FOrgTextInfo->SetTextPfadTyp(TTextPfadTyp(FCBTextPfadTyp->Value()));
        UpdatePoints();
        Repaint();
    };
    QObject::connect(FCBRotateChars, &QCheckBox::clicked, this, [this] {
        if (FUpdating || !FOrgTextInfo)
            return;
        FOrgTextInfo->SetRotateChars(FCBRotateChars->isChecked());
        Repaint();
    });
    FBtnPointAdd->OnClick = [this](QObject*) { SetTool(FBtnPointAdd, FBtnPointAdd->Down()); };
    FBtnPointDel->OnClick = [this](QObject*) { SetTool(FBtnPointDel, FBtnPointDel->Down()); };

    // Key preview: Shift and Ctrl work the point tools wherever the focus lies in the window.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

TFrmEditTextPath::~TFrmEditTextPath() = default;

void TFrmEditTextPath::ShowForm(TTextInfo* TextInfo)
{
    FOrgTextInfo = TextInfo;
    FOldTextInfo = TextInfo ? std::make_unique<TTextInfo>(TextInfo) : nullptr;
    {
        FUpdating = true;
        FBtnPointAdd->SetDown(false);
        FBtnPointDel->SetDown(false);
        if (TextInfo) {
            FCBTextPfadTyp->SetValue(TextInfo->TextPfadTyp());
            FCBRotateChars->setChecked(TextInfo->RotateChars());
        }
        UpdatePoints();
        FUpdating = false;
    }
    Open();
}

bool TFrmEditTextPath::AddPointDown() const
{
    return FBtnPointAdd->Down();
}

bool TFrmEditTextPath::DelPointDown() const
{
    return FBtnPointDel->Down();
}

void TFrmEditTextPath::PointEdited(bool Added)
{
    (Added ? FBtnPointAdd : FBtnPointDel)->SetDown(false);
    FCBTextPfadTyp->update();
}

void TFrmEditTextPath::UpdatePoints()
{
    const bool kurve = FOrgTextInfo && FOrgTextInfo->TextPfadTyp() == tptKurve;
    FPnAnkerpunkte->SetEnabled(kurve);
    if (!kurve) {
        FBtnPointAdd->SetDown(false);
        FBtnPointDel->SetDown(false);
    }
}

void TFrmEditTextPath::SetTool(TImgSpeedBtn* Button, bool Down)
{
    if (Down && !FPnAnkerpunkte->Enabled())
        return;
    Button->SetDown(Down);
    if (Down)
        (Button == FBtnPointAdd ? FBtnPointDel : FBtnPointAdd)->SetDown(false);
    if (OnToolChanged)
        OnToolChanged();
}

bool TFrmEditTextPath::eventFilter(QObject* Watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(e);
        const bool press = e->type() == QEvent::KeyPress;
        if (!key->isAutoRepeat()) {
            if (key->key() == Qt::Key_Shift) {
                if (press != FBtnPointAdd->Down())
                    SetTool(FBtnPointAdd, press);
            } else if (key->key() == Qt::Key_Control && !(press && (key->modifiers() & Qt::ShiftModifier))) {
                if (press != FBtnPointDel->Down())
                    SetTool(FBtnPointDel, press);
            }
        }
    }
    return TFrmEditTextBase::eventFilter(Watched, e);
}

void TFrmEditTextPath::Uebernehmen()
{
    if (OnModified)
        OnModified();
    if (OnApplied && FOrgTextInfo)
        OnApplied(FOrgTextInfo);
    FOldTextInfo.reset();
    hide();
}

void TFrmEditTextPath::Verwerfen()
{
    if (FOrgTextInfo && FOldTextInfo)
        FOrgTextInfo->Assign(FOldTextInfo.get());
    FOldTextInfo.reset();
    hide();
}

// ---------------------------------------------------------------- text rectangle

TFrmEditTextRect::TFrmEditTextRect(QWidget* Parent)
    : TFrmEditTextBase(
          Parent, QStringLiteral("Ausgaberechteck für die Textausgabe bearbeiten:"),
          QStringLiteral("Die (roten) Ränder des Ausgaberechtecks können mit der Maus verschoben werden."),
          HelpCtx::TextRechteck)
{
    setObjectName(QStringLiteral("FrmEditTextRect"));
    struct TRectButton
    {
        const char* Caption;
        const char* Hint;
        void (TGPExtPolygons::*Apply)();
        int32_t X, W;
    };
    static const TRectButton buttons[] = {
        {"◀", "Verschiebt den linken Rand\r\nauf den Rand des Standard-Rechtecks.", &TGPExtPolygons::TextRectToLeft, 8, 24},
        {"▲", "Verschiebt den oberen Rand\r\nauf den Rand des Standard-Rechtecks.", &TGPExtPolygons::TextRectToTop, 34, 24},
        {"▼", "Verschiebt den unteren Rand\r\nauf den Rand des Standard-Rechtecks.", &TGPExtPolygons::TextRectToBottom, 60, 24},
        {"▶", "Verschiebt den rechten Rand\r\nauf den Rand des Standard-Rechtecks.", &TGPExtPolygons::TextRectToRight, 86, 24},
        {"✛", "Zentriert das Ausgaberechteck\r\ninnerhalb des Standard-Rechtecks.", &TGPExtPolygons::TextRectCenter, 116, 24},
        {"↔", "Zentriert das Ausgaberechteck horizontal\r\ninnerhalb des Standard-Rechtecks.", &TGPExtPolygons::TextRectCenterH, 142, 24},
        {"↕", "Zentriert das Ausgaberechteck vertikal\r\ninnerhalb des Standard-Rechtecks.", &TGPExtPolygons::TextRectCenterV, 168, 24},
        {"Standard-Rechteck", "Setzt das Ausgaberechteck\r\nauf das Standard-Rechteck", &TGPExtPolygons::TextRectStandard, 198, 118},
        {"Äußerer Objektrand", "Setzt das Ausgaberechteck\r\nauf die Objektränder.", &TGPExtPolygons::TextRectOuter, 320, 118},
    };
    int32_t index = 0;
    for (const TRectButton& b : buttons) {
        TImgSpeedBtn* button = AddButton(QString::fromUtf8(b.Caption), QString::fromUtf8(b.Hint), b.X, 36, b.W);
        const auto apply = b.Apply;
        const bool standard = apply == &TGPExtPolygons::TextRectStandard;
        button->OnClick = [this, apply, standard](QObject*) {
            if (!FPolygons)
                return;
            (FPolygons->*apply)();
            FPolygons->SetStandardTR(standard);
            Repaint();
        };
        FButtons[index++] = button;
    }
    FLbShapeName = MakeLabel(this, QString(), 8, 64, 300);
    FBtnCopy = AddButton(QStringLiteral("Kopieren"), QStringLiteral("Kopieren"), 376, 60, 60);
    FBtnCopy->OnClick = [this](QObject*) {
        if (FPolygons)
            QGuiApplication::clipboard()->setText(InnerRectStatement());
    };
    FLbShapeName->hide();
    FBtnCopy->hide();
}

void TFrmEditTextRect::ShowForm(TGPExtPolygons* Polygons, bool DeveloperMode)
{
    FPolygons = Polygons;
    if (Polygons) {
        FOldTextRect = Polygons->TextRect();
        FOldStandard = Polygons->StandardTR();
        FLbShapeName->setText(ShapeFormName(Polygons->ClipForm()));
    }
    FLbShapeName->setVisible(DeveloperMode);
    FBtnCopy->setVisible(DeveloperMode);
    Open();
}

QString TFrmEditTextRect::InnerRectStatement() const
{
    const TGPRectF r = FPolygons ? FPolygons->GetTextRect(TGPRectF{0, 0, 1, 1}) : TGPRectF{};
    const QLocale locale;
    const auto number = [&locale](float Value) { return locale.toString(double(Value), 'f', 3); };
    QString text = QStringLiteral("FInnerRect := MakeRectF(%1|%2|%3|%4);")
                       .arg(number(r.X), number(r.Y), number(r.Width), number(r.Height));
    text.replace(QLatin1Char(','), QLatin1Char('.')).replace(QLatin1Char('|'), QLatin1Char(','));
    return text + QLatin1Char('\n');
}

void TFrmEditTextRect::Uebernehmen()
{
    if (OnModified)
        OnModified();
    hide();
}

void TFrmEditTextRect::Verwerfen()
{
    if (FPolygons) {
        FPolygons->SetTextRect(FOldTextRect);
        FPolygons->SetStandardTR(FOldStandard);
    }
    hide();
}
