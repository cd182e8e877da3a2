/*
 * Tests the output element sAusgabe and its library variant Quindel::sAusgabe: how the three value
 * modes split a number into value, "10", exponent and unit texts, the right-aligned twips layout,
 * the minimum size, binding to a scene quantity, fonts, colours, drawing, and reading from
 * configuration lines. The fixture replaces the Elementdienste callbacks with a one-object fake
 * scene that answers from `wert` and logs every read in `gelesen`. Tests that bind must call
 * szeneVerbinden before LeistenBestücken resolves the names. Several tests change the global
 * mDefinitionen font settings and then read them back through SchriftenAktualisieren.
 */
#include "BibliotheksFarben.h"
#include "ElementTestHilfen.h"
#include "Elementfall.h"

#include "elements/Elementdienste.h"
#include "elements/sAusgabe.h"
#include "library/modeleditor/sAusgabe.h"
#include "platform/Twips.h"
#include "stores/mDefinitionen.h"
#include "tests/Fallnamen.h"
#include "workbench/ElementFabrik.h"
#include "workbench/ElementRegister.h"
#include "workbench/KonfigurationAnbindung.h"
#include "workbench/mKonfiguration.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

using namespace ElementTest;
using Applikation::Elementdienste::dienste;
using Applikation::sAusgabe;

namespace {

// Fixture on Elementfall whose fake engine lets a test choose the value a step reads and see which
// object, quantity and part were asked for.
class AusgabeTest : public Elementfall {
protected:
    // One scene object "Auto" (number 1) with the quantity "Geschwindigkeit" (number 4); a
    // light source and a camera follow the objects in the numbering.
    void szeneVerbinden()
    {
        // Any unknown name gives 0, and "*Kamera1*" gives 3, past the one object AnzahlObjekte
        // reports; the unresolved-binding test expects neither number to be read.
        dienste.ObjektNummerErmitteln = [](const QString& n) {
            if (n == "Auto")
                return 1;
            if (n == "*Kamera1*")
                return 3;
            return 0;
        };
        dienste.AnzahlObjekte = [] { return 1; };
        // The comparison ignores case, so the binding's "Geschwindigkeit" finds quantity 4, while
        // any other quantity, such as "Masse", gives 0.
        dienste.GrößenNummer = [](int, const QString& g) { return g.compare("geschwindigkeit", Qt::CaseInsensitive) == 0 ? 4 : 0; };
        // For any number but 4 the name, unit and symbol are empty strings, which is where the "
        // (Auto):" title of the unknown-quantity case comes from.
        dienste.NameN = [](int, int g) { return g == 4 ? QString("Geschwindigkeit") : QString(); };
        dienste.EinheitN = [](int, int g) { return g == 4 ? QString("m/s") : QString(); };
        dienste.FormelzeichenN = [](int, int g) { return g == 4 ? QString("v") : QString(); };
        // Each read is logged as "object/quantity/part"; for example, the bound car speed with
        // part "x" logs "1/4/x". Only quantity 4 returns `wert`, and every other quantity returns
        // 0.
        dienste.GrößenAbfrageN = [this](int o, int g, const QString& teil) {
            gelesen.append(QStringLiteral("%1/%2/%3").arg(o).arg(g).arg(teil));
            return g == 4 ? wert : 0.0;
        };
    }

    // The engine's current value; tests set it between steps to see whether a step picks it up.
    double wert = 12.5;
    QStringList gelesen;
};

// One parameter case: the case name, the mode text, the input value, the decimal places, and the
// expected value, unit and exponent texts.
struct Anzeigefall {
    const char* name;
    const char* modus;
    double wert;
    // May be negative, and the negative cases expect rounding to whole numbers.
    short stellen;
    const char* wertText;
    const char* einheit;
    const char* potenz;
};

using Fallnamen::PrintTo;

class AnzeigeTest : public AusgabeTest, public ::testing::WithParamInterface<Anzeigefall> {};

TEST_P(AnzeigeTest, TexteDerDreiModi)
{
    const Anzeigefall& f = GetParam();
    sAusgabe a;
    a.Konfiguration("Ort:", "s", "m", f.stellen, QString::fromUtf8(f.modus));
    a.setWert(f.wert);
    EXPECT_EQ(a.text(sAusgabe::ttWert), QString::fromUtf8(f.wertText));
    EXPECT_EQ(a.text(sAusgabe::ttEinheit), QString::fromUtf8(f.einheit));
    EXPECT_EQ(a.text(sAusgabe::ttPotenz), QString::fromUtf8(f.potenz));
    // A non-empty exponent means the "10" and the dot are shown; with an empty exponent the "10"
    // text is empty and the dot sits above the element.
    const bool gruppe = *f.potenz != '\0';
    EXPECT_EQ(a.text(sAusgabe::ttZehn), gruppe ? "10" : "");
    EXPECT_EQ(a.punktRechteck().top() >= 0, gruppe);
    // Wert keeps the unrounded input, so 1234.5 comes back as 1234.5 even though the text shows
    // "1,23".
    EXPECT_EQ(a.Wert(), f.wert); // the shown value is a working copy
}

const double Unendlich = std::numeric_limits<double>::infinity();

// With "Einheitenpräfix" the prefix joins the unit inside the value text, so 1234.5 m at 2 places
// reads "1,23 km" and the unit and exponent texts are empty. With "Zehnerpotenzen" the exponent is
// a multiple of 3 and the unit stays separate: 0.0005 gives mantissa 0,5 and exponent -3, while
// 0.5 needs no exponent. A decimal comma is expected throughout.
INSTANTIATE_TEST_SUITE_P(Ausgabe, AnzeigeTest, ::testing::Values(
    Anzeigefall{"Praefix_Kilo", "Einheitenpräfix", 1234.5, 2, "s = 1,23 km", "", ""},
    Anzeigefall{"Potenz_Tausend", "Zehnerpotenzen", 1234.5, 2, "s = 1,23", "m", "3"},
    Anzeigefall{"Potenz_Tausendstel", "Zehnerpotenzen", 0.0005, 2, "s = 0,5", "m", "-3"},
    Anzeigefall{"Potenz_Halb", "Zehnerpotenzen", 0.5, 2, "s = 0,5", "m", ""},
    Anzeigefall{"Potenz_Null", "Zehnerpotenzen", 0.0, 2, "s = 0", "m", ""},
    // The mantissa is chosen before rounding.
    Anzeigefall{"Potenz_RundetAufTausend", "Zehnerpotenzen", 999.9999, 2, "s = 1000", "m", ""},
    Anzeigefall{"Potenz_NegativeMillionen", "Zehnerpotenzen", -2.5e6, 2, "s = -2,5", "m", "6"},
    Anzeigefall{"Potenz_Millionstel", "Zehnerpotenzen", 2.5e-7, 3, "s = 0,25", "m", "-6"},
    // An infinite value has no mantissa and must not hang the loop.
    Anzeigefall{"Potenz_Unendlich", "Zehnerpotenzen", Unendlich, 2, "s = Unendlich", "m", ""},
    Anzeigefall{"Aus_ZweiStellen", "Ausgeschaltet", 9.8066, 2, "s = 9,81", "m", ""},
    Anzeigefall{"Aus_KeineStelle", "Ausgeschaltet", 2.5, 0, "s = 2", "m", ""},
    // Negative places round to whole numbers.
    Anzeigefall{"Aus_NegativeStellen", "Ausgeschaltet", 9.8066, -1, "s = 10", "m", ""},
    Anzeigefall{"Praefix_NegativeStellen", "Einheitenpräfix", 9.8066, -1, "s = 10 m", "", ""}),
    Fallnamen::NachName());

// Expected defaults of a new workbench output before any configuration.
TEST_F(AusgabeTest, NeuesElementZeigtSeineVorgaben)
{
    sAusgabe a;
    EXPECT_EQ(a.Titel(), "Ort:");
    EXPECT_EQ(a.Einheit(), "m");
    EXPECT_EQ(a.Nachkommastellen(), 2);
    EXPECT_EQ(a.WertAnpassung(), "Einheitenpräfix");
    EXPECT_EQ(a.Variable(), "s");
    EXPECT_EQ(a.Sichtbar(), "Wahr");
    EXPECT_EQ(a.FarbeHintergrund(), "cc-anzeige2");
    EXPECT_EQ(a.FarbeRahmen(), "cc-rahmen1");
    EXPECT_EQ(a.text(sAusgabe::ttTitel), "Ort:");
    EXPECT_EQ(a.text(sAusgabe::ttWert), "s = 0 m");
    EXPECT_EQ(a.size(), QSize(171, 20));
    // The binding is object, quantity and part joined by ';', so an element with no binding
    // reports ";;".
    EXPECT_EQ(a.BezugAbfragen(), ";;");
}

TEST_F(AusgabeTest, UnbekannterModusLässtDieWerttexte)
{
    sAusgabe a;
    a.setWertAnpassung("Zehnerpotenzen");
    a.setWert(1234.5);
    // The mode names are compared with case, so lower-case "zehnerpotenzen" is not a mode: the
    // texts from 1234.5 stay even after setWert(7), while a new title still shows.
    a.setWertAnpassung("zehnerpotenzen");
    a.setWert(7);
    a.setTitel("Weg:");
    EXPECT_EQ(a.text(sAusgabe::ttWert), "s = 1,23");
    EXPECT_EQ(a.text(sAusgabe::ttPotenz), "3");
    EXPECT_EQ(a.text(sAusgabe::ttTitel), "Weg:");
}

// In a 3000 by 300 twips element the parts are laid out from the right: the unit ends 60 twips
// before the edge, then the exponent, "10", the 30-twip dot and the value follow with gaps of 30,
// 15, 15 and 30. The title starts 60 twips from the left.
TEST_F(AusgabeTest, TeileStehenRechtsbündigMitHochgestelltemExponenten)
{
    sAusgabe a;
    a.resize(Plattform::pixelAusTwips(3000), Plattform::pixelAusTwips(300));
    zeigen(a);
    a.Konfiguration("Ort:", "s", "m", 2, "Zehnerpotenzen");
    a.setWert(1234.5);
    const double W = 3000, H = 300;
    const QRectF titel = a.rechteck(sAusgabe::ttTitel), wert = a.rechteck(sAusgabe::ttWert);
    const QRectF zehn = a.rechteck(sAusgabe::ttZehn), potenz = a.rechteck(sAusgabe::ttPotenz);
    const QRectF einheit = a.rechteck(sAusgabe::ttEinheit), punkt = a.punktRechteck();
    // Top that centres a title-high label vertically, i.e. 150 minus half the title height; the
    // exponent is raised above it by a third of its own height.
    const double oben = H / 2 - titel.height() / 2;
    EXPECT_DOUBLE_EQ(titel.left(), 60);
    EXPECT_DOUBLE_EQ(titel.top(), oben);
    EXPECT_DOUBLE_EQ(einheit.right(), W - 60);
    EXPECT_DOUBLE_EQ(potenz.right(), einheit.left() - 30);
    EXPECT_DOUBLE_EQ(potenz.top(), oben - potenz.height() / 3);
    EXPECT_LT(a.schrift(sAusgabe::ttPotenz).pointSizeF(), a.schrift(sAusgabe::ttTitel).pointSizeF());
    EXPECT_DOUBLE_EQ(zehn.right(), potenz.left() - 15);
    EXPECT_EQ(punkt.size(), QSizeF(30, 30));
    EXPECT_DOUBLE_EQ(punkt.right(), zehn.left() - 15);
    // The dot's top sits at mid-height, 150 twips.
    EXPECT_DOUBLE_EQ(punkt.top(), H / 2);
    EXPECT_DOUBLE_EQ(wert.right(), punkt.left() - 30);

    // Without an exponent the value ends 30 twips before the unit and the dot is out of sight.
    a.setWert(12);
    EXPECT_EQ(a.text(sAusgabe::ttZehn), "");
    // A top of -100 is how the dot is put out of sight once there is no exponent.
    EXPECT_DOUBLE_EQ(a.punktRechteck().top(), -100);
    EXPECT_DOUBLE_EQ(a.rechteck(sAusgabe::ttWert).right(), a.rechteck(sAusgabe::ttEinheit).left() - 30);

    // Minimum sizes follow the title: its width plus 110 twips and its height plus 75 twips.
    EXPECT_DOUBLE_EQ(*a.MinimaleBreite(), titel.width() + 110);
    EXPECT_DOUBLE_EQ(*a.MinimaleHöhe(), titel.height() + 75);
}

// Asking for 500 by 100 twips is clamped to at least 800 twips wide for both variants; the minimum
// height is 150 twips for the workbench variant and 255 for the library variant.
TEST_F(AusgabeTest, MindestgrößeBeimVerkleinern)
{
    sAusgabe w;
    Quindel::sAusgabe b;
    for (sAusgabe* a : {&w, static_cast<sAusgabe*>(&b)}) {
        zeigen(*a);
        a->resize(Plattform::pixelAusTwips(500), Plattform::pixelAusTwips(100));
        const double höhe = a == &b ? 255 : 150;
        EXPECT_EQ(a->size(), QSize(Plattform::pixelAusTwips(800), Plattform::pixelAusTwips(höhe)));
    }
}

TEST_F(AusgabeTest, BindungÜbernimmtGrößeUndLiestJedenSchritt)
{
    szeneVerbinden();
    sAusgabe a;
    a.BezugZuweisen("Auto", "Geschwindigkeit", "x");
    EXPECT_EQ(a.BezugAbfragen(), "Auto;Geschwindigkeit;x");
    // Not resolved yet: a step reads nothing.
    a.ZeitschrittAusführen();
    EXPECT_TRUE(gelesen.isEmpty());
    EXPECT_EQ(a.text(sAusgabe::ttWert), "s = 0 m");

    // Resolving copies the quantity's name, unit and symbol into the title, unit and variable, and
    // reads the current value, 12.5, at once.
    a.LeistenBestücken();
    EXPECT_EQ(a.Titel(), "Geschwindigkeit (Auto):");
    EXPECT_EQ(a.Einheit(), "m/s");
    EXPECT_EQ(a.Variable(), "v");
    EXPECT_EQ(a.Wert(), 12.5);
    EXPECT_EQ(a.text(sAusgabe::ttWert), "v = 12,5 m/s");

    wert = 30;
    a.ZeitschrittAusführen();
    EXPECT_EQ(a.text(sAusgabe::ttWert), "v = 30 m/s");
    // The part "x" is passed to the engine as given.
    EXPECT_EQ(gelesen.last(), "1/4/x");

    // An unknown quantity gives empty texts from the engine.
    a.BezugZuweisen("Auto", "Masse", "Betrag");
    // "Masse" resolves to quantity 0, so the title is built from an empty name and the value is
    // read as 0.
    a.LeistenBestücken();
    EXPECT_EQ(a.Titel(), " (Auto):");
    EXPECT_EQ(a.Wert(), 0.0);
}

TEST_F(AusgabeTest, NichtAufgelösteBindungLiestNichts)
{
    szeneVerbinden();
    // "*Kamera1*" gives number 3, while "Fahrrad" and "" give 0; none of them counts as a bound
    // object, so the title and value stay and no step reads anything.
    for (const char* objekt : {"*Kamera1*", "Fahrrad", ""}) {
        sAusgabe a;
        a.setWert(3);
        a.BezugZuweisen(objekt, "Geschwindigkeit", "x");
        a.LeistenBestücken();
        a.ZeitschrittAusführen();
        EXPECT_EQ(a.Titel(), "Ort:") << objekt;
        EXPECT_EQ(a.Wert(), 3.0) << objekt;
    }
    EXPECT_TRUE(gelesen.isEmpty());
}

// Visibility is kept as text: "Wahr", "True" and "0" are parsed, text with no truth value is
// ignored, and a bool set through eigenschaftSetzen is written back as "Wahr".
TEST_F(AusgabeTest, SichtbarAlsText)
{
    sAusgabe a;
    a.setSichtbar("Falsch");
    EXPECT_EQ(a.Sichtbar(), "Falsch");
    a.setSichtbar(a.Sichtbar());
    EXPECT_FALSE(a.sichtbar());
    a.setSichtbar("True");
    EXPECT_TRUE(a.sichtbar());
    a.setSichtbar("0");
    EXPECT_FALSE(a.sichtbar());
    a.setSichtbar("vielleicht"); // no truth value: unchanged
    EXPECT_FALSE(a.sichtbar());
    ASSERT_TRUE(a.eigenschaftSetzen("Sichtbar", true));
    EXPECT_EQ(a.eigenschaft("Sichtbar")->toString(), "Wahr");
}

TEST_F(AusgabeTest, SchriftFolgtDenProgrammeinstellungen)
{
    namespace D = Applikation::mDefinitionen;
    sAusgabe a;
    D::SchriftGröße = 20;
    a.SchriftenAktualisieren();
    EXPECT_DOUBLE_EQ(a.schrift(sAusgabe::ttWert).pointSizeF(), 20);
    // The exponent font is scaled from the main size; 20 points give 12, i.e. 0.6 of it.
    EXPECT_DOUBLE_EQ(a.schrift(sAusgabe::ttPotenz).pointSizeF(), 12);
    // A size that cannot be applied is skipped.
    D::SchriftGröße = 0;
    a.SchriftenAktualisieren();
    // The title keeps the 20 points from before, because the size 0 is skipped.
    EXPECT_DOUBLE_EQ(a.schrift(sAusgabe::ttTitel).pointSizeF(), 20);
}

// A label is measured once for its text and font: a new title, a larger font, the same font
// again and a new value each give the size that measuring them now gives.
TEST_F(AusgabeTest, TexteWerdenNachJederÄnderungNeuGemessen)
{
    namespace D = Applikation::mDefinitionen;
    sAusgabe a;
    zeigen(a);
    // Measures a label's current text in its current font and converts pixels to twips, the unit
    // rechteck reports in.
    const auto breite = [&a](sAusgabe::Beschriftung b) {
        return QFontMetricsF(a.schrift(b)).horizontalAdvance(a.text(b)) * Plattform::TwipsProPixel;
    };
    // Each change alters one input, and the rectangles must then match a fresh measurement. Going
    // from 24 to 8 points checks that a size measured earlier is not kept.
    const struct {
        const char* änderung;
        std::function<void()> ändern;
    } fälle[] = {
        {"Titel", [&a] { a.setTitel(QStringLiteral("Ein viel längerer Titel:")); }},
        {"größere Schrift", [&a] {
             D::SchriftGröße = 24;
             a.SchriftenAktualisieren();
         }},
        {"kleinere Schrift", [&a] {
             D::SchriftGröße = 8;
             a.SchriftenAktualisieren();
         }},
        {"Wert", [&a] { a.setWert(123456.5); }},
    };
    for (const auto& fall : fälle) {
        fall.ändern();
        EXPECT_DOUBLE_EQ(a.rechteck(sAusgabe::ttTitel).width(), breite(sAusgabe::ttTitel)) << fall.änderung;
        EXPECT_DOUBLE_EQ(a.rechteck(sAusgabe::ttWert).width(), breite(sAusgabe::ttWert)) << fall.änderung;
        // The minimum width must follow the re-measured title, with the same 110-twip margin as in
        // the layout test.
        EXPECT_DOUBLE_EQ(*a.MinimaleBreite(), breite(sAusgabe::ttTitel) + 110) << fall.änderung;
    }
}

TEST_F(AusgabeTest, ArialIstDieSchriftDerAnderenElemente)
{
    // "Arial" is rarely installed here: it resolves to the same face as for every other element,
    // not to the toolkit's default font.
    namespace D = Applikation::mDefinitionen;
    sAusgabe a;
    D::SchriftName = QStringLiteral("Arial");
    a.SchriftenAktualisieren();
    const QString familie = QFontInfo(a.schrift(sAusgabe::ttTitel)).family();
    EXPECT_EQ(familie, QFontInfo(QFont(QStringLiteral("Arial"))).family());
    // Only checked on systems that have this family installed.
    if (QFontDatabase::hasFamily(QStringLiteral("Liberation Sans"))) {
        EXPECT_EQ(familie, QStringLiteral("Liberation Sans"));
    }
}

TEST_F(AusgabeTest, BibliothekMitNummernmodusUndEigenerSchrift)
{
    Quindel::sAusgabe b;
    // The library variant keeps the mode as a number: 1 is the prefix mode ("1,23 km"), 0 the
    // powers of ten (exponent "3") and 2 the plain rounded value.
    EXPECT_EQ(b.WertAnpassung(), 1);
    EXPECT_EQ(b.Schriftgröße(), "7");
    EXPECT_EQ(b.Schriftart(), "Arial");
    b.setWert(1234.5);
    EXPECT_EQ(b.text(sAusgabe::ttWert), "s = 1,23 km");
    b.setWertAnpassung(0);
    EXPECT_EQ(b.text(sAusgabe::ttPotenz), "3");
    b.setWertAnpassung(2);
    EXPECT_EQ(b.text(sAusgabe::ttWert), "s = 1234,5");
    // 5 is no mode, so the texts stay at "1234,5" after setWert(1); setting mode 0 afterwards
    // shows the stored 1.
    b.setWertAnpassung(5);
    b.setWert(1);
    EXPECT_EQ(b.text(sAusgabe::ttWert), "s = 1234,5");
    ASSERT_TRUE(b.eigenschaftSetzen("WertAnpassung", 0));
    EXPECT_EQ(b.text(sAusgabe::ttWert), "s = 1");

    b.setSchriftgröße("14");
    EXPECT_DOUBLE_EQ(b.schrift(sAusgabe::ttEinheit).pointSizeF(), 14);
    b.setSchriftgröße("groß"); // no number: unchanged
    EXPECT_EQ(b.Schriftgröße(), "14");
    // A size that cannot be applied is replaced by 7 for the next time.
    b.setSchriftgröße("0");
    EXPECT_DOUBLE_EQ(b.schrift(sAusgabe::ttEinheit).pointSizeF(), 14);
    EXPECT_EQ(b.Schriftgröße(), "7");

    // A font name that cannot be applied leaves the labels' font and is replaced by Arial.
    const QString familie = b.schrift(sAusgabe::ttTitel).family();
    b.setSchriftart("KeineSolcheSchriftart");
    EXPECT_EQ(b.schrift(sAusgabe::ttTitel).family(), familie);
    EXPECT_EQ(b.Schriftart(), "Arial");

    // The library variant's script interface has no binding method and no minimum height, but it
    // does have the font name.
    EXPECT_FALSE(b.hatMethode("BezugZuweisen"));
    EXPECT_FALSE(b.hatMethode("MinimaleHöhe"));
    EXPECT_TRUE(b.hatEigenschaft("Schriftart"));
}

TEST_F(AusgabeTest, ZeichnetRechteckTexteUndPunktInBeidenAusgaben)
{
    sAusgabe w;
    Quindel::sAusgabe b;
    for (sAusgabe* a : {&w, static_cast<sAusgabe*>(&b)}) {
        const bool bibliothek = a == &b;
        // Each variant takes its border and fill colours from its own colour tables.
        const QColor rahmen = bibliothek ? bibliotheksFarbe("cc-rahmen1") : ElementTest::Rahmen1;
        const QColor füllung = bibliothek ? bibliotheksFarbe("cc-anzeige2") : ElementTest::Anzeige2;
        a->resize(200, 30);
        a->Konfiguration("Ort:", "s", "m", 2, bibliothek ? "0" : "Zehnerpotenzen");
        a->setWert(1234.5);
        ASSERT_EQ(a->text(sAusgabe::ttPotenz), "3");
        QImage bild = abbild(a);
        EXPECT_EQ(bild.pixelColor(100, 0), rahmen);
        EXPECT_EQ(bild.pixelColor(0, 15), rahmen);
        EXPECT_EQ(bild.pixelColor(100, 2), füllung);
        // Counts dark pixels (lightness below 100) inside a twips rectangle, which is scaled to
        // pixels by dividing by 15.
        auto dunkle = [&bild](const QRectF& twips) {
            const QRect r = QRectF(twips.topLeft() / 15, twips.size() / 15).toRect();
            int n = 0;
            for (int x = r.left(); x <= r.right(); ++x)
                for (int y = r.top(); y <= r.bottom(); ++y)
                    n += bild.pixelColor(x, y).lightness() < 100;
            return n;
        };
        EXPECT_GT(dunkle(a->rechteck(sAusgabe::ttTitel)), 5);
        EXPECT_GT(dunkle(a->rechteck(sAusgabe::ttWert)), 5);
        // The dot stands in the gap between value and "10".
        EXPECT_GT(dunkle(a->punktRechteck().adjusted(-15, -15, 15, 15)), 0);

        // Hidden parts leave the whole rectangle undrawn.
        a->setSichtbar("Falsch");
        // The number 255 is expected to give pure red, so the fill pixel shows whether the
        // background was painted.
        a->setFarbeHintergrund("255");
        bild = abbild(a);
        EXPECT_NE(bild.pixelColor(100, 2), QColor(255, 0, 0));
        a->setSichtbar("Wahr");
        bild = abbild(a);
        EXPECT_EQ(bild.pixelColor(100, 2), QColor(255, 0, 0));
    }
}

TEST_F(AusgabeTest, FarbschemaFärbtNeu)
{
    sAusgabe a;
    a.resize(200, 30);
    // A numeric border colour is kept through the scheme update; the fill pixel still has the
    // default scheme colour.
    a.setFarbeRahmen("65280"); // a number stays that colour
    EXPECT_EQ(abbild(&a).pixelColor(100, 2), ElementTest::Anzeige2);
    // The new scheme maps the fill name to 255 (red) and every other name to 65280 (green).
    dienste.FarbeAusText = [](const QString& t) -> long { return t == "cc-anzeige2" ? 255 : 65280; };
    a.FarbschemaAktualisieren();
    const QImage bild = abbild(&a);
    EXPECT_EQ(bild.pixelColor(100, 2), QColor(255, 0, 0));
    EXPECT_EQ(bild.pixelColor(100, 0), QColor(0, 255, 0));
}

TEST_F(AusgabeTest, ElementAusKonfigurationszeilenLiestSeineSchlüssel)
{
    using namespace Applikation;
    // A register whose factory builds elements from their kind name; the "[Ausgabe]" line creates
    // the element "Ausgabe1".
    ElementRegister r([](const QString& kennung) { return ElementFabrik::erzeugen(kennung); });
    KonfigurationAnbindung ziel(r, KonfigurationAnbindung::Haken{});
    // The configuration parser keeps global state, so it is reset before and after this test.
    mKonfiguration::zurücksetzen();
    for (const char* zeile : {"[Ausgabe]", "Bezug = Auto;Weg;x", "Nachkommastellen = 3",
                              "Wertanpassung = Zehnerpotenzen"})
        EXPECT_EQ(mKonfiguration::KonfigurationsZeileInterpretieren(ziel, QString::fromUtf8(zeile), -1), -1)
            << zeile;
    // Keys of other kinds are not the output's.
    EXPECT_EQ(mKonfiguration::KonfigurationsZeileInterpretieren(ziel, "Multiplikator = 2", -1), 0);
    // The rejected key must not create a second entry.
    ASSERT_EQ(r.Einträge().size(), 1u);
    EXPECT_EQ(r.Einträge()[0].Name, "Ausgabe1");
    auto* a = dynamic_cast<sAusgabe*>(r.Einträge()[0].Steuerelement.get());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->BezugAbfragen(), "Auto;Weg;x");
    EXPECT_EQ(a->Nachkommastellen(), 3);
    EXPECT_EQ(a->WertAnpassung(), "Zehnerpotenzen");

    QStringList zeilen;
    // Writing back must give the values that were read, in the same key spelling.
    ASSERT_TRUE(mKonfiguration::KonfigurationsZeilen(ziel, zeilen));
    EXPECT_TRUE(zeilen.contains("Nachkommastellen = 3"));
    EXPECT_TRUE(zeilen.contains("Wertanpassung = Zehnerpotenzen"));
    mKonfiguration::zurücksetzen();
}

} // namespace
