/*
 * Connects a memo widget to the text-based token search: the cursor's range goes on as start and
 * length, and a null memo finds nothing.
 */
#include "tables/ui/Qor_CLP_GHS_SatzToken.h"

#include "controls/PromptEdit.h"
#include "tables/Qor_CLP_GHS_Saetze.h"

#include <QtGui/QTextCursor>

bool FindSatzToken(const TPromptMemo* Memo, const QString& Letters, int32_t& Start, int32_t& Len)
{
    if (!Memo)
        return false;
    const QTextCursor Cursor = Memo->textCursor();
    const int32_t SelStart = int32_t(Cursor.selectionStart());
    const int32_t SelLength = int32_t(Cursor.selectionEnd() - Cursor.selectionStart());
    return FindSatzToken(Memo->Text(), SelStart, SelLength, Letters, Start, Len);
}
