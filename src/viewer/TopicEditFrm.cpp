#include "viewer/TopicEditFrm.h"

#include "platform/html/MarkupDocument.h"
#include "viewer/htmledit/HtmlEditSurface.h"
#include "viewer/htmledit/HtmlStyles.h"
#include "viewer/htmledit/PelHTMLEdit.h"

#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFontDialog>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>

TFrmTopicEdit::TFrmTopicEdit(QWidget* Parent) : QMainWindow(Parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 700);
    FEdit = new TPelHTMLEdit(this);
    FEdit->SetBrowseMode(false);
    FEdit->SetAutoTargets(true);
    FEdit->SetAutoZeroBorders(true);
    FSurface = new THtmlEditSurface(FEdit);
    setCentralWidget(FEdit);
    Ask = [this](const QString& Question) {
        return QMessageBox::question(this, windowTitle(), Question) == QMessageBox::Yes;
    };
    FEdit->OnDeleteTarget = [this](TPelHTMLEdit*, const PMarkupElement& Target, bool& Delete) {
        const QString name = Target ? Target->getAttribute(QStringLiteral("name")) : QString();
        Delete = Ask(QStringLiteral("Das Sprungziel \"%1\" löschen?").arg(name));
    };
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
    FEdit->OnChange = [this](TPelHTMLEdit*) { UpdateFormatChecks(); };
    CreateMenus();
}

void TFrmTopicEdit::SetTopic(const QString& Html, const QString& Title)
{
    setWindowTitle(QStringLiteral("Thema bearbeiten - ") + Title);
    FEdit->SetSource(Html);
    FSurface->Render();
    FEdit->setFocus();
}

bool TFrmTopicEdit::SaveAs(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool ok = file.write(FEdit->Source().toUtf8()) >= 0;
    if (ok)
        FEdit->SetModified(false);
    return ok;
}

bool TFrmTopicEdit::SaveAsDialog()
{
    const QString name = QFileDialog::getSaveFileName(this, QStringLiteral("HTML speichern unter"), QString(),
                                                      QStringLiteral("HTML-Dateien (*.html *.htm)"));
    return !name.isEmpty() && SaveAs(name);
}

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
    connect(edit->addAction(QStringLiteral("Rückgängig")), &QAction::triggered, this, [this] { FEdit->Undo(); });
    connect(edit->addAction(QStringLiteral("Wiederholen")), &QAction::triggered, this, [this] { FEdit->Redo(); });
    edit->addSeparator();
    const auto clip = [this](int Key) {
        return [this, Key] {
            FSurface->ReadSelection();
            if (Key == 'V') {
                if (const QMimeData* mime = QGuiApplication::clipboard()->mimeData())
                    FEdit->Paste(mime->hasHtml() ? mime->html() : QString(), mime->text());
                return;
            }
            QString html, text;
            if (Key == 'C')
                FEdit->Copy(html, text);
            else
                FEdit->Cut(html, text);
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
        FEdit->KeyEntry('A', Qt::ControlModifier);
        FSurface->WriteSelection();
    });

    QMenu* format = menuBar()->addMenu(QStringLiteral("Format"));
    FBold = format->addAction(QStringLiteral("Fett"));
    FItalic = format->addAction(QStringLiteral("Kursiv"));
    FUnderline = format->addAction(QStringLiteral("Unterstrichen"));
    for (QAction* a : {FBold, FItalic, FUnderline})
        a->setCheckable(true);
    connect(FBold, &QAction::triggered, this, command([this] { FEdit->ToggleBold(); }));
    connect(FItalic, &QAction::triggered, this, command([this] { FEdit->ToggleItalic(); }));
    connect(FUnderline, &QAction::triggered, this, command([this] { FEdit->ToggleUnderline(); }));
    format->addSeparator();
    connect(format->addAction(QStringLiteral("Schriftart ...")), &QAction::triggered, this, [this, command] {
        bool ok = false;
        const QString name = QInputDialog::getText(this, QStringLiteral("Schriftart"), QStringLiteral("Name:"),
                                                   QLineEdit::Normal, QString(), &ok);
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
        if (ok)
            command([this, name] {
                if (name.isEmpty())
                    FEdit->RemoveSpanTag();
                else
                    FEdit->InsertSpanTag(name);
            })();
    });

    QMenu* insert = menuBar()->addMenu(QStringLiteral("Einfügen"));
    connect(insert->addAction(QStringLiteral("Sprungziel ...")), &QAction::triggered, this, [this, command] {
        bool ok = false;
        const QString name = QInputDialog::getText(this, QStringLiteral("Sprungziel"), QStringLiteral("Name:"),
                                                   QLineEdit::Normal, QString(), &ok);
        if (!ok || name.isEmpty())
            return;
        QString attr = name.toHtmlEscaped();
        attr.replace(u'"', QStringLiteral("&quot;"));
        command([this, attr] {
            FEdit->InsertTarget(QStringLiteral("name=\"%1\" id=\"\u00B6\u00BB%1\u00AB\u00B6\"").arg(attr));
        })();
    });

    QMenu* view = menuBar()->addMenu(QStringLiteral("Ansicht"));
    const auto toggle = [this, view](const QString& Caption, bool Value, std::function<void(bool)> Set) {
        QAction* a = view->addAction(Caption);
        a->setCheckable(true);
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
}

void TFrmTopicEdit::closeEvent(QCloseEvent* Event)
{
    if (FEdit->Modified() && !Ask(QStringLiteral("Die Änderungen gehen verloren. Trotzdem schließen?"))) {
        Event->ignore();
        return;
    }
    Event->accept();
}
