// Pixel comparison of two 32-bit images for the tests of cached drawing paths.
#pragma once

#include <QtGui/QImage>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

// The largest difference of one channel; 256 for images of different sizes.
inline int MaxChannelDifference(const QImage& A, const QImage& B)
{
    if (A.size() != B.size())
        return 256;
    int most = 0;
    for (int y = 0; y < A.height(); ++y) {
        const auto* a = reinterpret_cast<const uint32_t*>(A.constScanLine(y));
        const auto* b = reinterpret_cast<const uint32_t*>(B.constScanLine(y));
        for (int x = 0; x < A.width(); ++x)
            for (int shift = 0; shift < 32; shift += 8)
                most = std::max(most, std::abs(int((a[x] >> shift) & 0xFF) - int((b[x] >> shift) & 0xFF)));
    }
    return most;
}
