#include "properties/FrameLayout.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <vector>

int32_t TextWidth(const QWidget* Control)
{
    if (const auto* label = qobject_cast<const QLabel*>(Control))
        return label->wordWrap() || label->text().isEmpty() ? 0 : label->sizeHint().width();
    if (qobject_cast<const QToolButton*>(Control))
        return 0;
    if (const auto* button = qobject_cast<const QAbstractButton*>(Control))
        return button->text().isEmpty() ? 0 : button->sizeHint().width();
    return 0;
}

bool FitRow(std::initializer_list<TRowItem> Items, int32_t Right, int32_t DY)
{
    const int32_t gap = ScaleDpi(4);
    const size_t n = Items.size();
    if (n == 0)
        return true;
    const TRowItem* item = Items.begin();
    std::vector<int32_t> x(n), w(n), least(n);
    for (size_t i = 0; i < n; ++i) {
        const int32_t text = TextWidth(item[i].Control);
        w[i] = std::max(ScaleDpi(item[i].W), text);
        // a caption may narrow down to its text
        least[i] = item[i].MinW > 0 ? std::max(ScaleDpi(item[i].MinW), text) : text > 0 ? text : w[i];
        if (item[i].Stretch)
            w[i] = least[i];
        x[i] = ScaleDpi(item[i].X);
        if (i > 0)
            x[i] = std::max(x[i], x[i - 1] + w[i - 1] + gap);
    }
    if (x[n - 1] + w[n - 1] > Right) {
        // narrower, in even shares, as far as the row must
        int32_t missing = x[0] - Right - gap;
        for (size_t i = 0; i < n; ++i)
            missing += w[i] + gap;
        for (;;) {
            const auto narrowing = std::count_if(w.begin(), w.end(), [&, i = size_t(0)](int32_t W) mutable {
                return W > least[i++];
            });
            if (missing <= 0 || narrowing == 0)
                break;
            const int32_t share = std::max<int32_t>(1, missing / int32_t(narrowing));
            for (size_t i = 0; i < n && missing > 0; ++i) {
                const int32_t take = std::min({share, missing, w[i] - least[i]});
                w[i] -= take;
                missing -= take;
            }
        }
        if (missing > 0)
            return false;
        // then left from the right end; the first keeps its place
        int32_t limit = Right;
        for (size_t i = n; i-- > 1;) {
            x[i] = std::min(x[i], limit - w[i]);
            limit = x[i] - gap;
        }
    }
    if (item[n - 1].Stretch)
        w[n - 1] = std::max(w[n - 1], Right - x[n - 1]);
    for (size_t i = 0; i < n; ++i)
        item[i].Control->setGeometry(x[i], ScaleDpi(item[i].Y) + DY, w[i], item[i].Control->height());
    return true;
}
