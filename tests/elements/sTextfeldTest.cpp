/*
 * Tests the text field's layout, scrolling, file loading and element interface, along with how the
 * library variant differs. Wörter() returns the laid-out words, each with its text, font, colour
 * and position in twips. breite and höhe convert Qt font metrics from pixels to twips to build the
 * expected positions. uhrEinsetzen replaces the scroll timer with a hand-driven one, so scroll
 * steps happen only when the test ticks it. TearDown resets both the element services and the
 * definitions store.
 */
#include "ElementTestHilfen.h"

#include "elements/Elementdienste.h"
#include "elements/sTextfeld.h"
#include "library/modeleditor/sTextfeld.h"
#include "platform/Twips.h"
#include "stores/mDefinitionen.h"
#include "workbench/ElementFabrik.h"

#include <QFontMetricsF>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ElementTest;
using Applikation::sTextfeld;

namespace {

class TextfeldTest : public ::testing::Test {
protected:
    void SetUp() override { testFarbenSetzen(); }
    void TearDown() override
    {
        Applikation::Elementdienste::zurücksetzen();
        Applikation::mDefinitionen::zurücksetzen();
    }

    static double breite(const QFont& f, const QString& t)
    {
        // Pixel advance times TwipsProPixel, to match the twip units of the word positions.
        return QFontMetricsF(f).horizontalAdvance(t) * Plattform::TwipsProPixel;
    }
    static double höhe(const QFont& f) { return QFontMetricsF(f).height() * Plattform::TwipsProPixel; }

    // A field with a hand-driven scroll timer.
    Plattform::HandTaktgeber* uhrEinsetzen(sTextfeld& t)
    {
        auto uhr = std::make_unique<Plattform::HandTaktgeber>();
        auto* zeiger = uhr.get();
        // The field owns the timer; the returned pointer lets the test tick it.
        t.setZeitgeber(std::move(uhr));
        return zeiger;
    }
};

TEST_F(TextfeldTest, ZerlegtNurAmZeilenvorschub)
{
    struct Fall {
        const char* text;
        QStringList zeilen;
    };
    // Only \n splits a line: empty text is one empty line, a trailing \n gives an empty last line,
    // and \r stays inside the line.
    const Fall fälle[] = {
        {"", {""}},
        {"a\nb", {"a", "b"}},
        {"a\n", {"a", ""}},
        {"a\rb", {"a\rb"}},
    };
    for (const Fall& f : fälle) {
        sTextfeld t;
        t.setText(QString::fromUtf8(f.text));
        EXPECT_EQ(t.Zeilen(), f.zeilen) << f.text;
        EXPECT_EQ(t.AnzahlTextZeilen(), f.zeilen.size()) << f.text;
    }
    // The library's field also ends a line at a carriage return.
    Quindel::sTextfeld q;
    q.setText(QStringLiteral("a\rb"));
    EXPECT_EQ(q.Zeilen(), QStringList({"a", "b"}));
}

TEST_F(TextfeldTest, FormatzeichenTeilenWörterUndWirkenÜberZeilenenden)
{
    sTextfeld t;
    t.resize(600, 300);
    t.Größenanpassung();
    // % switches bold at size 10 on and off, & gives italic, _ gives underline, # and $ give
    // colours, and | gives bold at size 8; each mark also ends a word and is never shown.
    t.setText(QStringLiteral("ab%cd\nef%g &h& _i_ #j# $k$ |l|"));
    const auto& w = t.Wörter();
    ASSERT_EQ(w.size(), 9u);
    EXPECT_EQ(w[0].text, "ab");
    EXPECT_FALSE(w[0].schrift.bold());
    EXPECT_EQ(w[0].schrift.pointSizeF(), 7.0);
    // The part after the mark follows directly, bold and of size 10.
    EXPECT_EQ(w[1].text, "cd");
    EXPECT_TRUE(w[1].schrift.bold());
    EXPECT_EQ(w[1].schrift.pointSizeF(), 10.0);
    // The word after a mark starts at the advance of "ab" on the same line.
    EXPECT_DOUBLE_EQ(w[1].ort.x(), breite(w[0].schrift, "ab"));
    EXPECT_DOUBLE_EQ(w[1].ort.y(), w[0].ort.y());
    // Bold lasts across the line end.
    EXPECT_EQ(w[2].text, "ef");
    EXPECT_TRUE(w[2].schrift.bold());
    EXPECT_GT(w[2].ort.y(), w[0].ort.y());
    EXPECT_FALSE(w[3].schrift.bold());
    EXPECT_TRUE(w[4].schrift.italic());
    EXPECT_TRUE(w[5].schrift.underline());
    EXPECT_EQ(w[6].farbe, QColor(0, 128, 0));
    EXPECT_EQ(w[7].farbe, QColor(128, 0, 0));
    EXPECT_TRUE(w[8].schrift.bold());
    EXPECT_EQ(w[8].schrift.pointSizeF(), 8.0);
    EXPECT_EQ(w[8].text, "l");
    for (const auto& wort : w)
        for (QChar z : wort.text)
            EXPECT_FALSE(QStringLiteral("%|&_#$ ").contains(z)) << wort.text.toStdString();
}

TEST_F(TextfeldTest, ZweiBlankLassenZweiBlankbreitenUndRandGiltLinksUndOben)
{
    sTextfeld t;
    t.resize(600, 300);
    t.Größenanpassung();
    // A margin of 90 twips moves the first word to (90, 90).
    t.setSeitenrand(QStringLiteral("90"));
    t.setText(QStringLiteral("a  b"));
    const auto& w = t.Wörter();
    ASSERT_EQ(w.size(), 2u);
    EXPECT_DOUBLE_EQ(w[0].ort.x(), 90.0);
    EXPECT_DOUBLE_EQ(w[0].ort.y(), 90.0);
    // The first word's advance includes one blank, and the second blank adds one more blank width.
    EXPECT_DOUBLE_EQ(w[1].ort.x(), 90.0 + breite(w[0].schrift, "a ") + breite(w[0].schrift, " "));
    EXPECT_EQ(t.Seitenrand(), "90");
}

TEST_F(TextfeldTest, UmbruchUndÜberlangesWort)
{
    sTextfeld t;
    // 60 x characters are wider than the field's 1500 twips.
    t.resize(100, 300); // 1500 twips
    t.Größenanpassung();
    const QString lang(60, u'x');
    t.setText(QStringLiteral("ab ") + lang + QStringLiteral(" cd"));
    const auto& w = t.Wörter();
    ASSERT_EQ(w.size(), 3u);
    // L is one line height in twips, and each new line starts L lower.
    const double L = höhe(w[0].schrift);
    EXPECT_DOUBLE_EQ(w[0].ort.y(), 0.0);
    // The long word goes to a new line and runs past the edge; the next word follows on its own.
    EXPECT_DOUBLE_EQ(w[1].ort.x(), 0.0);
    EXPECT_DOUBLE_EQ(w[1].ort.y(), L);
    EXPECT_DOUBLE_EQ(w[2].ort.y(), 2 * L);
    // A long word at the start of a line leaves that line empty.
    t.setText(lang);
    ASSERT_EQ(t.Wörter().size(), 1u);
    // The lone long word lands at y = L, leaving the first line empty.
    EXPECT_DOUBLE_EQ(t.Wörter()[0].ort.y(), L);
}

TEST_F(TextfeldTest, ScrollenBisZumEndeUndZurück)
{
    sTextfeld t;
    t.resize(200, 100);
    t.Größenanpassung();
    auto* uhr = uhrEinsetzen(t);
    QStringList zeilen;
    for (int i = 0; i < 30; ++i)
        zeilen << QStringLiteral("Zeile%1").arg(i);
    t.setText(zeilen.join(u'\n'));
    // The overhang is how far the 30 lines run past the field's 100-pixel height.
    const double überhang = t.Überhang();
    ASSERT_GT(überhang, 0.0);

    // Argument 1 scrolls the text up (offset negative), and argument 0 scrolls back.
    t.ScrollenDrücken(1);
    EXPECT_EQ(uhr->intervall(), 50);
    uhr->ticken(1);
    EXPECT_DOUBLE_EQ(t.Verschiebung(), -100.0);
    // Many ticks stop exactly at -überhang and go no further.
    uhr->ticken(1000);
    EXPECT_DOUBLE_EQ(t.Verschiebung(), -überhang);
    t.ScrollenLoslassen();
    EXPECT_FALSE(uhr->läuft());

    t.ScrollenDrücken(0);
    // Scrolling back stops at offset 0.
    uhr->ticken(1000);
    EXPECT_DOUBLE_EQ(t.Verschiebung(), 0.0);
    t.ScrollenLoslassen();

    // A text that fits does not move.
    t.setText(QStringLiteral("kurz"));
    t.ScrollenDrücken(1);
    uhr->ticken(3);
    EXPECT_DOUBLE_EQ(t.Verschiebung(), 0.0);
}

TEST_F(TextfeldTest, MausAufDenPfeilenScrollt)
{
    sTextfeld t;
    t.resize(200, 100);
    t.Größenanpassung();
    auto* uhr = uhrEinsetzen(t);
    const QRectF unten = t.scrollPfeil(1);
    // The down arrow's centre in twips, converted back to pixels for the press.
    const QPoint p((unten.center() / Plattform::TwipsProPixel).toPoint());
    drücken(&t, p);
    // The press starts the timer, and the release stops it.
    EXPECT_TRUE(uhr->läuft());
    loslassen(&t, p);
    EXPECT_FALSE(uhr->läuft());
    // Released before a tick: nothing scrolled.
    EXPECT_DOUBLE_EQ(t.Verschiebung(), 0.0);
}

TEST_F(TextfeldTest, TextLaden)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("text.txt");
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    // CRLF endings become \n and the trailing break is dropped, giving 2 lines.
    datei.write("eins\r\nzwei\r\n");
    datei.close();
    sTextfeld t;
    EXPECT_TRUE(t.TextLaden(pfad));
    EXPECT_EQ(t.Text(), "eins\nzwei");
    EXPECT_EQ(t.AnzahlTextZeilen(), 2);

    QFile leer(ordner.filePath("leer.txt"));
    ASSERT_TRUE(leer.open(QIODevice::WriteOnly));
    leer.close();
    // An empty file fails and leaves 0 lines; a missing file also fails.
    EXPECT_FALSE(t.TextLaden(leer.fileName()));
    EXPECT_EQ(t.AnzahlTextZeilen(), 0);
    EXPECT_FALSE(t.TextLaden(ordner.filePath("fehlt.txt")));
}

TEST_F(TextfeldTest, GrößeFarbeUndElementschnittstelle)
{
    sTextfeld t;
    EXPECT_EQ(t.FarbeHintergrund(), "16777215");
    zeigen(t);
    t.resize(5, 5);
    // Any size below 16 pixels is raised to 16.
    EXPECT_EQ(t.width(), 16);
    EXPECT_EQ(t.height(), 16);
    t.resize(200, 100);
    // 200 × 100 pixels are 3000 × 1500 twips; the output area starts 120 twips down, and the down
    // arrow is a 240-twip square centred at x = 1500 on the bottom edge.
    EXPECT_EQ(t.ausgabeFeld(), QRectF(0, 120, 3000, 1500 - 240));
    EXPECT_EQ(t.scrollPfeil(1), QRectF(1380, 1500 - 240, 240, 240));

    t.setFarbeHintergrund(QStringLiteral("cc-hintergrund"));
    t.FarbschemaAktualisieren();
    // With the test colours set, the library colour name resolves to the same value the field
    // showed at construction.
    EXPECT_EQ(t.FarbeHintergrund(), "16777215");

    auto e = Applikation::ElementFabrik::erzeugen("Applikation.sTextfeld");
    ASSERT_TRUE(e);
    // Built by name through the factory, a new field with empty text reports one line.
    EXPECT_EQ(e->aufrufen("AnzahlTextZeilen")->toInt(), 1);
    EXPECT_TRUE(e->eigenschaftSetzen("Text", QStringLiteral("a\nb")));
    EXPECT_EQ(e->aufrufen("AnzahlTextZeilen")->toInt(), 2);

    Quindel::sTextfeld q;
    // The library field has other defaults and property names, and its % raises size 9 to 12 while
    // | returns to 9.
    EXPECT_EQ(q.FarbeHintergrund(), "Hellgelb");
    EXPECT_TRUE(q.hatEigenschaft("Rand"));
    EXPECT_FALSE(q.hatEigenschaft("Seitenrand"));
    q.setSchriftgröße(QStringLiteral("9"));
    q.setText(QStringLiteral("a%b|c"));
    ASSERT_EQ(q.Wörter().size(), 3u);
    EXPECT_EQ(q.Wörter()[0].schrift.pointSizeF(), 9.0);
    EXPECT_EQ(q.Wörter()[1].schrift.pointSizeF(), 12.0);
    EXPECT_EQ(q.Wörter()[2].schrift.pointSizeF(), 9.0);
}

} // namespace
