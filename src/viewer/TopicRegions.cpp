#include "viewer/TopicRegions.h"

#include "platform/html/HtmlView.h"

TRegionLayout LayoutRegions(int BodyWidth, int BodyHeight, std::optional<int> BannerHeight,
                            std::optional<int> FooterHeight)
{
    TRegionLayout layout;
    layout.MainWidth = BodyWidth;
    int free = BodyHeight;
    int top = 0;
    if (BannerHeight) {
        layout.BannerTop = 0;
        free -= *BannerHeight;
        top = *BannerHeight;
    }
    if (FooterHeight)
        free -= *FooterHeight;
    layout.MainTop = top;
    if (free > 0) {
        layout.MainHeight = free;
        top += free;
    }
    if (FooterHeight)
        layout.FooterTop = top;
    return layout;
}

void LayoutTopicRegions(const THtmlDocument& Document)
{
    const THtmlElement main = Document.ByIdWait(QStringLiteral("main"));
    if (main.IsNull())
        return;
    const THtmlElement banner = Document.ByIdWait(QStringLiteral("banner"));
    const THtmlElement footer = Document.ByIdWait(QStringLiteral("footer"));
    const QSize body = Document.BodyWait().ReadWait().ClientSize;
    const auto heightOf = [](const THtmlElement& e) -> std::optional<int> {
        if (e.IsNull())
            return std::nullopt;
        return e.ReadWait().OffsetSize.height();
    };
    const TRegionLayout layout = LayoutRegions(body.width(), body.height(), heightOf(banner), heightOf(footer));
    const auto px = [](int v) { return QString::number(v) + QStringLiteral("px"); };
    main.SetStyle(QStringLiteral("width"), px(layout.MainWidth));
    main.SetStyle(QStringLiteral("top"), px(layout.MainTop));
    if (layout.MainHeight)
        main.SetStyle(QStringLiteral("height"), px(*layout.MainHeight));
    if (layout.BannerTop)
        banner.SetStyle(QStringLiteral("top"), px(*layout.BannerTop));
    if (layout.FooterTop)
        footer.SetStyle(QStringLiteral("top"), px(*layout.FooterTop));
}
