// A layout holding the kinds of old program versions opens in the main window: collective and
// object fields as notice boxes, the notes field with heading and ruled lines; saving drops the
// old kinds.
#include "DrawnFieldSupport.h"

#include "document/EditHelper.h"
#include "document/FeldSammel.h"
#include "document/Felder.h"
#include "document/QorLayout.h"
#include "fields/FeldNotizen.h"
#include "fields/FeldObjekt.h"
#include "fields/ui/FeldObjektDlg.h"
#include "fields/ui/Frame_ObjObjekt.h"
#include "platform/ole/OleContainer.h"
#include "properties/Frame_DlgButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "fills/Fuellungen.h"
#include "fills/LineStuff.h"
#include "graphics/FontInfo.h"
#include "platform/print/SystemPrinters.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QtEndian>

namespace AlteFelderMainTest {

namespace {

using DrawnFieldSupport::Sheet3x8;

// Strict limits keep blended edge pixels out: pure red 255, 0, 0 counts, while its half blend with
// white, 255, 128, 128, fails on green and blue.
bool Red(QRgb C)
{
    return qRed(C) > 180 && qGreen(C) < 100 && qBlue(C) < 100;
}

// Nearly equal channels of middle brightness: 192, 192, 192 counts, but black text at 0 and white
// paper at 255 both fall outside 100 to 215.
bool Grey(QRgb C)
{
    return std::abs(qRed(C) - qGreen(C)) < 12 && std::abs(qGreen(C) - qBlue(C)) < 12 && qGray(C) > 100 &&
           qGray(C) < 215;
}

// The length is given explicitly: four leading bytes and 20 characters of text. The test compares
// the opened field's data with these bytes, before the dialog and again after its cancel.
QByteArray ObjectBytes()
{
    return QByteArray("\xD0\xCF\x11\xE0 kein Server startet", 24);
}

// A file that cannot be opened gives an empty array, so the caller's comparison fails instead of
// the read.
QByteArray FileBytes(const QString& Name)
{
    QFile F(Name);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

// The file without its preview picture, which shows what was on the label when it was saved:
// the picture is one binary value (tag and length) holding a PNG.
QByteArray WithoutPreview(const QByteArray& File)
{
    // The signature is the first thing in the value, so the four length bytes stand directly
    // before it and the tag one byte earlier. With the signature at 105, the tag is at 100 and the
    // length at 101 to 104; the result joins the first 100 bytes to what starts at 105 + Length.
    // Without a signature or the expected tag, the file comes back unchanged.
    const qsizetype Png = File.indexOf("\x89PNG");
    if (Png < 5 || File[Png - 5] != char(0x0A))
        return File;
    const uint32_t Length = qFromLittleEndian<uint32_t>(File.constData() + Png - 4);
    return File.left(Png - 5) + File.mid(Png + qsizetype(Length));
}

// The values a collective field of the current layout version carries after its base record.
void WriteSammelValues(TWriter& W)
{
    // The values carry no names, so their order and kinds are the format: a value added, dropped
    // or swapped here shifts the reading of what follows it in the field list.
    W.WriteBoolean(true);
    W.WriteInteger(1);
    W.WriteFloat(2.5);
    W.WriteBoolean(false);
    W.WriteFloat(3.5);
    W.WriteFloat(4.5);
    // 1 << 40, like 1 << 33 below, does not fit into 32 bits, so the record also holds integers of
    // the wide kind.
    W.WriteInteger(int64_t(1) << 40);
    W.WriteInteger(6);
    W.WriteInteger(7);
    W.WriteInteger(8);
    W.WriteFloat(15.5);
    W.WriteInteger(int64_t(1) << 33);
    W.WriteInteger(16);
    TFillInfo(true, frtNone).Write(W);
    W.WriteBoolean(true);
    W.WriteFloat(17.5);
    TFontInfo().Write(&W);
    W.WriteInteger(1);
    W.WriteInteger(1);
    W.WriteInteger(2);
    W.WriteString(QStringLiteral("Eintrag"));
    W.WriteInteger(3);
    W.WriteString(QStringLiteral("Wert"));
    W.WriteInteger(4);
}

// Makes the old layout by splicing. A layout drawn and saved by the running program supplies
// everything around the fields, hand-written records take the place of its field section, and the
// object's bytes go to the end. WriteOldLayout stops the program again, so the test can start it
// afresh on the result.
class AlteFelderFixture : public DrawnFieldSupport::TDrawnFieldFixture
{
protected:
    // Three area fields drawn and saved; their records then become a notes, a collective and an
    // object field with the same identifiers, places and regions.
    QString WriteOldLayout()
    {
        WriteOptions(false, false);
        Start({}, 0, std::make_unique<TSystemPrinters>(nullptr, Root + "home/Dokumente"));
        EXPECT_NE(ShowSheet(Sheet3x8, 400), nullptr);
        if (Main()->AcGitterEinfangen->isChecked())
            Main()->AcGitterEinfangen->trigger();
        // Left, top, right and bottom of each drag: one wide box above two smaller ones. They do
        // not overlap, so a click meant for one field cannot land on another. Their order decides
        // which becomes the notes, the collective and the object field.
        const int32_t Rects[3][4] = {{50, 20, 650, 230}, {50, 250, 330, 350}, {370, 250, 650, 350}};
        std::vector<TFeldFlaeche*> Areas;
        for (const auto& R : Rects) {
            Main()->AcFelderFlaeche->trigger();
            Drag(R[0], R[1], R[2], R[3]);
            auto* F = dynamic_cast<TFeldFlaeche*>(Main()->EditHelper()->GetAktFeld());
            EXPECT_NE(F, nullptr);
            if (!F)
                return {};
            // The pointers stay in use after the save, since the new records take their base parts
            // from these live fields.
            Areas.push_back(F);
        }
        Main()->AcFelderPfeil->trigger();
        const QString Datei = LayoutFolder + "Alt-Neu.kvl";
        // Taken while the fields are still as they will be saved; the changes to the first area
        // further down must not come before this.
        const QByteArray Section = FieldSection();
        SaveAs(Datei);
        QByteArray Bytes = FileBytes(Datei);
        // The replacement below swaps each occurrence, and with none the file would keep its plain
        // areas, so exactly one is demanded.
        EXPECT_EQ(Bytes.count(Section), 1);

        // A fresh notes field serves only as the source of its own values. The qualified call
        // writes just the area level, which gives the length of the part to cut off the front of
        // the full record.
        TFeldNotizen Notes;
        const QByteArray NotesHead = WrittenBytes([&](TWriter& W) {
            W.WriteBoolean(true);
            W.WriteInteger(int32_t(0xFF10));
            Notes.TFeldFlaeche::_Write(&W);
        });
        const QByteArray NotesValues = WrittenBytes([&](TWriter& W) { Notes._Write(&W); }).mid(NotesHead.size());
        // Changed after the save, so these settings reach the file only through Body0: the notes
        // field has no inner fill and an outer one with line width 3.
        Areas[0]->InnerFill()->SetDoFill(false);
        Areas[0]->SetDoOuterFill(true);
        Areas[0]->OuterFill()->SetLineWidth(3);
        // An area writes its own flag and tag first.
        const qsizetype AreaHead = WrittenBytes([](TWriter& W) {
                                       W.WriteBoolean(true);
                                       W.WriteInteger(int32_t(0xFF04));
                                   }).size();
        // The qualified call keeps to the area level, and cutting AreaHead bytes lets another
        // kind's flag and tag stand in front of the same body.
        const auto AreaBody = [AreaHead](TFeldFlaeche* F) {
            return WrittenBytes([F](TWriter& W) { F->TFeldFlaeche::_Write(&W); }).mid(AreaHead);
        };
        const QByteArray Body0 = AreaBody(Areas[0]), Body2 = AreaBody(Areas[2]);
        // Three records in the order of the areas, each with flag and tag, then the base part,
        // then the values of its kind. The collective field takes only the TFeldBasis part of its
        // area, the other two the whole area body.
        const QByteArray Old = WrittenBytes([&](TWriter& W) {
            W.WriteBoolean(true);
            W.WriteInteger(int32_t(0xFF10));
            W.Write(Body0.constData(), Body0.size());
            W.Write(NotesValues.constData(), NotesValues.size());
            W.WriteBoolean(true);
            W.WriteInteger(int32_t(0xFF02));
            Areas[1]->TFeldBasis::_Write(&W);
            WriteSammelValues(W);
            W.WriteBoolean(true);
            W.WriteInteger(int32_t(0xFF08));
            W.Write(Body2.constData(), Body2.size());
            W.WriteBoolean(false);
            W.WriteFloat(0);
            W.WriteBoolean(true); // its object follows the file's values
            W.WriteBoolean(false);
        });
        Bytes.replace(Section, Old);
        TOleContainer Object;
        Object.SetData(ObjectBytes());
        // The object's bytes lie outside the field records, at the very end of the file, where the
        // flag set in the object's record announces them.
        Bytes += Object.SaveToBytes();
        const QString Alt = LayoutFolder + "Alt.kvl";
        QFile F(Alt);
        EXPECT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Bytes);
        // Closing flushes the buffered bytes, which the copy below and the next start read from
        // disk.
        F.close();
        // Kept for a look in the program when pictures are asked for.
        if (const QByteArray Folder = qgetenv("QOR_ROAD_GRABS"); !Folder.isEmpty())
            QFile::copy(Alt, QString::fromLocal8Bit(Folder) + QStringLiteral("/Alt.kvl"));
        Stop();
        return Alt;
    }
};

// Follows one old file through opening, selecting by click, the object's dialog, printing and two
// saves. The steps build on each other: the dialog must leave the object field as it was, because
// the print and the first save still use it.
TEST_F(AlteFelderFixture, OldKindsOpenShowSelectPrintAndAreDroppedOnSave)
{
    const QString Alt = WriteOldLayout();
    ASSERT_FALSE(Alt.isEmpty());
    const QString Docs = Root + "home/Dokumente";
    Start({"-file=" + Alt}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_TRUE(Main()->FStartOpened);
    EXPECT_TRUE(MainDialogs.isEmpty()) << MainDialogs.join(' ').toStdString();
    ASSERT_EQ(FieldsOf<TFeldNotizen>().size(), 1u);
    ASSERT_EQ(FieldsOf<TFeldSammel>().size(), 1u);
    ASSERT_EQ(FieldsOf<TFeldObjekt>().size(), 1u);
    Main()->resize(1600, 1000);
    QApplication::processEvents();
    Grab(Main(), QStringLiteral("alte-felder"));

    TFeldNotizen* Notes = FieldsOf<TFeldNotizen>()[0];
    const std::vector<QPoint> Lines = InkOf(Notes, Grey);
    EXPECT_GT(Lines.size(), 300u) << "title line and ruled lines";
    EXPECT_TRUE(ClickOnInkSelects(Notes, InkOf(Notes)));
    for (TFeldBasis* F : {static_cast<TFeldBasis*>(FieldsOf<TFeldSammel>()[0]),
                          static_cast<TFeldBasis*>(FieldsOf<TFeldObjekt>()[0])}) {
        SCOPED_TRACE(F->FeldName().toStdString());
        const std::vector<QPoint> Box = InkOf(F, Red);
        ASSERT_GT(Box.size(), 100u) << "the red crossed box";
        EXPECT_TRUE(ClickOnInkSelects(F, Box));
    }

    // A double click on the object field opens its dialog, which shows and removes the stored
    // bytes; cancelled, the field has them back. The next call makes a new form.
    TFeldObjekt* Objekt = FieldsOf<TFeldObjekt>()[0];
    EXPECT_EQ(Objekt->OLEObject()->Data(), ObjectBytes());
    QStringList Opened;
    // A QPointer turns null when its form is destroyed, which a plain pointer could not show.
    std::vector<QPointer<TFeldDlgBasis>> Forms;
    bool SecondIsNew = false;
    // The hook is static and the replacement captures locals by reference, so the earlier one has
    // to be back before this test ends.
    const auto OldRun = TFeldDlgBasis::RunModal;
    TFeldDlgBasis::RunModal = [&](TFeldDlgBasis* Form) {
        Opened << Form->objectName();
        // a freed form's address can come back: the first is gone, or it is another one
        if (Forms.size() == 1)
            SecondIsNew = Forms[0].isNull() || Forms[0].data() != Form;
        Forms.emplace_back(Form);
        Form->show();
        auto* D = dynamic_cast<TDlgFeldObjekt*>(Form);
        EXPECT_NE(D, nullptr);
        // The form is already in the list here, so size 1 means the first call. The second call
        // makes no changes and only answers the dialog.
        if (D && Forms.size() == 1) {
            Grab(D, QStringLiteral("objekt-dialog"));
            TFraObjObjekt* Fra = D->FraObjObjekt;
            EXPECT_EQ(D->windowTitle(), QStringLiteral("Informationen zum Objekt (OLE): "));
            EXPECT_FALSE(Fra->BtnBearbeiten->isEnabled());
            EXPECT_FALSE(Fra->BtnDatei->isEnabled());
            EXPECT_FALSE(Fra->BtnZwischenablage->isEnabled());
            EXPECT_TRUE(Fra->BtnLoeschen->isEnabled());
            EXPECT_FALSE(D->FraDlgButtons->BtnUebernehmen->isEnabled());
            Fra->BtnLoeschen->click();
            EXPECT_FALSE(Objekt->OLEObject()->Holding()) << "removed at once, without a repaint";
            EXPECT_FALSE(Fra->BtnLoeschen->isEnabled());
            // Like the removal, the choice reaches the field at once, before the dialog is
            // answered; so cancelling has two changes to undo.
            Fra->RBStretch->click();
            EXPECT_TRUE(Objekt->Stretch());
            EXPECT_TRUE(D->FraDlgButtons->BtnUebernehmen->isEnabled());
        }
        Form->SetModalResult(mrDlgNo);
        return Form->ModalResult();
    };
    const QPoint Middle = Pixel(int32_t(Objekt->PosX() + Objekt->Width() / 2), int32_t(Objekt->PosY() + Objekt->Height() / 2));
    // Two rounds are needed to compare the forms. The release after each double click completes
    // the mouse gesture before the next one starts.
    for (int Call = 0; Call < 2; ++Call) {
        Mouse(QEvent::MouseButtonDblClick, Middle, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, Middle, Qt::NoButton);
    }
    TFeldDlgBasis::RunModal = OldRun;
    EXPECT_EQ(Opened, (QStringList{"DlgFeldObjekt", "DlgFeldObjekt"}));
    // Fetched again, so the checks do not rely on the field being the same object after the
    // dialogs.
    Objekt = FieldsOf<TFeldObjekt>()[0];
    EXPECT_EQ(Objekt->OLEObject()->Data(), ObjectBytes()) << "cancel restores the bytes";
    EXPECT_FALSE(Objekt->Stretch());
    EXPECT_TRUE(SecondIsNew);

    // The printed page shows them in the first label.
    const QString Pdf = Root + "alt.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    const QImage Seite = Rasterise(Pdf, Root + "alt", false);
    ASSERT_FALSE(Seite.isNull());
    Grab(Seite, QStringLiteral("alte-felder-page"));
    const TGPRectF L = LabelRect(0);
    // Counts matching pixels inside a field on the page, leaving out a 4 pixel border so that
    // neighbours and edge lines do not count. Positions are used unscaled, one page pixel per
    // layout unit: with the label at X 10 and a field at 50 with width 100, columns 64 to 155 are
    // tested.
    const auto Within = [&](const TFeldBasis* F, const std::function<bool(QRgb)>& Test) {
        int32_t n = 0;
        for (int Y = int(L.Y + F->PosY()) + 4; Y < int(L.Y + F->PosY() + F->Height()) - 4; ++Y)
            for (int X = int(L.X + F->PosX()) + 4; X < int(L.X + F->PosX() + F->Width()) - 4; ++X)
                n += Test(Seite.pixel(X, Y));
        return n;
    };
    EXPECT_GT(Within(Notes, Grey), 300);
    EXPECT_GT(Within(FieldsOf<TFeldSammel>()[0], Red), 300);
    EXPECT_GT(Within(FieldsOf<TFeldObjekt>()[0], Red), 300);

    // Saved, reopened and saved again: only the notes field remains, both saves alike.
    const QString Erste = LayoutFolder + "Erste.kvl", Zweite = LayoutFolder + "Zweite.kvl";
    // At this moment the old kinds are still loaded; the save leaves them out, which shows only
    // after the restart below.
    SaveAs(Erste);
    ASSERT_TRUE(QFileInfo(Erste).isFile());
    Stop();
    Start({"-file=" + Erste}, 0, std::make_unique<TSystemPrinters>(nullptr, Docs));
    ASSERT_TRUE(Main()->FStartOpened);
    EXPECT_EQ(GetFelder()->GetCount(), 1);
    EXPECT_EQ(FieldsOf<TFeldNotizen>().size(), 1u);
    SaveAs(Zweite);
    // Proves that a preview was really found and cut; otherwise the next comparison would run on
    // files with their pictures still in them.
    EXPECT_NE(WithoutPreview(FileBytes(Erste)), FileBytes(Erste));
    EXPECT_EQ(Hex(WithoutPreview(FileBytes(Zweite))), Hex(WithoutPreview(FileBytes(Erste))));
    Stop();
}

} // namespace

} // namespace AlteFelderMainTest
