/*
 * Tests the push-button element in two variants: the workbench Applikation::sSchalter and the
 * library Quindel::sSchalter, which the tests handle through the base pointer. Clicks are counted
 * against a hand-driven clock put in with setTaktgeber, so the repeat timing does not depend on
 * real time; with repetition on, a press starts that clock at a 150 interval. The workbench
 * variant clicks on release and the library variant on press. Further tests cover writing to a
 * bound quantity, the minimum size, the colour reset, property and method access by name, and
 * drawing to an image and to a recording surface.
 */
#include "BibliotheksFarben.h"
#include "ElementTestHilfen.h"

#include "elements/sSchalter.h"
#include "library/modeleditor/sSchalter.h"
#include "platform/AufzeichnendeZeichenflaeche.h"
#include "stores/mDefinitionen.h"
#include "tests/Fallnamen.h"

#include <QFocusEvent>
#include <QTemporaryDir>
#include <QApplication>
#include <QFontMetricsF>
#include <gtest/gtest.h>

using namespace ElementTest;
using Applikation::Elementdienste::dienste;

namespace {

class SchalterTest : public ::testing::Test {
protected:
    void SetUp() override { testFarbenSetzen(); }
    void TearDown() override { Applikation::Elementdienste::zurücksetzen(); }

    // Hands a manual clock to the switch, which takes it as a unique_ptr, and returns a raw
    // pointer so the test can tick it and query it.
    template <typename S>
    Plattform::HandTaktgeber* handUhr(S& s)
    {
        auto uhr = std::make_unique<Plattform::HandTaktgeber>();
        auto* zeiger = uhr.get();
        s.setTaktgeber(std::move(uhr));
        return zeiger;
    }
};

// bibliothek picks the library variant; wiederholung turns on repetition; klicks is the expected
// total of clicks.
struct KlickFall {
    const char* name;
    bool bibliothek;
    bool wiederholung;
    int takte; // ticks while held
    int klicks;
};

using Fallnamen::PrintTo;

class SchalterKlickTest : public SchalterTest, public ::testing::WithParamInterface<KlickFall> {};

TEST_P(SchalterKlickTest, ZähltKlicksMitDerUhr)
{
    const KlickFall f = GetParam();
    std::unique_ptr<Applikation::sSchalter> s;
    if (f.bibliothek)
        s = std::make_unique<Quindel::sSchalter>();
    else
        s = std::make_unique<Applikation::sSchalter>();
    // The clock must be put in before the press, because the press is what starts it.
    auto* uhr = handUhr(*s);
    s->setWiederholung(f.wiederholung);
    int klicks = 0;
    s->Klick.verbinden([&] { ++klicks; });
    drücken(s.get());
    EXPECT_EQ(uhr->läuft(), f.wiederholung);
    EXPECT_EQ(uhr->intervall(), f.wiederholung ? 150 : 0);
    uhr->ticken(f.takte);
    loslassen(s.get());
    EXPECT_EQ(klicks, f.klicks);
    EXPECT_FALSE(uhr->läuft());
    EXPECT_FALSE(s->gedrückt());
}

// Worked numbers: the workbench repeats once 7 ticks are reached and then on every tick, so 7
// ticks give 2 clicks and 10 give 1 + 4 = 5. The library first repeats at 5 ticks. Without
// repetition, 20 ticks still give one click.
INSTANTIATE_TEST_SUITE_P(Schalter, SchalterKlickTest,
    ::testing::Values(KlickFall{"Werkbank_0Takte", false, true, 0, 1}, KlickFall{"Werkbank_6Takte", false, true, 6, 1},
                      KlickFall{"Werkbank_7Takte", false, true, 7, 2}, KlickFall{"Werkbank_10Takte", false, true, 10, 5},
                      KlickFall{"Werkbank_OhneWiederholung", false, false, 20, 1},
                      KlickFall{"Bibliothek_0Takte", true, true, 0, 1}, KlickFall{"Bibliothek_4Takte", true, true, 4, 1},
                      KlickFall{"Bibliothek_5Takte", true, true, 5, 2},
                      KlickFall{"Bibliothek_OhneWiederholung", true, false, 20, 1}),
    Fallnamen::NachName());

// Presses and releases alternate between the two variants, so each count after a step shows when
// that variant fired.
TEST_F(SchalterTest, WerkbankKlicktBeimLoslassenBibliothekBeimDrücken)
{
    Applikation::sSchalter w;
    Quindel::sSchalter b;
    int kw = 0, kb = 0;
    bool gedrücktBeimKlick = false;
    w.Klick.verbinden([&] { ++kw; gedrücktBeimKlick = w.gedrückt(); });
    b.Klick.verbinden([&] { ++kb; });
    drücken(&w);
    drücken(&b);
    EXPECT_EQ(kw, 0);
    EXPECT_EQ(kb, 1);
    loslassen(&w);
    loslassen(&b);
    EXPECT_EQ(kw, 1);
    EXPECT_EQ(kb, 1);
    EXPECT_TRUE(gedrücktBeimKlick); // handlers run while the pressed look shows
}

// Losing focus while pressed cancels the press: the release gives no click and the clock stops.
TEST_F(SchalterTest, FokusVerlustOhneKlick)
{
    Applikation::sSchalter s;
    auto* uhr = handUhr(s);
    int klicks = 0;
    s.Klick.verbinden([&] { ++klicks; });
    drücken(&s);
    QFocusEvent weg(QEvent::FocusOut);
    QApplication::sendEvent(&s, &weg);
    loslassen(&s);
    EXPECT_EQ(klicks, 0);
    EXPECT_FALSE(uhr->läuft());
}

// Unbound, a click writes nothing and BezugAbfragen is ";;", three empty parts joined by
// semicolons.
TEST_F(SchalterTest, GebundenSchreibtJedenKlickUngebundenNichts)
{
    Applikation::Bezug geschrieben;
    int schreiben = 0, auffrischen = 0;
    dienste.ObjektWertZuweisen = [&](const Applikation::Bezug& b, double wert) {
        geschrieben = b;
        EXPECT_EQ(wert, 2.5);
        ++schreiben;
    };
    dienste.AnzeigeAktualisierenImStillstand = [&] { ++auffrischen; };
    dienste.ObjektNummerErmitteln = [](const QString& n) { return n == "Auto" ? 1 : 0; };
    dienste.AnzahlObjekte = [] { return 1; };
    // The hooks make "Auto" object 1 and give every quantity number 4; each write is checked for
    // the value 2.5.
    dienste.GrößenNummer = [](int, const QString&) { return 4; };

    Applikation::sSchalter s;
    auto* uhr = handUhr(s);
    s.Wert = 2.5;
    klicken(&s);
    EXPECT_EQ(schreiben, 0);
    EXPECT_EQ(auffrischen, 0);
    EXPECT_EQ(s.BezugAbfragen(), ";;");

    s.BezugZuweisen("Auto", "Gas", "x");
    s.LeistenBestücken();
    drücken(&s);
    // 8 ticks are past the 7-tick start, so they give two repeats, and the release adds a third
    // click; each click writes once and refreshes once.
    uhr->ticken(8); // two repeated clicks
    loslassen(&s);
    EXPECT_EQ(schreiben, 3);
    EXPECT_EQ(auffrischen, 3);
    EXPECT_EQ(geschrieben.ObjektNummer, 1);
    EXPECT_EQ(geschrieben.GrößenNummer, 4);
    EXPECT_EQ(s.BezugAbfragen(), "Auto;Gas;x");
}

TEST_F(SchalterTest, WächstAufMindestgrößeUndSetztFarbenZurück)
{
    Applikation::sSchalter s;
    s.resize(5, 3);
    // A 5 × 3 request grows to 10 × 10 pixels; the existing comment gives 150 twips, which is 15
    // twips per pixel.
    EXPECT_EQ(s.width(), 10); // 150 twips
    EXPECT_EQ(s.height(), 10);
    s.setFarbeHintergrund("weiß");
    s.setFarbeRahmenAußen("255");
    QStringList geändert;
    s.EigenschaftGeändert.verbinden([&](QString n) { geändert << n; });
    // A caption change reports exactly one changed property, named "Beschriftung".
    s.setBeschriftung("OK");
    EXPECT_EQ(geändert, QStringList{"Beschriftung"});
    // FarbschemaAktualisieren replaces the custom colours with the scheme's colour names.
    s.FarbschemaAktualisieren();
    EXPECT_EQ(s.FarbeHintergrund(), "cc-schalter");
    EXPECT_EQ(s.FarbeRahmenInnen(), "cc-rahmen2");
    EXPECT_EQ(s.FarbeRahmenAußen(), "cc-rahmen1");
}

TEST_F(SchalterTest, MaßeFolgenDerBeschriftung)
{
    Applikation::sSchalter s;
    s.setBeschriftung("Drucken");
    // The minimum width is the caption width plus 110.
    EXPECT_NEAR(*s.MinimaleBreite(), s.TextBreite() + 110, 1e-9);
    const double klein = *s.MinimaleHöhe();
    // The font size is global state, so it is reset at the end; otherwise later tests would
    // measure with size 16.
    Applikation::mDefinitionen::SchriftGröße = 16;
    EXPECT_GT(*s.MinimaleHöhe(), klein);
    Applikation::mDefinitionen::zurücksetzen();
}

TEST_F(SchalterTest, EigenschaftenNachNamen)
{
    Applikation::sSchalter w;
    Quindel::sSchalter b;
    // Font properties can be set by name only on the library variant, and "Wert" only on the
    // workbench variant, which reads "2,5" with a decimal comma.
    EXPECT_TRUE(b.eigenschaftSetzen("SchriftGröße", 12));
    EXPECT_EQ(b.Schriftgröße(), 12);
    EXPECT_TRUE(b.eigenschaftSetzen("SchriftArt", "Courier"));
    EXPECT_EQ(b.Schriftart(), "Courier");
    EXPECT_FALSE(w.eigenschaftSetzen("SchriftGröße", 12));
    EXPECT_FALSE(b.eigenschaftSetzen("Wert", 1));
    EXPECT_TRUE(w.eigenschaftSetzen("Fett", true));
    EXPECT_TRUE(w.Fett());
    EXPECT_TRUE(w.eigenschaftSetzen("Wert", "2,5"));
    EXPECT_EQ(w.Wert, 2.5);
    EXPECT_EQ(w.eigenschaft("Beschriftung")->toString(), "Schalter");
    EXPECT_FALSE(w.aufrufen("MinimaleHöhe")->isNull());
    // The library variant offers neither MinimaleHöhe nor BezugAbfragen as named methods.
    EXPECT_FALSE(b.hatMethode("MinimaleHöhe"));
    EXPECT_FALSE(b.hatMethode("BezugAbfragen"));
}

TEST_F(SchalterTest, ZeichnetRahmenUndBeschriftungInBeidenAusgaben)
{
    // The library variant draws in the library's colour scheme, so scheme 3 is set and its
    // expected colours are looked up by name; the scheme is reset at the end.
    Quindel::mBerechnung::FarbschemaSetzen(3);
    Applikation::sSchalter w;
    Quindel::sSchalter b;
    for (Applikation::sSchalter* s : {static_cast<Applikation::sSchalter*>(&w),
                                      static_cast<Applikation::sSchalter*>(&b)}) {
        const bool bibliothek = s == &b;
        const QColor Rahmen1 = bibliothek ? bibliotheksFarbe("cc-rahmen1") : ElementTest::Rahmen1;
        const QColor Rahmen2 = bibliothek ? bibliotheksFarbe("cc-rahmen2") : ElementTest::Rahmen2;
        const QColor Schalter = bibliothek ? bibliotheksFarbe("cc-schalter") : ElementTest::Schalter;
        s->resize(112, 57);
        s->setBeschriftung("WWWW");
        const QImage bild = abbild(s);
        EXPECT_EQ(bild.pixelColor(1, 30), QColor(Rahmen1));  // outer border
        EXPECT_EQ(bild.pixelColor(4, 30), QColor(Rahmen2));  // inner border
        EXPECT_EQ(bild.pixelColor(8, 8), QColor(Schalter));  // inner fill
        int dunkel = 0;
        // Counts dark pixels (lightness below 60) in the middle box x 30–81, y 20–36; more than 10
        // shows that the caption was drawn there.
        for (int x = 30; x < 82; ++x)
            for (int y = 20; y < 37; ++y)
                dunkel += bild.pixelColor(x, y).lightness() < 60;
        EXPECT_GT(dunkel, 10); // the caption in the middle
        // The pressed look: outer border takes the inner colour.
        drücken(s);
        EXPECT_EQ(abbild(s).pixelColor(1, 30), QColor(Rahmen2));
        loslassen(s);
        EXPECT_EQ(abbild(s).pixelColor(1, 30), QColor(Rahmen1));
    }
    Quindel::mBerechnung::zurücksetzen();
}

TEST_F(SchalterTest, AufzeichnungZeigtZentrierteBeschriftung)
{
    Applikation::sSchalter s;
    s.resize(112, 57);
    s.setBeschriftung("Start");
    Plattform::AufzeichnendeZeichenfläche f(QSizeF(112, 57));
    s.zeichnen(f);
    ASSERT_EQ(f.texte(), QStringList{"Start"});
    const auto text = f.aufrufe("text").front();
    // The measured width is divided by 15 to give widget pixels, and its middle must be within
    // half a pixel of 56, the middle of 112.
    const double breite = f.textBreite("Start") / 15.0;
    EXPECT_NEAR(text.punkte.front().x() + breite / 2, 56, 0.5);
    // Two rectangles: the outer and the inner frame.
    EXPECT_EQ(f.aufrufe("rechteck").size(), 2);

    // A caption wider than the switch even in the smallest font shows its start inside the inner
    // frame, cut with "…".
    s.setBeschriftung("Simulation ausblenden");
    s.resize(60, 57);
    Plattform::AufzeichnendeZeichenfläche schmal(QSizeF(60, 57));
    s.zeichnen(schmal);
    const auto gekürzt = schmal.aufrufe("text").front();
    EXPECT_TRUE(gekürzt.text.startsWith("Simu")) << gekürzt.text.toStdString();
    EXPECT_TRUE(gekürzt.text.endsWith(u'…')) << gekürzt.text.toStdString();
    // The last rectangle is the inner frame, and one pixel in from its x is where text may start.
    const double innen = schmal.aufrufe("rechteck").back().punkte.front().x() + 1; // inner edge of the frame
    EXPECT_GE(gekürzt.punkte.front().x(), innen);
    // Measured in the font it is drawn in (the smallest tried).
    EXPECT_LE(gekürzt.punkte.front().x() + QFontMetricsF(gekürzt.schrift).horizontalAdvance(gekürzt.text), 60 - innen);
}

} // namespace

namespace {

TEST_F(SchalterTest, BildInDerMitteNimmtKeineKlicks)
{
    QTemporaryDir ordner;
    // A 20 × 20 red picture is saved in the temporary folder, which is removed when `ordner` goes
    // out of scope.
    QImage bild(20, 20, QImage::Format_RGB32);
    bild.fill(Qt::red);
    const QString pfad = ordner.filePath("symbol.png");
    ASSERT_TRUE(bild.save(pfad));
    Applikation::sSchalter s;
    s.resize(112, 57);
    s.setSymbol(pfad);
    EXPECT_EQ(abbild(&s).pixelColor(56, 28), QColor(Qt::red));
    int klicks = 0;
    s.Klick.verbinden([&] { ++klicks; });
    klicken(&s, QPoint(56, 28)); // on the picture
    EXPECT_EQ(klicks, 0);
    // A click on the frame still counts, so only the picture area takes no clicks.
    klicken(&s, QPoint(10, 10)); // on the frame
    EXPECT_EQ(klicks, 1);
    // A file that cannot be loaded keeps the previous picture.
    s.setSymbol(ordner.filePath("fehlt.png"));
    EXPECT_EQ(abbild(&s).pixelColor(56, 28), QColor(Qt::red));
}

} // namespace
