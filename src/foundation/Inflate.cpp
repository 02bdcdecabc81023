/*
 * Unpacks a zlib stream in steps of 16384 bytes, measuring the result as it grows so that Max can
 * stop it early.
 */
#include "foundation/Inflate.h"

#include <zlib.h>

bool InflateCapped(const QByteArray& Data, qsizetype Max, QByteArray& Out)
{
    Out.clear();
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Data.constData()));
    z.avail_in = uInt(Data.size());
    char chunk[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        rc = inflate(&z, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END)
            break;
        Out.append(chunk, qsizetype(sizeof chunk - z.avail_out));
        // Checked after the append, so Out can pass Max by up to one chunk: with Max 100 and 5000
        // bytes inflated, Out holds 5000.
        if (Out.size() > Max) {
            rc = Z_MEM_ERROR;
            break;
        }
        // Input used up with room left in the chunk means inflate has nothing more to give.
        if (rc == Z_OK && z.avail_in == 0 && z.avail_out != 0) {
            rc = Z_DATA_ERROR; // ended early
            break;
        }
    }
    inflateEnd(&z);
    return rc == Z_STREAM_END;
}
