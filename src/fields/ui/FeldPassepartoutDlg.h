// The dialog of the passe-partout field: outer and inner form, rim, window fill and picture,
// shadow, position and snap point.
#pragma once

#include "properties/FieldDlgKind.h"

#include <QtCore/QString>

#include <functional>

class TFeldPassepartout;
class TFraEinrastpunkt;
class TFraLageGroesse;
class TFraPPFormInfo;
class TFraPPFuellung;
class TFraPPRahmenInfos;
class TFraSchatten;
class TMyTabSheet;

class TDlgFeldPassepartout : public TFeldDlgBasis, public TFieldDlgKind<TDlgFeldPassepartout, TFeldPassepartout>
{
public:
    explicit TDlgFeldPassepartout(QWidget* AParent = nullptr);
    ~TDlgFeldPassepartout() override;

    TMyTabSheet* TSAeussereForm = nullptr;
    TMyTabSheet* TSInnereForm = nullptr;
    TMyTabSheet* TSRand = nullptr;
    TMyTabSheet* TSFuellung = nullptr;
    TMyTabSheet* TSSchatten = nullptr;
    TMyTabSheet* TSLageGroesse = nullptr;
    TMyTabSheet* TSEinrastpunkt = nullptr;
    TFraPPFormInfo* FraAeussereForm = nullptr;
    TFraPPFormInfo* FraInnereForm = nullptr;
    TFraPPRahmenInfos* FraPPRahmenInfos = nullptr;
    TFraPPFuellung* FraFuellung = nullptr;
    TFraSchatten* FraSchatten = nullptr;
    TFraLageGroesse* FraLageGroesse = nullptr;
    TFraEinrastpunkt* FraEinrastpunkt = nullptr;

    static constexpr int32_t PageLageGroesse = 5;

    // After anything but a confirmation the restored field builds its outlines and picture anew.
    static bool Execute(TQorDocument& Document, TFeldBasis* Feld, TPreview* Preview, int32_t PageIndex);
    // Opens the help at a keyword; the program's help unless replaced (tests).
    static std::function<void(const QString& Keyword)> ShowHelpKeyword;

    // The help keyword of the active page; empty for the pages with a help topic only.
    QString ActiveHelpKeyword() const;

protected:
    void LoadFrames() override;
    bool PageNeedsBereich(int32_t Index) const override { return Index == PageLageGroesse; }
    void FirstActions() override;

private:
    TFeldPassepartout* Feld() const;
    // The live change: the field is drawn anew and the strip comes on.
    void Refresh();
    void CopyHelpKeyword();
};

extern template class TFieldDlgKind<TDlgFeldPassepartout, TFeldPassepartout>;
