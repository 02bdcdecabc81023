// The reader's annotations: their file, a damaged or foreign file kept aside, a write that fails
// half-way, and the dialog's buttons.

#include "ViewerSupport.h"

#include "foundation/Filer.h"
#include "viewer/AnnotateStuff.h"
#include "viewer/HelpViewServices.h"
#include "viewer/ViewerGlobals.h"
#include "foundation/widgets/ImageButtons.h"

#include <QtCore/QFile>
#include <QtWidgets/QPlainTextEdit>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// Passes Limit bytes on to the file, then fails.
class TFailingDevice : public QIODevice
{
public:
    // The target is only borrowed: this device writes to it but does not delete it. It has to open
    // itself, since QIODevice refuses writes while closed.
    TFailingDevice(QIODevice* Target, qint64 Limit) : FTarget(Target), FLimit(Limit) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* Data, qint64 Size) override
    {
        // A block that would pass the limit is refused whole, so none of it reaches the target.
        // With a limit of 20, blocks of 12 and 10 bytes give 12 bytes written and then a failure.
        // The errno value is what lets the caller report a full disk.
        if (FWritten + Size > FLimit) {
            errno = ENOSPC;
            return -1;
        }
        FWritten += Size;
        return FTarget->write(Data, Size);
    }

private:
    QIODevice* FTarget;
    qint64 FLimit;
    qint64 FWritten = 0;
};

// Points the viewer's global data folder and help file name at a scratch location, so the
// annotation file becomes daten/Handbuch.zyc.dat there. The annotation list is global too and is
// emptied before each test.
class AnnotateStuffTest : public ViewerTest
{
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        Main::ViewerDataDir = Path(QStringLiteral("daten/"));
        Main::HelpFileName = QStringLiteral("Handbuch.zyc");
        ClearAnnotations();
        File = Path(QStringLiteral("daten/Handbuch.zyc.dat"));
    }
    // Both hooks are globals. Left in place, a failing stream or a scripted dialog would act in
    // the next test as well.
    void TearDown() override
    {
        AnnotationWriteStream = nullptr;
        TDlgAnnotate::ShowModal = [](TDlgAnnotate& Dialog) { return Dialog.exec(); };
        ViewerTest::TearDown();
    }
    QByteArray Bytes(const QString& Name) const
    {
        QFile f(Name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Writes raw bytes in place of the annotation file. The folder is created first, because QFile
    // does not create missing folders.
    void Put(const QByteArray& Data)
    {
        QDir().mkpath(Path(QStringLiteral("daten")));
        QFile f(File);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Data);
    }
    // Start of a well-formed file: signature, version 1 and the number of entries. The entries
    // follow as pairs of topic number and text.
    static QByteArray Header(int Count)
    {
        return RawValue::Str("@@RykAnno@@") + RawValue::Int(1) + RawValue::Int(Count);
    }
    QString File;
};

TEST_F(AnnotateStuffTest, TheFileHoldsTheEntriesInTopicOrder)
{
    THelpViewServices services;
    InstallAnnotations(services);
    ReadAnnotations();
    EXPECT_EQ(AnnotationFileName(), File);
    services.StoreAnnotation(12, QStringLiteral("Notiz"));
    // Each store writes the file at once; no separate save is called.
    EXPECT_EQ(Bytes(File), Header(1) + RawValue::Int(12) + RawValue::Str("Notiz"));
    services.StoreAnnotation(30, QStringLiteral("drei"));
    services.StoreAnnotation(4, QStringLiteral("eins"));
    // Stored in the order 12, 30, 4 but written as 4, 12, 30, so the order in the file does not
    // depend on the order of the calls.
    EXPECT_EQ(Bytes(File), Header(3) + RawValue::Int(4) + RawValue::Str("eins") + RawValue::Int(12) +
                               RawValue::Str("Notiz") + RawValue::Int(30) + RawValue::Str("drei"));
    EXPECT_EQ(services.Annotation(12), QStringLiteral("Notiz"));
    // An empty optional removes the note, while a string sets or replaces it.
    services.StoreAnnotation(12, std::nullopt);
    EXPECT_EQ(services.Annotation(12), std::nullopt);
    // Read again in a new process: the two that are left.
    ClearAnnotations();
    ReadAnnotations();
    ASSERT_EQ(AnnotationList().size(), 2u);
    EXPECT_EQ(AnnotationList()[0]->atTopic, 4);
    EXPECT_EQ(AnnotationList()[1]->atText, QStringLiteral("drei"));
}

TEST_F(AnnotateStuffTest, ADamagedOrForeignFileOpensWithoutAnnotationsAndIsKeptAside)
{
    // Three ways to be unreadable: a count of five with the data ending after the first topic
    // number, the signature as bare bytes with other text behind it, and a version 2 in the place
    // where Header writes 1.
    for (const QByteArray& old : {Header(5) + RawValue::Int(3), QByteArray("@@RykAnno@@ nicht von hier"),
                                  RawValue::Str("@@RykAnno@@") + RawValue::Int(2) + RawValue::Int(0)}) {
        ClearAnnotations();
        QFile::remove(File + QStringLiteral(".bak"));
        Put(old);
        EXPECT_NO_THROW(ReadAnnotations());
        EXPECT_TRUE(AnnotationList().empty());
        // Reading alone leaves the damaged file where it is. The copy is looked for only after the
        // first write, which is the step that would otherwise destroy the old content.
        AddAnnotation(7)->atText = QStringLiteral("neu");
        ASSERT_TRUE(WriteAnnotations());
        EXPECT_EQ(Bytes(File + QStringLiteral(".bak")), old);
        EXPECT_EQ(Bytes(File), Header(1) + RawValue::Int(7) + RawValue::Str("neu"));
        // Our own file now: the next write keeps no copy.
        QFile::remove(File + QStringLiteral(".bak"));
        ASSERT_TRUE(WriteAnnotations());
        EXPECT_FALSE(QFile::exists(File + QStringLiteral(".bak")));
    }
}

TEST_F(AnnotateStuffTest, AWriteThatFailsHalfWayLeavesTheOldFile)
{
    ReadAnnotations();
    AddAnnotation(1)->atText = QStringLiteral("erste");
    ASSERT_TRUE(WriteAnnotations());
    const QByteArray before = Bytes(File);
    // The 500 characters make sure the data is far longer than the 20 bytes the device lets
    // through, so the failure falls inside the write.
    AddAnnotation(2)->atText = QString(500, u'x');
    AnnotationWriteStream = [](QIODevice* Target) { return std::make_unique<TFailingDevice>(Target, 20); };
    EXPECT_FALSE(WriteAnnotations());
    EXPECT_EQ(Bytes(File), before);
    // Only the annotation file itself may be left in the folder; a temporary file from the failed
    // attempt would show up in this list.
    EXPECT_EQ(QDir(Path(QStringLiteral("daten"))).entryList(QDir::Files), QStringList{"Handbuch.zyc.dat"});
}

TEST_F(AnnotateStuffTest, AStoreThatCannotWriteSaysWhyInGermanAndKeepsTheNote)
{
    THelpViewServices services;
    InstallAnnotations(services);
    ReadAnnotations();
    struct TCase
    {
        // Break sets up the fault just before the second store, and Reason is the part of the
        // message that must tell this cause from the other.
        const char* Name;
        std::function<void()> Break;
        QString Reason;
    };
    const std::vector<TCase> cases = {
        {"a file where the folder belongs",
         [&] {
             // With a plain file under the folder's name, the folder cannot be created, so the
             // store fails before any data is written.
             QDir(Path(QStringLiteral("daten"))).removeRecursively();
             QFile blocker(Path(QStringLiteral("daten")));
             ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
         },
         QStringLiteral("konnte nicht angelegt werden")},
        {"a full disk",
         [&] { AnnotationWriteStream = [](QIODevice* Target) { return std::make_unique<TFailingDevice>(Target, 8); }; },
         QStringLiteral("Der Datenträger ist voll")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The previous case may have left either a folder or a plain file under this name. Each
        // call removes one of the two kinds, so both are needed.
        QDir(Path(QStringLiteral("daten"))).removeRecursively();
        QFile::remove(Path(QStringLiteral("daten")));
        AnnotationWriteStream = nullptr;
        // An empty string means the store succeeded; otherwise the returned text is the reason.
        EXPECT_EQ(services.StoreAnnotation(3, QStringLiteral("vorher")), QString());
        c.Break();
        const QString error = services.StoreAnnotation(3, QStringLiteral("Nicht verlieren"));
        EXPECT_TRUE(error.contains(c.Reason)) << error.toStdString();
        // The list in memory already has the new text although the file could not be written, so
        // the user can try again without typing it a second time.
        EXPECT_EQ(services.Annotation(3), QStringLiteral("Nicht verlieren"));
    }
    // Once the cause is gone, the next store writes the note.
    AnnotationWriteStream = nullptr;
    EXPECT_EQ(services.StoreAnnotation(3, QStringLiteral("Nicht verlieren")), QString());
    ClearAnnotations();
    ReadAnnotations();
    ASSERT_NE(FindAnnotation(3), nullptr);
    EXPECT_EQ(FindAnnotation(3)->atText, QStringLiteral("Nicht verlieren"));
}

TEST_F(AnnotateStuffTest, TheDialogEnablesItsButtonsByTheTextAndTrimsWhatItSaves)
{
    std::vector<std::vector<bool>> states;
    QString typed;
    // Stands in for the modal loop: it plays the user's typing and notes the button states on
    // opening, with blanks only, and with real text. Returning 1 is what Execute passes on as its
    // result.
    TDlgAnnotate::ShowModal = [&](TDlgAnnotate& Dialog) {
        states.push_back({Dialog.BtnSave->isEnabled(), Dialog.BtnCopy->isEnabled(), Dialog.BtnDelete->isEnabled()});
        Dialog.MmText->setPlainText(QStringLiteral("   \n  "));
        states.push_back({Dialog.BtnSave->isEnabled(), Dialog.BtnCopy->isEnabled()});
        Dialog.MmText->setPlainText(typed);
        states.push_back({Dialog.BtnSave->isEnabled(), Dialog.BtnCopy->isEnabled()});
        return 1;
    };
    QString text;
    typed = QStringLiteral("\n  Etwas notiert \n");
    EXPECT_EQ(TDlgAnnotate::Execute(text), 1);
    EXPECT_EQ(text, QStringLiteral("Etwas notiert"));
    QString saved = QStringLiteral("Alt");
    typed = QStringLiteral("Neu");
    EXPECT_EQ(TDlgAnnotate::Execute(saved), 1);
    // The first row of three belongs to an empty note, the second to the existing note "Alt". They
    // differ only on opening: with a text already there, all three buttons are enabled. Blanks
    // alone count as no text.
    const std::vector<std::vector<bool>> expected = {{false, false, false}, {false, false}, {true, true},
                                                     {true, true, true},   {false, false}, {true, true}};
    EXPECT_EQ(states, expected);
    EXPECT_EQ(TDlgAnnotate::Instance()->windowTitle(), QStringLiteral("Anmerken ..."));
    EXPECT_EQ(TDlgAnnotate::Instance()->size(), QSize(442, 226));
}

} // namespace
