/*
 * Opens a help container, checks its options and hands out its members as memory streams. Open
 * closes the former container and clears the values in Main before it tests the new file, so a
 * failed call leaves nothing of the former file behind. ReadOptions then decides the result
 * through FLastError, and the Get methods only build a member name and pass it to ReadMember.
 */
#include "viewer/HelpFile.h"

#include "foundation/Filer.h"
#include "platform/zip/ZipReader.h"
#include "viewer/ViewerGlobals.h"

#include <QtCore/QBuffer>
#include <QtCore/QFileInfo>

THelpFile* HelpFile = nullptr;
int64_t THelpFile::MaxMemberSize = 64 * 1024 * 1024;
int64_t THelpFile::MaxTotalSize = 256 * 1024 * 1024;

namespace {

const QString kMagic = QStringLiteral("@@ZYC@@");
constexpr int kReaderBuffer = 2048;

} // namespace

THelpFile::THelpFile() : FZipFile(std::make_unique<TZipReader>()) {}

THelpFile::~THelpFile() = default;

bool THelpFile::Open(const QString& FileName)
{
    FZipFile->Close();
    FFileVersion = 0;
    Main::ClearHelpFileValues();
    const QFileInfo info(FileName);
    if (FileName.isEmpty() || !info.exists() || !info.isFile()) {
        FLastError = hfeNoFileFound;
        return false;
    }
    // Set before the container is checked, so the name is also known for a file that is then
    // refused.
    Main::HelpFileName = info.fileName();
    // the members together inflate to at most MaxTotalSize, so that the topics read and kept stay
    // within it too
    if (!FZipFile->Open(FileName) || FZipFile->TotalSize() < 0 || FZipFile->TotalSize() > MaxTotalSize) {
        FZipFile->Close();
        FLastError = hfeNoHelpFile;
        return false;
    }
    ReadOptions();
    return FLastError == hfeNoError;
}

void THelpFile::ReadOptions()
{
    // Assume failure first: each early return below then reports hfeNoHelpFile without setting it
    // again.
    FLastError = hfeNoHelpFile;
    const std::unique_ptr<QBuffer> stream = ReadMember(QStringLiteral("Options.data"));
    if (!stream)
        return;
    try {
        TReader reader(stream.get(), kReaderBuffer);
        if (reader.ReadString() != kMagic)
            return;
        FFileVersion = reader.ReadInteger();
        // Version 1 and lower numbers are accepted; 2 gives hfeWrongVers.
        if (FFileVersion > 1) {
            FLastError = hfeWrongVers;
            return;
        }
        // The fields have a fixed order and are read into locals first. If the reader throws
        // halfway, Main keeps its cleared values instead of a mixture.
        QString values[7];
        for (QString& value : values)
            value = reader.ReadString();
        // Read only to step over the field; the second boolean is the one that is kept.
        reader.ReadBoolean();
        const bool browse = reader.ReadBoolean();
        reader.ReadInteger();
        Main::HelpTitle = values[0];
        Main::InfoString2 = values[1];
        Main::InfoString3 = values[2];
        Main::InfoString4 = values[3];
        Main::InfoString5 = values[4];
        Main::InfoString6 = values[5];
        Main::InfoString7 = values[6];
        Main::HasBrowseSequences = browse;
        FLastError = hfeNoError;
    } catch (const std::exception&) {
        FLastError = hfeNoHelpFile;
    }
}

std::unique_ptr<QBuffer> THelpFile::ReadMember(const QString& Name) const
{
    if (!FZipFile->IsOpen())
        return nullptr;
    std::optional<QByteArray> data = FZipFile->Read(Name, MaxMemberSize);
    if (!data)
        return nullptr;
    auto buffer = std::make_unique<QBuffer>();
    // The data must be set before open(), since QBuffer ignores setData on an open buffer.
    buffer->setData(*data);
    if (!buffer->open(QIODevice::ReadOnly))
        return nullptr;
    return buffer;
}

bool THelpFile::HasMember(const QString& Name) const
{
    return FZipFile->IsOpen() && FZipFile->Contains(Name);
}

std::unique_ptr<QBuffer> THelpFile::GetData(const QString& Name) const
{
    return ReadMember(Name + QStringLiteral(".data"));
}

std::unique_ptr<QBuffer> THelpFile::GetImage(const QString& Name) const
{
    return ReadMember(QStringLiteral("images\\") + Name);
}

std::unique_ptr<QBuffer> THelpFile::GetScript(const QString& Name) const
{
    return ReadMember(QStringLiteral("scripts\\") + Name);
}

std::unique_ptr<QBuffer> THelpFile::GetStyle(const QString& Name) const
{
    return ReadMember(QStringLiteral("styles\\") + Name);
}

// Topic 12 is read from "topics\12.html".
QString THelpFile::GetTopic(int32_t TopicNr) const
{
    const std::unique_ptr<QBuffer> stream =
        ReadMember(QStringLiteral("topics\\") + QString::number(TopicNr) + QStringLiteral(".html"));
    return stream ? QString::fromUtf8(stream->data()) : QString();
}
