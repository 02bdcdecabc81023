// Writes the program's help file from the sources in help/: the description Hilfe.txt, one HTML
// file per topic under topics/, pictures under images/ and style sheets under styles/.
// Every link, anchor, pop-up and button of the topics is checked against the description: a link
// that would do nothing or go astray in the viewer stops the build.
// With --contexts, every help context the designer asks for (its list in foundation/HelpContexts.h)
// must have a topic of that number and name: a context without one stops the build.
// Usage: MakeHelpFile <help folder> <help file> [--contexts]

#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "foundation/HelpContexts.h"
#include "viewer/LinkMarkers.h"
#include "viewer/MacroStuff.h"
#include "viewer/MacroTypes.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtCore/QUrl>

#include <zip.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// One line of [Themen]. main fills the first six members by position from the columns, so their
// order here must match the order of the columns.
struct TTopicSource
{
    int32_t Nr = 0;
    QString Name;
    int32_t Context = 0;
    QString Caption;
    int32_t WinClass = 0;
    QString File;
    // -1 stands for no macro list; the check in main accepts a negative number without looking for
    // a list.
    int32_t MacrosStart = -1;
    int32_t MacrosLeave = -1;
};

// The number of a keyword is not stored: it is the position in its vector plus 1, and both
// WriteKeywords and KeywordIds derive it that way. Reordering a list between the two would make
// links point to other keywords. Subs go one level deep; nothing reads or writes the Subs of a
// sub-keyword.
struct TKeywordSource
{
    QString Name;
    std::vector<int32_t> Topics;
    std::vector<TKeywordSource> Subs;
};

// An A/K or related-topics link ('A', 'K', 'R') of a topic or a button.
struct TOfferSource
{
    // For a link of a topic this is the number from the description; for a button main sets it to
    // the button's own number.
    int32_t Nr = 0;
    QChar Kind;
    bool AsMenu = false;
    bool ShowOne = false;
    int32_t DefaultTopic = 0;
    QStringList Keywords; // "Stichwort" or "Stichwort>Unterstichwort"
    std::vector<int32_t> Topics;
};

// One line of [Popup-Stile]; pop-ups refer to it by Nr, which main requires to be unique.
struct TPopupStyleSource
{
    int32_t Nr = 0, Delay = 0, Timeout = 0, CapColor = 0;
    bool Shadow = false;
    int32_t ShadowColor = 0, ShadowOpacity = 0, ShadowX = 0, ShadowY = 0;
    QString Format, Caption;
    int32_t BorderSize = 0, DeltaX = 0, DeltaY = 0;
};

// main fills this by position with a braced list, so a member inserted in the middle would shift
// the values after it.
struct TPopupSource
{
    int32_t Nr = 0;
    bool Tooltip = false;
    int32_t Style = 0;
    QString Title, Text;
};

// Button kinds as the viewer numbers them.
enum : int32_t { BtnTopic = 1, BtnPopup = 2, BtnKLink = 4, BtnALink = 5, BtnRelTopics = 6, BtnMacro = 7 };

// Kind decides which of the other members are filled. The rest keep their defaults, so an Offer
// left empty passes checkOffer without a finding. The owned Calls make the type movable but not
// copyable.
struct TButtonSource
{
    int32_t Nr = 0;
    int32_t Kind = 0;
    int32_t Topic = 0;
    QString Target;
    int32_t Popup = 0;
    TOfferSource Offer;
    std::unique_ptr<TMacroCalls> Calls;
};

// A named anchor of a topic; the link targets are numbered in topic order from 1.
struct TAnchor
{
    // Runs through all topics without restarting, so the number alone identifies an anchor in the
    // file.
    int32_t Nr = 0;
    int32_t Topic = 0;
    QString Name;
};

// Ends the process at once, without unwinding the callers. Functions that return a value can
// therefore call it in place of a return. As the target is replaced at the very end of main, a
// failure during reading or checking leaves an existing help file as it was.
[[noreturn]] void Fail(const QString& Text)
{
    std::fprintf(stderr, "MakeHelpFile: %s\n", qPrintable(Text));
    std::exit(1);
}

// An empty file is accepted and gives an empty array; a file that can't be opened stops the build.
QByteArray ReadAll(const QString& Path)
{
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        Fail(QStringLiteral("cannot read ") + Path);
    return file.readAll();
}

// Collects in memory what the callback writes and returns it as the content of one member of the
// container. The callback runs before this returns, so it may capture locals by reference.
QByteArray Stream(const std::function<void(TWriter&)>& Write)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        TWriter writer(&buffer, 2048);
        Write(writer);
        // The writer has a buffer of its own, so the last bytes must be flushed before the
        // QBuffer's data is taken.
        writer.FlushBuffer();
    }
    return buffer.data();
}

// Empty parts are skipped: "3, 7,,9" gives 3, 7 and 9. A part that is no number becomes 0; in a
// list of related topics checkOffer then stops the build, since topic numbers are above 0.
std::vector<int32_t> Numbers(const QString& Text)
{
    std::vector<int32_t> list;
    for (const QString& part : Text.split(u',', Qt::SkipEmptyParts))
        list.push_back(part.trimmed().toInt());
    return list;
}

// The strict counterpart of Numbers: empty text or text with anything besides a number stops the
// build, and What names the value in the message.
int32_t Number(const QString& Text, const QString& What)
{
    bool ok = false;
    const int32_t nr = Text.trimmed().toInt(&ok);
    if (!ok)
        Fail(QStringLiteral("no number for %1: %2").arg(What, Text));
    return nr;
}

// Accepts exactly the two words, in lower case. A missing field arrives as an empty string and
// stops the build too.
bool YesNo(const QString& Text)
{
    if (Text == QStringLiteral("ja"))
        return true;
    if (Text != QStringLiteral("nein"))
        Fail(QStringLiteral("\"ja\" or \"nein\" expected: ") + Text);
    return false;
}

// "#RRGGBB" as the colour number of the file, 0x00BBGGRR.
int32_t Colour(const QString& Text)
{
    // ok first holds the test of the form and is then overwritten by the conversion, so the one
    // test below covers a wrong length, a missing # and digits that aren't hexadecimal.
    bool ok = Text.size() == 7 && Text.startsWith(u'#');
    const uint32_t rgb = ok ? Text.mid(1).toUInt(&ok, 16) : 0;
    if (!ok)
        Fail(QStringLiteral("colour \"#RRGGBB\" expected: ") + Text);
    // Swaps red and blue and leaves green in place: "#FF8000" is read as 0xFF8000 and returned as
    // 0x0080FF.
    return int32_t(((rgb & 0xff) << 16) | (rgb & 0xff00) | ((rgb >> 16) & 0xff));
}

// The links of an A/K or related-topics record: menu, one topic offered too, then by kind the
// default topic and keywords or the topics.
TOfferSource Offer(QChar Kind, const QStringList& F)
{
    // F holds the fields from the menu flag on; the callers have cut off what stands before.
    // value() gives an empty string for a missing index, so the fields can be read before their
    // number is checked below.
    TOfferSource o;
    o.Kind = Kind;
    o.AsMenu = YesNo(F.value(0));
    o.ShowOne = YesNo(F.value(1));
    if (Kind == u'R') {
        o.Topics = Numbers(F.value(2));
        if (F.size() != 3 || o.Topics.empty())
            Fail(QStringLiteral("related topics without topics: ") + F.join(u'|'));
    } else {
        // 0 is allowed here and means that there is no default topic; checkOffer looks up other
        // numbers.
        o.DefaultTopic = Number(F.value(2), QStringLiteral("the default topic"));
        for (const QString& k : F.value(3).split(u',', Qt::SkipEmptyParts))
            o.Keywords << k.trimmed();
        if (F.size() != 4 || o.Keywords.empty())
            Fail(QStringLiteral("A/K link without keywords: ") + F.join(u'|'));
    }
    return o;
}

// The tool-bar buttons by their captions, with their bits in the window class.
uint32_t ButtonBits(const QString& Names)
{
    // Captions have to match exactly, apart from blanks around them. "Zurück, Vorwärts" gives 4 |
    // 8 = 12, and a caption named twice changes nothing.
    static const QMap<QString, uint32_t> bits = {
        {QStringLiteral("Ausblenden"), 2},
        {QStringLiteral("Zurück"), 4},
        {QStringLiteral("Vorwärts"), 8},
        {QStringLiteral("Abbrechen"), 16},
        {QStringLiteral("Aktualisieren"), 32},
        {QStringLiteral("Startseite"), 64},
        {QStringLiteral("Optionen"), 4096},
        {QStringLiteral("Drucken"), 8192},
        {QStringLiteral("Sprung 1"), 262144},
        {QStringLiteral("Sprung 2"), 524288},
        {QStringLiteral("Schriftgröße"), 1048576},
        {QStringLiteral("Nächstes"), 2097152},
        {QStringLiteral("Vorheriges"), 4194304},
    };
    uint32_t result = 0;
    for (const QString& name : Names.split(u',', Qt::SkipEmptyParts)) {
        const auto found = bits.find(name.trimmed());
        if (found == bits.end())
            Fail(QStringLiteral("unknown button: ") + name);
        result |= *found;
    }
    return result;
}

// Writes the number of main keywords, then for each its record, the number of its sub-keywords and
// their records. A record is number, name, number of topics and the topics. The counts tell the
// reader where a list ends, so they must agree with what follows.
void WriteKeywords(TWriter& w, const std::vector<TKeywordSource>& Keywords)
{
    auto record = [&w](const TKeywordSource& k, int32_t id) {
        w.WriteInteger(id);
        w.WriteString(k.Name);
        w.WriteInteger(int32_t(k.Topics.size()));
        for (const int32_t nr : k.Topics)
            w.WriteInteger(nr);
    };
    w.WriteInteger(int32_t(Keywords.size()));
    int32_t id = 1;
    for (const TKeywordSource& k : Keywords) {
        record(k, id++);
        w.WriteInteger(int32_t(k.Subs.size()));
        // Sub-keywords are numbered from 1 again under each main keyword, as KeywordIds counts
        // them.
        int32_t subID = 1;
        for (const TKeywordSource& s : k.Subs)
            record(s, subID++);
    }
}

// Main and sub-keyword numbers of "Stichwort" or "Stichwort>Unterstichwort" (sub 0 for a main one).
std::pair<int32_t, int32_t> KeywordIds(const std::vector<TKeywordSource>& List, const QString& Name)
{
    // "Drucken>Ränder" gives "Drucken" and "Ränder"; without a > sub stays empty. A second >
    // belongs to the sub-keyword's name.
    const QString main = Name.section(u'>', 0, 0), sub = Name.section(u'>', 1);
    for (size_t i = 0; i < List.size(); ++i) {
        // The comparison is exact, including case. If a main keyword is listed twice and the first
        // entry lacks the sub-keyword, the search goes on to the second.
        if (List[i].Name != main)
            continue;
        if (sub.isEmpty())
            return {int32_t(i + 1), 0};
        for (size_t j = 0; j < List[i].Subs.size(); ++j)
            if (List[i].Subs[j].Name == sub)
                return {int32_t(i + 1), int32_t(j + 1)};
    }
    // Real numbers start at 1, so a first value of 0 tells checkOffer that the keyword, or its
    // sub-keyword, was not found.
    return {0, 0};
}

void WriteOffer(TWriter& w, const TOfferSource& o, const std::vector<TKeywordSource>& Keywords,
                const std::vector<TKeywordSource>& AKeywords)
{
    // The fields up to the two flags are common to all kinds. Related topics then continue with
    // their topic list, A and K links with the flag that tells them apart, the default topic and
    // pairs of keyword numbers.
    w.WriteInteger(o.Nr);
    w.WriteInteger(int32_t(0));
    w.WriteBoolean(o.AsMenu);
    w.WriteBoolean(o.ShowOne);
    if (o.Kind == u'R') {
        w.WriteInteger(int32_t(o.Topics.size()));
        for (const int32_t nr : o.Topics)
            w.WriteInteger(nr);
        return;
    }
    w.WriteBoolean(o.Kind == u'A');
    w.WriteInteger(o.DefaultTopic);
    w.WriteInteger(int32_t(o.Keywords.size()));
    for (const QString& k : o.Keywords) {
        // An A link is looked up in the A-keywords, a K link in the ordinary ones. checkOffer has
        // already searched the same lists, so the pair names an existing keyword here.
        const auto [main, sub] = KeywordIds(o.Kind == u'A' ? AKeywords : Keywords, k);
        w.WriteInteger(main);
        w.WriteInteger(sub);
    }
}

// Collects the members through Add and writes them in Close. Libzip does the actual writing in
// zip_close, so an instance that is not closed leaves no finished file.
class TZipOut
{
public:
    explicit TZipOut(const QString& Path)
    {
        int error = 0;
        // ZIP_TRUNCATE ignores the content of an existing file, so no member of an earlier archive
        // is taken over.
        FZip = zip_open(QFile::encodeName(Path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        if (!FZip)
            Fail(QStringLiteral("cannot create ") + Path);
    }
    void Add(const QString& Name, const QByteArray& Data, bool Compress)
    {
        // Libzip reads the data in zip_close, when the caller's array may be gone, so it gets a
        // copy of its own. The last argument 1 of zip_source_buffer hands it over, and libzip
        // releases it with free(), which is why it comes from malloc. At least one byte is
        // requested because malloc(0) may return null.
        void* copy = std::malloc(size_t(std::max<qsizetype>(Data.size(), 1)));
        std::memcpy(copy, Data.constData(), size_t(Data.size()));
        zip_source_t* source = zip_source_buffer(FZip, copy, zip_uint64_t(Data.size()), 1);
        // After success the archive owns the source; after a failure it still belongs to the
        // caller and has to be freed here. The flag marks the name as UTF-8.
        const zip_int64_t index = zip_file_add(FZip, Name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            Fail(QStringLiteral("cannot add ") + Name);
        }
        zip_set_file_compression(FZip, zip_uint64_t(index), Compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
        // A fixed time stamp, so that the time of the build doesn't enter the file.
        zip_file_set_mtime(FZip, zip_uint64_t(index), 1766016000, 0);
    }
    // May be called once, after the last Add: on success zip_close frees the handle, which must
    // not be used again. Errors while writing, such as a full disk, show up here and not in Add.
    void Close()
    {
        if (zip_close(FZip) != 0)
            Fail(QStringLiteral("cannot write the help file"));
    }

private:
    zip_t* FZip;
};

} // namespace

// Works in three stages whose order matters. First Hilfe.txt is read into the lists below. Then
// the topics are loaded, the anchors numbered and the references checked; this also fills
// macroLinks. Last, the members are written to a temporary container that replaces the target. The
// writing stage relies on the checks, for example when it uses the result of anchorOf without
// testing for null.
int main(int argc, char** argv)
{
    if (argc != 3 && !(argc == 4 && std::strcmp(argv[3], "--contexts") == 0))
        Fail(QStringLiteral("usage: MakeHelpFile <help folder> <help file> [--contexts]"));
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);
    const bool designerContexts = argc == 4;

    QMap<QString, QString> info;
    std::vector<QStringList> windows, contents, sequences;
    std::vector<TTopicSource> topics;
    std::vector<TKeywordSource> keywords, aKeywords;
    int32_t defaultTopic = 0;
    std::map<int32_t, std::vector<TOfferSource>> offers; // by topic: A/K and related-topics links
    std::vector<TPopupStyleSource> popupStyles;
    std::vector<TPopupSource> popups;
    std::vector<TButtonSource> buttons;
    // The macro lists from their texts, read by the viewer's own table: a name or value the viewer
    // would refuse stops the build.
    MacroInfos = new TMacroInfos();
    // Owns the lists up to the end of main, where they are released before the table MacroInfos.
    std::vector<std::unique_ptr<TMacroCalls>> macroLists;
    int32_t startupMacros = -1;
    // Empty text means no list and gives -1; other text must be a number, so a typing error isn't
    // taken for "none".
    const auto listNumber = [&](const QString& Text) {
        if (Text.trimmed().isEmpty())
            return int32_t(-1);
        bool ok = false;
        const int32_t nr = Text.trimmed().toInt(&ok);
        if (!ok)
            Fail(QStringLiteral("no macro list number: ") + Text);
        return nr;
    };
    QString section;
    const QStringList lines = QString::fromUtf8(ReadAll(folder + QStringLiteral("/Hilfe.txt"))).split(u'\n');
    for (const QString& raw : lines) {
        // Also removes the carriage return that a file with Windows line ends keeps after the
        // split at \n.
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            // Cuts off the first and last character: "[Themen]" has 8, and the 6 from the second
            // on are "Themen".
            section = line.mid(1, line.size() - 2);
            continue;
        }
        // Empty fields are kept, so "a||b" has three. The branches below test section and number
        // of fields together before they index f; a line with a wrong number falls through to the
        // last else and stops the build.
        const QStringList f = line.split(u'|');
        if (section == QStringLiteral("Hilfe") && f.size() == 2) {
            info[f[0]] = f[1];
        } else if (section == QStringLiteral("Fenster") && f.size() == 16) {
            windows.push_back(f);
        } else if (section == QStringLiteral("Themen") && (f.size() == 6 || f.size() == 8)) {
            topics.push_back({f[0].toInt(), f[1], f[2].toInt(), f[3], f[4].toInt(), f[5]});
            // The two macro columns come together or not at all. Either may be empty, which
            // listNumber turns into -1.
            if (f.size() == 8) {
                topics.back().MacrosStart = listNumber(f[6]);
                topics.back().MacrosLeave = listNumber(f[7]);
            }
        } else if (section == QStringLiteral("Makros") && f.size() >= 3) {
            // The class matters later: a macro link in a topic's HTML is accepted if its list is a
            // TMacroLink, and a plain list with the same number is refused.
            const bool isLink = f[1] == QStringLiteral("ja");
            std::unique_ptr<TMacroCalls> calls = isLink ? std::make_unique<TMacroLink>() : std::make_unique<TMacroCalls>();
            calls->SetIntID(listNumber(f[0]));
            try {
                // The calls may contain the separator themselves, so the remaining fields are
                // joined again: "3|ja|A|B" passes "A|B" on.
                calls->AddCalls(QStringList(f.mid(2)).join(u'|'));
            } catch (const Exception& e) {
                Fail(QStringLiteral("macro list %1: %2").arg(f[0], e.Message()));
            }
            if (calls->IsEmpty())
                Fail(QStringLiteral("macro list without calls: ") + line);
            macroLists.push_back(std::move(calls));
        } else if (section == QStringLiteral("Startmakros")) {
            startupMacros = listNumber(line);
        } else if (section == QStringLiteral("Standardthema")) {
            defaultTopic = line.toInt();
        } else if (section == QStringLiteral("Inhalt") && f.size() >= 4 && f.size() <= 6) {
            contents.push_back(f);
        } else if (section == QStringLiteral("Themenreihen") && f.size() == 3) {
            sequences.push_back(f);
        } else if ((section == QString::fromUtf8("Stichwörter") || section == QString::fromUtf8("A-Stichwörter"))
                   && f.size() == 2) {
            // Both keyword sections share this branch; the initial A of "A-Stichwörter" tells them
            // apart.
            std::vector<TKeywordSource>& list = section.startsWith(u'A') ? aKeywords : keywords;
            if (f[0].startsWith(u'>')) {
                if (list.empty())
                    Fail(QStringLiteral("sub-keyword without keyword: ") + line);
                // A line that starts with > belongs to the main keyword read last, so the order of
                // the lines in the description counts.
                list.back().Subs.push_back({f[0].mid(1), Numbers(f[1]), {}});
            } else {
                list.push_back({f[0], Numbers(f[1]), {}});
            }
        } else if (section == QStringLiteral("A/K-Links") && f.size() == 7 && (f[2] == u"A" || f[2] == u"K")) {
            // The kind was tested in the condition, so f[2][0] is A or K here. The four fields
            // from index 3 on are what Offer expects.
            TOfferSource o = Offer(f[2][0], f.mid(3));
            o.Nr = Number(f[1], QStringLiteral("the link"));
            offers[Number(f[0], QStringLiteral("the topic"))].push_back(std::move(o));
        } else if (section == QStringLiteral("Verwandte Themen") && f.size() == 5) {
            TOfferSource o = Offer(u'R', f.mid(2));
            o.Nr = Number(f[1], QStringLiteral("the link"));
            offers[Number(f[0], QStringLiteral("the topic"))].push_back(std::move(o));
        } else if (section == QStringLiteral("Popup-Stile") && f.size() == 14) {
            TPopupStyleSource p;
            p.Nr = Number(f[0], QStringLiteral("the style"));
            p.Delay = Number(f[1], QStringLiteral("the delay"));
            p.Timeout = Number(f[2], QStringLiteral("the time-out"));
            p.CapColor = Colour(f[3]);
            p.Shadow = YesNo(f[4]);
            p.ShadowColor = Colour(f[5]);
            p.ShadowOpacity = Number(f[6], QStringLiteral("the opacity"));
            p.ShadowX = Number(f[7], QStringLiteral("the shadow"));
            p.ShadowY = Number(f[8], QStringLiteral("the shadow"));
            p.Format = f[9];
            p.Caption = f[10];
            p.BorderSize = Number(f[11], QStringLiteral("the border"));
            p.DeltaX = Number(f[12], QStringLiteral("the width"));
            p.DeltaY = Number(f[13], QStringLiteral("the height"));
            if (p.ShadowOpacity < 0 || p.ShadowOpacity > 100)
                Fail(QStringLiteral("opacity outside 0-100: ") + line);
            popupStyles.push_back(std::move(p));
        } else if (section == QStringLiteral("Popups") && f.size() >= 5
                   && (f[1] == QStringLiteral("Tooltip") || f[1] == QStringLiteral("Fenster"))) {
            // The text is the last column and may contain the separator, so it is put together
            // again from all fields from the fifth on.
            popups.push_back({Number(f[0], QStringLiteral("the pop-up")), f[1] == QStringLiteral("Tooltip"),
                              Number(f[2], QStringLiteral("the style")), f[3], QStringList(f.mid(4)).join(u'|')});
            if (popups.back().Text.trimmed().isEmpty())
                Fail(QStringLiteral("pop-up without text: ") + line);
        } else if (section == QString::fromUtf8("Knöpfe") && f.size() >= 3) {
            TButtonSource b;
            b.Nr = Number(f[0], QStringLiteral("the button"));
            const QString kind = f[1];
            // Kind and number of fields are tested together; a known kind with a wrong number of
            // fields ends in "unknown button" below.
            if (kind == QStringLiteral("Thema") && f.size() == 4) {
                b.Kind = BtnTopic;
                b.Topic = Number(f[2], QStringLiteral("the topic"));
                b.Target = f[3];
            } else if (kind == QStringLiteral("Popup") && f.size() == 3) {
                b.Kind = BtnPopup;
                b.Popup = Number(f[2], QStringLiteral("the pop-up"));
            } else if ((kind == QStringLiteral("A-Link") || kind == QStringLiteral("K-Link")) && f.size() == 6) {
                // "A-Link" and "K-Link" differ in their first letter, which is also the kind that
                // Offer stores.
                b.Kind = kind[0] == u'A' ? BtnALink : BtnKLink;
                b.Offer = Offer(kind[0], f.mid(2));
            } else if (kind == QStringLiteral("Verwandte Themen") && f.size() == 5) {
                b.Kind = BtnRelTopics;
                b.Offer = Offer(u'R', f.mid(2));
            } else if (kind == QStringLiteral("Makro")) {
                b.Kind = BtnMacro;
                b.Calls = std::make_unique<TMacroCalls>();
                try {
                    b.Calls->AddCalls(QStringList(f.mid(2)).join(u'|'));
                } catch (const Exception& e) {
                    Fail(QStringLiteral("button %1: %2").arg(f[0], e.Message()));
                }
            } else {
                Fail(QStringLiteral("unknown button: ") + line);
            }
            // Has to follow the branches, because an assignment of Offer's result would overwrite
            // the number.
            b.Offer.Nr = b.Nr;
            buttons.push_back(std::move(b));
        } else {
            Fail(QStringLiteral("unexpected line in [") + section + QStringLiteral("]: ") + line);
        }
    }
    if (topics.empty() || windows.empty())
        Fail(QStringLiteral("the description names no topics or no windows"));
    if (designerContexts) {
        // Missing topics are collected, so that one run reports them together instead of stopping
        // at the first.
        QStringList missing;
        for (const HelpCtx::TEntry& e : HelpCtx::All) {
            const QString name = QString::fromLatin1(e.Name);
            // Finds the first topic with that context number. It must bear the expected name as
            // well, so a number given to another topic is reported with that topic's name.
            const auto it = std::find_if(topics.begin(), topics.end(),
                                         [&e](const TTopicSource& t) { return t.Context == e.Context; });
            if (it == topics.end())
                missing << QStringLiteral("%1 (%2)").arg(e.Context).arg(name);
            else if (it->Name != name)
                missing << QStringLiteral("%1 (%2, but the topic is %3)").arg(e.Context).arg(name, it->Name);
        }
        if (!missing.isEmpty())
            Fail(QStringLiteral("no topic for the designer's help context ") + missing.join(QStringLiteral(", ")));
    }
    // True for a negative number, which means no list, and for the number of a list that was read.
    const auto known = [&](int32_t Nr) {
        return Nr < 0 || std::any_of(macroLists.begin(), macroLists.end(), [Nr](const auto& L) { return L->IntID() == Nr; });
    };
    if (!known(startupMacros))
        Fail(QStringLiteral("no macro list %1 for the start").arg(startupMacros));
    for (const TTopicSource& t : topics)
        if (!known(t.MacrosStart) || !known(t.MacrosLeave))
            Fail(QStringLiteral("topic %1 names a macro list that is not there").arg(t.Nr));

    // The topics' texts and their anchors, which become the link targets.
    const auto topicOf = [&](int32_t Nr) -> const TTopicSource* {
        // The pointer leads into the vector, which is no longer changed after the description has
        // been read.
        const auto it = std::find_if(topics.begin(), topics.end(), [Nr](const TTopicSource& t) { return t.Nr == Nr; });
        return it != topics.end() ? &*it : nullptr;
    };
    const auto ci = QRegularExpression::CaseInsensitiveOption;
    // Stays within one tag, since [^>] can't pass its end, and requires white space after the a,
    // so that "<abbr" doesn't match. Names in double quotes are found, in any case and after other
    // attributes.
    static const QRegularExpression anchorRe(QStringLiteral(R"re(<a\s[^>]*?\bname\s*=\s*"([^"]*)")re"), ci);
    std::map<int32_t, QString> html;
    std::map<int32_t, QByteArray> raw;
    std::vector<TAnchor> anchors;
    for (const TTopicSource& t : topics) {
        // Tested before the topic's file is read. html serves as the record of the numbers seen so
        // far, and 0 stays free to mean "no topic" in links.
        if (html.count(t.Nr) || t.Nr <= 0)
            Fail(QStringLiteral("topic number %1 twice or not above 0").arg(t.Nr));
        // The bytes go into the container as they were read; the decoded text in html serves the
        // checks.
        raw[t.Nr] = ReadAll(folder + QStringLiteral("/topics/") + t.File);
        html[t.Nr] = QString::fromUtf8(raw[t.Nr]);
        for (auto it = anchorRe.globalMatch(html[t.Nr]); it.hasNext();) {
            const QString name = it.next().captured(1);
            // A name may occur again in another topic, but not twice in the same one, as anchorOf
            // looks for topic and name together.
            if (std::any_of(anchors.begin(), anchors.end(), [&](const TAnchor& a) { return a.Topic == t.Nr && a.Name == name; }))
                Fail(QStringLiteral("topic %1: the anchor \"%2\" twice").arg(t.Nr).arg(name));
            // If the first topic has two anchors, they get 1 and 2, and the first anchor of the
            // next topic gets 3.
            anchors.push_back({int32_t(anchors.size() + 1), t.Nr, name});
        }
    }
    const auto anchorOf = [&](int32_t Topic, const QString& Name) -> const TAnchor* {
        const auto it = std::find_if(anchors.begin(), anchors.end(),
                                     [&](const TAnchor& a) { return a.Topic == Topic && a.Name == Name; });
        return it != anchors.end() ? &*it : nullptr;
    };
    const auto popupOf = [&](int32_t Nr) -> const TPopupSource* {
        const auto it = std::find_if(popups.begin(), popups.end(), [Nr](const TPopupSource& p) { return p.Nr == Nr; });
        return it != popups.end() ? &*it : nullptr;
    };

    // Every link of the description names what is there.
    const auto checkOffer = [&](const TOfferSource& o, const QString& Where) {
        // Used for links of topics and for buttons. Members that the kind doesn't fill are 0 or
        // empty and so are passed over.
        if (o.DefaultTopic != 0 && !topicOf(o.DefaultTopic))
            Fail(Where + QStringLiteral(": no default topic %1").arg(o.DefaultTopic));
        for (const int32_t nr : o.Topics)
            if (!topicOf(nr))
                Fail(Where + QStringLiteral(": no topic %1").arg(nr));
        for (const QString& k : o.Keywords)
            if (KeywordIds(o.Kind == u'A' ? aKeywords : keywords, k).first == 0)
                Fail(Where + QStringLiteral(": no %1-keyword \"%2\"").arg(o.Kind).arg(k));
    };
    for (const auto& [topic, list] : offers) {
        if (!topicOf(topic))
            Fail(QStringLiteral("links of topic %1, which is not there").arg(topic));
        for (size_t i = 0; i < list.size(); ++i) {
            const QString where = QStringLiteral("topic %1, link %2%3").arg(topic).arg(list[i].Kind).arg(list[i].Nr);
            // Related topics are numbered apart from A and K links: an A link 1 and a related link
            // 1 may stand in one topic, an A link 1 and a K link 1 may not. The two groups are
            // also written as separate lists.
            for (size_t j = 0; j < i; ++j)
                if (list[j].Nr == list[i].Nr && (list[j].Kind == u'R') == (list[i].Kind == u'R'))
                    Fail(where + QStringLiteral(": the number twice"));
            checkOffer(list[i], where);
        }
    }
    for (size_t i = 0; i < popupStyles.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (popupStyles[j].Nr == popupStyles[i].Nr)
                Fail(QStringLiteral("pop-up style %1 twice").arg(popupStyles[i].Nr));
    for (size_t i = 0; i < popups.size(); ++i) {
        // popupOf returns the first pop-up with the number, so a different address means that an
        // earlier one already has it.
        if (popupOf(popups[i].Nr) != &popups[i])
            Fail(QStringLiteral("pop-up %1 twice").arg(popups[i].Nr));
        if (std::none_of(popupStyles.begin(), popupStyles.end(), [&](const auto& st) { return st.Nr == popups[i].Style; }))
            Fail(QStringLiteral("pop-up %1: no style %2").arg(popups[i].Nr).arg(popups[i].Style));
    }
    for (size_t i = 0; i < buttons.size(); ++i) {
        const TButtonSource& b = buttons[i];
        const QString where = QStringLiteral("button %1").arg(b.Nr);
        for (size_t j = 0; j < i; ++j)
            if (buttons[j].Nr == b.Nr)
                Fail(where + QStringLiteral(" twice"));
        // An empty target is allowed and written as anchor 0; a target that is named must exist in
        // the very topic the button shows.
        if (b.Kind == BtnTopic && (!topicOf(b.Topic) || (!b.Target.isEmpty() && !anchorOf(b.Topic, b.Target))))
            Fail(where + QStringLiteral(": no topic %1 with the anchor \"%2\"").arg(b.Topic).arg(b.Target));
        if (b.Kind == BtnPopup && !popupOf(b.Popup))
            Fail(where + QStringLiteral(": no pop-up %1").arg(b.Popup));
        // Calls is set for macro buttons, and the test of Kind before it keeps the others from
        // dereferencing a null pointer.
        if (b.Kind == BtnMacro && b.Calls->IsEmpty())
            Fail(where + QStringLiteral(": no macro calls"));
        checkOffer(b.Offer, where);
    }

    // Every link, anchor jump and button of the topics acts in the viewer. The macro links a
    // topic uses are its list of macro links.
    static const QRegularExpression hrefRe(QStringLiteral(R"re(<(?:a|area)\s[^>]*?\bhref\s*=\s*"([^"]*)")re"), ci);
    // Captures the attributes of the tag as one string, in which idRe and nameRe then search, so
    // the order of id and name doesn't matter.
    static const QRegularExpression buttonRe(QStringLiteral(R"re(<button\b([^>]*)>)re"), ci);
    static const QRegularExpression idRe(QStringLiteral(R"re(\bid\s*=\s*"([^"]*)")re"), ci);
    static const QRegularExpression nameRe(QStringLiteral(R"re(\bname\s*=\s*"([^"]*)")re"), ci);
    // Filled while the links are checked below and written with the topics, so the check must run
    // before Topics.data is built.
    std::map<int32_t, std::vector<int32_t>> macroLinks;
    for (const TTopicSource& t : topics) {
        const QString& text = html[t.Nr];
        // Doesn't return, since Fail ends the program; the code after a call relies on the
        // condition having been met.
        const auto bad = [&](const QString& Why, const QString& What) {
            Fail(QStringLiteral("topic %1 (%2): %3: %4").arg(t.Nr).arg(t.File, Why, What));
        };
        // Markdown emphasis is no HTML: the viewer would show the stars.
        static const QRegularExpression tagRe(QStringLiteral("<[^>]*>"));
        // Works on a copy, because remove() changes the string. Tags go first, so that stars
        // inside an attribute don't count.
        if (QString(text).remove(tagRe).contains(QStringLiteral("**")))
            bad(QStringLiteral("markup shown as text"), QStringLiteral("**"));
        // Creates an empty list for a topic without links. The reference stays valid, as a
        // std::map doesn't move its elements.
        const std::vector<TOfferSource>& own = offers[t.Nr];
        for (auto it = hrefRe.globalMatch(text); it.hasNext();) {
            // In HTML an ampersand in an address is written as &amp;, so it is turned back before
            // the address is taken apart: "?a=1&amp;b=2" becomes "?a=1&b=2".
            const QString href = it.next().captured(1).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            const TLinkAction a = ParseLinkAddress(href);
            switch (a.Kind) {
            case TLinkActionKind::None:
                bad(QStringLiteral("the link does nothing in the help (http: addresses, about:¿ jumps and markers act)"), href);
                break;
            case TLinkActionKind::JumpInTopic:
                if (!anchorOf(t.Nr, a.Target))
                    bad(QStringLiteral("no anchor of that name in the topic"), href);
                break;
            case TLinkActionKind::AorKLink:
            case TLinkActionKind::RelTopics: {
                // The marker's first letter in upper case is compared with the kind, so an A link
                // isn't satisfied by a K link of the same number.
                const QChar kind = a.Marker[0].toUpper();
                if (std::none_of(own.begin(), own.end(), [&](const TOfferSource& o) { return o.Nr == a.Number && o.Kind == kind; }))
                    bad(QStringLiteral("the topic has no such link"), href);
                break;
            }
            case TLinkActionKind::ShowTopic:
                if (!topicOf(a.Number))
                    bad(QStringLiteral("no such topic"), href);
                // Reached when the topic exists, because bad() has ended the program otherwise.
                if (!a.Target.isEmpty() && !anchorOf(a.Number, a.Target))
                    bad(QStringLiteral("no anchor of that name in that topic"), href);
                break;
            case TLinkActionKind::Macro: {
                bool ok = false;
                const int32_t id = a.MacroID.toInt(&ok);
                // The number must be valid and belong to a TMacroLink; the cast gives null for a
                // plain macro list.
                const bool isLink = ok && std::any_of(macroLists.begin(), macroLists.end(), [id](const auto& L) {
                    return L->IntID() == id && dynamic_cast<const TMacroLink*>(L.get());
                });
                if (!isLink)
                    bad(QStringLiteral("no macro link of that number"), href);
                // Each number is entered once per topic, in the order of first appearance, however
                // often the topic uses the link.
                if (std::find(macroLinks[t.Nr].begin(), macroLinks[t.Nr].end(), id) == macroLinks[t.Nr].end())
                    macroLinks[t.Nr].push_back(id);
                break;
            }
            case TLinkActionKind::External: {
                const QUrl url(a.Address, QUrl::StrictMode);
                const QString scheme = url.scheme().toLower();
                // The comparison joins two rules: http and https need a host, mailto must have
                // none. For an http address without a host both sides are true, which is refused;
                // for mailto without a host they are true and false, which passes.
                if (!url.isValid() || url.host().isEmpty() == (scheme != QStringLiteral("mailto"))
                    || (scheme != QStringLiteral("http") && scheme != QStringLiteral("https") && scheme != QStringLiteral("mailto")))
                    bad(QStringLiteral("the viewer opens only http, https and mailto addresses"), href);
                break;
            }
            case TLinkActionKind::Popup:
            case TLinkActionKind::PopupHover:
                if (!popupOf(a.Number))
                    bad(QStringLiteral("no such pop-up text"), href);
                break;
            case TLinkActionKind::Other:
                bad(QStringLiteral("unknown marker"), href);
                break;
            }
        }
        for (auto it = buttonRe.globalMatch(text); it.hasNext();) {
            const QString attributes = it.next().captured(1);
            // A missing attribute gives an empty string here, because a failed match captures
            // nothing.
            const QString id = idRe.match(attributes).captured(1), name = nameRe.match(attributes).captured(1);
            const TLinkAction a = ParseLinkAddress(name);
            const bool popup = a.Kind == TLinkActionKind::Popup;
            if (popup && !popupOf(a.Number))
                bad(QStringLiteral("no such pop-up text"), name);
            bool ok = id.startsWith(QStringLiteral("Btn"));
            // "Btn5" gives 5. For "Btn" alone the rest is empty, toInt clears ok, and the button
            // is refused below.
            const int32_t nr = ok ? id.mid(3).toInt(&ok) : -1;
            const auto def = std::find_if(buttons.begin(), buttons.end(), [nr](const TButtonSource& b) { return b.Nr == nr; });
            // This branch comes first because def may only be dereferenced below if a definition
            // was found.
            if (!ok || def == buttons.end()) {
                bad(QStringLiteral("a button needs the id of a definition, \"Btn\" and its number"), id);
            } else if (def->Kind == BtnPopup && (!popup || a.Number != def->Popup)) {
                bad(QStringLiteral("a pop-up button names its pop-up, \"¶[P#%1]¶\"").arg(def->Popup), name);
            }
        }
    }

    // The container is built beside the target and renamed at the end, so a failure before that
    // keeps the old help file. A leftover of an earlier run is removed first.
    const QString temp = target + QStringLiteral(".new");
    QFile::remove(temp);
    TZipOut zip(temp);

    // As in the members below, the data carries no field names: order and type of the writes are
    // the format. A value added, left out or moved shifts what a reader finds after it.
    zip.Add(QStringLiteral("Options.data"), Stream([&](TWriter& w) {
                w.WriteString(QStringLiteral("@@ZYC@@"));
                w.WriteInteger(int32_t(1));
                w.WriteString(info.value(QStringLiteral("Titel")));
                // Writes six strings, Info2 to Info7. One that the description lacks is written
                // empty, so the number of strings stays the same.
                for (int i = 2; i <= 7; ++i)
                    w.WriteString(info.value(QStringLiteral("Info%1").arg(i)));
                w.WriteBoolean(false);
                w.WriteBoolean(!sequences.empty()); // browse sequences
                w.WriteInteger(int32_t(0));
            }),
            true);
    zip.Add(QStringLiteral("Macros.data"), Stream([&](TWriter& w) {
                // Borrows the lists for the call; macroLists keeps the ownership.
                std::vector<const TMacroCalls*> lists;
                for (const auto& calls : macroLists)
                    lists.push_back(calls.get());
                TMacros::Write(w, lists, startupMacros);
            }),
            true);
    zip.Add(QStringLiteral("ALinks.data"), Stream([&](TWriter& w) { WriteKeywords(w, aKeywords); }), true);
    zip.Add(QStringLiteral("Buttons.data"), Stream([&](TWriter& w) {
                w.WriteInteger(int32_t(buttons.size()));
                for (const TButtonSource& b : buttons) {
                    w.WriteInteger(b.Nr);
                    w.WriteInteger(b.Kind);
                    // What follows number and kind depends on the kind. The default branch takes
                    // the A, K and related-topics buttons, since the parser lets no other kind
                    // through.
                    switch (b.Kind) {
                    case BtnTopic:
                        w.WriteInteger(b.Topic);
                        // Can't be null for a named target, because the check of the buttons has
                        // already looked up the same anchor.
                        w.WriteInteger(b.Target.isEmpty() ? int32_t(0) : anchorOf(b.Topic, b.Target)->Nr);
                        break;
                    case BtnPopup:
                        w.WriteInteger(b.Popup);
                        break;
                    case BtnMacro:
                        b.Calls->Write(w);
                        break;
                    default:
                        WriteOffer(w, b.Offer, keywords, aKeywords);
                        break;
                    }
                }
            }),
            true);
    zip.Add(QStringLiteral("Popups.data"), Stream([&](TWriter& w) {
                // No count is written here: true precedes each style and a single false ends the
                // list. The pop-ups follow in the same way, so both closing values are needed even
                // if a list is empty.
                for (const TPopupStyleSource& p : popupStyles) {
                    w.WriteBoolean(true);
                    // The casts give the list one element type, which the deduction of the loop's
                    // range needs.
                    for (const int32_t v : {p.Nr, int32_t(0), int32_t(0), p.Timeout, p.Delay, p.CapColor})
                        w.WriteInteger(v);
                    w.WriteBoolean(p.Shadow);
                    for (const int32_t v : {p.ShadowColor, p.ShadowOpacity, p.ShadowX, p.ShadowY})
                        w.WriteInteger(v);
                    w.WriteBoolean(false);
                    for (const QString& t : {QString(), p.Format, p.Caption, QString()})
                        w.WriteString(t);
                    for (const int32_t v : {p.BorderSize, p.DeltaX, p.DeltaY})
                        w.WriteInteger(v);
                }
                w.WriteBoolean(false);
                for (const TPopupSource& p : popups) {
                    w.WriteBoolean(true);
                    w.WriteInteger(p.Nr);
                    w.WriteBoolean(p.Tooltip);
                    w.WriteString(p.Text);
                    w.WriteInteger(p.Style);
                    w.WriteString(p.Title);
                }
                w.WriteBoolean(false);
            }),
            true);

    zip.Add(QStringLiteral("Windows.data"), Stream([&](TWriter& w) {
                // The parser accepts window lines with exactly 16 fields, so indexes 0 to 15 exist
                // here.
                for (const QStringList& f : windows) {
                    w.WriteBoolean(true);
                    w.WriteInteger(f[0].toInt());
                    w.WriteString(f[1]);
                    w.WriteString(f[2]);
                    for (int i = 3; i <= 6; ++i)
                        w.WriteInteger(f[i].toInt());
                    const bool navigation = f[8] == QStringLiteral("ja");
                    // user save, navigation, content closed, auto-sync, menu, auto show/hide,
                    // search, advanced and favourites tabs
                    for (const bool b : {false, navigation, false, true, true, false, true, false, true})
                        w.WriteBoolean(b);
                    w.WriteInteger(int32_t(0));                // default navigation tab
                    w.WriteInteger(f[7].toInt());              // navigation width
                    // Widened from the unsigned 32-bit mask, so the value can't turn negative
                    // whichever bits are set.
                    w.WriteInteger(int64_t(ButtonBits(f[9]))); // tool-bar buttons
                    // The description puts each jump's text beside its topic (10 and 11, 12 and
                    // 13); here both texts come first and the topics follow further down.
                    w.WriteString(f[10]);                      // jump texts
                    w.WriteString(f[12]);
                    for (int i = 0; i < 3; ++i)
                        w.WriteBoolean(true); // jumps and home show topics
                    for (int i = 0; i < 3; ++i)
                        w.WriteString(QString());
                    w.WriteInteger(f[11].toInt()); // jump 1, jump 2, default and home topic
                    w.WriteInteger(f[13].toInt());
                    // The last two columns are written in exchanged order, 15 before 14.
                    w.WriteInteger(f[15].toInt());
                    w.WriteInteger(f[14].toInt());
                    w.WriteInteger(int32_t(-1));    // no macro list
                    w.WriteBoolean(false);
                    w.WriteBoolean(false);
                    w.WriteBoolean(true);
                    w.WriteInteger(int32_t(0)); // pictures left on user buttons
                }
                w.WriteBoolean(false);
            }),
            true);

    zip.Add(QStringLiteral("Topics.data"), Stream([&](TWriter& w) {
                w.WriteInteger(int32_t(topics.size()));
                for (const TTopicSource& t : topics) {
                    w.WriteInteger(t.Nr);
                    w.WriteString(t.Name);
                    w.WriteInteger(t.Context);
                    w.WriteString(t.Caption);
                    w.WriteInteger(t.WinClass);
                    // Two passes over the same links: the first writes the A and K links, the
                    // second the related topics. Both lists have a count of their own, which is
                    // written as 0 if the topic has none.
                    for (const bool related : {false, true}) {
                        std::vector<const TOfferSource*> list;
                        for (const TOfferSource& o : offers[t.Nr])
                            if ((o.Kind == u'R') == related)
                                list.push_back(&o);
                        w.WriteInteger(int32_t(list.size()));
                        for (const TOfferSource* o : list)
                            WriteOffer(w, *o, keywords, aKeywords);
                    }
                    w.WriteInteger(int32_t(macroLinks[t.Nr].size()));
                    for (const int32_t id : macroLinks[t.Nr])
                        w.WriteInteger(id);
                    w.WriteInteger(t.MacrosStart);
                    w.WriteInteger(t.MacrosLeave);
                }
                w.WriteInteger(defaultTopic);
                // The anchors come after the default topic and are ended by false like the
                // pop-ups; the numbers are those that buttons with a target refer to.
                for (const TAnchor& a : anchors) {
                    w.WriteBoolean(true);
                    w.WriteInteger(a.Nr);
                    w.WriteString(a.Name);
                    w.WriteInteger(int32_t(0)); // context
                    w.WriteInteger(int32_t(0));
                }
                w.WriteBoolean(false);
            }),
            true);

    zip.Add(QStringLiteral("content.data"), Stream([&](TWriter& w) {
                w.WriteBoolean(false); // books, not folders
                w.WriteInteger(int32_t(contents.size()));
                // Counts the entries from 0 in the order of the description.
                int32_t index = 0;
                for (const QStringList& f : contents) {
                    w.WriteInteger(index++);
                    w.WriteInteger(f[0].toInt());
                    w.WriteString(f[1]);
                    w.WriteInteger(f[2].toInt());
                    // an own picture set, or the default pictures
                    w.WriteInteger(f.size() > 4 && !f[4].trimmed().isEmpty() ? f[4].toInt() : int32_t(-1));
                    // Columns 5 and 6 are optional, so the size is tested before the access. The
                    // sixth column is written before the fourth.
                    w.WriteBoolean(f.size() > 5 && f[5] == QStringLiteral("ja"));
                    w.WriteBoolean(f[3] == QStringLiteral("ja"));
                }
            }),
            true);

    zip.Add(QStringLiteral("Keywords.data"), Stream([&](TWriter& w) { WriteKeywords(w, keywords); }), true);

    // The member is left out without sequences, in step with the flag in Options.data, which is
    // derived from the same test.
    if (!sequences.empty())
        zip.Add(QStringLiteral("Sequenzes.data"), Stream([&](TWriter& w) {
                    w.WriteBoolean(false); // unusable buttons are disabled, not hidden
                    w.WriteInteger(int32_t(sequences.size()));
                    for (const QStringList& f : sequences) {
                        w.WriteString(f[0]);
                        w.WriteString(f[1]);
                        // Taken apart before the count is written, so that skipped empty parts
                        // don't count: "4,,6" writes 2, then 4 and 6.
                        const std::vector<int32_t> nrs = Numbers(f[2]);
                        w.WriteInteger(int32_t(nrs.size()));
                        for (const int32_t nr : nrs)
                            w.WriteInteger(nr);
                    }
                }),
                true);

    // Member names have a backslash between folder and file, as in "topics\12.html" for topic 12,
    // whatever the source file is called.
    for (const TTopicSource& t : topics)
        zip.Add(QStringLiteral("topics\\%1.html").arg(t.Nr), raw[t.Nr], true);
    // A missing folder gives an empty list and adds nothing. Sorting by name keeps the order of
    // the members independent of the file system. Pictures are stored without compression.
    const QDir images(folder + QStringLiteral("/images"));
    for (const QString& name : images.entryList({QStringLiteral("*.png"), QStringLiteral("*.bmp")}, QDir::Files, QDir::Name))
        zip.Add(QStringLiteral("images\\") + name, ReadAll(images.filePath(name)), false);
    const QDir styles(folder + QStringLiteral("/styles"));
    for (const QString& name : styles.entryList({QStringLiteral("*.css")}, QDir::Files, QDir::Name))
        zip.Add(QStringLiteral("styles\\") + name, ReadAll(styles.filePath(name)), true);
    // Must come before the rename, since the data reaches the disk here; a failure ends the
    // program while the old target still exists.
    zip.Close();

    // QFile::rename doesn't replace an existing file, so the target has to go first.
    QFile::remove(target);
    if (!QFile::rename(temp, target))
        Fail(QStringLiteral("cannot write ") + target);
    // The lists were read with the help of the table behind MacroInfos, so they are released
    // before it.
    macroLists.clear();
    delete MacroInfos;
    MacroInfos = nullptr;
    return 0;
}
