/*
 * Looks up the first A element whose name attribute equals the given name; otherwise returns a
 * default-constructed element.
 */
#include "viewer/htmledit/PelHTMLEdit.h"

THtmlElement TPelHTMLEdit::FindShownTarget(const QString& Name) const
{
    if (FDocument2.IsNull() || Name.isEmpty())
        return {};
    for (const THtmlElement& anchor : FDocument2.ByTagWait(QStringLiteral("A")))
        if (anchor.AttributeWait(QStringLiteral("name")) == Name)
            return anchor;
    return {};
}
