#include "viewer/htmledit/PelHTMLEdit.h"

THtmlElement TPelHTMLEdit::FindTarget(const QString& Name) const
{
    if (FDocument2.IsNull() || Name.isEmpty())
        return {};
    for (const THtmlElement& anchor : FDocument2.ByTagWait(QStringLiteral("A")))
        if (anchor.AttributeWait(QStringLiteral("name")) == Name)
            return anchor;
    return {};
}

bool TPelHTMLEdit::JumpToTarget(const QString& Name)
{
    const THtmlElement target = FindTarget(Name);
    if (target.IsNull())
        return false;
    target.ScrollToTop();
    return true;
}
