/*
 * Find drives the search: it walks the window as it stands, then turns to further tabs and walks
 * each page, putting back the page that was open. Walk hands the root and its visible descendants
 * to CheckWidget, which picks the measuring rule by control class and appends a line built by
 * Describe for whatever is too large. One set of lines already seen runs through the whole search,
 * so a control met on several walks is reported once. The window has to be shown beforehand,
 * because hidden descendants are passed over and sizes are read from the live layout.
 */
#pragma once

// Finds the controls of a window whose text does not fit their room: the text's width and
// height by the control's font metrics against the part of the control that shows it. Every
// page of every page control is visited.

#include "controls/MyTabCtrls.h"
#include "fills/ui/ColorStuff.h"
#include "foundation/widgets/DataComboBox.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QApplication>

#include <set>
#include <string>
#include <vector>

namespace ClippedControls {

// The shown text: mnemonic ampersands removed, "&&" kept as one.
inline QString Shown(const QString& Text)
{
    QString R;
    for (qsizetype I = 0; I < Text.size(); ++I) {
        // An ampersand at the very end has nothing to mark and stays in the text. "&Datei" gives
        // "Datei", and "A && B" gives "A & B".
        if (Text[I] == QLatin1Char('&') && I + 1 < Text.size()) {
            ++I;
            if (Text[I] != QLatin1Char('&')) {
                R += Text[I];
                continue;
            }
        }
        R += Text[I];
    }
    return R;
}

// The widest single line counts, since line breaks stack the text instead of lengthening it. An
// empty text gives 0.
inline int TextWidth(const QFontMetrics& M, const QString& Text)
{
    int W = 0;
    for (const QString& Line : Text.split(QLatin1Char('\n')))
        W = std::max(W, M.horizontalAdvance(Line));
    return W;
}

// The first line takes the font height and each further line one line spacing: with a height of 13
// and a spacing of 14, a text with two breaks needs 13 + 2 * 14 = 41.
inline int TextHeight(const QFontMetrics& M, const QString& Text)
{
    return M.height() + int(Text.count(QLatin1Char('\n'))) * M.lineSpacing();
}

inline std::string Describe(const QWidget* W, const QString& Text, const QSize& Need, const QSize& Room)
{
    // The parents are listed from the outermost inwards, without the window itself; a parent that
    // has no object name appears under its class name.
    QStringList Path;
    for (const QWidget* P = W->parentWidget(); P && !P->isWindow(); P = P->parentWidget())
        Path.prepend(P->objectName().isEmpty() ? QString::fromLatin1(P->metaObject()->className()) : P->objectName());
    // QString::arg fills the lowest number still open, not the leftmost one. The last two calls
    // therefore supply %8 and %9, although these stand before %4 in the text, and reordering the
    // calls would swap the figures.
    return QStringLiteral("%1 %2 \"%3\" (%8 wide in %9): needs %4 x %5, has %6 x %7")
        .arg(QString::fromLatin1(W->metaObject()->className()), Path.join(QLatin1Char('/')), Text)
        .arg(Need.width())
        .arg(Need.height())
        .arg(Room.width())
        .arg(Room.height())
        .arg(W->width())
        .arg(W->parentWidget() ? W->parentWidget()->width() : 0)
        .toStdString();
}

// The line edit's text area as it paints it: its contents less the text margins, less the two
// pixels it keeps on the left and right and the pixel above and below.
inline void CheckLineEdit(const QLineEdit* E, const QString& Text, std::vector<std::string>& Out)
{
    const QFontMetrics M(E->font());
    QStyleOptionFrame Opt;
    Opt.initFrom(E);
    // initFrom does not set the line width, so it is filled in here; otherwise the style would not
    // take the frame off the contents rectangle.
    Opt.lineWidth = E->hasFrame() ? E->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &Opt, E) : 0;
    QRect R = E->style()->subElementRect(QStyle::SE_LineEditContents, &Opt, E);
    R = R.marginsRemoved(E->textMargins());
    const QSize Room(R.width() - 4, R.height() - 2);
    const QSize Need(M.horizontalAdvance(Text), M.height());
    // The digits must show whole; a long free text may scroll.
    if (Need.height() > Room.height() + 1 || (!E->isReadOnly() && Text.size() <= 12 && Need.width() > Room.width() + 1))
        Out.push_back(Describe(E, Text, Need, Room));
}

// Each branch returns once its class is dealt with, and a widget of no listed class adds nothing.
// Most comparisons allow one pixel over, which absorbs rounding in the font metrics.
inline void CheckWidget(QWidget* W, std::vector<std::string>& Out)
{
    const QFontMetrics M(W->font());
    if (auto* L = qobject_cast<QLabel*>(W)) {
        // Markup would be measured along with its tags, so a label that Qt would render as rich
        // text is left out.
        if (L->text().isEmpty() || L->textFormat() == Qt::RichText ||
            (L->textFormat() == Qt::AutoText && Qt::mightBeRichText(L->text())))
            return;
        // QLabel treats an ampersand as a mnemonic only when it has a buddy; without one the
        // character is painted and has to be measured.
        const QString T = L->buddy() ? Shown(L->text()) : L->text();
        const QRect R = L->contentsRect().marginsRemoved(QMargins(L->margin(), L->margin(), L->margin(), L->margin()));
        QSize Need(TextWidth(M, T), TextHeight(M, T));
        // Wrapped text is laid out again in the label's own width with 10000 pixels of spare
        // height. The height then tells whether all lines fit, and the width exceeds the room only
        // where a single word is too long.
        if (L->wordWrap())
            Need = M.boundingRect(R.adjusted(0, 0, 0, 10000), Qt::TextWordWrap, T).size();
        if (Need.width() > R.width() + 1 || Need.height() > R.height() + 1)
            Out.push_back(Describe(L, T, Need, R.size()));
        return;
    }
    // B remains null for a radio button, and that later selects which contents rectangle to ask
    // the style for.
    if (auto* B = qobject_cast<QCheckBox*>(W); B || qobject_cast<QRadioButton*>(W)) {
        auto* A = static_cast<QAbstractButton*>(W);
        if (A->text().isEmpty())
            return;
        QStyleOptionButton Opt;
        Opt.initFrom(A);
        Opt.text = A->text();
        const QRect R = A->style()->subElementRect(B ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                                   &Opt, A);
        const QString T = Shown(A->text());
        const QSize Need(TextWidth(M, T), TextHeight(M, T));
        // The width is held against the space beside the indicator, but the height against the
        // whole button.
        if (Need.width() > R.width() + 1 || Need.height() > A->height() + 1)
            Out.push_back(Describe(A, T, Need, QSize(R.width(), A->height())));
        return;
    }
    if (auto* P = qobject_cast<QPushButton*>(W)) {
        if (P->text().isEmpty())
            return;
        QStyleOptionButton Opt;
        Opt.initFrom(P);
        const QRect R = P->style()->subElementRect(QStyle::SE_PushButtonContents, &Opt, P);
        const QString T = Shown(P->text());
        // An icon takes its own width plus 4 pixels from the text: a 16 pixel icon adds 20 to the
        // need.
        const int Icon = P->icon().isNull() ? 0 : P->iconSize().width() + 4;
        const QSize Need(TextWidth(M, T) + Icon, TextHeight(M, T));
        if (Need.width() > R.width() + 1 || Need.height() > R.height() + 1)
            Out.push_back(Describe(P, T, Need, R.size()));
        return;
    }
    if (auto* C = qobject_cast<QComboBox*>(W)) {
        // An editable box shows its text in a child line edit, which Walk reaches as a widget of
        // its own. Otherwise only the current entry is measured, not the rest of the list.
        if (C->isEditable() || C->currentText().isEmpty())
            return;
        // A list that draws its items itself shows its text only where it is a blend list.
        if (auto* D = qobject_cast<TDataComboBox*>(C);
            D && D->Style() != csDropDownList && D->Style() != csDropDown && !dynamic_cast<TColorBlend*>(D->parentWidget()))
            return;
        QStyleOptionComboBox Opt;
        Opt.initFrom(C);
        Opt.editable = false;
        Opt.frame = C->hasFrame();
        const QRect R = C->style()->subControlRect(QStyle::CC_ComboBox, &Opt, QStyle::SC_ComboBoxEditField, C);
        // a blend list draws its names bold, made smaller where they would not fit
        const bool Blend = dynamic_cast<TColorBlend*>(C->parentWidget()) != nullptr;
        const QFontMetrics Drawn(Blend ? TColorBlend::ItemFont(C->font(), C->currentText(), R.width()) : C->font());
        const QSize Need(Drawn.horizontalAdvance(C->currentText()) + (Blend ? 2 : 0), Drawn.height());
        const int Icon = C->itemIcon(C->currentIndex()).isNull() ? 0 : C->iconSize().width() + 4;
        if (Need.width() + Icon > R.width() + 1 || Need.height() > R.height() + 1)
            Out.push_back(Describe(C, C->currentText(), Need, R.size()));
        return;
    }
    if (auto* G = qobject_cast<QGroupBox*>(W)) {
        if (G->title().isEmpty())
            return;
        const QString T = Shown(G->title());
        const int Check = G->isCheckable() ? G->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 6 : 0;
        // The title gets 8 pixels to spare, and a checkable box the indicator plus 6 more: with an
        // indicator of 13, the text needs 27 extra pixels.
        const QSize Need(M.horizontalAdvance(T) + Check + 8, M.height());
        if (Need.width() > G->width())
            Out.push_back(Describe(G, T, Need, G->size()));
        return;
    }
    if (auto* E = qobject_cast<QLineEdit*>(W)) {
        // An empty edit is measured as if it held one digit, so its height is still checked.
        const QString T = E->text().isEmpty() ? QStringLiteral("0") : E->text();
        CheckLineEdit(E, T, Out);
    }
}

// The root is checked without asking whether it is visible; descendants must be visible and must
// not be windows themselves, so an open popup is not counted here.
inline void Walk(QWidget* Root, std::vector<std::string>& Out, std::set<std::string>& Seen)
{
    const auto Visit = [&](QWidget* W) {
        std::vector<std::string> Found;
        CheckWidget(W, Found);
        // The whole line is the key, sizes included: a control that has another size on a later
        // walk is listed again.
        for (std::string& F : Found)
            if (Seen.insert(F).second)
                Out.push_back(std::move(F));
    };
    Visit(Root);
    for (QWidget* W : Root->findChildren<QWidget*>())
        if (W->isVisible() && !W->isWindow())
            Visit(W);
}

// Every clipped control of Window, on every page of its page controls.
inline std::vector<std::string> Find(QWidget* Window)
{
    std::vector<std::string> Out;
    std::set<std::string> Seen;
    QApplication::processEvents();
    Walk(Window, Out, Seen);
    for (QWidget* C : Window->findChildren<QWidget*>()) {
        auto* P = dynamic_cast<TMyPageControl*>(C);
        if (!P || !P->isVisible())
            continue;
        TMyTabSheet* Was = P->ActivePage();
        for (int32_t I = 0; I < P->PageCount(); ++I) {
            TMyTabSheet* S = P->Pages(I);
            // The page open at the start was covered by the walk over the whole window, and a page
            // whose tab is hidden cannot be reached by the user.
            if (!S->TabVisible() || S == Was)
                continue;
            P->SetActivePage(S);
            // The new page must get its layout before it is measured, or its controls would still
            // have stale sizes.
            QApplication::processEvents();
            Walk(S, Out, Seen);
        }
        P->SetActivePage(Was);
    }
    for (QTabWidget* T : Window->findChildren<QTabWidget*>()) {
        if (!T->isVisible())
            continue;
        const int Was = T->currentIndex();
        for (int I = 0; I < T->count(); ++I) {
            // The current tab is walked a second time here; the set of seen lines drops the
            // repeats.
            T->setCurrentIndex(I);
            QApplication::processEvents();
            Walk(T->widget(I), Out, Seen);
        }
        T->setCurrentIndex(Was);
    }
    return Out;
}

} // namespace ClippedControls
