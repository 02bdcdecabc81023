#include "properties/TextPfadTypBox.h"

#include "foundation/widgets/DataComboBox.h"
#include "platform/win/Canvas.h"
#include "platform/win/OwnerDraw.h"

#include <QtGui/QPainter>

QString TextPfadTypItemText(TDataComboBox* Box, int32_t Index, int32_t PointCount)
{
    if (Index < 0 || Index >= Box->Items().Count())
        return {};
    return QString(Box->Items().Strings(Index)).replace(QStringLiteral("%d"), QString::number(PointCount));
}

void SetupTextPfadTypBox(TDataComboBox* Box, std::function<int32_t()> PointCount,
                         const std::function<bool(TTextPfadTyp)>& Accept)
{
    Box->SetStyle(csOwnerDrawFixed);
    Box->SetItemHeight(18);
    for (const auto& [text, value] : TextPfadTypNamen())
        if (!Accept || Accept(value))
            Box->Items().AddObject(text, reinterpret_cast<void*>(intptr_t(value)));
    Box->setMaxVisibleItems(Box->Items().Count());
    Box->OnDrawItem = [Box, PointCount = std::move(PointCount)](QWidget*, int32_t Index, const TRect& R,
                                                                 TOwnerDrawState) {
        TCanvas* canvas = Box->Canvas();
        if (!canvas)
            return;
        const QRect rect(R.Left, R.Top, R.Width(), R.Height());
        QPainter* p = canvas->Handle();
        p->fillRect(rect, ColorOf(canvas->BrushColor));
        if (Index < 0 || Index >= Box->Items().Count())
            return;
        const QString text = TextPfadTypItemText(Box, Index, PointCount ? PointCount() : 0);
        p->setPen(ColorOf(canvas->Font.Color));
        p->drawText(rect.adjusted(2, 0, -2, 0), int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine),
                    text);
    };
}
