// Writes the program's help file from the sources in help/: the description Hilfe.txt, one HTML
// file per topic under topics/, pictures under images/ and style sheets under styles/.
// Usage: MakeHelpFile <help folder> <help file>

#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "viewer/MacroStuff.h"
#include "viewer/MacroTypes.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QStringList>

#include <zip.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

struct TTopicSource
{
    int32_t Nr = 0;
    QString Name;
    int32_t Context = 0;
    QString Caption;
    int32_t WinClass = 0;
    QString File;
    int32_t MacrosStart = -1;
    int32_t MacrosLeave = -1;
};

struct TKeywordSource
{
    QString Name;
    std::vector<int32_t> Topics;
    std::vector<TKeywordSource> Subs;
};

[[noreturn]] void Fail(const QString& Text)
{
    std::fprintf(stderr, "MakeHelpFile: %s\n", qPrintable(Text));
    std::exit(1);
}

QByteArray ReadAll(const QString& Path)
{
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        Fail(QStringLiteral("cannot read ") + Path);
    return file.readAll();
}

QByteArray Stream(const std::function<void(TWriter&)>& Write)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        TWriter writer(&buffer, 2048);
        Write(writer);
        writer.FlushBuffer();
    }
    return buffer.data();
}

std::vector<int32_t> Numbers(const QString& Text)
{
    std::vector<int32_t> list;
    for (const QString& part : Text.split(u',', Qt::SkipEmptyParts))
        list.push_back(part.trimmed().toInt());
    return list;
}

// The tool-bar buttons by their captions, with their bits in the window class.
uint32_t ButtonBits(const QString& Names)
{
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
        int32_t subID = 1;
        for (const TKeywordSource& s : k.Subs)
            record(s, subID++);
    }
}

class TZipOut
{
public:
    explicit TZipOut(const QString& Path)
    {
        int error = 0;
        FZip = zip_open(QFile::encodeName(Path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        if (!FZip)
            Fail(QStringLiteral("cannot create ") + Path);
    }
    void Add(const QString& Name, const QByteArray& Data, bool Compress)
    {
        void* copy = std::malloc(size_t(std::max<qsizetype>(Data.size(), 1)));
        std::memcpy(copy, Data.constData(), size_t(Data.size()));
        zip_source_t* source = zip_source_buffer(FZip, copy, zip_uint64_t(Data.size()), 1);
        const zip_int64_t index = zip_file_add(FZip, Name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            Fail(QStringLiteral("cannot add ") + Name);
        }
        zip_set_file_compression(FZip, zip_uint64_t(index), Compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
        zip_file_set_mtime(FZip, zip_uint64_t(index), 1766016000, 0);
    }
    void Close()
    {
        if (zip_close(FZip) != 0)
            Fail(QStringLiteral("cannot write the help file"));
    }

private:
    zip_t* FZip;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        Fail(QStringLiteral("usage: MakeHelpFile <help folder> <help file>"));
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);

    QMap<QString, QString> info;
    std::vector<QStringList> windows, contents, sequences;
    std::vector<TTopicSource> topics;
    std::vector<TKeywordSource> keywords, aKeywords;
    int32_t defaultTopic = 0;
    // The macro lists from their texts, read by the viewer's own table: a name or value the viewer
    // would refuse stops the build.
    MacroInfos = new TMacroInfos();
    std::vector<std::unique_ptr<TMacroCalls>> macroLists;
    int32_t startupMacros = -1;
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
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            section = line.mid(1, line.size() - 2);
            continue;
        }
        const QStringList f = line.split(u'|');
        if (section == QStringLiteral("Hilfe") && f.size() == 2) {
            info[f[0]] = f[1];
        } else if (section == QStringLiteral("Fenster") && f.size() == 16) {
            windows.push_back(f);
        } else if (section == QStringLiteral("Themen") && (f.size() == 6 || f.size() == 8)) {
            topics.push_back({f[0].toInt(), f[1], f[2].toInt(), f[3], f[4].toInt(), f[5]});
            if (f.size() == 8) {
                topics.back().MacrosStart = listNumber(f[6]);
                topics.back().MacrosLeave = listNumber(f[7]);
            }
        } else if (section == QStringLiteral("Makros") && f.size() >= 3) {
            const bool isLink = f[1] == QStringLiteral("ja");
            std::unique_ptr<TMacroCalls> calls = isLink ? std::make_unique<TMacroLink>() : std::make_unique<TMacroCalls>();
            calls->SetIntID(listNumber(f[0]));
            try {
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
            std::vector<TKeywordSource>& list = section.startsWith(u'A') ? aKeywords : keywords;
            if (f[0].startsWith(u'>')) {
                if (list.empty())
                    Fail(QStringLiteral("sub-keyword without keyword: ") + line);
                list.back().Subs.push_back({f[0].mid(1), Numbers(f[1]), {}});
            } else {
                list.push_back({f[0], Numbers(f[1]), {}});
            }
        } else {
            Fail(QStringLiteral("unexpected line in [") + section + QStringLiteral("]: ") + line);
        }
    }
    if (topics.empty() || windows.empty())
        Fail(QStringLiteral("the description names no topics or no windows"));
    const auto known = [&](int32_t Nr) {
        return Nr < 0 || std::any_of(macroLists.begin(), macroLists.end(), [Nr](const auto& L) { return L->IntID() == Nr; });
    };
    if (!known(startupMacros))
        Fail(QStringLiteral("no macro list %1 for the start").arg(startupMacros));
    for (const TTopicSource& t : topics)
        if (!known(t.MacrosStart) || !known(t.MacrosLeave))
            Fail(QStringLiteral("topic %1 names a macro list that is not there").arg(t.Nr));

    const QString temp = target + QStringLiteral(".new");
    QFile::remove(temp);
    TZipOut zip(temp);

    zip.Add(QStringLiteral("Options.data"), Stream([&](TWriter& w) {
                w.WriteString(QStringLiteral("@@ZYC@@"));
                w.WriteInteger(int32_t(1));
                w.WriteString(info.value(QStringLiteral("Titel")));
                for (int i = 2; i <= 7; ++i)
                    w.WriteString(info.value(QStringLiteral("Info%1").arg(i)));
                w.WriteBoolean(false);
                w.WriteBoolean(!sequences.empty()); // browse sequences
                w.WriteInteger(int32_t(0));
            }),
            true);
    zip.Add(QStringLiteral("Macros.data"), Stream([&](TWriter& w) {
                std::vector<const TMacroCalls*> lists;
                for (const auto& calls : macroLists)
                    lists.push_back(calls.get());
                TMacros::Write(w, lists, startupMacros);
            }),
            true);
    zip.Add(QStringLiteral("ALinks.data"), Stream([&](TWriter& w) { WriteKeywords(w, aKeywords); }), true);
    zip.Add(QStringLiteral("Buttons.data"), Stream([](TWriter& w) { w.WriteInteger(int32_t(0)); }), true);
    // Pop-ups: no styles, no texts.
    zip.Add(QStringLiteral("Popups.data"), Stream([](TWriter& w) {
                w.WriteBoolean(false);
                w.WriteBoolean(false);
            }),
            true);

    zip.Add(QStringLiteral("Windows.data"), Stream([&](TWriter& w) {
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
                    w.WriteInteger(int64_t(ButtonBits(f[9]))); // tool-bar buttons
                    w.WriteString(f[10]);                      // jump texts
                    w.WriteString(f[12]);
                    for (int i = 0; i < 3; ++i)
                        w.WriteBoolean(true); // jumps and home show topics
                    for (int i = 0; i < 3; ++i)
                        w.WriteString(QString());
                    w.WriteInteger(f[11].toInt()); // jump 1, jump 2, default and home topic
                    w.WriteInteger(f[13].toInt());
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
                    w.WriteInteger(int32_t(0)); // A/K links
                    w.WriteInteger(int32_t(0)); // related-topics links
                    w.WriteInteger(int32_t(0)); // macro links
                    w.WriteInteger(t.MacrosStart);
                    w.WriteInteger(t.MacrosLeave);
                }
                w.WriteInteger(defaultTopic);
                w.WriteBoolean(false); // no link targets
            }),
            true);

    zip.Add(QStringLiteral("content.data"), Stream([&](TWriter& w) {
                w.WriteBoolean(false); // books, not folders
                w.WriteInteger(int32_t(contents.size()));
                int32_t index = 0;
                for (const QStringList& f : contents) {
                    w.WriteInteger(index++);
                    w.WriteInteger(f[0].toInt());
                    w.WriteString(f[1]);
                    w.WriteInteger(f[2].toInt());
                    // an own picture set, or the default pictures
                    w.WriteInteger(f.size() > 4 && !f[4].trimmed().isEmpty() ? f[4].toInt() : int32_t(-1));
                    w.WriteBoolean(f.size() > 5 && f[5] == QStringLiteral("ja"));
                    w.WriteBoolean(f[3] == QStringLiteral("ja"));
                }
            }),
            true);

    zip.Add(QStringLiteral("Keywords.data"), Stream([&](TWriter& w) { WriteKeywords(w, keywords); }), true);

    if (!sequences.empty())
        zip.Add(QStringLiteral("Sequenzes.data"), Stream([&](TWriter& w) {
                    w.WriteBoolean(false); // unusable buttons are disabled, not hidden
                    w.WriteInteger(int32_t(sequences.size()));
                    for (const QStringList& f : sequences) {
                        w.WriteString(f[0]);
                        w.WriteString(f[1]);
                        const std::vector<int32_t> nrs = Numbers(f[2]);
                        w.WriteInteger(int32_t(nrs.size()));
                        for (const int32_t nr : nrs)
                            w.WriteInteger(nr);
                    }
                }),
                true);

    for (const TTopicSource& t : topics)
        zip.Add(QStringLiteral("topics\\%1.html").arg(t.Nr), ReadAll(folder + QStringLiteral("/topics/") + t.File),
                true);
    const QDir images(folder + QStringLiteral("/images"));
    for (const QString& name : images.entryList({QStringLiteral("*.png"), QStringLiteral("*.bmp")}, QDir::Files, QDir::Name))
        zip.Add(QStringLiteral("images\\") + name, ReadAll(images.filePath(name)), false);
    const QDir styles(folder + QStringLiteral("/styles"));
    for (const QString& name : styles.entryList({QStringLiteral("*.css")}, QDir::Files, QDir::Name))
        zip.Add(QStringLiteral("styles\\") + name, ReadAll(styles.filePath(name)), true);
    zip.Close();

    QFile::remove(target);
    if (!QFile::rename(temp, target))
        Fail(QStringLiteral("cannot write ") + target);
    macroLists.clear();
    delete MacroInfos;
    MacroInfos = nullptr;
    return 0;
}
