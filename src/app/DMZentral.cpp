/*
 * Builds the image lists, message dialogs and arrow-key handling that the program's windows share.
 * Name lists in the anonymous namespace decide which picture sits at which index; CreateImageLists
 * renders the SVG resources in that order, and the lookup methods search the same names, so names
 * and pictures must stay in step. Several modules can be alive at once: each registers itself on
 * construction, and DMZentral points to one of them. Hints and key events come in through the two
 * ApplicationEvents1 methods, which act on WindowEditHelper() once SetMainForm has named the
 * window.
 */
#include "app/DMZentral.h"

#include "document/EditHelper.h"
#include "document/FeldBasis.h"
#include "foundation/HelpContexts.h"
#include "foundation/ProgGlobals.h"
#include "foundation/widgets/ExtDlg.h"
#include "graphics/MyImgList.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/win/AppEvents.h"
#include "platform/win/Canvas.h"

#include <QtCore/QBuffer>
#include <QtCore/QEvent>
#include <QtCore/QFile>
#include <QtGui/QCursor>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtSvg/QSvgRenderer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <utility>
#include <vector>

// Does not own the module. The constructor fills it only while it is null; the destructor of the
// module it points to moves it to the newest one left, or back to null.
TDMZentral* DMZentral = nullptr;

// The data modules alive, in the order they were made.
static std::vector<TDMZentral*>& LiveDataModules()
{
    static std::vector<TDMZentral*> Modules;
    return Modules;
}

void InitQorBilder()
{
    // Has to be used outside any namespace: the macro declares the resource's init function where
    // it stands, and inside a namespace that would name a different function and fail to link.
    Q_INIT_RESOURCE(QorBilder);
}

namespace {

// Pictures of the actions, each :/images/menu/<name>.svg; they take the free slots of ILMenue22
// from index 0, in this order.
const QStringList& ActionNames()
{
    // The order matters: inserting or moving a name shifts the slots of names after it in
    // ILMenue22. Names that already have a fixed index, such as AcFelderText through KindPictures,
    // are skipped by MenuNames and use up no free slot.
    static const QStringList Names = {
        QStringLiteral("AcDateiNeu"),          QStringLiteral("AcDateiOeffnen"),
        QStringLiteral("AcDateiSpeichern"),    QStringLiteral("AcDateiSpeichernUnter"),
        QStringLiteral("AcDateiDrucken"),      QStringLiteral("AcDruckerEinrichten"),
        QStringLiteral("AcDateiBeenden"),      QStringLiteral("AcEditUndo"),
        QStringLiteral("AcEditRedo"),          QStringLiteral("AcEditCut"),
        QStringLiteral("AcEditCopy"),          QStringLiteral("AcEditPaste"),
        QStringLiteral("AcEditDelete"),        QStringLiteral("AcEditDuplicate"),
        QStringLiteral("AcEditClipCopy"),      QStringLiteral("AcEditClipPaste"),
        QStringLiteral("AcGruppeGruppiert"),   QStringLiteral("AcLayoutBlatt"),
        QStringLiteral("AcLayoutBereich"),     QStringLiteral("AcWZZehntel"),
        QStringLiteral("AcWZHundertstel"),     QStringLiteral("AcAnzeigeVorschau"),
        QStringLiteral("AcAnzeigeEntwurf"),    QStringLiteral("AcAnzeigeMarkB"),
        QStringLiteral("AcAnzeigeMarkI"),      QStringLiteral("AcAnzeigeLineal"),
        QStringLiteral("AcGitterAnzeigen"),    QStringLiteral("AcFLinienAnzeigen"),
        QStringLiteral("AcAnzeigeSchnittM"),   QStringLiteral("AcAnzeigeSchnittL"),
        QStringLiteral("AcAnzeigeFeld"),       QStringLiteral("AcAnzeigeZoomOpt"),
        QStringLiteral("AcAnzeigeAktualisieren"), QStringLiteral("AcFelderPfeil"),
        QStringLiteral("AcFelderText"),        QStringLiteral("AcFelderFlaeche"),
        QStringLiteral("AcFelderGrafik"),      QStringLiteral("AcFelderForm"),
        QStringLiteral("AcGruppeHLeft"),
        QStringLiteral("AcGruppeHCenter"),     QStringLiteral("AcGruppeHCentered"),
        QStringLiteral("AcGruppeHSame"),       QStringLiteral("AcGruppeHRight"),
        QStringLiteral("AcGruppeBreite"),      QStringLiteral("AcGruppeVTop"),
        QStringLiteral("AcGruppeVCenter"),     QStringLiteral("AcGruppeVCentered"),
        QStringLiteral("AcGruppeVSame"),       QStringLiteral("AcGruppeVBottom"),
        QStringLiteral("AcGruppeHoehe"),       QStringLiteral("AcPosBereichLeft"),
        QStringLiteral("AcPosBereichHCenter"), QStringLiteral("AcPosBereichRight"),
        QStringLiteral("AcPosBereichHAuto"),   QStringLiteral("AcPosBereichTop"),
        QStringLiteral("AcPosBereichVCenter"), QStringLiteral("AcPosBereichBottom"),
        QStringLiteral("AcPosBereichVAuto"),   QStringLiteral("AcPosEtikett1"),
        QStringLiteral("AcPosEtikett2"),       QStringLiteral("AcAnordnenVorne"),
        QStringLiteral("AcAnordnenHinten"),    QStringLiteral("AcAnordnen1Vorne"),
        QStringLiteral("AcAnordnen1Hinten"),   QStringLiteral("AcFelderEigenschaft"),
        QStringLiteral("AcSDQuelleNeu"),       QStringLiteral("AcSDQuelleVorhanden"),
        QStringLiteral("AcSDBearbeiten"),      QStringLiteral("AcSDListe"),
        QStringLiteral("AcSDOptionen"),        QStringLiteral("AcSDUseFilter"),
        QStringLiteral("AcSDUseSelected"),     QStringLiteral("AcSDDrucken"),
        QStringLiteral("ACSDTrennen"),         QStringLiteral("AcSDEditModus"),
        QStringLiteral("AcSDFirst"),           QStringLiteral("AcSDPrev"),
        QStringLiteral("AcSDNext"),            QStringLiteral("AcSDLast"),
        QStringLiteral("AcAnzeigeSerVariabel"), QStringLiteral("AcEditClone"),
        QStringLiteral("AcEditPasteBild"),     QStringLiteral("AcEditTextPath"),
        QStringLiteral("AcEditTextRect"),      QStringLiteral("AcFLinienBearbeiten"),
        QStringLiteral("AcFLinienEinfangen"),  QStringLiteral("AcFeldTextZuVarText"),
        QStringLiteral("AcGitterBearbeiten"),  QStringLiteral("AcGitterEinfangen"),
        QStringLiteral("AcGitterEinrasten"),   QStringLiteral("AcVerwAbfrReihenfolge"),
        QStringLiteral("AcVerwGraphicFonts"),  QStringLiteral("AcVerwVariablen"),
        // The inspector's layer buttons and layer states.
        QStringLiteral("EbeneNeu"), QStringLiteral("EbeneName"), QStringLiteral("EbeneDuplizieren"),
        QStringLiteral("EbeneHoeher"), QStringLiteral("EbeneTiefer"), QStringLiteral("EbeneLoeschen"),
        QStringLiteral("EbeneGanzOben"), QStringLiteral("EbeneGanzUnten"), QStringLiteral("EbeneSichtbar"),
        QStringLiteral("EbeneUnsichtbar"), QStringLiteral("EbeneDruckbar"), QStringLiteral("EbeneNichtDruckbar"),
    };
    return Names;
}

// The field kinds with their new-field action (groups with the grouping action).
struct TKindPicture
{
    TFeldType Kind;
    const char* Name;
};
// Feeds two lists: FixedPictures puts each name at the kind's Img22 index, and FieldNames appends
// the names it lacks to the 16-pixel list.
constexpr TKindPicture KindPictures[] = {
    {ftGruppe, "AcGruppeGruppiert"},     {ftText, "AcFelderText"},
    {ftSammel, "AcFelderSammel"},        {ftBild, "AcFelderBild"},
    {ftFlaeche, "AcFelderFlaeche"},      {ftForm, "AcFelderForm"},
    {ftLinie, "AcFelderLinie"},          {ftGrafik, "AcFelderGrafik"},
    {ftObjekt, "AcFelderObjekt"},        {ftDynRahmen, "AcFelderRahmen"},
    {ftTabelle, "AcFelderTabelle"},      {ftStrichCode, "AcFelderStrichcode"},
    {ftMengenText, "AcFelderMengenText"}, {ftShape, "AcFelderShape"},
    {ftGrafikText, "AcFelderGrafikText"}, {ftCLP_GHS, "AcFelderCLPGHS"},
    {ft2DBarcode, "AcFelder2DBarcode"},  {ftVarText, "AcFelderVarText"},
    {ftNWKTabelle, "AcFelderNWKTabelle"}, {ftNWKTonnen, "AcFelderNWKTonnen"},
    {ftPassepartout, "AcFelderPassepartout"},
};

// Pictures asked for by their index: the field kinds' (by the kind's new-field action), the label
// tabs' (the single design 104, the whole sheet 106, the two designs 150 and 151), the
// text-function buttons' (change 229, insert 230), the pipette's (172), the case buttons' (417,
// 418) and those of the property panel's groups and the field dialogs' pages. Each index holds
// a picture of its own; only the label tabs show one picture at two indices.
std::vector<std::pair<int32_t, QString>> FixedPictures()
{
    std::vector<std::pair<int32_t, QString>> R;
    // Img22 becomes a list index in MenuNames, so it has to be zero or more. If two entries had
    // the same index, the later name would replace the earlier one.
    for (const TKindPicture& K : KindPictures)
        R.emplace_back(FeldTypeInfos()[K.Kind].Img22, QLatin1String(K.Name));
    const struct
    {
        int32_t Index;
        const char* Name;
    } Named[] = {
        {9, "Info"},                    {104, "TabEtikett1"},          {106, "TabBlatt"},
        {150, "TabEtikett1"},           {151, "TabEtikett2"},          {172, "Pipette"},
        {229, "FunktionAendern"},       {230, "FunktionEinfuegen"},    {260, "GrpSpalten"},
        {265, "GrpBildausrichtung"},    {266, "GrpEinrastpunkt"},      {267, "GrpLageGroesse"},
        {268, "GrpGrafiktext"},         {269, "GrpRahmenFuellung"},    {270, "GrpSchrift"},
        {271, "GrpSchrifteffekte"},     {272, "GrpTanzendeZeichen"},   {273, "GrpTextformatierung"},
        {274, "GrpSchatten"},           {276, "GrpPiktogrammgroesse"}, {277, "GrpPiktogramme"},
        {278, "GrpHPSaetze"},           {279, "GrpTexte"},             {280, "GrpGitterlinien"},
        {281, "GrpInhalte"},            {282, "GrpSpaltenkoepfe"},     {283, "GrpSpaltenTabelle"},
        {284, "GrpZellen"},             {285, "GrpZwischenraeume"},    {286, "GrpCodeZusatz"},
        {322, "GrpSprachen"},           {360, "GrpNWSpalten"},         {361, "GrpZeilen"},
        {391, "GrpNWTitel"},            {392, "GrpUeberschrift"},
        {393, "GrpNWTabelle"},          {394, "GrpNWUmrahmung"},       {395, "GrpVitamine"},
        {396, "GrpVMKopfzeile"},        {397, "GrpVMSpalten"},         {398, "GrpVMZeilen"},
        {399, "GrpText"},               {400, "GrpVignette"},          {401, "GrpToennchen"},
        {402, "GrpToennchenInhalte"},   {403, "GrpZusatztexte"},       {404, "GrpAussererRahmen"},
        {405, "GrpToennchenRahmen"},    {417, "GrossKlein"},           {418, "GrossKleinGleich"},
        {421, "GrpAeussereForm"},       {422, "GrpInnereForm"},        {423, "GrpRand"},
        {424, "GrpInnenFuellung"},
    };
    for (const auto& N : Named)
        R.emplace_back(N.Index, QLatin1String(N.Name));
    return R;
}

// Pictures of ILMenue22 in index order; slots nobody names stay empty.
const QStringList& MenuNames()
{
    // Built once, in two passes: fixed indices are placed first, then the remaining actions fill
    // the gaps. In the other order a fixed picture could overwrite an action already placed.
    static const QStringList Names = [] {
        QStringList L;
        for (const auto& [Index, Name] : FixedPictures()) {
            // Grows the list with empty names until Index exists. Index 9 on an empty list makes
            // ten entries, 0 to 9, before slot 9 gets its name, so the pairs may come in any
            // order.
            while (L.size() <= Index)
                L << QString();
            L[Index] = Name;
        }
        int32_t Free = 0;
        for (const QString& Name : ActionNames()) {
            if (L.contains(Name))
                continue;
            // Free only moves forward, as the slots behind it are taken. If 0, 1 and 3 are empty
            // and 2 is fixed, the first three new names land at 0, 1 and 3. With no gap left, the
            // list grows by one.
            while (Free < L.size() && !L[Free].isEmpty())
                ++Free;
            if (Free == L.size())
                L << QString();
            L[Free] = Name;
        }
        return L;
    }();
    return Names;
}

// Pictures of ILImages16: field kinds by their new-field action, and groups.
const QStringList& FieldNames()
{
    static const QStringList Names = [] {
        // These five hold indices 0 to 4. The loop skips the names already here, and ftGruppe
        // because groups have Gruppe at 3, so AcFelderSammel follows at 5.
        QStringList L = {QStringLiteral("AcFelderText"), QStringLiteral("AcFelderFlaeche"),
                         QStringLiteral("AcFelderGrafik"), QStringLiteral("Gruppe"),
                         QStringLiteral("AcFelderForm")};
        for (const TKindPicture& K : KindPictures)
            if (K.Kind != ftGruppe && !L.contains(QLatin1String(K.Name)))
                L << QLatin1String(K.Name);
        return L;
    }();
    return Names;
}

// The shared button pictures (ILButtons): the picture and fill frames' buttons from 0, and the
// function button of the query options at 14 (a value) and 15 (an AutoText code).
const QStringList& ButtonNames()
{
    static const QStringList Names = [] {
        QStringList L = {QStringLiteral("Oeffnen"), QStringLiteral("Loeschen"), QStringLiteral("Drehen"),
                         QStringLiteral("Spiegeln")};
        // Fills slots 4 to 13 with empty names so that FunktionWert lands at 14 and
        // FunktionAutoText at 15.
        while (L.size() < 14)
            L << QString();
        L << QStringLiteral("FunktionWert") << QStringLiteral("FunktionAutoText");
        return L;
    }();
    return Names;
}

// Renders an SVG resource at Size × Size; a transparent picture when it is missing.
QImage RenderSvg(const QString& ResName, int32_t Size)
{
    // Painted in the premultiplied format and returned as plain ARGB32 on both paths, so callers
    // see one pixel format. The fill is needed because a new QImage holds undefined pixels, which
    // would show wherever the SVG paints nothing.
    QImage Image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::transparent);
    if (ResName.isEmpty())
        return Image.convertToFormat(QImage::Format_ARGB32);
    QSvgRenderer Renderer(ResName);
    // A resource that is missing or not valid SVG leaves the cleared picture as it is. The painter
    // lives in this block, so painting has ended before the image is converted.
    if (Renderer.isValid()) {
        QPainter P(&Image);
        P.setRenderHint(QPainter::Antialiasing);
        Renderer.render(&P, QRectF(0, 0, Size, Size));
    }
    return Image.convertToFormat(QImage::Format_ARGB32);
}

// Renders at the list's own width, so the size must be set before the first picture is added, as
// NewList does. An empty or missing resource still adds a transparent picture, which keeps the
// list's indices equal to those of the names.
void AddPicture(TMyImageList* List, const QString& ResName)
{
    TBitmap Bitmap;
    Bitmap.SetImage(RenderSvg(ResName, List->Width()));
    TGPBitmap Picture(Bitmap);
    List->AddPngImage(&Picture);
}

// The resource of a picture: in Folder, else among the menu pictures (drawn at any size).
QString PictureResource(const QString& Folder, const QString& Name)
{
    if (Name.isEmpty())
        return {};
    const QString Own = QStringLiteral(":/images/%1/%2.svg").arg(Folder, Name);
    // For folder field and AcFelderText, the field folder is tried first, then
    // :/images/menu/AcFelderText.svg. The second path is returned untested; if nothing is there,
    // RenderSvg gives a transparent picture.
    return QFile::exists(Own) ? Own : QStringLiteral(":/images/menu/%1.svg").arg(Name);
}

TMyImageList* NewList(QObject* Owner, int32_t Size, const QString& Folder, const QStringList& Names)
{
    auto* List = new TMyImageList(Owner);
    List->SetWidth(Size);
    List->SetHeight(Size);
    for (const QString& Name : Names)
        AddPicture(List, PictureResource(Folder, Name));
    return List;
}

// Ignores case, so AcSDTrennen finds the entry ACSDTrennen. The first match counts: TabEtikett1
// stands at 104 and 150 in the menu names, and 104 is returned. An empty name matches the first
// empty slot, if there is one.
int32_t IndexOf(const QStringList& Names, const QString& Name)
{
    for (int32_t i = 0; i < Names.size(); ++i)
        if (Names[i].compare(Name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool IsArrow(int Key)
{
    return Key == Qt::Key_Left || Key == Qt::Key_Right || Key == Qt::Key_Up || Key == Qt::Key_Down;
}

} // namespace

// The resources are registered before CreateImageLists because a picture that can't be found is
// silently drawn as transparent. The module joins the live list last, when its lists and dialogs
// exist, and takes DMZentral only if no module holds it.
TDMZentral::TDMZentral(QObject* AOwner) : QObject(AOwner)
{
    setObjectName(QStringLiteral("DMZentral"));
    InitQorBilder();
    CreateImageLists();
    CreateDialogs();
    ControlUnderMouse = [] { return QApplication::widgetAt(QCursor::pos()); };
    LiveDataModules().push_back(this);
    if (!DMZentral)
        DMZentral = this;
}

TDMZentral::~TDMZentral()
{
    // Leaves the list first so that back() can't return this module. With A, B and C made in that
    // order and DMZentral on C, destroying C makes B current; destroying A leaves DMZentral alone.
    std::erase(LiveDataModules(), this);
    if (DMZentral == this)
        DMZentral = LiveDataModules().empty() ? nullptr : LiveDataModules().back();
}

TDMZentral* DMZentralOf(const QWidget* Main)
{
    // The test of Main matters: a module that has no main form yet returns null from MainForm()
    // and would otherwise match a null Main.
    for (TDMZentral* D : LiveDataModules())
        if (Main && D->MainForm() == Main)
            return D;
    return nullptr;
}

const QStringList& TDMZentral::MenuImageNames()
{
    return MenuNames();
}

int32_t TDMZentral::MenuImage(const QString& ActionName)
{
    return IndexOf(MenuNames(), ActionName);
}

// The 22-pixel picture comes from the finished list, while the 16-pixel one is rendered anew on
// each call, so a caller that needs the icon often does better to keep it.
QIcon TDMZentral::MenuIcon(const QString& ActionName) const
{
    const int32_t Index = MenuImage(ActionName);
    if (Index < 0)
        return {};
    // Menus take the 16-pixel drawing, tool bars the 22-pixel one.
    QIcon Icon(QPixmap::fromImage(ILMenue22->Image(Index)));
    // Uses the list's spelling of the name, not the caller's, because the lookup ignores case
    // while resource paths do not.
    const QString Resource = PictureResource(QStringLiteral("menu"), MenuNames()[Index]);
    Icon.addPixmap(QPixmap::fromImage(RenderSvg(Resource, 16)));
    return Icon;
}

QIcon TDMZentral::ButtonIcon(int32_t Index) const
{
    // Tests the names as well as the range: a gap such as 4 has a transparent picture in
    // ILButtons, which would give an icon that is not null but shows nothing.
    if (Index < 0 || Index >= ButtonNames().size() || ButtonNames()[Index].isEmpty())
        return {};
    return QIcon(QPixmap::fromImage(ILButtons->Image(Index)));
}

const QStringList& TDMZentral::ButtonImageNames()
{
    return ButtonNames();
}

int32_t TDMZentral::FieldImage(const QString& ActionName)
{
    return IndexOf(FieldNames(), ActionName);
}

// A picture's index is its place in the names, also for the lists written out here: Relief is 1 in
// ILSchatten22 and Ebenen is 1 in ILTabImages22. Reordering these names changes what users of the
// index see.
void TDMZentral::CreateImageLists()
{
    ILMenue22 = NewList(this, 22, QStringLiteral("menu"), MenuNames());
    ILImages16 = NewList(this, 16, QStringLiteral("field"), FieldNames());
    ILSchatten22 = NewList(this, 22, QStringLiteral("shadow"),
                           {QStringLiteral("Schatten"), QStringLiteral("Relief"), QStringLiteral("Kontur"),
                            QStringLiteral("Leuchten")});
    ILTabImages22 = NewList(this, 22, QStringLiteral("tab"),
                            {QStringLiteral("Eigenschaften"), QStringLiteral("Ebenen")});
    ILButtons = NewList(this, 20, QStringLiteral("button"), ButtonNames());
    IKButtons16 = NewList(this, 16, QStringLiteral("button"),
                          {QStringLiteral("Favorit"), QStringLiteral("Assistent")});
}

void TDMZentral::CreateDialogs()
{
    const auto New = [this](TMsgDlgType Type, const QString& Title, const QStringList& Info) {
        auto* Dlg = new TExtDialog(this);
        Dlg->DialogType = Type;
        Dlg->Title = Title;
        Dlg->Info = Info;
        Dlg->Position = poActiveCenter;
        return Dlg;
    };
    // The second line still holds two %s for the lower and the upper limit; nothing is filled in
    // at this point.
    MsgRangeError = New(mtInformation, QStringLiteral("Fehlerhafter Wert!"),
                        {QStringLiteral("Der eingegebene Wert muss"), QStringLiteral("zwischen %s und %s liegen!")});
    MsgNoConnect = New(mtError, QStringLiteral("Keine Verbindung!"),
                       {QStringLiteral("Der Online-Server kann im Moment nicht erreicht werden."), QString(),
                        QStringLiteral("Mögliche Gründe sind eine fehlende Internet-Verbindung (bitte prüfen"),
                        QStringLiteral("Sie diese zuerst), eine Störung im Internet oder ein Server, der"),
                        QStringLiteral("vorübergehend nicht erreichbar ist."), QString(),
                        QStringLiteral("Bitte versuchen Sie es später noch einmal.")});
    DlgGalerieInternet =
        New(mtConfirmation, QStringLiteral("Bild auswählen ..."),
            {QStringLiteral("Die Bilder der Galerie liegen auf dem Server des Herstellers. Um sie zu"),
             QStringLiteral("laden, muss eine Verbindung zum Internet hergestellt werden."), QString(),
             QStringLiteral("Mit \"Abbrechen\" können keine Bilder der Galerie verwendet werden.")});
    DlgGalerieInternet->HelpContext = HelpCtx::GalerieInternet;
    DlgGalerieInternet->SetBtnSystem(0);
    // The order of the captions fixes the dialog's results: Weiter is 1 and Abbrechen 2. The
    // buttons themselves are added from these captions when the gallery first asks for consent.
    DlgGalerieInternet->BtnCaptions = {QStringLiteral("Weiter"), QStringLiteral("Abbrechen")};
    DlgGalerieInternet->CheckBoxCaption = QStringLiteral("Dieses Meldungsfenster in Zukunft nicht mehr anzeigen.");
    MsgJyxReadError = New(mtError, QStringLiteral("Fehler!"),
                          {QStringLiteral("Beim Lesen der Informationen der Galerie ist ein allgemeiner"),
                           QStringLiteral("Lesefehler aufgetreten."), QString(),
                           QStringLiteral("Tritt dieser Fehler wiederholt auf, melden Sie ihn bitte"),
                           QStringLiteral("dem Support des Herstellers.")});
    MsgJyxWrongVers = New(mtError, QStringLiteral("Fehler!"),
                          {QStringLiteral("Um die Galerie zu verwenden, wird eine neuere Version"),
                           QStringLiteral("des Programms benötigt.")});
}

// Acts only while the mouse is over the main form itself; over a child control, widgetAt returns
// that child and the hint line is left alone. A hint of two lines is joined with a space, and an
// empty hint gives the line back to the edit helper's status.
void TDMZentral::ApplicationEvents1Hint(const QString& Hint)
{
    if (!FMainForm || !ControlUnderMouse || ControlUnderMouse() != FMainForm)
        return;
    if (!Hint.isEmpty()) {
        QString Text = Hint;
        Text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        SetHintLineText(Text);
    } else if (TEditHelper* Helper = WindowEditHelper())
        Helper->UpdateStatus();
}

bool TDMZentral::MainFormActive() const
{
    if (!FMainForm)
        return false;
    if (QApplication::activeModalWidget() && QApplication::activeModalWidget() != FMainForm)
        return false;
    QWidget* Active = QApplication::activeWindow();
    // No active window at all counts as the main form being active. Another top-level window in
    // front gives false, even a modeless one. window() is compared because FMainForm may itself
    // sit inside a top-level widget.
    return !Active || Active == FMainForm->window();
}

// Returning false lets the event go on to its receiver, true consumes it. Without a selection, an
// edit helper or an active main form nothing is touched. The event type is tested before each
// cast, since only key events may be treated as QKeyEvent.
bool TDMZentral::ApplicationEvents1Message(QEvent* Msg)
{
    TEditHelper* Helper = WindowEditHelper();
    if (!Msg || !Helper || Helper->SelCount() == 0 || !MainFormActive())
        return false;
    // Keys typed into an input stay there; their release still ends the gesture.
    if (Msg->type() == QEvent::KeyPress)
        return !TAppEvents::FocusInEditableInput() && KeyDown(static_cast<QKeyEvent*>(Msg));
    if (Msg->type() == QEvent::KeyRelease)
        return KeyUp(static_cast<QKeyEvent*>(Msg));
    return false;
}

// Shift sizes the selection and Ctrl moves it; with both held, Shift wins. Ctrl+Left calls
// ChangePos(-1, 0), Shift+Down calls ChangeSize(0, 1). A plain arrow or another key returns false
// before anything changes. A held arrow repeats its press event, and each repeat is another step.
bool TDMZentral::KeyDown(QKeyEvent* Key)
{
    const int K = Key->key();
    if (!IsArrow(K))
        return false;
    const int32_t DirX = K == Qt::Key_Left ? -1 : K == Qt::Key_Right ? 1 : 0;
    const int32_t DirY = K == Qt::Key_Up ? -1 : K == Qt::Key_Down ? 1 : 0;
    const Qt::KeyboardModifiers Mods = Key->modifiers();
    TEditHelper* Helper = WindowEditHelper();
    if (!Helper)
        return false;
    if (Mods & Qt::ShiftModifier) {
        Helper->ChangeSize(DirX, DirY);
        FKeySizeChange = true;
    } else if (Mods & Qt::ControlModifier) {
        Helper->ChangePos(DirX, DirY);
        FKeyPosChange = true;
    } else
        return false;
    if (OnSelectionKeyChange)
        OnSelectionKeyChange();
    return true;
}

// A gesture ends when its modifier is released, not when the arrow is: after three arrow presses
// under one held Shift, SetSizeUndoAdded(false) is called once. The flags set in KeyDown keep a
// Shift or Ctrl used for something else from reaching the helper. Both releases return false, so
// other receivers see them too.
bool TDMZentral::KeyUp(QKeyEvent* Key)
{
    const int K = Key->key();
    if (K == Qt::Key_Shift) {
        if (TEditHelper* Helper = WindowEditHelper(); FKeySizeChange && Helper)
            Helper->SetSizeUndoAdded(false);
        FKeySizeChange = false;
        return false;
    }
    if (K == Qt::Key_Control) {
        if (TEditHelper* Helper = WindowEditHelper(); FKeyPosChange && Helper)
            Helper->SetPosUndoAdded(false);
        FKeyPosChange = false;
        return false;
    }
    // Consumes the release of an arrow while a modifier is still held, to match its consumed
    // press. If Shift goes up first, the arrow's release carries no modifier and is passed on.
    return IsArrow(K) && (Key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
}
