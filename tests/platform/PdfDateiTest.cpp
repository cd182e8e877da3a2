// PDF printouts written through the checked writer: whole documents, new files under the next
// free numbered name, never over an existing one.
#include "platform/PdfDatei.h"

#include "tests/Dateibytes.h"

#include <QDir>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Plattform;

namespace {

// Paints one line on each of two pages and returns what QPainter::end reports, so the writer is
// told whether painting finished.
bool zweiSeiten(QPagedPaintDevice& seiten)
{
    QPainter maler(&seiten);
    maler.drawText(QPointF(10, 20), QStringLiteral("eins"));
    seiten.newPage();
    maler.drawText(QPointF(10, 20), QStringLiteral("zwei"));
    return maler.end();
}

// A4 portrait without margins, shared by the writing tests below; the remaining members are passed
// as they stand.
const PdfDatei::Seitenform a4{QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()), 300, {}, {}};

TEST(PdfDatei, NummerierteNamen)
{
    // Number 1 keeps the name as it is. A higher number goes before the extension as " (n)", and
    // the dot in the folder b.c is not taken for one. A name without an extension gets the suffix
    // at its end.
    EXPECT_EQ(PdfDatei::nummeriert("/a/b.c/Name.pdf", 1), "/a/b.c/Name.pdf");
    EXPECT_EQ(PdfDatei::nummeriert("/a/b.c/Name.pdf", 2), "/a/b.c/Name (2).pdf");
    EXPECT_EQ(PdfDatei::nummeriert("/a/b.c/Name", 9999), "/a/b.c/Name (9999)");
}

TEST(PdfDatei, NeueDateiUnterDemNächstenFreienNamen)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("Druck.pdf");
    // An existing Druck.pdf forces the writer onto the next free name, and its bytes must survive
    // untouched.
    bytesSchreiben(pfad, "alt");
    const PdfDatei::Ergebnis e = PdfDatei::schreibenNeu(a4, pfad, zweiSeiten);
    EXPECT_TRUE(e.ausgang == PdfDatei::Ausgang::Geschrieben) << e.Grund.toStdString();
    EXPECT_EQ(e.Datei, ordner.filePath("Druck (2).pdf"));
    EXPECT_EQ(dateiBytes(pfad), QByteArray("alt"));
    const QByteArray pdf = dateiBytes(e.Datei);
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    // Each page object carries "/Type /Page", and "/Type /Pages" contains that text too.
    // Subtracting it leaves the page count: with one page tree, 3 − 1 = 2.
    EXPECT_EQ(pdf.count("/Type /Page") - pdf.count("/Type /Pages"), 2);

    // A painter that cannot paint leaves no file.
    const PdfDatei::Ergebnis nichts = PdfDatei::schreibenNeu(a4, ordner.filePath("Leer.pdf"), [](QPagedPaintDevice&) { return false; });
    EXPECT_TRUE(nichts.ausgang == PdfDatei::Ausgang::NichtGemalt);
    // Only these two names remain, hidden and system entries included, so the failed paint left no
    // partial file behind.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList({"Druck (2).pdf", "Druck.pdf"}));
}

} // namespace
