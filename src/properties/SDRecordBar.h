// The record tool bar of the serial-print editors: edit mode, first, previous, record number,
// next, last and the record editor of the own data file. It moves the data source; what the
// move means to its host is the host's.
#pragma once

#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>

class QToolButton;
class TNumEdit;
class TQorDocument;
class TQorSeriendruckInfo;

class TSDRecordBar : public QWidget
{
public:
    // Makes one button: caption, hint, left edge (unscaled), checkable, picture name.
    using TButtonMaker = std::function<QToolButton*(QWidget* Parent, const QString& Caption, const QString& Hint,
                                                    int32_t X, bool Checkable, const QString& Picture)>;
    // Maker null: plain flat tool buttons.
    explicit TSDRecordBar(QWidget* Parent, const TButtonMaker& Maker = nullptr);

    // The document whose data source the bar moves; none: the current one.
    void SetDocument(TQorDocument* Document) { FDocument = Document; }
    TQorSeriendruckInfo& Source() const;

    // Record number and edit mode from the data source, without events; then UpdateButtons.
    void ShowPosition();
    // First/previous and next/last by the record's place among the filtered ones.
    void UpdateButtons();

    QToolButton* TBSDEditMode = nullptr;
    QToolButton* TBSDFirst = nullptr;
    QToolButton* TBSDPrev = nullptr;
    TNumEdit* NESDRecNo = nullptr;
    QToolButton* TBSDNext = nullptr;
    QToolButton* TBSDLast = nullptr;
    QToolButton* TBSDEdit = nullptr;

    // Return in the record number moves the focus here.
    QWidget* FocusAfterNumber = nullptr;
    // Moves beyond the filtered records stop at the first or last one.
    bool ClampMoves = false;

    // After a move: Typed from the record number, Changed whether the record is another one.
    std::function<void(bool Typed, bool Changed)> OnMoved;
    std::function<void()> OnEditModeChanged;
    // After the own data file's records were edited (fields reset, position shown).
    std::function<void()> OnRecordsEdited;
    // The record editor; replaceable for tests.
    std::function<void()> ExecuteRecordEditor;

private:
    void MoveTo(int32_t FilteredNo, bool Typed);

    bool FUpdating = false;
    TQorDocument* FDocument = nullptr;
};
