// Template records in the filer stream: the two global template files, the project section,
// export and import with HTML text, and font templates found from a font description.
#include "viewer/htmledit/CssStuff.h"

#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "foundation/SafeSave.h"
#include "viewer/htmledit/HtmlTextStuff.h"
#include "viewer/htmledit/SpellLanguages.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>

namespace CssStuff {

namespace {

// Each global template file begins with its own mark, so a font file opened as a format file, or
// the reverse, is refused with reWrongType before a record is read. EndMagic closes both kinds and
// shows that the file was written to its end.
const QString FontMagic = QStringLiteral("@FNTTI@");
const QString FormatMagic = QStringLiteral("@FRMTI@");
const QString EndMagic = QStringLiteral("@EOF@");

// Enumerators are stored as their ordinals, so their order is part of the file format and must not
// change. Last is the highest ordinal handed to ReadOrdinal as the limit; a newly appended
// enumerator needs the callers' limit raised too.
template <class E> E ReadEnum(TReader& Reader, int Last)
{
    return E(ReadOrdinal(&Reader, Last));
}

TColor ReadColor(TReader& Reader)
{
    // Colours travel as signed 32-bit integers. The cast through uint32_t restores the bit
    // pattern: 0xFF000000 is written as -16777216 and comes back as 0xFF000000.
    return TColor(uint32_t(Reader.ReadInteger()));
}

// Replaces the first occurrence of What in the tag with By and puts the tag back into Text.
void ReplaceInTag(QString& Text, int32_t Start, QString Tag, const QString& What, const QString& By, int32_t& Pos)
{
    const qsizetype at = Tag.indexOf(What, 0, Qt::CaseSensitive);
    if (at < 0)
        return;
    // The old length must be taken before the tag is changed, because it tells how many characters
    // of Text to replace. Start counts from 1 while QString counts from 0, hence Start - 1.
    const qsizetype oldLen = Tag.size();
    Tag.replace(at, What.size(), By);
    Text.replace(Start - 1, oldLen, Tag);
    // The search resumes just behind the rewritten tag, whatever its new length. With Start 2 and
    // a 23-character tag whose 10-character class name becomes 15 characters long, the tag grows
    // to 28 and Pos becomes 30.
    Pos = int32_t(Start + Tag.size());
}

} // namespace

// Returns what follows Marker up to the next space or, if there is none, up to the closing
// bracket. With the marker "class=", both <SPAN class=FontTempl7> and <SPAN class=FontTempl7 id=a>
// give FontTempl7. Without the marker the result is a null string; without either terminator it is
// the rest of the tag. Quotes are not stripped.
QString ClassValue(const QString& Tag, const QString& Marker)
{
    const qsizetype at = Tag.indexOf(Marker);
    if (at < 0)
        return QString();
    const qsizetype from = at + Marker.size();
    qsizetype end = Tag.indexOf(u' ', from);
    if (end < 0)
        end = Tag.indexOf(u'>', from);
    return Tag.mid(from, end < 0 ? -1 : end - from);
}

// ---------------------------------------------------------------- records

void TFontInfo::Read(TReader& Reader, int)
{
    LoadFontStyles(Styles, Reader);
}

void TFontInfo::Write(TWriter& Writer) const
{
    SaveFontStyles(Styles, Writer);
}

void TFontTempl::Read(TReader& Reader, int FileVersion)
{
    // The sign of the ID decides where a template is stored: the project section takes positive
    // IDs, the global file negative ones, and 0 goes into neither.
    FIntID = Reader.ReadInteger();
    Name = Reader.ReadString();
    const int32_t code = Reader.ReadInteger();
    // Template and shortcut point at each other. The old shortcut is released first, but only if
    // it still points here, since another template may have taken it over meanwhile.
    if (Shortcut && Shortcut->FontTempl == this)
        Shortcut->FontTempl = nullptr;
    Shortcut = CssShortcuts->GetLink(TShortCut(code));
    // This takes the shortcut away from whichever template held it. Merely reading a record
    // therefore changes shared state, even if the record is discarded afterwards;
    // TFontTemplates::ImportFrom has to undo that.
    if (Shortcut)
        Shortcut->FontTempl = this;
    TFontInfo::Read(Reader, FileVersion);
}

void TFontTempl::Write(TWriter& Writer) const
{
    Writer.WriteInteger(int32_t(FIntID));
    Writer.WriteString(Name);
    Writer.WriteInteger(int32_t(Shortcut ? Shortcut->ShortCut() : 0));
    TFontInfo::Write(Writer);
}

// The fields carry no names or lengths, so the order here must match Write exactly; one field too
// many or too few shifts everything behind it. FileVersion selects between the layout before 5 and
// the one from 5 on.
void TParaStyle::Read(TReader& Reader, int FileVersion)
{
    LoadHtmlValue(Reader, TextIndent);
    LoadHtmlValue(Reader, LineHeight);
    LoadHtmlValue(Reader, WordSpacing);
    VericalAlign = ReadEnum<TVertAlign>(Reader, vaTextBottom);
    TextAlign = ReadEnum<TTextAlign>(Reader, taJustify);
    WhiteSpace = ReadEnum<TWhiteSpace>(Reader, wsNoWrap);
    // The older layout has a boolean at this place. Its value is not used, but it must be consumed
    // to keep the following margins aligned.
    if (FileVersion < 5)
        Reader.ReadBoolean();
    for (THtmlValue& v : Margin)
        LoadHtmlValue(Reader, v);
    for (THtmlValue& v : Padding)
        LoadHtmlValue(Reader, v);
    // The boolean tells whether border fields follow. An existing border object is reused and
    // overwritten completely; without border fields it is dropped, so nothing of the previous
    // state survives.
    if (Reader.ReadBoolean()) {
        if (!Border)
            CreateBorder();
        Border->Boxed = Reader.ReadBoolean();
        LoadHtmlValue(Reader, Border->Width);
        Border->Color = ReadColor(Reader);
        Border->Style = ReadEnum<TBorderStyle>(Reader, bsOutset);
        for (THtmlValue& v : Border->Widths)
            LoadHtmlValue(Reader, v);
        for (TColor& c : Border->Colors)
            c = ReadColor(Reader);
        for (TBorderStyle& s : Border->Styles)
            s = ReadEnum<TBorderStyle>(Reader, bsOutset);
    } else {
        Border.reset();
    }
    BgColor = ReadColor(Reader);
    BgImage = Reader.ReadString();
    BgRepeat = ReadEnum<TBgRepeat>(Reader, brNoRepeat);
    BgAttachment = ReadEnum<TBgAttachment>(Reader, baFixed);
    BgPositionH = ReadEnum<TBgPosition>(Reader, bpValue);
    BgPositionV = ReadEnum<TBgPosition>(Reader, bpValue);
    LoadHtmlValue(Reader, BgPositionX);
    LoadHtmlValue(Reader, BgPositionY);
    // Older records end before the language, so nothing may be read here for them and LanguageInfo
    // keeps the value it had.
    if (FileVersion >= 5)
        LanguageInfo = LanguagePool->GetInfo(Reader.ReadString(), ProjectLanguageEntry);
}

// Writes only the newer layout: no boolean after WhiteSpace, and the language at the end. Whoever
// stores such a record must therefore store a version that leads Read to a FileVersion of at least
// 5.
void TParaStyle::Write(TWriter& Writer) const
{
    SaveHtmlValue(Writer, TextIndent);
    SaveHtmlValue(Writer, LineHeight);
    SaveHtmlValue(Writer, WordSpacing);
    Writer.WriteInteger(int32_t(VericalAlign));
    Writer.WriteInteger(int32_t(TextAlign));
    Writer.WriteInteger(int32_t(WhiteSpace));
    for (const THtmlValue& v : Margin)
        SaveHtmlValue(Writer, v);
    for (const THtmlValue& v : Padding)
        SaveHtmlValue(Writer, v);
    Writer.WriteBoolean(Border != nullptr);
    if (Border) {
        Writer.WriteBoolean(Border->Boxed);
        SaveHtmlValue(Writer, Border->Width);
        Writer.WriteInteger(int32_t(Border->Color));
        Writer.WriteInteger(int32_t(Border->Style));
        for (const THtmlValue& v : Border->Widths)
            SaveHtmlValue(Writer, v);
        for (TColor c : Border->Colors)
            Writer.WriteInteger(int32_t(c));
        for (TBorderStyle s : Border->Styles)
            Writer.WriteInteger(int32_t(s));
    }
    Writer.WriteInteger(int32_t(BgColor));
    Writer.WriteString(BgImage);
    Writer.WriteInteger(int32_t(BgRepeat));
    Writer.WriteInteger(int32_t(BgAttachment));
    Writer.WriteInteger(int32_t(BgPositionH));
    Writer.WriteInteger(int32_t(BgPositionV));
    SaveHtmlValue(Writer, BgPositionX);
    SaveHtmlValue(Writer, BgPositionY);
    // The string is written even without a language, because Read expects the field in each record
    // of this layout.
    Writer.WriteString(LanguageInfo ? LanguageInfo->HtmlID() : QString());
}

// The delegated constructor runs first, and the body relies on it for FontInfo and ParaStyle. As
// the object counts as constructed from then on, its destructor also runs when a read error is
// thrown in the body.
TFormatTempl::TFormatTempl(TReader& Reader, int FileVersion) : TFormatTempl(ftUnknown)
{
    FIntID = Reader.ReadInteger();
    FFormatType = ReadEnum<TFormatType>(Reader, ftTextteil);
    Name = Reader.ReadString();
    FontInfo->Read(Reader, FileVersion);
    ParaStyle->Read(Reader, FileVersion);
}

void TFormatTempl::Write(TWriter& Writer) const
{
    Writer.WriteInteger(int32_t(FIntID));
    Writer.WriteInteger(int32_t(FFormatType));
    Writer.WriteString(Name);
    FontInfo->Write(Writer);
    ParaStyle->Write(Writer);
}

// Writes a list of at most one template in the form TFormatTemplates::ImportFrom reads: true
// before the record, false at the end. A template with ID 0 yields just the false, and the
// importer then falls back to a default.
void TFormatTempl::ExportTo(TWriter& Writer) const
{
    if (FIntID != 0) {
        Writer.WriteBoolean(true);
        Write(Writer);
    }
    Writer.WriteBoolean(false);
}

// ---------------------------------------------------------------- the project section

void TFontTemplates::Read(TReader& Reader, int FileVersion)
{
    // The lists hold no count. A true announces each record and a false ends the list, so a writer
    // can skip templates without counting them first.
    while (Reader.ReadBoolean()) {
        auto t = std::make_unique<TFontTempl>(Reader, FileVersion);
        AddFontTempl(t.release(), false, false);
    }
}

void TFontTemplates::Write(TWriter& Writer) const
{
    for (const auto& t : FIntIDs)
        if (t->IntID() > 0) {
            Writer.WriteBoolean(true);
            t->Write(Writer);
        }
    Writer.WriteBoolean(false);
}

void TFormatTemplates::Read(TReader& Reader, int FileVersion)
{
    while (Reader.ReadBoolean()) {
        auto t = std::make_unique<TFormatTempl>(Reader, FileVersion);
        // Ownership passes to the list only if AddIfNew accepts the template; otherwise the
        // unique_ptr deletes it at the end of the pass.
        if (AddIfNew(t.get()))
            t.release();
    }
}

void TFormatTemplates::Write(TWriter& Writer) const
{
    for (const auto& t : FIntIDs)
        if (t->IntID() > 0) {
            Writer.WriteBoolean(true);
            t->Write(Writer);
        }
    Writer.WriteBoolean(false);
}

// Reads the used colours, then the fonts, then the formats, in the order of Write. The number of
// colour lists is not stored; it comes from CssUsedColors, so changing that number changes the
// format.
void TCssInfos::Read(TReader& Reader, int FileVersion)
{
    for (std::vector<TColor>& list : *CssUsedColors) {
        const int32_t count = Reader.ReadInteger();
        // The count is checked before memory is requested, since a damaged value such as -1 would
        // turn into a huge size_t. Up to 1048576 colours per list are accepted.
        if (count < 0 || count > 0x100000)
            throw EReadError(QStringLiteral("Ungültiger Eigenschaftswert"));
        list.assign(size_t(count), 0);
        for (TColor& c : list)
            c = ReadColor(Reader);
    }
    CssFontTemplates->Read(Reader, FileVersion);
    CssFormatTemplates->Read(Reader, FileVersion);
}

void TCssInfos::Write(TWriter& Writer) const
{
    for (const std::vector<TColor>& list : *CssUsedColors) {
        Writer.WriteInteger(int32_t(list.size()));
        for (TColor c : list)
            Writer.WriteInteger(int32_t(c));
    }
    CssFontTemplates->Write(Writer);
    CssFormatTemplates->Write(Writer);
}

void TCssInfos::Clear()
{
    CssFontTemplates->Clear();
    CssFormatTemplates->Clear();
    // Only the contents of the colour lists go. The lists themselves stay, because Read and Write
    // take their number from the container.
    for (std::vector<TColor>& list : *CssUsedColors)
        list.clear();
}

// ---------------------------------------------------------------- global files

QByteArray TFontTemplates::GlobalFileBytes() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        TWriter writer(&buffer);
        writer.WriteString(FontMagic);
        writer.WriteInteger(int32_t(1));
        // Only global templates, those with a negative ID, belong in this file; Write puts the
        // positive ones into the project section.
        for (const auto& t : FIntIDs)
            if (t->IntID() < 0) {
                writer.WriteBoolean(true);
                t->Write(writer);
            }
        writer.WriteBoolean(false);
        writer.WriteString(EndMagic);
        // The writer must hand its buffered bytes to the QBuffer before the data is fetched below;
        // otherwise the end of the file could be missing.
        writer.FlushBuffer();
    }
    return buffer.data();
}

QByteArray TFormatTemplates::GlobalFileBytes() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        TWriter writer(&buffer);
        writer.WriteString(FormatMagic);
        // Version 2 stands for paragraphs with the language field. LoadGlobal translates it to
        // paragraph layout 5, so this number and TParaStyle::Write have to change together.
        writer.WriteInteger(int32_t(2));
        for (const TFormatTempl* t : FNames)
            if (t->IntID() < 0) {
                writer.WriteBoolean(true);
                t->Write(writer);
            }
        writer.WriteBoolean(false);
        writer.WriteString(EndMagic);
        writer.FlushBuffer();
    }
    return buffer.data();
}

namespace {

// Through a temporary file: on failure the old file stays whole.
bool SaveTemplateFile(const QString& FileName, const QByteArray& Bytes, QString* Reason, TFileOps* Ops)
{
    QString reason;
    const bool ok = SafeSaveFile(FileName, Bytes, QStringLiteral(".~rykg"), QString(), reason, Ops ? *Ops : PosixFileOps());
    if (Reason)
        *Reason = reason;
    return ok;
}

// Magic and version; the records follow with Body, the end mark after them.
template <class F> TReadError LoadTemplateFile(const QString& FileName, const QString& Magic, F Body)
{
    QFile file(FileName);
    // A missing file is no error: there are simply no global templates yet.
    if (!file.exists())
        return reNone;
    if (!file.open(QIODevice::ReadOnly))
        return reOther;
    TReader reader(&file);
    // Magic and version are read outside the try block. An exception here reaches LoadGlobal,
    // which reports reWrongType, whereas one raised among the records becomes reOther below.
    if (reader.ReadString() != Magic)
        return reWrongType;
    const int32_t version = reader.ReadInteger();
    try {
        // Body returns false only for a version it does not know, before reading records. It adds
        // each template as soon as it is read, so those already added stay in the list even if a
        // later record or the end mark fails.
        if (!Body(reader, version))
            return reWrongVersion;
        // A file that ends where its end mark should stand lacks the mark.
        if (reader.EndOfStream())
            return reNoEndID;
        return reader.ReadString() == EndMagic ? reNone : reNoEndID;
    } catch (const Exception&) {
        return reOther;
    }
}

} // namespace

bool TFontTemplates::SaveGlobal(const QString& GlobalPath, QString* Reason, TFileOps* Ops) const
{
    return SaveTemplateFile(GlobalPath + FFileName, GlobalFileBytes(), Reason, Ops);
}

bool TFormatTemplates::SaveGlobal(const QString& GlobalPath, QString* Reason, TFileOps* Ops) const
{
    return SaveTemplateFile(GlobalPath + FFilename, GlobalFileBytes(), Reason, Ops);
}

TReadError TFontTemplates::LoadGlobal(const QString& GlobalPath)
{
    try {
        return LoadTemplateFile(GlobalPath + FFileName, FontMagic, [this](TReader& Reader, int32_t Version) {
            if (Version != 1)
                return false;
            while (Reader.ReadBoolean()) {
                auto t = std::make_unique<TFontTempl>(Reader, Version);
                AddFontTempl(t.release(), true, false);
            }
            return true;
        });
    } catch (const Exception&) {
        // The magic or the version could not be read.
        return reWrongType;
    }
}

TReadError TFormatTemplates::LoadGlobal(const QString& GlobalPath)
{
    try {
        return LoadTemplateFile(GlobalPath + FFilename, FormatMagic, [this](TReader& Reader, int32_t Version) {
            if (Version > 2)
                return false;
            // Version 1 holds paragraphs of the older layout.
            const int paraVersion = Version == 1 ? 4 : 5;
            while (Reader.ReadBoolean()) {
                auto t = std::make_unique<TFormatTempl>(Reader, paraVersion);
                if (AddIfNew(t.get()))
                    t.release();
            }
            return true;
        });
    } catch (const Exception&) {
        return reWrongType;
    }
}

// ---------------------------------------------------------------- transfer with HTML text

QString TFontTemplates::ExportTo(TWriter& Writer, const QString& Text) const
{
    QString result = Text;
    int32_t pos = 1, len = 0, start = 0;
    QString tag;
    while (FindTagInText(result, QStringLiteral("SPAN"), QStringLiteral("class=FontTempl"), true, pos, len, start, tag)) {
        const TFontTempl* t = FindCssName(ClassValue(tag, QStringLiteral("class=")));
        // A class without a template stays as it is and gets no record. The loop then relies on
        // FindTagInText having moved pos past this tag.
        if (!t)
            continue;
        Writer.WriteBoolean(true);
        t->Write(Writer);
        ReplaceInTag(result, start, tag, t->CssName(), QStringLiteral("FontTempl_") + t->DisplName(), pos);
    }
    Writer.WriteBoolean(false);
    return result;
}

// Adds the templates whose display names are not yet present. It must run before LinkInfos, which
// resolves the names in the text against this list.
void TFontTemplates::ImportFrom(TReader& Reader, int FileVersion, const QString& GlobalPath)
{
    bool global = false;
    while (Reader.ReadBoolean()) {
        auto t = std::make_unique<TFontTempl>(Reader, FileVersion);
        if (GetFontTempl(t->DisplName())) {
            // The existing template keeps its shortcut.
            if (t->Shortcut && t->Shortcut->FontTempl == t.get())
                t->Shortcut->FontTempl = nullptr;
            // Reading the duplicate pulled the shortcut over to it, and it is about to be
            // destroyed. Once the link is cleared, this loop finds the template that still refers
            // to the shortcut and enters it there again.
            for (const auto& e : FIntIDs)
                if (e->Shortcut && !e->Shortcut->FontTempl)
                    e->Shortcut->FontTempl = e.get();
            continue;
        }
        global = global || t->IntID() < 0;
        AddFontTempl(t.release(), global, true);
    }
    // Global templates are not part of the project section, so they are stored in the global file
    // right away, once after the whole list has been read.
    if (global)
        SaveGlobal(GlobalPath);
}

QString TFontTemplates::LinkInfos(const QString& Text) const
{
    QString result = Text;
    int32_t pos = 1, len = 0, start = 0;
    QString tag;
    // The reverse of ExportTo: the display name after the prefix is looked up and replaced by the
    // CSS name valid in this list. A name that is not found leaves its tag unchanged.
    while (FindTagInText(result, QStringLiteral("SPAN"), QStringLiteral("class=FontTempl_"), true, pos, len, start, tag)) {
        const QString name = ClassValue(tag, QStringLiteral("class=FontTempl_"));
        if (const TFontTempl* t = GetFontTempl(name))
            ReplaceInTag(result, start, tag, QStringLiteral("FontTempl_") + t->DisplName(), t->CssName(), pos);
    }
    return result;
}

QString TFormatTemplates::ExportTo(TWriter& Writer, const QString& Text) const
{
    QString result = Text;
    int32_t pos = 1, len = 0, start = 0;
    QString tag;
    while (FindTagInText(result, QStringLiteral("P"), QStringLiteral("class=FormTempl"), true, pos, len, start, tag)) {
        // ftUnknown is passed because the tag gives only the CSS name and the format type is not
        // known here.
        const TFormatTempl* t = FindCssName(ClassValue(tag, QStringLiteral("class=")), ftUnknown);
        if (!t)
            continue;
        Writer.WriteBoolean(true);
        t->Write(Writer);
        ReplaceInTag(result, start, tag, t->CssName(), QStringLiteral("FormTempl_") + t->DisplName(), pos);
    }
    Writer.WriteBoolean(false);
    return result;
}

// Returns the template for the last record, whether it was already present or newly added. If
// there was no record, or the last one was refused, the default for FormatType is returned, which
// is null for types not listed in the switch.
TFormatTempl* TFormatTemplates::ImportFrom(TReader& Reader, int FileVersion, const QString& GlobalPath, TFormatType FormatType)
{
    TFormatTempl* last = nullptr;
    bool global = false;
    while (Reader.ReadBoolean()) {
        auto t = std::make_unique<TFormatTempl>(Reader, FileVersion);
        // Name and format type together identify a template, so the same name may exist once for
        // each type.
        if (TFormatTempl* existing = GetFormatTempl(t->DisplName(), t->FormatType())) {
            last = existing;
            continue;
        }
        const bool isGlobal = t->IntID() < 0;
        global = global || isGlobal;
        last = t.get();
        if (AddFormatTempl(t.get(), isGlobal, true))
            t.release();
        else
            last = nullptr;
    }
    if (global)
        SaveGlobal(GlobalPath);
    if (last)
        return last;
    switch (FormatType) {
    case ftMain:
    case ftBanner:
    case ftFooter: return DefaultFormatTempl;
    case ftPopup: return DefaultPopupFormat;
    case ftTooltip: return DefaultTooltipFormat;
    case ftSection: return DefaultSectionFormat;
    default: return nullptr;
    }
}

QString TFormatTemplates::LinkInfos(const QString& Text, TFormatType FormatType) const
{
    QString result = Text;
    int32_t pos = 1, len = 0, start = 0;
    QString tag;
    while (FindTagInText(result, QStringLiteral("P"), QStringLiteral("class=FormTempl_"), true, pos, len, start, tag)) {
        const QString name = ClassValue(tag, QStringLiteral("class=FormTempl_"));
        if (const TFormatTempl* t = GetFormatTempl(name, FormatType))
            ReplaceInTag(result, start, tag, QStringLiteral("FormTempl_") + t->DisplName(), t->CssName(), pos);
    }
    return result;
}

// Adapts text to another format type. Each class that belongs to a known template is either
// redirected to a copy made for CopyTo or removed from its tag.
QString TFormatTemplates::UpdateClasses(const QString& Text, TFormatType CopyTo)
{
    QString result = Text;
    int32_t pos = 1, len = 0, start = 0;
    QString tag;
    while (FindTagInText(result, QStringLiteral("P"), QStringLiteral("class=FormTempl"), true, pos, len, start, tag)) {
        const TFormatTempl* source = FindCssName(ClassValue(tag, QStringLiteral("class=")), ftUnknown);
        if (!source)
            continue;
        QString replacement;
        // A copy is made only for a project template whose name does not yet exist under CopyTo.
        // In the other cases replacement stays empty, and <P class=FormTempl3> becomes <P >.
        if (CopyTo != ftUnknown && source->IntID() > 0 && !GetFormatTempl(source->DisplName(), CopyTo)) {
            auto* copy = new TFormatTempl(*source, CopyTo);
            AddFormatTempl(copy, false, true);
            replacement = QStringLiteral("class=") + copy->CssName();
        }
        ReplaceInTag(result, start, tag, QStringLiteral("class=") + source->CssName(), replacement, pos);
    }
    return result;
}

// ---------------------------------------------------------------- font descriptions

TFontTempl* TFontTemplates::FindOrCreate(const QString& Font)
{
    // The fields are family, size in points, one that is not used, colour and flags, as in
    // "Arial,12,,#FF0000,BOLD ITALIC". QStringList::value returns an empty string for missing
    // fields, so a shorter description such as "Arial,12" leaves colour and flags at their
    // defaults.
    const QStringList fields = Font.split(u',');
    THtmlFontStyles styles;
    SetDefaultFontStyles(styles);
    styles.fsFamily = fields.value(0);
    if (!fields.value(1).isEmpty())
        styles.fsSize = HtmlValueFromNumber(fields.value(1), hvtPoint);
    if (!fields.value(3).isEmpty())
        styles.fsFgColor = fields.value(3);
    const QString flags = fields.value(4).toUpper();
    // PLAIN must come first, because it switches all three attributes off and the later flags
    // switch single ones on again: "PLAIN BOLD" gives bold without italic or underline. Without
    // any flag the defaults stay.
    if (flags.contains(QStringLiteral("PLAIN")))
        styles.fsBold = styles.fsItalic = styles.fsUnderline = tsUnchecked;
    if (flags.contains(QStringLiteral("BOLD")))
        styles.fsBold = tsChecked;
    if (flags.contains(QStringLiteral("ITALIC")))
        styles.fsItalic = tsChecked;
    if (flags.contains(QStringLiteral("UNDERLINE")))
        styles.fsUnderline = tsChecked;
    // Comparing the styles first means that repeated calls with the same description return the
    // same template instead of adding another. In both cases the list keeps ownership of the
    // result.
    for (const auto& t : FIntIDs)
        if (SameFontStyles(t->Styles, styles))
            return t.get();
    auto* created = new TFontTempl;
    created->Styles = styles;
    AddFontTempl(created, false, true);
    return created;
}

} // namespace CssStuff
