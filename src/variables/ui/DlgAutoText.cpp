#include "variables/ui/DlgAutoText.h"

#include <QString>

namespace {
TAutoTextRunner& Runner()
{
    static TAutoTextRunner r;
    return r;
}
} // namespace

void SetAutoTextRunner(TAutoTextRunner R) { Runner() = std::move(R); }

bool ExecuteAutoTextDlg(QWidget* Parent, QString& AutoText)
{
    if (Runner())
        return Runner()(Parent, AutoText);
    return false;
}
