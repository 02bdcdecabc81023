/*
 * Loads the help file's window classes, finds them by number or name, and carries out their home
 * and jump buttons. TWindowClasses::Read turns the records of the "Windows" stream into
 * TWinFormClass objects and enters each in two sorted pools, one ordered by number and one by
 * name. Lookups fill the shared probe object FKey and search the matching pool, with GetClass
 * falling back on DefaultWinClass. A button leads either to a topic through the virtual
 * ShowTopicNr or to OpenHelpAddress.
 */
#include "viewer/WindowStuff.h"

#include "foundation/Filer.h"
#include "viewer/HelpFile.h"
#include "viewer/HelpViewFrm.h"
#include "viewer/WindowFormClass.h"

#include "viewer/ViewerGlobals.h"

#include <QtCore/QBuffer>
#include <QtCore/QUrl>
#include <QtGui/QAction>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QMessageBox>

TWindowClasses* WindowClasses = nullptr;
TWindowClass* DefaultWinClass = nullptr;

namespace {

int CompareWinClassID(const TWindowClass* A, const TWindowClass* B)
{
    // Compared rather than subtracted, because the difference of two distant numbers can overflow
    // an int32_t.
    return A->IntID() < B->IntID() ? -1 : A->IntID() > B->IntID() ? 1 : 0;
}

int CompareWinClassName(const TWindowClass* A, const TWindowClass* B)
{
    // Ignoring case here is what makes the name lookups ignore it: "Main" and "MAIN" compare as
    // equal.
    return QString::compare(A->Name(), B->Name(), Qt::CaseInsensitive);
}

QString WinClassName(const TWindowClass* W)
{
    return W->Name();
}

} // namespace

// Sets only the fields named here; others, such as the name, the texts and FNavWidth, keep their
// values.
void TWindowClass::SetDefaults()
{
    FLeft = 100;
    FTop = 100;
    FWidth = 480;
    FHeight = 360;
    FNavigation = true;
    FAutoSync = true;
    FShowMenu = true;
    FButtons = 12;
    FJump1ToTopic = FJump2ToTopic = FHomeToTopic = true;
    FJump1Topic = FJump2Topic = FDefaultTopic = FHomeTopic = 0;
}

// The two topics are filled independently: with a default topic of 5, a home topic of 0 and the
// argument 12, the result is 5 and 12.
void TWindowClass::DefaultTopics(int32_t ADefaultTopic)
{
    if (FDefaultTopic == 0)
        FDefaultTopic = ADefaultTopic;
    if (FHomeTopic == 0)
        FHomeTopic = ADefaultTopic;
}

// The reads follow the layout of the record, so their order and types must not change; one read
// too many or too few shifts all later values.
void TWindowClass::ReadData(TReader& Reader)
{
    FIntID = Reader.ReadInteger();
    FName = Reader.ReadString();
    FCaption = Reader.ReadString();
    FLeft = Reader.ReadInteger();
    FTop = Reader.ReadInteger();
    FWidth = Reader.ReadInteger();
    FHeight = Reader.ReadInteger();
    FUserSave = Reader.ReadBoolean();
    FNavigation = Reader.ReadBoolean();
    FContentClosed = Reader.ReadBoolean();
    FAutoSync = Reader.ReadBoolean();
    FShowMenu = Reader.ReadBoolean();
    FAutoShowHide = Reader.ReadBoolean();
    FTabSearch = Reader.ReadBoolean();
    FTabAdvanced = Reader.ReadBoolean();
    FTabFavorites = Reader.ReadBoolean();
    const int32_t navTab = Reader.ReadInteger();
    // A number outside the enum falls back to the first tab: 2 gives ntSearch, 7 gives ntContent.
    FDefaultNavTab = navTab >= ntContent && navTab <= ntFavorites ? TNavTab(navTab) : ntContent;
    FNavWidth = Reader.ReadInteger();
    // Read as 64 bits because a mask with bit 31 set, 2147483648, does not fit an int32_t; the
    // cast keeps the low 32 bits.
    FButtons = uint32_t(Reader.ReadInt64());
    FJump1Text = Reader.ReadString();
    FJump2Text = Reader.ReadString();
    FJump1ToTopic = Reader.ReadBoolean();
    FJump2ToTopic = Reader.ReadBoolean();
    FHomeToTopic = Reader.ReadBoolean();
    FJump1Url = Reader.ReadString();
    FJump2Url = Reader.ReadString();
    FHomeUrl = Reader.ReadString();
    FJump1Topic = Reader.ReadInteger();
    FJump2Topic = Reader.ReadInteger();
    FDefaultTopic = Reader.ReadInteger();
    FHomeTopic = Reader.ReadInteger();
    FMacroCallsID = Reader.ReadInteger();
    FBrowseMenu = Reader.ReadBoolean();
    FBrowseBtnFlat = Reader.ReadBoolean();
    FUserBtnsFlat = Reader.ReadBoolean();
    const int32_t position = Reader.ReadInteger();
    FImagePosition = position >= bipLeft && position <= bipBottom ? TBtnImgPosition(position) : bipLeft;
}

TWindowClasses::TWindowClasses()
    : FIDs(TListSortCompare<TWindowClass>(CompareWinClassID), TObjPoolGetString<TWindowClass>(WinClassName),
           true, false),
      FNames(TListSortCompare<TWindowClass>(CompareWinClassName), TObjPoolGetString<TWindowClass>(WinClassName),
             false, false),
      FKey(std::make_unique<TWindowClass>())
{
    // Number order also fixes the index order of GetItem, so DefaultWindowClass gets the lowest
    // number at index 0.
    FIDs.SetSorted(true);
    FNames.SetSorted(true);
}

TWindowClasses::~TWindowClasses()
{
    Clear();
}

// Both pools hold the same pointers and are emptied together, and DefaultWinClass is reset because
// it points to one of those classes.
void TWindowClasses::Clear()
{
    FNames.Clear();
    FIDs.Clear();
    DefaultWinClass = nullptr;
}

void TWindowClasses::AddClass(TWindowClass* WinClass)
{
    FIDs.Add(WinClass);
    FNames.Add(WinClass);
}

void TWindowClasses::Read()
{
    Clear();
    const std::unique_ptr<QBuffer> stream = HelpFile ? HelpFile->GetData(QStringLiteral("Windows")) : nullptr;
    if (!stream)
        ThrowStreamReadError();
    TReader reader(stream.get(), 2048);
    // A true precedes each record and a false ends the list, so two classes are stored as true,
    // record, true, record, false.
    while (reader.ReadBoolean())
        AddClass(new TWinFormClass(reader));
    FKey->FIntID = 0;
    DefaultWinClass = FIDs.FindItem(FKey.get());
}

TWindowClass* TWindowClasses::GetClass(int32_t ID) const
{
    // FKey is shared by all lookups and changed even in const methods, so lookups must not run at
    // the same time.
    FKey->FIntID = ID;
    TWindowClass* found = FIDs.FindItem(FKey.get());
    return found ? found : DefaultWinClass;
}

TWindowClass* TWindowClasses::GetClass(const QString& Name) const
{
    FKey->FName = Name;
    TWindowClass* found = FNames.FindItem(FKey.get());
    return found ? found : DefaultWinClass;
}

TWindowClass* TWindowClasses::FindName(const QString& Name) const
{
    FKey->FName = Name;
    return FNames.FindItem(FKey.get());
}

void TWindowClasses::CloseWindow(const QString& WinName) const
{
    // The cast of a null result from FindName is null again, so an unknown name ends here instead
    // of reaching the default class.
    if (auto* winClass = dynamic_cast<TWinFormClass*>(FindName(WinName)))
        winClass->FrmHelpView()->close();
}

void TWindowClasses::SetFocus(const QString& WinName) const
{
    if (auto* winClass = dynamic_cast<TWinFormClass*>(FindName(WinName))) {
        TFrmHelpView* window = winClass->FrmHelpView();
        window->show();
        window->raise();
        window->activateWindow();
        window->setFocus();
    }
}

void TWindowClasses::DefaultTopics(int32_t DefaultTopic)
{
    for (int32_t i = 0; i < Count(); ++i)
        GetItem(i)->DefaultTopics(DefaultTopic);
}

std::function<bool(const QUrl& Url)> HelpAddressOpener = [](const QUrl& Url) { return QDesktopServices::openUrl(Url); };
std::function<void(const QString& Message)> HelpAddressRefused = [](const QString& Message) {
    QMessageBox::warning(nullptr, Main::ProgName, Message);
};

bool OpenHelpAddress(const QString& Address)
{
    // Strict mode makes a malformed address invalid instead of letting Qt repair it.
    const QUrl url(Address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // A mailto address has no host, so the host is required for http and https only. A text
    // without a scheme is refused.
    if (url.isValid() && (scheme == u"http" || scheme == u"https" || scheme == u"mailto")
        && (scheme == u"mailto" || !url.host().isEmpty())) {
        // An empty opener counts as not opened and shows no refusal message.
        return HelpAddressOpener && HelpAddressOpener(url);
    }
    if (HelpAddressRefused)
        HelpAddressRefused(QStringLiteral("Die Adresse \"%1\" wird nicht geöffnet: Es werden nur Web- und "
                                          "E-Mail-Adressen (http, https, mailto) geöffnet.")
                               .arg(Address));
    return false;
}

void TWindowClass::ShowButton(QAction* Action) const
{
    const uint32_t tag = Action->data().toUInt();
    // All bits of the tag are needed: with Buttons 12 (8 + 4) a tag of 4 is visible, while a tag
    // of 6 (4 + 2) is hidden because 12 & 6 is 4.
    Action->setVisible((Buttons() & tag) == tag);
}

bool TWindowClass::ExecBtnHome()
{
    if (HomeToTopic())
        return ShowTopicNr(HomeTopic());
    OpenHelpAddress(HomeUrl());
    // The address branch reports true even after a refusal; only the topic branch passes on its
    // result.
    return true;
}

bool TWindowClass::ExecBtnJump1()
{
    if (Jump1ToTopic())
        return ShowTopicNr(Jump1Topic());
    OpenHelpAddress(Jump1Url());
    return true;
}

bool TWindowClass::ExecBtnJump2()
{
    if (Jump2ToTopic())
        return ShowTopicNr(Jump2Topic());
    OpenHelpAddress(Jump2Url());
    return true;
}
