// The traffic view's widget-free parts: its bag settings, its layout and its object file.
#include "library/simulation/ObjektDatei.h"
#include "library/simulation/SimulationAnordnung.h"
#include "library/simulation/SimulationEinstellungen.h"
#include "platform/Eigenschaftsbeutel.h"
#include "platform/Zahlen.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

using namespace Quindel;
using Plattform::Eigenschaftsbeutel;

// ---- Settings --------------------------------------------------------------------------------

TEST(SimulationEinstellungen, DefaultsWriteOnlyTheBackgroundColour)
{
    // A bag holding only default settings: only the background colour passed to schreiben is
    // written, so no default value gets a row of its own.
    Eigenschaftsbeutel beutel(Eigenschaftsbeutel::Schlüssel::OhneGroß);
    SimulationEinstellungen().schreiben(beutel, 16777215);
    ASSERT_EQ(beutel.zeilen().size(), 1);
    EXPECT_EQ(beutel.text(QStringLiteral("FarbeHintergrund")), QStringLiteral("16777215"));
}

// Every field gets a value, and the read-back bag is rebuilt from the written text lines, so each
// value must survive being formatted and parsed, not just copied.
TEST(SimulationEinstellungen, RoundTripKeepsEveryValue)
{
    SimulationEinstellungen s;
    s.Benutzerleiste = 1;
    s.Bezugsobjekt = 2;
    s.Kamera = 3;
    s.ZeitFaktor = 2.5;
    s.IterationsIntervall = 0.0625;
    s.MaßstabEinsZu = 250.0;
    s.MaßstabAnzeigen = 4;
    s.InternerTimer = true;
    s.SzenarioDatei = QStringLiteral("Kurve.szn");
    s.SchriftArt = QStringLiteral("Courier");
    s.Perspektive = QStringLiteral("seitlich");
    s.FarbeRahmen = QStringLiteral("Rot");
    s.HintergrundBild = QStringLiteral("C:\\Bilder\\Straße.bmp");
    s.Pfad = QStringLiteral("/daten/Kurve");
    s.ZeichnungsDatei = QStringLiteral("a.drw");
    s.DatenDatei = QStringLiteral("a.dat");
    s.ModellDatei = QStringLiteral("a.mod");
    s.VektorDatei = QStringLiteral("a.vkt");
    s.ObjektDatei = QStringLiteral("a.obj");
    s.AuswahlLeiste = 0;
    s.StatusAnzeigen = false;
    s.IterationsModus = 1;
    s.IterationsVerfahren = 0;
    Eigenschaftsbeutel beutel(Eigenschaftsbeutel::Schlüssel::OhneGroß);
    // The background colour is not a field set here but the argument 255, and it comes back as the
    // text "255" in FarbeHintergrund.
    s.schreiben(beutel, 255);
    Eigenschaftsbeutel zurück(Eigenschaftsbeutel::Schlüssel::OhneGroß);
    // ausZeilen parses the text that zeilen produced, so this step tests the text form of every
    // key.
    zurück.ausZeilen(beutel.zeilen());
    SimulationEinstellungen g;
    g.lesen(zurück);
    EXPECT_EQ(g.Benutzerleiste, 1);
    EXPECT_EQ(g.Bezugsobjekt, 2);
    EXPECT_EQ(g.Kamera, 3);
    EXPECT_EQ(g.ZeitFaktor, 2.5);
    EXPECT_EQ(g.IterationsIntervall, 0.0625);
    EXPECT_EQ(g.MaßstabEinsZu, 250.0);
    EXPECT_EQ(g.MaßstabAnzeigen, 4);
    EXPECT_TRUE(g.InternerTimer);
    EXPECT_EQ(g.SzenarioDatei, s.SzenarioDatei);
    EXPECT_EQ(g.SchriftArt, s.SchriftArt);
    EXPECT_EQ(g.FarbeHintergrund, QStringLiteral("255"));
    EXPECT_EQ(g.Perspektive, s.Perspektive);
    EXPECT_EQ(g.FarbeRahmen, s.FarbeRahmen);
    EXPECT_EQ(g.HintergrundBild, s.HintergrundBild);
    EXPECT_EQ(g.Pfad, s.Pfad);
    EXPECT_EQ(g.ZeichnungsDatei, s.ZeichnungsDatei);
    EXPECT_EQ(g.DatenDatei, s.DatenDatei);
    EXPECT_EQ(g.ModellDatei, s.ModellDatei);
    EXPECT_EQ(g.VektorDatei, s.VektorDatei);
    EXPECT_EQ(g.ObjektDatei, s.ObjektDatei);
    EXPECT_EQ(g.AuswahlLeiste, 0);
    EXPECT_FALSE(g.StatusAnzeigen);
    EXPECT_EQ(g.IterationsModus, 1);
    EXPECT_EQ(g.IterationsVerfahren, 0);
    // The toolbar key as written and read.
    EXPECT_TRUE(beutel.enthält(QStringLiteral("BenutzerLeiste")));
}

TEST(SimulationEinstellungen, ValuesThatDoNotConvertOrFitTakeTheirDefault)
{
    Eigenschaftsbeutel beutel(Eigenschaftsbeutel::Schlüssel::OhneGroß);
    // Each line tries a way to fail: "viele" is no number, 70000 is too large for the camera
    // setting, 1e999 overflows a double, and "vielleicht" is no truth value. The same scale key
    // also appears twice, once in capitals with SS and once in lower case.
    beutel.ausZeilen({QStringLiteral("benutzerleiste = viele"), QStringLiteral("Kamera = 70000"),
                      QStringLiteral("Zeitfaktor = 1e999"), QString::fromUtf16(u"MASSSTABEINSZU = 250"),
                      QString::fromUtf16(u"maßstabeinszu = 300"), QStringLiteral("StatusAnzeigen = vielleicht"),
                      QStringLiteral("InternerTimer = Wahr"), QStringLiteral("IterationsIntervall = 0,5")});
    SimulationEinstellungen s;
    s.lesen(beutel);
    // Each value that fails takes its default: 3 for the toolbar, 0 for the camera, 1.0 for the
    // time factor, true for the status display.
    EXPECT_EQ(s.Benutzerleiste, 3);
    EXPECT_EQ(s.Kamera, 0);
    EXPECT_EQ(s.ZeitFaktor, 1.0);
    // The lower-case line gives 300, whether or not the capitalised SS spelling also matched.
    EXPECT_EQ(s.MaßstabEinsZu, 300.0);
    EXPECT_TRUE(s.StatusAnzeigen);
    // "Wahr" is read as true, and "0,5" with a decimal comma is read as 0.5.
    EXPECT_TRUE(s.InternerTimer);
    EXPECT_EQ(s.IterationsIntervall, 0.5);
}

// ---- Layout ----------------------------------------------------------------------------------

TEST(SimulationAnordnung, VectorBarAtSevenThousandTwips)
{
    // The arguments are width 7000, height 5000, toolbar setting 3, bar setting 3 and bar height
    // 255. The vector bar is 495 high, 240 for its top row plus 255 for its bottom row, and its
    // pieces are placed relative to the bar itself.
    const auto a = SimulationAnordnung::berechnen(7000, 5000, 3, 3, 255);
    // 750 for the number and 1000 for the save button leave 5250: three fields of 1750 above, two
    // of 2625 below.
    EXPECT_EQ(a.vektorNummer, QRectF(0, 0, 750, 495));
    EXPECT_EQ(a.vektorGröße, QRectF(750, 240, 2625, 255));
    EXPECT_EQ(a.vektorFarbe, QRectF(3375, 240, 2625, 255));
    EXPECT_EQ(a.vektorObjekt, QRectF(750, 0, 1750, 240));
    EXPECT_EQ(a.vektorBreite, QRectF(2500, 0, 1750, 240));
    EXPECT_EQ(a.vektorLänge, QRectF(4250, 0, 1750, 240));
    EXPECT_EQ(a.vektorSpeichern, QRectF(6000, 0, 1000, 495));
    // Toolbar at the bottom, the vector bar above it, the view bar at the top.
    EXPECT_EQ(a.leiste, QRectF(0, 4745, 7000, 255));
    // The toolbar starts at 5000 − 255 = 4745, the vector bar at 4745 − 495 = 4250, and the
    // surfaces fill 255 to 4250, which is 3995 high.
    EXPECT_EQ(a.vektor, QRectF(0, 4250, 7000, 495));
    EXPECT_EQ(a.ansicht, QRectF(0, 0, 7000, 255));
    // The view bar is split into four fields of 7000 / 4 = 1750, and the fourth starts at 5250.
    EXPECT_EQ(a.ansichtFelder[3], QRectF(5250, 0, 1750, 255));
    EXPECT_EQ(a.flächen, QRectF(0, 255, 7000, 3995));
    // The error box, 2655 × 1455, is centred on the whole window at (3500, 2500), not on the
    // surfaces.
    EXPECT_EQ(a.fehlerKasten, QRectF(2172.5, 1772.5, 2655, 1455));
}

TEST(SimulationAnordnung, ToolbarAndBarsBySetting)
{
    // Setting 3 gives all ten buttons and setting 2 only the last six. A setting above 3 acts like
    // 3, and 0 or a negative setting gives no buttons.
    EXPECT_EQ(SimulationAnordnung::Schalter(3),
              QStringLiteral("Ursprung;Nullpunkt;Lineal;Drucken;Aufnahme;Wiedergabe;Pause;Neustart;Autoreverse;Status"));
    EXPECT_EQ(SimulationAnordnung::Schalter(2), QStringLiteral("Aufnahme;Wiedergabe;Pause;Neustart;Autoreverse;Status"));
    EXPECT_EQ(SimulationAnordnung::Schalter(7), SimulationAnordnung::Schalter(3));
    EXPECT_TRUE(SimulationAnordnung::Schalter(0).isEmpty());
    EXPECT_TRUE(SimulationAnordnung::Schalter(-1).isEmpty());

    // No toolbar and no bars: the surfaces take the whole 3000 × 2000.
    const auto ohne = SimulationAnordnung::berechnen(3000, 2000, 0, 0, 255);
    EXPECT_FALSE(ohne.leisteSichtbar);
    EXPECT_EQ(ohne.flächen, QRectF(0, 0, 3000, 2000));
    // Bar setting 1 shows the view bar only, so the surfaces start below its 255 and the vector
    // bar is hidden.
    const auto ansicht = SimulationAnordnung::berechnen(3000, 2000, 0, 1, 255);
    EXPECT_EQ(ansicht.flächen, QRectF(0, 255, 3000, 1745));
    EXPECT_FALSE(ansicht.vektorSichtbar);
    // Bar setting 2 shows the vector bar without the view bar. With toolbar setting 1 it sits 255
    // + 495 above the bottom.
    const auto vektor = SimulationAnordnung::berechnen(3000, 2000, 1, 2, 255);
    EXPECT_EQ(vektor.vektor.top(), 2000 - 255 - 495);
    EXPECT_FALSE(vektor.ansichtSichtbar);
    // Shorter than its bars: surfaces of height 0.
    const auto klein = SimulationAnordnung::berechnen(3000, 600, 3, 3, 255);
    EXPECT_EQ(klein.flächen.height(), 0.0);
}

// ---- Object file -----------------------------------------------------------------------------

TEST(ObjektDatei, NoObjectsGiveTheHeaderAndTheOrigin)
{
    // With no objects the file has three comment header lines, an empty line and the origin line,
    // five lines in all.
    EXPECT_EQ(ObjektDatei::zeilen(0, 0, 0, {}),
              (QStringList{QStringLiteral("'Kinemora"), QStringLiteral("'--------------------"),
                           QStringLiteral("'Objektdatei"), QString(), QStringLiteral("Nullpunkt 0 ; 0 ; 0")}));
    // The origin is written with at most two decimals, a decimal comma and no trailing zeros:
    // 3.004 becomes "3" and −0.125 becomes "-0,12".
    const QStringList l = ObjektDatei::zeilen(12.5, 3.004, -0.125, {{QStringLiteral("Auto"), QStringLiteral("Fahrzeug"),
                                                                     QStringLiteral("PKW"), QStringLiteral("Sportwagen"),
                                                                     QStringLiteral("Rot"), QStringLiteral("Gelb")}});
    EXPECT_EQ(l[4], QStringLiteral("Nullpunkt 12,5 ; 3 ; -0,12"));
    // After the header and the origin, each object is one line of its six fields joined by " ; ".
    EXPECT_EQ(l[5], QStringLiteral("Objekt Auto ; Fahrzeug ; PKW ; Sportwagen ; Rot ; Gelb"));
}

TEST(ObjektDatei, LinesAsRead)
{
    using Art = ObjektDatei::Zeile::Art;
    const struct {
        const char16_t* zeile;
        Art art;
        bool fehler;
        int anzahl;
    } fälle[] = {
        {u"Nullpunkt 12,5 ; 3 ; -1", Art::Nullpunkt, false, 3},
        {u"Null 1;2;3", Art::Nullpunkt, false, 3},
        {u"Nullpunkt 12.5 ; 3 ; 1", Art::Nullpunkt, true, 0}, // the other separator: no number
        {u"Nullpunkt 1 ; zwei ; 3", Art::Nullpunkt, true, 1},
        {u"Nullpunkt 1 ; 2", Art::Nullpunkt, true, 2},
        {u"Objekt A ; B ; C ; D ; E", Art::Objekt, true, 0},
        {u"Objekt A ; B ; C ; D ; E ; F ; G", Art::Objekt, false, 0},
        {u"Fahrzeug A;B;C;D;E;F", Art::Objekt, false, 0},
        {u"Planet A;B;C;D;E;F", Art::Objekt, false, 0},
        {u"objekt A;B;C;D;E;F", Art::Nichts, false, 0},
        {u" Objekt A;B;C;D;E;F", Art::Nichts, false, 0},
        {u"Objekt", Art::Nichts, false, 0},
        {u"'Objekt A;B;C;D;E;F", Art::Nichts, false, 0},
        {u"[Objekt] A;B;C;D;E;F", Art::Nichts, false, 0},
        {u"Vieleck 0;0;1;1", Art::Nichts, false, 0},
    };
    for (const auto& f : fälle) {
        const auto z = ObjektDatei::lesen(QString::fromUtf16(f.zeile));
        EXPECT_EQ(z.art, f.art) << QString::fromUtf16(f.zeile).toStdString();
        EXPECT_EQ(z.fehler, f.fehler) << QString::fromUtf16(f.zeile).toStdString();
        // The count is only checked for origin lines.
        if (f.art == Art::Nullpunkt) {
            EXPECT_EQ(z.anzahl, f.anzahl) << QString::fromUtf16(f.zeile).toStdString();
        }
    }
    const auto n = ObjektDatei::lesen(QStringLiteral("Nullpunkt 12,5 ; 3 ; -1"));
    EXPECT_EQ(n.werte[0], 12.5);
    EXPECT_EQ(n.werte[2], -1.0);
    // Extra spaces around the fields are trimmed, and a seventh field is ignored, so Farbe2 is
    // still the sixth, "Gelb".
    const auto o = ObjektDatei::lesen(QStringLiteral("Objekt  Auto ;Fahrzeug;  PKW ; Sportwagen ; Rot ; Gelb ; x"));
    EXPECT_EQ(o.objekt.ObjektName, QStringLiteral("Auto"));
    EXPECT_EQ(o.objekt.DatenName, QStringLiteral("PKW"));
    EXPECT_EQ(o.objekt.Farbe2, QStringLiteral("Gelb"));
}

TEST(ObjektDatei, WrittenLinesReadBack)
{
    // The second object has empty third and fourth fields, and its name has umlauts and ß; both
    // must read back unchanged.
    const std::vector<ObjektDatei::Eintrag> objekte{
        {QStringLiteral("Auto"), QStringLiteral("Fahrzeug"), QStringLiteral("PKW"), QStringLiteral("Sportwagen"),
         QStringLiteral("16711680"), QStringLiteral("cc-rahmen1")},
        {QString::fromUtf16(u"Stoßdämpfer"), QStringLiteral("Feder"), QString(), QString(), QStringLiteral("Rot"),
         QStringLiteral("Blau")}};
    // Values from writing: −1234.567 is rounded to two decimals, 1e20 must survive the text
    // without losing precision, and NaN is read back as 0.
    const QStringList l = ObjektDatei::zeilen(-1234.567, 1e20, std::nan(""), objekte);
    const auto n = ObjektDatei::lesen(l[4]);
    ASSERT_FALSE(n.fehler);
    EXPECT_EQ(n.werte[0], -1234.57);
    EXPECT_DOUBLE_EQ(n.werte[1], 1e20);
    EXPECT_EQ(n.werte[2], 0.0);
    for (int i = 0; i < 2; ++i) {
        const auto z = ObjektDatei::lesen(l[5 + i]);
        ASSERT_FALSE(z.fehler);
        EXPECT_EQ(z.objekt.ObjektName, objekte[static_cast<std::size_t>(i)].ObjektName);
        EXPECT_EQ(z.objekt.DatenName, objekte[static_cast<std::size_t>(i)].DatenName);
        EXPECT_EQ(z.objekt.Farbe2, objekte[static_cast<std::size_t>(i)].Farbe2);
    }
}

} // namespace
