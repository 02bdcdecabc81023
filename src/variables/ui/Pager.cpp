/*
 * Splits paging into a pure calculation and a widget that carries it out. PagerLayout turns page
 * count, current page and width into a list of places, and ArrangeButtons lays a fixed set of
 * buttons and one label over that list. A shown button carries its target page in the "Tag"
 * property; a click hands it to SetPageIndex, which clamps it, lays the places out again and then
 * calls OnChange. SetPages and resizing go through ArrangeButtons too, so FPlaces describes the
 * layout made last.
 */
#include "variables/ui/Pager.h"

#include "foundation/Basics.h"
#include "foundation/widgets/ImageButtons.h"

#include <QtCore/QEvent>
#include <QtGui/QFont>
#include <QtWidgets/QLabel>

#include <algorithm>

int32_t PagerButtonWidth(int32_t Pages)
{
    return Pages >= 1000 ? 38 : Pages >= 100 ? 34 : 30;
}

// Page indexes are 0-based, the numbers in the hints 1-based. For 20 pages, width 300 and places
// 30 wide, the four outer buttons leave (300 - 120) / 30 = 6 slots and the row starts at x = 0.
std::vector<TPagerPlace> PagerLayout(int32_t Pages, int32_t PageIndex, int32_t Width, int32_t BtnWidth)
{
    std::vector<TPagerPlace> R;
    if (Pages <= 1 || BtnWidth <= 0)
        return R;
    const int32_t N = Pages, p = std::clamp(PageIndex, 0, N - 1), w = BtnWidth;
    const bool Four = N > 2;
    const int32_t n = Four ? 4 : 2;
    // The limit of 10 is also the size of FPageBtns, which ArrangeButtons indexes without a check,
    // so the two must change together. A pager too narrow for the outer buttons gets 0 slots, not
    // a negative count.
    const int32_t m = std::max(0, std::min({10, N, (Width - n * w) / w}));
    int32_t x = (Width - n * w - m * w) / 2;
    if (Four)
        R.push_back({TPagerPlace::pkFirst, x, 0, p > 0, QStringLiteral("Erste")}), x += w;
    R.push_back({TPagerPlace::pkPrev, x, std::max(0, p - 1), p > 0, QStringLiteral("Vorherige")});
    x += w;
    const int32_t Offset = x;
    const auto Place = [&](int32_t First, int32_t Count, int32_t X) {
        for (int32_t I = 0; I < Count; ++I, X += w)
            R.push_back({First + I == p ? TPagerPlace::pkCurrent : TPagerPlace::pkPage, X, First + I, true,
                         QString()});
    };
    const auto Range = [](int32_t A, int32_t B) { return QStringLiteral("%1\u2026%2").arg(A).arg(B); };
    // s is the first page index of the shown window. With 6 slots and page index 10, s is 8, so a
    // = 5 and b = 6: the hint reads "5…8", and the jump to index 6 shows just these numbers. A
    // jump that lands in the first window gets the hint 1 to m - 1 instead.
    const auto Left = [&](int32_t s) {
        const int32_t a = std::max(1, s - m + 3), b = a + m / 2 - 2;
        R.push_back({TPagerPlace::pkEllipsisL, Offset, b, true, m / 2 < b ? Range(a, s) : Range(1, m - 1)});
    };
    // s = 0 stands for the window at the start, which shows one number more than a middle one.
    // Near the end the range is pulled back: with 20 pages, 6 slots and s = 14, b would be 21, so
    // the hint becomes "16…20" and the target index 18.
    const auto Right = [&](int32_t s, int32_t X) {
        int32_t a = s > 0 ? s + m - 2 : s + m, b = a + m - 3;
        if (b >= N) {
            a = N - m + 2;
            b = N;
        }
        R.push_back({TPagerPlace::pkEllipsisR, X, (a + b) / 2, true, Range(a, b)});
    };
    // With 20 pages and 6 slots, indexes 0 to 3 use the window at the start, 4 to 16 a middle one
    // and 17 to 19 the one at the end. One or two slots for more pages than that show no numbers,
    // but keep their width.
    if (m >= N) {
        Place(0, N, Offset);
    } else if (m >= 3) {
        if (p <= m / 2) {
            Place(0, m - 1, Offset);
            Right(0, Offset + (m - 1) * w);
        } else if (p < N - m / 2) {
            const int32_t s = p - m / 2 + 1;
            Left(s);
            Place(s, m - 2, Offset + w);
            Right(s, Offset + (m - 1) * w);
        } else {
            const int32_t s = N - m + 1;
            Left(s);
            Place(s, m - 1, Offset + w);
        }
    }
    x = Offset + m * w;
    R.push_back({TPagerPlace::pkNext, x, std::min(N - 1, p + 1), p < N - 1, QStringLiteral("Nächste")});
    x += w;
    if (Four)
        R.push_back({TPagerPlace::pkLast, x, N - 1, p < N - 1, QStringLiteral("Letzte")});
    return R;
}

TPager::TPager(QWidget* AOwner) : TCustomPelPanel(AOwner)
{
    setObjectName(QStringLiteral("Pager"));
    resize(300, 30);
    SetBevelOuter(bvNone);
    SetCaption(QString());
    FBtnFirst = MakeButton(QString(), 42, QStringLiteral("Erste"));
    FBtnPrev = MakeButton(QString(), 24, QStringLiteral("Vorherige"));
    FBtnNext = MakeButton(QString(), 25, QStringLiteral("Nächste"));
    FBtnLast = MakeButton(QString(), 43, QStringLiteral("Letzte"));
    FBtnEllipsisL = MakeButton(QStringLiteral("..."), -1, QString());
    FBtnEllipsisR = MakeButton(QStringLiteral("..."), -1, QString());
    for (TImgSpeedBtn*& B : FPageBtns)
        B = MakeButton(QString(), -1, QString());
    FCurrent = new QLabel(this);
    FCurrent->setObjectName(QStringLiteral("FCurrent"));
    FCurrent->setAlignment(Qt::AlignCenter);
    QFont F = FCurrent->font();
    F.setBold(true);
    FCurrent->setFont(F);
    FCurrent->setStyleSheet(QStringLiteral("color: #0066cc"));
    FCurrent->hide();
}

TPager::~TPager() = default;

TImgSpeedBtn* TPager::MakeButton(const QString& Caption, int32_t Image, const QString& Hint)
{
    auto* B = new TImgSpeedBtn(this);
    B->SetFlat(true);
    B->SetCaption(Caption);
    B->DefaultImages = Image >= 0;
    if (Image >= 0)
        B->SetEnabledIndex(Image);
    B->setToolTip(Hint);
    QFont F = B->font();
    F.setBold(true);
    B->setFont(F);
    B->hide();
    // The page is read at the click, because ArrangeButtons gives the same button another page
    // with each layout.
    B->OnClick = [this, B](QObject*) { SetPageIndex(B->property("Tag").toInt()); };
    return B;
}

void TPager::SetPages(int32_t Value)
{
    if (Value == FPages)
        return;
    // The index goes back to 0 directly and not through SetPageIndex, so a changed count calls
    // OnChange once, after the new layout stands.
    FPages = Value;
    FPageIndex = 0;
    ArrangeButtons();
    if (OnChange)
        OnChange(this);
}

void TPager::SetPageIndex(int32_t Value)
{
    const int32_t I = FPages > 0 ? std::clamp(Value, 0, FPages - 1) : 0;
    if (I == FPageIndex)
        return;
    FPageIndex = I;
    if (FPages > 0)
        ArrangeButtons();
    if (OnChange)
        OnChange(this);
}

TImgSpeedBtn* TPager::ButtonOf(const TPagerPlace& Place) const
{
    switch (Place.Kind) {
    case TPagerPlace::pkFirst: return FBtnFirst;
    case TPagerPlace::pkPrev: return FBtnPrev;
    case TPagerPlace::pkNext: return FBtnNext;
    case TPagerPlace::pkLast: return FBtnLast;
    case TPagerPlace::pkEllipsisL: return FBtnEllipsisL;
    case TPagerPlace::pkEllipsisR: return FBtnEllipsisR;
    default: break;
    }
    // Counts the pkPage places in the order in which ArrangeButtons hands out FPageBtns, so K
    // names the same button there and here.
    for (size_t I = 0, K = 0; I < FPlaces.size(); ++I)
        if (FPlaces[I].Kind == TPagerPlace::pkPage) {
            if (FPlaces[I] == Place)
                return FPageBtns[K];
            ++K;
        }
    return nullptr;
}

void TPager::ArrangeButtons()
{
    FBtnWidth = ScaleDpi(PagerButtonWidth(FPages));
    FPlaces = PagerLayout(FPages, FPageIndex, width(), FBtnWidth);
    // A layout may lack places the last one had, such as first and last with two pages, so
    // everything is hidden before the places are shown.
    for (QWidget* W : {static_cast<QWidget*>(FBtnFirst), static_cast<QWidget*>(FBtnPrev),
                       static_cast<QWidget*>(FBtnNext), static_cast<QWidget*>(FBtnLast),
                       static_cast<QWidget*>(FBtnEllipsisL), static_cast<QWidget*>(FBtnEllipsisR),
                       static_cast<QWidget*>(FCurrent)})
        W->hide();
    for (TImgSpeedBtn* B : FPageBtns)
        B->hide();
    size_t K = 0;
    const int32_t H = std::min(height(), ScaleDpi(30));
    for (const TPagerPlace& P : FPlaces) {
        if (P.Kind == TPagerPlace::pkCurrent) {
            FCurrent->setText(QString::number(P.Page + 1));
            FCurrent->setGeometry(P.X, 1, FBtnWidth, H);
            FCurrent->show();
            continue;
        }
        TImgSpeedBtn* B = P.Kind == TPagerPlace::pkPage ? FPageBtns[K++] : ButtonOf(P);
        if (P.Kind == TPagerPlace::pkPage)
            B->SetCaption(QString::number(P.Page + 1));
        if (P.Kind == TPagerPlace::pkEllipsisL || P.Kind == TPagerPlace::pkEllipsisR)
            B->setToolTip(P.Hint);
        B->setProperty("Tag", P.Page);
        B->setEnabled(P.Enabled);
        B->setGeometry(P.X, 0, FBtnWidth, H);
        B->show();
    }
}

void TPager::resizeEvent(QResizeEvent* e)
{
    TCustomPelPanel::resizeEvent(e);
    ArrangeButtons();
}

void TPager::changeEvent(QEvent* e)
{
    TCustomPelPanel::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        for (QWidget* W : std::initializer_list<QWidget*>{FBtnEllipsisL, FBtnEllipsisR, FCurrent}) {
            // Changing a copy of the widget's own font keeps the bold set in the constructor.
            QFont F = W->font();
            F.setPointSizeF(font().pointSizeF());
            W->setFont(F);
        }
}
