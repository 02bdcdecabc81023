// The font dialog of the body-text editor: family, style, size and effects of the editor's
// selection. Values that differ over the selection show empty or greyed and stay as they are.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QCheckBox;
class QImage;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;
class TTextAttributes2;
enum TREFontStyle : uint8_t;

class TDlgRichEditFont : public QDialog
{
public:
    // True for "Übernehmen"; the attributes then have the name and size, FNewStyles the styles.
    static bool Execute(TTextAttributes2& TextAttributes, const QString& Text, const QStringList& Fonts);
    // The one form, created on first use.
    static TDlgRichEditFont* Instance();
    ~TDlgRichEditFont() override;

    // Loads the controls from the attributes (Execute's step 2).
    void Load(TTextAttributes2& TextAttributes, const QString& Text, const QStringList& Fonts);
    // Applies the dialog to the attributes and computes FNewStyles (Execute's step 4).
    void Apply(TTextAttributes2& TextAttributes);
    // The preview text, the attributes it is drawn with, and the drawn picture.
    QString PreviewText() const;
    QString PreviewFamily() const { return FPreviewFamily; }
    int32_t PreviewSize() const { return FPreviewSize; }
    uint32_t PreviewStyles() const { return FPreviewStyles; }
    QImage PreviewImage();

    // Runs the form modally and returns its result (6 Yes, 7 No); exec unless replaced (tests).
    static std::function<int32_t(TDlgRichEditFont* Dlg)>& RunModal();

    QString FText;
    uint32_t FNewStyles = 0;
    // The styles the dialog decided; the others were undecided and stay as they are.
    uint32_t FDecided = 0;

    QLineEdit* EdtArt = nullptr;
    QListWidget* LBArt = nullptr;
    QLineEdit* EdtSchnitt = nullptr;
    QListWidget* LBSchnitt = nullptr;
    QLineEdit* IIGrad = nullptr;
    QListWidget* LBGrad = nullptr;
    QCheckBox* CBUnderline = nullptr;
    QCheckBox* CBDotted = nullptr;
    QCheckBox* CBStrikeOut = nullptr;
    QCheckBox* CBSuperScript = nullptr;
    QCheckBox* CBSubScript = nullptr;
    QWidget* PBVorschau = nullptr;
    QPushButton* BtnUebernehmen = nullptr;
    QPushButton* BtnVerwerfen = nullptr;

private:
    TDlgRichEditFont();
    // The effect boxes with the style each stands for.
    std::array<std::pair<QCheckBox*, TREFontStyle>, 5> EffectBoxes() const;
    void FillStyles(const QString& Family);
    void SelectStyle(bool Bold, bool Italic);
    void LBArtClick();
    void EdtArtChange();
    void LBSchnittClick();
    void SizeChanged();
    void EffectClick(QCheckBox* Box);
    void UpdatePreviewFont();

    QString FPreviewFamily;
    int32_t FPreviewSize = 10;
    uint32_t FPreviewStyles = 0;
    bool FLoading = false;
};
