#include "viewer/ViewerGlobals.h"

namespace Main {

const QString ProgName = QStringLiteral("Pelvant`s Dunmere-Viewer 1.01");
QString HelpFileName;
QString ViewerDataDir;
QString HelpTitle;
QString InfoString2;
QString InfoString3;
QString InfoString4;
QString InfoString5;
QString InfoString6;
QString InfoString7;
bool HasBrowseSequences = false;
int32_t ZoomPercent = 100;
bool RequestMsg = false;
TFrmStatus* FrmStatus = nullptr;

void ClearHelpFileValues()
{
    HelpFileName.clear();
    HelpTitle.clear();
    InfoString2.clear();
    InfoString3.clear();
    InfoString4.clear();
    InfoString5.clear();
    InfoString6.clear();
    InfoString7.clear();
    HasBrowseSequences = false;
}

} // namespace Main
