// The traffic view's scenario file: roads, lights, houses and trees line by line, the words of
// types, views and phases, broken lines and files, and the example scene drawn.
#include "Simulationsaufbau.h"
#include "library/engine/mBerechnung.h"
#include "library/simulation/SzenarioWoerter.h"
#include "platform/Zahlen.h"
#include "tests/AlsBenutzer.h"
#include "tests/Dateibytes.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPaintEngine>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace Quindel;

// Each test gets a laid-out view whose path points at its own temporary folder, so every file the
// test writes lands there and goes away with the folder.
class Szenario : public ::testing::Test {
protected:
    void SetUp() override
    {
        Simulationsaufbau::anordnen(s);
        s.setPfad(ordner.path());
    }
    // Runs mZeichnen::zurücksetzen after every test, so whatever state it resets does not carry
    // over into the next test.
    void TearDown() override { mZeichnen::zurücksetzen(); }
    // Writes the bytes to t.szn in the test's folder and then loads that file. Later calls
    // overwrite the same file, so each call replaces the scene. If the write fails, the assertion
    // returns from this helper before LadeSzenario runs, so a stale file is never loaded.
    void laden(const QByteArray& inhalt)
    {
        ASSERT_NO_FATAL_FAILURE(bytesSchreiben(ordner.filePath(QStringLiteral("t.szn")), inhalt));
        s.setSzenarioDatei(QStringLiteral("t.szn"));
        s.LadeSzenario();
    }

    // Declared before the view, so members are destroyed in reverse order: the view goes before
    // its folder is removed.
    QTemporaryDir ordner;
    sSimulation s;
};

// Road types are matched case-sensitively by word. "Kreuzunk", the lower-case "ns" and the digits
// "11" all get 6, the same value as "Kreuzung", even though 11 lies within the range the words
// reach (Start is 12). Views and phases also take a digit string as the number ("3" gives 3), and
// their unknown words give 0.
TEST(SzenarioWoerter, TypesViewsAndPhases)
{
    using namespace SzenarioWörter;
    const std::pair<const char16_t*, int> typen[] = {
        {u"NS", 0}, {u"GeradeWaagerecht", 1}, {u"NW", 5}, {u"Kreuzung", 6}, {u"NSWO", 6}, {u"Kreuzunk", 6},
        {u"SWO", 10}, {u"Start", 12}, {u"StartGerade", 12}, {u"ns", 6}, {u"11", 6}};
    for (const auto& [w, n] : typen)
        EXPECT_EQ(StraßenTyp(QString::fromUtf16(w)), n) << QString::fromUtf16(w).toStdString();
    const std::pair<const char16_t*, int> ansichten[] = {{u"ObenLinks", 3}, {u"3", 3}, {u"Seitlich", 2}, {u"SeiteRechts", 0}};
    for (const auto& [w, n] : ansichten)
        EXPECT_EQ(AmpelAnsicht(QString::fromUtf16(w)), n);
    const std::pair<const char16_t*, int> phasen[] = {{u"Grün", 3}, {u"3", 3}, {u"RotGelb", 2}, {u"Blau", 0}};
    for (const auto& [w, n] : phasen)
        EXPECT_EQ(AmpelPhase(QString::fromUtf16(w)), n);
}

TEST_F(Szenario, ARoadLineOnTheGridWithDecimalCommas)
{
    // Fields in order are grid x, grid y, z, type, colour, edge length, relative lane width and
    // grip; "0,6" is read with a decimal comma. The second line's misspelt type becomes 6 without
    // any error.
    laden(QString::fromUtf16(u"Straße 2;0;0;NS;MittelGrau;10;0,6;1\nStraße 0;1;0;Kraezung;Rot;5;0,5;0,7\n").toUtf8());
    ASSERT_EQ(s.AnzahlStraßen(), 2.0);
    EXPECT_EQ(s.Straße(1)->Typ(), 0);
    // Grid positions are multiplied by the edge length: x 2 with length 10 gives 20. In the second
    // road, y 1 with length 5 gives 5.
    EXPECT_EQ(s.Straße(1)->PositionX, 20.0);
    EXPECT_EQ(s.Straße(1)->KantenLänge(), 10.0);
    EXPECT_DOUBLE_EQ(s.Straße(1)->RelativeFahrbahnbreite(), 0.6);
    EXPECT_EQ(s.Straße(1)->Haftung(), 1.0);
    EXPECT_EQ(s.Straße(2)->Typ(), 6);
    EXPECT_EQ(s.Straße(2)->PositionY, 5.0);
    EXPECT_FALSE(s.FehlerKastenSichtbar());
}

TEST_F(Szenario, ShortLinesAreReportedAndReadingGoesOn)
{
    // Ampel lines are given with six fields, seven fields and a leading space; "straße" is in
    // lower case; Baum and Haus end in their flags, and one Haus flag is "vielleicht".
    laden(QString::fromUtf16(u"Ampel 1;2;0;ObenLinks;Grün;1\n"
                             u"Ampel 1;2;0;ObenLinks;Grün;1;0,5\n"
                             u"straße 2;0;0;NS;MittelGrau;10;0,6;1\n"
                             u" Ampel 1;2;0;3;3;1;1\n"
                             u"Baum 1;1;0;5;2;0\nBaum 1;1;0;5;2;1\n"
                             u"Haus 1;1;0;5;2;Rot;Blau;vielleicht\n")
              .toUtf8());
    // Any bad line raises one general error, but reading goes on. The counts below show which
    // lines still made elements.
    EXPECT_TRUE(s.FehlerKastenSichtbar());
    EXPECT_EQ(s.FehlerText(), QStringLiteral("Fehler beim Einlesen des Szenarios."));
    ASSERT_EQ(s.AnzahlAmpeln(), 1.0);
    EXPECT_EQ(s.Ampel(1)->Ansicht, 3);
    EXPECT_EQ(s.Ampel(1)->Zustand(), 3);
    // The lower-case keyword is not recognised, so no road is made.
    EXPECT_EQ(s.AnzahlStraßen(), 0.0);
    ASSERT_EQ(s.AnzahlGegenstände(), 3.0);
    // The last Baum field sets Durchlässig: 0 gives false and 1 gives true.
    EXPECT_FALSE(s.Gegenstand(1)->Durchlässig);
    EXPECT_TRUE(s.Gegenstand(2)->Durchlässig);
    // The Haus whose last field cannot be read is still created, and it is counted as the third
    // element.
    EXPECT_EQ(s.Gegenstand(3)->Typ, 1); // created before the report
}

TEST_F(Szenario, MissingCommentOnlyAndHugeFiles)
{
    s.setSzenarioDatei(QStringLiteral("fehlt.szn"));
    s.LadeSzenario();
    // A missing file is reported with the name as it was set, not with the full path.
    EXPECT_EQ(s.FehlerText(), QString::fromUtf16(u"Szenario-Datei 'fehlt.szn' konnte nicht geöffnet werden."));
    // Comment lines starting with an apostrophe, section headers in brackets and blank lines are
    // skipped without any error.
    laden("' nur Kommentar\n[Abschnitt]\n\n");
    EXPECT_FALSE(s.FehlerKastenSichtbar());
    EXPECT_EQ(s.AnzahlStraßen(), 0.0);
    QByteArray viel;
    // 10,000 lines alternate invalid bytes and two-field Ampel lines. This must finish with an
    // error shown and no light made.
    for (int i = 0; i < 10000; ++i)
        viel += i % 2 ? "Ampel 1;2\n" : "\xff\xfe;;;;;;;;\n";
    laden(viel);
    EXPECT_TRUE(s.FehlerKastenSichtbar());
    EXPECT_EQ(s.AnzahlAmpeln(), 0.0);
}

// Numbers as users may type them: far beyond every grid, size and element count, or not finite.
TEST_F(Szenario, HugeNumbersNeitherCrashNorHang)
{
    // Values at or beyond the double range: 1E+400 overflows, and 99999999999 is far outside any
    // grid.
    laden(QString::fromUtf16(u"Straße 1E+300;-1E+300;0;NS;MittelGrau;1E+308;1E+300;-1E+300\n"
                             u"Straße 99999999999;2;0;NS;MittelGrau;10;0,6;1\n"
                             u"Ampel 1E+300;2;0;ObenLinks;Grün;1E+300;1E+300\n"
                             u"Ampel 1;2;0;ObenLinks;Grün;1;-1E+300\n"
                             u"Baum 1E+400;1;0;1E+308;2;0\n"
                             u"Haus 1;1;0;5;2;Rot;Blau;1;99999999999999999999\n")
              .toUtf8());
    // Every line is taken as written; drawing the scene afterwards neither crashes nor hangs.
    EXPECT_EQ(s.AnzahlStraßen(), 2.0);
    EXPECT_EQ(s.AnzahlAmpeln(), 2.0);
    EXPECT_EQ(s.AnzahlGegenstände(), 2.0);
    // The second road still scales its grid y by its edge length: 2 × 10 gives 20.
    EXPECT_EQ(s.Straße(2)->PositionY, 20.0);
    EXPECT_EQ(s.Straße(2)->KantenLänge(), 10.0);
    // Draws and swaps the buffers so that a very large position or size is put through the real
    // painting path.
    s.Zeichnen(false);
    s.Umschalten();
    EXPECT_FALSE(s.sichtbaresBild().isNull());
}

TEST_F(Szenario, TheExampleSceneShowsRoadsAndLights)
{
    // Samples every second row and column, a quarter of the pixels, and counts neutral greys with
    // channels from 61 to 199. Road grey falls in this band, while the green background and pure
    // black or white do not.
    const auto grauePunkte = [this] {
        s.Zeichnen(false);
        s.Umschalten();
        const QImage& bild = s.sichtbaresBild();
        int grau = 0;
        for (int y = 0; y < bild.height(); y += 2)
            for (int x = 0; x < bild.width(); x += 2) {
                const QColor c = bild.pixelColor(x, y);
                grau += c.red() == c.green() && c.green() == c.blue() && c.red() > 60 && c.red() < 200;
            }
        return grau;
    };
    s.setMaßstabEinsZu(400.0);
    // The count before loading is the baseline, so any grey already drawn, such as from the frame,
    // is subtracted out by the comparison below.
    const int ohne = grauePunkte();
    // KINEMORA_TESTDATEN is a string literal joined at compile time with the relative path to the
    // example folder.
    s.setPfad(QStringLiteral(KINEMORA_TESTDATEN "/../../examples/quindel/Standard"));
    s.setSzenarioDatei(QStringLiteral("Standard.szn"));
    s.LadeSzenario();
    EXPECT_FALSE(s.FehlerKastenSichtbar());
    EXPECT_GE(s.AnzahlStraßen(), 4.0);
    EXPECT_GE(s.AnzahlAmpeln(), 2.0);
    // Road grey appears on the green background.
    EXPECT_GT(grauePunkte(), ohne + 50);
    // The car of the object file and its arrow.
    s.setObjektDatei(QStringLiteral("Standard.obj"));
    s.setVektorDatei(QStringLiteral("Standard.vkt"));
    EXPECT_FALSE(s.FehlerKastenSichtbar()) << s.FehlerText().toStdString();
    EXPECT_EQ(s.AnzahlObjekte(), 1.0);
    EXPECT_EQ(s.AnzahlVektoren(), 1.0);
}

// Builds the Kugel model and two objects from the shared test folder, then points the path back at
// the temporary folder, so vector files are read from and written to there.
class VektorDatei : public Szenario {
protected:
    void SetUp() override
    {
        Szenario::SetUp();
        // The model and object files are read from Simulationsaufbau::Ordner, so this path must be
        // set before modell and objekte are called.
        s.setPfad(Simulationsaufbau::Ordner);
        Simulationsaufbau::modell(s, QStringLiteral("Kugel"));
        Simulationsaufbau::objekte(s, QStringLiteral("Kugel"), 2);
        s.setPfad(ordner.path());
    }
    void TearDown() override
    {
        // Tests change the program-wide locale, so the value saved when the fixture was built is
        // put back before the base teardown runs.
        Plattform::setProgrammLocale(alt);
        Szenario::TearDown();
    }
    // Setting the vector file name reads the file straight away. The write uses
    // ASSERT_NO_FATAL_FAILURE, so a failed write returns from this helper before that read
    // happens.
    void schreibenUndLesen(const QByteArray& inhalt)
    {
        ASSERT_NO_FATAL_FAILURE(bytesSchreiben(ordner.filePath(QStringLiteral("t.vkt")), inhalt));
        s.setVektorDatei(QStringLiteral("t.vkt"));
    }
    // Initialised when the fixture is constructed, which is before SetUp and before any test
    // changes the locale.
    QLocale alt = Plattform::programmLocale();
};

TEST_F(VektorDatei, RoundTripUnderCommaAndPointLocales)
{
    for (const QLocale& l : {QLocale(QLocale::German), QLocale(QLocale::C)}) {
        Plattform::setProgrammLocale(l);
        // The same content mixes "0,5" and "0.75". Both must be read the same way under the German
        // and the C locale, before and after the file is written back.
        schreibenUndLesen(QString::fromUtf16(u"Vektor 1 ; Geschwindigkeit ; Rot ; LängeProportional ; 3 ; 0,5 ; v\n"
                                             u"Linearkombi 2 ; Position ; Geschwindigkeit ; Rot ; Blau ; Grün ; Wahr ; "
                                             u"2,5 ; 1 ; Schwarz ; 0.75 ; a ; b ; c\n")
                              .toUtf8());
        ASSERT_EQ(s.AnzahlVektoren(), 1.0);
        ASSERT_EQ(s.AnzahlLinearkombis(), 1.0);
        // Writes the current vectors to t.vkt and reads them again. The checks below then prove
        // that every field survives this round trip.
        s.VektorDateiSchreiben();
        s.VektorDateiEinlesen();
        ASSERT_EQ(s.AnzahlVektoren(), 1.0);
        const cVektor& v = *s.Vektor(1);
        EXPECT_EQ(v.Objekt, 1);
        EXPECT_EQ(v.Größe, QStringLiteral("Geschwindigkeit"));
        EXPECT_EQ(v.WertAnpassung, QString::fromUtf16(u"LängeProportional"));
        EXPECT_EQ(v.Breite, 3.0);
        EXPECT_EQ(v.LängenMaßstab, 0.5);
        EXPECT_EQ(v.Beschriftung, QStringLiteral("v"));
        ASSERT_EQ(s.AnzahlLinearkombis(), 1.0);
        const cLinearkombi& k = *s.Linearkombi(1);
        EXPECT_EQ(k.Objekt(), 2);
        EXPECT_TRUE(k.Strichel);
        EXPECT_TRUE(k.Aktiv);
        EXPECT_EQ(k.Breite(), 2.5);
        EXPECT_EQ(k.KreisRadius, 0.75);
        EXPECT_EQ(k.KreisFarbe, QStringLiteral("Schwarz"));
        EXPECT_EQ(k.Farbe(3), QString::fromUtf16(u"Grün"));
        EXPECT_EQ(k.Beschriftung(3), QStringLiteral("c"));
        EXPECT_FALSE(s.FehlerKastenSichtbar());
        QFile f(ordner.filePath(QStringLiteral("t.vkt")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The written file starts with a fixed comment header using CRLF line endings, and the
        // first Vektor line follows a blank line.
        EXPECT_TRUE(f.readAll().startsWith("'Kinemora\r\n'--------------------\r\n'Vektordatei\r\n\r\nVektor 1 ; "));
    }
}

TEST_F(VektorDatei, BadLinesAndFiles)
{
    // Unknown keywords, lower case, a bare keyword, a bracketed line and out-of-range object
    // numbers (9 and 99999 with two objects) are mixed together here.
    schreibenUndLesen(QString::fromUtf16(u"Kombination 1 ; F1 ; F2 ; Rot ; Blau ; Grün\n"
                                         u"Pfeil 2 ; Kraft ; Blau\n"
                                         u"vektor 1 ; v\nVektor\n[Vektor 1 ; v\n"
                                         u"Vektor 99999 ; v\nVektor 9 ; v\n")
                          .toUtf8());
    EXPECT_TRUE(s.FehlerKastenSichtbar());
    EXPECT_EQ(s.FehlerText(), QStringLiteral("Fehler beim Einlesen der Vektor-Datei."));
    EXPECT_EQ(s.AnzahlLinearkombis(), 0.0);
    // Of all these lines only one vector survives, for object 2, and its missing fields are left
    // empty or zero.
    ASSERT_EQ(s.AnzahlVektoren(), 1.0);
    EXPECT_EQ(s.Vektor(1)->Objekt, 2);
    EXPECT_EQ(s.Vektor(1)->WertAnpassung, QString());
    EXPECT_EQ(s.Vektor(1)->Breite, 0.0);
    // An object number too large even for a double is reported, not read as object 0.
    s.FehlerVerbergen();
    // 1e400 overflows a double; the check below makes sure it is treated as an error, not turned
    // into object 0.
    schreibenUndLesen("Vektor 1e400 ; v\n");
    EXPECT_TRUE(s.FehlerKastenSichtbar());
    EXPECT_EQ(s.FehlerText(), QStringLiteral("Fehler beim Einlesen der Vektor-Datei."));
    // No vector may carry the quantity "v" from the rejected line. A vector left in place by the
    // vector editor is allowed.
    for (int i = 1; i <= static_cast<int>(s.AnzahlVektoren()); ++i)
        EXPECT_NE(s.Vektor(i)->Größe, QStringLiteral("v")) << i; // only the editor's own new vector
    // Missing file.
    s.setVektorDatei(QStringLiteral("fehlt.vkt"));
    // A file that cannot be opened clears the vectors, leaving only the editor's placeholder,
    // whose quantity is "<Leer>".
    EXPECT_EQ(s.FehlerText(), QString::fromUtf16(u"Vektor-Datei 'fehlt.vkt' konnte nicht geöffnet werden."));
    // Only the vector editor's own new vector is left.
    EXPECT_EQ(s.AnzahlVektoren(), 1.0);
    EXPECT_EQ(s.Vektor(1)->Größe, QStringLiteral("<Leer>"));
    // 10,000 lines of junk.
    QByteArray viel;
    for (int i = 0; i < 10000; ++i)
        viel += i % 2 ? "Linearkombi 1 ; a ; b\n" : "\xff;;;;\n";
    schreibenUndLesen(viel);
    EXPECT_EQ(s.AnzahlLinearkombis(), 0.0);
    // A write into a missing folder leaves no partial file and reports.
    s.setPfad(ordner.filePath(QStringLiteral("fehlt")));
    // Writing into a folder that does not exist shows an error naming the file plus mBerechnung's
    // storage hint. The true here contrasts with the false given for recordings.
    s.VektorDateiSchreiben();
    EXPECT_EQ(s.FehlerText(), QStringLiteral("Vektor-Datei 't.vkt' konnte nicht geschrieben werden. ")
                                  + mBerechnung::Speicherhinweis(
                                      QStringLiteral("Den Ordner '%1' gibt es nicht.").arg(ordner.filePath("fehlt")), true));
}

} // namespace

namespace {

using namespace Quindel;

TEST(Abfragen, ElementsByNumberAndModelLists)
{
    sSimulation s;
    s.setPfad(Simulationsaufbau::Ordner);
    Simulationsaufbau::modell(s, QStringLiteral("Kugel"));
    Simulationsaufbau::objekte(s, QStringLiteral("Kugel"));
    for (int i = 0; i < 3; ++i)
        s.ErzeugeStraße(0, 0, 0, 0);
    // Index 0 sets every road at once, while reading index 0 gives 0, because there is no road 0.
    s.setStraßeRelativeFahrbahnbreite(0, 0.5);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(s.Straße(i)->RelativeFahrbahnbreite(), 0.5);
    EXPECT_EQ(s.StraßeRelativeFahrbahnbreite(0), 0.0);
    // Any other index changes only that road; road 1 keeps its 0.5.
    s.setStraßeRelativeFahrbahnbreite(2, 0.9);
    EXPECT_EQ(s.Straße(1)->RelativeFahrbahnbreite(), 0.5);
    EXPECT_EQ(s.StraßeRelativeFahrbahnbreite(2), 0.9);
    EXPECT_EQ(s.AmpelBreite(1), 0.0);
    // Neither the getter nor the setter needs the light to exist: reading gives 0 and writing does
    // nothing.
    s.setAmpelBreite(1, 3.0); // no light: nothing

    const QString namen = s.ListeNamen(1, true, true);
    EXPECT_TRUE(namen.startsWith(QStringLiteral("Ausdehnung;Ausrichtung;Geschwindigkeit;Masse;Position")))
        << namen.toStdString();
    // The key list runs parallel to the name list, one key per name, with "Skalar" or "Vektor" in
    // the same position.
    EXPECT_EQ(s.ListeSchlüssel(1, false, false).split(u';').size(), namen.split(u';').size());
    EXPECT_TRUE(s.ListeSchlüssel(1, false, false).startsWith(QStringLiteral("Vektor;Vektor;Vektor;Skalar;Vektor")));
    // Only object 1 exists, so 0, 2 and -1 all give an empty list rather than an error.
    EXPECT_EQ(s.ListeNamen(0, true, true), QString());
    EXPECT_EQ(s.ListeNamen(2, true, true), QString());
    EXPECT_EQ(s.ListeNamen(-1, true, true), QString());
    // 1 stands for scalar (Masse is "Skalar" in the key list), 0 for vector, and 2 for a name the
    // model does not have.
    EXPECT_EQ(s.GrößeVektoriell(1, QStringLiteral("Masse")), 1);
    EXPECT_EQ(s.GrößeVektoriell(1, QStringLiteral("Position")), 0);
    EXPECT_EQ(s.GrößeVektoriell(1, QStringLiteral("Gibtsnicht")), 2);
    EXPECT_EQ(s.ListeTeile(1), QString::fromUtf16(u"Betrag;x;y;z;Richtungswinkel;Höhenwinkel"));
    EXPECT_EQ(s.ListeTeile(2), QString());
    EXPECT_EQ(s.GrößenEinheit(1, QStringLiteral("Tempo")), QStringLiteral("km / h"));
    EXPECT_EQ(s.GrößenEinheit(2, QStringLiteral("Tempo")), QString());
    EXPECT_FALSE(s.LinearKombiKreisberührung(0));
    // By name, as hosts call it.
    EXPECT_EQ(s.aufrufen(QString::fromUtf16(u"GrößeVektoriell"), {1, QStringLiteral("Masse")}).value_or(QVariant()).toInt(), 1);
}

} // namespace

#include "library/modeleditor/sEingabe.h"
#include "library/simulation/DruckMassstab.h"

namespace {

using namespace Quindel;

TEST(Drucken, ThePictureFitsThePageOneMetreAcrossAsDown)
{
    // Scene width and height, page width and height in pixels, then the expected orientation,
    // scene extent, offsets and scale.
    struct Fall {
        double w, h, seiteB, seiteH;
        bool quer;
        double sw, sh, links, oben;
    };
    // Worked case 1: a 10 × 5 scene on a 1410 × 1000 page is landscape. The width fills the page,
    // so sh = 10 × 1000 / 1410 = 7.0922, and the height is centred: top = −(7.0922 − 5) / 2 =
    // −1.0461. Case 2 turns this around for portrait: sw = 20 × 1000 / 1410 = 14.1844 and left =
    // −(14.1844 − 5) / 2 = −4.5922.
    const Fall fälle[] = {
        {10, 5, 1410, 1000, true, 10, 7.0922, 0, -1.0461},
        {5, 20, 1000, 1410, false, 14.1844, 20, -4.5922, 0},
        {20, 10, 1410, 1000, true, 20, 14.1844, 0, -2.0922},
        {4, 4, 1000, 1410, false, 4, 5.64, 0, -0.82},
    };
    for (const Fall& f : fälle) {
        const DruckMaßstab m = druckMaßstab(f.w, f.h, f.seiteB, f.seiteH);
        EXPECT_EQ(m.Querformat, f.quer);
        EXPECT_NEAR(m.ScaleWidth, f.sw, 1e-3);
        EXPECT_NEAR(m.ScaleHeight, f.sh, 1e-3);
        EXPECT_NEAR(m.ScaleLeft, f.links, 1e-3);
        EXPECT_NEAR(m.ScaleTop, f.oben, 1e-3);
        // One scale serves both axes: pixels per unit are the page width over the scene width,
        // 1410 / 10 = 141 in case 1.
        EXPECT_NEAR(m.PixelFaktor, f.seiteB / m.ScaleWidth, 1e-9);
        EXPECT_NEAR(m.PixelFaktor, f.seiteB / f.sw, 1e-3);
    }
    // A scene of zero width gives a pixel factor of 0 instead of dividing by zero.
    EXPECT_EQ(druckMaßstab(0, 5, 100, 100).PixelFaktor, 0.0);
}

// The view laid out and showing the sample folder's standard scenario, as the printouts use it.
void standardSzenarioLaden(sSimulation& s)
{
    Simulationsaufbau::anordnen(s);
    s.setPfad(QStringLiteral(KINEMORA_TESTDATEN "/../../examples/quindel/Standard"));
    s.setSzenarioDatei(QStringLiteral("Standard.szn"));
    s.LadeSzenario();
}

// Printing changes the view's pixel factor for the page; this checks that it is put back both
// after a good print and after a failed one.
TEST(Drucken, ToPdfAndAFailedPrintRestoreThePixelFactor)
{
    QTemporaryDir ordner;
    sSimulation s;
    standardSzenarioLaden(s);
    const double faktor = s.FlächenPixelFaktor();
    s.DruckDatei = ordner.filePath(QStringLiteral("s.pdf"));
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(s.DruckDatei);
    s.Drucken(drucker);
    EXPECT_FALSE(s.FehlerKastenSichtbar());
    EXPECT_EQ(s.FlächenPixelFaktor(), faktor);
    EXPECT_GT(QFile(s.DruckDatei).size(), 2000);
    // After printing, the view has a drawing target again, so it can go on drawing on screen.
    EXPECT_NE(s.Zeichenziel(), nullptr);
    // The folder does not exist, so the printer cannot write and the general print error must
    // appear.
    drucker.setOutputFileName(ordner.filePath(QStringLiteral("fehlt/s.pdf")));
    s.Drucken(drucker);
    EXPECT_TRUE(s.FehlerKastenSichtbar());
    EXPECT_EQ(s.FehlerText(), QStringLiteral("Beim Versuch, die Simulation zu drucken, ist ein Fehler aufgetreten."));
    EXPECT_EQ(s.FlächenPixelFaktor(), faktor);
}

// Without a printer the view goes into a new PDF file: a file of the chosen name keeps its bytes
// and the printout takes the next free name, whole. A disk that fills up leaves no file and no
// temporary file, and the file and the reason are reported.
TEST(Drucken, WithoutAPrinterANewPdfAndAFullDiskIsReported)
{
    QTemporaryDir ordner;
    sSimulation s;
    standardSzenarioLaden(s);
    s.DruckDatei = ordner.filePath(QStringLiteral("s.pdf"));
    // An existing file of the chosen name must keep its bytes "alt"; the printout goes to "s
    // (2).pdf" instead.
    bytesSchreiben(s.DruckDatei, "alt");
    s.Drucken();
    EXPECT_FALSE(s.FehlerKastenSichtbar()) << s.FehlerText().toStdString();
    EXPECT_EQ(dateiBytes(s.DruckDatei), QByteArray("alt"));
    const QByteArray neu = dateiBytes(ordner.filePath(QStringLiteral("s (2).pdf")));
    // A complete PDF starts with "%PDF" and ends with "%%EOF", so these two checks show the file
    // was written whole.
    EXPECT_TRUE(neu.startsWith("%PDF"));
    EXPECT_TRUE(neu.trimmed().endsWith("%%EOF"));

    const QString voll = ordner.filePath(QStringLiteral("voll.pdf"));
    // Runs with a 2000-byte file size limit, which the standard scene's PDF exceeds, so the write
    // fails part way through.
    const TestHilfe::BenutzerLauf lauf = TestHilfe::mitDateigrenze(2000, [&] {
        s.DruckDatei = voll;
        s.Drucken();
        return s.FehlerText();
    });
    ASSERT_TRUE(lauf.ausgang == TestHilfe::Ausgang::Gelaufen) << lauf.befund.toStdString();
    EXPECT_TRUE(lauf.text.contains(QDir::toNativeSeparators(voll))) << lauf.text.toStdString();
    EXPECT_TRUE(lauf.text.contains(QStringLiteral("Die Datei würde größer, als das System erlaubt.")));
    // Hidden and system files are listed too, so a leftover temporary file with "voll" in its name
    // would be found.
    EXPECT_EQ(QDir(ordner.path()).entryList({QStringLiteral("*voll*")}, QDir::Files | QDir::Hidden | QDir::System),
              QStringList());
}

// A printer whose pages go into a picture, to look at what was printed.
class BildFänger : public QPaintEngine {
public:
    // Holds only the last picture drawn, so the page must reach the engine as one pixmap or image
    // for the capture to hold all of it.
    QImage bild;
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap& p, const QRectF&) override { bild = p.toImage(); }
    void drawImage(const QRectF&, const QImage& i, const QRectF&, Qt::ImageConversionFlags) override { bild = i; }
    // User marks this as a custom engine, not one of Qt's own backends.
    Type type() const override { return QPaintEngine::User; }
};

class FangDrucker : public QPrinter {
public:
    // Any painter on this printer draws into fänger. The member is mutable because paintEngine is
    // const but must hand out a non-const pointer.
    QPaintEngine* paintEngine() const override { return &fänger; }
    mutable BildFänger fänger;
};

TEST(Drucken, ThePrintedPageShowsTheScene)
{
    QTemporaryDir ordner;
    sSimulation s;
    Simulationsaufbau::anordnen(s);
    s.setMaßstabEinsZu(400.0);
    s.setPfad(QStringLiteral(KINEMORA_TESTDATEN "/../../examples/quindel/Standard"));
    s.setSzenarioDatei(QStringLiteral("Standard.szn"));
    s.LadeSzenario();
    s.Zeichnen(false);
    s.Umschalten();
    const QImage schirm = s.sichtbaresBild();
    FangDrucker drucker;
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(ordner.filePath(QStringLiteral("s.pdf")));
    s.Drucken(drucker);
    EXPECT_FALSE(s.FehlerKastenSichtbar());
    const QImage& seite = drucker.fänger.bild;
    ASSERT_FALSE(seite.isNull());
    // Landscape like the view; the road grey on the green background, as on the screen.
    EXPECT_GT(seite.width(), seite.height());
    // Returns the grey share of the sampled pixels, so pages and screens of different sizes
    // compare. max(1, …) avoids dividing by zero for a tiny image.
    const auto grau = [](const QImage& b) {
        int n = 0;
        for (int y = 0; y < b.height(); y += 2)
            for (int x = 0; x < b.width(); x += 2) {
                const QColor c = b.pixelColor(x, y);
                n += c.red() == c.green() && c.green() == c.blue() && c.red() > 60 && c.red() < 200;
            }
        return static_cast<double>(n) / std::max(1, b.width() * b.height() / 4);
    };
    const double aufSeite = grau(seite);
    EXPECT_GT(aufSeite, 0.02);
    // The grey share on the page may differ from the screen's by up to half of the page's own
    // value.
    EXPECT_NEAR(aufSeite, grau(schirm), 0.5 * aufSeite);
}

} // namespace

namespace {

using namespace Quindel;

TEST(Bedienung, ToolbarVectorNumberTimeFieldAndTimeMarker)
{
    sSimulation s;
    Simulationsaufbau::anordnen(s);
    QStringList gedrückt;
    s.SchalterGedrückt.verbinden([&](QString& b) { gedrückt << b; });
    // A toolbar button toggles its state on each click and reports the button's name through
    // SchalterGedrückt.
    s.LeisteKlick(QStringLiteral("Nullpunkt"));
    EXPECT_EQ(s.NullpunktAnzeigen(), 1);
    s.LeisteKlick(QStringLiteral("Nullpunkt"));
    EXPECT_EQ(s.NullpunktAnzeigen(), 0);
    // Names are matched case-sensitively: the lower-case click neither toggles nor signals, so
    // only two presses are recorded.
    s.LeisteKlick(QStringLiteral("nullpunkt"));
    EXPECT_EQ(gedrückt, (QStringList{QStringLiteral("Nullpunkt"), QStringLiteral("Nullpunkt")}));

    // Typing 7 with two vectors makes vector 3.
    s.setMaßstabEinsZu(100.0);
    for (const char* n : {"1", "2"}) {
        s.Eingabe(QStringLiteral("AuswahlVektorNummer")).setWert(QString::fromLatin1(n));
        s.VektorNummerPrüfen();
    }
    ASSERT_EQ(s.AnzahlVektoren(), 2.0);
    // A number beyond the count adds only the next vector, 3, and the field is rewritten to show
    // that number.
    s.Eingabe(QStringLiteral("AuswahlVektorNummer")).setWert(QStringLiteral("7"));
    s.VektorNummerPrüfen();
    ASSERT_EQ(s.AnzahlVektoren(), 3.0);
    EXPECT_EQ(s.Eingabe(QStringLiteral("AuswahlVektorNummer")).Wert(), QStringLiteral("3"));
    // A vector made this way starts white and 5 wide.
    EXPECT_EQ(s.Vektor(3)->Farbe, QString::fromUtf16(u"Weiß"));
    EXPECT_EQ(s.Vektor(3)->Breite, 5.0);

    // The time field: 5 is taken while recording, shows 1 in playback.
    sEingabe& zeit = s.Eingabe(QStringLiteral("AuswahlZeit"));
    zeit.setWert(QStringLiteral("5"));
    s.AuswahlZeitGeändert();
    EXPECT_EQ(s.ZeitFaktor(), 5.0);
    // Starting playback puts the time field into a mode where the typed 5 is replaced by 1 and the
    // factor is set to 1.
    s.WiedergabeStarten();
    s.TimerStop();
    zeit.setWert(QStringLiteral("5"));
    s.AuswahlZeitGeändert();
    EXPECT_EQ(zeit.Wert(), QStringLiteral("1"));
    EXPECT_EQ(s.ZeitFaktor(), 1.0);
}

} // namespace

namespace {

using namespace Quindel;

TEST(Bedienung, DraggingTheMarkerPastTheBarsEndSetsTheEndTime)
{
    sSimulation s;
    Simulationsaufbau::anordnen(s, false);
    // The hand clock starts at 10, not 0; only the differences between readings matter to the
    // recording.
    double uhr = 10.0;
    Plattform::HandTaktgeber* takt = Simulationsaufbau::handTakt(s, [&] { return uhr; });
    s.setPfad(Simulationsaufbau::Ordner);
    Simulationsaufbau::modell(s, QStringLiteral("Kugel"));
    Simulationsaufbau::objekte(s, QStringLiteral("Kugel"));
    s.MaßstabsAnpassung();
    ASSERT_GT(s.FlächenPixelFaktor(), 0.0);
    s.setStatusAnzeigen(true);
    s.Neustart();
    s.TimerStart();
    // Four ticks 0.5 s apart record steps up to at least 1.5 s, which is why the end must lie past
    // 1.
    for (int i = 0; i < 4; ++i) {
        uhr += 0.5;
        takt->ticken();
    }
    s.TimerStop();
    // The time bar shows in playback.
    s.WiedergabeStarten();
    s.TimerStop();
    const double ende = s.AufzeichnungsEnde();
    ASSERT_GT(ende, 1.0);
    // z[0] and z[1] are a point that starts a drag; z[2] and z[3] mark the bar's start and end
    // along x.
    const std::array<double, 4> z = s.Zeitleiste();
    ASSERT_NE(z[0], 0.0);
    ASSERT_NE(z[1], 0.0);
    // A press slightly below the marker's point, 0.4 lower, still catches the marker.
    s.MausGedrückt(z[0], z[1] + 0.4);
    EXPECT_TRUE(s.ZeitZiehen);
    // Moving 50 past the bar's end is clamped to the recording's last time, not extended beyond
    // it.
    s.MausBewegt(z[3] + 50.0, z[1]);
    EXPECT_EQ(s.ZeitPunkt(), ende);
    s.MausLosgelassen();
    EXPECT_FALSE(s.ZeitZiehen);
    // Releasing the marker does not start playback; the timer stays stopped.
    EXPECT_FALSE(takt->läuft());
}

} // namespace

namespace {

using namespace Quindel;

TEST(Bedienung, ViewBarAndVectorFields)
{
    sSimulation s;
    Simulationsaufbau::anordnen(s);
    // Fills the choice lists first, since the view's fields work only on values those lists
    // provide.
    s.AuswahlListenFüllen();
    s.Eingabe(QStringLiteral("AuswahlPerspektive")).setWert(QStringLiteral("Seitenansicht"));
    s.AnsichtsFeldGeändert(QStringLiteral("AuswahlPerspektive"));
    // The shown word "Seitenansicht" is stored as the internal "seitlich".
    EXPECT_EQ(s.Perspektive(), QStringLiteral("seitlich"));
    s.Eingabe(QStringLiteral("AuswahlZoom")).setWert(QStringLiteral("250"));
    s.AnsichtsFeldGeändert(QStringLiteral("AuswahlZoom"));
    EXPECT_EQ(s.MaßstabEinsZu(), 250.0);
    s.Eingabe(QStringLiteral("AuswahlVektorFarbe")).setWert(QStringLiteral("Rot"));
    // With no vector yet, changing the colour field creates vector 1 and gives it that colour.
    s.VektorFeldGeändert(QStringLiteral("AuswahlVektorFarbe"));
    ASSERT_EQ(s.AnzahlVektoren(), 1.0);
    EXPECT_EQ(s.Vektor(1)->Farbe, QStringLiteral("Rot"));
}

} // namespace
