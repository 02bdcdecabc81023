// Pixel comparisons of two images for the drawing tests.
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

struct TInkComparison
{
    int Ink = 0;    // dark pixels of both images
    int Astray = 0; // dark pixels of one with no dark pixel of the other within one pixel
};

// Ink (grey below threshold) of two images over their common area, each pixel looked up in the other
// within one pixel.
inline TInkComparison CompareInk(const QImage& A, const QImage& B, int Threshold = 128)
{
    const int w = std::min(A.width(), B.width());
    const int h = std::min(A.height(), B.height());
    const QImage a = A.convertToFormat(QImage::Format_Grayscale8);
    const QImage b = B.convertToFormat(QImage::Format_Grayscale8);
    auto dark = [Threshold](const QImage& img, int x, int y) { return img.constScanLine(y)[x] < Threshold; };
    auto near = [&](const QImage& img, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx >= 0 && ny >= 0 && nx < w && ny < h && dark(img, nx, ny))
                    return true;
            }
        return false;
    };
    TInkComparison r;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool da = dark(a, x, y), db = dark(b, x, y);
            r.Ink += int(da) + int(db);
            r.Astray += int(da && !near(b, x, y)) + int(db && !near(a, x, y));
        }
    return r;
}

// The mean difference of grey between two pictures of one size.
inline double MeanGreyDifference(const QImage& A, const QImage& B)
{
    const QImage a = A.convertToFormat(QImage::Format_Grayscale8);
    const QImage b = B.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(int(a.constScanLine(y)[x]) - int(b.constScanLine(y)[x]));
    return sum / (double(a.width()) * a.height());
}
