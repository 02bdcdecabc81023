// Marked HTML for the HTML control's tests: "[" and "]" mark a text selection, "|" a caret, "{"
// and "}" a control-selected element; marks count only outside tags.
#pragma once

#include "platform/html/MarkupDocument.h"
#include "viewer/htmledit/PelHTMLEdit.h"

#include <QtCore/QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace marked_html {

// The position in this array is the mark's number everywhere below: LoadMarked reads 0 and 1 as
// the range, 2 as the caret and 3 as the control. Reordering the marks means changing those
// indexes too.
inline const QChar MarkChars[5] = {u'[', u']', u'|', u'{', u'}'};
constexpr char16_t MarkSentinel = 0xE000;

// Turns the marks outside tags into private characters the parser keeps.
inline QString HiddenMarks(const QString& Html)
{
    // A mark becomes MarkSentinel plus its index, so "|" is stored as U+E002. A "[" inside a tag,
    // as in an href, stays as it is because inTag is still set there.
    QString out;
    bool inTag = false;
    for (const QChar c : Html) {
        if (c == u'<')
            inTag = true;
        else if (c == u'>')
            inTag = false;
        // For a character that is no mark, std::find returns the end, which makes the index 5 and
        // fails the test below.
        const int mark = int(std::find(std::begin(MarkChars), std::end(MarkChars), c) - std::begin(MarkChars));
        out += !inTag && mark < 5 ? QChar(char16_t(MarkSentinel + mark)) : c;
    }
    return out;
}

// Loads the marked HTML as the body of the control's document and sets its selection.
inline void LoadMarked(TPelHTMLEdit& Edit, const QString& Html)
{
    TMarkupDocument* doc = Edit.MarkupServices();
    doc->Parse(QLatin1String("<html><head></head><body>") + HiddenMarks(Html) + QLatin1String("</body></html>"));
    std::unique_ptr<TMarkupPointer> marks[5];
    // Each hidden mark is found, deleted and replaced by a pointer at its place, so the document
    // holds no trace of it when the selection is set. One hit per mark is handled; a second "["
    // would stay in the text as a private character.
    for (int i = 0; i < 5; ++i) {
        TMarkupRange range(doc);
        if (!range.findText(QString(QChar(char16_t(MarkSentinel + i))), 1, FINDTEXT_MATCHCASE))
            continue;
        range.setText(QString());
        marks[i] = std::make_unique<TMarkupPointer>(doc);
        marks[i]->MoveToPointer(range.Start());
    }
    TMarkupSelection& selection = doc->selection();
    if (marks[3]) {
        PMarkupElement element;
        TMarkupContextType context;
        // False reads what lies right of the "{" without moving the pointer, which yields the
        // element to select. The "}" is merely removed; its pointer decides nothing.
        marks[3]->Right(false, &context, &element);
        selection.SelectControl(element);
    } else if (marks[0] && marks[1]) {
        selection.SelectRange(*marks[0], *marks[1]);
    } else if (marks[2]) {
        selection.SetCaret(*marks[2]);
    }
}

// The body's HTML with the selection marked.
inline QString WithMarks(TPelHTMLEdit& Edit)
{
    // This writes the marks into the live document and leaves them there, so call it last; the
    // next LoadMarked replaces the content.
    TMarkupDocument* doc = Edit.MarkupServices();
    TMarkupSelection& selection = doc->selection();
    const QString type = selection.type();
    const PMarkupRange range = selection.createRange();
    TMarkupPointer start(doc), end(doc);
    start.MoveToPointer(range->Start());
    end.MoveToPointer(range->End());
    // With right gravity the end stays behind text inserted at its place, while the start stays in
    // front. Even an empty range thus comes out as "[]" and not "][".
    end.SetGravity(POINTER_GRAVITY_Right);
    if (type == u"Control") {
        doc->InsertText(QStringLiteral("}"), end);
        doc->InsertText(QStringLiteral("{"), start);
    } else if (type == u"Text") {
        doc->InsertText(QStringLiteral("]"), end);
        doc->InsertText(QStringLiteral("["), start);
    } else if (start.IsPositioned()) {
        doc->InsertText(QStringLiteral("|"), start);
    }
    return doc->body()->innerHTML();
}

// Every element nests: the places before and after it lie in the same element.
inline bool NestsWell(TPelHTMLEdit& Edit)
{
    // A FONT that opens in a B and closes in the next paragraph has the B before it and that
    // paragraph after it, so the two parents differ and the answer is false.
    for (const PMarkupElement& element : Edit.MarkupServices()->getElementsByTagName(QStringLiteral("*"))) {
        PMarkupElement ps, pe;
        Edit.GetParents(element, ps, pe);
        if (ps != pe)
            return false;
    }
    return true;
}

struct TMarkRow
{
    const char* Html;
    std::function<QString(TPelHTMLEdit&)> Command;
    const char* Expected;
    // Compared with the command's return value in each row, so a row that leaves it out expects an
    // empty string.
    const char* Result = "";
};

class TMarkedHtmlTest : public ::testing::Test
{
protected:
    TPelHTMLEdit Edit;

    void Run(const std::vector<TMarkRow>& Rows, const std::function<void(TPelHTMLEdit&, const TMarkRow&)>& Check = {})
    {
        // All rows share one control, and LoadMarked gives each its own content. Check has to run
        // before WithMarks, which would otherwise show it a document with marks in its text.
        for (const TMarkRow& row : Rows) {
            LoadMarked(Edit, QString::fromUtf8(row.Html));
            const QString result = row.Command(Edit);
            EXPECT_EQ(result, QString::fromUtf8(row.Result)) << row.Html;
            if (Check)
                Check(Edit, row);
            EXPECT_EQ(WithMarks(Edit), QString::fromUtf8(row.Expected)) << row.Html;
        }
    }
};

} // namespace marked_html
