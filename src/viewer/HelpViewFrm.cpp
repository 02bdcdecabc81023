#include "viewer/HelpViewFrm.h"

#include "foundation/Basics.h"
#include "viewer/MacroStuff.h"
#include "viewer/Main.h"
#include "viewer/TopicRegions.h"
#include "viewer/TopicStuff.h"
#include "viewer/ViewerGlobals.h"
#include "viewer/WindowFormClass.h"
#include "viewer/htmledit/HtmlTextStuff.h"
#include "viewer/htmledit/PelHTMLEdit.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QAction>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

QString PlainTopicText(const QString& Html)
{
    QString html = Html;
    RemoveElements(html, QStringLiteral("head"), false);
    RemoveElements(html, QStringLiteral("script"), false);
    RemoveElements(html, QStringLiteral("style"), false);
    static const QRegularExpression blockEnd(
        QStringLiteral("<(br\\s*/?|/p|/h[1-6]|/li|/div|/tr|/table|/ul|/ol)\\s*>"),
        QRegularExpression::CaseInsensitiveOption);
    html.replace(blockEnd, QStringLiteral("\n"));
    QString text;
    qsizetype from = 0;
    for (;;) {
        const qsizetype lt = html.indexOf(u'<', from);
        text += QStringView(html).mid(from, lt < 0 ? -1 : lt - from);
        if (lt < 0)
            break;
        const qsizetype gt = html.indexOf(u'>', lt);
        if (gt < 0)
            break;
        from = gt + 1;
    }
    text = DecodeEntities(text);
    // Source indentation and blank runs collapse; paragraphs stay apart.
    QStringList lines;
    for (const QString& line : text.split(u'\n')) {
        const QString simple = line.simplified();
        if (!simple.isEmpty() || (!lines.isEmpty() && !lines.last().isEmpty()))
            lines.append(simple);
    }
    return lines.join(u'\n').trimmed();
}

namespace {

constexpr int NavigationWidth = 290;

QWidget* Panel(QWidget* Parent, int Height)
{
    auto* panel = new QWidget(Parent);
    panel->setFixedHeight(Height);
    panel->hide();
    return panel;
}

} // namespace

TFrmHelpView::TFrmHelpView(QWidget* AOwner) : QWidget(AOwner, Qt::Window)
{
    FAktTopic = NoTopic;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    FMainMenu = new QMenuBar(this);
    layout->setMenuBar(FMainMenu);

    FPnButtons = new QWidget(this);
    FPnButtons->setFixedHeight(57);
    auto* buttonsLayout = new QVBoxLayout(FPnButtons);
    buttonsLayout->setContentsMargins(0, 0, 0, 0);
    FTBTopButtons = new QToolBar(FPnButtons);
    FTBTopButtons->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    FTBTopButtons->hide();
    buttonsLayout->addWidget(FTBTopButtons);
    layout->addWidget(FPnButtons);

    // The tool bar's actions with their window-class button bits.
    const auto action = [this](const QString& Caption, int Tag) {
        auto* a = new QAction(Caption, this);
        a->setData(Tag);
        FTBTopButtons->addAction(a);
        if (QWidget* button = FTBTopButtons->widgetForAction(a))
            button->setFixedSize(80, 45);
        return a;
    };
    AcHideShow = action(QStringLiteral("Ausblenden"), 2);
    AcStop = action(QStringLiteral("Abbrechen"), 16);
    AcHome = action(QStringLiteral("Startseite"), 64);
    AcOptions = action(QStringLiteral("Optionen"), 4096);
    AcJump1 = action(QStringLiteral("Sprung 1"), 262144);
    AcJump2 = action(QStringLiteral("Sprung 2"), 524288);
    connect(AcHideShow, &QAction::triggered, this, [this] {
        if (NavigationVisible())
            HideNavigation();
        else
            ShowNavigation();
    });
    connect(AcHome, &QAction::triggered, this, [this] { ExecHome(); });
    connect(AcJump1, &QAction::triggered, this, [this] {
        if (FWinClass)
            FWinClass->ExecBtnJump1();
    });
    connect(AcJump2, &QAction::triggered, this, [this] {
        if (FWinClass)
            FWinClass->ExecBtnJump2();
    });

    CreateMenu();

    FSplitter = new QSplitter(Qt::Horizontal, this);
    FSplitter->setHandleWidth(8);
    FSplitter->setChildrenCollapsible(false);
    FPnNavigation = new QWidget(FSplitter);
    FPnNavigation->setMinimumWidth(NavigationWidth);
    auto* navLayout = new QVBoxLayout(FPnNavigation);
    navLayout->setContentsMargins(0, 0, 0, 0);
    FPCNavigation = new QTabWidget(FPnNavigation);
    for (const char* page : {"Inhalt", "Index", "Suchen", "Favoriten"})
        FPCNavigation->addTab(new QWidget(FPCNavigation), QString::fromUtf8(page));
    FPCNavigation->hide();
    navLayout->addWidget(FPCNavigation);

    auto* pnRight = new QWidget(FSplitter);
    auto* rightLayout = new QVBoxLayout(pnRight);
    rightLayout->setContentsMargins(4, 4, 4, 4);
    rightLayout->setSpacing(0);
    FPnUserButtons = Panel(pnRight, 36);
    FPnThemes = Panel(pnRight, 36);
    FZamTopic = new TPelHTMLEdit(pnRight);
    FZamTopic->SetBrowseMode(true);
    FZamTopic->SetScrollBars(false);
    FZamTopic->SetTimeout(30);
    FZamTopic->SetShowParaBr(false);
    FZamTopic->SetShowTargets(false);
    FZamTopic->SetShowZeroBorders(false);
    FZamTopic->OnSetSource = [this](TPelHTMLEdit*) { ZamTopicSetSource(); };
    rightLayout->addWidget(FPnUserButtons);
    rightLayout->addWidget(FPnThemes);
    rightLayout->addWidget(FZamTopic, 1);
    FSplitter->addWidget(FPnNavigation);
    FSplitter->addWidget(pnRight);
    FSplitter->setStretchFactor(1, 1);
    layout->addWidget(FSplitter, 1);
}

TFrmHelpView::~TFrmHelpView()
{
    FZamTopic->OnSetSource = nullptr;
}

void TFrmHelpView::InitForm(TWinFormClass* AWinClass)
{
    FWinClass = AWinClass;
    setObjectName(AWinClass->Name());
    if (AWinClass->Navigation()) {
        for (QAction* a : FTBTopButtons->actions())
            AWinClass->ShowButton(a);
        if (!AWinClass->Jump1Text().isEmpty())
            AcJump1->setText(AWinClass->Jump1Text());
        if (!AWinClass->Jump2Text().isEmpty())
            AcJump2->setText(AWinClass->Jump2Text());
    } else {
        FPnButtons->hide();
        HideNavigation();
    }
    if (!AWinClass->ShowMenu())
        FMainMenu->hide();
    const QString caption = AWinClass->Caption().isEmpty() ? Main::HelpTitle : AWinClass->Caption();
    setWindowTitle(Main::ProgName + QStringLiteral(" - ") + caption);
    const int32_t w = AWinClass->Width() > 0 ? AWinClass->Width() : 480;
    const int32_t h = AWinClass->Height() > 0 ? AWinClass->Height() : 360;
    setGeometry(ScaleDpi(AWinClass->Left()), ScaleDpi(AWinClass->Top()), ScaleDpi(w), ScaleDpi(h));
    if (FPnNavigation->isVisibleTo(this))
        FSplitter->setSizes({std::max(ScaleDpi(AWinClass->NavWidth()), NavigationWidth), ScaleDpi(w)});
    FTBTopButtons->show();
    show();
}

bool TFrmHelpView::NavigationVisible() const
{
    return FPnNavigation->isVisibleTo(const_cast<TFrmHelpView*>(this));
}

void TFrmHelpView::HideNavigation()
{
    if (!NavigationVisible())
        return;
    const int shift = FPnNavigation->width() + FSplitter->handleWidth();
    FPnNavigation->hide();
    const QRect g = geometry();
    setGeometry(g.x() + shift, g.y(), std::max(g.width() - shift, 1), g.height());
    AcHideShow->setText(QStringLiteral("Einblenden"));
}

void TFrmHelpView::ShowNavigation()
{
    if (NavigationVisible())
        return;
    const int shift = std::max(FPnNavigation->width(), NavigationWidth) + FSplitter->handleWidth();
    const QRect g = geometry();
    setGeometry(g.x() - shift, g.y(), g.width() + shift, g.height());
    FPnNavigation->show();
    FSplitter->setSizes({shift - FSplitter->handleWidth(), g.width()});
    AcHideShow->setText(QStringLiteral("Ausblenden"));
}

void TFrmHelpView::ShowUserButtons(bool Value)
{
    if (FPnUserButtons->isVisibleTo(this) == Value)
        return;
    FPnUserButtons->setVisible(Value);
    LayoutRegions();
}

bool TFrmHelpView::ShowTopic(TTopic* Topic, bool AddHistory)
{
    if (!Topic || Topic == NoTopic || Topic->HTMLText().isEmpty())
        return false;
    if (FShowing) {
        // Runs when the current one is on screen.
        FQueuedTopic = Topic;
        FQueuedHistory = AddHistory;
        return true;
    }
    FShowing = true;
    if (FAktTopic && FAktTopic != NoTopic && FAktTopic->MacrosLeave())
        FAktTopic->MacrosLeave()->ExecMacros(this);
    FAktTopic = Topic;
    setWindowTitle(Main::ProgName + QStringLiteral(" - ") + Topic->Caption());
    FZamTopic->WaitWhileBusy();
    FZamTopic->SetSource(Topic->HTMLText());
    if (StartupMacroCalls && StartupMacroCalls != NoMacroCalls) {
        TMacroCalls* startup = StartupMacroCalls;
        StartupMacroCalls = NoMacroCalls;
        startup->ExecMacros(this);
    }
    if (Topic->MacrosStart())
        Topic->MacrosStart()->ExecMacros(this);
    FPCNavigation->show();
    FShowing = false;
    if (TTopic* next = FQueuedTopic) {
        FQueuedTopic = nullptr;
        ShowTopic(next, FQueuedHistory);
    }
    return true;
}

void TFrmHelpView::ZamTopicSetSource()
{
    FDocument2 = FZamTopic->Document2();
    if (FDocument2.IsNull())
        return;
    FDocument2.SubscribeWindow(QStringLiteral("resize"), true, [this] { LayoutRegions(); });
    FBody = FZamTopic->GetBodyElement();
    FBanner = FDocument2.ByIdWait(QStringLiteral("banner"));
    FMain = FDocument2.ByIdWait(QStringLiteral("main"));
    FFooter = FDocument2.ByIdWait(QStringLiteral("footer"));
    // The browser's own menu never opens.
    FDocument2.SubscribeWindow(QStringLiteral("contextmenu"), true,
                               [this](const THtmlEvent& Event) { DocContextMenu(Event); });
    LayoutRegions();
}

void TFrmHelpView::LayoutRegions()
{
    if (!FDocument2.IsNull() && FDocument2.IsCurrent())
        LayoutTopicRegions(FDocument2);
}

// Only the items whose commands exist are there; the others come with their features.
void TFrmHelpView::CreateMenu()
{
    QMenu* file = FMainMenu->addMenu(QStringLiteral("Datei"));
    connect(file->addAction(QStringLiteral("Beenden")), &QAction::triggered, this, [this] { close(); });
    QMenu* edit = FMainMenu->addMenu(QStringLiteral("Bearbeiten"));
    QAction* copy = edit->addAction(QStringLiteral("Kopieren"));
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, [this] { FZamTopic->CopySelection(); });
    QAction* all = edit->addAction(QStringLiteral("Alles auswählen"));
    all->setShortcut(QKeySequence::SelectAll);
    connect(all, &QAction::triggered, this, [this] { FZamTopic->SelectAll(); });
    FPMStandard = new QMenu(this);
    FPMStandard->addAction(all);
    QMenu* go = FMainMenu->addMenu(QStringLiteral("Wecheln zu"));
    go->addAction(AcHome);
    QMenu* help = FMainMenu->addMenu(QStringLiteral("?"));
    connect(help->addAction(QStringLiteral("Info zum Hilfetext ...")), &QAction::triggered, this, [] {
        if (FrmMain)
            FrmMain->ShowInfos();
    });
}

QAction* TFrmHelpView::CreateTBButton(const QString& Caption, int)
{
    if (Caption == u"|")
        return FTBTopButtons->addSeparator();
    auto* button = new QAction(Caption, this);
    FTBTopButtons->addAction(button);
    if (QWidget* widget = FTBTopButtons->widgetForAction(button))
        widget->setFixedSize(80, 45);
    connect(button, &QAction::triggered, this, [this, button] { OnToolButtonClick(button); });
    return button;
}

void TFrmHelpView::OnToolButtonClick(QAction*)
{
    // The button's macro calls come with the macro buttons; none is there yet.
}

void TFrmHelpView::DocContextMenu(const THtmlEvent& Event)
{
    if (Event.TargetTag.compare(QLatin1String("OBJECT"), Qt::CaseInsensitive) == 0)
        return;
    const double zoom = FZamTopic->ZoomPercent() / 100.0;
    FPMStandard->popup(FZamTopic->mapToGlobal((Event.ClientPos * zoom).toPoint()));
}

namespace {

// The text up to the first line break, with " …" when more lines follow.
QString FirstLine(const QString& Text)
{
    const qsizetype br = Text.indexOf(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    return br < 0 ? Text : Text.left(br) + QStringLiteral(" …");
}

} // namespace

void TFrmHelpView::InsertAnnotationMark(const QString& Annotation)
{
    if (FDocument2.IsNull() || !FDocument2.ByIdWait(QStringLiteral("paperclipA")).IsNull())
        return;
    THtmlElement container = !FBanner.IsNull() ? FBanner : !FMain.IsNull() ? FMain : FBody;
    if (const THtmlElement para = container.FirstByTagWait(QStringLiteral("p")); !para.IsNull())
        container = para;
    container.InsertHtml(false, QStringLiteral("<a id=\"paperclipA\" href=\"#\" style=\"margin-right: 8px\">"
                                               "<img id=\"paperclipImg\" src=\"image:NotePin.png\" border=\"0\" "
                                               "width=\"16\" height=\"16\"></a>"));
    const THtmlElement mark = FDocument2.ByIdWait(QStringLiteral("paperclipA"));
    mark.SetAttribute(QStringLiteral("title"), FirstLine(Annotation));
    mark.Subscribe(QStringLiteral("click"), true, [this] {
        if (OnAnnotationClick)
            OnAnnotationClick();
    });
}

void TFrmHelpView::UpdateAnnotationMark(const QString& Annotation)
{
    if (!FDocument2.IsNull())
        FDocument2.ByIdWait(QStringLiteral("paperclipA")).SetAttribute(QStringLiteral("title"), FirstLine(Annotation));
}

void TFrmHelpView::RemoveAnnotationMark()
{
    if (FDocument2.IsNull())
        return;
    for (const char* id : {"paperclipA", "paperclipImg"})
        FDocument2.ByIdWait(QLatin1String(id)).Remove();
}

void TFrmHelpView::CollapseSections()
{
    SetSectionDisplay(false);
}

void TFrmHelpView::ExpandSections()
{
    SetSectionDisplay(true);
}

void TFrmHelpView::SetSectionDisplay(bool Expanded)
{
    if (FDocument2.IsNull())
        return;
    for (const THtmlElement& div : FDocument2.ByTagWait(QStringLiteral("div"))) {
        const QString id = div.ReadWait().Id;
        if (id.startsWith(QLatin1String("divC")))
            div.SetStyle(QStringLiteral("display"), Expanded ? QStringLiteral("none") : QString());
        else if (id.startsWith(QLatin1String("divE")) || id.startsWith(QLatin1String("divT")))
            div.SetStyle(QStringLiteral("display"), Expanded ? QString() : QStringLiteral("none"));
    }
}

void TFrmHelpView::ExecHome()
{
    if (FWinClass && !FWinClass->ExecBtnHome() && Topics && FrmMain)
        FrmMain->ShowTopic(Topics->DefaultTopic(), true);
}

QString TFrmHelpView::ShownText() const
{
    return FAktTopic && FAktTopic != NoTopic ? PlainTopicText(FAktTopic->HTMLText()) : QString();
}

void TFrmHelpView::closeEvent(QCloseEvent* Event)
{
    Event->accept();
    if (OnClose)
        OnClose(this);
}
