/*
 * Keeps one object as raw bytes with an aspect number and moves it to and from streams, byte
 * arrays and other containers. The byte-array forms run the stream forms over a QBuffer, so both
 * share one layout. Listeners are told after the fields are set, so a callback sees the new state.
 */
#include "platform/ole/OleContainer.h"

#include <QtCore/QBuffer>
#include <QtCore/QIODevice>
#include <QtCore/QtEndian>

void TOleContainer::Changed()
{
    if (OnChanged)
        OnChanged();
}

void TOleContainer::DestroyObject()
{
    if (!Holding())
        return;
    FData.clear();
    FHolding = false;
    FAspect = 1;
    Changed();
}

void TOleContainer::SetData(const QByteArray& Bytes, uint32_t Aspect)
{
    FData = Bytes;
    FAspect = Aspect;
    // With no bytes, this flag alone tells a held object of zero length from an empty container.
    FHolding = true;
    Changed();
}

void TOleContainer::SaveToStream(QIODevice* Stream) const
{
    if (!Stream)
        return;
    unsigned char head[HeaderSize];
    qToLittleEndian<uint32_t>(Signature, head);
    qToLittleEndian<uint32_t>(FAspect, head + 4);
    qToLittleEndian<uint32_t>(uint32_t(FData.size()), head + 8);
    Stream->write(reinterpret_cast<const char*>(head), HeaderSize);
    Stream->write(FData);
}

bool TOleContainer::LoadFromStream(QIODevice* Stream)
{
    // Taken before the reset: a failed load into a container that was already empty then fires no
    // notification.
    const bool was = Holding();
    FData.clear();
    FHolding = false;
    FAspect = 1;
    bool ok = false;
    unsigned char head[HeaderSize];
    if (Stream && Stream->read(reinterpret_cast<char*>(head), HeaderSize) == HeaderSize) {
        const uint32_t aspect = qFromLittleEndian<uint32_t>(head + 4);
        const qint64 count = qFromLittleEndian<uint32_t>(head + 8);
        // A sequential device has no total size to subtract from, so only the bytes that have
        // arrived count as left.
        const qint64 left = Stream->isSequential() ? Stream->bytesAvailable() : Stream->size() - Stream->pos();
        if (count <= left) {
            QByteArray bytes = Stream->read(count);
            if (bytes.size() == count) {
                FData = std::move(bytes);
                FAspect = aspect;
                FHolding = true;
                ok = true;
            }
        }
    }
    if (was || FHolding)
        Changed();
    return ok;
}

QByteArray TOleContainer::SaveToBytes() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    SaveToStream(&buffer);
    return bytes;
}

bool TOleContainer::LoadFromBytes(const QByteArray& Bytes)
{
    QByteArray copy = Bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return LoadFromStream(&buffer);
}

void CopyOleObject(const TOleContainer& Source, TOleContainer& Target)
{
    // Copying an object onto itself would only fire a needless notification.
    if (&Source == &Target)
        return;
    if (Source.Holding())
        Target.SetData(Source.Data(), Source.Aspect());
    else
        Target.DestroyObject();
}
