// Drawing routines of the diagrams and the coordinate frame, read from a recording surface.
#include "diagram/mGrafikraum.h"

#include "elements/Elementdienste.h"
#include "platform/AufzeichnendeZeichenflaeche.h"
#include "stores/mDefinitionen.h"
#include "tests/platform/Flaechentest.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace Applikation;
using namespace Applikation::mGrafikraum;
using Plattform::Zeichenfläche;

namespace {

// Each test draws into the recording surface f from Flächentest. f is made the current surface,
// and positions are scaled by the pixel factor, so expected points are centimetres times PxProCm.
class Grafikraum : public Flächentest {
protected:
    void SetUp() override
    {
        Elementdienste::zurücksetzen();
        mDefinitionen::zurücksetzen();
        Flächentest::SetUp();
        AktuelleZeichenfläche = &f;
        PixelFaktorSetzen(PxProCm);
    }
    // Resetting the module state keeps the current surface and pixel factor from leaking into the
    // next test.
    void TearDown() override { mGrafikraum::zurücksetzen(); }

    QStringList textInhalte() const { return f.texte(); }

    // The frame of a diagram element with the default settings on this surface.
    static Achsenkreuz rahmen()
    {
        // The frame is given in surface centimetres. The plot area runs from 0.4 to 9.6 across and
        // from 0.3 to 5.7 down, with both axes and the data origin at (0.9, 5.2).
        Achsenkreuz a;
        a.Oben = 0.3;
        a.Links = 0.4;
        a.Rechts = 9.6;
        a.Unten = 5.7;
        a.AchseX = 0.9;
        a.AchseY = 5.2;
        a.NullX = 0.9;
        a.NullY = 5.2;
        a.FarbeHintergrund = QStringLiteral("Weiß");
        a.FarbeAchsen = QStringLiteral("Schwarz");
        a.FarbeGitter = QStringLiteral("MittelGrau");
        a.FarbeRahmen = QStringLiteral("Schwarz");
        a.Titel = QStringLiteral("Diagramm");
        a.TitelX = QStringLiteral("x in m");
        a.TitelY = QStringLiteral("y in m");
        return a;
    }
};

TEST_F(Grafikraum, LinienbreiteBleibtOderWirdGesetzt)
{
    // The colour is always taken, but the width only when it is positive: with 0.0 the pen keeps
    // 2.0, and with 3.0 it becomes 3.0.
    f.setStift(Qt::black, 2.0);
    LinieZeichnen(1, 1, 2, 2, QStringLiteral("Rot"), 0.0);
    EXPECT_EQ(f.stiftBreite(), 2.0);
    EXPECT_EQ(f.aufrufe().last().stift, QColor(255, 0, 0));
    LinieZeichnen(1, 1, 2, 2, QStringLiteral("Rot"), 3.0);
    EXPECT_EQ(f.stiftBreite(), 3.0);
    EXPECT_EQ(f.aufrufe().last().stiftBreite, 3.0);
    // The frame is drawn at width 1, whatever width the pen had before.
    RahmenZeichnen(f, QStringLiteral("Schwarz"));
    EXPECT_EQ(f.stiftBreite(), 1.0);
    const auto r = f.aufrufe().last();
    EXPECT_EQ(r.art, QStringLiteral("rechteck"));
    // The rectangle's far corner lies 0.02 cm inside a surface 10 cm wide.
    EXPECT_NEAR(r.punkte[1].x(), (10 - 0.02) * PxProCm, 1e-9);
}

TEST_F(Grafikraum, HilfslinienSindGepunktetUndDanachDurchgezogen)
{
    HilfslinieSenkrecht(2, 1, 4, QStringLiteral("Blau"), 0);
    HilfslinieWaagerecht(1, 3, 5, QStringLiteral("Blau"), 0);
    const auto linien = f.aufrufe(QStringLiteral("linie"));
    ASSERT_EQ(linien.size(), 2);
    for (const auto& l : linien)
        EXPECT_EQ(l.linienstil, Zeichenfläche::Linienstil::Gepunktet);
    EXPECT_EQ(linien[0].punkte[0], QPointF(2 * PxProCm, 4 * PxProCm)); // from the near end
    EXPECT_EQ(linien[1].punkte[1], QPointF(1 * PxProCm, 3 * PxProCm)); // to the far end
    // Once the guide lines are drawn the style is back to solid, so lines drawn later are not
    // dotted.
    EXPECT_EQ(f.linienstil(), Zeichenfläche::Linienstil::Durchgezogen);
}

TEST_F(Grafikraum, AchsenLageMitRändern)
{
    // The cases show the bounds 3 and 5 are inclusive: a value inside returns 2, and one just
    // outside (5.0001 or 2.9999) returns 1.
    EXPECT_EQ(AchsenLage(1, 2, 3, 5, 3), 2);
    EXPECT_EQ(AchsenLage(1, 2, 3, 5, 5), 2);
    EXPECT_EQ(AchsenLage(1, 2, 3, 5, 5.0001), 1);
    EXPECT_EQ(AchsenLage(1, 2, 3, 5, 2.9999), 1);
}

TEST_F(Grafikraum, GedrehterTextÜberDenPixelfaktor)
{
    TextGedrehtAusgeben(1.0, 2.0, 90.0, 12, QStringLiteral("a"), 0);
    auto t = texte().last();
    // Positions are rounded to whole pixels, so x = 1 cm becomes round(37.8) = 38.
    EXPECT_EQ(t.punkte[0], QPointF(std::round(PxProCm), std::round(2 * PxProCm)));
    EXPECT_EQ(t.winkel, 90.0);
    EXPECT_EQ(t.schrift.pointSizeF(), 12.0);

    // Printing takes the scale origin (2, 1) off; any other flag leaves the position. The
    // device position is the pixel factor times the position, whatever the scale.
    f.setBenutzerMaßstab(2.0, 1.0, 10.0, 6.0);
    TextGedrehtAusgeben(3.0, 3.0, 0.0, 8, QStringLiteral("b"), -1);
    EXPECT_EQ(texte().last().punkte[0], QPointF(std::round(PxProCm), std::round(2 * PxProCm)));
    TextGedrehtAusgeben(3.0, 3.0, 0.0, 8, QStringLiteral("b"), 1);
    EXPECT_EQ(texte().last().punkte[0], QPointF(std::round(3 * PxProCm), std::round(3 * PxProCm)));

    // With a pixel factor of 0 every position falls onto the device origin.
    PixelFaktorSetzen(0.0);
    TextGedrehtAusgeben(3.0, 3.0, 0.0, 8, QStringLiteral("c"), 0);
    EXPECT_EQ(texte().last().punkte[0], QPointF(0, 0));
}

TEST_F(Grafikraum, MarkierungXVertauschtUndGestapelt)
{
    // The ends are given reversed as (6, 2); the recorded points must match those for (2, 6) call
    // by call.
    MarkierungXZeichnen(6, 2, 5, 1, 0.1, QStringLiteral("Blau"), 1, QStringLiteral("4 m"), 8, 0);
    const auto vertauscht = f.aufrufe();
    f.leeren();
    MarkierungXZeichnen(2, 6, 5, 1, 0.1, QStringLiteral("Blau"), 1, QStringLiteral("4 m"), 8, 0);
    const auto gerade = f.aufrufe();
    ASSERT_EQ(vertauscht.size(), gerade.size());
    for (qsizetype i = 0; i < gerade.size(); ++i)
        EXPECT_EQ(vertauscht[i].punkte, gerade[i].punkte) << i;
    // Five lines (the line and four arrow strokes), the label and two dotted guide lines.
    EXPECT_EQ(f.aufrufe(QStringLiteral("linie")).size(), 7);
    EXPECT_EQ(texte().last().stift, QColor(0, 0, 255));

    const double y1 = f.aufrufe(QStringLiteral("linie"))[0].punkte[0].y();
    f.leeren();
    // Stack level 2 instead of 1 places the line higher by two spacings of 0.1 plus the label's
    // height.
    MarkierungXZeichnen(2, 6, 5, 2, 0.1, QStringLiteral("Blau"), 1, QStringLiteral("4 m"), 8, 0);
    const double y2 = f.aufrufe(QStringLiteral("linie"))[0].punkte[0].y();
    const double h = f.textHöhe(QStringLiteral("4 m"));
    EXPECT_NEAR(y1 - y2, (2 * 0.1 + h) * PxProCm, 1e-9);
}

TEST_F(Grafikraum, MarkierungYStehtLinksDerBasisUndLiestAufwärts)
{
    MarkierungYZeichnen(1, 4, 5, 1, 0.1, QStringLiteral("Blau"), 1, QStringLiteral("3 m"), 8, 0);
    const double h = f.textHöhe(QStringLiteral("3 m"));
    const auto linie = f.aufrufe(QStringLiteral("linie"))[0];
    // A y marker stands left of its base x = 5 by twice the 0.1 spacing plus the label's height.
    EXPECT_NEAR(linie.punkte[0].x(), (5 - (0.2 + h)) * PxProCm, 1e-9);
    EXPECT_EQ(texte().last().winkel, 90.0);
}

// One case for the unit factor: a scale s, the factor expected for it and the axis title that
// factor yields.
struct Faktorfall {
    double s;
    double faktor;
    const char* titel;
};

TEST_F(Grafikraum, EinheitenfaktorUndAchsentitel)
{
    // Cases across the steps. 1000 and 0.001 still get 1, 1000000 gets 1e-3 but 1000001 gets 1e-6,
    // and small scales give 1000 or 1e6. A factor of 1 leaves the title plain.
    const Faktorfall fälle[] = {
        {2500, 1e-3, "1/1000 · x in m"},       {0.0005, 1000, "1000 · x in m"},
        {1000, 1, "x in m"},                   {0.001, 1, "x in m"},
        {1000000, 1e-3, "1/1000 · x in m"},    {1000001, 1e-6, "1/1000000 · x in m"},
        {1e9, 1e-6, "1/1000000 · x in m"},     {1e-7, 1e6, "1000000 · x in m"},
    };
    for (const Faktorfall& fall : fälle) {
        const double faktor = Einheitenfaktor(fall.s);
        EXPECT_DOUBLE_EQ(faktor, fall.faktor) << fall.s;
        EXPECT_EQ(TitelMitFaktor(QStringLiteral("x in m"), faktor), QString::fromUtf8(fall.titel)) << fall.s;
    }
}

// One case for the x tick labels: a scale, the first labels expected under the x axis and the
// title shown with them.
struct Beschriftungsfall {
    double s;
    QStringList erste; // the first labels of the x axis, left to right
    const char* titel;
};

TEST_F(Grafikraum, TickBeschriftungenDerXAchse)
{
    const Beschriftungsfall fälle[] = {
        {2500, {"2,5", "5", "7,5", "10"}, "1/1000 · x in m"},
        {0.0005, {"0,5", "1", "1,5", "2"}, "1000 · x in m"},
        {0.1, {"0,1", "0,2", "0,3", "0,4"}, "x in m"},
        {1000000, {"1000", "2000", "3000"}, "1/1000 · x in m"},
    };
    for (const auto& fall : fälle) {
        f.leeren();
        Achsenkreuz a = rahmen();
        a.Sx = fall.s;
        // Only Sx varies from case to case; the y scale is held at 1 so the y labels stay the
        // same.
        a.Sy = 1.0;
        a.TitelY = QStringLiteral("y");
        AchsenkreuzZeichnen(a);
        // Labels of the x axis stand below it at angle 0; the y labels stand left of the y axis.
        QStringList x;
        for (const auto& t : texte())
            if (t.punkte[0].y() > 5.2 * PxProCm && t.winkel == 0.0)
                x.append(t.text);
        EXPECT_EQ(x.mid(0, fall.erste.size()), fall.erste) << fall.s;
        // The tick at the origin, where the y axis stands, carries no label.
        EXPECT_FALSE(x.contains(QStringLiteral("0"))) << "no label on the y axis";
        EXPECT_TRUE(textInhalte().contains(QString::fromUtf8(fall.titel))) << fall.s;
    }
}

TEST_F(Grafikraum, RahmenZeichnetTitelUndGedrehtenYTitel)
{
    AchsenkreuzZeichnen(rahmen());
    // A screen drawing starts by clearing the surface before anything else.
    ASSERT_EQ(f.aufrufe().first().art, QStringLiteral("löschen"));
    const auto t = texte();
    const auto titel = std::find_if(t.begin(), t.end(), [](const auto& a) { return a.text == QStringLiteral("Diagramm"); });
    ASSERT_NE(titel, t.end());
    EXPECT_TRUE(titel->schrift.bold());
    EXPECT_TRUE(titel->schrift.underline());
    EXPECT_EQ(titel->schrift.pointSizeF(), 8.0); // the program font
    const auto y = std::find_if(t.begin(), t.end(), [](const auto& a) { return a.text == QStringLiteral("y in m"); });
    ASSERT_NE(y, t.end());
    EXPECT_EQ(y->winkel, 90.0);
    EXPECT_FALSE(y->schrift.bold());
    // y labels run upwards from the origin: 1, 2, 3, 4 above the x axis.
    QStringList links;
    for (const auto& a : t)
        if (a.punkte[0].x() < 0.9 * PxProCm && a.winkel == 0.0)
            links.append(a.text);
    EXPECT_EQ(links.mid(0, 4), (QStringList{"1", "2", "3", "4"}));
    // The grid is dotted, in the grid colour.
    bool gepunktet = false;
    for (const auto& l : f.aufrufe(QStringLiteral("linie")))
        gepunktet = gepunktet || (l.linienstil == Zeichenfläche::Linienstil::Gepunktet);
    // At least one recorded line must be dotted for the grid to count as drawn.
    EXPECT_TRUE(gepunktet);
}

TEST_F(Grafikraum, YAchseUnterDemTitelWirdKürzer)
{
    f.setSchrift(QStringLiteral("Arial"), 8, true, false, true);
    // Zb is the height of the title zone: twice the title's text height in the bold program font
    // plus 1.5 spacings of 0.1 cm.
    const double Zb = 2 * f.textHöhe(QStringLiteral("Diagramm")) + 1.5 * 0.1;
    // The arrow tip of the y axis: the line from the tip to the left end of its base.
    auto spitze = [this](double achseX) {
        for (const auto& l : f.aufrufe(QStringLiteral("linie")))
            if (l.punkte[0].x() == achseX * PxProCm && l.punkte[1].x() < l.punkte[0].x()
                && l.punkte[1].y() > l.punkte[0].y())
                return l.punkte[0].y() / PxProCm;
        return -1.0;
    };
    Achsenkreuz a = rahmen();
    // Under the centred title the axis tip drops to Zb; at x = 0.9, clear of the title, it reaches
    // the top margin 0.3.
    a.AchseX = 5.0; // under the centred title
    AchsenkreuzZeichnen(a);
    EXPECT_NEAR(spitze(5.0), Zb, 1e-9);
    f.leeren();
    a.AchseX = 0.9;
    AchsenkreuzZeichnen(a);
    EXPECT_NEAR(spitze(0.9), 0.3, 1e-9);
}

TEST_F(Grafikraum, EigeneSchriftDesAufrufers)
{
    Achsenkreuz a = rahmen();
    // A size set on the frame applies to every text drawn, the title included.
    a.Schriftgröße = 12;
    AchsenkreuzZeichnen(a);
    for (const auto& t : texte())
        EXPECT_EQ(t.schrift.pointSizeF(), 12.0) << t.text.toStdString();
}

TEST_F(Grafikraum, AchsenAußerhalbWerdenNichtGezeichnet)
{
    Achsenkreuz a = rahmen();
    // With the x axis inside the title zone and the y axis beyond the right edge, neither is drawn
    // and only the title text remains.
    a.AchseY = 0.2; // inside the title zone
    a.AchseX = 20.0;
    AchsenkreuzZeichnen(a);
    EXPECT_EQ(textInhalte(), QStringList{QStringLiteral("Diagramm")});
}

TEST_F(Grafikraum, DruckLöschtNichtUndZeichnetKeinenRand)
{
    Achsenkreuz a = rahmen();
    // Druck -1 neither clears nor draws the surface border, leaving one rectangle. Druck 0 clears
    // once and draws both rectangles.
    a.Druck = -1;
    AchsenkreuzZeichnen(a);
    EXPECT_TRUE(f.aufrufe(QStringLiteral("löschen")).isEmpty());
    EXPECT_EQ(f.aufrufe(QStringLiteral("rechteck")).size(), 1); // the plot area only
    f.leeren();
    a.Druck = 0;
    AchsenkreuzZeichnen(a);
    EXPECT_EQ(f.aufrufe(QStringLiteral("löschen")).size(), 1);
    EXPECT_EQ(f.aufrufe(QStringLiteral("rechteck")).size(), 2);
}

TEST_F(Grafikraum, UngültigeTeilungenZeichnenNurDieLeereFläche)
{
    // Zero, negative, NaN and infinite values are each put into all four divisions. Every
    // combination must record exactly one call.
    for (double s : {0.0, -2.0, std::nan(""), HUGE_VAL}) {
        for (int achse = 0; achse < 4; ++achse) {
            f.leeren();
            Achsenkreuz a = rahmen();
            (achse == 0 ? a.Sx : achse == 1 ? a.Sy : achse == 2 ? a.Bx : a.By) = s;
            AchsenkreuzZeichnen(a);
            EXPECT_EQ(f.aufrufe().size(), 1) << s << " " << achse;
        }
    }
}

TEST_F(Grafikraum, FernerUrsprungUndWinzigeTeilungEndenBald)
{
    // The data origin 10 million cm left of the plot area: the ticks keep their labels.
    Achsenkreuz a = rahmen();
    // Shifting the origin far to the left must still label the ticks, and the first label is
    // expected to be the offset written out in full.
    a.NullX = 0.9 - 1e7;
    AchsenkreuzZeichnen(a);
    QStringList x;
    for (const auto& t : texte())
        if (t.punkte[0].y() > 5.2 * PxProCm && t.winkel == 0.0)
            x.append(t.text);
    ASSERT_FALSE(x.isEmpty());
    EXPECT_EQ(x.first(), QStringLiteral("10000000"));

    // A surface spacing of 1e-300 cm would fill the area solid: no grid line and no tick in x.
    f.leeren();
    a = rahmen();
    a.Bx = 1e-300;
    AchsenkreuzZeichnen(a);
    // Fewer than 100 calls shows the drawing stops rather than stepping 1e-300 cm at a time across
    // the area.
    EXPECT_LT(f.aufrufe().size(), 100);
}

} // namespace
