// The special character dialog: one character of one font, picked from the grid of the codes
// 32 to 255, for a plain edit, a rich-text edit or the formatted-text editor.
#pragma once

#include "foundation/HelpContexts.h"
#include "platform/win/OwnerDraw.h"
#include "platform/win/WinTypes.h"
#include "properties/FontDatabase.h"

#include <QtCore/QString>
#include <QtWidgets/QDialog>

#include <array>
#include <cstdint>
#include <memory>

class QGroupBox;
class QLabel;
class TCharListBox;
class TDataComboBox;
class TExtDialog;
class TImgButton;
class TMyCheckBox;

// The selection of a rich-text edit, as the dialog needs it.
class TCharRichEditTarget
{
public:
    virtual ~TCharRichEditTarget() = default;
    virtual QString SelFontName() const = 0;
    virtual void SetSelFontName(const QString& Value) = 0;
    // A text beginning with "{\rtf1" is RTF.
    virtual void SetSelText(const QString& Value) = 0;
};

// The caret of the formatted-text editor, as the dialog needs it.
class TCharFormTextTarget
{
public:
    virtual ~TCharFormTextTarget() = default;
    virtual QString AktFontname() const = 0;
    virtual void InsertChar(QChar Ch, const QString& FontName) = 0;
};

// The font the symbol dialog opens on: Given when it is an installed symbol font, else
// "Wingdings" where installed, else the first installed symbol font; empty when there is none.
QString SymbolDialogFont(const TFontDatabase& Database, const QString& Given);

class TDlgSonderzeichen : public QDialog
{
public:
    // 2 on cancel, nothing changed; otherwise Ch is the chosen character and the result 1, or 6
    // when the font was changed and the user agreed to take it (Fontname is then the new one).
    static int32_t Execute(QString& Fontname, QChar& Ch, bool Symbole, bool CanFontChange);
    // Sets the selection's font and replaces the selection by the character.
    static int32_t Execute(TCharRichEditTarget* RichEdit, bool Symbole);
    // Inserts the character with its font at the caret.
    static int32_t Execute(TCharFormTextTarget* TextEdit, bool Symbole);

    // The one form, created on first use.
    static TDlgSonderzeichen* Instance();
    // The RTF fragment of a character code.
    static QString RtfOfCode(int32_t Code);

    ~TDlgSonderzeichen() override;

    const QString& Fontname() const { return FFontname; }
    TFontClasses FontFamilies() const { return FFontFamilies; }
    // The character of the grid's selection in the current font.
    QChar SelectedChar() const;

    QLabel* Label1() const { return FLabel1; }
    TDataComboBox* CBFontname() const { return FCBFontname; }
    QGroupBox* GBFontFamilies() const { return FGBFontFamilies; }
    TMyCheckBox* ClassBox(TFontClass Class) const { return FClassBoxes[Class]; }
    TImgButton* BtnAllFamilies() const { return FBtnAllFamilies; }
    TCharListBox* CharListBox1() const { return FCharListBox1; }
    TImgButton* BtnInsert() const { return FBtnInsert; }
    TImgButton* BtnClose() const { return FBtnClose; }
    TImgButton* BtnHelp() const { return FBtnHelp; }
    TExtDialog* DlgFontChanged() const { return FDlgFontChanged.get(); }
    int32_t HelpContext() const { return FHelpContext; }

private:
    TDlgSonderzeichen();
    int32_t DoExecute(const QString& Fontname, bool Symbole, bool CanFontChange);
    void SetFontname(const QString& Value);
    void SetFamilyChecks();
    void RefillFontList();
    void ClassBoxClick(TFontClass Class);
    void BtnAllFamiliesClick();
    void CBFontnameChange();
    void CBFontnameDrawItem(int32_t Index, const TRect& Rect, TOwnerDrawState State);

    QString FFontname;
    TFontClasses FFontFamilies = 0;
    int32_t FHelpContext = HelpCtx::Sonderzeichen;
    bool FFilling = false;

    QLabel* FLabel1;
    TDataComboBox* FCBFontname;
    QGroupBox* FGBFontFamilies;
    std::array<TMyCheckBox*, 7> FClassBoxes{};
    TImgButton* FBtnAllFamilies;
    TCharListBox* FCharListBox1;
    TImgButton* FBtnInsert;
    TImgButton* FBtnClose;
    TImgButton* FBtnHelp;
    std::unique_ptr<TExtDialog> FDlgFontChanged;
};
