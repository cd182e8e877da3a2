// The library's model element: settings and bag, the bars, the diagram with its labels and
// marks, the boxes over it, and drawing off-screen from our own model file.
#include "library/engine/mBerechnung.h"
#include "library/modeleditor/Bildflaeche.h"
#include "library/modeleditor/mModell.h"
#include "library/modeleditor/sLeiste.h"
#include "library/modeleditor/sModell.h"
#include "platform/AufzeichnendeZeichenflaeche.h"
#include "platform/Eigenschaftsbeutel.h"
#include "platform/MalerZeichenflaeche.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>

using Plattform::AufzeichnendeZeichenfläche;
using Plattform::Eigenschaftsbeutel;
using Quindel::sModell;

namespace {

// Converts centimetres to the recording's pixel coordinates: 96 per inch over 2.54 cm per inch is
// about 37.795, so a point at 3 cm is expected near 113.39.
constexpr double PixelProCm = 96.0 / 2.54;

// Each test gets its own temporary folder holding a copy of the vehicle model, and an element 600
// by 400 pixels with no bars. Tests that rewrite Fahrzeug.mod change only that copy.
class ModellElement : public ::testing::Test {
protected:
    // Declared before m, so the folder exists while the element is built and is removed only after
    // the element is gone.
    QTemporaryDir ordner;
    sModell m;

    void SetUp() override
    {
        // QFile::copy refuses to overwrite an existing target; a fresh temporary folder is empty,
        // so the copy can only fail if the test data is missing.
        ASSERT_TRUE(QFile::copy(QStringLiteral(KINEMORA_TESTDATEN "/library/Fahrzeug.mod"), ordner.path() + "/Fahrzeug.mod"));
        m.InitProperties();
        m.setPfad(ordner.path());
        m.resize(600, 400);
        // Setting 0 hides the lower bar, so the drawing area takes the full 400 pixels, as the bar
        // test later checks.
        m.setBenutzerleiste(0);
    }

    // Points the element at the copied file and makes Fahrzeug both the main and the current
    // sub-model, which is the state the label and drawing tests assume.
    void laden()
    {
        m.setPfad(ordner.path());
        m.setModellDatei("Fahrzeug.mod");
        m.setHauptModellName("Fahrzeug");
        m.Berechnung().setAktuellesTeilModell("Fahrzeug");
    }

    // A result of 0 means the name was not found, which is why callers assert that the number is
    // above 0 before they use it.
    int nummer(const QString& name) { return m.Berechnung().GrößenNummer(name); }

    // Records calls such as lines, ellipses and texts, with their pens and points, instead of
    // pixels. The surface matches the drawing area, so coordinates compare directly with the
    // element's sizes.
    AufzeichnendeZeichenfläche zeichnen()
    {
        AufzeichnendeZeichenfläche a(QSizeF(m.Zeichenfläche().width(), m.Zeichenfläche().height()));
        m.ZeichnenAuf(a);
        return a;
    }
};

} // namespace

TEST_F(ModellElement, NeuesElementHatDieStandardwerte)
{
    sModell neu;
    neu.InitProperties();
    Eigenschaftsbeutel b;
    neu.WriteProperties(b);
    // Every setting of a new element equals its default, so the bag stores none of them.
    EXPECT_TRUE(b.zeilen().isEmpty()) << b.zeilen().join('\n').toStdString();
    // Setting 3, which the bar test shows places the upper bar above the drawing area.
    EXPECT_EQ(neu.Benutzerleiste(), 3.0);
    EXPECT_EQ(neu.ErforderlicheAutomatisch(), 1);
    EXPECT_EQ(neu.ZuordnungenAutomatisch(), 1);
    EXPECT_EQ(neu.HauptModellName(), "");
}

TEST_F(ModellElement, GespeicherterHauptModellNameBleibtAusDerBerechnung)
{
    Eigenschaftsbeutel b;
    b.ausZeilen({"HauptModellName = Fahrzeug", "Pfad = " + ordner.path(), "ModellDatei = Fahrzeug.mod",
                 "ZuordnungenAutomatisch = 0"});
    sModell n;
    n.ReadProperties(b);
    // The stored name is read but not applied: the element still reports an empty main model.
    EXPECT_EQ(n.HauptModellName(), "");
    EXPECT_EQ(n.ZuordnungenAutomatisch(), 0);
    n.setHauptModellName("Bewegung");
    Eigenschaftsbeutel c;
    n.WriteProperties(c);
    // Writing gives back the name read from the bag, not the Bewegung set afterwards.
    EXPECT_EQ(c.text("HauptModellName"), "Fahrzeug");
    EXPECT_EQ(c.text("ZuordnungenAutomatisch"), "0");
}

TEST_F(ModellElement, BenutzerleisteUndZeichenGrößeWerdenGeprüft)
{
    QStringList gemeldet;
    m.EigenschaftGeändert.verbinden([&](QString k) { gemeldet.append(k); });
    // Halves round to the even neighbour (2.5 gives 2, 3.5 gives 4); -0.5 gives 0, and 70000 and
    // NaN leave 0 in place, while -32768 is kept as it is.
    const std::pair<double, double> leisten[] = {{2.5, 2}, {3.5, 4}, {-0.5, 0}, {70000, 0}, {std::nan(""), 0}, {-32768, -32768}};
    for (const auto& [setzen, hält] : leisten) {
        m.setBenutzerleiste(setzen);
        EXPECT_EQ(m.Benutzerleiste(), hält) << setzen;
    }
    // Zero, negative, infinite and NaN sizes are refused and 2 stays; only 0.5 replaces it.
    const std::pair<double, double> größen[] = {{2, 2}, {0, 2}, {-1, 2}, {INFINITY, 2}, {std::nan(""), 2}, {0.5, 0.5}};
    for (const auto& [setzen, hält] : größen) {
        m.setZeichenGröße(setzen);
        EXPECT_EQ(m.ZeichenGröße(), hält) << setzen;
    }
    // Only changes of the held bar value are reported: 0 to 2, 2 to 4, 4 to 0, then 0 to -32768,
    // four in all. The 70000 and NaN cases leave 0 unchanged.
    EXPECT_EQ(gemeldet.count("BenutzerLeiste"), 4);
    EXPECT_EQ(gemeldet.count("ZeichenGröße"), 2);
    // The automatic switches neither redraw nor report.
    m.setZuordnungenAutomatisch(0);
    EXPECT_EQ(gemeldet.size(), 6);
    // By name, as the components call it.
    EXPECT_TRUE(m.eigenschaftSetzen("Benutzerleiste", 2.5));
    // The setting by name follows the same rounding: 2.5 held as 2.
    EXPECT_EQ(m.eigenschaft("Benutzerleiste")->toDouble(), 2.0);
}

TEST_F(ModellElement, OhneModellNurDasRoteKreuz)
{
    m.Berechnung().setHauptModellName("<Leer>");
    auto a = zeichnen();
    const auto linien = a.aufrufe("linie");
    // Nothing else is drawn: no symbols, no error box.
    ASSERT_EQ(a.aufrufe().size(), 3); // clear and two diagonals
    ASSERT_EQ(linien.size(), 2);
    const double w = m.Zeichenfläche().width();
    const double h = m.Zeichenfläche().height();
    EXPECT_EQ(linien[0].stift, QColor(200, 0, 0));
    EXPECT_EQ(linien[0].stiftBreite, 2);
    // The first diagonal ends in the bottom-right corner, and the second starts on the bottom
    // edge, so the two lines cross in the middle.
    EXPECT_NEAR(linien[0].punkte[1].x(), w, 1e-6);
    EXPECT_NEAR(linien[0].punkte[1].y(), h, 1e-6);
    EXPECT_NEAR(linien[1].punkte[0].y(), h, 1e-6);
    // On the element's own image.
    m.Neuzeichnen();
    // The mask compares only the red, green and blue bytes and ignores alpha; the centre pixel
    // lies where the diagonals cross.
    EXPECT_EQ(m.TempBild().pixelColor(m.TempBild().width() / 2, m.TempBild().height() / 2).rgb() & 0xFFFFFF,
              QColor(200, 0, 0).rgb() & 0xFFFFFF);
}

TEST_F(ModellElement, BeschriftungenUndMaske)
{
    laden();
    auto& b = m.Berechnung();
    const int s = nummer("Weg");
    const int f = nummer("Reibung");
    ASSERT_GT(s, 0);
    ASSERT_GT(f, 0);
    struct Fall {
        int modus, n, art;
        QString text;
    };
    const Fall fälle[] = {
        {1, s, 1, "Weg"},
        {2, s, 1, "s"},
        {4, s, 1, "s  =  12,346 m"},
        {3, f, 1, "f  =  Tabelle (Reifen)"},
        {3, nummer("Kraft"), 1, "F  =  m * a"},
        {3, nummer("Bremse"), 1, "b  =  s  oder  v"},
        {3, nummer("Leistung"), 1, "P  =  (Leistung in Ant)"},
        {1, 1, 2, "Änderung (Weg)"},
        {2, 1, 2, "ds / dt"},
        {3, 1, 2, "ds / dt =  v"},
        {9, s, 1, ""},
    };
    // Modes 1, 2 and 4 give name, symbol and value with unit; mode 3 gives the defining
    // expression. The value 12.34567 prints with three decimals and a comma, as 12,346. An unknown
    // mode such as 9 gives an empty text.
    for (const Fall& fall : fälle) {
        m.zustand().Untertitel = fall.modus;
        EXPECT_EQ(m.Beschriftung(fall.n, fall.art), fall.text) << fall.modus << " " << fall.n;
    }
    // Short table file names stay whole.
    b.setTabellenDateiNameN(static_cast<short>(f), "R.tb");
    m.zustand().Untertitel = 3;
    EXPECT_EQ(m.Beschriftung(f, 1), "f  =  Tabelle (R.tb)");

    // The two characters start as x; in these calls a link with first argument 1 turns the second
    // into u, and one with 0 turns the first into d.
    EXPECT_EQ(m.Verknüpfungsmaske(s), "xx");
    b.größeNr(s)->LinkHinzufügen(1, "P", 1, "Antrieb", 2);
    EXPECT_EQ(m.Verknüpfungsmaske(s), "xu");
    b.größeNr(s)->LinkHinzufügen(0, "Q", 1, "Antrieb", 2);
    EXPECT_EQ(m.Verknüpfungsmaske(s), "du");
}

TEST_F(ModellElement, FüllungenUndUmrisseImBild)
{
    laden();
    auto& b = m.Berechnung();
    // Marking Weg as required and as referenced by file both set to -1; the drawing then shows the
    // light green fill checked below.
    b.setErforderlichN(static_cast<short>(nummer("Weg")), -1);
    b.setDateiReferenziertN(static_cast<short>(nummer("Weg")), -1);
    auto a = zeichnen();
    bool grün = false;
    for (const auto& r : a.aufrufe("rechteck"))
        grün = grün || (r.füllung && *r.füllung == QColor(128, 255, 128));
    EXPECT_TRUE(grün);
    QList<QColor> kreise;
    for (const auto& e : a.aufrufe("ellipse"))
        kreise.append(e.stift);
    EXPECT_TRUE(kreise.contains(QColor(0, 0, 255)));  // table
    EXPECT_TRUE(kreise.contains(QColor(255, 0, 0)));  // parameter
    EXPECT_TRUE(kreise.contains(QColor(0, 0, 0)));    // formula
    // The drawing writes the rate's circle and the assignment's mark back.
    EXPECT_NE(b.ÄnderungsSymbol2XN(1), 0.0);
    EXPECT_NE(b.ZuordnungMitteXN(1), 0.0);

    // Off-screen on the element's own image: the state box's fill and the border.
    m.Neuzeichnen();
    const QImage& bild = m.TempBild();
    // Three pixels above the point (3 cm, 2 cm), a spot that is expected to lie inside the state
    // box's fill.
    const QColor fill = bild.pixelColor(static_cast<int>(3 * PixelProCm), static_cast<int>(2 * PixelProCm - 3));
    EXPECT_EQ(fill, QColor(128, 255, 128));
    // The left edge at mid-height shows the frame colour of the scheme; the top centre is white
    // background.
    EXPECT_EQ(bild.pixelColor(0, bild.height() / 2), Quindel::mModell::Farbe("cc-rahmen1"));
    EXPECT_EQ(bild.pixelColor(bild.width() / 2, 1), QColor(255, 255, 255));
}

TEST_F(ModellElement, UntereLeisteNachZuordnungenAutomatisch)
{
    m.setBenutzerleiste(1);
    EXPECT_EQ(m.Leiste().Beschriftungen().size(), 6);
    EXPECT_FALSE(m.Leiste().Beschriftungen().contains("Zuordnung"));
    m.setZuordnungenAutomatisch(0);
    // Called after the switch, which itself neither redraws nor reports, to lay the bar out again.
    m.Anordnen();
    ASSERT_EQ(m.Leiste().Beschriftungen().size(), 7);
    EXPECT_EQ(m.Leiste().Beschriftungen().back(), "Zuordnung");
    EXPECT_FALSE(m.Leiste().isHidden());
    EXPECT_TRUE(m.LeisteOben().isHidden());
    // The lower bar sits directly under the drawing area, and the upper bar stays hidden at
    // setting 1.
    EXPECT_EQ(m.Leiste().y(), m.Zeichenfläche().height());

    m.setBenutzerleiste(0);
    EXPECT_TRUE(m.Leiste().isHidden());
    EXPECT_EQ(m.Zeichenfläche().height(), 400);
    m.setBenutzerleiste(3);
    // At setting 3 the upper bar is shown, and the drawing area starts right below it, with the
    // lower bar right after.
    EXPECT_EQ(m.Zeichenfläche().y(), m.LeisteOben().height());
    EXPECT_EQ(m.Leiste().y(), m.Zeichenfläche().y() + m.Zeichenfläche().height());
}

TEST_F(ModellElement, UntereLeisteSetztDenPlatzierzustand)
{
    laden();
    m.LeisteGewählt("Änderungsrate");
    // Choosing a button enters a placing state: 13 for a rate, 11 for a state, each with its own
    // selection kind.
    EXPECT_EQ(m.zustand().Interaktionszustand, 13);
    EXPECT_EQ(m.zustand().AuswahlArt, 0);
    m.LeisteGewählt("Parameter"); // ignored while placing
    EXPECT_EQ(m.zustand().Interaktionszustand, 13);
    // Leaves placing by hand, since buttons are ignored while it lasts; an unknown label then
    // changes nothing.
    m.zustand().Interaktionszustand = 0;
    m.LeisteGewählt("Unbekannt");
    EXPECT_EQ(m.zustand().Interaktionszustand, 0);
    m.LeisteGewählt("Zustand");
    EXPECT_EQ(m.zustand().Interaktionszustand, 11);
    EXPECT_EQ(m.zustand().AuswahlArt, 1);
}

TEST_F(ModellElement, FehlerkastenZugeklapptUndAufgeklappt)
{
    ASSERT_TRUE(QFile::remove(ordner.path() + "/Fahrzeug.mod"));
    QFile d(ordner.path() + "/Fahrzeug.mod");
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    // Three statements the engine does not recognise, one error each; the last line stays valid,
    // so a model is still built.
    d.write("[Fahrzeug]\r\nEins a\r\nZwei b\r\nDrei c\r\nZustand Weg ; s ; m ; 1 ; Skalar ; 0 ; ; ; 3 ; 2\r\n");
    d.close();
    laden();
    ASSERT_EQ(m.Berechnung().AnzahlFehler(), 3);
    auto a = zeichnen();
    bool kopf = false;
    for (const auto& t : a.aufrufe("text"))
        if (t.text == "Im Modell wurden 3 Fehler entdeckt.")
            kopf = t.schrift.underline();
    EXPECT_TRUE(kopf);
    const auto& z = m.zustand();
    EXPECT_GT(z.FehlerfeldUnten, z.FehlerfeldOben);
    const double einzeilig = z.FehlerfeldUnten - z.FehlerfeldOben;

    // Opening the list makes the box grow beyond the one-line height measured just before.
    m.zustand().FehlerlisteOffen = true;
    auto b = zeichnen();
    EXPECT_GT(z.FehlerfeldUnten - z.FehlerfeldOben, einzeilig);
    // Every character of the summary but the markers and blanks is printed once, in order.
    // and the element names between ">" and "<" in medium red.
    QString gedruckt;
    QString rot;
    for (const auto& t : b.aufrufe("text")) {
        gedruckt += t.text;
        if (t.stift == Quindel::mModell::Farbe("MittelRot"))
            rot += t.text;
    }
    EXPECT_TRUE(gedruckt.endsWith("Im Modell wurden 3 Fehler entdeckt:Anweisungeinswurde nicht erkannt. "
                                  "Anweisungzweiwurde nicht erkannt. Anweisungdreiwurde nicht erkannt."))
        << gedruckt.toStdString();
    EXPECT_EQ(rot, "einszweidrei");

    // A box narrower than any word still splits within the text and ends.
    m.resize(8, 400);
    m.Anordnen();
    zeichnen();
    EXPECT_GT(m.zustand().FehlerfeldUnten, m.zustand().FehlerfeldOben);

    // Without errors the four edges are 0.
    ASSERT_TRUE(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
    d.write("[Fahrzeug]\r\nZustand Weg ; s ; m ; 1 ; Skalar ; 0 ; ; ; 3 ; 2\r\n");
    d.close();
    // Reads again explicitly, since the element already has this file name and the rewrite alone
    // does not reload it.
    m.ModellEinlesen();
    ASSERT_EQ(m.Berechnung().AnzahlFehler(), 0);
    zeichnen();
    EXPECT_EQ(m.zustand().FehlerfeldOben, 0.0);
}

TEST_F(ModellElement, ModellbaumUndVerweisliste)
{
    laden();
    m.setBenutzerleiste(2);
    m.zustand().BaumZeigen = true;
    auto a = zeichnen();
    const auto& felder = m.zustand().BaumFelder;
    // One field for Fahrzeug and one for its included sub-model.
    ASSERT_EQ(felder.size(), 2u);
    bool fahrzeug = false;
    for (const auto& t : a.aufrufe("text"))
        if (t.text == "Fahrzeug") {
            fahrzeug = true;
            // 0.34 cm is the indent of the top entry; it is underlined, as the current sub-model's
            // entry.
            EXPECT_NEAR(t.punkte[0].x(), 0.34 * PixelProCm, 1e-6);
            EXPECT_TRUE(t.schrift.underline());
        }
    EXPECT_TRUE(fahrzeug);
    // The sub-model's connector: from x 0.41 left to 0.17, then up.
    bool verbinder = false;
    for (const auto& l : a.aufrufe("linie"))
        verbinder = verbinder || (std::abs(l.punkte[0].x() - 0.41 * PixelProCm) < 1e-6
                                  && std::abs(l.punkte[1].x() - 0.17 * PixelProCm) < 1e-6);
    EXPECT_TRUE(verbinder);

    // Below the upper bar setting the tree is not drawn.
    m.setBenutzerleiste(1);
    auto b = zeichnen();
    for (const auto& t : b.aufrufe("text"))
        EXPECT_NE(t.text, "Antrieb");

    const int s = nummer("Weg");
    // Three links, Q0 to Q2, with first argument 0, 1 and 0.
    for (int k = 0; k < 3; ++k)
        m.Berechnung().größeNr(s)->LinkHinzufügen(k % 2, QString("Q%1").arg(k), 1, "Antrieb", 2);
    // State 20 with VerweisGröße set shows Weg's reference list; the three links give four fields.
    m.zustand().Interaktionszustand = 20;
    m.zustand().VerweisGröße = s;
    auto c = zeichnen();
    EXPECT_EQ(m.zustand().VerweisFelder.size(), 4u);
    EXPECT_TRUE(c.texte().contains("Verweise aus Weg:"));
    EXPECT_TRUE(c.texte().contains("Q2 > Antrieb"));
}

TEST_F(ModellElement, UnsinnigeWerteZeichnenOhneAbsturz)
{
    laden();
    auto& b = m.Berechnung();
    // Markup characters, a 500-character name, huge, infinite and NaN coordinates, every label
    // mode, extreme sizes and missing fonts; the test passes if drawing returns at all.
    b.setFormelzeichenN(1, "^^''..**XX  ^");
    b.setNamen(2, QString(500, QChar(u'x')));
    b.setSymbolXN(3, 1e300);
    b.setSymbolYN(3, -INFINITY);
    b.setÄnderungsSymbolXN(1, std::nan(""));
    for (int modus = 0; modus <= 5; ++modus) {
        m.zustand().Untertitel = modus;
        for (double g : {1e-6, 1.0, 1e6, 1e300}) {
            m.setZeichenGröße(g);
            m.setSchriftart(modus % 2 ? "" : "KeineSolcheSchrift");
            m.Neuzeichnen();
        }
    }
    // A zero-sized element must still lay out and draw.
    m.resize(0, 0);
    m.Anordnen();
    m.Neuzeichnen();
    SUCCEED();
}

TEST_F(ModellElement, FarbschemaSetztDenRahmenAlsZahl)
{
    laden();
    m.FarbschemaAktualisieren();
    bool ok = false;
    // The frame colour is kept as text holding a whole number, equal to the engine's number for
    // the scheme key.
    m.FarbeRahmen().toInt(&ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(m.FarbeRahmen().toInt(), Quindel::mBerechnung::FarbeAusText("cc-rahmen1"));
    EXPECT_EQ(m.RahmenRandfarbe(), Quindel::mModell::Farbe("cc-rahmen1"));
}

TEST_F(ModellElement, MitgliederNachName)
{
    laden();
    // Lookup by name ignores case: weg finds Weg. With one argument it reads, and with two it
    // writes.
    EXPECT_DOUBLE_EQ(m.aufrufen("GrößeX", {"weg"})->toDouble(), 12.34567);
    m.aufrufen("GrößeX", {"Weg", 3.0});
    EXPECT_DOUBLE_EQ(m.GrößeX("Weg"), 3.0);
    m.aufrufen("TabellenKapitelZuweisen", {"Lkw"});
    EXPECT_EQ(m.TabellenKapitel("Reibung"), "Lkw");
    EXPECT_EQ(m.aufrufen("ListeTeile")->toString(), "Betrag;x;y;z;Richtungswinkel;Höhenwinkel");
    EXPECT_EQ(m.eigenschaft("HauptModellName")->toString(), "Fahrzeug");
    // Methods that return nothing give an empty optional.
    EXPECT_FALSE(m.aufrufen("Neuzeichnen").has_value());
}

TEST_F(ModellElement, BeispielmodellZeichnetJedeArt)
{
    m.setPfad(QStringLiteral(KINEMORA_TESTDATEN "/../../examples/quindel/Standard"));
    m.setModellDatei("Standard.mod");
    m.setHauptModellName("Fahrzeug");
    m.Berechnung().setAktuellesTeilModell("Fahrzeug");
    ASSERT_EQ(m.Berechnung().AnzahlGrößen(), 9);
    auto a = zeichnen();
    // The ellipse count allows at least four circles plus five rates drawn with two ellipses each.
    EXPECT_EQ(a.aufrufe("polygon").size(), 2); // branch and reference
    EXPECT_EQ(a.aufrufe("ellipse").size() >= 4 + 2 * 5, true); // circles, valves and clouds
    EXPECT_TRUE(a.texte().contains("s"));
}

TEST_F(ModellElement, ZuordnungspfeilBeginntNebenDemSymbol)
{
    QFile d(ordner.path() + "/Fahrzeug.mod");
    ASSERT_TRUE(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
    d.write("[Fahrzeug]\r\nZustand Weg ; s ; m ; 1 ; Skalar ; 0 ; ; ; 2 ; 2\r\n"
            "Parameter Kraft ; k ; N ; 1 ; Skalar ; 0 ; ; ; 6 ; 2\r\n"
            "Zustand Tempo ; v ; m ; 1 ; Skalar ; 0 ; ; ; 2 ; 6\r\nZuordnung s ; v\r\n");
    d.close();
    laden();
    auto& b = m.Berechnung();
    ASSERT_EQ(b.AnzahlZuordnungen(), 1);
    m.Neuzeichnen();
    // Height of the text abc at font size 7, in centimetres, measured on a throwaway 1 by 1 image;
    // 1.1 times that is the clearance the arrows leave for a label line.
    const double h = 1.1 * [] {
        QImage bild(1, 1, QImage::Format_RGB32);
        Plattform::MalerZeichenfläche f(bild);
        f.setMaßstab(Plattform::Zeichenfläche::Maßstab::Zentimeter);
        Quindel::Bildfläche g(f);
        g.setFontSize(7);
        return g.TextHeight("abc");
    }();
    struct Fall {
        short start, ziel;
        std::array<double, 4> ende; // x1, x2, y1, y2
    };
    // With a symbol size G of 1 cm the offsets work out directly. Weg at (2,2) to Kraft at (6,2)
    // starts G/3 right of the box at 2.333 and ends G/4 before the circle at 5.75. Vertical arrows
    // to or from Tempo at (2,6) start or end at 2.25 + h.
    const Fall fälle[] = {
        {1, 2, {2 + 1.0 / 3, 5.75, 2, 2}},  // from a state, to the right: G/3 beside the box
        {2, 1, {5.75, 2.25, 2, 2}},         // from a parameter, to the left: G/4
        {1, 3, {2, 2, 2.25 + h, 5.75}},     // downwards: below the start's label
        {3, 1, {2, 2, 5.75, 2.25 + h}},     // upwards: below the target's label
    };
    for (const Fall& fall : fälle) {
        b.setZuordnungsStartgrößeN(1, fall.start);
        b.setZuordnungsZielgrößeN(1, fall.ziel);
        // The same assignment 1 is rewired in each case, so one loaded arrow covers all four
        // directions.
        const auto e = m.ZuordnungEndpunkte(1);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(e[static_cast<std::size_t>(i)], fall.ende[static_cast<std::size_t>(i)], 1e-9)
                << fall.start << "->" << fall.ziel << " " << i;
    }
}

TEST_F(ModellElement, RateSenkrechtUnterDemKastenEndetRechtsDaneben)
{
    QFile d(ordner.path() + "/Fahrzeug.mod");
    ASSERT_TRUE(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The origin 1 cm, 0.5 cm moves every drawn position: the box at (2,2) is drawn at (3,2.5), so
    // the expected tip is 3 + 1/3 cm across and 2.5 cm down.
    d.write("[Fahrzeug]\r\nZustand Weg ; s ; m ; 1 ; Skalar ; 0 ; ; ; 2 ; 2\r\nÄnderung Fahren ; ds ; Weg ; 1 ; 2 ; 6\r\n"
            "Nullpunkt 1 ; 0,5\r\n");
    d.close();
    laden();
    ASSERT_EQ(m.Berechnung().AnzahlÄnderungen(), 1);
    auto a = zeichnen();
    // The arrowhead's tip G/3 right of the box centre, in drawn position (origin added).
    bool spitze = false;
    for (const auto& l : a.aufrufe("linie"))
        spitze = spitze || (std::abs(l.punkte[0].x() - (1 + 2 + 1.0 / 3) * PixelProCm) < 1e-6
                            && std::abs(l.punkte[0].y() - 2.5 * PixelProCm) < 1e-6);
    EXPECT_TRUE(spitze);
    // The circle's centre is stored relative to the origin.
    EXPECT_NEAR(m.Berechnung().ÄnderungsSymbol2YN(1), 4.0 + 0.3, 0.5);
}
