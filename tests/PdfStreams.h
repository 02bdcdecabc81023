#pragma once

// The page operators of a PDF file: its deflated streams whose dictionary holds no more than
// length and filter (fonts and pictures carry more), inflated, one after the other.
#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QString>
#include <QtCore/QtEndian>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPdfWriter>

#include "platform/print/PdfWriter.h"

#include <functional>

inline QByteArray PdfPageOperators(const QString& Pdf)
{
    QFile File(Pdf);
    if (!File.open(QIODevice::ReadOnly))
        return {};
    const QByteArray Data = File.readAll();
    QByteArray Operators;
    qsizetype At = 0;
    while ((At = Data.indexOf("stream\n", At)) >= 0) {
        const qsizetype Dict = Data.lastIndexOf("<<", At);
        const QByteArray Head = Data.mid(Dict, At - Dict);
        At += 7;
        const qsizetype End = Data.indexOf("endstream", At);
        if (End < 0)
            break;
        if (Head.contains("FlateDecode") && !Head.contains("/Length1") && !Head.contains("/Subtype") &&
            !Head.contains("/Type")) {
            // qUncompress wants the size first; a guess that is too small grows.
            QByteArray Packed(4, '\0');
            qToBigEndian<quint32>(1 << 20, Packed.data());
            Operators += qUncompress(Packed + Data.mid(At, End - At));
        }
        At = End + 9;
    }
    return Operators;
}

// What qpdf's check finds wrong with the file: empty when it passes without a warning.
inline QString PdfCheckFindings(const QString& Pdf)
{
    QProcess P;
    P.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), Pdf});
    if (!P.waitForFinished(60000))
        return QStringLiteral("qpdf did not finish");
    const QString Out = QString::fromUtf8(P.readAllStandardOutput() + P.readAllStandardError());
    return P.exitCode() == 0 && !Out.contains(QStringLiteral("WARNING")) ? QString() : Out;
}

// One page of the given size in millimetres at 600 dpi without margins, painted by Paint through
// the print backend's own PDF writer or the toolkit's.
inline void WritePdfPage(const QString& Pdf, QSizeF Mm, bool Own, const std::function<void(QPaintDevice&)>& Paint)
{
    if (Own) {
        TPdfWriter Writer(Pdf,
                          QPageLayout(QPageSize(Mm, QPageSize::Millimeter), QPageLayout::Portrait, QMarginsF()),
                          600, {});
        Paint(Writer);
        Writer.Finish();
        return;
    }
    QPdfWriter Writer(Pdf);
    Writer.setResolution(600);
    Writer.setPageSize(QPageSize(Mm, QPageSize::Millimeter));
    Writer.setPageMargins(QMarginsF());
    Paint(Writer);
}
