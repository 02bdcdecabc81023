#include "properties/TextPfadTypBox.h"

#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "platform/win/Canvas.h"
#include "platform/win/OwnerDraw.h"
#include "properties/FrameLayout.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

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

TPelGroupBox* BuildCurvedTextGroup(QWidget* Page, const QRect& LabelRect, std::function<int32_t()> PointCount,
                                   TDataComboBox*& PathType, TMyCheckBox*& RotateChars)
{
    auto* group = new TPelGroupBox(Page);
    group->setTitle(QStringLiteral("Geschwungener Text:"));
    group->setGeometry(Scaled(0, 0, 412, 100));
    auto* label = new QLabel(QStringLiteral("Der Verlauf des Textes wird bestimmt durch:"), group);
    label->setGeometry(Scaled(LabelRect.x(), LabelRect.y(), LabelRect.width(), LabelRect.height()));
    PathType = new TDataComboBox(group);
    PathType->setGeometry(Scaled(10, 40, 392, 24));
    SetupTextPfadTypBox(PathType, std::move(PointCount));
    RotateChars = new TMyCheckBox(group);
    RotateChars->setText(QStringLiteral("Zeichen werden entsprechend dem Pfadverlauf gedreht"));
    RotateChars->setGeometry(Scaled(10, 72, 392, 20));
    return group;
}
