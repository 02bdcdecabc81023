/*
 * Runs one reusable font dialog over a text selection's attributes. Execute loads the controls,
 * shows the form modally and, on acceptance, writes name and size back and leaves the style bits
 * in FNewStyles and FDecided for the caller. In between, the click and edit handlers keep
 * FPreviewFamily, FPreviewSize and FPreviewStyles in step with the controls and ask for a repaint,
 * which renders the preview anew. An attribute that is mixed over the selection is loaded as an
 * empty field, an empty selection or a partly checked box, and Apply skips whatever is still in
 * that state.
 */
#include "properties/DlgRichEditFont.h"

#include "controls/MyRichEdit.h"
#include "platform/win/Canvas.h"
#include "properties/FontDatabase.h"

#include <QtGui/QIntValidator>
#include <QtGui/QPainter>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

namespace {

const char* const RichFontSample = "ABCD abcd ÄÖÜ äöüß 01234567890";

class TRichFontPreviewBox : public QWidget
{
public:
    TRichFontPreviewBox(TDlgRichEditFont* Dlg, QWidget* Parent) : QWidget(Parent), FDlg(Dlg) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(0, 0, FDlg->PreviewImage());
    }

private:
    TDlgRichEditFont* FDlg;
};

uint32_t RichFontBit(TREFontStyle S)
{
    return Rfs(S);
}

} // namespace

TDlgRichEditFont* TDlgRichEditFont::Instance()
{
    static TDlgRichEditFont* form = nullptr;
    if (!form) {
        form = new TDlgRichEditFont;
        // The pointer is reset when the application object goes, so that a later call under a new
        // application builds a new form.
        QObject::connect(qApp, &QObject::destroyed, [] { form = nullptr; });
    }
    return form;
}

TDlgRichEditFont::TDlgRichEditFont() : QDialog(nullptr)
{
    setWindowTitle(QStringLiteral("Schrift / Zeichen"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(433, 389);

    new QLabel(QStringLiteral("Schriftart:"), this);
    auto place = [](QWidget* W, int X, int Y, int Wd, int H) {
        W->setGeometry(X, Y, Wd, H);
        return W;
    };
    // The label made just above is the dialog's only one so far, so the last label found is that
    // one.
    place(findChildren<QLabel*>().back(), 8, 6, 180, 16);
    EdtArt = new QLineEdit(this);
    place(EdtArt, 8, 24, 180, 22);
    LBArt = new QListWidget(this);
    LBArt->setSortingEnabled(true);
    place(LBArt, 8, 48, 180, 140);
    place(new QLabel(QStringLiteral("Schriftschnitt:"), this), 196, 6, 130, 16);
    EdtSchnitt = new QLineEdit(this);
    EdtSchnitt->setReadOnly(true);
    place(EdtSchnitt, 196, 24, 130, 22);
    LBSchnitt = new QListWidget(this);
    place(LBSchnitt, 196, 48, 130, 140);
    place(new QLabel(QStringLiteral("Schriftgrad:"), this), 334, 6, 90, 16);
    IIGrad = new QLineEdit(this);
    // Accepts up to three digits or nothing. An empty field has to stay possible because it means
    // that the size is left alone.
    IIGrad->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), IIGrad));
    place(IIGrad, 334, 24, 90, 22);
    LBGrad = new QListWidget(this);
    LBGrad->addItems({"6", "8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48"});
    place(LBGrad, 334, 48, 90, 140);

    auto* effects = new QGroupBox(QStringLiteral(" Effekte: "), this);
    place(effects, 8, 194, 180, 150);
    CBUnderline = new QCheckBox(QStringLiteral("Normal Unterstrichen"), effects);
    CBDotted = new QCheckBox(QStringLiteral("Punktiert unterstrichen"), effects);
    CBStrikeOut = new QCheckBox(QStringLiteral("Durchgestrichen"), effects);
    CBSuperScript = new QCheckBox(QStringLiteral("Hochgestellt"), effects);
    CBSubScript = new QCheckBox(QStringLiteral("Tiefgestellt"), effects);
    int y = 20;
    for (QCheckBox* b : {CBUnderline, CBDotted, CBStrikeOut, CBSuperScript, CBSubScript}) {
        place(b, 8, y, 165, 22);
        y += 25;
        // The clicked signal comes from the user and not from setCheckState, so Load and
        // EffectClick can set boxes without starting this handler again.
        QObject::connect(b, &QCheckBox::clicked, this, [this, b] { EffectClick(b); });
    }
    auto* preview = new QGroupBox(QStringLiteral(" Vorschau: "), this);
    place(preview, 196, 194, 228, 150);
    PBVorschau = new TRichFontPreviewBox(this, preview);
    place(PBVorschau, 8, 20, 212, 122);

    BtnUebernehmen = new QPushButton(QStringLiteral("Übernehmen"), this);
    place(BtnUebernehmen, 196, 352, 110, 28);
    BtnUebernehmen->setDefault(true);
    BtnVerwerfen = new QPushButton(QStringLiteral("Verwerfen"), this);
    place(BtnVerwerfen, 314, 352, 110, 28);
    // Execute applies the dialog for 6 only. Closing the form with Escape gives 0 and so counts as
    // discarding.
    QObject::connect(BtnUebernehmen, &QPushButton::clicked, this, [this] { done(6); });
    QObject::connect(BtnVerwerfen, &QPushButton::clicked, this, [this] { done(7); });

    QObject::connect(LBArt, &QListWidget::itemClicked, this, [this] { LBArtClick(); });
    // textEdited is not sent by setText, so LBArtClick can write the name into the field without
    // entering EdtArtChange.
    QObject::connect(EdtArt, &QLineEdit::textEdited, this, [this] { EdtArtChange(); });
    QObject::connect(LBSchnitt, &QListWidget::itemClicked, this, [this] { LBSchnittClick(); });
    QObject::connect(LBGrad, &QListWidget::itemClicked, this, [this](QListWidgetItem* I) {
        IIGrad->setText(I->text());
        SizeChanged();
    });
    QObject::connect(IIGrad, &QLineEdit::textEdited, this, [this] {
        const QList<QListWidgetItem*> found = LBGrad->findItems(IIGrad->text(), Qt::MatchExactly);
        // A typed size that the list lacks, such as 13, leaves the list without a selection but
        // still counts.
        LBGrad->setCurrentItem(found.isEmpty() ? nullptr : found.first());
        if (found.isEmpty())
            LBGrad->clearSelection();
        SizeChanged();
    });
}

TDlgRichEditFont::~TDlgRichEditFont() = default;

std::array<std::pair<QCheckBox*, TREFontStyle>, 5> TDlgRichEditFont::EffectBoxes() const
{
    return {{{CBUnderline, rfsUnderline},
             {CBDotted, rfsDotted},
             {CBStrikeOut, rfsStrikeOut},
             {CBSuperScript, rfsSuperScript},
             {CBSubScript, rfsSubScript}}};
}

void TDlgRichEditFont::FillStyles(const QString& Family)
{
    static const char* const names[] = {"Standard", "Kursiv", "Fett", "Fett Kursiv"};
    LBSchnitt->clear();
    const TFontDatabase& db = FontDatabase();
    // the database counts 1 bold, 2 italic; the list's values are 1 italic + 2 bold
    for (int value = 0; value < 4; ++value) {
        // Swaps the two bits: list value 1 (italic) asks the database for 2, value 2 (bold) asks
        // for 1, while 0 and 3 stay the same.
        const int dbStyle = (value & 2 ? 1 : 0) | (value & 1 ? 2 : 0);
        if (!db.IsStyleAvailable(Family, dbStyle))
            continue;
        auto* item = new QListWidgetItem(QString::fromLatin1(names[value]), LBSchnitt);
        // Unavailable styles are left out, so a row number says nothing about the style. The value
        // stored here is what the other methods read.
        item->setData(Qt::UserRole, value);
    }
}

// Selects in two passes, the exact style overriding a fallback without italic. With Bold and
// Italic both set, the first pass picks value 2 and the second looks for 3; if the family has no
// bold italic, plain bold stays selected. If neither is listed, nothing is selected.
void TDlgRichEditFont::SelectStyle(bool Bold, bool Italic)
{
    LBSchnitt->setCurrentItem(nullptr);
    LBSchnitt->clearSelection();
    for (int i = 0; i < LBSchnitt->count(); ++i)
        if (LBSchnitt->item(i)->data(Qt::UserRole).toInt() == (Bold ? 2 : 0))
            LBSchnitt->setCurrentRow(i);
    const int both = (Bold ? 2 : 0) + (Italic ? 1 : 0);
    for (int i = 1; i < LBSchnitt->count(); ++i)
        if (LBSchnitt->item(i)->data(Qt::UserRole).toInt() == both)
            LBSchnitt->setCurrentRow(i);
}

void TDlgRichEditFont::LBArtClick()
{
    QListWidgetItem* item = LBArt->currentItem();
    if (!item || !item->isSelected())
        return;
    // The style has to be read before FillStyles clears the list, so that it can be carried over
    // to the new family. The value -1 means that none was selected, and then none is selected
    // afterwards.
    int value = -1;
    if (QListWidgetItem* s = LBSchnitt->currentItem(); s && s->isSelected())
        value = s->data(Qt::UserRole).toInt();
    EdtArt->setText(item->text());
    FillStyles(item->text());
    if (value >= 0)
        SelectStyle(value & 2, value & 1);
    // Selecting a row in code sends no itemClicked, so the style field and the preview bits are
    // brought up to date by this direct call.
    LBSchnittClick();
    UpdatePreviewFont();
}

// Follows the typed name in three cases. A full match, ignoring case, selects the entry; a mere
// beginning only scrolls the list to the first candidate and keeps the selection; anything else
// clears the selection, and UpdatePreviewFont then blocks the accept button unless the field is
// blank.
void TDlgRichEditFont::EdtArtChange()
{
    const QString t = EdtArt->text();
    const QList<QListWidgetItem*> exact = LBArt->findItems(t, Qt::MatchFixedString);
    if (!exact.isEmpty() && exact.first()->text().compare(t, Qt::CaseInsensitive) == 0) {
        LBArt->setCurrentItem(exact.first());
        UpdatePreviewFont();
        return;
    }
    const QList<QListWidgetItem*> prefix = LBArt->findItems(t, Qt::MatchStartsWith);
    if (!t.isEmpty() && !prefix.isEmpty()) {
        LBArt->scrollToItem(prefix.first(), QAbstractItemView::PositionAtTop);
        return;
    }
    LBArt->setCurrentItem(nullptr);
    LBArt->clearSelection();
    UpdatePreviewFont();
}

void TDlgRichEditFont::LBSchnittClick()
{
    QListWidgetItem* s = LBSchnitt->currentItem();
    // Both bits are cleared first, so a list without a selection previews as neither bold nor
    // italic.
    FPreviewStyles &= ~(RichFontBit(rfsBold) | RichFontBit(rfsItalic));
    if (!s || !s->isSelected()) {
        EdtSchnitt->clear();
    } else {
        EdtSchnitt->setText(s->text());
        const int v = s->data(Qt::UserRole).toInt();
        FPreviewStyles |= (v & 2 ? RichFontBit(rfsBold) : 0) | (v & 1 ? RichFontBit(rfsItalic) : 0);
    }
    PBVorschau->update();
}

void TDlgRichEditFont::SizeChanged()
{
    bool ok = false;
    const int v = IIGrad->text().toInt(&ok);
    // An empty field or 0 previews at size 10. This is for the preview only; Apply leaves the size
    // alone in that case.
    FPreviewSize = ok && v > 0 ? v : 10;
    PBVorschau->update();
}

void TDlgRichEditFont::EffectClick(QCheckBox* Box)
{
    // A tristate box goes from unchecked to partly checked on a click. Turning that into checked
    // means that a box the user has clicked never returns to the undecided state.
    if (Box->checkState() == Qt::PartiallyChecked)
        Box->setCheckState(Qt::Checked);
    // The two underline kinds exclude each other, and so do superscript and subscript. Each pair
    // is listed in both directions, so checking either box unchecks its partner, even one that was
    // undecided; unchecking a box leaves the partner as it is.
    const std::pair<QCheckBox*, QCheckBox*> pairs[] = {
        {CBUnderline, CBDotted}, {CBDotted, CBUnderline}, {CBSuperScript, CBSubScript}, {CBSubScript, CBSuperScript}};
    for (const auto& [a, b] : pairs)
        if (a == Box && Box->isChecked())
            b->setCheckState(Qt::Unchecked);
    const auto bits = EffectBoxes();
    // All boxes are read again because the partner may have changed too. A partly checked box
    // previews as off.
    for (const auto& [b, s] : bits) {
        if (b->checkState() == Qt::Checked)
            FPreviewStyles |= RichFontBit(s);
        else
            FPreviewStyles &= ~RichFontBit(s);
    }
    PBVorschau->update();
}

void TDlgRichEditFont::UpdatePreviewFont()
{
    QListWidgetItem* sel = LBArt->currentItem();
    const bool selected = sel && sel->isSelected();
    // A blank name is acceptable because it leaves the face alone. A name without a selected entry
    // blocks acceptance, and the preview keeps its last family.
    const bool enabled = EdtArt->text().trimmed().isEmpty() || selected;
    BtnUebernehmen->setEnabled(enabled);
    if (!enabled)
        return;
    FPreviewFamily = selected ? sel->text() : QStringLiteral("Times New Roman");
    PBVorschau->update();
}

void TDlgRichEditFont::Load(TTextAttributes2& A, const QString& Text, const QStringList& Fonts)
{
    FLoading = true;
    FText = Text;
    LBArt->clear();
    LBArt->addItems(Fonts);
    // each name in its own face; symbol faces in the default one
    for (int i = 0; i < LBArt->count(); ++i) {
        QListWidgetItem* item = LBArt->item(i);
        if (FontDatabase().FontClass(item->text()) == fcSymbol)
            continue;
        QFont face(item->text());
        face.setPointSize(10);
        item->setFont(face);
        item->setSizeHint(QSize(0, 22));
    }
    A.GetAttributes();
    const TConsistentAttributes2 c = A.ConsistentAttributes();
    const TREFontStyles s = A.Style();
    // A set bit X in the mask means that attribute X has one value over the whole selection.
    auto uniform = [c](TConsistentAttribute2 X) { return (c & (1u << X)) != 0; };
    FPreviewStyles = 0;

    LBArt->setCurrentItem(nullptr);
    LBArt->clearSelection();
    LBSchnitt->clear();
    if (uniform(isFace)) {
        EdtArt->setText(A.Name());
        const QList<QListWidgetItem*> found = LBArt->findItems(A.Name(), Qt::MatchFixedString);
        if (!found.isEmpty())
            LBArt->setCurrentItem(found.first());
    } else {
        EdtArt->clear();
    }
    // With a listed face this fills the style list but selects no style, since the list was empty
    // before. Without a selected entry it returns at once.
    LBArtClick();
    if (uniform(isBold) && uniform(isItalic)) {
        // The list is still empty when the face is mixed or not listed; the styles are then looked
        // up by the attributes' own name.
        if (LBSchnitt->count() == 0)
            FillStyles(A.Name());
        SelectStyle(s & RichFontBit(rfsBold), s & RichFontBit(rfsItalic));
    } else {
        // With bold or italic mixed, the list offers Arial's styles whatever the face, with none
        // selected. LBSchnittClick then empties EdtSchnitt, which Apply takes as leaving both
        // attributes alone.
        FillStyles(QStringLiteral("Arial"));
        LBSchnitt->setCurrentItem(nullptr);
        LBSchnitt->clearSelection();
    }
    LBSchnittClick();

    if (uniform(isSize)) {
        IIGrad->setText(QString::number(A.Size()));
        const QList<QListWidgetItem*> found = LBGrad->findItems(IIGrad->text(), Qt::MatchExactly);
        LBGrad->setCurrentItem(found.isEmpty() ? nullptr : found.first());
    } else {
        IIGrad->clear();
        LBGrad->setCurrentItem(nullptr);
    }
    if (!LBGrad->currentItem())
        LBGrad->clearSelection();
    SizeChanged();

    auto show = [](QCheckBox* B, bool Uniform, bool On) {
        // A uniform attribute gets a two-state box, which Apply always counts as decided. A mixed
        // one starts partly checked and stays undecided until it is clicked or its partner is
        // checked.
        B->setTristate(!Uniform);
        B->setCheckState(!Uniform ? Qt::PartiallyChecked : On ? Qt::Checked : Qt::Unchecked);
    };
    // Both underline boxes depend on the same attribute, so they are undecided together.
    const bool ul = uniform(isUnderline);
    show(CBUnderline, ul, s & RichFontBit(rfsUnderline));
    show(CBDotted, ul, s & RichFontBit(rfsDotted));
    show(CBSubScript, uniform(isSubScript), s & RichFontBit(rfsSubScript));
    show(CBSuperScript, uniform(isSuperScript), s & RichFontBit(rfsSuperScript));
    show(CBStrikeOut, uniform(isStrikeOut), s & RichFontBit(rfsStrikeOut));
    const auto bits = EffectBoxes();
    for (const auto& [b, st] : bits)
        if (b->checkState() == Qt::Checked)
            FPreviewStyles |= RichFontBit(st);
    // Comes after the name and selection are set, because it also decides whether the accept
    // button is enabled for them.
    UpdatePreviewFont();
    FLoading = false;
}

// Writes name and size straight into the attributes, but only computes the styles. FNewStyles
// starts from the current styles, and each control that has a definite state replaces its own bits
// and marks them in FDecided. With "Fett Kursiv" selected and the dotted box still partly checked,
// the bold and italic bits are set in both fields, while the dotted bit keeps its old value and is
// missing from FDecided.
void TDlgRichEditFont::Apply(TTextAttributes2& A)
{
    A.GetAttributes();
    FNewStyles = A.Style();
    FDecided = 0;
    const QString typed = EdtArt->text().trimmed();
    // A blank name leaves the face as it is, even if an entry is selected in the list.
    if (!typed.isEmpty()) {
        // a typed name that no entry has gives way to the selected entry
        const QList<QListWidgetItem*> exact = LBArt->findItems(typed, Qt::MatchFixedString);
        QListWidgetItem* sel = LBArt->currentItem();
        if (!exact.isEmpty())
            A.SetName(exact.first()->text());
        else if (sel && sel->isSelected())
            A.SetName(sel->text());
    }
    if (!EdtSchnitt->text().isEmpty()) {
        if (QListWidgetItem* s = LBSchnitt->currentItem(); s && s->isSelected()) {
            const int v = s->data(Qt::UserRole).toInt();
            FNewStyles &= ~(RichFontBit(rfsBold) | RichFontBit(rfsItalic));
            FNewStyles |= (v & 2 ? RichFontBit(rfsBold) : 0) | (v & 1 ? RichFontBit(rfsItalic) : 0);
            FDecided |= RichFontBit(rfsBold) | RichFontBit(rfsItalic);
        }
    }
    bool ok = false;
    const int size = IIGrad->text().toInt(&ok);
    if (ok && size > 0)
        A.SetSize(size);
    const auto bits = EffectBoxes();
    for (const auto& [b, st] : bits) {
        if (b->checkState() == Qt::PartiallyChecked)
            continue;
        FDecided |= RichFontBit(st);
        if (b->checkState() == Qt::Checked)
            FNewStyles |= RichFontBit(st);
        else
            FNewStyles &= ~RichFontBit(st);
    }
}

QString TDlgRichEditFont::PreviewText() const
{
    if (!FText.isEmpty())
        return FText;
    return EdtArt->text() + QLatin1Char('\r') + QString::fromUtf8(RichFontSample);
}

QImage TDlgRichEditFont::PreviewImage()
{
    const QSize size = PBVorschau->size();
    // The sample through the program's hidden editor, read back as RTF and rendered centred.
    TMyRichEdit& e = *GetRenderRichEdit();
    e.Lines().SetText(PreviewText());
    e.selectAll();
    e.Paragraph().SetAlignment(paaCenter);
    TTextAttributes2& d = e.SelAttributes();
    d.SetName(FPreviewFamily.isEmpty() ? QStringLiteral("Times New Roman") : FPreviewFamily);
    d.SetSize(FPreviewSize);
    d.SetStyle(FPreviewStyles);
    const QByteArray rtf = e.FormatedText();
    // At least one pixel each way, because a QImage of size 0 is null and cannot be painted on.
    QImage img(std::max(1, size.width()), std::max(1, size.height()), QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        // The canvas is released and gone before the QPainter below opens, as Qt allows one active
        // painter on an image at a time.
        TCanvas c(&img);
        DrawRichText(&c, rtf, TRect{3, 3, img.width() - 3, img.height() - 3}, 1, 0);
        c.Release();
    }
    QPainter p(&img);
    p.setPen(Qt::black);
    // A one-pixel outline reaches one pixel past the given width and height, hence the minus 1
    // that keeps the right and bottom edges inside.
    p.drawRect(0, 0, img.width() - 1, img.height() - 1);
    return img;
}

bool TDlgRichEditFont::Execute(TTextAttributes2& TextAttributes, const QString& Text, const QStringList& Fonts)
{
    TDlgRichEditFont* dlg = Instance();
    dlg->Load(TextAttributes, Text, Fonts);
    const bool yes = RunModal()(dlg) == 6;
    if (yes)
        dlg->Apply(TextAttributes);
    return yes;
}

// Returns a reference to the stored function, so a replacement stays in force for later calls of
// Execute.
std::function<int32_t(TDlgRichEditFont*)>& TDlgRichEditFont::RunModal()
{
    static std::function<int32_t(TDlgRichEditFont*)> run = [](TDlgRichEditFont* Dlg) { return Dlg->exec(); };
    return run;
}
