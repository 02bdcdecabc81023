#pragma once

#include <QtCore/QString>

#include <cstdint>

class TPromptMemo;

// The statement reference around the memo's caret or selection (see the text form in
// tables/Qor_CLP_GHS_Saetze.h); Start is 1-based.
bool FindSatzToken(const TPromptMemo* Memo, const QString& Letters, int32_t& Start, int32_t& Len);
