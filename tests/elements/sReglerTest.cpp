/*
 * Tests the slider element sRegler. It covers how the value is formatted as text, which tick
 * spacing each range width gets, how the range and value are clamped, where the marks and the
 * track lie, dragging that writes to a bound quantity, following the model time, and drawing.
 * Fixture tests set the test colours first and reset the shared element services afterwards,
 * because several tests put lambdas into the global `dienste` hooks. Drawing is checked in two
 * ways: through a recording surface that lists its calls by kind ("linie", "polygon", texts), and
 * through an offscreen image.
 */
#include "ElementTestHilfen.h"

#include "elements/Elementdienste.h"
#include "elements/sRegler.h"
#include "platform/AufzeichnendeZeichenflaeche.h"
#include "tests/Fallnamen.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <limits>

using namespace ElementTest;
using Applikation::sRegler;
using Applikation::Elementdienste::dienste;
using Plattform::AufzeichnendeZeichenfläche;

namespace {

class ReglerTest : public ::testing::Test {
protected:
    void SetUp() override { testFarbenSetzen(); }
    // The reset is needed because tests install lambdas that capture their own locals; if they
    // stayed in `dienste`, later tests would call into dead stack frames.
    void TearDown() override { Applikation::Elementdienste::zurücksetzen(); }

    // Draws the slider onto a recording surface of the slider's own size and returns it, so tests
    // can count and measure the recorded calls.
    static AufzeichnendeZeichenfläche gezeichnet(const sRegler& r)
    {
        AufzeichnendeZeichenfläche f(r.size());
        r.zeichnen(f);
        return f;
    }
    // A mouse move with the button held.
    static void ziehen(QWidget* w, QPoint p)
    {
        // In Qt a move event has no button that changed, so the button is NoButton, while the held
        // buttons say LeftButton; the slider therefore sees a drag and not a plain hover.
        QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
};

// One case of value text: a name used as the test name through Fallnamen::NachName, the value, the
// decimal places, the unit and the expected text.
struct Textfall {
    const char* name;
    double wert;
    short stellen;
    const char* einheit;
    const char* text;
};

using Fallnamen::PrintTo;

class ReglerWerttext : public ReglerTest, public ::testing::WithParamInterface<Textfall> {};

TEST_P(ReglerWerttext, MitNullenAufgefüllt)
{
    const Textfall& f = GetParam();
    sRegler r;
    // The maximum is raised so that no case value is clamped by setWert before it is formatted.
    r.setMax(1e6);
    r.Nachkommastellen = f.stellen;
    r.Einheit = QString::fromUtf8(f.einheit);
    r.setWert(f.wert);
    EXPECT_EQ(r.wertText(), QString::fromUtf8(f.text));
}

// The cases show a decimal comma, zero padding to the given places (2 with 3 places gives
// "2,000"), a space before a unit, rounding (2.567 with 2 places gives "2,57"), and negative
// places treated like none (7 with -1 gives "7").
INSTANTIATE_TEST_SUITE_P(Regler, ReglerWerttext, ::testing::Values(
    Textfall{"ZweiStellenMitEinheit", 12.5, 2, "s", "12,50 s"}, Textfall{"ZweiStellen", 12.5, 2, "", "12,50"},
    Textfall{"DreiStellen", 1.5, 3, "", "1,500"}, Textfall{"GanzeZahlDreiStellen", 2, 3, "", "2,000"},
    Textfall{"DreiStellenMitEinheit", 1.25, 3, "m", "1,250 m"}, Textfall{"KeineStelle", 2.5, 0, "m", "2 m"},
    Textfall{"Gerundet", 2.567, 2, "m", "2,57 m"}, Textfall{"NegativeStellen", 7, -1, "", "7"}),
    Fallnamen::NachName());

// d is the width of the range; schritt is the expected distance between marks; lang says every how
// many marks one is long.
struct Strichfall {
    const char* name;
    double d, schritt;
    int lang;
};

class ReglerStriche : public ::testing::TestWithParam<Strichfall> {};

TEST_P(ReglerStriche, BandDesBereichs)
{
    const sRegler::Striche s = sRegler::strichSchritt(GetParam().d);
    EXPECT_EQ(s.schritt, GetParam().schritt);
    EXPECT_EQ(s.langJeder, GetParam().lang);
}

// The pairs sit on band edges: 30 gives step 1 with every 10th mark long, 31 gives step 5 with
// every 2nd long; 3600 gives 60 and 10, 3601 gives 600 and 5. Even a range of 1e-8 gets step 1.
INSTANTIATE_TEST_SUITE_P(Regler, ReglerStriche, ::testing::Values(
    Strichfall{"Winzig", 1e-8, 1, 10}, Strichfall{"Bereich30", 30, 1, 10}, Strichfall{"Bereich31", 31, 5, 2},
    Strichfall{"Bereich60", 60, 5, 2}, Strichfall{"Bereich180", 180, 10, 5}, Strichfall{"Bereich600", 600, 30, 2},
    Strichfall{"Bereich3600", 3600, 60, 10}, Strichfall{"Bereich3601", 3601, 600, 5}),
    Fallnamen::NachName());

TEST_F(ReglerTest, BereichUndWertWerdenBegrenzt)
{
    sRegler r;
    r.setMin(5);
    // A maximum equal to the minimum widens the range by one, so 5..5 becomes 5..6. A new slider
    // is upright by default.
    r.setMax(5);
    EXPECT_EQ(r.Max(), 6.0);
    EXPECT_EQ(r.Ausrichtung(), "Senkrecht");
    r.setMin(0);
    r.setMax(10);
    // Values outside 0..10 are clamped to the nearer end: 12 becomes 10 and -3 becomes 0.
    r.setWert(12);
    EXPECT_EQ(r.Wert(), 10.0);
    r.setWert(-3);
    EXPECT_EQ(r.Wert(), 0.0);
}

TEST_F(ReglerTest, StricheAbMinEndeFlachUndMaxEndeAufrecht)
{
    sRegler r;
    r.resize(300, 60);
    // Range 0..20 lies in the band up to 30, so the step is 1: there are 21 marks, and indices 0,
    // 10 and 20 are long.
    r.setMax(20);
    for (const char* ausrichtung : {"Waagerecht", "Senkrecht"}) {
        r.setAusrichtung(ausrichtung);
        const QRectF bahn = r.bahn();
        const auto f = gezeichnet(r);
        QList<AufzeichnendeZeichenfläche::Aufruf> marken;
        for (const auto& a : f.aufrufe("linie"))
            marken.append(a);
        // This is an ASSERT rather than an EXPECT because the checks below index marks up to 20.
        ASSERT_EQ(marken.size(), 21) << ausrichtung;
        const bool flach = QString(ausrichtung) == "Waagerecht";
        // Long marks at the first, eleventh and last; a long mark spans the whole track.
        for (int i : {0, 10, 20}) {
            const auto& m = marken[i];
            EXPECT_NEAR(flach ? m.punkte[1].y() - m.punkte[0].y() : m.punkte[1].x() - m.punkte[0].x(),
                        flach ? bahn.height() : bahn.width(), 1e-9);
        }
        EXPECT_LT(flach ? marken[1].punkte[1].y() - marken[1].punkte[0].y() : marken[1].punkte[1].x() - marken[1].punkte[0].x(),
                  flach ? bahn.height() : bahn.width());
        // Mark 0 starts at the left edge of the track when flat and at its top edge when upright.
        EXPECT_NEAR(flach ? marken[0].punkte[0].x() : marken[0].punkte[0].y(), flach ? bahn.left() : bahn.top(), 1e-9);
    }
}

TEST_F(ReglerTest, FlacherReglerMitBeschriftungRücktDieBahn)
{
    sRegler r;
    r.resize(300, 60);
    r.setAusrichtung("Waagerecht");
    const double ohne = r.bahn().left();
    // With no label the track starts at 3% of the width, 9 of 300 pixels; its right end sits at
    // 97%, pixel 291.
    EXPECT_DOUBLE_EQ(ohne, 0.03 * 300);
    r.Beschriftung = "Bremsverzögerung";
    r.Einheit = "m/s²";
    r.Nachkommastellen = 1;
    r.setWert(0.5);
    const auto f = gezeichnet(r);
    // A flat slider draws its label and its value text, here with one decimal and the unit.
    EXPECT_EQ(f.texte(), QStringList({"Bremsverzögerung", "0,5 m/s²"}));
    // The track keeps after the separator the margin it has before the right edge.
    EXPECT_GT(r.bahn().left(), ohne + 50);
    // The right end stays at 291 pixels; only the left end moves.
    EXPECT_DOUBLE_EQ(r.bahn().right(), 0.97 * 300);
    // An upright slider shows only its label.
    r.setAusrichtung("Senkrecht");
    EXPECT_EQ(gezeichnet(r).texte(), QStringList({"Bremsverzögerung"}));
}

TEST_F(ReglerTest, ZiehenSchreibtBeimLoslassen)
{
    QList<double> geschrieben;
    int aufgefrischt = 0;
    // The hooks model one object "Auto" as number 1, whose quantity has number 2, unit "m/s²" and
    // current value -6; each write is recorded and checked for quantity 2.
    dienste.ObjektNummerErmitteln = [](const QString& n) { return n == "Auto" ? 1 : 0; };
    dienste.AnzahlObjekte = [] { return 1; };
    dienste.GrößenNummer = [](int, const QString&) { return 2; };
    dienste.EinheitN = [](int, int) { return QString("m/s²"); };
    dienste.GrößenAbfrageN = [](int, int, const QString&) { return -6.0; };
    dienste.ObjektWertZuweisen = [&](const Applikation::Bezug& b, double w) {
        EXPECT_EQ(b.GrößenNummer, 2);
        geschrieben.append(w);
    };
    dienste.AnzeigeAktualisierenImStillstand = [&] { ++aufgefrischt; };

    sRegler r;
    r.resize(200, 200);
    zeigen(r);
    r.setMin(-10);
    r.setMax(0);
    // After binding, LeistenBestücken takes the label and unit from the bound quantity, and a time
    // step reads the value -6 through GrößenAbfrageN.
    r.BezugZuweisen("Auto", "Bremsverzögerung", "x");
    r.LeistenBestücken();
    EXPECT_EQ(r.Beschriftung, "Bremsverzögerung");
    EXPECT_EQ(r.Einheit, "m/s²");
    r.ZeitschrittAusführen();
    EXPECT_EQ(r.Wert(), -6.0);

    const QRectF bahn = r.bahn();
    // The press lands in the middle of the track. Dragging 50 pixels below the upright track takes
    // the value to the minimum -10, but nothing is written while the button is held.
    drücken(&r, QPoint(100, int(bahn.center().y())));
    EXPECT_TRUE(r.gedrückt());
    ziehen(&r, QPoint(100, int(bahn.bottom()) + 50)); // below the track
    EXPECT_EQ(r.Wert(), -10.0);
    EXPECT_TRUE(geschrieben.isEmpty());
    loslassen(&r, QPoint(100, int(bahn.bottom()) + 50));
    EXPECT_FALSE(r.gedrückt());
    // Releasing writes once and refreshes the display once.
    ASSERT_EQ(geschrieben.size(), 1);
    EXPECT_EQ(geschrieben[0], -10.0);
    EXPECT_EQ(aufgefrischt, 1);

    // Unbound: releasing writes nothing.
    r.BezugZuweisen("", "", "");
    klicken(&r, QPoint(100, 100));
    EXPECT_EQ(geschrieben.size(), 1);
}

// With StandardBereich set, the slider shows the model time: its maximum comes from MaximaleZeit
// and its value from ModellZeit.
TEST_F(ReglerTest, StandardReglerFolgtDerModellzeit)
{
    double zeit = 0, maximum = 0;
    QList<double> gesetzt;
    dienste.ModellZeit = [&] { return zeit; };
    dienste.MaximaleZeit = [&] { return maximum; };
    dienste.ZeitSetzen = [&](double t) { gesetzt.append(t); };
    sRegler r;
    r.StandardBereich = 1;
    r.resize(300, 60);
    zeigen(r);
    r.setAusrichtung("Waagerecht");
    r.AnzeigeAktualisieren();
    // A maximum time of 0 becomes a maximum of 1e-8, not 1 as in setMax with equal ends.
    EXPECT_EQ(r.Max(), 1e-8);
    EXPECT_EQ(r.Wert(), 0.0);
    zeit = 2;
    maximum = 4;
    r.ZeitschrittAusführen();
    EXPECT_EQ(r.Max(), 4.0);
    EXPECT_EQ(r.Wert(), 2.0);
    const QRectF bahn = r.bahn();
    // A click a quarter along the track sets the time to 1 of 4. The tolerance, 4 divided by the
    // track width, is the time per pixel, since the click point is rounded to whole pixels.
    klicken(&r, QPoint(int(bahn.left() + bahn.width() / 4), 30));
    ASSERT_EQ(gesetzt.size(), 1);
    EXPECT_NEAR(gesetzt[0], 1.0, 4.0 / bahn.width());
}

TEST_F(ReglerTest, NichtEndlicherWertZeichnetKeinenHebel)
{
    sRegler r;
    r.resize(100, 200);
    for (double w : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        r.setWert(w);
        // A NaN or infinite value draws no lever.
        EXPECT_EQ(gezeichnet(r).aufrufe("polygon").size(), 1) << w; // the track only
    }
    r.setWert(0.5);
    // A finite value adds two polygons for the lever to the track's one.
    EXPECT_EQ(gezeichnet(r).aufrufe("polygon").size(), 3);
    // A range beyond any track draws no marks instead of endless ones.
    r.setMax(1e300);
    EXPECT_TRUE(gezeichnet(r).aufrufe("linie").isEmpty());
}

TEST_F(ReglerTest, ZeichnetOffscreen)
{
    sRegler r;
    r.resize(100, 200);
    r.setWert(0.5);
    // Renders the upright 100 × 200 slider, whose value sits at the middle of its default range,
    // into an image so that single pixels can be checked.
    QImage bild = abbild(&r);
    EXPECT_EQ(bild.pixelColor(50, 30), Rahmen2);  // the track
    EXPECT_EQ(bild.pixelColor(5, 30), Anzeige2);  // background beside it
    EXPECT_EQ(bild.pixelColor(0, 100), Rahmen1);  // frame
    EXPECT_EQ(bild.pixelColor(22, 100), Rahmen1); // the left lever at the middle
}

} // namespace
