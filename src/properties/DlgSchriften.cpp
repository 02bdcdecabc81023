/*
 * Lets the user choose font family, size, colour and style in one reusable form. Each Execute
 * overload loads its own kind of font data into the controls, hands over to DoExecute for the
 * modal run and writes back on acceptance; a cancelled run changes nothing in the caller's data.
 * SelectFamily finds out which styles a family has, and TestStyle checks the chosen one against
 * them, enables the accept button and sets the FVorschau fields that the preview draws from.
 * FFilling marks changes made by the code, so that the handlers for list and preview text ignore
 * them. Styles are numbers throughout: 1 for bold plus 2 for italic.
 */
#include "properties/DlgSchriften.h"

#include "controls/DlgColors.h"
#include "fills/ui/ColorStuff.h"
#include "foundation/Basics.h"
#include "foundation/HelpContexts.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "graphics/GdiPStuff_FontInfo.h"
#include "properties/DlgResults.h"
#include "properties/FontListDraw.h"
#include "properties/FrameLayout.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include <array>

namespace {
constexpr int32_t FormWidth = 640;
constexpr int32_t FormHeight = 609;
// The samples' face, in pixels at 96 dpi.
constexpr int32_t SamplePixels = 10;

const QString CharSample =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXZY\r\nabcdefghijklmnopqrstuvwxyz\r\nÄÖÜ äöüß 0123456789\r\n"
                   "@€°!\"§$%&/()=?`^{}[]\\´*+~'#<>|,.;:-_\r\n¡¿¢£¤¥¦©®™»«±×÷¹²³¼½‰¾\r\n"
                   "ÀÁÂÃÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕØÙÚÛÝŸŒÞŠ\r\nàáâãåæçèéêëìíîïðñòóôõøùúûýÿœþš");
const QString DefaultPreview =
    QStringLiteral("Zwölf Boxkämpfer jagen Viktor quer über den großen Sylter Deich.");

const std::array<const char*, 7> ClassCaptions = {
    "Ohne Angabe",
    "mit Serifen (Serif / Roman)",
    "ohne Serifen (Sans-serif / Swiss)",
    "dicktengleich (Monospace / Modern)",
    "schreibschriftartig (Cursive / Script)",
    "ungewöhnlich (Fantasy / Decorative)",
    "Symbolschriftarten",
};

QString StyleMessageName(int32_t Style)
{
    switch (Style) {
    case 1:
        return QStringLiteral("Fett");
    case 2:
        return QStringLiteral("Kursiv");
    case 3:
        return QStringLiteral("Fett kursiv");
    default:
        return QStringLiteral("Normal");
    }
}

QString Lines(const QString& Text)
{
    QString s = Text;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

// Bit 1 of Style gives bold and bit 2 italic, so 3 gives both and 0 a regular face. Pixels is
// raised to at least 1 because Qt refuses a pixel size of 0 or less.
QFont StyledFont(const QString& Family, int32_t Style, int32_t Pixels)
{
    QFont f(Family);
    f.setPixelSize(std::max(1, Pixels));
    f.setBold(Style & 1);
    f.setItalic(Style & 2);
    return f;
}

TDlgSchriften* SchriftenDialog = nullptr;

// Runs while the application object is being destroyed, since a widget must not outlive it. If the
// dialog is already gone, the pointer is null and the delete does nothing.
void FreeSchriftenDialog()
{
    delete SchriftenDialog;
    SchriftenDialog = nullptr;
}

} // namespace

// The sample of one style.
class TDlgSchriften::TStyleSample : public QWidget
{
public:
    TStyleSample(TDlgSchriften* Dialog, int32_t Style, QWidget* Parent)
        : QWidget(Parent), FDialog(Dialog), FStyle(Style)
    {}

    QFont SampleFont() const { return StyledFont(FDialog->FamilyName(), FStyle, ScaleDpi(SamplePixels)); }

    // Sizes the widget to its text so that the scroll area around it can scroll. The extra 10
    // pixels hold the 3 pixel margin that paintEvent keeps on each side, plus a little slack. It
    // has to run again after each change of family, because SampleFont reads the current one.
    void Measure()
    {
        const QRect r =
            QFontMetrics(SampleFont()).boundingRect(QRect(0, 0, 10000, 10000), 0, Lines(CharSample));
        resize(r.width() + 10, r.height() + 10);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), ColorOf(clBtnFace));
        p.fillRect(rect().adjusted(2, 2, -2, -2), Qt::white);
        p.setFont(SampleFont());
        p.setPen(Qt::black);
        p.drawText(rect().adjusted(3, 3, -3, -3), Qt::AlignLeft | Qt::AlignTop, Lines(CharSample));
    }

private:
    TDlgSchriften* FDialog;
    int32_t FStyle;
};

// The preview of the chosen face, or the red message for a style the face lacks.
class TDlgSchriften::TPreview : public QWidget
{
public:
    explicit TPreview(TDlgSchriften* Dialog, QWidget* Parent) : QWidget(Parent), FDialog(Dialog) {}

    QFont PreviewFont() const
    {
        // the point size as tenths of a millimetre, halved, gives the face's pixels
        const int32_t pixels = int32_t(std::nearbyint(FDialog->VorschauSize() * 254 / 72 / 2));
        // The message about a lacking style is set in regular Arial, not in the face that it
        // complains about.
        if (FDialog->WrongStyle())
            return StyledFont(QStringLiteral("Arial"), 0, ScaleDpi(pixels));
        return StyledFont(FDialog->FamilyName(), FDialog->VorschauStyle(), ScaleDpi(pixels));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), ColorOf(clBtnFace));
        p.fillRect(rect().adjusted(2, 2, -2, -2), Qt::white);
        p.setFont(PreviewFont());
        p.setPen(FDialog->WrongStyle() ? QColor::fromRgba(0xFFFF0000) : QColor(Qt::black));
        p.drawText(rect().adjusted(3, 3, -3, -3), Qt::AlignCenter | Qt::TextWordWrap,
                   Lines(FDialog->VorschauText()));
    }

private:
    TDlgSchriften* FDialog;
};

TDlgSchriften* TDlgSchriften::Instance()
{
    if (!SchriftenDialog) {
        SchriftenDialog = new TDlgSchriften();
        // Registered once for each form created, so that the form is deleted together with the
        // application.
        qAddPostRoutine(FreeSchriftenDialog);
    }
    return SchriftenDialog;
}

TDlgSchriften::TDlgSchriften() : QDialog(nullptr)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setProperty("HelpContext", HelpCtx::Schriften);
    setFixedSize(ScaleDpi(FormWidth), ScaleDpi(FormHeight));

    auto* l1 = new QLabel(QStringLiteral("Schriftart:"), this);
    l1->setGeometry(Scaled(12, 8, 200, 18));
    FCBFontname = new TDataComboBox(this);
    FCBFontname->SetStyle(csOwnerDrawFixed);
    FCBFontname->SetItemHeight(24);
    FCBFontname->setMaxVisibleItems(16);
    FCBFontname->setGeometry(Scaled(12, 28, 330, 30));
    FCBFontname->OnDrawItem = [this](QWidget*, int32_t Index, const TRect& Rect, TOwnerDrawState State) {
        DrawFontItem(Index, Rect, State);
    };
    // RefillFontList changes the list and its selection under FFilling; without the test that
    // would count as a choice by the user.
    FCBFontname->OnChange = [this](QObject*) {
        if (!FFilling)
            SelectFamily(FCBFontname->Text());
    };

    auto* l2 = new QLabel(QStringLiteral("Größe in Pt:"), this);
    l2->setGeometry(Scaled(354, 8, 100, 18));
    FFIFontSize = new TFloatInput(this);
    FFIFontSize->SetMin(4);
    FFIFontSize->SetMax(1500);
    FFIFontSize->SetIncrement(1);
    FFIFontSize->SetPrecision(1);
    FFIFontSize->setGeometry(Scaled(354, 30, 96, 24));
    FFIFontSize->OnChangeValue = [this](QObject*) { TestStyle(); };
    FFIFontSize->OnRangeError = [this](QObject*, const QString& Min, const QString& Max, const QString&) {
        ShowRangeError(this, Min, Max);
    };
    auto* l3 = new QLabel(QStringLiteral("Farbe:"), this);
    l3->setGeometry(Scaled(462, 8, 100, 18));
    FCBFontColor = new TPelColorBox(this);
    FCBFontColor->setGeometry(Scaled(462, 26, 166, 30));
    // The colour dialog gets Color and Alpha by reference, and its result tells the box whether
    // they changed.
    FCBFontColor->OnBtnClick = [](QObject* Sender, TColor& Color, uint8_t& Alpha, bool& Changed) {
        Changed = TDlgColors::Execute(Color, Alpha, static_cast<QWidget*>(Sender)->window());
    };

    FGBFontFamilies = new QGroupBox(QStringLiteral("Schriftklassen in Aufklappliste \"Schriftart\":"), this);
    FGBFontFamilies->setGeometry(Scaled(12, 64, 616, 112));
    // The class value is also the index into ClassCaptions and FClassBoxes. Classes 0 to 3 fill
    // the left column and the rest the right one: class 5 gets column 1 and row 1, so its icon
    // stands at 314, 43.
    for (int32_t c = fcDontCare; c <= fcSymbol; ++c) {
        const int32_t col = c < 4 ? 0 : 1;
        const int32_t row = c < 4 ? c : c - 4;
        auto* icon = new QLabel(FGBFontFamilies);
        icon->setPixmap(FontClassIcon(TFontClass(c)));
        icon->setGeometry(Scaled(10 + col * 304, 22 + row * 21, 16, 16));
        auto* box = new TMyCheckBox(FGBFontFamilies);
        box->setText(QString::fromUtf8(ClassCaptions[size_t(c)]));
        box->setGeometry(Scaled(32 + col * 304, 20 + row * 21, 270, 20));
        // Only a click by the user sends this signal, so SetFamilyChecks can set the boxes without
        // refilling the list each time.
        QObject::connect(box, &QCheckBox::clicked, this, [this, c] { ClassBoxClick(TFontClass(c)); });
        FClassBoxes[size_t(c)] = box;
    }
    FBtnAllFamilies = new TImgButton(FGBFontFamilies);
    FBtnAllFamilies->SetCaption(QStringLiteral("Alle Schriftklassen anzeigen"));
    FBtnAllFamilies->setGeometry(Scaled(336, 78, 270, 26));
    QObject::connect(FBtnAllFamilies, &QPushButton::clicked, this, [this] { BtnAllFamiliesClick(); });

    auto* styleGroup = new QButtonGroup(this);
    const std::array<const char*, 4> styleCaptions = {"Normal:", "Fett:", "Kursiv:", "Fett Kursiv:"};
    // by style value: regular and italic above, bold and bold italic below
    const std::array<QPoint, 4> places = {QPoint(12, 182), QPoint(12, 310), QPoint(322, 182),
                                          QPoint(322, 310)};
    // Captions, places, buttons, scroll boxes and samples all share the style value as index: 0
    // regular, 1 bold, 2 italic, 3 both. Their order must stay the same in all of them.
    std::array<TMyRadioButton*, 4> radios{};
    for (int32_t s = 0; s < 4; ++s) {
        const QPoint at = places[size_t(s)];
        auto* rb = new TMyRadioButton(this);
        rb->setText(QString::fromUtf8(styleCaptions[size_t(s)]));
        rb->setProperty("HelpContext", HelpCtx::Schnitte);
        rb->setGeometry(Scaled(at.x(), at.y(), 290, 20));
        styleGroup->addButton(rb, s);
        QObject::connect(rb, &QRadioButton::clicked, this, [this] { TestStyle(); });
        radios[size_t(s)] = rb;
        auto* box = new QScrollArea(this);
        box->setGeometry(Scaled(at.x(), at.y() + 20, 306, 104));
        // The sample keeps the size that Measure gives it, and the box scrolls when that is larger
        // than the view.
        box->setWidgetResizable(false);
        box->setBackgroundRole(QPalette::Button);
        auto* sample = new TStyleSample(this, s, box);
        box->setWidget(sample);
        FStyleBoxes[size_t(s)] = box;
        FSamples[size_t(s)] = sample;
    }
    // The named buttons follow the style values, so index 1 is bold and 2 is italic.
    FRBNormal = radios[0];
    FRBFett = radios[1];
    FRBKursiv = radios[2];
    FRBFettKursiv = radios[3];

    FGBVorschau = new QGroupBox(QStringLiteral("Vorschau:   "), this);
    FGBVorschau->setGeometry(Scaled(12, 436, 616, 126));
    FSBVorschau = new QScrollArea(FGBVorschau);
    FSBVorschau->setGeometry(Scaled(8, 20, 600, 72));
    FSBVorschau->setWidgetResizable(false);
    FPBVorschau = new TPreview(this, FSBVorschau);
    FSBVorschau->setWidget(FPBVorschau);
    FPEVorschau = new QLineEdit(FGBVorschau);
    FPEVorschau->setPlaceholderText(QStringLiteral("Geben Sie hier einen anderen Text für die Vorschau ein"));
    FPEVorschau->setGeometry(Scaled(8, 96, 600, 24));
    // textChanged is also sent by setText, so DoExecute sets FFilling while it puts in the
    // caller's text.
    QObject::connect(FPEVorschau, &QLineEdit::textChanged, this, [this] {
        if (!FFilling)
            TestStyle();
    });

    FImgButton1 = new TImgButton(this);
    FImgButton1->SetKind(bkHelp);
    FImgButton1->SetCaption(QStringLiteral("Hilfe"));
    FImgButton1->setGeometry(Scaled(12, 570, 110, 30));
    FBtnOK = new TImgButton(this);
    FBtnOK->SetKind(bkYes);
    FBtnOK->SetCaption(QStringLiteral("Übernehmen"));
    FBtnOK->SetDefault(true);
    FBtnOK->ModalResult = mrDlgYes;
    FBtnOK->setGeometry(Scaled(382, 570, 120, 30));
    QObject::connect(FBtnOK, &QPushButton::clicked, this, [this] { done(mrDlgYes); });
    FBtnCancel = new TImgButton(this);
    FBtnCancel->SetKind(bkNo);
    FBtnCancel->SetCaption(QStringLiteral("Verwerfen"));
    FBtnCancel->Cancel = true;
    FBtnCancel->ModalResult = mrDlgNo;
    FBtnCancel->setGeometry(Scaled(508, 570, 120, 30));
    QObject::connect(FBtnCancel, &QPushButton::clicked, this, [this] { done(mrDlgNo); });
}

TDlgSchriften::~TDlgSchriften()
{
    // Clearing the pointer lets Instance build a new form and keeps FreeSchriftenDialog from
    // deleting this one twice.
    if (SchriftenDialog == this)
        SchriftenDialog = nullptr;
}

// Any value outside 0 to 3, such as the -1 of ChosenStyle, counts as not offered.
bool TDlgSchriften::StyleOffered(int32_t Style) const
{
    switch (Style) {
    case 0:
        return FStyleRegular;
    case 1:
        return FStyleBold;
    case 2:
        return FStyleItalic;
    case 3:
        return FStyleBoldItalic;
    default:
        return false;
    }
}

// Returns -1 when no button is checked, which is how a mixed style is shown. Callers have to
// handle that before using the value as bits.
int32_t TDlgSchriften::ChosenStyle() const
{
    if (FRBNormal->isChecked())
        return 0;
    if (FRBKursiv->isChecked())
        return 2;
    if (FRBFett->isChecked())
        return 1;
    if (FRBFettKursiv->isChecked())
        return 3;
    return -1;
}

// Checks the button of the given style, or none for -1. An exclusive group does not let its
// checked button be unchecked, so exclusivity is lifted for the loop and then restored. No clicked
// signal comes from this, so TestStyle does not run here; DoExecute reaches it later through
// SelectFamily.
void TDlgSchriften::SelectStyleButton(int32_t Style)
{
    const std::array<TMyRadioButton*, 4> radios = {FRBNormal, FRBFett, FRBKursiv, FRBFettKursiv};
    QButtonGroup* group = FRBNormal->group();
    group->setExclusive(false);
    for (int32_t s = 0; s < 4; ++s)
        radios[size_t(s)]->setChecked(s == Style);
    group->setExclusive(true);
}

namespace {

// A caller without a title of its own gets the plain one, never the program's name alone.
QString FontDialogTitle(const QString& DlgTitle)
{
    return DlgTitle.isEmpty() ? QStringLiteral("Schrift auswählen:") : DlgTitle;
}

} // namespace

bool TDlgSchriften::Execute(const QString& DlgTitle, TGPFontInfo* FontInfo, const QString& Text)
{
    TDlgSchriften* dlg = Instance();
    dlg->setWindowTitle(FontDialogTitle(DlgTitle));
    // One font always has a size, so the field may not be left blank here; the other overload
    // allows it.
    dlg->FFIFontSize->SetBlankAllowed(false);
    dlg->FFIFontSize->SetValue(FontInfo->Size());
    dlg->FCBFontColor->SetGPColor(FontInfo->Color());
    // Keeps the bold and italic bits only, so an underlined bold font selects the bold button.
    dlg->SelectStyleButton(FontInfo->Style() & 3);
    if (!dlg->DoExecute(FontInfo->Name(), Text))
        return false;
    // underline and strike-out are not offered here and are cleared
    FontInfo->SetStyle(TFontStyles(std::max(0, dlg->ChosenStyle())));
    FontInfo->SetColor(dlg->FCBFontColor->GetGPColor());
    FontInfo->SetSize(float(dlg->FFIFontSize->Value()));
    FontInfo->SetName(dlg->FFamilyName);
    return true;
}

// Edits attributes that may be mixed over a text. Whatever has no single value starts out blank or
// unchecked, and whatever is still blank on acceptance is not written back, so that the
// differences in the text survive.
bool TDlgSchriften::Execute(const QString& DlgTitle, TFormTextAttributesIntf* TextAttributes,
                            const QString& Text)
{
    TDlgSchriften* dlg = Instance();
    dlg->setWindowTitle(FontDialogTitle(DlgTitle));
    dlg->FFIFontSize->SetBlankAllowed(true);
    const double size = TextAttributes->FontSize();
    // A size that is not a number shows as an empty field, which later leaves the sizes alone.
    if (std::isnan(size))
        dlg->FFIFontSize->SetText(QString());
    else
        dlg->FFIFontSize->SetValue(size);
    dlg->FCBFontColor->SetGPColor(TextAttributes->FontColor());
    const TFormTextSwitch bold = TextAttributes->Bold();
    const TFormTextSwitch italic = TextAttributes->Italic();
    // One button stands for bold and italic together, so if either is mixed none is checked.
    // Otherwise bold on and italic off gives 1, and both on gives 3.
    if (bold == ftsMixed || italic == ftsMixed)
        dlg->SelectStyleButton(-1);
    else
        dlg->SelectStyleButton((bold == ftsOn ? 1 : 0) | (italic == ftsOn ? 2 : 0));
    if (!dlg->DoExecute(TextAttributes->FontName(), Text))
        return false;

    // The changes are bracketed as one update. There must be no return before EndUpdate.
    TextAttributes->BeginUpdate();
    const QString name = dlg->FCBFontname->Text();
    if (!name.isEmpty())
        TextAttributes->SetFontName(name);
    if (!dlg->FFIFontSize->Text().trimmed().isEmpty())
        TextAttributes->SetFontSize(dlg->FFIFontSize->Value());
    const ARGB color = dlg->FCBFontColor->GetGPColor();
    // The colour 0x00FFFFFF is not written back, so the text keeps its own colours.
    if (color != 0x00FFFFFF)
        TextAttributes->SetFontColor(color);
    const int32_t style = dlg->ChosenStyle();
    // With no button checked, bold and italic both stay as they were. A checked button sets both
    // of them, so "Fett" also switches italic off.
    if (style >= 0) {
        TextAttributes->SetBold(style & 1);
        TextAttributes->SetItalic(style & 2);
    }
    TextAttributes->EndUpdate();
    return true;
}

// Finishes loading the form and runs it; the caller must have set size, colour and style button
// before. The preview text goes in first because SelectFamily leads to TestStyle, which reads it,
// and the list comes last because it is filled around FFamilyName.
bool TDlgSchriften::DoExecute(const QString& FamilyName, const QString& Text)
{
    const TFontDatabase& db = FontDatabase();
    // An empty class filter starts with the class of the given family. A filter from an earlier
    // run is kept, since the form lives on between calls.
    if (FFontFamilies == 0)
        FFontFamilies = FontClassBit(db.FontClass(FamilyName));
    {
        // The old value is put back instead of false, so that an outer fill in progress would stay
        // marked.
        bool old = FFilling;
        FFilling = true;
        FPEVorschau->setText(Text);
        FFilling = old;
    }
    SetFamilyChecks();
    SelectFamily(FamilyName);
    RefillFontList();

    // Centres the form over the window that is active at the moment; without one the position is
    // left alone.
    if (QWidget* main = QApplication::activeWindow(); main && main != this) {
        const QRect g = main->frameGeometry();
        move(g.center() - QPoint(width() / 2, height() / 2));
    }
    // an empty size input entered takes its minimum, so the focus starts on the list
    FCBFontname->setFocus(Qt::OtherFocusReason);
    return exec() == mrDlgYes;
}

// Makes Name the current family and adapts the form to it. The availability flags have to be set
// before TestStyle, which judges the checked button by them. A checked button is not unchecked
// when its style is lacking; it is only disabled, and TestStyle reports it.
void TDlgSchriften::SelectFamily(const QString& Name)
{
    const TFontDatabase& db = FontDatabase();
    FFamilyName = Name;
    FStyleRegular = db.IsStyleAvailable(Name, 0);
    FStyleItalic = db.IsStyleAvailable(Name, 2);
    FStyleBold = db.IsStyleAvailable(Name, 1);
    FStyleBoldItalic = db.IsStyleAvailable(Name, 3);
    FRBNormal->setEnabled(FStyleRegular);
    FRBKursiv->setEnabled(FStyleItalic);
    FRBFett->setEnabled(FStyleBold);
    FRBFettKursiv->setEnabled(FStyleBoldItalic);
    TestStyle();
    // Samples of styles that the family lacks are hidden, and only the visible ones are measured
    // again.
    for (int32_t s = 0; s < 4; ++s) {
        const bool offered = StyleOffered(s);
        FStyleBoxes[size_t(s)]->setVisible(offered);
        if (offered)
            FSamples[size_t(s)]->Measure();
    }
    LayoutPreview();
}

// Decides between preview and message. If "Fett" is checked and the new family has no bold, the
// accept button is disabled and the preview shows the message until another style or family is
// chosen. No checked button (-1) is not an error and previews as regular.
void TDlgSchriften::TestStyle()
{
    const int32_t style = ChosenStyle();
    FWrongStyle = style >= 0 && !StyleOffered(style);
    FBtnOK->setEnabled(!FWrongStyle);
    if (FWrongStyle) {
        FVorschauText = QStringLiteral("Der Schriftschnitt \"") + StyleMessageName(style) +
                        QStringLiteral("\" ist bei dieser Schrift nicht verfügbar!\r\n") +
                        QStringLiteral("Wählen Sie einen anderen Schriftschnitt aus.");
        FVorschauSize = 10;
        FVorschauStyle = 0;
    } else {
        FVorschauText = FPEVorschau->text().isEmpty() ? DefaultPreview : FPEVorschau->text();
        const double size = FFIFontSize->Value();
        // An empty or non-positive size previews at 10 points; the input itself is not changed.
        FVorschauSize = FFIFontSize->Text().trimmed().isEmpty() || size <= 0 ? 10 : size;
        FVorschauStyle = std::max(0, style);
    }
    LayoutPreview();
}

// Measures the text with the same font that the preview paints with, wrapped at the form's width
// less 30 pixels. The widget is never made smaller than the visible area, so a short text stays
// centred in it and a long one can be scrolled.
void TDlgSchriften::LayoutPreview()
{
    const QFont font = FPBVorschau->PreviewFont();
    const int32_t maxWidth = std::max(1, width() - 30);
    const QRect r = QFontMetrics(font).boundingRect(QRect(0, 0, maxWidth, 100000),
                                                    Qt::AlignCenter | Qt::TextWordWrap, Lines(FVorschauText));
    const QSize client = FSBVorschau->viewport()->size();
    FPBVorschau->resize(std::max(r.width() + 10, client.width()), std::max(r.height() + 10, client.height()));
    FPBVorschau->update();
}

void TDlgSchriften::SetFamilyChecks()
{
    for (int32_t c = fcDontCare; c <= fcSymbol; ++c)
        FClassBoxes[size_t(c)]->setChecked(FFontFamilies & FontClassBit(TFontClass(c)));
}

void TDlgSchriften::RefillFontList()
{
    FFilling = true;
    // The current family goes along and is selected again afterwards, so a change of the class
    // filter does not by itself change the chosen font.
    FillFontList(&FCBFontname->Items(), FFontFamilies, FFamilyName);
    SelectFontListName(FCBFontname, FFamilyName);
    FFilling = false;
}

void TDlgSchriften::ClassBoxClick(TFontClass Class)
{
    // Clicks count only while the form is shown.
    if (!isVisible())
        return;
    // Adds or removes the bit of this one class and leaves the others. The cast is needed because
    // the complement is computed as an int.
    if (FClassBoxes[Class]->isChecked())
        FFontFamilies |= FontClassBit(Class);
    else
        FFontFamilies &= TFontClasses(~FontClassBit(Class));
    RefillFontList();
}

void TDlgSchriften::BtnAllFamiliesClick()
{
    FFontFamilies = AllFontClasses;
    // The boxes do not follow FFontFamilies by themselves, so they are set before the list is
    // filled again.
    SetFamilyChecks();
    RefillFontList();
}

void TDlgSchriften::DrawFontItem(int32_t Index, const TRect& Rect, TOwnerDrawState)
{
    const QRect item(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
    // Leaves 22 pixels free on the left and 2 on the right: at 96 dpi, in an item 300 wide, the
    // text runs from 22 to 298.
    const QRect text(item.left() + ScaleDpi(22), item.top(), item.width() - ScaleDpi(24), item.height());
    DrawFontListItem(FCBFontname, Index, item, text, -50);
}

// TPreview is defined here and not in the header, so it is handed out as a plain QWidget.
QWidget* TDlgSchriften::PBVorschau() const
{
    return FPBVorschau;
}
