/*
 * Shows a modal dialog with the paper metrics of the current printer, portrait and landscape side
 * by side. The constructor builds empty labels, and FillValues then loads the printer list,
 * queries the backend once per orientation and hands each result to Show, which converts device
 * pixels to millimetres. Picking another printer in the combo box switches the global printer at
 * once and runs FillValues again.
 */
#include "printing/PrinterInfo.h"

#include "foundation/StringList.h"
#include "platform/print/PrinterBackend.h"
#include "printing/PelPrinters.h"

#include <QtCore/QLocale>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

QString PrinterTechnologyName(int32_t Code)
{
    // The code is the index into this table: 2 gives "Raster-Drucker", while -1 or 7 gives an
    // empty string.
    static const char* const Names[] = {"Plotter",          "Raster-Anzeige", "Raster-Drucker", "Raster-Camera",
                                        "Character Stream", "Metafile",       "Display File"};
    return Code >= 0 && Code < 7 ? QString::fromLatin1(Names[Code]) : QString();
}

namespace {

// printf-style numbers with the user's decimal separator.
QString Local(const QString& Text)
{
    // Replaces every point in the text, so it suits a plain number without group separators:
    // "23.62" becomes "23,62" under a German locale.
    QString S = Text;
    return S.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QLabel* Value(QWidget* Parent, const QString& Name)
{
    auto* L = new QLabel(Parent);
    L->setObjectName(Name);
    L->setMinimumWidth(150);
    return L;
}

} // namespace

TDlgPrinterInfo::TDlgPrinterInfo(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("DlgPrinterInfo"));
    setWindowTitle(QStringLiteral("Informationen des aktuellen Druckers"));
    auto* Column = new QVBoxLayout(this);
    auto* Top = new QGridLayout;
    Top->addWidget(new QLabel(QStringLiteral("Drucker:"), this), 0, 0);
    CBDrucker = new QComboBox(this);
    CBDrucker->setObjectName(QStringLiteral("CBDrucker"));
    CBDrucker->setMinimumWidth(300);
    Top->addWidget(CBDrucker, 0, 1, 1, 3);
    Top->addWidget(new QLabel(QStringLiteral("Druckertyp:"), this), 1, 0);
    TxtType = Value(this, QStringLiteral("TxtType"));
    Top->addWidget(TxtType, 1, 1);
    Top->addWidget(new QLabel(QStringLiteral("Drehung bei \"Querformat\":"), this), 1, 2);
    TxtDrehung = Value(this, QStringLiteral("TxtDrehung"));
    Top->addWidget(TxtDrehung, 1, 3);
    Column->addLayout(Top);
    auto* Groups = new QHBoxLayout;
    GBHochformat = MakeGroup(QStringLiteral(" Hochformat: "), "TxtH");
    GBQuerformat = MakeGroup(QStringLiteral(" Querformat: "), "TxtQ");
    Groups->addWidget(GBHochformat.Box);
    Groups->addWidget(GBQuerformat.Box);
    Column->addLayout(Groups);
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch();
    BntOK = new QPushButton(QStringLiteral("OK"), this);
    BntOK->setObjectName(QStringLiteral("BntOK"));
    BntOK->setDefault(true);
    Buttons->addWidget(BntOK);
    Column->addLayout(Buttons);
    connect(BntOK, &QPushButton::clicked, this, &QDialog::accept);
    // Combo entries are added in the order of the printer list, so the combo index is also the
    // printer index. FFilling keeps out the signals FillValues itself causes, and a negative index
    // means that nothing is selected.
    connect(CBDrucker, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (FFilling || Index < 0)
            return;
        GlobalPrinter()->SetPrinterIndex(Index);
        FillValues();
    });
}

TDlgPrinterInfo::TGroup TDlgPrinterInfo::MakeGroup(const QString& Caption, const char* Prefix)
{
    TGroup G;
    G.Box = new QGroupBox(Caption, this);
    auto* L = new QGridLayout(G.Box);
    // The prefix keeps the object names of the two groups apart: "TxtH" and "Breite" give
    // "TxtHBreite", its landscape twin is "TxtQBreite".
    const QString P = QLatin1String(Prefix);
    int Row = 0;
    // Row is captured by reference and advances with each call, so the calls below fix the order
    // on screen. After six lines it is 6, the row where the margins box goes.
    const auto Line = [&](const QString& Label, const QString& Name) {
        L->addWidget(new QLabel(Label, G.Box), Row, 0);
        QLabel* V = Value(G.Box, P + Name);
        L->addWidget(V, Row++, 1);
        return V;
    };
    G.Breite = Line(QStringLiteral("Blattbreite:"), QStringLiteral("Breite"));
    G.Hoehe = Line(QStringLiteral("Blatthöhe:"), QStringLiteral("Hoehe"));
    G.DruckBreite = Line(QStringLiteral("bedruckbar:"), QStringLiteral("DruckBreite"));
    G.DruckHoehe = Line(QStringLiteral("bedruckbar:"), QStringLiteral("DruckHoehe"));
    G.HAufloesung = Line(QStringLiteral("Horiz. Auflösung:"), QStringLiteral("HAufloesung"));
    G.VAufloesung = Line(QStringLiteral("Vert. Auflösung:"), QStringLiteral("VAufloesung"));
    auto* Inner = new QGroupBox(QStringLiteral("\"nichtbedruckbare\" Bereiche:"), G.Box);
    auto* I = new QGridLayout(Inner);
    // Each margin takes two cells, label in C and value in C + 1, so C is 0 or 2. The smaller
    // minimum width replaces the one from Value, as two pairs stand side by side.
    const auto Margin = [&](const QString& Label, const QString& Name, int R, int C) {
        I->addWidget(new QLabel(Label, Inner), R, C);
        QLabel* V = Value(Inner, P + Name);
        V->setMinimumWidth(70);
        I->addWidget(V, R, C + 1);
        return V;
    };
    G.RandOben = Margin(QStringLiteral("Oben:"), QStringLiteral("RandOben"), 0, 0);
    G.RandLinks = Margin(QStringLiteral("Links:"), QStringLiteral("RandLinks"), 1, 0);
    G.RandUnten = Margin(QStringLiteral("Unten:"), QStringLiteral("RandUnten"), 0, 2);
    G.RandRechts = Margin(QStringLiteral("Rechts:"), QStringLiteral("RandRechts"), 1, 2);
    L->addWidget(Inner, Row, 0, 1, 2);
    return G;
}

void TDlgPrinterInfo::Show(const TGroup& G, const TDeviceMetrics& M)
{
    // A resolution of 0 is raised to 1, because the divisions below would otherwise give infinity
    // or NaN.
    const double DpiX = std::max(1, M.DpiX), DpiY = std::max(1, M.DpiY);
    // Pixels / DPI * 25.4 gives millimetres: 4960 pixels at 600 DPI are 209.97 mm, shown by Mm as
    // "210 mm". Each axis uses its own resolution.
    const double W = M.Physical.width() / DpiX * 25.4, H = M.Physical.height() / DpiY * 25.4;
    const double PW = M.Printable.width() / DpiX * 25.4, PH = M.Printable.height() / DpiY * 25.4;
    const double Top = M.Printable.y() / DpiY * 25.4, Left = M.Printable.x() / DpiX * 25.4;
    // The printable rectangle as the backend reports it for this orientation, as printing uses it.
    const double Bottom = H - Top - PH, Right = W - Left - PW;
    const auto Mm = [](double V) { return QString::asprintf("%d mm", int(std::lround(V))); };
    // 600 DPI reads "600 DPI / 23.62 Px/mm", with the point then replaced by the user's separator.
    const auto Res = [](double Dpi) {
        return Local(QString::asprintf("%d DPI / %5.2f Px/mm", int(Dpi), Dpi / 25.4));
    };
    const auto Rand = [](double V) { return Local(QString::asprintf("%5.2f mm", V)); };
    G.Breite->setText(Mm(W));
    G.Hoehe->setText(Mm(H));
    G.DruckBreite->setText(Mm(PW));
    G.DruckHoehe->setText(Mm(PH));
    G.HAufloesung->setText(Res(DpiX));
    G.VAufloesung->setText(Res(DpiY));
    G.RandOben->setText(Rand(Top));
    G.RandLinks->setText(Rand(Left));
    G.RandUnten->setText(Rand(Bottom));
    G.RandRechts->setText(Rand(Right));
}

void TDlgPrinterInfo::FillValues()
{
    TPrinter* Printer = GlobalPrinter();
    TPrinterBackend* Backend = Printer ? Printer->Backend() : nullptr;
    // Adding the first entry to an empty combo box selects it and emits currentIndexChanged.
    // Without the flag that signal would make printer 0 the current one and call this method again
    // in the middle of filling.
    FFilling = true;
    CBDrucker->clear();
    if (const TStrings* Names = Printer ? Printer->Printers() : nullptr)
        for (int32_t I = 0; I < Names->Count(); ++I)
            CBDrucker->addItem(Names->Strings(I));
    if (Printer && CBDrucker->count() > 0)
        CBDrucker->setCurrentIndex(Printer->PrinterIndex());
    FFilling = false;
    // Without a backend or a printer the labels keep the text they had, and the flag is already
    // cleared.
    if (!Backend || CBDrucker->count() == 0)
        return;
    // Both orientations from a copy of the settings: the printer's own stays as it is.
    TPrinterSettings S = Printer->DevMode();
    // The orientation flag is set once for both queries; 1 asks for portrait, 2 for landscape. The
    // device type is taken from the portrait answer alone.
    S.dmFields |= dmfOrientation;
    S.dmOrientation = 1;
    const TDeviceMetrics Hoch = Backend->Metrics(S);
    S.dmOrientation = 2;
    const TDeviceMetrics Quer = Backend->Metrics(S);
    TxtType->setText(PrinterTechnologyName(Hoch.Technology));
    TxtDrehung->setText(QString::asprintf("%d°", int(Backend->LandscapeRotation())));
    Show(GBHochformat, Hoch);
    Show(GBQuerformat, Quer);
}

bool TDlgPrinterInfo::Execute()
{
    // The values are filled in before the modal loop starts. A printer chosen in the dialog stays
    // chosen even if it is closed without OK, which changes just the return value.
    TDlgPrinterInfo Dlg(QApplication::activeWindow());
    Dlg.FillValues();
    return Dlg.exec() == QDialog::Accepted;
}
