/*
 * Provides the main window for editing one help topic as HTML, from loading the text to saving it
 * as a file. A formatting command takes one path: FSurface->ReadSelection() brings the page's
 * selection into the editor, FEdit->RunCommand() runs the change as one undo step, and menu
 * commands then refresh the format checks. The style templates, SelectedParas and the spelling
 * languages are global and shared by the windows of a run, so paragraphs have to be loaded again
 * before each use. Questions and messages go through replaceable callbacks such as Ask, Inform and
 * AskFileName.
 */
#include "viewer/TopicEditFrm.h"

#include "foundation/Basics.h"
#include "platform/html/MarkupDocument.h"
#include "foundation/Exceptions.h"
#include "foundation/SafeSave.h"
#include "viewer/FindReplaceDlg.h"
#include "viewer/htmledit/CssStuff.h"
#include "viewer/htmledit/HtmlListStuff.h"
#include "viewer/htmledit/HtmlTables.h"
#include "viewer/htmledit/PelHTMLEditStuff.h"
#include "viewer/htmledit/HtmlEditSurface.h"
#include "viewer/htmledit/HtmlStyles.h"
#include "viewer/htmledit/PelHTMLEdit.h"
#include "viewer/htmledit/SpellHighlights.h"
#include "viewer/htmledit/SpellLanguages.h"
#include "platform/spell/Hunspell.h"

#include <QtCore/QFile>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFontDialog>
#include <QtGui/QFontDatabase>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>

// The order matters here: Inform is set before LoadTemplates, which reports damaged files through
// it, and CreateMenus makes the actions that UpdateFormatChecks and SetSpellCheck use. The status
// label comes last because its text depends on the languages that LoadLanguages has set up.
TFrmTopicEdit::TFrmTopicEdit(QWidget* Parent) : QMainWindow(Parent)
{
    // Closing deletes the window, so code that can outlive it must not hold a plain pointer to it.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 700);
    FEdit = new TPelHTMLEdit(this);
    FEdit->SetBrowseMode(false);
    FEdit->SetAutoTargets(true);
    FEdit->SetAutoZeroBorders(true);
    FSurface = new THtmlEditSurface(FEdit);
    setCentralWidget(FEdit);
    // Anything but Yes, such as dismissing the box, counts as a refusal.
    Ask = [this](const QString& Question) {
        return QMessageBox::question(this, windowTitle(), Question) == QMessageBox::Yes;
    };
    // The callback only decides through Delete; the editor does the deleting. Without a target
    // element the question shows an empty name.
    FEdit->OnDeleteTarget = [this](TPelHTMLEdit*, const PMarkupElement& Target, bool& Delete) {
        const QString name = Target ? Target->getAttribute(QStringLiteral("name")) : QString();
        Delete = Ask(QStringLiteral("Das Sprungziel \"%1\" löschen?").arg(name));
    };
    // Unlike OnDeleteTarget, this callback deletes by itself once the user agrees. On a refusal it
    // returns with document and selection untouched.
    FEdit->OnDeleteTargets = [this](TPelHTMLEdit* Sender, QStringList& Targets) {
        if (!Ask(QStringLiteral("Die Sprungziele %1 löschen?").arg(Targets.join(QStringLiteral(", ")))))
            return;
        // Delete the selection as the key would have done.
        Sender->RunCommand([Sender] {
            PMarkupPointer s, e;
            Sender->GetSelection(s, e);
            Sender->MarkupServices()->Remove(*s, *e);
            Sender->MoveCaret(*s);
        });
    };
    Inform = [this](const QString& Message) { QMessageBox::information(this, windowTitle(), Message); };
    // The answer is the button's number, which closeEvent compares with QMessageBox::Cancel and
    // QMessageBox::Yes; a replacement has to return the same values.
    AskSave = [this](const QString& Question) {
        return int(QMessageBox::question(this, windowTitle(), Question,
                                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes));
    };
    // A cancelled dialog gives an empty name, which SaveAsDialog takes as "not saved".
    AskFileName = [this](const QString& Suggested) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("HTML speichern unter"), Suggested,
                                            QStringLiteral("HTML-Dateien (*.html *.htm)"));
    };
    FEdit->OnChange = [this](TPelHTMLEdit*) {
        UpdateFormatChecks();
        // Typed words are checked once the key is done, the word at the caret when it is left.
        if (FEdit->SpellCheck() && !FSpellUpdatePending) {
            // The flag merges changes: three changes before control is back in the event loop
            // start one timer and so one check. The timer has this window as its context, so it
            // does not fire once the window is gone.
            FSpellUpdatePending = true;
            QTimer::singleShot(0, this, [this] {
                // Cleared before the update, so a change made from here on can schedule the next
                // check.
                FSpellUpdatePending = false;
                FEdit->UpdateSpellHighlights(true);
            });
        }
    };
    CreateMenus();
    LoadTemplates(GetUserDataDir());
    LoadLanguages(GetUserDataDir());
    // A missing dictionary is reported once per language, in the window that met it.
    const QPointer<TFrmTopicEdit> self(this);
    // The pool lives on after this window, so the handler holds a QPointer and not the bare
    // window. Once the window is deleted, self is null and the message appears in a box without a
    // parent.
    LanguagePool->SetDlgError([self](const QString& Name, const QString& DicFile, const QString& AffFile) {
        const QString text =
            QStringLiteral("Für die Sprache „%1“ fehlen Wörterbuchdateien:\n%2\n%3").arg(Name, DicFile, AffFile);
        if (self && self->Inform)
            self->Inform(text);
        else
            QMessageBox::warning(nullptr, QStringLiteral("Rechtschreibprüfung"), text);
    });
    // FEditMenu is set by CreateMenus; the context menu is the same menu as the one in the menu
    // bar, so a new entry there shows up in both.
    FEdit->OnContextMenu = [this](const QPoint& Global) { FEditMenu->popup(Global); };
    FSpellStatus = new QLabel(this);
    statusBar()->addWidget(FSpellStatus);
    UpdateSpellStatus();
}

// Fills the global language pool once per run, whatever folder later calls name. It leaves
// DefaultSpellLanguage set to the German entry, which SpellStatus reads.
void TFrmTopicEdit::LoadLanguages(const QString& Folder)
{
    static bool loaded = false;
    if (loaded)
        return;
    // Set before the reading, so the attempt is not repeated by the next window even when it finds
    // nothing.
    loaded = true;
    LoadHunspell();
    LanguagePool->ReadInfos(Folder, Folder, nullptr);
    TLanguageInfo* german = LanguagePool->FindInfo(QStringLiteral("de-DE"));
    // An entry without a name counts as missing too, since the status bar shows the name.
    if (!german || german->Name().isEmpty()) {
        german = LanguagePool->FindOrCreate(QStringLiteral("de-DE"));
        // A temporary entry made from the number supplies locale and name, which are copied into
        // the pool's own entry; the pool's entry is the one that stays.
        const TLanguageInfo named(1031);
        german->SetLocaleID(named.LocaleID());
        german->SetName(named.Name());
        // The settings named no German: its words added in earlier runs are read all the same.
        german->ReadUserDict(Folder);
    }
    // Debian's dictionary when the settings name none; nothing is written back.
    const QString aff = QStringLiteral("/usr/share/hunspell/de_DE.aff"), dic = QStringLiteral("/usr/share/hunspell/de_DE.dic");
    // A dictionary named in the settings wins. The two paths are set together and only when both
    // files exist, because Hunspell needs the affix file along with the word list.
    if (german->DicFile().isEmpty() && QFileInfo::exists(aff) && QFileInfo::exists(dic)) {
        german->SetAffFile(aff);
        german->SetDicFile(dic);
    }
    DefaultSpellLanguage = german;
}

// Looks at the files anew on each call, so a dictionary removed meanwhile shows as unavailable at
// the next update. The text tells whether checking is possible, not whether it is switched on.
QString TFrmTopicEdit::SpellStatus() const
{
    TLanguageInfo* language = DefaultSpellLanguage;
    const bool available = HunspellLoaded && language && QFileInfo(language->DicFile()).isFile()
                           && QFileInfo(language->AffFile()).isFile();
    return QStringLiteral("Rechtschreibprüfung: ") + (available ? language->Name() : QStringLiteral("nicht verfügbar"));
}

// Does nothing until the constructor has made the label.
void TFrmTopicEdit::UpdateSpellStatus()
{
    if (FSpellStatus)
        FSpellStatus->setText(SpellStatus());
}

// Works from the menu as well as from code. Called from code with a new value, setChecked emits
// toggled, which calls this method again; that inner call finds the action already in the wanted
// state and goes no deeper. The menu's tick and the editor therefore agree either way.
void TFrmTopicEdit::SetSpellCheck(bool On)
{
    if (FSpellCheck->isChecked() != On)
        FSpellCheck->setChecked(On);
    FSurface->ReadSelection();
    FEdit->SetSpellCheck(On);
    UpdateSpellStatus();
}

// Shows the next marked word and returns false when there is no mark. With marks A and B and the
// walk standing on B, the first call finds nothing more and the second one yields A; two failures
// in a row mean there is nothing to show.
bool TFrmTopicEdit::NextSpellError()
{
    PSpellHighlight highlight = nullptr;
    // After the last mark the walk starts again at the first.
    if (!FEdit->WalkThroughHighlights(highlight) && !FEdit->WalkThroughHighlights(highlight))
        return false;
    FEdit->MakeVisible(highlight->shHighlight);
    return true;
}

// Folders are compared as plain text, so another spelling of the same folder is read again. File
// names in the messages are Folder and name joined directly, with no separator put between them.
void TFrmTopicEdit::LoadTemplates(const QString& Folder)
{
    // The global templates live for the run: a folder's files are read once.
    static QStringList loaded;
    if (loaded.contains(Folder))
        return;
    // Noted before reading, so a damaged file is reported once per run and not again by each new
    // window.
    loaded << Folder;
    // A damaged file is reported; the window opens all the same.
    const auto report = [this](CssStuff::TReadError Error, const QString& FileName) {
        // The error value is the index into this array. A new TReadError value needs its text at
        // the matching position.
        static const char* const texts[] = {"", "ist keine Vorlagendatei", "hat eine unbekannte Version",
                                            "ist unvollständig", "konnte nicht gelesen werden"};
        if (Error != reNone && Inform)
            Inform(QStringLiteral("Die Vorlagendatei \"%1\" %2.").arg(FileName, QString::fromUtf8(texts[Error])));
    };
    report(CssFontTemplates->LoadGlobal(Folder), Folder + CssFontTemplates->FFileName);
    report(CssFormatTemplates->LoadGlobal(Folder), Folder + CssFormatTemplates->FFilename);
}

namespace {

// The document's last sheet that takes rules; a new one when there is none.
TMarkupStyleSheet* WritableSheet(TMarkupDocument* Doc)
{
    // Goes backwards because later sheets win over earlier ones at equal weight in CSS. With
    // sheets 0 and 1 writable and 2 read-only, sheet 1 is returned.
    for (int i = Doc->StyleSheetCount() - 1; i >= 0; --i)
        if (!Doc->StyleSheet(i)->ReadOnly())
            return Doc->StyleSheet(i);
    return Doc->createStyleSheet();
}

} // namespace

// Gives the selected paragraphs the template's class and makes sure the document has the matching
// rule. For no template, or one whose IntID is 0, only the class changes and no rule is written.
void TFrmTopicEdit::ApplyFormatTemplate(const CssStuff::TFormatTempl* Templ)
{
    FSurface->ReadSelection();
    FEdit->RunCommand([&] {
        TMarkupDocument* doc = FEdit->MarkupServices();
        // SelectedParas may still hold the paragraphs of an earlier command or another window, so
        // it is loaded from this document before ChangeClass.
        SelectedParas->LoadSelectedParas(doc);
        SelectedParas->ChangeClass(Templ);
        if (!Templ || Templ->IntID() == 0)
            return;
        TMarkupStyleSheet* sheet = nullptr;
        int rule = -1;
        // A template with the CSS name "note" is looked up as ".note". A rule already there is
        // updated in place, so applying a template repeatedly does not pile up rules; otherwise it
        // goes into the sheet from WritableSheet.
        if (FindStyleRule(doc, u'.' + Templ->CssName(), sheet, rule))
            Templ->UpdateStyleSheet(QString(), doc);
        else if (TMarkupStyleSheet* target = WritableSheet(doc))
            Templ->AddStyleRule(QString(), target);
    });
}

// The counterpart of ApplyFormatTemplate for characters: the selection gets a span with the
// template's class. No template means no change at all, whereas the default template takes the
// span away.
void TFrmTopicEdit::ApplyFontTemplate(const CssStuff::TFontTempl* Templ)
{
    if (!Templ)
        return;
    FSurface->ReadSelection();
    FEdit->RunCommand([&] {
        TMarkupDocument* doc = FEdit->MarkupServices();
        // Returns before the rule handling, since plain text without a span needs no rule.
        if (Templ == DefaultFontTempl) {
            FEdit->RemoveSpanTag();
            return;
        }
        FEdit->InsertSpanTag(Templ->CssName());
        TMarkupStyleSheet* sheet = nullptr;
        int rule = -1;
        // The selector carries the tag here: "note" becomes "SPAN.note", so a paragraph template
        // of the same CSS name keeps a rule of its own.
        if (FindStyleRule(doc, QStringLiteral("SPAN.") + Templ->CssName(), sheet, rule))
            Templ->UpdateStyleSheet(doc);
        else if (TMarkupStyleSheet* target = WritableSheet(doc))
            Templ->AddStyleRule(target);
    });
}

// SelectedParas is shared, so it is first brought up to date with this window's document. Both
// steps lie in one RunCommand, so a single undo takes the alignment back.
void TFrmTopicEdit::SetAlignment(CssStuff::TTextAlign Align)
{
    FSurface->ReadSelection();
    FEdit->RunCommand([&] {
        SelectedParas->UpdateStyles(FEdit->MarkupServices());
        SelectedParas->SetTextAlign(Align);
    });
}

// Makes a template from the style of the first selected paragraph, then applies it to the whole
// selection. With three paragraphs selected the first one supplies the style and all three get the
// class. Returns null for an empty name or when no paragraph is selected; the returned template
// belongs to the global list and must not be deleted by the caller.
CssStuff::TFormatTempl* TFrmTopicEdit::MakeFormatTemplate(const QString& Name)
{
    FSurface->ReadSelection();
    TMarkupDocument* doc = FEdit->MarkupServices();
    SelectedParas->LoadSelectedParas(doc);
    if (SelectedParas->Count() == 0 || Name.isEmpty())
        return nullptr;
    CssStuff::TFormatTempl* templ = CssFormatTemplates->FindOrCreate(Name, ftUnknown, SelectedParas->GetItem(0)->style());
    ApplyFormatTemplate(templ);
    return templ;
}

// Writes the global style information as UTF-8 with a CR LF after every line, the last one
// included: the lines "a" and "b" become "a\r\nb\r\n". Reason may be null; when given, it is
// overwritten on success too.
bool TFrmTopicEdit::SaveCssFile(const QString& FileName, QString* Reason)
{
    QStringList lines;
    CssInfo->WriteToCssFile(lines);
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += (line + QStringLiteral("\r\n")).toUtf8();
    QString reason;
    // FileOps, when set, replaces the normal file access; SaveAs follows the same rule.
    const bool saved =
        SafeSaveFile(FileName, bytes, QStringLiteral(".~css"), QString(), reason, FileOps ? *FileOps : PosixFileOps());
    if (Reason)
        *Reason = reason;
    return saved;
}

// Rebuilds both submenus from the global lists. Clearing deletes the old actions along with their
// connections, so no entry stays behind with an outdated template. The names and the template
// vector run in parallel, index by index.
void TFrmTopicEdit::FillTemplateMenus()
{
    FFormatMenu->clear();
    QStringList names;
    std::vector<CssStuff::TFormatTempl*> formats;
    CssFormatTemplates->FillStrings(names, &formats, ftUnknown, true);
    for (size_t i = 0; i < formats.size(); ++i) {
        CssStuff::TFormatTempl* t = formats[i];
        // The template pointer is kept until the menu is filled again, which relies on the global
        // templates living for the whole run.
        connect(FFormatMenu->addAction(names[int(i)]), &QAction::triggered, this, [this, t] { ApplyFormatTemplate(t); });
    }
    FFontMenu->clear();
    std::vector<CssStuff::TFontTempl*> fonts;
    CssFontTemplates->FillStrings(names, &fonts, true);
    for (size_t i = 0; i < fonts.size(); ++i) {
        CssStuff::TFontTempl* t = fonts[i];
        connect(FFontMenu->addAction(names[int(i)]), &QAction::triggered, this, [this, t] { ApplyFontTemplate(t); });
    }
}

// Loads a new topic. The file name is cleared so that the next Save asks for one and does not
// overwrite the file of the topic shown before; the title is kept for SaveAsDialog's suggestion.
void TFrmTopicEdit::SetTopic(const QString& Html, const QString& Title)
{
    setWindowTitle(QStringLiteral("Thema bearbeiten - ") + Title);
    FTitle = Title;
    FFileName.clear();
    FEdit->SetSource(Html);
    // The surface has to be drawn again after SetSource, or the page would still show the previous
    // text.
    FSurface->Render();
    FEdit->setFocus();
}

// Returns the text without the traces of editing. It parses the source into a separate document,
// so the one being edited keeps its attributes and its undo steps.
QString TFrmTopicEdit::SavedHtml() const
{
    TMarkupDocument doc;
    doc.Parse(FEdit->Source());
    for (const PMarkupElement& e : doc.getElementsByTagName(QStringLiteral("*"))) {
        e->removeAttribute(QStringLiteral("contenteditable"));
        // Only anchors without an href, the jump targets, lose the visibility property. With
        // style="visibility:hidden;color:red" the colour stays.
        if (e->tagName() == u"A" && e->getAttribute(QStringLiteral("href")).isEmpty() && e->hasAttribute(QStringLiteral("style")))
            e->style().Remove(QStringLiteral("visibility"));
    }
    return doc.Serialize();
}

// Writes the topic and returns whether that fully succeeded. After a failure neither the file name
// nor the modified state has changed, so closing the window asks again and Save still goes to the
// earlier file.
bool TFrmTopicEdit::SaveAs(const QString& FileName)
{
    QString reason;
    bool newInPlace = false;
    QString oldKeptAt;
    // Asked before saving, because afterwards the file may exist in either case.
    const bool existed = QFileInfo(FileName).isFile();
    if (!SafeSaveFile(FileName, SavedHtml().toUtf8(), QStringLiteral(".~html"), QString(), reason,
                      FileOps ? *FileOps : PosixFileOps(), &newInPlace, &oldKeptAt)) {
        // The message must tell what is on disk now. If a new file could not be created, existed
        // and newInPlace are both false and the line is left out.
        QString fate = existed ? QStringLiteral("Die bisherige Datei ist unverändert.") : QString();
        // The save can fail after the new text is already in place. The text above would then be
        // untrue, so it is replaced by one that says whether, and where, the previous version was
        // kept.
        if (newInPlace)
            fate = oldKeptAt.isEmpty()
                       ? QStringLiteral("Die Datei enthält den neuen Text, die bisherige Fassung konnte nicht erhalten werden.")
                       : QStringLiteral("Die Datei enthält den neuen Text, die bisherige Fassung liegt bis zum nächsten "
                                        "Speichern unter „%1“.")
                             .arg(QDir::toNativeSeparators(oldKeptAt));
        // Both values go into a single arg call, so a "%2" inside the file name is not taken for
        // the place of the reason.
        if (Inform)
            Inform(QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden.\n%2").arg(QDir::toNativeSeparators(FileName), reason) +
                   (fate.isEmpty() ? QString() : QStringLiteral("\n") + fate));
        return false;
    }
    FFileName = FileName;
    FEdit->SetModified(false);
    return true;
}

// Suggests the last file name, or one built from the title, and saves under the user's choice.
// Returns false for a cancelled dialog as well as for a failed save.
bool TFrmTopicEdit::SaveAsDialog()
{
    QString suggested = FFileName;
    if (suggested.isEmpty()) {
        // The topic's caption (the title's last part) in the user's documents folder.
        QString name = FTitle.section(QStringLiteral(" - "), -1).trimmed();
        // Replaces characters that Windows forbids in file names; a slash would also be read as a
        // folder here. The title "Help - Tips - What/Why?" gives "What/Why?" and then "What_Why_".
        name.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("_"));
        QString folder = GetPersonalDir();
        // The name is appended directly to the folder, which is why the fallback adds its own
        // slash.
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            folder = QDir::homePath() + u'/';
        suggested = folder + (name.isEmpty() ? QStringLiteral("Thema") : name) + QStringLiteral(".html");
    }
    // Without a callback the result is the same as a cancelled dialog.
    const QString name = AskFileName ? AskFileName(suggested) : QString();
    return !name.isEmpty() && SaveAs(name);
}

// The first save of a topic asks for a name, later ones reuse it. closeEvent relies on false
// meaning that nothing may be discarded.
bool TFrmTopicEdit::Save()
{
    return FFileName.isEmpty() ? SaveAsDialog() : SaveAs(FFileName);
}

// Sets the ticks from the text at the caret. setChecked emits toggled but not triggered, and the
// three commands hang on triggered, so updating the ticks never formats the text.
void TFrmTopicEdit::UpdateFormatChecks()
{
    FEdit->UpdateFontStyles();
    FBold->setChecked(FEdit->StyleIsBold());
    FItalic->setChecked(FEdit->StyleIsItalic());
    FUnderline->setChecked(FEdit->StyleIsUnderline());
}

void TFrmTopicEdit::CreateMenus()
{
    // Menu commands read the page's selection first and run as one undo step.
    const auto command = [this](std::function<void()> F) {
        // The closure holds its own copy of F, so it stays usable after CreateMenus has returned.
        // The selection is read when the command runs, not when the menu is built.
        return [this, F] {
            FSurface->ReadSelection();
            FEdit->RunCommand(F);
            UpdateFormatChecks();
        };
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("Datei"));
    connect(file->addAction(QStringLiteral("HTML speichern unter ...")), &QAction::triggered, this, [this] { SaveAsDialog(); });
    file->addSeparator();
    connect(file->addAction(QStringLiteral("Schließen")), &QAction::triggered, this, [this] { close(); });

    QMenu* edit = menuBar()->addMenu(QStringLiteral("Bearbeiten"));
    FEditMenu = edit;
    // Undo and redo bypass the helper above, as they move through the undo steps and must not
    // become a step themselves.
    connect(edit->addAction(QStringLiteral("Rückgängig")), &QAction::triggered, this, [this] { FEdit->Undo(); });
    connect(edit->addAction(QStringLiteral("Wiederholen")), &QAction::triggered, this, [this] { FEdit->Redo(); });
    edit->addSeparator();
    // One closure for three entries, told apart by the key letter. Pasting reads the clipboard and
    // returns early; cutting and copying share the code that fills it.
    const auto clip = [this](int Key) {
        return [this, Key] {
            FSurface->ReadSelection();
            if (Key == 'V') {
                // An empty HTML text tells Paste that the clipboard offers plain text only.
                if (const QMimeData* mime = QGuiApplication::clipboard()->mimeData())
                    FEdit->Paste(mime->hasHtml() ? mime->html() : QString(), mime->text());
                return;
            }
            QString html, text;
            if (Key == 'C')
                FEdit->Copy(html, text);
            else
                FEdit->Cut(html, text);
            // Gets no parent and is not deleted here, because setMimeData hands it over to the
            // clipboard.
            auto* mime = new QMimeData;
            mime->setHtml(html);
            mime->setText(text);
            QGuiApplication::clipboard()->setMimeData(mime);
        };
    };
    connect(edit->addAction(QStringLiteral("Ausschneiden")), &QAction::triggered, this, clip('X'));
    connect(edit->addAction(QStringLiteral("Kopieren")), &QAction::triggered, this, clip('C'));
    connect(edit->addAction(QStringLiteral("Einfügen")), &QAction::triggered, this, clip('V'));
    edit->addSeparator();
    connect(edit->addAction(QStringLiteral("Alles auswählen")), &QAction::triggered, this, [this] {
        // This runs the other way round from the formatting commands: the key entry changes the
        // editor's selection, and WriteSelection then shows it in the page.
        FEdit->KeyEntry('A', Qt::ControlModifier);
        FSurface->WriteSelection();
    });
    edit->addSeparator();
    QAction* find = edit->addAction(QStringLiteral("Suchen und Ersetzen ..."));
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(find, &QAction::triggered, this, [this] { ShowFindDialog(); });

    QMenu* format = menuBar()->addMenu(QStringLiteral("Format"));
    FBold = format->addAction(QStringLiteral("Fett"));
    FItalic = format->addAction(QStringLiteral("Kursiv"));
    FUnderline = format->addAction(QStringLiteral("Unterstrichen"));
    for (QAction* a : {FBold, FItalic, FUnderline})
        a->setCheckable(true);
    // Qt flips a checkable action's tick before triggered arrives; the refresh at the end of the
    // command puts it back to what the text really has.
    connect(FBold, &QAction::triggered, this, command([this] { FEdit->ToggleBold(); }));
    connect(FItalic, &QAction::triggered, this, command([this] { FEdit->ToggleItalic(); }));
    connect(FUnderline, &QAction::triggered, this, command([this] { FEdit->ToggleUnderline(); }));
    format->addSeparator();
    connect(format->addAction(QStringLiteral("Schriftart ...")), &QAction::triggered, this, [this, command] {
        // The installed fonts to choose from, the one at the caret first chosen.
        const QStringList families = QFontDatabase::families();
        if (families.isEmpty())
            return;
        // The selection usually starts in a text node, but computed styles exist for elements
        // only, so the script steps up to the parent. Without a selection it yields an empty
        // string.
        QString current = FEdit->RunIsolatedScriptWait(QStringLiteral(
                              "(function(){var s=getSelection();var n=s.anchorNode;if(!n)return '';"
                              "if(n.nodeType!==1)n=n.parentElement;return n?getComputedStyle(n).fontFamily:'';})()"))
                              .toString();
        // The computed value is a list: from "Liberation Sans", Arial, sans-serif the first entry
        // is taken and freed of its quotes. If it is not among the installed fonts, indexOf gives
        // -1 and max turns that into the first entry.
        current = current.section(u',', 0, 0).remove(u'"').remove(u'\'').trimmed();
        bool ok = false;
        const QString name = QInputDialog::getItem(this, QStringLiteral("Schriftart"), QStringLiteral("Schriftart:"),
                                                   families, std::max<qsizetype>(0, families.indexOf(current)), false, &ok);
        // The command is built and called on the spot, after the dialog has closed, so cancelling
        // leaves no undo step.
        if (ok && !name.isEmpty())
            command([this, name] { FEdit->SetFontName(name); })();
    });
    connect(format->addAction(QStringLiteral("Schriftgröße ...")), &QAction::triggered, this, [this, command] {
        bool ok = false;
        const double size = QInputDialog::getDouble(this, QStringLiteral("Schriftgröße"), QStringLiteral("Punkt:"), 10,
                                                    4, 96, 1, &ok);
        if (ok)
            command([this, size] { FEdit->UpdateFontStyles(); FEdit->SetFontSize(MakeHtmlValue(hvtPoint, float(size))); })();
    });
    const auto colour = [this, command](bool Fore) {
        return [this, command, Fore] {
            const QColor c = QColorDialog::getColor(Qt::black, this);
            if (!c.isValid())
                return;
            // Packs the colour with red in the lowest byte and blue in the third: red 255, green
            // 128, blue 0 gives 0x0080FF.
            const uint32_t value = uint32_t(c.red()) | (uint32_t(c.green()) << 8) | (uint32_t(c.blue()) << 16);
            command([this, Fore, value] {
                FEdit->UpdateFontStyles();
                Fore ? FEdit->SetForeColor(value) : FEdit->SetBackColor(value);
            })();
        };
    };
    connect(format->addAction(QStringLiteral("Schriftfarbe ...")), &QAction::triggered, this, colour(true));
    connect(format->addAction(QStringLiteral("Hintergrundfarbe ...")), &QAction::triggered, this, colour(false));
    connect(format->addAction(QStringLiteral("Zeichenklasse ...")), &QAction::triggered, this, [this, command] {
        bool ok = false;
        const QString name = QInputDialog::getText(this, QStringLiteral("Zeichenklasse"), QStringLiteral("Klasse:"),
                                                   QLineEdit::Normal, QString(), &ok);
        // OK with an empty field removes the class, while cancelling changes nothing. Unlike
        // ApplyFontTemplate, this sets the class without adding a style rule.
        if (ok)
            command([this, name] {
                if (name.isEmpty())
                    FEdit->RemoveSpanTag();
                else
                    FEdit->InsertSpanTag(name);
            })();
    });

    format->addSeparator();
    FListMenu = format->addMenu(QStringLiteral("Liste"));
    connect(format->addAction(QStringLiteral("Einzug vergrößern")), &QAction::triggered, this, [this] { ChangeIndent(true); });
    connect(format->addAction(QStringLiteral("Einzug verkleinern")), &QAction::triggered, this, [this] { ChangeIndent(false); });
    format->addSeparator();
    FFormatMenu = format->addMenu(QStringLiteral("Formatvorlage"));
    FFontMenu = format->addMenu(QStringLiteral("Zeichenvorlage"));
    // Both lists are filled each time the Format menu opens, so a template made since then
    // appears. Their submenus can only be reached through this menu and are therefore filled in
    // time.
    connect(format, &QMenu::aboutToShow, this, [this] {
        FillTemplateMenus();
        FillListMenu();
    });
    QMenu* align = format->addMenu(QStringLiteral("Ausrichtung"));
    const std::pair<const char*, CssStuff::TTextAlign> aligns[] = {
        {"Links", CssStuff::taLeft}, {"Zentriert", CssStuff::taCenter}, {"Rechts", CssStuff::taRight}, {"Blocksatz", CssStuff::taJustify}};
    // The init capture copies the value for each entry; in C++17 a structured binding cannot be
    // captured by its name alone.
    for (const auto& [caption, value] : aligns)
        connect(align->addAction(QString::fromUtf8(caption)), &QAction::triggered, this, [this, v = value] { SetAlignment(v); });
    // Strg+0 … Strg+9: the font template bound to the key.
    for (int digit = 0; digit <= 9; ++digit) {
        auto* key = new QAction(this);
        key->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + digit)));
        // These actions are in no menu; only adding them to the window makes their shortcuts work.
        addAction(key);
        connect(key, &QAction::triggered, this, [this, digit] {
            CssStuff::TFontTempl* templ = nullptr;
            // Digit 3 asks for the template bound to 0x4033. A key without a template does
            // nothing.
            if (CssFontTemplates->IsShortcut(TShortCut(0x4030 + digit), templ))
                ApplyFontTemplate(templ);
        });
    }

    QMenu* templates = menuBar()->addMenu(QStringLiteral("Vorlagen"));
    connect(templates->addAction(QStringLiteral("Formatvorlage aus Absatz ...")), &QAction::triggered, this, [this] {
        bool ok = false;
        const QString name = QInputDialog::getText(this, QStringLiteral("Formatvorlage aus Absatz"), QStringLiteral("Name:"),
                                                   QLineEdit::Normal, QString(), &ok);
        // A name of blanks only is treated like a cancelled dialog.
        if (ok && !name.trimmed().isEmpty())
            MakeFormatTemplate(name.trimmed());
    });
    connect(templates->addAction(QStringLiteral("CSS-Datei speichern ...")), &QAction::triggered, this, [this] {
        const QString name = QFileDialog::getSaveFileName(this, QStringLiteral("CSS-Datei speichern"), QString(),
                                                          QStringLiteral("CSS-Dateien (*.css)"));
        QString reason;
        if (!name.isEmpty() && !SaveCssFile(name, &reason) && Inform)
            Inform(QStringLiteral("Die CSS-Datei „%1“ konnte nicht geschrieben werden.\n%2")
                       .arg(QDir::toNativeSeparators(name), reason));
    });

    QMenu* insert = menuBar()->addMenu(QStringLiteral("Einfügen"));
    connect(insert->addAction(QStringLiteral("Sprungziel ...")), &QAction::triggered, this, [this, command] {
        bool ok = false;
        const QString name = QInputDialog::getText(this, QStringLiteral("Sprungziel"), QStringLiteral("Name:"),
                                                   QLineEdit::Normal, QString(), &ok);
        if (!ok || name.isEmpty())
            return;
        // The name ends up inside quoted attributes, so it is escaped first: a&b becomes a&amp;b,
        // in the name as well as in the id between its marks.
        QString attr = name.toHtmlEscaped();
        attr.replace(u'"', QStringLiteral("&quot;"));
        command([this, attr] {
            FEdit->InsertTarget(QStringLiteral("name=\"%1\" id=\"\u00B6\u00BB%1\u00AB\u00B6\"").arg(attr));
        })();
    });

    connect(insert->addAction(QStringLiteral("Verweis ...")), &QAction::triggered, this, [this, command] {
        bool ok = false;
        const QString href = QInputDialog::getText(this, QStringLiteral("Verweis"), QStringLiteral("Adresse:"),
                                                   QLineEdit::Normal, QString(), &ok);
        if (ok && !href.trimmed().isEmpty())
            command([this, href] { FEdit->InsertAnchorElement(QString(), href.trimmed()); })();
    });
    connect(insert->addAction(QStringLiteral("Schaltfläche ...")), &QAction::triggered, this, [this, command] {
        bool ok = false;
        const QString caption = QInputDialog::getText(this, QStringLiteral("Schaltfläche"), QStringLiteral("Beschriftung:"),
                                                      QLineEdit::Normal, QString(), &ok);
        // The caption is typed as plain text but inserted as HTML; escaping makes "a<b" appear as
        // written.
        if (ok && !caption.isEmpty())
            command([this, caption] { FEdit->InsertButtonElement(QString(), caption.toHtmlEscaped()); })();
    });
    connect(insert->addAction(QStringLiteral("Linie")), &QAction::triggered, this,
            command([this] { FEdit->InsertHRElement(QString()); }));

    QMenu* table = menuBar()->addMenu(QStringLiteral("Tabelle"));
    connect(table->addAction(QStringLiteral("Tabelle einfügen ...")), &QAction::triggered, this, [this] {
        // The dialog lives on the stack and owns its fields, so the values are read before the
        // block ends.
        QDialog ask(this);
        ask.setWindowTitle(QStringLiteral("Tabelle einfügen"));
        auto* rows = new QSpinBox(&ask);
        auto* columns = new QSpinBox(&ask);
        // The ranges keep InsertTable's arguments at 1 or more.
        rows->setRange(1, 100);
        columns->setRange(1, 20);
        rows->setValue(2);
        columns->setValue(2);
        auto* form = new QFormLayout(&ask);
        form->addRow(QStringLiteral("Zeilen:"), rows);
        form->addRow(QStringLiteral("Spalten:"), columns);
        auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &ask);
        form->addRow(box);
        connect(box, &QDialogButtonBox::accepted, &ask, &QDialog::accept);
        connect(box, &QDialogButtonBox::rejected, &ask, &QDialog::reject);
        if (ask.exec() == QDialog::Accepted)
            InsertTable(rows->value(), columns->value());
    });
    // The numbers are resolved by the switch in TableCommand; a new entry needs a case there.
    const std::pair<const char*, int> tableCommands[] = {{"Zeile anfügen", tcAppendRow},
                                                         {"Mit Tabelle darüber verbinden", tcJoinAbove},
                                                         {"Tabelle hier teilen", tcSplitHere},
                                                         {"In Text umwandeln", tcToText},
                                                         {"Tabelle löschen", tcDelete}};
    for (const auto& [caption, which] : tableCommands)
        connect(table->addAction(QString::fromUtf8(caption)), &QAction::triggered, this, [this, w = which] { TableCommand(w); });

    QMenu* view = menuBar()->addMenu(QStringLiteral("Ansicht"));
    const auto toggle = [this, view](const QString& Caption, bool Value, std::function<void(bool)> Set) {
        QAction* a = view->addAction(Caption);
        a->setCheckable(true);
        // Set before the connection is made, so the starting value triggers neither Set nor a
        // redraw.
        a->setChecked(Value);
        connect(a, &QAction::toggled, this, [this, Set](bool On) {
            Set(On);
            FSurface->AidsChanged();
            FSurface->Render();
        });
    };
    toggle(QStringLiteral("Absatzmarken"), FEdit->ShowParaBr(), [this](bool On) { FEdit->SetShowParaBr(On); });
    toggle(QStringLiteral("Sprungziele"), FEdit->ShowTargets(), [this](bool On) { FEdit->SetShowTargets(On); });
    toggle(QStringLiteral("Tabellen ohne Rahmen"), FEdit->ShowZeroBorders(), [this](bool On) { FEdit->SetShowZeroBorders(On); });

    QMenu* extras = menuBar()->addMenu(QStringLiteral("Extras"));
    FSpellCheck = extras->addAction(QStringLiteral("Rechtschreibung prüfen"));
    FSpellCheck->setCheckable(true);
    // Connected to toggled and not to triggered, so a change made by code takes effect as well.
    connect(FSpellCheck, &QAction::toggled, this, [this](bool On) { SetSpellCheck(On); });
    QAction* next = extras->addAction(QStringLiteral("Nächster Fehler"));
    next->setShortcut(QKeySequence(Qt::Key_F7));
    connect(next, &QAction::triggered, this, [this] { NextSpellError(); });
}

// Rebuilt like the template menus: first the entry that ends a list, then the templates of the two
// kinds one after the other.
void TFrmTopicEdit::FillListMenu()
{
    FListMenu->clear();
    connect(FListMenu->addAction(QStringLiteral("Keine Liste")), &QAction::triggered, this, [this] { ToggleList(nullptr); });
    for (const bool bullets : {false, true}) {
        QStringList names;
        std::vector<THtmlListTempl*> templates;
        ListTemplates->FillStrings(names, &templates, true, bullets, nullptr);
        for (size_t i = 0; i < templates.size(); ++i)
            connect(FListMenu->addAction(names[int(i)]), &QAction::triggered, this, [this, t = templates[i]] { ToggleList(t); });
    }
}

// Turns the selected paragraphs into a list with the template, or ends the list when Templ is
// null. If the document lacks the template's rule, it is added within the same undo step.
void TFrmTopicEdit::ToggleList(const THtmlListTempl* Templ)
{
    FSurface->ReadSelection();
    FEdit->RunCommand([this, Templ] {
        TMarkupDocument* doc = FEdit->MarkupServices();
        SelectedParas->LoadSelectedParas(doc);
        FEdit->ToggleList(Templ);
        // The document shows the template through its rule.
        TMarkupStyleSheet* sheet = nullptr;
        int rule = -1;
        // The rule counts as present in either spelling of the tag, so it is not added a second
        // time.
        if (!Templ || FindStyleRule(doc, QStringLiteral("ol.") + Templ->CssName(), sheet, rule)
            || FindStyleRule(doc, QStringLiteral("OL.") + Templ->CssName(), sheet, rule))
            return;
        // Searches from the last sheet backwards, as WritableSheet does. The loop runs only while
        // sheet is null, so it depends on the failed lookups having left it null.
        for (int i = doc->StyleSheetCount() - 1; i >= 0 && !sheet; --i)
            if (!doc->StyleSheet(i)->ReadOnly())
                sheet = doc->StyleSheet(i);
        if (!sheet)
            sheet = doc->createStyleSheet();
        if (sheet) {
            Templ->AddStyleRule(sheet, QString());
            // Comes after AddStyleRule so that what is written includes the new rule.
            sheet->Write();
        }
    });
}

// Both directions use the same step of 20, and the paragraphs are loaded anew because
// SelectedParas is shared.
void TFrmTopicEdit::ChangeIndent(bool Increase)
{
    FSurface->ReadSelection();
    FEdit->RunCommand([this, Increase] {
        SelectedParas->LoadSelectedParas(FEdit->MarkupServices());
        Increase ? FEdit->IndentationIncrease(20) : FEdit->IndentationDecrease(20);
    });
}

// An Exception from the editor ends here: its message is shown and false returned, so menu
// handlers need no handling of their own. Other exception types pass through.
bool TFrmTopicEdit::InsertTable(int Rows, int Columns)
{
    FSurface->ReadSelection();
    try {
        FEdit->RunCommand([this, Rows, Columns] { FEdit->InsertTable(Rows, Columns); });
    } catch (const Exception& E) {
        if (Inform)
            Inform(E.Message());
        return false;
    }
    return true;
}

void TFrmTopicEdit::TableCommand(int Which)
{
    FSurface->ReadSelection();
    // Looked up before RunCommand, so without a table at the caret there is a message and no
    // command is started.
    const PMarkupElement table = FEdit->GetTableElement();
    if (!table) {
        if (Inform)
            Inform(QStringLiteral("Die Schreibmarke steht in keiner Tabelle."));
        return;
    }
    FEdit->RunCommand([this, Which, table] {
        switch (Which) {
        case tcAppendRow: FEdit->InsertTableRow(table, -1); break;
        case tcJoinAbove:
            // With no table above, nothing is changed and no message appears.
            if (const PMarkupElement above = FEdit->GetTableAbove(table))
                FEdit->CombineTables(above, table);
            break;
        // A negative row index, as when no row is found, is raised to 0; row 2 is passed on as 2.
        case tcSplitHere: FEdit->SplitTable(table, std::max(HtmlTables::rowIndex(FEdit->GetTRElement()), 0)); break;
        case tcToText: FEdit->ChangeTableToText(table); break;
        case tcDelete: FEdit->DeleteTable(table); break;
        }
    });
}

// The dialog is made on first use and then reused, so it keeps its state between calls. The window
// is its parent and deletes it, so callers must not. The selection is read before the dialog takes
// the focus.
TDlgFindReplace* TFrmTopicEdit::ShowFindDialog()
{
    if (!FFindDialog)
        FFindDialog = new TDlgFindReplace(FEdit, this);
    FSurface->ReadSelection();
    FFindDialog->show();
    FFindDialog->raise();
    FFindDialog->activateWindow();
    return FFindDialog;
}

void TFrmTopicEdit::closeEvent(QCloseEvent* Event)
{
    if (FEdit->Modified()) {
        // Without a callback the answer is Cancel, so changed text is never dropped unasked. No
        // discards the changes and closes; Yes followed by a cancelled file dialog keeps the
        // window open.
        const int answer = AskSave ? AskSave(QStringLiteral("Sollen die Änderungen gespeichert werden?")) : int(QMessageBox::Cancel);
        // Kept only when written; a cancelled or failed save leaves the window open.
        if (answer == QMessageBox::Cancel || (answer == QMessageBox::Yes && !Save())) {
            Event->ignore();
            return;
        }
    }
    Event->accept();
}
