// A one-line content editor for serial-print texts: data-field references »Name« underlined and
// protected (removed or replaced only whole), the field menu button, the optional record tool
// bar and the AutoText button. Typing reaches the owner at once; the change notice follows
// 500 ms after the last key.
#pragma once

#include <QtCore/QString>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QMenu;
class RESDText;
class TQorDocument;
class TMainTimer;
class TSDRecordBar;
class TTimerClock;

// A tool button with its caption left-aligned and a drop-down arrow drawn at its right end.
class TSDInsertButton : public QToolButton
{
public:
    explicit TSDInsertButton(QWidget* Parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
};

class TSDContentEdit : public QWidget
{
public:
    // RecordBar: with the record navigation; Clock null: the event loop's timers.
    TSDContentEdit(QWidget* Parent, const QString& InsertCaption, bool RecordBar, TTimerClock* Clock = nullptr);
    ~TSDContentEdit() override;

    // Loads a content without notices; a notice still pending is delivered first.
    void SetContent(const QString& Text);
    QString Content() const;
    // Field menu, availability and record position from the data source.
    void UpdateSeriendruck();
    // The document whose data source and variables are offered; none: the current one.
    void SetDocument(TQorDocument* Document);
    TQorDocument& Document() const;
    void UpdateSDButtons();
    // Delivers a notice the timer still holds.
    void FlushPendingChange();
    bool ChangePending() const;

    // Inserts the reference of data field Index at the caret.
    void InsertSDField(int32_t Index);
    // Builds or changes the AutoText code at the caret through the AutoText dialog.
    void AutoTextClick();
    // Whether a change Start .. End of protected text may happen: only a whole reference.
    bool AllowProtectedChange(int32_t Start, int32_t End) const;

    QWidget* TBSerDruck1 = nullptr;
    TSDInsertButton* TBSerInsert = nullptr;
    QMenu* PMFields = nullptr;
    TSDRecordBar* TBSerDruck2 = nullptr;
    RESDText* REText = nullptr;
    QToolButton* BtnAutoText = nullptr;
    TMainTimer* Timer1() const { return FTimer1.get(); }

    // The text as typed, at once.
    std::function<void(const QString& Text)> OnTextEdited;
    // 500 ms after the last change of the text.
    std::function<void()> OnChanged;
    // The current record or the edit mode of the data source changed.
    std::function<void()> OnSDChanged;

protected:
    void hideEvent(QHideEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void RETextChange();
    void SDChanged();

    bool FUpdating = false;
    TQorDocument* FDocument = nullptr;
    std::unique_ptr<TMainTimer> FTimer1;
};
