// The page navigation under a paged table: first, previous, next and last page, up to ten
// page-number places with the current page as a label, and "..." places that jump over the pages
// left and right of the shown window.
#pragma once

#include "foundation/widgets/PelPanel.h"

#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class TImgSpeedBtn;

// One shown place of the pager.
struct TPagerPlace
{
    enum TKind
    {
        pkFirst,
        pkPrev,
        pkPage,
        pkCurrent,
        pkEllipsisL,
        pkEllipsisR,
        pkNext,
        pkLast
    };
    TKind Kind = pkPage;
    int32_t X = 0;
    // The page it leads to, 0-based (the current page's own for pkCurrent).
    int32_t Page = 0;
    bool Enabled = true;
    QString Hint;
    bool operator==(const TPagerPlace&) const = default;
};

// The unscaled width of every place for the page count: 30, 34 from 100 pages, 38 from 1000.
int32_t PagerButtonWidth(int32_t Pages);
// The places, left to right, for Pages pages with PageIndex current on a pager Width wide whose
// places are BtnWidth wide; none for one page or none.
std::vector<TPagerPlace> PagerLayout(int32_t Pages, int32_t PageIndex, int32_t Width, int32_t BtnWidth);

class TPager : public TCustomPelPanel
{
public:
    explicit TPager(QWidget* AOwner = nullptr);
    ~TPager() override;

    int32_t Pages() const { return FPages; }
    void SetPages(int32_t Value);
    int32_t PageIndex() const { return FPageIndex; }
    void SetPageIndex(int32_t Value);
    int32_t BtnWidth() const { return FBtnWidth; }
    const std::vector<TPagerPlace>& Places() const { return FPlaces; }
    // The button of a shown place, null for the current page's label.
    TImgSpeedBtn* ButtonOf(const TPagerPlace& Place) const;

    std::function<void(QObject* Sender)> OnChange;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void ArrangeButtons();
    TImgSpeedBtn* MakeButton(const QString& Caption, int32_t Image, const QString& Hint);

    int32_t FPages = 0;
    int32_t FPageIndex = 0;
    int32_t FBtnWidth = 30;
    TImgSpeedBtn* FBtnFirst = nullptr;
    TImgSpeedBtn* FBtnPrev = nullptr;
    TImgSpeedBtn* FBtnNext = nullptr;
    TImgSpeedBtn* FBtnLast = nullptr;
    TImgSpeedBtn* FBtnEllipsisL = nullptr;
    TImgSpeedBtn* FBtnEllipsisR = nullptr;
    QLabel* FCurrent = nullptr;
    std::array<TImgSpeedBtn*, 10> FPageBtns{};
    std::vector<TPagerPlace> FPlaces;
};
