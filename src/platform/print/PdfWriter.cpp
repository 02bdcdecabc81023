/*
 * Turns QPainter calls into a PDF file, written object by object while the pages are drawn.
 * updateState copies the painter's state into the document record; a draw call brings the clip on
 * the page up to date and appends operators to the page buffer, which is packed and written when
 * the page ends. Pictures, gradients and tiles are written at first use and found again by key,
 * while fonts, the resource dictionary and the page tree wait for the finish. Pages are drawn in
 * device pixels, mapped to points by one matrix at their start. The file appears under its name
 * with the final commit.
 */
#include "platform/print/PdfWriter.h"
#include "platform/print/PdfFontSubset.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtCore/QDateTime>
#include <QtCore/QSaveFile>
#include <QtGui/QGlyphRun>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPainterPathStroker>
#include <QtGui/QPixmap>
#include <QtGui/QRawFont>
#include <QtGui/QTextLayout>

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// A number as the page writes it: at most four decimals, integers without a point; then a space.
char* Num(char* p, double v)
{
    // Put as a negated range so that NaN, which fails both comparisons, also becomes 0. The bound
    // keeps the product below well within a long long.
    if (!(v > -1e9 && v < 1e9))
        v = 0;
    // Rounds half away from zero in units of 1/10000. -0.25 gives -2500.5, cut to -2500 and
    // written "-0.25 "; -0.00001 gives -0.6, cut to 0, so no "-0" appears.
    long long k = static_cast<long long>(v * 10000.0 + (v >= 0 ? 0.5 : -0.5));
    if (k < 0) {
        *p++ = '-';
        k = -k;
    }
    // With the range kept above, a number takes at most 17 bytes: a sign, ten digits, a point,
    // four decimals and the space. The buffer sizes of the callers rest on this.
    p = std::to_chars(p, p + 24, k / 10000).ptr;
    if (int f = int(k % 10000)) {
        char digits[4];
        for (int i = 3; i >= 0; --i, f /= 10)
            digits[i] = char('0' + f % 10);
        int n = 4;
        // Stops before running off the array, because f was not 0 and so one of the four digits is
        // not '0'. 2500 keeps "25".
        while (digits[n - 1] == '0')
            --n;
        *p++ = '.';
        std::memcpy(p, digits, size_t(n));
        p += n;
    }
    *p++ = ' ';
    return p;
}

void Num(QByteArray& out, double v)
{
    char buf[40];
    out.append(buf, Num(buf, v) - buf);
}

// Operators gathered on the stack and appended to the page at once.
struct TOps
{
    QByteArray& Out;
    // What waits here is not yet in Out. Appending to Out directly in the meantime would put
    // operators out of order, so such a caller has to flush first or let the object go out of
    // scope.
    char Buf[512];
    char* P = Buf;

    explicit TOps(QByteArray& out) : Out(out) {}
    ~TOps() { Flush(); }
    void Flush()
    {
        Out.append(Buf, P - Buf);
        P = Buf;
    }
    // room for a few more numbers
    void Room()
    {
        // Flushes when fewer than 160 bytes are left. The largest step in a loop, a curve of six
        // numbers, needs a little over 100. N and T check nothing themselves, so a loop has to
        // call Room on each turn.
        if (P > Buf + sizeof Buf - 160)
            Flush();
    }
    TOps& N(double v)
    {
        P = Num(P, v);
        return *this;
    }
    template <size_t K>
    TOps& T(const char (&text)[K])
    {
        // The literal goes without its closing zero byte, which K counts.
        std::memcpy(P, text, K - 1);
        P += K - 1;
        return *this;
    }
};

void Matrix(QByteArray& out, const QTransform& m)
{
    // Qt multiplies row vectors as PDF does, so the six elements go out in this order unchanged.
    // The matrix applies to what follows it, before the one already in force.
    Num(out, m.m11());
    Num(out, m.m12());
    Num(out, m.m21());
    Num(out, m.m22());
    Num(out, m.dx());
    Num(out, m.dy());
    out += "cm\n";
}

// At zlib's fastest level, as the pages are: a print is waited for.
QByteArray Deflated(const QByteArray& data)
{
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    // The buffer has zlib's worst-case size, so one call is enough. An empty result means failure,
    // as even empty data packs to a few bytes; Stream relies on that difference.
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
                  uLong(data.size()), Z_BEST_SPEED) != Z_OK)
        return {};
    out.resize(qsizetype(size));
    return out;
}

QByteArray Ref(int object)
{
    // The generation is always 0, since an object number is never given out twice.
    return QByteArray::number(object) + " 0 R";
}

QByteArray TextString(const QString& text)
{
    // Other text goes as a hex string of UTF-16, high byte first, behind the byte order mark.
    if (text.isEmpty())
        return "()";
    QByteArray hex = "<FEFF";
    // The added 0x10000 keeps leading zeros: 'A' is 0x10041, whose digits after the first are
    // "0041". A character beyond 16 bits goes as its two surrogates, as UTF-16 wants.
    for (const QChar c : text)
        hex += QByteArray::number(c.unicode() | 0x10000, 16).mid(1).toUpper();
    return hex + '>';
}

} // namespace

// The document being written: the file with its object table, the resources already in it, the
// painter's state as last reported, and the state the page's operators have set so far. The last
// two are kept apart so that an operator is written only where they differ.
struct TPdfDocument
{
    // Writes to a temporary file that replaces the target on commit, so a print that fails or is
    // given up leaves an existing file as it was.
    QSaveFile File;
    // Once a write or a compression fails this stays false: nothing more is written and Finish
    // gives the file up.
    bool Ok = false;
    qint64 Offset = 0;
    // The byte offset of each object by its number; 0 stands for one not written. The first five
    // entries are number 0, which PDF keeps for the free list, and 1 to 4 for the catalog, the
    // page tree, the document information and the resources. Pages refer to 2 and 4 long before
    // Finish writes them.
    std::vector<qint64> Offsets{0, 0, 0, 0, 0};
    int Dpi = 600;
    QString Title;
    // The whole sheet and the area within its margins, in points, and that same area in pixels at
    // Dpi. Device coordinates start at the area's corner, not at the sheet's.
    QRect FullPoints, PaintPoints, PaintPixels;
    QByteArray Page;
    std::vector<int> Pages;
    bool PageOpen = false;

    struct TFace
    {
        std::unique_ptr<TPdfFontSubset> Subset;
        // The font's object number, given out at first use and written at the end; 0 for a face
        // that cannot be embedded, whose text is filled as outlines.
        int Object = 0;
    };
    // A face's place here is the number in its /F name. Pages already written use that name, so
    // entries are appended and never moved or removed; the same holds for the lists of images,
    // forms, alphas, shadings, patterns and masks.
    std::vector<TFace> Faces;
    std::unordered_map<QByteArray, int> FaceByKey;
    // The last few faces by pointer, which spares building their key for each run of text. Holding
    // the shared pointer keeps the face alive, so that its address cannot come back as that of
    // another face.
    std::vector<std::pair<std::shared_ptr<const TPdfFaceSource>, int>> Recent;
    std::vector<int> Images;
    // From an image's cache key and the part shown to its place in Images.
    std::map<std::tuple<qint64, int, int, int, int>, int> ImageByKey;
    // Opacities in thousandths; the place of one is the number in its /GA name.
    std::vector<int> Alphas;
    // resources by name: shadings, tiling patterns, soft masks; each object once
    std::vector<int> Shadings, Patterns, Masks;
    // One map serves the three lists, which works because an object number goes into just one of
    // them.
    std::unordered_map<int, int> ResourceAt;
    // objects written once for every use of the same body
    std::unordered_map<QByteArray, int> SharedByBody;
    // pattern cells by the pixels of their tile
    struct TTile
    {
        int Width = 0, Height = 0;
        QByteArray Resources, Content;
    };
    std::unordered_map<QByteArray, TTile> Tiles;
    // From an image's cache key to its key in Tiles, so that the pixels of a brush used again are
    // not hashed again.
    std::unordered_map<qint64, QByteArray> TileKeys;
    // JPEG files carried as they are, by their bytes
    std::unordered_map<QByteArray, int> JpegImages;
    // drawings kept as forms: each under its key, the mapping and clip it was drawn with
    struct TForm
    {
        int Object = 0;
        QTransform Place;
        std::vector<QPainterPath> Clip; // in the coordinates Place maps to the device
        bool ClipOn = false;
        // What EndForm was told about the drawing; BeginForm hands it back with a later use, as 2
        // for true and 3 for false.
        bool Plain = true;
    };
    std::vector<TForm> Forms;
    // A key can have several forms, one for each scale, turn or clip its drawing was met with.
    std::unordered_multimap<quintptr, size_t> FormsByKey;
    // the form being drawn: the page set aside with its state as written
    int FormDepth = 0;
    // True while Page holds a form's stream instead of the page's. FormDepth can be above 0
    // without it, when the drawing goes straight to the page, is left out or is already known.
    bool InForm = false;
    size_t FormAt = 0;
    // The device pixels the form can show in, which bound its /BBox and the pictures drawn for its
    // brushes.
    QRectF FormBox;
    QByteArray PageAside;
    // the page's state as written, set aside while a form is drawn
    struct TPageState
    {
        bool ClipDirty, InClip, AllClipped;
        QRgb FillRgb;
        bool FillKnown;
        int Alpha;
        std::vector<QPainterPath> Written;
        size_t Inner;
        QRgb InnerFillRgb;
        bool InnerFillKnown;
        int InnerAlpha;
    } PageState{};

    // painter state
    QTransform T;
    QPen Pen;
    QBrush Brush;
    QPointF BrushOrigin;
    double Opacity = 1;
    QPainter::RenderHints Hints;
    bool ClipOn = false;
    std::vector<QPainterPath> Clips;
    // page state as written
    bool ClipDirty = true, InClip = false, AllClipped = false;
    // the clips as written; the last Inner of them within a level of their own, entered with the
    // fill state kept beside
    std::vector<QPainterPath> Written;
    // How many clips at the end of Written belong to the inner level. When it is above 0, at least
    // one clip stands before them in the outer level.
    size_t Inner = 0;
    QRgb InnerFillRgb = 0;
    bool InnerFillKnown = false;
    int InnerAlpha = 1000;
    QRgb FillRgb = 0;
    bool FillKnown = false;
    int Alpha = 1000;

    // the pages' packer, kept from page to page
    z_stream Packer{};
    bool PackerReady = false;
    QByteArray Packed;

    TPdfDocument(const QString& fileName) : File(fileName) {}
    ~TPdfDocument()
    {
        if (PackerReady)
            deflateEnd(&Packer);
    }
    // Packs the page into a buffer used again for the next one, so the result holds until the next
    // call. nullptr when zlib fails.
    const QByteArray* PackPage()
    {
        if (!PackerReady) {
            if (deflateInit(&Packer, Z_BEST_SPEED) != Z_OK)
                return nullptr;
            // Set only after a successful deflateInit, as the destructor must end the stream
            // exactly then. Later pages reset it, which keeps zlib's memory.
            PackerReady = true;
        } else if (deflateReset(&Packer) != Z_OK) {
            return nullptr;
        }
        // The bound covers the worst case, so that a single call with Z_FINISH reaches the end of
        // the stream; any other answer counts as a failure.
        Packed.resize(qsizetype(deflateBound(&Packer, uLong(Page.size()))));
        Packer.next_in = reinterpret_cast<Bytef*>(Page.data());
        Packer.avail_in = uInt(Page.size());
        Packer.next_out = reinterpret_cast<Bytef*>(Packed.data());
        Packer.avail_out = uInt(Packed.size());
        if (deflate(&Packer, Z_FINISH) != Z_STREAM_END)
            return nullptr;
        Packed.resize(qsizetype(Packer.total_out));
        return &Packed;
    }

    // Gives out the next object number. The object may be written much later, or not at all, in
    // which case its offset stays 0 and the table lists it as free.
    int Allocate()
    {
        Offsets.push_back(0);
        return int(Offsets.size() - 1);
    }
    void Write(const QByteArray& data)
    {
        if (Ok && File.write(data) != data.size())
            Ok = false;
        // Counts on even after a failure; the offsets then no longer matter, because the file is
        // given up.
        Offset += data.size();
    }
    void Begin(int object)
    {
        // Has to come right before the object's first byte, as the table of offsets points there.
        // Objects cannot be nested: one must end before the next begins.
        Offsets[size_t(object)] = Offset;
        Write(QByteArray::number(object) + " 0 obj\n");
    }
    void Object(int object, const QByteArray& body)
    {
        Begin(object);
        Write(body + "\nendobj\n");
    }
    // Writes an object with a stream. With deflate false the data goes as it is, and a filter it
    // already has must be named in dict, as for a JPEG.
    void Stream(int object, const QByteArray& dict, const QByteArray& data, bool deflate = true)
    {
        const QByteArray packed = deflate ? Deflated(data) : data;
        if (deflate && packed.isEmpty() && !data.isEmpty())
            Ok = false;
        Begin(object);
        // The length counts the data alone; the line break before endstream is not part of it.
        Write("<< " + dict + (deflate ? "/Filter /FlateDecode " : "") + "/Length " +
              QByteArray::number(packed.size()) + " >>\nstream\n");
        Write(packed);
        Write("\nendstream\nendobj\n");
    }

    // An object of body, or of dict and a stream of data, written with its first use.
    int Shared(const QByteArray& body)
    {
        // Equal bodies get one object, so a body has to be complete and final here. References in
        // it are part of the comparison, and since the objects they name are shared too, whole
        // chains of equal gradients fall together.
        if (const auto found = SharedByBody.find(body); found != SharedByBody.end())
            return found->second;
        const int object = Allocate();
        Object(object, body);
        SharedByBody.emplace(body, object);
        return object;
    }
    int SharedStream(const QByteArray& dict, const QByteArray& data)
    {
        // The zero byte keeps the dictionary and the data apart, so that two different splits of
        // the same bytes stay two keys. Bodies given to Shared are plain text without one, so both
        // can use the same map.
        const QByteArray key = dict + '\0' + data;
        if (const auto found = SharedByBody.find(key); found != SharedByBody.end())
            return found->second;
        const int object = Allocate();
        Stream(object, dict, data);
        SharedByBody.emplace(key, object);
        return object;
    }
    // The index of a resource object in its list, added on first use.
    int ResourceIndex(std::vector<int>& list, int object)
    {
        if (const auto found = ResourceAt.find(object); found != ResourceAt.end())
            return found->second;
        list.push_back(object);
        const int index = int(list.size() - 1);
        ResourceAt.emplace(object, index);
        return index;
    }

    // From device pixels to the page's default space, as the page begins.
    QTransform PageSpace() const
    {
        // Turns y over, as PDF counts upwards from the bottom of the sheet. At 600 dpi on a sheet
        // 842 points high with margins of 14, s is 0.12: pixel (0, 0) lands on (14, 828) and pixel
        // (600, 600) on (86, 756).
        const double s = 72.0 / Dpi;
        return QTransform(s, 0, 0, -s, PaintPoints.left(), FullPoints.height() - PaintPoints.top());
    }

    // Where the stream written now has its default space: the page's, or the device pixels of a form.
    QTransform BaseSpace() const { return InForm ? QTransform() : PageSpace(); }

    void StartPage()
    {
        // the page's buffer keeps its room from page to page
        Page.resize(0);
        // After resize(0) the memory stays with the array, and 64 KB at the start spares the first
        // growths.
        Page.reserve(1 << 16);
        // The matrix stands outside every clip level, so leaving those levels does not undo it.
        // Only the state as written is reset here; pen, brush, transform and clips stay, because
        // the painter reports changes alone and knows nothing of the page.
        Matrix(Page, PageSpace());
        PageOpen = true;
        InClip = false;
        ClipDirty = true;
        Written.clear();
        Inner = 0;
        FillKnown = false;
        Alpha = 1000;
    }
    void EndPage()
    {
        // With no page open there is nothing to do, so the call can be repeated.
        if (!PageOpen)
            return;
        // Each level entered with q has to be left again, first the inner one and then the one
        // around all clips.
        if (Inner > 0)
            Page += "Q\n";
        if (InClip)
            Page += "Q\n";
        const int contents = Allocate(), page = Allocate();
        // the pages of a long run go out fast: their operators repeat, the fastest level packs them well
        const QByteArray* packed = PackPage();
        // The page is taken as it is just to have something to go on with; Ok is false by now, so
        // these bytes do not reach the file.
        if (!packed) {
            Ok = false;
            packed = &Page;
        }
        Begin(contents);
        Write("<< /Filter /FlateDecode /Length " + QByteArray::number(packed->size()) + " >>\nstream\n");
        Write(*packed);
        Write("\nendstream\nendobj\n");
        // Every page uses the one resource dictionary, object 4, which can therefore be written
        // when all names are known.
        Object(page, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " +
                         QByteArray::number(double(FullPoints.width()), 'f', 6) + ' ' +
                         QByteArray::number(double(FullPoints.height()), 'f', 6) + "] /Resources 4 0 R /Contents " +
                         Ref(contents) + " >>");
        Pages.push_back(page);
        Page.resize(0);
        PageOpen = false;
    }

    // A form of key drawn with the clip as now and the same turn, scale and mirror as place; none
    // (Forms.size()) when there is none.
    size_t FormFor(quintptr key, const QTransform& place, const std::vector<QPainterPath>& clip) const
    {
        const auto close = [](double a, double b, double tolerance) { return std::abs(a - b) <= tolerance; };
        // The clips compared here are in the drawing's own coordinates. A drawing moved together
        // with its clip therefore matches, while one cut off differently does not.
        const auto [first, last] = FormsByKey.equal_range(key);
        for (auto at = first; at != last; ++at) {
            const TForm& form = Forms[at->second];
            const QTransform& p = form.Place;
            // The tolerance follows the size of the matrix: with elements up to 8 they may differ
            // by 0.000008. The shift is not compared, as a later use makes up for it with its own
            // matrix.
            const double scale = std::max({std::abs(p.m11()), std::abs(p.m12()), std::abs(p.m21()), std::abs(p.m22())});
            if (!close(p.m11(), place.m11(), scale * 1e-6) || !close(p.m12(), place.m12(), scale * 1e-6) ||
                !close(p.m21(), place.m21(), scale * 1e-6) || !close(p.m22(), place.m22(), scale * 1e-6) ||
                form.ClipOn != ClipOn || form.Clip.size() != clip.size())
                continue;
            bool same = true;
            for (size_t i = 0; same && i < clip.size(); ++i) {
                const QPainterPath& a = form.Clip[i];
                const QPainterPath& b = clip[i];
                same = a.elementCount() == b.elementCount() && a.fillRule() == b.fillRule();
                // a thousandth of a coordinate unit apart
                for (int k = 0; same && k < a.elementCount(); ++k)
                    same = a.elementAt(k).type == b.elementAt(k).type && close(a.elementAt(k).x, b.elementAt(k).x, 1e-3) &&
                           close(a.elementAt(k).y, b.elementAt(k).y, 1e-3);
            }
            if (same)
                return at->second;
        }
        return Forms.size();
    }

    // See TPdfPaintEngine::BeginForm.
    int BeginForm(quintptr key, const QTransform& place)
    {
        // The depth is counted before any other test and whatever the answer, so each call needs
        // its EndForm, also after 0, 2 or 3. Without it the depth would stay above 0 and no later
        // drawing would become a form. Within an open form the answer is 1 and the drawing simply
        // goes into that form.
        if (FormDepth++ > 0 || !PageOpen || !place.isInvertible() || place.type() == QTransform::TxProject)
            return 1;
        // Writes the clip on the page first, so that the form's Do stands within it.
        if (!Clip()) {
            // nothing shows: the drawing is left out
            return 0;
        }
        const QTransform back = place.inverted();
        std::vector<QPainterPath> clip;
        if (ClipOn)
            for (const QPainterPath& c : Clips)
                clip.push_back(back.map(c));
        if (const size_t known = FormFor(key, place, clip); known < Forms.size()) {
            const TForm& form = Forms[known];
            Page += "q\n";
            // A form holds the device pixels of its first place. The matrix leads from these back
            // to the drawing's coordinates and on to the new place: first drawn at a shift of
            // (100, 50) and now at (300, 50), it moves the form by (200, 0).
            Matrix(Page, form.Place.inverted() * place);
            Page += "/Fm" + QByteArray::number(qulonglong(known)) + " Do\nQ\n";
            return form.Plain ? 2 : 3;
        }
        TForm form;
        // The number is taken now and the stream written by EndForm, since objects for pictures
        // and patterns may be written in between.
        form.Object = Allocate();
        form.Place = place;
        form.Clip = std::move(clip);
        form.ClipOn = ClipOn;
        FormAt = Forms.size();
        Forms.push_back(std::move(form));
        FormsByKey.emplace(key, FormAt);
        // No matrix is needed here, because the form is about to be drawn in the very pixels of
        // this place.
        Page += "/Fm" + QByteArray::number(qulonglong(FormAt)) + " Do\n";
        // the form's own stream, in the device pixels of this place, its state unknown at the start
        FormBox = QRectF(PaintPixels.translated(-PaintPixels.topLeft()));
        // The box shrinks to what the clips let through; it may become empty, which EndForm
        // handles.
        if (ClipOn)
            for (const QPainterPath& c : Clips)
                FormBox &= c.boundingRect();
        // From here on the same fields describe the form's stream. The page's values have to
        // return unchanged in EndForm, or the page would go on with a colour or clip level it does
        // not have.
        PageState = {ClipDirty,    InClip, AllClipped,   FillRgb,        FillKnown, Alpha, std::move(Written),
                     Inner,        InnerFillRgb, InnerFillKnown, InnerAlpha};
        Written.clear();
        Inner = 0;
        PageAside.swap(Page);
        Page.resize(0);
        InForm = true;
        InClip = false;
        ClipDirty = true;
        FillKnown = false;
        Alpha = -1;
        return 1;
    }

    void EndForm(bool plain)
    {
        // Only the outermost call ends a form, and only if one is being drawn; the others just
        // count down.
        if (FormDepth <= 0 || --FormDepth > 0 || !InForm)
            return;
        // The form's stream has to close its own levels, as q and Q must balance within each
        // stream.
        if (InClip)
            Page += Inner > 0 ? "Q Q\n" : "Q\n";
        QByteArray box;
        // Two pixels are added and the edges rounded outwards, so that soft edges are not cut. An
        // empty box becomes one of a single pixel.
        const QRectF b = FormBox.isValid() ? FormBox.adjusted(-2, -2, 2, 2) : QRectF(0, 0, 1, 1);
        Num(box, std::floor(b.left()));
        Num(box, std::floor(b.top()));
        Num(box, std::ceil(b.right()));
        Num(box, std::ceil(b.bottom()));
        // Page is the form's stream until the swap below, which brings the page's operators back.
        Stream(Forms[FormAt].Object, "/Type /XObject /Subtype /Form /BBox [" + box + "] /Resources 4 0 R ", Page);
        Forms[FormAt].Plain = plain;
        Page.swap(PageAside);
        PageAside = QByteArray();
        InForm = false;
        // the clip may have changed while the form was drawn
        ClipDirty = true;
        InClip = PageState.InClip;
        AllClipped = PageState.AllClipped;
        FillRgb = PageState.FillRgb;
        FillKnown = PageState.FillKnown;
        Alpha = PageState.Alpha;
        Written = std::move(PageState.Written);
        Inner = PageState.Inner;
        InnerFillRgb = PageState.InnerFillRgb;
        InnerFillKnown = PageState.InnerFillKnown;
        InnerAlpha = PageState.InnerAlpha;
    }

    // The clip as the painter has it, written anew with the first paint after a change; false
    // when nothing shows through it. Clips added to those written go in a level of their own,
    // which is left again when the painter is back at those.
    bool Clip()
    {
        // With nothing changed the last answer still holds, and nothing is written.
        if (!ClipDirty)
            return !AllClipped;
        ClipDirty = false;
        // Static because want is a reference and has to stay valid to the end of the call. Clips
        // themselves are kept while clipping is off.
        static const std::vector<QPainterPath> none;
        const std::vector<QPainterPath>& want = ClipOn ? Clips : none;
        // Clips add up by intersection, so one empty path hides everything.
        AllClipped = std::any_of(want.begin(), want.end(), [](const QPainterPath& c) { return c.isEmpty(); });
        const size_t outer = Written.size() - Inner;
        // First case: the outer clips are still wanted and more come after them. With A written
        // and A, B wanted, outer is 1 and a new level with B alone is opened; A is not written
        // again.
        if (InClip && !AllClipped && outer > 0 && want.size() > outer &&
            std::equal(Written.begin(), Written.begin() + std::ptrdiff_t(outer), want.begin())) {
            if (Inner > 0) {
                Page += "Q\n";
                // Q brings back the colour and opacity from before the inner level. The record has
                // to follow, or SetFill would leave out a colour the page no longer has.
                FillRgb = InnerFillRgb;
                FillKnown = InnerFillKnown;
                Alpha = InnerAlpha;
            }
            Written.resize(outer);
            Page += "q\n";
            InnerFillRgb = FillRgb;
            InnerFillKnown = FillKnown;
            InnerAlpha = Alpha;
            for (size_t i = outer; i < want.size(); ++i)
                WriteClip(want[i]);
            Inner = want.size() - outer;
            return true;
        }
        // Second case: the painter is back at the outer clips, so leaving the inner level is
        // enough. After A, B with A wanted again, this is a single Q.
        if (InClip && Inner > 0 && want.size() == outer &&
            std::equal(want.begin(), want.end(), Written.begin())) {
            Page += "Q\n";
            FillRgb = InnerFillRgb;
            FillKnown = InnerFillKnown;
            Alpha = InnerAlpha;
            Written.resize(outer);
            Inner = 0;
            return true;
        }
        if (Inner > 0)
            Page += "Q\n";
        // In any other case all is left and begun anew, since PDF can narrow a clip but widen it
        // only by returning to an earlier state. A level is opened even without clips, so that a
        // first clip later has something to leave.
        Page += InClip ? "Q q\n" : "q\n";
        InClip = true;
        Inner = 0;
        // The colour set within the level just left is gone with it.
        FillKnown = false;
        Alpha = 1000;
        Written.clear();
        // Leaves the new level open and without a path. The callers draw nothing until the clip
        // changes again.
        if (AllClipped)
            return false;
        // the last of several in a level of its own: the painter takes an added clip back again
        for (size_t i = 0; i < want.size(); ++i) {
            if (i > 0 && i + 1 == want.size()) {
                Page += "q\n";
                InnerFillRgb = FillRgb;
                InnerFillKnown = FillKnown;
                InnerAlpha = Alpha;
                Inner = 1;
            }
            WriteClip(want[i]);
        }
        return true;
    }
    void WriteClip(const QPainterPath& c)
    {
        // The path is in device pixels already, so the painter's transform must not be applied.
        // The n after W ends the path without painting it.
        Path(c);
        Page += c.fillRule() == Qt::WindingFill ? "W n\n" : "W* n\n";
        Written.push_back(c);
    }
    void SetAlpha(double a)
    {
        // Rounded to thousandths, so that opacities no one can tell apart share an entry: 0.5 and
        // 0.5004 both give 500. The same number is what Alpha holds for the state on the page.
        const int key = int(std::lround(std::clamp(a, 0.0, 1.0) * 1000));
        if (key == Alpha)
            return;
        auto at = std::find(Alphas.begin(), Alphas.end(), key);
        if (at == Alphas.end())
            at = Alphas.insert(Alphas.end(), key);
        // One entry sets the opacity of fills and strokes together. A caller within q and Q has to
        // put Alpha back after the Q, which undoes this operator.
        Page += "/GA" + QByteArray::number(at - Alphas.begin()) + " gs\n";
        Alpha = key;
    }
    void SetFill(const QColor& color)
    {
        // The colour is compared without its alpha, which goes into the opacity below together
        // with the painter's own.
        const QRgb rgb = color.rgb() & 0xFFFFFF;
        if (!FillKnown || rgb != FillRgb) {
            Num(Page, qRed(rgb) / 255.0);
            Num(Page, qGreen(rgb) / 255.0);
            Num(Page, qBlue(rgb) / 255.0);
            Page += "rg\n";
            FillRgb = rgb;
            FillKnown = true;
        }
        SetAlpha(color.alphaF() * Opacity);
    }
    // Writes the path in the coordinates it has; a caller that wants the transform applied maps it
    // before.
    void Path(const QPainterPath& p)
    {
        const int n = p.elementCount();
        QPointF start;
        // Gathers its own operators, so operators a caller still holds back have to be flushed
        // before this call.
        TOps ops(Page);
        for (int i = 0; i < n; ++i) {
            ops.Room();
            const QPainterPath::Element& e = p.elementAt(i);
            if (e.isMoveTo()) {
                // QPainterPath does not mark a closed part; it just ends where it began. Such a
                // part gets an h, without which a stroke would show two caps there instead of a
                // corner. The test at the end does the same for the last part.
                if (i > 0 && p.elementAt(i - 1).x == start.x() && p.elementAt(i - 1).y == start.y())
                    ops.T("h\n");
                start = QPointF(e.x, e.y);
                ops.N(e.x).N(e.y).T("m\n");
            } else if (e.isLineTo()) {
                // A curve takes three elements, two control points and the end, so the two after
                // this one are skipped below. One without them is left out.
                ops.N(e.x).N(e.y).T("l\n");
            } else if (e.isCurveTo() && i + 2 < n) {
                for (int k = 0; k < 3; ++k)
                    ops.N(p.elementAt(i + k).x).N(p.elementAt(i + k).y);
                ops.T("c\n");
                i += 2;
            }
        }
        if (n > 1 && p.elementAt(n - 1).x == start.x() && p.elementAt(n - 1).y == start.y())
            ops.T("h\n");
    }

    // A stroke of the painter's path with a pen of one colour as the page's own stroke, its dashes
    // as the pen's; false for pens it does not take (cosmetic, other brushes).
    bool Stroke(const QPainterPath& path, const QPen& pen)
    {
        const double width = pen.widthF();
        // The width test is negated so that NaN is refused too. A false answer comes before
        // anything is written, so the caller can still fill the outline instead.
        if (pen.isCosmetic() || pen.brush().style() != Qt::SolidPattern || !(width > 0 && width < 1e9) ||
            T.type() > QTransform::TxShear)
            return false;
        const QColor colour = pen.color();
        // Nothing to draw counts as done; false would send the caller on to build an outline.
        if (colour.alpha() == 0)
            return true;
        // a transform that keeps angles goes into the numbers, any other around the stroke
        const bool turn = std::abs(T.m11() - T.m22()) <= 1e-9 * (std::abs(T.m11()) + std::abs(T.m12())) &&
                          std::abs(T.m12() + T.m21()) <= 1e-9 * (std::abs(T.m11()) + std::abs(T.m12()));
        // A turn with equal scaling makes lines wider by this factor alone: at scale 2 a pen of 3
        // becomes 6 and the path is mapped. A scale of (2, 1) makes a line's width depend on its
        // direction, so there the transform goes to the page. Mirrored transforms take that way
        // too.
        const double scale = turn ? std::hypot(T.m11(), T.m12()) : 1;
        // Set before the q below, so that it outlasts the Q and Alpha stays true.
        SetAlpha(colour.alphaF() * Opacity);
        if (!turn) {
            Page += "q\n";
            Matrix(Page, T);
        }
        const double w = width * scale;
        TOps ops(Page);
        ops.N(w).T("w ");
        ops.T(pen.capStyle() == Qt::RoundCap ? "1 J " : pen.capStyle() == Qt::SquareCap ? "2 J " : "0 J ");
        if (pen.joinStyle() == Qt::RoundJoin) {
            ops.T("1 j ");
        } else if (pen.joinStyle() == Qt::BevelJoin) {
            ops.T("2 j ");
        } else {
            // the painter measures the limit from the corner in whole widths
            ops.T("0 j ").N(std::max(1.0, 2 * pen.miterLimit())).T("M ");
        }
        // Qt gives dashes in pen widths, hence the factor w further down. An empty list becomes []
        // with phase 0, a solid line.
        QList<qreal> dashes = pen.style() == Qt::SolidLine ? QList<qreal>() : pen.dashPattern();
        double period = 0;
        for (qreal d : dashes)
            period += d > 0 ? d : 0;
        // A pattern without a positive length cannot be drawn as dashes and becomes a solid line,
        // as does one of more than 64 entries. It also makes sure that fmod below never divides by
        // 0.
        if (!(period > 0 && period < 1e9) || dashes.size() > 64)
            dashes.clear();
        ops.T("[");
        for (qreal d : dashes) {
            ops.Room();
            ops.N(std::max(0.0, double(d)) * w);
        }
        // The phase is brought into one period and made positive. With dashes 4, 2 and an offset
        // of -1 it is 5; a pen of width 3 then writes [12 6] 15 d.
        double phase = dashes.isEmpty() ? 0 : std::fmod(pen.dashOffset(), period);
        if (phase < 0)
            phase += period;
        ops.T("] ").N(phase * w).T("d ");
        const QRgb rgb = colour.rgb();
        ops.N(qRed(rgb) / 255.0).N(qGreen(rgb) / 255.0).N(qBlue(rgb) / 255.0).T("RG\n");
        // Path writes to Page through a buffer of its own, so these operators have to be there
        // first.
        ops.Flush();
        Path(turn ? T.map(path) : path);
        Page += "S\n";
        if (!turn)
            Page += "Q\n";
        return true;
    }

    // A fill of the painter's path, in its coordinates, with a brush.
    void Fill(const QPainterPath& path, const QBrush& brush)
    {
        // An invisible brush ends here, so that neither a path nor a colour is written for it.
        if (brush.style() == Qt::NoBrush || (brush.style() == Qt::SolidPattern && brush.color().alpha() == 0))
            return;
        if (brush.style() == Qt::SolidPattern) {
            SetFill(brush.color());
            Path(T.isIdentity() ? path : T.map(path));
            Page += path.fillRule() == Qt::WindingFill ? "f\n" : "f*\n";
            return;
        }
        // Both calls refuse before they write to the page, so a false answer leads on to the
        // picture below.
        if (brush.style() == Qt::LinearGradientPattern && Shading(path, brush))
            return;
        if (brush.style() == Qt::TexturePattern && Tiling(path, brush))
            return;
        // other brushes go as the picture they paint at the page's resolution
        QRectF bounds = T.map(path).boundingRect() & (InForm ? FormBox : QRectF(PaintPixels.translated(-PaintPixels.topLeft())));
        if (ClipOn)
            for (const QPainterPath& c : Clips)
                bounds &= c.boundingRect();
        const QRect r = bounds.toAlignedRect();
        if (r.isEmpty())
            return;
        // The picture covers just the visible pixels: the path's bounds, cut to the paint area or
        // form and to each clip. A path far larger than the page therefore costs no more than the
        // page.
        QImage image(r.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(0);
        {
            // Painted in a block of its own so that the painter is done with the image before it
            // is read.
            QPainter p(&image);
            p.setRenderHints(Hints);
            // The transform is applied to the path first and the shift second, which puts the
            // device pixel r.topLeft() at the picture's corner.
            p.translate(-r.topLeft());
            p.setTransform(T, true);
            p.setBrushOrigin(BrushOrigin);
            // The opacity goes into the pixels here, so the picture is placed with opacity 1;
            // otherwise it would count twice.
            p.setOpacity(Opacity);
            p.setPen(Qt::NoPen);
            p.setBrush(brush);
            p.drawPath(path);
        }
        Picture(QRectF(r), image, QTransform(), 1);
    }

    // A texture brush as a tiling pattern: its tile once per file, one pattern for each place of it.
    bool Tiling(const QPainterPath& path, const QBrush& brush)
    {
        const QImage tile = brush.textureImage();
        // A false answer sends the brush to Fill's picture of the painted area.
        if (tile.isNull() || tile.width() > 4096 || tile.height() > 4096)
            return false;
        const TTile& t = TileOf(tile);
        // A pattern's matrix starts from the default space of the page or form and ignores the
        // matrix written at its start. BaseSpace therefore has to be included, although paths go
        // without it.
        const QTransform cell =
            brush.transform() * QTransform::fromTranslate(BrushOrigin.x(), BrushOrigin.y()) * T * BaseSpace();
        if (!cell.isInvertible() || cell.type() == QTransform::TxProject)
            return false;
        QByteArray matrix;
        for (const double v : {cell.m11(), cell.m12(), cell.m21(), cell.m22(), cell.dx(), cell.dy()})
            Num(matrix, v);
        const QByteArray w = QByteArray::number(t.Width), h = QByteArray::number(t.Height);
        // The matrix is part of the shared key: the same texture at another origin or scale is a
        // new, small pattern that refers to the same tile picture.
        const int object = SharedStream("/Type /Pattern /PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 " + w +
                                            ' ' + h + "] /XStep " + w + " /YStep " + h + " /Matrix [" + matrix +
                                            "] /Resources " + t.Resources + ' ',
                                        t.Content);
        const int index = ResourceIndex(Patterns, object);
        SetAlpha(Opacity);
        Page += "/Pattern cs /P" + QByteArray::number(index) + " scn\n";
        // The fill colour is now a pattern, so the next plain fill has to write its colour even if
        // it equals FillRgb.
        FillKnown = false;
        Path(T.isIdentity() ? path : T.map(path));
        Page += path.fillRule() == Qt::WindingFill ? "f\n" : "f*\n";
        return true;
    }

    // The cell of a tile: its picture, lossless, once per distinct tile. (Renderers place a
    // picture's pixels in a cell exactly, rectangles of a cell's own less so.)
    const TTile& TileOf(const QImage& tile)
    {
        QByteArray key;
        if (const auto known = TileKeys.find(tile.cacheKey()); known != TileKeys.end()) {
            key = known->second;
        } else {
            // One pixel format for all, so that equal pictures stored differently get the same
            // key.
            const QImage pixels = tile.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            const QByteArrayView bits(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes());
            // Size and two hashes with different seeds stand for the pixels, which are not kept or
            // compared.
            key = QByteArray::number(pixels.width()) + 'x' + QByteArray::number(pixels.height()) + ':' +
                  QByteArray::number(qulonglong(qHash(bits, 1))) + ':' +
                  QByteArray::number(qulonglong(qHash(bits, 0x9E3779B9u)));
            TileKeys.emplace(tile.cacheKey(), key);
        }
        if (const auto found = Tiles.find(key); found != Tiles.end())
            return found->second;
        // The reference returned stays valid while tiles are added, as an unordered_map does not
        // move its elements.
        TTile cell;
        cell.Width = tile.width();
        cell.Height = tile.height();
        cell.Resources = Ref(Shared("<< /XObject << /I0 " + Ref(ImageStream(tile)) + " >> >>"));
        const QByteArray w = QByteArray::number(cell.Width), h = QByteArray::number(cell.Height);
        // A PDF picture fills a unit square with its first row at the top, y upwards, while the
        // cell counts downwards. For a tile 8 high, the minus sign and the shift by 8 put the
        // first row at y 0. The name /I0 is the cell's own and not one of the page's.
        cell.Content = w + " 0 0 -" + h + " 0 " + h + " cm /I0 Do\n";
        return Tiles.emplace(key, std::move(cell)).first->second;
    }

    // The function of t over the stops, one channel (alpha) or three (colour), repeated or mirrored
    // over [low, high] for spreads other than padding.
    QByteArray GradientFunction(const QGradientStops& stops, bool alpha, QGradient::Spread spread, double low,
                                double high)
    {
        const auto colour = [alpha](const QColor& c) {
            QByteArray out = "[";
            if (alpha) {
                Num(out, c.alphaF());
            } else {
                Num(out, c.redF());
                Num(out, c.greenF());
                Num(out, c.blueF());
            }
            // Takes off the space that Num leaves after the last number.
            out.chop(1);
            return out + ']';
        };
        QByteArray functions, bounds, encode;
        int pieces = 0;
        for (qsizetype i = 0; i + 1 < stops.size(); ++i) {
            // Two stops at one position make a sudden change and no piece of their own. Stops at
            // 0, 0.5, 0.5 and 1 give two pieces with the bound 0.5, each with its own colours
            // there.
            if (stops[i + 1].first <= stops[i].first)
                continue;
            // Only the starts of the second and later pieces are bounds; the outer ends come from
            // the domain.
            if (pieces++)
                Num(bounds, stops[i].first);
            functions += "<< /FunctionType 2 /Domain [0 1] /C0 " + colour(stops[i].second) + " /C1 " +
                         colour(stops[i + 1].second) + " /N 1 >>\n";
            encode += "0 1 ";
        }
        // Without any piece the last stop's colour holds throughout.
        if (!pieces)
            functions = "<< /FunctionType 2 /Domain [0 1] /C0 " + colour(stops.last().second) + " /C1 " +
                        colour(stops.last().second) + " /N 1 >>\n";
        const int period = Shared(pieces > 1 ? "<< /FunctionType 3 /Domain [0 1] /Functions [\n" + functions +
                                                   "] /Bounds [" + bounds + "] /Encode [" + encode + "] >>"
                                             : functions);
        if (spread == QGradient::PadSpread)
            return Ref(period);
        QByteArray all, cuts, ways;
        // Each whole number k starts one more period, so low and high have to be whole. With low
        // -1 and high 2 there are three periods, cut at 0 and 1.
        for (double k = low; k < high; ++k) {
            all += Ref(period) + ' ';
            if (k > low)
                Num(cuts, k);
            // A reflected gradient runs backwards in the odd periods, counted from 0 in both
            // directions: for -1, 0 and 1 the ways are 1 0, 0 1 and 1 0.
            const bool mirrored = spread == QGradient::ReflectSpread && std::fmod(std::abs(k), 2) == 1;
            ways += mirrored ? "1 0 " : "0 1 ";
        }
        QByteArray domain;
        Num(domain, low);
        Num(domain, high);
        return Ref(Shared("<< /FunctionType 3 /Domain [" + domain + "] /Functions [" + all + "] /Bounds [" + cuts +
                          "] /Encode [" + ways + "] >>"));
    }

    // A linear gradient as an axial shading over the path, its stops' transparency as a soft mask
    // of the same shading in grey. The shading lies along the gradient's own axis, so that labels
    // that show one gradient share its objects.
    bool Shading(const QPainterPath& path, const QBrush& brush)
    {
        const auto* g = static_cast<const QLinearGradient*>(brush.gradient());
        if (!g || g->coordinateMode() != QGradient::LogicalMode || g->stops().isEmpty())
            return false;
        QGradientStops stops = g->stops();
        bool translucent = false;
        for (const QGradientStop& stop : stops)
            translucent = translucent || stop.second.alpha() != 255;
        const QPointF a = g->start(), d = g->finalStop() - g->start();
        // A gradient without length has no axis to build on; the negated test refuses NaN as well.
        if (!(d.x() * d.x() + d.y() * d.y() > 0))
            return false;
        // (u, v): u along the axis from start (0) to the final stop (1), v across it
        const QTransform axis = QTransform(d.x(), d.y(), -d.y(), d.x(), a.x(), a.y()) * brush.transform() * T;
        bool invertible = false;
        const QTransform back = axis.inverted(&invertible);
        if (!invertible || axis.type() == QTransform::TxProject)
            return false;
        const QPainterPath mapped = T.isIdentity() ? path : T.map(path);
        // How far the shape reaches along and across the axis, which decides the number of periods
        // and the size of the mask.
        const QRectF area = back.mapRect(mapped.boundingRect());
        // A shape without width or height passes.
        if (!area.isValid() && !(area.width() >= 0 && area.height() >= 0))
            return false;
        // the periods the area spans
        double low = 0, high = 1;
        if (g->spread() != QGradient::PadSpread) {
            // Rounded outwards to whole periods: a shape from -0.4 to 2.3 gets -1 to 3, four of
            // them. More than 256 are left to Fill's picture, which keeps the function small.
            low = std::floor(area.left());
            high = std::ceil(area.right());
            if (!(high - low <= 256))
                return false;
            high = std::max(high, low + 1);
        }
        // The function has to cover 0 to 1 entirely. Stops at 0.2 and 0.7 get copies at 0 and 1,
        // which hold the end colours as Qt does.
        if (stops.first().first > 0)
            stops.prepend({0, stops.first().second});
        if (stops.last().first < 1)
            stops.append({1, stops.last().second});
        QByteArray coords, domain;
        // The axis lies from (low, 0) to (high, 0) with the domain low to high, so the function's
        // input is u itself. Where the gradient lies on the page is not part of the object, but of
        // the matrix written with each use.
        Num(coords, low);
        coords += "0 ";
        Num(coords, high);
        coords += '0';
        Num(domain, low);
        Num(domain, high);
        const QByteArray extent = "/Coords [" + coords + "] /Domain [" + domain + "] /Function ";
        const int shading = ResourceIndex(
            Shadings, Shared("<< /ShadingType 2 /ColorSpace /DeviceRGB " + extent +
                             GradientFunction(stops, false, g->spread(), low, high) + " /Extend [true true] >>"));
        int mask = -1;
        if (translucent) {
            // The same shading with the alpha as its grey: as a luminosity mask, white shows in
            // full and black not at all.
            const int grey = Shared("<< /ShadingType 2 /ColorSpace /DeviceGray " + extent +
                                    GradientFunction(stops, true, g->spread(), low, high) + " /Extend [true true] >>");
            // the area on a grid of 1/64 of the axis, so that a gradient moved keeps its mask
            QByteArray box;
            // Rounded outwards, so that the box still covers the shape. Outside of it the mask is
            // black and would hide what lies there.
            Num(box, std::floor(area.left() * 64) / 64);
            Num(box, std::floor(area.top() * 64) / 64);
            Num(box, std::ceil(area.right() * 64) / 64);
            Num(box, std::ceil(area.bottom() * 64) / 64);
            const int form = SharedStream("/Type /XObject /Subtype /Form /BBox [" + box +
                                              "] /Group << /S /Transparency /CS /DeviceGray >> /Resources << /Shading "
                                              "<< /S0 " +
                                              Ref(grey) + " >> >> ",
                                          "/S0 sh\n");
            mask = ResourceIndex(
                Masks, Shared("<< /Type /ExtGState /SMask << /Type /Mask /S /Luminosity /G " + Ref(form) + " >> >>"));
        }
        const int alpha = Alpha;
        // The shape becomes a clip and the shading is poured into it. The path is in device pixels
        // and has to come before the axis matrix.
        Page += "q\n";
        Path(mapped);
        Page += path.fillRule() == Qt::WindingFill ? "W n\n" : "W* n\n";
        SetAlpha(Opacity);
        Matrix(Page, axis);
        // A mask takes its coordinates from the matrix in force when it is set, so this has to
        // follow the axis matrix. The Q ends the mask together with the clip.
        if (mask >= 0)
            Page += "/SM" + QByteArray::number(mask) + " gs\n";
        Page += "/Sh" + QByteArray::number(shading) + " sh\nQ\n";
        // The Q has undone the opacity set inside, so the record returns to the one before.
        Alpha = alpha;
        return true;
    }

    // Gives the number in the picture's /Im name, not its object number, and writes the object at
    // first use.
    int ImageObject(const QImage& source, const QRect& part)
    {
        const auto key = std::make_tuple(source.cacheKey(), part.x(), part.y(), part.width(), part.height());
        if (const auto found = ImageByKey.find(key); found != ImageByKey.end())
            return found->second;
        int object = 0;
        // A JPEG can be carried over only as a whole; a part of one is copied out as pixels.
        if (part == source.rect())
            object = JpegObject(source);
        if (!object)
            object = ImageStream(part == source.rect() ? source : source.copy(part));
        Images.push_back(object);
        const int index = int(Images.size() - 1);
        // Two images decoded from one JPEG get two names here but share the object.
        ImageByKey.emplace(key, index);
        return index;
    }

    // A JPEG file the pixels were decoded from, unchanged, once per file; 0 for other pixels.
    int JpegObject(const QImage& pixels)
    {
        const QByteArray jpeg = gdip::JpegSourceOf(pixels);
        // 0 can stand for none, because Allocate never gives it out.
        if (jpeg.isEmpty())
            return 0;
        if (const auto found = JpegImages.find(jpeg); found != JpegImages.end())
            return found->second;
        const bool grey = gdip::JpegComponents(jpeg) == 1;
        const int object = Allocate();
        // Not deflated again: DCTDecode in the dictionary already names the coding of these bytes.
        Stream(object,
               "/Type /XObject /Subtype /Image /Width " + QByteArray::number(pixels.width()) + " /Height " +
                   QByteArray::number(pixels.height()) + " /BitsPerComponent 8 /ColorSpace " +
                   (grey ? "/DeviceGray" : "/DeviceRGB") + " /Filter /DCTDecode ",
               jpeg, false);
        JpegImages.emplace(jpeg, object);
        return object;
    }

    // An image object of the pixels, lossless, their alpha as a soft mask.
    int ImageStream(const QImage& pixels)
    {
        // Both formats give 32 bits a pixel, with colours not multiplied by alpha, as a PDF
        // picture with a soft mask expects them.
        const QImage image =
            pixels.convertToFormat(pixels.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        const int w = image.width(), h = image.height();
        bool alpha = false, gray = true;
        // Ends early once transparency and a colour have both been found, as more pixels cannot
        // change either answer.
        for (int y = 0; y < h && (!alpha || gray); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                alpha = alpha || qAlpha(line[x]) != 255;
                gray = gray && qRed(line[x]) == qGreen(line[x]) && qGreen(line[x]) == qBlue(line[x]);
            }
        }
        // Rows follow each other without padding, unlike QImage's own. A picture of 100 by 50
        // takes 5000 bytes in grey and 15000 in colour. The factor is widened first so that large
        // pictures do not overflow an int.
        QByteArray colours(qsizetype(w) * h * (gray ? 1 : 3), Qt::Uninitialized), alphas;
        if (alpha)
            alphas.resize(qsizetype(w) * h);
        char* c = colours.data();
        for (int y = 0; y < h; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                *c++ = char(qRed(line[x]));
                if (!gray) {
                    *c++ = char(qGreen(line[x]));
                    *c++ = char(qBlue(line[x]));
                }
                if (alpha)
                    alphas[qsizetype(y) * w + x] = char(qAlpha(line[x]));
            }
        }
        const QByteArray size = "/Width " + QByteArray::number(w) + " /Height " + QByteArray::number(h) +
                                " /BitsPerComponent 8 ";
        int mask = 0;
        if (alpha) {
            // The mask is written completely before the picture that refers to it, since objects
            // cannot be nested.
            mask = Allocate();
            Stream(mask, "/Type /XObject /Subtype /Image " + size + "/ColorSpace /DeviceGray ", alphas);
        }
        const int object = Allocate();
        Stream(object,
               "/Type /XObject /Subtype /Image " + size + (gray ? "/ColorSpace /DeviceGray " : "/ColorSpace /DeviceRGB ") +
                   (mask ? "/SMask " + Ref(mask) + ' ' : QByteArray()),
               colours);
        return object;
    }

    // A picture over the rectangle r of the coordinates that transform maps to the device.
    void Picture(const QRectF& r, const QImage& image, const QTransform& transform, double opacity,
                 const QRect& part = QRect())
    {
        if (image.isNull() || r.isEmpty())
            return;
        // No part means the whole picture. A part reaching over the edge is cut to the picture,
        // yet still fills all of r.
        const QRect from = part.isNull() ? image.rect() : part & image.rect();
        if (from.isEmpty())
            return;
        const int index = ImageObject(image, from);
        const int alpha = Alpha;
        Page += "q\n";
        SetAlpha(opacity);
        // Puts the unit square of a PDF picture over r with the first row at r's top, since y runs
        // downwards here: the square's upper edge, y 1, lands on r.y().
        Matrix(Page, QTransform(r.width(), 0, 0, -r.height(), r.x(), r.y() + r.height()) * transform);
        Page += "/Im" + QByteArray::number(index) + " Do\nQ\n";
        // The opacity was set between q and Q and is gone again.
        Alpha = alpha;
    }

    int FaceOf(const std::shared_ptr<const TPdfFaceSource>& source)
    {
        for (const auto& [face, index] : Recent)
            if (face == source)
                return index;
        // The same face can come as different objects, so those not found by pointer are told
        // apart by their key.
        const QByteArray key = TPdfFontSubset::KeyOf(*source);
        int index;
        if (const auto found = FaceByKey.find(key); found != FaceByKey.end()) {
            index = found->second;
        } else {
            TFace face;
            face.Subset = std::make_unique<TPdfFontSubset>(source);
            // The number is needed by nothing on the page, which uses /F names; it tells
            // DrawGlyphs that the face can be embedded.
            if (face.Subset->Valid())
                face.Object = Allocate();
            Faces.push_back(std::move(face));
            index = int(Faces.size() - 1);
            FaceByKey.emplace(key, index);
        }
        // Drops the entry added first. FaceByKey still knows its face.
        if (Recent.size() >= 8)
            Recent.erase(Recent.begin());
        Recent.emplace_back(source, index);
        return index;
    }

    // Comes after the last page, because only then is it known which glyphs each font has to
    // contain.
    void WriteFonts(QByteArray& names)
    {
        for (size_t i = 0; i < Faces.size(); ++i) {
            TPdfFontSubset& s = *Faces[i].Subset;
            if (!Faces[i].Object)
                continue;
            const QByteArray name = '/' + s.Tag() + '+' + s.PostScriptName();
            // widths and characters of the glyphs shown, before the program adds the parts of composites
            const QByteArray widths = s.Widths(), characters = s.ToUnicode();
            const QByteArray program = s.Program();
            const int file = Allocate(), descriptor = Allocate(), cid = Allocate(), map = Allocate();
            // /Length1 is the size of the font program before compression, which a TrueType
            // program has to state.
            Stream(file, "/Length1 " + QByteArray::number(program.size()) + ' ', program);
            Object(descriptor, "<< /Type /FontDescriptor /FontName " + name + '\n' + s.Descriptor() +
                                   "/FontFile2 " + Ref(file) + " >>");
            // With the identity map here and Identity-H below, the two-byte codes in the page's
            // strings are the glyph numbers themselves. The font program has to keep those numbers
            // for this to work.
            Object(cid, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont " + name +
                            "\n/CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                            "\n/FontDescriptor " +
                            Ref(descriptor) + " /CIDToGIDMap /Identity\n/W " + widths + " >>");
            Stream(map, {}, characters, false);
            Object(Faces[i].Object, "<< /Type /Font /Subtype /Type0 /BaseFont " + name +
                                        " /Encoding /Identity-H /DescendantFonts [" + Ref(cid) +
                                        "] /ToUnicode " + Ref(map) + " >>");
            names += "/F" + QByteArray::number(qulonglong(i)) + ' ' + Ref(Faces[i].Object) + '\n';
        }
    }

    bool Finish()
    {
        // Writes the last page, which no NewPage has ended, before the resource lists are read.
        EndPage();
        QByteArray fonts, images, states;
        WriteFonts(fonts);
        for (size_t i = 0; i < Images.size(); ++i)
            images += "/Im" + QByteArray::number(qulonglong(i)) + ' ' + Ref(Images[i]) + '\n';
        for (size_t i = 0; i < Forms.size(); ++i)
            images += "/Fm" + QByteArray::number(qulonglong(i)) + ' ' + Ref(Forms[i].Object) + '\n';
        for (size_t i = 0; i < Alphas.size(); ++i) {
            QByteArray a;
            // Num leaves a space after the number, which parts it from the key that follows.
            Num(a, Alphas[i] / 1000.0);
            states += "/GA" + QByteArray::number(qulonglong(i)) + " << /ca " + a + "/CA " + a + ">>\n";
        }
        const auto names = [](const char* prefix, const std::vector<int>& objects) {
            QByteArray out;
            for (size_t i = 0; i < objects.size(); ++i)
                out += prefix + QByteArray::number(qulonglong(i)) + ' ' + Ref(objects[i]) + '\n';
            return out;
        };
        states += names("/SM", Masks);
        // Everything named on any page is listed here. Pictures and forms share one dictionary and
        // are kept apart by /Im and /Fm, as opacities and masks are by /GA and /SM.
        Object(4, "<< /ProcSet [/PDF /Text /ImageB /ImageC]\n/Font <<\n" + fonts + ">>\n/XObject <<\n" + images +
                      ">>\n/ExtGState <<\n" + states + ">>\n/Shading <<\n" + names("/Sh", Shadings) +
                      ">>\n/Pattern <<\n" + names("/P", Patterns) + ">> >>");
        QByteArray kids;
        for (const int page : Pages)
            kids += Ref(page) + '\n';
        Object(2, "<< /Type /Pages /Kids [\n" + kids + "] /Count " + QByteArray::number(qulonglong(Pages.size())) +
                      " >>");
        Object(1, "<< /Type /Catalog /Pages 2 0 R >>");
        Object(3, "<< /Title " + TextString(Title) + " /Producer (Qor5 " QOR_VERSION ") /Creator (Qor5_Main " QOR_VERSION
                  ") /CreationDate (D:" +
                      QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddhhmmss")).toLatin1() +
                      "Z) >>");
        // No object may be allocated or written from here on, as the table is built from Offsets
        // as they stand.
        const qint64 xref = Offset;
        QByteArray table = "xref\n0 " + QByteArray::number(qulonglong(Offsets.size())) + "\n0000000000 65535 f \n";
        char entry[32];
        // Each entry has to be exactly 20 bytes, including the space before the line break, since
        // readers find an entry by its number times 20.
        for (size_t i = 1; i < Offsets.size(); ++i) {
            // 0 cannot be a real offset, because the header comes before the first object. Numbers
            // given out but not written become free entries.
            if (Offsets[i] > 0)
                std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", static_cast<long long>(Offsets[i]));
            else
                std::snprintf(entry, sizeof entry, "0000000000 00001 f \n");
            table += entry;
        }
        Write(table + "trailer\n<< /Size " + QByteArray::number(qulonglong(Offsets.size())) +
              " /Root 1 0 R /Info 3 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n");
        if (!Ok) {
            // After cancelWriting the commit throws the temporary file away and leaves the target
            // untouched.
            File.cancelWriting();
            File.commit();
            return false;
        }
        return File.commit();
    }
};

// ---------------------------------------------------------------- engine

namespace {

// As the PDF engine of the toolkit: no blending modes, no perspective, no conical or bounding-box
// gradients.
QPaintEngine::PaintEngineFeatures Features()
{
    // QPainter emulates what is taken out here before it reaches this engine. Radial gradients
    // stay in, as Fill paints them as a picture.
    return QPaintEngine::AllFeatures &
           ~(QPaintEngine::PorterDuff | QPaintEngine::PerspectiveTransform |
             QPaintEngine::ObjectBoundingModeGradients | QPaintEngine::ConicalGradientFill);
}

} // namespace

TPdfPaintEngine::TPdfPaintEngine(TPdfDocument& document) : QPaintEngine(Features()), FDocument(document) {}

TPdfPaintEngine::~TPdfPaintEngine() = default;

void TPdfPaintEngine::updateState(const QPaintEngineState& state)
{
    TPdfDocument& d = FDocument;
    const DirtyFlags flags = state.state();
    // The transform has to be taken over before the clip below, which is mapped with it.
    if (flags & DirtyTransform)
        d.T = state.transform();
    if (flags & DirtyPen)
        d.Pen = state.pen();
    if (flags & DirtyBrush)
        d.Brush = state.brush();
    if (flags & DirtyBrushOrigin)
        d.BrushOrigin = state.brushOrigin();
    if (flags & DirtyOpacity)
        d.Opacity = state.opacity();
    if (flags & DirtyHints)
        d.Hints = state.renderHints();
    const auto clip = [&](const QPainterPath& path, Qt::ClipOperation op) {
        d.ClipDirty = true;
        if (op == Qt::NoClip) {
            d.ClipOn = false;
            d.Clips.clear();
            return;
        }
        d.ClipOn = true;
        // Clips are kept in device pixels, so a later change of the transform does not move them.
        QPainterPath mapped = d.T.isIdentity() ? path : d.T.map(path);
        if (op == Qt::ReplaceClip) {
            d.Clips.assign(1, mapped);
        } else if (op == Qt::IntersectClip) {
            // Added as a path of its own instead of being combined: successive clips intersect in
            // PDF too, and Clip can add or drop the last one cheaply.
            d.Clips.push_back(mapped);
        } else if (painter()) {
            // For any other operation the painter's combined clip is taken as one path.
            d.Clips.assign(1, d.T.map(painter()->clipPath()));
        }
    };
    if (flags & DirtyClipPath) {
        clip(state.clipPath(), state.clipOperation());
    } else if (flags & DirtyClipRegion) {
        QPainterPath path;
        for (const QRect& r : state.clipRegion())
            path.addRect(r);
        clip(path, state.clipOperation());
    } else if ((flags & DirtyClipEnabled) && state.isClipEnabled() != d.ClipOn) {
        // Clipping is merely switched here; the paths stay in Clips for when it comes back on.
        d.ClipOn = state.isClipEnabled();
        d.ClipDirty = true;
    }
}

void TPdfPaintEngine::drawPath(const QPainterPath& path)
{
    TPdfDocument& d = FDocument;
    // Has to come before any paint operator, as it may open or close levels and so change the
    // state on the page.
    if (!d.Clip())
        return;
    d.Fill(path, d.Brush);
    // Stroke takes plain pens as they are. The rest is drawn as the filled outline of the line.
    if (d.Pen.style() == Qt::NoPen || d.Stroke(path, d.Pen))
        return;
    QPainterPathStroker stroker(d.Pen);
    if (d.Pen.isCosmetic()) {
        // A cosmetic pen has its width in device pixels, whatever the transform, and width 0 means
        // one pixel.
        stroker.setWidth(d.Pen.widthF() > 0 ? d.Pen.widthF() : 1);
        const QTransform t = d.T;
        // The path is mapped before it is widened, so Fill must not map it again. The painter does
        // not report an unchanged transform anew, hence it is put back below.
        d.T = QTransform();
        QPainterPath outline = stroker.createStroke(t.map(path));
        outline.setFillRule(Qt::WindingFill);
        d.Fill(outline, d.Pen.brush());
        d.T = t;
        return;
    }
    QPainterPath outline = stroker.createStroke(path);
    // The outline of a line overlaps itself at corners and crossings, which the odd-even rule
    // would leave open.
    outline.setFillRule(Qt::WindingFill);
    d.Fill(outline, d.Pen.brush());
}

void TPdfPaintEngine::drawRects(const QRectF* rects, int count)
{
    TPdfDocument& d = FDocument;
    // Only plain filled rectangles that stay upright can be written as re; a pen, another brush or
    // a turn takes the way through drawPath.
    if (d.Pen.style() != Qt::NoPen || d.Brush.style() != Qt::SolidPattern || d.T.type() > QTransform::TxScale) {
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        for (int i = 0; i < count; ++i)
            path.addRect(rects[i]);
        drawPath(path);
        return;
    }
    if (!d.Clip() || d.Brush.color().alpha() == 0 || count <= 0)
        return;
    // Writes to the page directly, so it has to come before the operators are gathered below.
    d.SetFill(d.Brush.color());
    TOps ops(d.Page);
    for (int i = 0; i < count; ++i) {
        ops.Room();
        // mapRect gives positive sizes even when the transform mirrors, so all rectangles run the
        // same way round. With the one fill at the end, overlapping ones join, and a translucent
        // colour is not laid on twice.
        const QRectF r = d.T.mapRect(rects[i]);
        ops.N(r.x()).N(r.y()).N(r.width()).N(r.height()).T("re\n");
    }
    ops.T("f\n");
}

void TPdfPaintEngine::drawRects(const QRect* rects, int count)
{
    // A negative count gives an empty list instead of a range that ends before it begins.
    std::vector<QRectF> f(rects, rects + std::max(count, 0));
    drawRects(f.data(), count);
}

void TPdfPaintEngine::drawPolygon(const QPointF* points, int count, PolygonDrawMode mode)
{
    if (count < 2)
        return;
    QPainterPath path(points[0]);
    for (int i = 1; i < count; ++i)
        path.lineTo(points[i]);
    if (mode == PolylineMode) {
        const QBrush brush = FDocument.Brush;
        // An open line must not be filled, so the brush is taken away for the call and put back,
        // as the painter reports it again only when it changes.
        FDocument.Brush = QBrush();
        drawPath(path);
        FDocument.Brush = brush;
        return;
    }
    path.closeSubpath();
    path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    drawPath(path);
}

void TPdfPaintEngine::drawPolygon(const QPoint* points, int count, PolygonDrawMode mode)
{
    std::vector<QPointF> f(points, points + std::max(count, 0));
    drawPolygon(f.data(), count, mode);
}

void TPdfPaintEngine::drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source)
{
    drawImage(r, pixmap.toImage(), source);
}

void TPdfPaintEngine::drawImage(const QRectF& r, const QImage& image, const QRectF& source, Qt::ImageConversionFlags)
{
    TPdfDocument& d = FDocument;
    if (!d.Clip())
        return;
    // The source is widened to whole pixels. An empty one of size 0 stands for the whole picture.
    d.Picture(r, image, d.T, d.Opacity, source.toAlignedRect());
}

int TPdfPaintEngine::BeginForm(quintptr key, const QTransform& place)
{
    return FDocument.BeginForm(key, place);
}

void TPdfPaintEngine::EndForm(bool plain)
{
    FDocument.EndForm(plain);
}

void TPdfPaintEngine::DrawGlyphs(const std::shared_ptr<const TPdfFaceSource>& source, double size,
                                 const QList<quint32>& glyphs, const QList<QPointF>& positions)
{
    TPdfDocument& d = FDocument;
    // The clip is asked last, so that a call without glyphs writes nothing, and text that is
    // hidden adds no face to the file.
    if (!source || glyphs.isEmpty() || glyphs.size() != positions.size() || !d.Clip())
        return;
    const int index = d.FaceOf(source);
    TPdfDocument::TFace& face = d.Faces[size_t(index)];
    const QColor colour = d.Pen.color();
    // A face that cannot be embedded is drawn as the shapes of its glyphs, in one fill with the
    // pen's colour.
    if (!face.Object) {
        QPainterPath outlines;
        outlines.setFillRule(Qt::WindingFill);
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            outlines.addPath(source->GlyphPath(glyphs[i], size).translated(positions[i]));
        d.Fill(outlines, colour);
        return;
    }
    d.SetFill(colour);
    TOps ops(d.Page);
    ops.T("BT\n/F");
    ops.P = std::to_chars(ops.P, ops.P + 12, index).ptr;
    ops.T(" ").N(size).T("Tf\n");
    // Glyphs stand upright with y upwards, while the painter counts downwards. The matrix turns y
    // over, and the positions below are negated to match.
    const QTransform tm = QTransform(1, 0, 0, -1, 0, 0) * d.T;
    ops.N(tm.m11()).N(tm.m12()).N(tm.m21()).N(tm.m22()).N(tm.dx()).N(tm.dy()).T("Tm\n");
    // a glyph where the one before leaves the pen joins its string; the others move there
    static const char Hex[] = "0123456789ABCDEF";
    double lineX = 0, lineY = 0, nextX = 0, nextY = 0;
    bool open = false;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        ops.Room();
        const double x = positions[i].x(), y = -positions[i].y();
        // nextX is where the viewer's pen stands after the last glyph. At size 20, a glyph 500
        // wide moves it by 10; if the next one lies within 0.01 of that, it joins the string.
        if (!open || std::abs(x - nextX) > 0.01 || std::abs(y - nextY) > 0.01) {
            if (open)
                ops.T("> Tj\n");
            // on the 64th of a dot, as the toolkit's glyph positions are
            const double atX = std::nearbyint(x * 64) / 64, atY = std::nearbyint(y * 64) / 64;
            // Td counts from the start of the last string, not from the pen, so the difference is
            // taken from lineX and lineY. These hold the rounded values written, which keeps
            // rounding errors from adding up.
            ops.N(atX - lineX).N(atY - lineY).T("Td <");
            lineX = atX;
            lineY = atY;
            nextX = x;
            nextY = y;
            open = true;
        }
        const quint32 g = glyphs[i];
        // Marks the glyph for the font program, which is built at the end; one not marked would be
        // missing there.
        face.Subset->Use(g);
        // Four hex digits, the high byte first, as Identity-H reads two bytes for each glyph.
        ops.P[0] = Hex[(g >> 12) & 15];
        ops.P[1] = Hex[(g >> 8) & 15];
        ops.P[2] = Hex[(g >> 4) & 15];
        ops.P[3] = Hex[g & 15];
        ops.P += 4;
        nextX += face.Subset->Width(g) * size / 1000;
    }
    ops.T("> Tj\nET\n");
}

void TPdfPaintEngine::drawTextItem(const QPointF& p, const QTextItem& item)
{
    // the item gives no glyphs: the text is laid out again in its font on this device
    const QString text = item.text();
    if (text.isEmpty())
        return;
    QTextLayout layout(text, item.font(), painter() ? painter()->device() : nullptr);
    QTextOption option;
    // Without wrapping a single line holds the whole text.
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return;
    line.setPosition(QPointF(0, 0));
    // The layout counts from the top of its line, while p lies on the baseline, so the ascent is
    // taken off.
    const QPointF origin = p - QPointF(0, line.ascent());
    // One run for each font, as characters the item's font lacks come from others.
    for (const QGlyphRun& run : layout.glyphRuns()) {
        QList<QPointF> positions = run.positions();
        for (QPointF& at : positions)
            at += origin;
        if (const QRawFont raw = run.rawFont(); raw.isValid())
            DrawGlyphs(PdfFaceOf(raw), raw.pixelSize(), run.glyphIndexes(), positions);
    }
}

// ---------------------------------------------------------------- device

TPdfWriter::TPdfWriter(const QString& fileName, const QPageLayout& layout, int dpi, const QString& title)
    : FDocument(std::make_unique<TPdfDocument>(fileName))
{
    TPdfDocument& d = *FDocument;
    d.Dpi = dpi;
    d.Title = title;
    d.FullPoints = layout.fullRectPoints();
    d.PaintPoints = layout.paintRectPoints();
    d.PaintPixels = layout.paintRectPixels(dpi);
    d.Ok = d.File.open(QIODevice::WriteOnly);
    // Without an engine IsOpen answers false, and a painter cannot begin on this device.
    if (!d.Ok)
        return;
    // The second line is a comment of bytes above 127, by which programs that pass the file on can
    // tell that it is binary.
    d.Write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    d.StartPage();
    FEngine = std::make_unique<TPdfPaintEngine>(d);
}

TPdfWriter::~TPdfWriter()
{
    // A finished file is closed by its commit, so this concerns one that was not finished.
    if (FDocument && FDocument->File.isOpen())
        FDocument->File.cancelWriting();
}

bool TPdfWriter::IsOpen() const
{
    return FEngine && FDocument->Ok;
}

bool TPdfWriter::NewPage()
{
    if (!IsOpen())
        return false;
    FDocument->EndPage();
    FDocument->StartPage();
    // False as well when writing the page just ended has failed.
    return FDocument->Ok;
}

bool TPdfWriter::Finish()
{
    // After a failed write the document is not finished at all, and the destructor drops the file.
    return IsOpen() && FDocument->Finish();
}

void TPdfWriter::Abort()
{
    if (FDocument->File.isOpen())
        FDocument->File.cancelWriting();
}

QPaintEngine* TPdfWriter::paintEngine() const
{
    return FEngine.get();
}

int TPdfWriter::metric(PaintDeviceMetric metric) const
{
    const TPdfDocument& d = *FDocument;
    switch (metric) {
    case PdmWidth:
        return d.PaintPixels.width();
    case PdmHeight:
        return d.PaintPixels.height();
    case PdmWidthMM:
        // The size is that of the area within the margins, worked out from its pixels: 4724 pixels
        // at 600 dpi are 199.98, rounded to 200 mm. Dpi must not be 0 here, nor in PageSpace.
        return int(std::lround(d.PaintPixels.width() * 25.4 / d.Dpi));
    case PdmHeightMM:
        return int(std::lround(d.PaintPixels.height() * 25.4 / d.Dpi));
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return d.Dpi;
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(QPaintDevice::devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}
