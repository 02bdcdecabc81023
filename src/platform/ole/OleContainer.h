#pragma once

// Stand-in for an embedded-object container. It keeps an object's bytes exactly as read and
// never interprets them: no object server is started, no verb is run, nothing is pasted.

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <functional>

class QIODevice;

enum TOleState : int32_t
{
    osEmpty,
    osLoaded
};

class TOleContainer
{
public:
    // Stream header: signature, display aspect and byte count, little-endian 32-bit each.
    static constexpr int32_t HeaderSize = 12;
    static constexpr uint32_t Signature = 0x454C4F51; // "QOLE"

    TOleState State() const { return FData.isEmpty() && !FHolding ? osEmpty : osLoaded; }
    bool Holding() const { return State() != osEmpty; }
    // No class is known: the bytes are never interpreted.
    QString OleClassName() const { return {}; }
    // There is no clipboard format for objects here.
    bool CanPaste() const { return false; }
    // There is no insert dialog.
    bool InsertObjectDialog() { return false; }
    void DestroyObject();

    const QByteArray& Data() const { return FData; }
    uint32_t Aspect() const { return FAspect; }
    // Holds Bytes as they are.
    void SetData(const QByteArray& Bytes, uint32_t Aspect = 1);

    // The header, then the bytes.
    void SaveToStream(QIODevice* Stream) const;
    // False, and nothing read beyond the header, when no header fits or its count exceeds what
    // is left in the stream; the container is then empty.
    bool LoadFromStream(QIODevice* Stream);
    // The container's own stream form as bytes, and back.
    QByteArray SaveToBytes() const;
    bool LoadFromBytes(const QByteArray& Bytes);

    // Fired after every change of the held object.
    std::function<void()> OnChanged;

private:
    void Changed();

    QByteArray FData;
    uint32_t FAspect = 1;
    bool FHolding = false;
};

// Source's object into Target, or Target emptied when Source holds none.
void CopyOleObject(const TOleContainer& Source, TOleContainer& Target);
