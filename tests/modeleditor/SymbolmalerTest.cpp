// The symbol, connector and info-box painters of the model view, read from a recording surface.
#include "modeleditor/mGrafikraumModellansicht.h"

#include "engine/mBerechnung.h"
#include "platform/AufzeichnendeZeichenflaeche.h"
#include "tests/platform/Flaechentest.h"
#include "platform/Zahlen.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace Applikation;
using namespace Applikation::mGrafikraum;

namespace {

QColor farbe(const char* text)
{
    // FarbeAusText returns one int; the lowest byte is read as red, the next as green and the
    // third as blue.
    const int w = mBerechnung::FarbeAusText(QString::fromUtf8(text));
    return QColor(w & 0xFF, (w >> 8) & 0xFF, (w >> 16) & 0xFF);
}

class Symbolmaler : public Flächentest {
protected:
    void SetUp() override
    {
        // Resetting before and after each test keeps state left in mBerechnung by one test from
        // reaching the next.
        mBerechnung::zurücksetzen();
        Flächentest::SetUp();
        f.setSchrift(QStringLiteral("Arial"), 8.0);
    }
    void TearDown() override { mBerechnung::zurücksetzen(); }

    using Flächentest::cm;
    // Converts both pixel coordinates to cm; the using declaration keeps the inherited cm
    // overloads visible, which this overload would otherwise hide.
    static QPointF cm(QPointF px) { return px / PxProCm; }
};

TEST_F(Symbolmaler, LinkMarkenNachMaske)
{
    struct Fall {
        const char* maske;
        int dreiecke;
    };
    // Markers depend on letter and position: "d" first and "u" second give two triangles, "i"
    // third or "a" last give one, and both of those together still give one; letters elsewhere,
    // upper case or no mask give none.
    for (const Fall& fall : {Fall{"xxxx", 0}, Fall{"duxx", 2}, Fall{"xxix", 1}, Fall{"xxxa", 1},
                             Fall{"xxia", 1}, Fall{"", 0}, Fall{"udax", 0}, Fall{"Dxxx", 0}}) {
        f.leeren();
        ZustandZeichnen(f, 2, 2, 0.8, 0.4, QString(), 0, QString::fromUtf8(fall.maske), QString());
        const auto polygone = aufrufe("polygon");
        EXPECT_EQ(polygone.size(), fall.dreiecke) << fall.maske;
        for (const auto& p : polygone) {
            EXPECT_EQ(p.füllung, farbe("cc-anzeige1"));
            EXPECT_EQ(p.stift, farbe("Schwarz"));
            EXPECT_EQ(p.stiftBreite, 1.0);
        }
        // Each triangle is filled, so the check proves the painter switches the fill off again.
        EXPECT_FALSE(f.füllung().has_value()) << "the fill is off after the painter";
    }
}

TEST_F(Symbolmaler, PolygoneAufGanzenPixelnBei378ProZentimeter)
{
    // The diamond's corners (X, Y + r) ... at 37.8 pixels per cm, halves to even: 1.25 cm is
    // 47.25 px -> 47, 0.75 cm is 28.35 -> 28.
    VerzweigungZeichnen(f, 1.0, 1.0, 0.25, QString(), 0, QString());
    const auto p = aufrufe("polygon");
    ASSERT_EQ(p.size(), 1);
    const QList<QPointF> erwartet{{38, 47}, {47, 38}, {38, 28}, {28, 38}};
    ASSERT_EQ(p[0].punkte.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(p[0].punkte[i].x(), erwartet[i].x(), 1e-6) << i;
        EXPECT_NEAR(p[0].punkte[i].y(), erwartet[i].y(), 1e-6) << i;
    }
    EXPECT_FALSE(p[0].füllung.has_value()) << "the diamond is an outline";
}

TEST_F(Symbolmaler, KreisFarbenUndFüllung)
{
    struct Fall {
        int typ, variante;
        const char* individuell;
        const char* umriss;
        bool gefüllt;
    };
    // Type 2 has a MittelRot outline and a Hellgelb fill only for the exact spelling
    // "Individuell"; type 1 is black in variant 0 and blue in variant 1.
    for (const Fall& fall : {Fall{2, 0, "Individuell", "MittelRot", true}, Fall{2, 0, "individuell", "MittelRot", false},
                             Fall{2, 0, "Allgemein", "MittelRot", false}, Fall{1, 0, "Individuell", "Schwarz", false},
                             Fall{1, 1, "Allgemein", "Blau", false}, Fall{5, 0, "", "", false}}) {
        f.leeren();
        KreisSymbolZeichnen(f, 2, 2, 0.3, fall.typ, QStringLiteral("v"), -1, QStringLiteral("xxxx"), fall.variante,
                            QString::fromUtf8(fall.individuell));
        const auto k = aufrufe("ellipse");
        ASSERT_EQ(k.size(), 1);
        EXPECT_EQ(k[0].stift, farbe(fall.umriss)) << fall.typ << fall.individuell;
        EXPECT_EQ(k[0].stiftBreite, 2.0) << "marked: two pixels wide";
        EXPECT_EQ(k[0].füllung.has_value(), fall.gefüllt) << fall.typ << fall.individuell;
        if (fall.gefüllt) {
            EXPECT_EQ(*k[0].füllung, farbe("Hellgelb"));
        }
        // The label stands centred under the circle, its top on the lower edge.
        const auto t = aufrufe("text");
        ASSERT_EQ(t.size(), 1);
        // With y = 2 and r = 0.3, the label's top is at 2.3, and its x is shifted left by half the
        // text width.
        EXPECT_NEAR(cm(t[0].punkte[0].y()), 2.3, 1e-9);
        EXPECT_NEAR(cm(t[0].punkte[0].x()), 2 - f.textBreite(QStringLiteral("v")) / 2, 1e-9);
        // The two-pixel pen is reset to 1 after the circle.
        EXPECT_EQ(f.stiftBreite(), 1.0);
    }
}

TEST_F(Symbolmaler, ZustandKastenUndLeereBeschriftung)
{
    // A 0.8 by 0.4 box centred at (2, 3) spans 1.6 to 2.4 across and 2.8 to 3.2 down;
    // "Individuell" fills it Hellgelb, and an empty label records no text.
    ZustandZeichnen(f, 2, 3, 0.8, 0.4, QString(), 0, QStringLiteral("xxxx"), QStringLiteral("Individuell"));
    const auto r = aufrufe("rechteck");
    ASSERT_EQ(r.size(), 1);
    EXPECT_NEAR(cm(r[0].punkte[0].x()), 1.6, 1e-9);
    EXPECT_NEAR(cm(r[0].punkte[0].y()), 2.8, 1e-9);
    EXPECT_NEAR(cm(r[0].punkte[1].x()), 2.4, 1e-9);
    EXPECT_NEAR(cm(r[0].punkte[1].y()), 3.2, 1e-9);
    EXPECT_EQ(r[0].füllung, farbe("Hellgelb"));
    EXPECT_TRUE(aufrufe("text").isEmpty());
}

TEST_F(Symbolmaler, ReferenzFünfeckeNachRichtung)
{
    for (int richtung = 0; richtung <= 3; ++richtung) {
        f.leeren();
        // Every direction from 0 to 3 gives a single five-point polygon.
        ReferenzZeichnen(f, 1, 1, 0.25, QString(), 0, richtung, QString());
        const auto p = aufrufe("polygon");
        ASSERT_EQ(p.size(), 1);
        EXPECT_EQ(p[0].punkte.size(), 5);
    }
    // Richtung 3: the notch reaches the centre.
    EXPECT_NEAR(aufrufe("polygon")[0].punkte[4].x(), 38, 1e-6);
}

TEST_F(Symbolmaler, GeändertNurWennGeändert)
{
    // A second argument of 0 draws nothing; -1 draws two rectangles, the first filled white with
    // its left edge at 9.1 cm, and five lines, the last in Signalrot.
    GeändertMarkieren(f, 0.3, 0);
    EXPECT_TRUE(f.aufrufe().isEmpty());
    GeändertMarkieren(f, 0.3, -1);
    const auto r = aufrufe("rechteck");
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].füllung, QColor(255, 255, 255));
    EXPECT_NEAR(cm(r[0].punkte[0].x()), 10 - 0.9, 1e-9);
    EXPECT_EQ(aufrufe("linie").size(), 5);
    EXPECT_EQ(aufrufe("linie").last().stift, farbe("Signalrot"));
    EXPECT_EQ(f.stiftBreite(), 1.0);
}

TEST_F(Symbolmaler, FehlerblitzDurchDenPunkt)
{
    // Three lines in a two-pixel Signalrot pen: the first starts at x + r = 2.4 and the last ends
    // at y + r = 2.4; the pen then goes back to 1.
    FehlerMarkieren(f, 2, 2, 0.4);
    const auto l = aufrufe("linie");
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].stift, farbe("Signalrot"));
    EXPECT_EQ(l[0].stiftBreite, 2.0);
    EXPECT_NEAR(cm(l[0].punkte[0].x()), 2.4, 1e-9);
    EXPECT_NEAR(cm(l[2].punkte[1].y()), 2.4, 1e-9);
    EXPECT_EQ(f.stiftBreite(), 1.0);
}

TEST_F(Symbolmaler, WaagerechteZuordnungPfeilspitzeUndBeschriftung)
{
    const double S = 0.1;
    // The returned point is the midpoint of (1, 2) and (5, 2).
    const Zeichenpunkt M = ZuordnungZeichnen(f, 1, 2, 5, 2, S, 0, QStringLiteral("q"), 0.5, 0.5);
    EXPECT_DOUBLE_EQ(M.X, 3.0);
    EXPECT_DOUBLE_EQ(M.Y, 2.0);
    const auto l = aufrufe("linie");
    ASSERT_EQ(l.size(), 5);
    // The shaft ends at the head's base, 2 S left of the tip; the head's corners lie S above
    // and below.
    EXPECT_NEAR(cm(l[1].punkte[1].x()), 5 - 2 * S, 1e-9);
    EXPECT_NEAR(cm(l[2].punkte[1].x()), 5 - 2 * S, 1e-9);
    EXPECT_NEAR(std::abs(cm(l[2].punkte[1].y()) - 2), S, 1e-9);
    EXPECT_NEAR(std::abs(cm(l[3].punkte[1].y()) - 2), S, 1e-9);
    EXPECT_NEAR(cm(l[4].punkte[1].x()), 5, 1e-9);
    // The label is centred a quarter of the way back from the tip, in the frame colour 2.
    const auto t = aufrufe("text");
    ASSERT_EQ(t.size(), 1);
    // The label is centred at x = 4: (3 + 5 - w) / 2 is 4 minus half its width.
    EXPECT_NEAR(cm(t[0].punkte[0].x()), (3 + 5 - f.textBreite("q")) / 2, 1e-9);
    EXPECT_EQ(t[0].stift, farbe("cc-rahmen2"));
}

TEST_F(Symbolmaler, ZuordnungBeginntMitEinemPunkt)
{
    // The workbench's arrow sets a dot at its start, one draw width across, before its shaft.
    ZuordnungZeichnen(f, 1, 2, 5, 2, 0.1, -1, QString(), 0.5, 0.5);
    ASSERT_FALSE(f.aufrufe().isEmpty());
    const auto& punkt = f.aufrufe().front();
    ASSERT_EQ(punkt.art, "rechteck");
    EXPECT_EQ(punkt.füllung, farbe("Schwarz"));
    EXPECT_NEAR(cm((punkt.punkte[0] + punkt.punkte[1]) / 2).x(), 1, 1e-9);
    EXPECT_NEAR(cm((punkt.punkte[0] + punkt.punkte[1]) / 2).y(), 2, 1e-9);
    EXPECT_NEAR(punkt.punkte[1].x() - punkt.punkte[0].x(), 2, 1e-9);
}

TEST_F(Symbolmaler, RateKnopfUnterDemRohrUndWolkeHinterDemStart)
{
    struct Fall {
        double x1, y1, x2, y2;
        double knopfX, knopfY;
    };
    // k = 0.25 / 0.1 + 2 = 4.5, so the knob lies 0.45 cm off the pipe and 3 s = 0.3 cm from the
    // midpoint toward the start; for (1, 2) to (5, 2) that gives (2.7, 2.45).
    const double s = 0.1, r = 0.25, k = r / s + 2;
    // Left to right and right to left: the knob below the pipe; downward: on the right (+n);
    // upward: on the left.
    const QList<Fall> fälle{
        {1, 2, 5, 2, 3 - 3 * s, 2 + k * s},
        {5, 2, 1, 2, 3 + 3 * s, 2 + k * s},
        {2, 1, 2, 5, 2 + k * s, 3 - 3 * s},
        {2, 5, 2, 1, 2 - k * s, 3 + 3 * s},
    };
    for (const Fall& fall : fälle) {
        f.leeren();
        const Zeichenpunkt C = ÄnderungZeichnen(f, fall.x1, fall.y1, fall.x2, fall.y2, s, r, QString(), 0,
                                                QStringLiteral("xx"));
        EXPECT_NEAR(C.X, fall.knopfX, 1e-9) << fall.x1 << fall.y1 << fall.x2 << fall.y2;
        EXPECT_NEAR(C.Y, fall.knopfY, 1e-9) << fall.x1 << fall.y1 << fall.x2 << fall.y2;
        const auto kreise = aufrufe("ellipse");
        // Five circles are drawn, the first an unfilled DunkelBlau outline.
        ASSERT_EQ(kreise.size(), 5);
        EXPECT_EQ(kreise[0].stift, farbe("DunkelBlau"));
        EXPECT_FALSE(kreise[0].füllung.has_value());
    }
    f.leeren();
    // Zero length: the cloud lies to the right of the point.
    ÄnderungZeichnen(f, 2, 2, 2, 2, s, r, QString(), 0, QString());
    const auto kreise = aufrufe("ellipse");
    ASSERT_EQ(kreise.size(), 5);
    for (int i = 1; i < 5; ++i)
        EXPECT_GT(cm((kreise[i].punkte[0].x() + kreise[i].punkte[1].x()) / 2), 2.0);
    EXPECT_TRUE(aufrufe("polygon").isEmpty()) << "an empty mask draws no marker";
    f.leeren();
    // The mask "dxxx" gives one marker, and the label "ds" is recorded as the two texts "d" and
    // "s".
    ÄnderungZeichnen(f, 1, 2, 5, 2, s, r, QStringLiteral("ds"), 0, QStringLiteral("dxxx"));
    EXPECT_EQ(aufrufe("polygon").size(), 1);
    EXPECT_EQ(f.texte(), (QStringList{"d", "s"}));
}

TEST_F(Symbolmaler, UnendlicheSchritteWerdenAusgelassen)
{
    // A pipe of width 0 puts the knob at no finite point: that circle is left out, the rest of
    // the flow is drawn, and the call returns.
    ÄnderungZeichnen(f, 1, 2, 5, 2, 0.0, 0.25, QStringLiteral("x"), 0, QStringLiteral("xx"));
    EXPECT_FALSE(f.aufrufe().isEmpty());
    for (const auto& a : f.aufrufe())
        for (const QPointF& p : a.punkte)
            EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y())) << a.art.toStdString();
    EXPECT_EQ(f.stiftBreite(), 1.0);
}

TEST_F(Symbolmaler, InfoKastenZeilenUnterstreichungUndLeereZeile)
{
    // An empty text records no calls.
    InfoTextZeichnen(f, 5, 1, QString(), 1);
    EXPECT_TRUE(f.aufrufe().isEmpty());

    InfoTextZeichnen(f, 5, 1, QStringLiteral("Titel"), 1);
    // A mode-0 call only measures, so it adds nothing to the record read below.
    const FormelMaß eine = FormelSchreiben(f, 0, 0, QStringLiteral("Titel"), 0);
    auto kasten = aufrufe("rechteck");
    ASSERT_EQ(kasten.size(), 2);
    // With 1 as the last argument the box is filled cc-anzeige2, framed cc-rahmen1 and hangs from
    // y = 1; its height is the measured height, its width the text width plus 0.1, and the text is
    // underlined only while it is drawn.
    EXPECT_EQ(kasten[0].füllung, farbe("cc-anzeige2"));
    EXPECT_EQ(kasten[1].stift, farbe("cc-rahmen1"));
    EXPECT_NEAR(cm(kasten[0].punkte[0].y()), 1, 1e-9);
    EXPECT_NEAR(cm(kasten[0].punkte[1].y()), 1 + eine.Höhe, 1e-9);
    EXPECT_NEAR(cm(kasten[0].punkte[1].x()) - cm(kasten[0].punkte[0].x()), eine.Breite + 0.1, 1e-9);
    for (const auto& t : aufrufe("text"))
        EXPECT_TRUE(t.schrift.underline());
    EXPECT_FALSE(f.schrift().underline());

    // Two lines above the point; a closing line feed adds an empty line's height.
    f.leeren();
    // With 2 as the last argument the box grows upward from y = 4, its top at 4 - 2h - leer, and
    // is filled cc-anzeige1; its first line is not underlined and starts at that top.
    InfoTextZeichnen(f, 5, 4, QStringLiteral("a\nb\n"), 2);
    const double h = FormelSchreiben(f, 0, 0, QStringLiteral("a"), 0).Höhe;
    const double leer = FormelSchreiben(f, 0, 0, QString(), 0).Höhe;
    kasten = aufrufe("rechteck");
    ASSERT_EQ(kasten.size(), 2);
    EXPECT_EQ(kasten[0].füllung, farbe("cc-anzeige1"));
    EXPECT_NEAR(cm(kasten[0].punkte[0].y()), 4 - 2 * h - leer, 1e-9);
    EXPECT_EQ(f.texte(), (QStringList{"a", "b"}));
    EXPECT_FALSE(aufrufe("text")[0].schrift.underline());
    EXPECT_NEAR(cm(aufrufe("text")[0].punkte[0].y()), 4 - 2 * h - leer, 1e-9);
}

} // namespace
