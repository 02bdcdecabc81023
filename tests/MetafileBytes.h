// Metafiles built byte by byte for the tests: little-endian records, the EMF header at
// 96 dpi and the placeable WMF header.
#pragma once

#include <QtCore/QByteArray>

#include <cmath>
#include <cstdint>
#include <initializer_list>

struct TMetaWriter
{
    QByteArray Out;
    void U32(uint32_t V) { Out.append(reinterpret_cast<const char*>(&V), 4); }
    void U16(uint16_t V) { Out.append(reinterpret_cast<const char*>(&V), 2); }
    // An EMF record: type, size, values.
    void Record(uint32_t Type, std::initializer_list<uint32_t> Values)
    {
        U32(Type);
        U32(uint32_t(8 + 4 * Values.size()));
        for (uint32_t v : Values)
            U32(v);
    }
    // A WMF record: size in words, function, parameters.
    void Word(uint16_t Function, std::initializer_list<uint16_t> Params)
    {
        U32(uint32_t(3 + Params.size()));
        U16(Function);
        for (uint16_t v : Params)
            U16(v);
    }
};

// An EMF of Width x Height pixels at 96 dpi: its header, then Body; Records counts the header too.
inline QByteArray EmfOf(const TMetaWriter& Body, uint32_t Width, uint32_t Height, uint32_t Records,
                        uint16_t Handles = 3)
{
    TMetaWriter head;
    head.U32(1);
    head.U32(88);
    for (uint32_t v : {0u, 0u, Width - 1, Height - 1})
        head.U32(v); // bounds in pixels
    for (double v : {0.0, 0.0, Width * 2540.0 / 96, Height * 2540.0 / 96})
        head.U32(uint32_t(std::lround(v))); // frame in 0.01 mm
    head.U32(0x464D4520);
    head.U32(0x10000);
    head.U32(88 + uint32_t(Body.Out.size()));
    head.U32(Records);
    head.U16(Handles);
    head.U16(0);
    head.U32(0);
    head.U32(0);
    head.U32(0);
    for (uint32_t v : {960u, 960u, 254u, 254u})
        head.U32(v); // 96 dpi
    return head.Out + Body.Out;
}

// A placeable WMF of Width x Height units at 96 units per inch holding Records.
inline QByteArray PlaceableWmfOf(const TMetaWriter& Records, uint16_t Width, uint16_t Height)
{
    TMetaWriter out;
    const uint16_t placeable[] = {0xCDD7, 0x9AC6, 0, 0, 0, Width, Height, 96, 0, 0};
    uint16_t checksum = 0;
    for (uint16_t w : placeable) {
        out.U16(w);
        checksum ^= w;
    }
    out.U16(checksum);
    out.U16(1);
    out.U16(9);
    out.U16(0x0300);
    out.U32(uint32_t(9 + Records.Out.size() / 2));
    out.U16(2);
    out.U32(8);
    out.U16(0);
    return out.Out + Records.Out;
}

// A square EMF of 100 x 100 pixels at 96 dpi, all red: header, brush, null pen, rectangle, end.
inline QByteArray RedSquareEmf()
{
    TMetaWriter body;
    body.Record(39, {1, 0, 0x000000FF, 0});
    body.Record(37, {1});
    body.Record(38, {2, 5, 0, 0, 0});
    body.Record(37, {2});
    body.Record(43, {0, 0, 100, 100});
    body.Record(14, {0, 16, 20});
    return EmfOf(body, 100, 100, 7);
}
