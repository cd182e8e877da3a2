// Formula typesetting, the symbol painters and the info box of the library's model view, read
// from the recording surface in centimetres.
#include "library/engine/mBerechnung.h"
#include "library/modeleditor/Bildflaeche.h"
#include "library/modeleditor/mModell.h"
#include "library/modeleditor/mZeichnen.h"
#include "platform/AufzeichnendeZeichenflaeche.h"

#include <gtest/gtest.h>

using Plattform::AufzeichnendeZeichenfläche;
using Quindel::Bildfläche;
namespace mModell = Quindel::mModell;
namespace Maler = Applikation::mGrafikraum;
using Quindel::mZeichnen::FormelSchreiben;

namespace {

// 96 pixels per inch over 2.54 cm per inch, about 37.795; the recording surface records pixels, so
// expected centimetres are multiplied by this.
constexpr double PixelProCm = 96.0 / 2.54;

// A 600 × 400 recording surface, a picture surface drawing onto it, and the model background over
// that; each member refers to the one declared above it, so their order matters.
struct Fläche {
    AufzeichnendeZeichenfläche aufz{QSizeF(600, 400)};
    Bildfläche f{aufz};
    mModell::Bildgrund grund{f};
    Fläche()
    {
        // Centimetre scale and size 10 are the base every expected position and font size below
        // assumes.
        aufz.setMaßstab(Plattform::Zeichenfläche::Maßstab::Zentimeter);
        f.setFontSize(10);
    }
    QList<AufzeichnendeZeichenfläche::Aufruf> texte() const { return aufz.aufrufe("text"); }
};

QColor farbe(const char* text)
{
    return mModell::Farbe(QString::fromUtf8(text));
}

// Turns a painter's returned point into a QPointF in centimetres, so it can be compared directly.
QPointF punkt(Maler::Zeichenpunkt p)
{
    return {p.X, p.Y};
}

} // namespace

TEST(FormelSchreiben, HochgestelltKleinerUndHöher)
{
    Fläche s;
    // Measured at size 10 before the call; w2 is measured at 9 because the superscript is expected
    // at that size.
    const double H = s.f.TextHeight("a^2");
    const double wa = s.f.TextWidth("a");
    s.f.setFontSize(9);
    const double w2 = s.f.TextWidth("2");
    s.f.setFontSize(10);
    const double w = FormelSchreiben(s.f, 1.0, 2.0, "a^2", true);
    const auto t = s.texte();
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[0].text, "a");
    EXPECT_EQ(t[1].text, "2");
    EXPECT_DOUBLE_EQ(t[0].schrift.pointSizeF(), 10);
    EXPECT_DOUBLE_EQ(t[1].schrift.pointSizeF(), 9);
    // The superscript is lifted by 0.15 of the text height: with y = 2 cm it is drawn at (2 −
    // 0.15·H) cm, converted to pixels.
    EXPECT_NEAR(t[1].punkte[0].y(), (2.0 - 0.15 * H) * PixelProCm, 1e-6);
    // The superscript starts right where "a" ends.
    EXPECT_NEAR(t[1].punkte[0].x(), (1.0 + wa) * PixelProCm, 1e-6);
    EXPECT_NEAR(w, wa + w2, 1e-9);
    EXPECT_DOUBLE_EQ(s.f.FontSize(), 10);

    // Measuring draws nothing and gives the same width.
    s.aufz.leeren();
    // With the last argument false, the call only measures and records nothing.
    EXPECT_DOUBLE_EQ(FormelSchreiben(s.f, 0.0, 0.0, "a^2", false), w);
    EXPECT_TRUE(s.aufz.aufrufe().isEmpty());
}

TEST(FormelSchreiben, ZeichenUndMarken)
{
    struct Fall {
        const char* formel;
        QStringList geschrieben;
    };
    // "*" and "X" are written as a middle dot and a multiplication sign; "'" and "." write nothing
    // themselves, and neither do extra blanks or an empty formula.
    const Fall fälle[] = {
        {"a*b", {"a", QString(QChar(0x00B7)), "b"}},
        {"aXx", {"a", QString(QChar(0x00D7)), "x"}},
        {"v'0", {"v", "0"}},
        {"1.5", {"1", "5"}},
        {"a  b", {"a", "b"}},
        {"", {}},
    };
    for (const Fall& fall : fälle) {
        Fläche s;
        // Italic is switched on first to show that the call leaves italic off, and the size back
        // at 10, after each formula.
        s.f.setFontItalic(true);
        FormelSchreiben(s.f, 0, 0, QString::fromUtf8(fall.formel), true);
        EXPECT_EQ(s.aufz.texte(), fall.geschrieben) << fall.formel;
        EXPECT_FALSE(s.f.FontItalic()) << fall.formel;
        EXPECT_DOUBLE_EQ(s.f.FontSize(), 10) << fall.formel;
    }
    // Two blanks advance one full blank and write nothing.
    Fläche s;
    // The result is one blank's width, not two.
    EXPECT_NEAR(FormelSchreiben(s.f, 0, 0, "  ", true), s.f.TextWidth(" "), 1e-12);
    // After "." the digits are italic; an operator ends it.
    FormelSchreiben(s.f, 0, 0, ".a+b", true);
    const auto t = s.texte();
    ASSERT_EQ(t.size(), 3);
    EXPECT_TRUE(t[0].schrift.italic());
    EXPECT_FALSE(t[1].schrift.italic());
}

TEST(FormelSchreiben, NieUnterEinemPunkt)
{
    Fläche s;
    s.f.setFontSize(1);
    // At size 1 a smaller superscript or subscript would fall under one point; every recorded text
    // must stay at 1 or above.
    FormelSchreiben(s.f, 0, 0, "a^2'3", true);
    for (const auto& t : s.texte())
        EXPECT_GE(t.schrift.pointSizeF(), 1.0) << t.text.toStdString();
    // A surface never takes a size below 1 point or a size that is no number.
    s.f.setFontSize(-4);
    EXPECT_DOUBLE_EQ(s.f.FontSize(), 1.0);
    s.f.setFontSize(std::nan(""));
    EXPECT_DOUBLE_EQ(s.f.FontSize(), 1.0);
}

TEST(ModellSymbole, FüllungNachErforderlichUndDatei)
{
    struct Fall {
        bool erforderlich, datei;
        std::optional<QColor> füllung;
    };
    // Both flags give Hellgrün, only erforderlich Hellblau, only datei Hellgelb, and neither
    // leaves every rectangle unfilled.
    const Fall fälle[] = {
        {true, true, farbe("Hellgrün")},
        {true, false, farbe("Hellblau")},
        {false, true, farbe("Hellgelb")},
        {false, false, std::nullopt},
    };
    for (const Fall& fall : fälle) {
        Fläche s;
        mModell::ZustandZeichnen(s.f, 3, 3, 1 / 1.5, 1 / 2.5, "", false, "xx", fall.erforderlich, fall.datei);
        std::optional<QColor> gefüllt;
        // Only the last filled rectangle is kept, so the check is on the final fill drawn.
        for (const auto& r : s.aufz.aufrufe("rechteck"))
            if (r.füllung)
                gefüllt = r.füllung;
        EXPECT_EQ(gefüllt, fall.füllung) << fall.erforderlich << fall.datei;
        // The painter sets the fill style back to 1 after drawing.
        EXPECT_EQ(s.f.FillStyle(), 1);
    }
    EXPECT_EQ(farbe("Hellgrün"), QColor(128, 255, 128));
}

TEST(ModellSymbole, UmrissfarbenDerKreise)
{
    struct Fall {
        int art, variante;
        QColor umriss;
    };
    // Kind 1 is outlined black, or blue in variant 1; kind 2 is red in both variants.
    const Fall fälle[] = {{1, 0, QColor(0, 0, 0)}, {1, 1, QColor(0, 0, 255)}, {2, 0, QColor(255, 0, 0)}, {2, 1, QColor(255, 0, 0)}};
    for (const Fall& fall : fälle) {
        Fläche s;
        mModell::KreisSymbolZeichnen(s.f, 2, 2, 0.25, fall.art, "x", false, "xx", false, false, fall.variante);
        const auto k = s.aufz.aufrufe("ellipse");
        ASSERT_EQ(k.size(), 1);
        EXPECT_EQ(k[0].stift, fall.umriss) << fall.art << fall.variante;
        EXPECT_EQ(s.aufz.texte(), QStringList{"x"});
    }
}

TEST(ModellSymbole, VerknüpfungsmarkenNachMaske)
{
    struct Fall {
        const char* maske;
        int dreiecke;
    };
    // "d" and "u" each add one triangle; "x" or a missing position adds none, so an empty mask
    // draws none.
    const Fall fälle[] = {{"xx", 0}, {"du", 2}, {"dx", 1}, {"xu", 1}, {"d", 1}, {"", 0}};
    for (const Fall& fall : fälle) {
        Fläche s;
        mModell::KreisSymbolZeichnen(s.f, 2, 2, 0.25, 2, "", false, fall.maske, false, false, 0);
        EXPECT_EQ(s.aufz.aufrufe("polygon").size(), fall.dreiecke) << fall.maske;
    }
    // Corners go to whole pixels at 37.8 per centimetre.
    Fläche s;
    mModell::VerzweigungZeichnen(s.f, 1, 1, 0.25, "", false, "xx", false, false);
    const auto p = s.aufz.aufrufe("polygon");
    ASSERT_EQ(p.size(), 1);
    // x: 1 cm × 37.8 = 37.8, rounded to 38.
    EXPECT_NEAR(p[0].punkte[0].x(), 38.0, 1e-9);
    EXPECT_NEAR(p[0].punkte[0].y(), 47.0, 1e-9); // 1.25 × 37.8 = 47.25
}

TEST(ModellSymbole, ÄnderungVentilkreisUndPfeil)
{
    struct Fall {
        double x1, y1, x2, y2;
        int seiteX, seiteY; // where the circle lies from the pipe's middle
    };
    const Fall fälle[] = {
        {1, 2, 5, 2, 0, 1},  // to the right: circle below
        {5, 2, 1, 2, 0, 1},  // to the left: circle below
        {3, 1, 3, 5, 1, 0},  // down: circle right
        {3, 5, 3, 1, -1, 0}, // up: circle left
    };
    for (const Fall& fall : fälle) {
        Fläche s;
        // The returned point is set against the pipe's middle: the circle must lie more than 0.3
        // cm to the side given in the row.
        const QPointF q = punkt(Maler::ÄnderungZeichnen(s.grund, fall.x1, fall.y1, fall.x2, fall.y2, 0.1, 0.25, "", 0, "xx"));
        const QPointF mitte((fall.x1 + fall.x2) / 2, (fall.y1 + fall.y2) / 2);
        const QPointF d = q - mitte;
        if (fall.seiteX != 0) {
            EXPECT_GT(d.x() * fall.seiteX, 0.3) << fall.x1 << fall.y1;
        }
        if (fall.seiteY != 0) {
            EXPECT_GT(d.y() * fall.seiteY, 0.3) << fall.x1 << fall.y1;
        }
        // The arrowhead's tip is the end point.
        bool spitze = false;
        // At least one recorded line must start exactly at the end point, converted to pixels.
        for (const auto& l : s.aufz.aufrufe("linie"))
            spitze = spitze || (std::abs(l.punkte[0].x() - fall.x2 * PixelProCm) < 1e-6
                                && std::abs(l.punkte[0].y() - fall.y2 * PixelProCm) < 1e-6);
        EXPECT_TRUE(spitze);
    }
}

TEST(ModellSymbole, ZuordnungKnickpunktUndGeändertMarke)
{
    Fläche s;
    // The knee is at x1 + fx·(x2 − x1), y1 + fy·(y2 − y1): 0.5, 0.5 gives (2, 1), and 1, 0 gives
    // (4, 0).
    EXPECT_EQ(punkt(Maler::ZuordnungZeichnen(s.grund, 0, 0, 4, 2, 0.1, 0, "", 0.5, 0.5)), QPointF(2, 1));
    EXPECT_EQ(punkt(Maler::ZuordnungZeichnen(s.grund, 0, 0, 4, 2, 0.1, 0, "", 1.0, 0.0)), QPointF(4, 0));
    s.aufz.leeren();
    // With 0 as the second argument nothing is drawn, with −1 a mark is drawn.
    Maler::GeändertMarkieren(s.grund, 0.33, 0);
    EXPECT_TRUE(s.aufz.aufrufe().isEmpty());
    Maler::GeändertMarkieren(s.grund, 0.33, -1);
    EXPECT_FALSE(s.aufz.aufrufe().isEmpty());
    s.aufz.leeren();
    // A reference draws its label only, with no polygon.
    mModell::ReferenzZeichnen(s.f, 1, 1, 0.25, "r", false, false, 7);
    EXPECT_TRUE(s.aufz.aufrufe("polygon").isEmpty());
    EXPECT_EQ(s.aufz.texte(), QStringList{"r"});
}

TEST(InfoText, KastenUnterOderÜberDemPunkt)
{
    struct Fall {
        const char* text;
        int modus;
        int zeilen;
        const char* füllung;
        bool unterstrichen;
    };
    // Height is lines × 1.1 × text height: a trailing newline and an empty middle line each count,
    // so "a\n\nb" is 3 lines. Mode 1 puts the box's top at the point, mode 2 one line above it,
    // with another fill and no underline.
    const Fall fälle[] = {
        {"eins", 1, 1, "cc-anzeige2", true},
        {"eins\n", 1, 2, "cc-anzeige2", true},
        {"a\n\nb", 1, 3, "cc-anzeige2", true},
        {"eins", 2, 1, "cc-anzeige1", false},
    };
    for (const Fall& fall : fälle) {
        Fläche s;
        const double a = 1.1 * s.f.TextHeight("abc");
        Maler::InfoTextZeichnen(s.grund, 5, 5, QString::fromUtf8(fall.text), fall.modus);
        const auto r = s.aufz.aufrufe("rechteck");
        // Two rectangles are drawn; the first is the filled box checked here.
        ASSERT_EQ(r.size(), 2) << fall.text;
        EXPECT_EQ(r[0].füllung, farbe(fall.füllung));
        const double höhe = (r[0].punkte[1].y() - r[0].punkte[0].y()) / PixelProCm;
        EXPECT_NEAR(höhe, fall.zeilen * a, 1e-9) << fall.text;
        const double oben = r[0].punkte[0].y() / PixelProCm;
        EXPECT_NEAR(oben, fall.modus == 1 ? 5.0 : 5.0 - a, 1e-9);
        const auto t = s.texte();
        ASSERT_FALSE(t.isEmpty());
        EXPECT_EQ(t[0].schrift.underline(), fall.unterstrichen) << fall.text;
        // The underline is switched off again after drawing.
        EXPECT_FALSE(s.f.FontUnderline());
    }
    Fläche s;
    Maler::InfoTextZeichnen(s.grund, 5, 5, "", 1);
    EXPECT_TRUE(s.aufz.aufrufe().isEmpty());
}

TEST(RahmenUndSchatten, LeeresZeichnetNichts)
{
    Fläche s;
    // An empty text or a null surface draws nothing and must not fail.
    mModell::SchattenTextZeichnen("", 12, "Blau", &s.f);
    mModell::SchattenTextZeichnen("x", 12, "Blau", nullptr);
    mModell::UmrandungZeichnen("Blau", nullptr);
    EXPECT_TRUE(s.aufz.aufrufe().isEmpty());
    mModell::SchattenTextZeichnen("Achtung", 12, "Blau", &s.f);
    const auto t = s.texte();
    ASSERT_EQ(t.size(), 2);
    // The shadow copy lies 0.04 cm beside the text, measured between the two recorded text
    // positions.
    EXPECT_NEAR(t[0].punkte[0].x() - t[1].punkte[0].x(), 0.04 * PixelProCm, 1e-6);
    mModell::UmrandungZeichnen("Blau", &s.f);
    // The border uses the named colour as its pen.
    EXPECT_EQ(s.aufz.aufrufe("rechteck").back().stift, QColor(0, 0, 255));
}

// What the library's surface sets for the painters it shares with the workbench: its own
// typesetter for labels, no link markers on a rate, no dot at an assignment's start, an
// assignment label lifted by the text's own height.
TEST(ModellSymbole, GeteilteMalerAufDerBibliotheksfläche)
{
    Fläche s;
    // The label is split into pieces by the library's typesetter, and the mask "du" still draws no
    // link triangles.
    Maler::ÄnderungZeichnen(s.grund, 1, 2, 5, 2, 0.1, 0.25, "{ a | b }", 0, "du");
    EXPECT_EQ(s.aufz.texte(), (QStringList{"{", "a", "|", "b", "}"}));
    EXPECT_TRUE(s.aufz.aufrufe("polygon").isEmpty());

    s.aufz.leeren();
    const QPointF m = punkt(Maler::ZuordnungZeichnen(s.grund, 1, 2, 5, 2, 0.1, 0, "q", 0.5, 0.5));
    for (const auto& r : s.aufz.aufrufe("rechteck"))
        ADD_FAILURE() << "a dot at " << r.punkte[0].x() << ", " << r.punkte[0].y();
    const auto t = s.texte();
    ASSERT_EQ(t.size(), 1);
    // With y1 = y2 = 2 the knee is at y 2, so the label's top sits at (2 + 2 − h)/2 = 2 − h/2:
    // half its own height above the line.
    EXPECT_NEAR(t[0].punkte[0].y(), (m.y() + 2 - s.f.TextHeight("q")) / 2 * PixelProCm, 1e-6);
    EXPECT_EQ(t[0].stift, farbe("cc-rahmen2"));
}

TEST(ModellSymbole, ÄnderungOhneLängeHatDieWolkeRechts)
{
    Fläche s;
    Maler::ÄnderungZeichnen(s.grund, 2, 2, 2, 2, 0.1, 0.25, "", 0, "xx");
    const auto k = s.aufz.aufrufe("ellipse");
    // Five ellipses; the first is left out and each of the other four must have its centre right
    // of x = 2 cm.
    ASSERT_EQ(k.size(), 5);
    for (int i = 1; i < 5; ++i)
        EXPECT_GT((k[i].punkte[0].x() + k[i].punkte[1].x()) / 2, 2 * PixelProCm) << i;
}
