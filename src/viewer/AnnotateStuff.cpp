/*
 * Keeps the topic annotations in one list sorted by topic, loads and saves them, and offers the
 * dialog for editing one. ReadAnnotations sets the file name and fills the list, and
 * WriteAnnotations refuses to run before that. InstallAnnotations connects all this to the help
 * view: its store entry changes the list and then writes the whole file. List, file name and
 * backup flag live together in State.
 */
#include "viewer/AnnotateStuff.h"

#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "foundation/SafeSave.h"
#include "foundation/widgets/ImageButtons.h"
#include "viewer/HelpViewServices.h"
#include "viewer/ViewerGlobals.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtGui/QClipboard>
#include <QtGui/QFont>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>

#include <algorithm>
#include <cerrno>

namespace {

// A file counts as ours only if it starts with this string followed by the integer 1;
// WriteAnnotations must write the same head.
const QString Magic = QStringLiteral("@@RykAnno@@");

struct TAnnotations
{
    std::vector<std::unique_ptr<TAnnotateText>> List;
    QString FileName;
    // The file on disk is not ours to overwrite unseen: it is kept as ".bak" first.
    bool KeepOld = false;
};

TAnnotations& State()
{
    static TAnnotations state;
    return state;
}

// The dialog has no parent, so nothing but DoneDlgAnnotate frees it.
TDlgAnnotate* TheDialog = nullptr;

} // namespace

std::function<std::unique_ptr<QIODevice>(QIODevice* File)> AnnotationWriteStream;

QString AnnotationFileName()
{
    return State().FileName;
}

const std::vector<std::unique_ptr<TAnnotateText>>& AnnotationList()
{
    return State().List;
}

void ClearAnnotations()
{
    // Resetting the file name too is what lets ReadAnnotations load again.
    State() = {};
}

void ReadAnnotations()
{
    TAnnotations& s = State();
    // A set file name marks the file as already read; further calls keep the list in memory with
    // its changes.
    if (!s.FileName.isEmpty())
        return;
    s.List.clear();
    s.KeepOld = false;
    s.FileName = Main::ViewerDataDir + Main::HelpFileName + QStringLiteral(".dat");
    QFile file(s.FileName);
    if (!file.exists())
        return;
    std::vector<std::unique_ptr<TAnnotateText>> read;
    bool ours = false;
    if (file.open(QIODevice::ReadOnly)) {
        try {
            TReader reader(&file, 1024);
            if (reader.ReadString() == Magic && reader.ReadInteger() == 1) {
                const int32_t n = reader.ReadInteger();
                // An entry takes at least three bytes.
                if (n < 0 || qint64(n) * 3 > file.size())
                    ThrowStreamReadError();
                for (int32_t i = 0; i < n; ++i) {
                    auto entry = std::make_unique<TAnnotateText>();
                    entry->atTopic = reader.ReadInteger();
                    entry->atText = reader.ReadString();
                    read.push_back(std::move(entry));
                }
                ours = true;
            }
        } catch (const std::exception&) {
            // Entries read before the error are dropped too, so the list is either complete or
            // empty.
            read.clear();
        }
    }
    // A damaged or foreign file opens the help without annotations.
    s.KeepOld = !ours;
    // AddAnnotation searches by bisection and relies on this order. Being stable, the sort keeps
    // entries of the same topic in file order, and FindAnnotation returns the first.
    std::stable_sort(read.begin(), read.end(), [](const auto& a, const auto& b) { return a->atTopic < b->atTopic; });
    s.List = std::move(read);
}

namespace {

// The system's reason for the last failed call, in German where it is a common one.
QString LastFileError(const QString& Fallback)
{
    // Meaningful only if the caller set errno to 0 just before the failing step; otherwise an
    // older error would be reported. With errno still 0 the fallback text is used.
    const int error = errno;
    return error ? FileErrorText(error) : Fallback;
}

} // namespace

bool WriteAnnotations(QString* Error)
{
    TAnnotations& s = State();
    const auto fail = [&](const QString& Step, const QString& Reason) {
        if (Error)
            *Error = Step + QStringLiteral(": ") + Reason;
        return false;
    };
    if (Error)
        Error->clear();
    if (s.FileName.isEmpty())
        return fail(QStringLiteral("Kein Dateiname"), QStringLiteral("die Hilfedatei ist nicht geöffnet"));
    const QString folder = QFileInfo(s.FileName).absolutePath();
    errno = 0;
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("Der Ordner \"%1\" konnte nicht angelegt werden").arg(QDir::toNativeSeparators(folder)),
                    LastFileError(QStringLiteral("an seiner Stelle liegt eine Datei")));
    if (s.KeepOld && QFile::exists(s.FileName)) {
        const QString backup = s.FileName + QStringLiteral(".bak");
        // QFile::copy does not overwrite, so an earlier backup has to go first.
        QFile::remove(backup);
        errno = 0;
        if (!QFile::copy(s.FileName, backup))
            return fail(QStringLiteral("Die Sicherung \"%1\" konnte nicht geschrieben werden").arg(QDir::toNativeSeparators(backup)),
                        LastFileError(QStringLiteral("unbekannter Fehler")));
    }
    const QString step = QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden").arg(QDir::toNativeSeparators(s.FileName));
    // QSaveFile writes to a temporary file and replaces the real one in commit, so a failure
    // before that leaves the old annotations in place.
    QSaveFile file(s.FileName);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return fail(step, LastFileError(QStringLiteral("Schreibfehler")));
    // The hook may return null, in which case the file is written directly. The wrapper is
    // declared after the file and is therefore destroyed before it on an early return.
    std::unique_ptr<QIODevice> wrapped = AnnotationWriteStream ? AnnotationWriteStream(&file) : nullptr;
    QIODevice* target = wrapped ? wrapped.get() : &file;
    errno = 0;
    try {
        TWriter writer(target, 1024);
        writer.WriteString(Magic);
        writer.WriteInteger(int32_t(1));
        writer.WriteInteger(int32_t(s.List.size()));
        for (const auto& entry : s.List) {
            writer.WriteInteger(entry->atTopic);
            writer.WriteString(entry->atText);
        }
        writer.FlushBuffer();
    } catch (const std::exception&) {
        // The reason is fetched before cancelWriting, which could change errno.
        const QString reason = LastFileError(QStringLiteral("Schreibfehler"));
        file.cancelWriting();
        return fail(step, reason);
    }
    // The wrapper goes before the commit, so that anything it still writes on destruction reaches
    // the file.
    wrapped.reset();
    errno = 0;
    if (!file.commit())
        return fail(step, LastFileError(QStringLiteral("Schreibfehler")));
    // Cleared only after success; a failed write makes the backup again on the next try.
    s.KeepOld = false;
    return true;
}

TAnnotateText* AddAnnotation(int32_t Topic)
{
    auto& list = State().List;
    auto entry = std::make_unique<TAnnotateText>();
    entry->atTopic = Topic;
    // Inserts behind entries of the same topic and keeps the order: 5 added to 3, 5, 9 lands
    // between 5 and 9. The returned pointer survives later insertions, because the list moves the
    // unique_ptrs and not the records.
    const auto at = std::upper_bound(list.begin(), list.end(), Topic,
                                     [](int32_t t, const auto& e) { return t < e->atTopic; });
    return list.insert(at, std::move(entry))->get();
}

void DeleteAnnotation(TAnnotateText*& Annotation)
{
    auto& list = State().List;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& e) { return e.get() == Annotation; }),
               list.end());
    // The record was freed by the erase, so the caller's pointer must not keep its address. A null
    // argument matches no entry.
    Annotation = nullptr;
}

TAnnotateText* FindAnnotation(int32_t Topic)
{
    for (const auto& entry : State().List)
        if (entry->atTopic == Topic)
            return entry.get();
    return nullptr;
}

// ---------------------------------------------------------------- dialog

std::function<int(TDlgAnnotate& Dialog)> TDlgAnnotate::ShowModal = [](TDlgAnnotate& Dialog) { return Dialog.exec(); };

namespace {

TImgButton* Button(QWidget* Parent, const QString& Caption, int32_t Picture, int Y)
{
    auto* b = new TImgButton(Parent);
    b->SetCaption(Caption);
    b->SetImages(true, nullptr, nullptr, Picture, Picture);
    b->setGeometry(310, Y, 125, 30);
    return b;
}

} // namespace

TDlgAnnotate::TDlgAnnotate() : QDialog(nullptr)
{
    setWindowTitle(QStringLiteral("Anmerken ..."));
    setFixedSize(442, 226);
    setFont(QFont(QStringLiteral("Tahoma")));
    Label1 = new QLabel(QStringLiteral("Aktuelle Anmerkung:"), this);
    Label1->move(8, 8);
    MmText = new QPlainTextEdit(this);
    MmText->setGeometry(8, 32, 296, 186);
    MmText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    BtnSave = Button(this, QStringLiteral("&Speichern"), 3, 32);
    BtnCancel = Button(this, QStringLiteral("&Abbrechen"), 1, 68);
    BtnDelete = Button(this, QStringLiteral("&Löschen"), 13, 104);
    BtnCopy = Button(this, QStringLiteral("&Kopieren"), 40, 152);
    BtnPaste = Button(this, QStringLiteral("Einfügen"), 41, 188);
    // The done codes become the result of Execute, and only 1 makes it take over the text.
    connect(BtnSave, &QPushButton::clicked, this, [this] { done(1); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { done(2); });
    connect(BtnDelete, &QPushButton::clicked, this, [this] { done(7); });
    connect(BtnCopy, &QPushButton::clicked, this, [this] {
        // Copies the whole text, whatever was selected before.
        MmText->selectAll();
        MmText->copy();
    });
    connect(BtnPaste, &QPushButton::clicked, this, [this] { MmText->paste(); });
    connect(MmText, &QPlainTextEdit::textChanged, this, [this] { MmTextChange(); });
    // The clipboard is followed while the dialog lives.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, [this] { ClipboardChanged(); });
}

TDlgAnnotate* TDlgAnnotate::Instance()
{
    // The same dialog serves each call, so Execute has to set the text and button states anew.
    if (!TheDialog)
        TheDialog = new TDlgAnnotate();
    return TheDialog;
}

void DoneDlgAnnotate()
{
    delete TheDialog;
    TheDialog = nullptr;
}

void TDlgAnnotate::MmTextChange()
{
    const bool any = !MmText->toPlainText().trimmed().isEmpty();
    BtnSave->setEnabled(any);
    BtnCopy->setEnabled(any);
}

void TDlgAnnotate::ClipboardChanged()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    BtnPaste->setEnabled(clipboard && !clipboard->text().isEmpty());
}

int TDlgAnnotate::Execute(QString& Text)
{
    TDlgAnnotate* dialog = Instance();
    // An empty text means there is nothing stored to delete.
    dialog->BtnDelete->setEnabled(!Text.isEmpty());
    dialog->MmText->setPlainText(Text);
    dialog->MmTextChange();
    dialog->ClipboardChanged();
    const int result = ShowModal(*dialog);
    // Any other result leaves the caller's text untouched.
    if (result == 1)
        Text = dialog->MmText->toPlainText().trimmed();
    return result;
}

void InstallAnnotations(THelpViewServices& Services)
{
    Services.Annotation = [](int32_t TopicNr) -> std::optional<QString> {
        if (const TAnnotateText* entry = FindAnnotation(TopicNr))
            return entry->atText;
        return std::nullopt;
    };
    Services.ExecuteAnnotate = [](QString& Text) { return TDlgAnnotate::Execute(Text); };
    // No text means delete, and deleting a topic without an entry changes nothing. The file is
    // written in each case; an empty result means success, otherwise it is the reason. A failed
    // write does not undo the change in the list.
    Services.StoreAnnotation = [](int32_t TopicNr, const std::optional<QString>& Text) -> QString {
        TAnnotateText* entry = FindAnnotation(TopicNr);
        if (Text) {
            if (!entry)
                entry = AddAnnotation(TopicNr);
            entry->atText = *Text;
        } else if (entry) {
            DeleteAnnotation(entry);
        }
        QString error;
        return WriteAnnotations(&error) ? QString() : error;
    };
}
