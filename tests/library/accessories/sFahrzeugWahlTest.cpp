/*
 * Tests the vehicle chooser on the sample folders. It reads the vehicle list, steps through it
 * with its buttons, sends the choice and cancel signals, draws a preview that is not cropped, and
 * stores its properties. Every test first sets a path and file names, then calls
 * DarstellungAktualisieren, and only then reads Fahrzeuge(), Beschreibung() or the drawn image.
 * The German locale from SetUp is what makes the expected texts carry decimal commas such as "1,8
 * m".
 */
#include "library/accessories/sFahrzeugWahl.h"

#include "library/engine/mBerechnung.h"
#include "library/modeleditor/sSchalter.h"
#include "library/simulation/Bildfeld.h"
#include "library/simulation/sSimulation.h"
#include "platform/Eigenschaftsbeutel.h"
#include "platform/Zahlen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using Quindel::sFahrzeugWahl;

namespace {

// Our own sample folder with Fahrzeuge.dat, Fahrzeuge.drw and Fahrzeug.mod.
QString beispielOrdner()
{
    // KINEMORA_TESTDATEN is a compile-time path; absolutePath folds the two ".." steps so the
    // later "/../" joins resolve against a real folder.
    return QDir(QStringLiteral(KINEMORA_TESTDATEN "/../../examples/quindel/Standard")).absolutePath();
}

struct FahrzeugWahlTest : ::testing::Test {
    void SetUp() override
    {
        // Without the German locale the description would print "1.8 m" and the string comparisons
        // would fail.
        Plattform::setProgrammLocale(QLocale(QLocale::German, QLocale::Germany));
        // Resets the calculation's shared state so each test starts the same no matter which test
        // ran before.
        Quindel::mBerechnung::zurücksetzen();
    }
};

TEST_F(FahrzeugWahlTest, ZeigtFahrzeugeDerBeispieldateien)
{
    sFahrzeugWahl wahl;
    // The size is fixed before any file is loaded.
    EXPECT_EQ(wahl.size(), QSize(6615 / 15, 3375 / 15));
    wahl.setPfad(beispielOrdner());
    // The name passed in preselects that vehicle, here number 1 of the three in the sample data.
    wahl.DarstellungAktualisieren(QStringLiteral("Sportwagen"));
    ASSERT_EQ(wahl.Fahrzeuge().FahrzeugAnzahl, 3);
    EXPECT_EQ(wahl.Fahrzeuge().AktuellesFahrzeug, 1);
    // Column 0 holds the labels and column 1 the values. The blank label lines line up with the
    // second and third extent lines (y and z).
    EXPECT_EQ(wahl.Beschreibung(0), QStringLiteral("Bezeichnung:\r\nMasse:\r\n\r\nAusdehnung:\r\n\r\n"));
    EXPECT_EQ(wahl.Beschreibung(1), QStringLiteral("Sportwagen\r\n1200 kg\r\nx: 4 m\r\ny: 1,8 m\r\nz: 1,3 m\r\n"));

    wahl.Schalter(0).Klick(); // "Zurück" on the first goes to the last
    EXPECT_EQ(wahl.Fahrzeuge().AktuellesFahrzeug, 3);
    EXPECT_TRUE(wahl.Beschreibung(1).startsWith(QStringLiteral("Lieferwagen\r\n")));
    // Forward from the last vehicle (3) wraps back to the first.
    wahl.Schalter(1).Klick();
    EXPECT_EQ(wahl.Fahrzeuge().AktuellesFahrzeug, 1);

    QStringList gewählt, abgebrochen;
    wahl.Auswahl.verbinden([&](QString& n) { gewählt << n; });
    wahl.Abbruch.verbinden([&](QString& n) { abgebrochen << n; });
    // Reselects "Kleinwagen" so that both the choice and the cancel signal carry that name.
    wahl.DarstellungAktualisieren(QStringLiteral("Kleinwagen"));
    wahl.Schalter(2).Klick();
    wahl.Schalter(3).Klick();
    EXPECT_EQ(gewählt, QStringList{"Kleinwagen"});
    EXPECT_EQ(abgebrochen, QStringList{"Kleinwagen"});
    EXPECT_EQ(wahl.Schalter(3).Beschriftung(), QStringLiteral("Abbrechen"));

    // Off screen: the background in the scheme's orange, the description white.
    wahl.resize(50, 50);
    // The resize to 50×50 is ignored and the fixed size remains.
    EXPECT_EQ(wahl.size(), QSize(6615 / 15, 3375 / 15));
    const QImage bild = wahl.grab().toImage();
    // Setting KINEMORA_BILDER saves the grabbed preview so it can be looked at by hand.
    if (!qEnvironmentVariableIsEmpty("KINEMORA_BILDER"))
        bild.save(QDir(qEnvironmentVariable("KINEMORA_BILDER")).filePath("sFahrzeugWahl.png"));
    EXPECT_EQ(bild.pixelColor(2705 / 15, bild.height() / 2), QColor(255, 187, 0));
    EXPECT_EQ(bild.pixelColor(2760 / 15 + 3, 480 / 15 + 20), QColor(Qt::white));
    // One object is in the preview simulation; the count is returned as a double.
    EXPECT_EQ(wahl.Simulation().AnzahlObjekte(), 1.0);
}

// Every vehicle of the sample folders shows whole in the preview: a drawing that runs out of its
// box fills the edge it is cut at, so every pixel just inside the box's outline keeps the
// background.
TEST_F(FahrzeugWahlTest, JedesFahrzeugDerBeispielePasstInSeinenKasten)
{
    // One row per sample folder with its data, drawing and model file names.
    const struct {
        const char* ordner;
        const char* daten;
        const char* zeichnung;
        const char* modell;
    } fälle[] = {{"Standard", "Fahrzeuge.dat", "Fahrzeuge.drw", "Fahrzeug.mod"},
                 {"Anhalteweg", "Anhalteweg.dat", "Anhalteweg.drw", "Anhalteweg.mod"},
                 {"Getriebe", "Getriebe.dat", "Getriebe.drw", "Getriebe.mod"},
                 {"Kurvenfahrt", "Kurvenfahrt.dat", "Kurvenfahrt.drw", "Kurvenfahrt.mod"}};
    for (const auto& fall : fälle) {
        sFahrzeugWahl wahl;
        wahl.setPfad(QDir(beispielOrdner() + QStringLiteral("/../") + QString::fromUtf8(fall.ordner)).absolutePath());
        wahl.setDatenDatei(QString::fromUtf8(fall.daten));
        wahl.setZeichnungsDatei(QString::fromUtf8(fall.zeichnung));
        wahl.setModellDatei(QString::fromUtf8(fall.modell));
        wahl.DarstellungAktualisieren(QString());
        // At least two vehicles are required so that stepping forward is really tested.
        ASSERT_GE(wahl.Fahrzeuge().FahrzeugAnzahl, 2) << fall.ordner;
        const QColor grund = wahl.Simulation().Zeichenfläche1().BackColor();
        // The increment clicks forward, so each of the FahrzeugAnzahl vehicles is checked once;
        // the click after the last one wraps around but is never checked.
        for (int n = 1; n <= wahl.Fahrzeuge().FahrzeugAnzahl; ++n, wahl.Schalter(1).Klick()) {
            const QImage& bild = wahl.Simulation().sichtbaresBild();
            ASSERT_FALSE(bild.isNull());
            QStringList ränder;
            const auto prüfen = [&](const char* rand, QPoint von, QPoint schritt, int anzahl) {
                // The post-decrement runs the body exactly anzahl times, starting at von.
                for (QPoint p = von; anzahl-- > 0; p += schritt)
                    if (bild.pixelColor(p) != grund) {
                        ränder << QString::fromUtf8(rand);
                        return;
                    }
            };
            // r and u are the last column and row one pixel inside the outline. For a width of
            // 441, r is 439, and r steps from x=1 end exactly at x=439.
            const int r = bild.width() - 2, u = bild.height() - 2;
            prüfen("oben", {1, 1}, {1, 0}, r);
            prüfen("unten", {1, u}, {1, 0}, r);
            prüfen("links", {1, 1}, {0, 1}, u);
            prüfen("rechts", {r, 1}, {0, 1}, u);
            // Comparing the joined edge names with "" makes a failure list which edges were cut.
            EXPECT_EQ(ränder.join(u' ').toStdString(), "")
                << fall.ordner << ": " << wahl.Fahrzeuge().aktuellerName().toStdString() << " beschnitten";
        }
    }
}

TEST_F(FahrzeugWahlTest, LeereListeUndFehlendeDatei)
{
    QTemporaryDir ordner;
    // The data file holds one line and no vehicle, so the list read from it is empty.
    QFile f(ordner.filePath("Fahrzeuge.dat"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("'ohne Fahrzeuge\r\n");
    f.close();
    sFahrzeugWahl wahl;
    wahl.setPfad(ordner.path());
    wahl.DarstellungAktualisieren(QStringLiteral("Sportwagen"));
    EXPECT_EQ(wahl.Fahrzeuge().FahrzeugAnzahl, 0);
    QStringList gewählt, abgebrochen;
    wahl.Auswahl.verbinden([&](QString& n) { gewählt << n; });
    wahl.Abbruch.verbinden([&](QString& n) { abgebrochen << n; });
    // With no vehicles, choosing emits nothing, while cancel emits once with an empty name.
    for (int i = 0; i < 4; ++i)
        wahl.Schalter(i).Klick();
    EXPECT_TRUE(gewählt.isEmpty());
    EXPECT_EQ(abgebrochen, QStringList{QString()});

    // A missing file keeps the list read before.
    wahl.setPfad(beispielOrdner());
    wahl.DarstellungAktualisieren(QString());
    // This runs after the sample list (3 vehicles) has been read, so the count below shows that
    // the missing file replaced nothing.
    wahl.setDatenDatei(QStringLiteral("fehlt.dat"));
    wahl.DarstellungAktualisieren(QString());
    EXPECT_EQ(wahl.Fahrzeuge().FahrzeugAnzahl, 3);
}

TEST_F(FahrzeugWahlTest, EigenschaftenImBeutelUndNachName)
{
    sFahrzeugWahl wahl;
    QStringList geändert;
    // One signal is expected per successful set, carrying the property's name.
    wahl.EigenschaftGeändert.verbinden([&](QString n) { geändert << n; });
    EXPECT_TRUE(wahl.eigenschaftSetzen("DatenDatei", QStringLiteral("Autos.dat")));
    EXPECT_EQ(geändert, QStringList{"DatenDatei"});
    Plattform::Eigenschaftsbeutel beutel(Plattform::Eigenschaftsbeutel::Schlüssel::OhneGroß);
    wahl.WriteProperties(beutel);
    // Only the changed property is written, so a single line results.
    EXPECT_EQ(beutel.zeilen().size(), 1);
    sFahrzeugWahl zweite;
    zweite.ReadProperties(beutel);
    EXPECT_EQ(zweite.DatenDatei(), QStringLiteral("Autos.dat"));
    // A property that was not stored keeps its default after reading.
    EXPECT_EQ(zweite.ModellDatei(), QStringLiteral("Fahrzeug.mod"));
    EXPECT_TRUE(zweite.hatMethode("DarstellungAktualisieren"));
}

} // namespace
