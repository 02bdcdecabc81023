#include "app/DMZentral.h"

#include "document/EditHelper.h"
#include "document/FeldBasis.h"
#include "foundation/widgets/ExtDlg.h"
#include "graphics/MyImgList.h"
#include "foundation/ProgGlobals.h"
#include "platform/win/AppEvents.h"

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

TDMZentral* DMZentral = nullptr;

void InitQorBilder()
{
    Q_INIT_RESOURCE(QorBilder);
}

namespace {

// Pictures of the actions, each :/images/menu/<name>.svg; they take the free slots of ILMenue22
// from index 0, in this order.
const QStringList& ActionNames()
{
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
        // The inspector's layer buttons and layer states.
        QStringLiteral("EbeneNeu"), QStringLiteral("EbeneName"), QStringLiteral("EbeneDuplizieren"),
        QStringLiteral("EbeneHoeher"), QStringLiteral("EbeneTiefer"), QStringLiteral("EbeneLoeschen"),
        QStringLiteral("EbeneGanzOben"), QStringLiteral("EbeneGanzUnten"), QStringLiteral("EbeneSichtbar"),
        QStringLiteral("EbeneUnsichtbar"), QStringLiteral("EbeneDruckbar"), QStringLiteral("EbeneNichtDruckbar"),
    };
    return Names;
}

// Pictures asked for by their index: the property panel's field-kind pictures (by the kind's
// new-field action; groups by the grouping action) and the label tabs' (the single design 104,
// the whole sheet 106, the two designs 150 and 151) and the text-function buttons' (change 229,
// insert 230).
std::vector<std::pair<int32_t, QString>> FixedPictures()
{
    const struct
    {
        TFeldType Kind;
        const char* Name;
    } Kinds[] = {{ftGruppe, "AcGruppeGruppiert"},
                 {ftText, "AcFelderText"},
                 {ftFlaeche, "AcFelderFlaeche"},
                 {ftGrafik, "AcFelderGrafik"},
                 {ftForm, "AcFelderForm"}};
    std::vector<std::pair<int32_t, QString>> R;
    for (const auto& K : Kinds)
        R.emplace_back(FeldTypeInfos()[K.Kind].Img22, QLatin1String(K.Name));
    R.emplace_back(104, QStringLiteral("TabEtikett1"));
    R.emplace_back(106, QStringLiteral("TabBlatt"));
    R.emplace_back(150, QStringLiteral("TabEtikett1"));
    R.emplace_back(151, QStringLiteral("TabEtikett2"));
    R.emplace_back(229, QStringLiteral("FunktionAendern"));
    R.emplace_back(230, QStringLiteral("FunktionEinfuegen"));
    return R;
}

// Pictures of ILMenue22 in index order; slots nobody names stay empty.
const QStringList& MenuNames()
{
    static const QStringList Names = [] {
        QStringList L;
        for (const auto& [Index, Name] : FixedPictures()) {
            while (L.size() <= Index)
                L << QString();
            L[Index] = Name;
        }
        int32_t Free = 0;
        for (const QString& Name : ActionNames()) {
            if (L.contains(Name))
                continue;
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
    static const QStringList Names = {QStringLiteral("AcFelderText"), QStringLiteral("AcFelderFlaeche"),
                                      QStringLiteral("AcFelderGrafik"), QStringLiteral("Gruppe"),
                                      QStringLiteral("AcFelderForm")};
    return Names;
}

// Renders an SVG resource at Size × Size; a transparent picture when it is missing.
QImage RenderSvg(const QString& ResName, int32_t Size)
{
    QImage Image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::transparent);
    if (ResName.isEmpty())
        return Image.convertToFormat(QImage::Format_ARGB32);
    QSvgRenderer Renderer(ResName);
    if (Renderer.isValid()) {
        QPainter P(&Image);
        P.setRenderHint(QPainter::Antialiasing);
        Renderer.render(&P, QRectF(0, 0, Size, Size));
    }
    return Image.convertToFormat(QImage::Format_ARGB32);
}

void AddPicture(TMyImageList* List, const QString& ResName)
{
    QByteArray Png;
    QBuffer Buffer(&Png);
    Buffer.open(QIODevice::WriteOnly);
    RenderSvg(ResName, List->Width()).save(&Buffer, "PNG");
    Buffer.close();
    Buffer.open(QIODevice::ReadOnly);
    List->AddPngImage(&Buffer);
}

TMyImageList* NewList(QObject* Owner, int32_t Size, const QString& Folder, const QStringList& Names)
{
    auto* List = new TMyImageList(Owner);
    List->SetWidth(Size);
    List->SetHeight(Size);
    for (const QString& Name : Names)
        AddPicture(List, Name.isEmpty() ? QString() : QStringLiteral(":/images/%1/%2.svg").arg(Folder, Name));
    return List;
}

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

TDMZentral::TDMZentral(QObject* AOwner) : QObject(AOwner)
{
    setObjectName(QStringLiteral("DMZentral"));
    InitQorBilder();
    CreateImageLists();
    CreateDialogs();
    ControlUnderMouse = [] { return QApplication::widgetAt(QCursor::pos()); };
    if (!DMZentral)
        DMZentral = this;
}

TDMZentral::~TDMZentral()
{
    if (DMZentral == this)
        DMZentral = nullptr;
}

const QStringList& TDMZentral::MenuImageNames()
{
    return MenuNames();
}

int32_t TDMZentral::MenuImage(const QString& ActionName)
{
    return IndexOf(MenuNames(), ActionName);
}

QIcon TDMZentral::MenuIcon(const QString& ActionName) const
{
    const int32_t Index = MenuImage(ActionName);
    if (Index < 0)
        return {};
    return QIcon(QPixmap::fromImage(ILMenue22->Image(Index)));
}

int32_t TDMZentral::FieldImage(const QString& ActionName)
{
    return IndexOf(FieldNames(), ActionName);
}

void TDMZentral::CreateImageLists()
{
    ILMenue22 = NewList(this, 22, QStringLiteral("menu"), MenuNames());
    ILImages16 = NewList(this, 16, QStringLiteral("field"), FieldNames());
    ILSchatten22 = NewList(this, 22, QStringLiteral("shadow"),
                           {QStringLiteral("Schatten"), QStringLiteral("Relief"), QStringLiteral("Kontur"),
                            QStringLiteral("Leuchten")});
    ILTabImages22 = NewList(this, 22, QStringLiteral("tab"),
                            {QStringLiteral("Eigenschaften"), QStringLiteral("Ebenen")});
    ILButtons = NewList(this, 20, QStringLiteral("button"),
                        {QStringLiteral("Oeffnen"), QStringLiteral("Loeschen"), QStringLiteral("Drehen"),
                         QStringLiteral("Spiegeln")});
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
    DlgGalerieInternet->HelpContext = 5010;
    DlgGalerieInternet->SetBtnSystem(0);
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

void TDMZentral::ApplicationEvents1Hint(const QString& Hint)
{
    if (!FMainForm || !ControlUnderMouse || ControlUnderMouse() != FMainForm)
        return;
    if (!Hint.isEmpty()) {
        QString Text = Hint;
        Text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        SetHintLineText(Text);
    } else if (EditHelper)
        EditHelper->UpdateStatus();
}

bool TDMZentral::MainFormActive() const
{
    if (!FMainForm)
        return false;
    if (QApplication::activeModalWidget() && QApplication::activeModalWidget() != FMainForm)
        return false;
    QWidget* Active = QApplication::activeWindow();
    return !Active || Active == FMainForm->window();
}

bool TDMZentral::ApplicationEvents1Message(QEvent* Msg)
{
    if (!Msg || !EditHelper || EditHelper->SelCount() == 0 || !MainFormActive())
        return false;
    // Keys typed into an input stay there; their release still ends the gesture.
    if (Msg->type() == QEvent::KeyPress)
        return !TAppEvents::FocusInEditableInput() && KeyDown(static_cast<QKeyEvent*>(Msg));
    if (Msg->type() == QEvent::KeyRelease)
        return KeyUp(static_cast<QKeyEvent*>(Msg));
    return false;
}

bool TDMZentral::KeyDown(QKeyEvent* Key)
{
    const int K = Key->key();
    if (!IsArrow(K))
        return false;
    const int32_t DirX = K == Qt::Key_Left ? -1 : K == Qt::Key_Right ? 1 : 0;
    const int32_t DirY = K == Qt::Key_Up ? -1 : K == Qt::Key_Down ? 1 : 0;
    const Qt::KeyboardModifiers Mods = Key->modifiers();
    if (Mods & Qt::ShiftModifier) {
        EditHelper->ChangeSize(DirX, DirY);
        FKeySizeChange = true;
    } else if (Mods & Qt::ControlModifier) {
        EditHelper->ChangePos(DirX, DirY);
        FKeyPosChange = true;
    } else
        return false;
    if (OnSelectionKeyChange)
        OnSelectionKeyChange();
    return true;
}

bool TDMZentral::KeyUp(QKeyEvent* Key)
{
    const int K = Key->key();
    if (K == Qt::Key_Shift) {
        if (FKeySizeChange)
            SizeUndoAdded = false;
        FKeySizeChange = false;
        return false;
    }
    if (K == Qt::Key_Control) {
        if (FKeyPosChange)
            PosUndoAdded = false;
        FKeyPosChange = false;
        return false;
    }
    return IsArrow(K) && (Key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
}
