// The prompt edit and the prompt memo.
#include "controls/PromptEdit.h"

#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Columns holding prompt-grey pixels (the text itself is black).
struct TGreySpan
{
    int Left = -1;
    int Right = -1;
    bool Found() const { return Left >= 0; }
};

TGreySpan GreySpan(const QImage& Image)
{
    TGreySpan span;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x) {
            const QColor c = Image.pixelColor(x, y);
            if (c.red() == c.green() && c.green() == c.blue() && c.red() >= 0x70 && c.red() <= 0xA0) {
                if (span.Left < 0 || x < span.Left)
                    span.Left = x;
                span.Right = std::max(span.Right, x);
            }
        }
    return span;
}

QImage Shot(QWidget* W)
{
    return W->grab().toImage();
}

// Two controls in one window so that focus can move away from the one tested.
template <class T> struct TPromptForm
{
    QWidget Form;
    T* Control;
    T* Other;

    TPromptForm()
    {
        auto* layout = new QVBoxLayout(&Form);
        Control = new T(&Form);
        Other = new T(&Form);
        layout->addWidget(Control);
        layout->addWidget(Other);
        Form.resize(240, 160);
        Form.show();
        QApplication::setActiveWindow(&Form);
        Other->setFocus();
    }
};

template <class T> void CheckPromptShowing()
{
    struct TCase
    {
        bool HasText, Focused, PromptFocused, Shows;
    };
    for (const TCase& c : std::vector<TCase>{
             {false, false, false, true},
             {false, true, false, false},
             {false, true, true, true},
             {true, false, false, false},
             {true, true, true, false},
         }) {
        TPromptForm<T> form;
        form.Control->SetPrompt(QStringLiteral("Bitte eingeben"));
        form.Control->SetPromptFocused(c.PromptFocused);
        if (c.HasText)
            form.Control->insertPlainTextOrText(QStringLiteral("x"));
        if (c.Focused)
            form.Control->setFocus();
        ASSERT_EQ(form.Control->hasFocus(), c.Focused);
        EXPECT_EQ(form.Control->PromptShowing(), c.Shows)
            << "text " << c.HasText << " focus " << c.Focused << " promptFocused " << c.PromptFocused;
        // Drawn exactly when it shows: the picture differs from the one without prompt.
        const QImage withPrompt = Shot(form.Control);
        form.Control->SetPrompt(QString());
        EXPECT_EQ(withPrompt != Shot(form.Control), c.Shows)
            << "text " << c.HasText << " focus " << c.Focused << " promptFocused " << c.PromptFocused;
    }
}

} // namespace

// Uniform text insertion for the table above.
class TTestPromptEdit : public TPromptEdit
{
public:
    using TPromptEdit::TPromptEdit;
    void insertPlainTextOrText(const QString& Text) { setText(Text); }
};

class TTestPromptMemo : public TPromptMemo
{
public:
    using TPromptMemo::TPromptMemo;
    void insertPlainTextOrText(const QString& Text) { SetText(Text); }
};

TEST(PromptEdit, PromptShowsOnlyWhileEmptyAndUnfocused)
{
    CheckPromptShowing<TTestPromptEdit>();
}

TEST(PromptMemo, PromptShowsOnlyWhileEmptyAndUnfocused)
{
    CheckPromptShowing<TTestPromptMemo>();
}

TEST(PromptMemo, PromptFollowsTheMemoAlignmentAndWraps)
{
    TPromptForm<TPromptMemo> form;
    form.Control->resize(200, 80);
    form.Control->SetPrompt(QStringLiteral("Hier"));
    form.Control->SetAlignment(taLeftJustify);
    const TGreySpan left = GreySpan(Shot(form.Control->viewport()));
    form.Control->SetAlignment(taRightJustify);
    const TGreySpan right = GreySpan(Shot(form.Control->viewport()));
    ASSERT_TRUE(left.Found());
    ASSERT_TRUE(right.Found());
    const int width = form.Control->viewport()->width();
    EXPECT_LT(left.Right, width / 2);
    EXPECT_GT(right.Left, width / 2);

    // A long prompt wraps instead of running out to the right.
    form.Control->SetAlignment(taLeftJustify);
    form.Control->SetPrompt(QStringLiteral("Ein langer Hinweis, der auf mehrere Zeilen umbrechen muss"));
    const QImage shot = Shot(form.Control->viewport());
    int rows = 0;
    bool inRow = false;
    for (int y = 0; y < shot.height(); ++y) {
        bool grey = false;
        for (int x = 0; x < shot.width() && !grey; ++x) {
            const QColor c = shot.pixelColor(x, y);
            grey = c.red() == c.green() && c.green() == c.blue() && c.red() >= 0x70 && c.red() <= 0xA0;
        }
        if (grey && !inRow)
            ++rows;
        inRow = grey;
    }
    EXPECT_GE(rows, 2);
}

TEST(PromptEdit, SelectionChangesAreReportedOnKeyAndMouseRelease)
{
    TPromptForm<TPromptEdit> form;
    form.Control->setFocus();
    int edit = 0;
    form.Control->OnSelChanged = [&](QObject* Sender) {
        EXPECT_EQ(Sender, form.Control);
        ++edit;
    };
    QTest::keyClicks(form.Control, QStringLiteral("abc"));
    EXPECT_EQ(edit, 3);
    QTest::keyClick(form.Control, Qt::Key_Left);
    EXPECT_EQ(edit, 4);
    QTest::mouseClick(form.Control, Qt::LeftButton, Qt::NoModifier, QPoint(4, form.Control->height() / 2));
    EXPECT_EQ(edit, 5);

    TPromptForm<TPromptMemo> memo;
    memo.Control->setFocus();
    int count = 0;
    memo.Control->OnSelChanged = [&](QObject*) { ++count; };
    QTest::keyClicks(memo.Control, QStringLiteral("xy"));
    QTest::mouseClick(memo.Control->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    EXPECT_EQ(count, 3);
}
