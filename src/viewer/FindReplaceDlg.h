// The edit window's find-and-replace dialog: it drives the control's search, keeps clear of the
// match it reports, and takes the match's mark away when it closes.
#pragma once

#include <QtCore/QPoint>
#include <QtWidgets/QDialog>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class TMarkupPointer;
class TPelHTMLEdit;
using PMarkupPointer = std::shared_ptr<TMarkupPointer>;

class TDlgFindReplace : public QDialog
{
public:
    TDlgFindReplace(TPelHTMLEdit* Edit, QWidget* Parent);

    QLineEdit* SearchText() const { return FSearch; }
    QLineEdit* ReplaceText() const { return FReplace; }
    QCheckBox* WholeWords() const { return FWhole; }
    QCheckBox* MatchCase() const { return FCase; }
    QCheckBox* Backward() const { return FBackward; }
    QCheckBox* SelectionOnly() const { return FRangeOnly; }
    // "Weitersuchen": the first search starts at the caret, later ones go on past the match.
    bool FindNext();
    // "Ersetzen": the marked match, then the next one.
    bool ReplaceAndFind();
    // Where the last match stands, in global coordinates (its baseline), and its line's height.
    QPoint FoundPos() const { return FFoundPos; }
    int LineHeight() const { return FLineHeight; }

protected:
    void done(int Result) override;

private:
    void Restart();
    void KeepClearOfMatch();

    TPelHTMLEdit* FEdit;
    QLineEdit* FSearch;
    QLineEdit* FReplace;
    QCheckBox* FWhole;
    QCheckBox* FCase;
    QCheckBox* FBackward;
    QCheckBox* FRangeOnly;
    QLabel* FStatus;
    PMarkupPointer FSearchStart, FSearchEnd;
    QPoint FFoundPos;
    int FLineHeight = 0;
};
