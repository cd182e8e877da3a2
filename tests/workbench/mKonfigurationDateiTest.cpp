/*
 * Tests the configuration file's open and save functions against a recording test target. The
 * tests cover exact round trips, the order of steps an opening calls, progress captions, the count
 * and list of uninterpreted lines, and how backups are made. They also cover what stays on disk
 * when a save fails or is cut off. Through the fixture, opens and saves use Test.kmr in a fresh
 * temporary folder unless a test points the current folder or file elsewhere. Cases that need a
 * non-root user, a file size limit or a child process go through the TestHilfe runners, and they
 * skip when no ordinary user exists.
 */
#include "tests/workbench/KonfigurationTestZiel.h"
#include "stores/mDefinitionen.h"
#include "workbench/mKonfiguration.h"
#include "tests/AlsBenutzer.h"
#include "tests/Dateibytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace Applikation;
using namespace Applikation::mKonfiguration;
using KonfigurationsTest::TestZiel;

namespace {

// The file text as the save writes it, every line ended by CR LF.
bool KonfigurationsText(const TestZiel& ziel, QString& text)
{
    // Returns false and leaves text untouched when the lines cannot be produced, so callers can
    // assert on the result.
    QStringList zeilen;
    if (!KonfigurationsZeilen(ziel, zeilen))
        return false;
    // The join puts CR LF only between lines, so one more is appended: {"a", "b"} gives
    // "a\r\nb\r\n", as the file ends.
    text = zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    return true;
}

// Saves a fresh target: "gespeichert", or the messages it showed.
QString neuSpeichern()
{
    // A default target each time, so no state from a caller's target leaks into the save.
    TestZiel z;
    // Joining the messages with '|' lets a test compare every message of one save in a single
    // string; the plain function returning a string can be handed to the run helpers as it is.
    return KonfigurationsDateiSpeichern(z) ? QStringLiteral("gespeichert") : z.fehler.join(u'|');
}

// Fixture shared by every test here: the definitions are reset around each test, and the temporary
// folder lives as long as the test.
class KonfigurationDatei : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ASSERT in SetUp ends the test at once when no temporary folder could be made, before any
        // path points into it.
        ASSERT_TRUE(ordner.isValid());
        mDefinitionen::zurücksetzen();
        zurücksetzen();
        // Set after both resets, so these values are the ones the test starts with.
        mDefinitionen::AktuellerOrdner = ordner.path();
        mDefinitionen::AktuelleDatei = QStringLiteral("Test.kmr");
    }
    // Resets the definitions so the temporary folder and file name do not carry into the next
    // test.
    void TearDown() override { mDefinitionen::zurücksetzen(); }

    // The path every open and save in these tests uses; tests compare files and backups (with
    // ".bak" appended) against it.
    QString pfad() const { return KonfigurationsPfad(); }

    // The names of the folder's files, hidden ones and links included, one blank between them.
    std::string namen() const
    {
        // QDir::System also lists links whose target is gone, so a leftover dangling name still
        // shows. The QDir built from a path sorts by name, which gives a fixed order such as
        // "Test.kmr Test.kmr.bak".
        return QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).join(u' ').toStdString();
    }

    // Opens the current file into a fresh target and saves it again; gives back the saved bytes.
    QByteArray öffnenUndSpeichern(QString* ergebnis = nullptr)
    {
        TestZiel ziel;
        // The opening result ("0", "-1" or a count) is not checked here; callers that need it pass
        // ergebnis.
        const QString e = KonfigurationsDateiÖffnen(ziel);
        if (ergebnis)
            *ergebnis = e;
        // EXPECT rather than ASSERT, so the bytes are still read and compared when the save fails.
        EXPECT_TRUE(KonfigurationsDateiSpeichern(ziel));
        return dateiBytes(pfad());
    }

    // Removed with its contents when the fixture is destroyed.
    QTemporaryDir ordner;
};

// A configuration in the written layout; every kind of line occurs once at least.
const char* const vollständig =
    "'--------------------\r\n"
    "'KINEMORA\r\n"
    "'--------------------\r\n"
    "\r\n"
    "'ALLGEMEIN\r\n"
    "\r\n"
    "Rand = 150\r\n"
    "Abstand = 120\r\n"
    "Leistenhöhe = 1300\r\n"
    "Leistenbreite = 1600\r\n"
    "Farbschema = 2\r\n"
    "Schriftart = Arial\r\n"
    "Schriftgröße = 9\r\n"
    "Zeitfaktor = 0,5\r\n"
    "Iterationsintervall = 0,04\r\n"
    "Iterationsverfahren = Euler-Cauchy\r\n"
    "Iterationsmodus = Festintervall\r\n"
    "Bearbeitungsstatus = 1\r\n"
    "ZuordnungenAutomatisch = 1\r\n"
    "AktuelleVariante = Groß\r\n"
    "\r\n"
    "'ELEMENTE STANDARDBEREICH\r\n"
    "\r\n"
    "{Konsole}\r\n"
    "#Groß\r\n"
    "Sichtbar = 0\r\n"
    "\r\n"
    "{Eingabe}\r\n"
    "Nachkommastellen = 2\r\n"
    "Minimum = 0\r\n"
    "Maximum = 10\r\n"
    "Intervall = 0,05\r\n"
    "\r\n"
    "'ELEMENTE BENUTZERBEREICH\r\n"
    "\r\n"
    "[Eingabe]\r\n"
    "Oben = 0\r\n"
    "Unten = 10\r\n"
    "Links = 0\r\n"
    "Rechts = 50\r\n"
    "Bezug = Auto;v;x\r\n"
    "Nachkommastellen = 1\r\n"
    "Minimum = -5\r\n"
    "Maximum = 5\r\n"
    "Multiplikator = 1,2\r\n"
    "\r\n"
    "[Diagramm]\r\n"
    "#Groß\r\n"
    "Oben = 10\r\n"
    "Unten = 100\r\n"
    "Links = 0\r\n"
    "Rechts = 100\r\n"
    "#Klein\r\n"
    "Oben = 10\r\n"
    "Unten = 50\r\n"
    "Links = 0\r\n"
    "Rechts = 50\r\n"
    "RandLinks = 500\r\n"
    "RandRechts = 200\r\n"
    "RandOben = 200\r\n"
    "RandUnten = 400\r\n"
    "FarbeAchsenkreuz = schwarz\r\n"
    "FarbeGitternetz = hellgrau\r\n"
    "FarbeHintergrund = cc-anzeige1\r\n"
    "MaßstabX = 10\r\n"
    "MaßstabY = 20\r\n"
    "SkalenteilX = 1\r\n"
    "SkalenteilY = 5\r\n"
    "UrsprungX = 0\r\n"
    "UrsprungY = 0\r\n"
    "AchsenPositionX = 0\r\n"
    "AchsenPositionY = 0\r\n"
    "Datenreihe = 1;2;rot;Auto;Auto;t;s;x;x\r\n"
    "\r\n"
    "[Modell]\r\n"
    "Oben = 10\r\n"
    "Unten = 60\r\n"
    "Links = 50\r\n"
    "Rechts = 100\r\n"
    "BezugsObjekt = Auto\r\n"
    "FarbeHintergrund = weiß\r\n"
    "Genauigkeit = 0,001\r\n"
    "Modellstruktur = 1\r\n"
    "Untertitel = 2\r\n"
    "\r\n"
    "[Pfeil]\r\n"
    "Oben = 60\r\n"
    "Unten = 70\r\n"
    "Links = 50\r\n"
    "Rechts = 60\r\n"
    "Bezug = Auto;v;x\r\n"
    "Farbe = signalrot\r\n"
    "Beschriftung = @\r\n"
    "Ausrichtung = rechts\r\n"
    "Breitenanpassung = 1\r\n"
    "\r\n"
    "[Simulation]\r\n"
    "Oben = 70\r\n"
    "Unten = 100\r\n"
    "Links = 50\r\n"
    "Rechts = 100\r\n"
    "FarbeHintergrund = himmelblau\r\n"
    "AktuelleKamera = 1\r\n"
    "Vektor = Auto;v;0,2;1;0;0;0,5;255;0;0\r\n"
    "\r\n"
    "[Flussdiagramm]\r\n"
    "Oben = 0\r\n"
    "Unten = 10\r\n"
    "Links = 50\r\n"
    "Rechts = 100\r\n"
    "BezugEingang1 = Auto;v;x\r\n"
    "BezugEingang2 = Auto;a;x\r\n"
    "BezugAusgang1 = Auto;s;Betrag\r\n"
    "BezugAusgang2 = ;;\r\n"
    "FarbeHintergrund = weiß\r\n"
    "PfeilFarbe1 = rot\r\n"
    "PfeilFarbe2 = 255\r\n"
    "WandlerTitel = Motor\r\n"
    "Nachkommastellen = 1\r\n"
    "\r\n"
    "[Regler]\r\n"
    "Oben = 0\r\n"
    "Unten = 5\r\n"
    "Links = 0\r\n"
    "Rechts = 5\r\n"
    "Bezug = Auto;b;x\r\n"
    "Minimum = -10\r\n"
    "Maximum = 0\r\n"
    "Ausrichtung = senkrecht\r\n"
    "\r\n"
    "[Schalter]\r\n"
    "Oben = 5\r\n"
    "Unten = 10\r\n"
    "Links = 0\r\n"
    "Rechts = 5\r\n"
    "Bezug = Auto;Bremse;x\r\n"
    "Beschriftung = Bremsen\r\n"
    "Wert = 1\r\n"
    "\r\n"
    "[Steuerung]\r\n"
    "Oben = 10\r\n"
    "Unten = 20\r\n"
    "Links = 0\r\n"
    "Rechts = 5\r\n"
    "BezugX = Auto;Lenkung;x\r\n"
    "BezugY = Auto;Gas;x\r\n"
    "BezugZ = ;;\r\n"
    "\r\n"
    "[Tacho]\r\n"
    "Oben = 20\r\n"
    "Unten = 30\r\n"
    "Links = 0\r\n"
    "Rechts = 5\r\n"
    "Bezug = Auto;v;Betrag\r\n"
    "Minimum = 0\r\n"
    "Maximum = 200\r\n"
    "\r\n"
    "[Ausgabe]\r\n"
    "Oben = 30\r\n"
    "Unten = 35\r\n"
    "Links = 0\r\n"
    "Rechts = 5\r\n"
    "Bezug = Auto;s;x\r\n"
    "Nachkommastellen = 2\r\n"
    "Wertanpassung = 1\r\n"
    "\r\n"
    "[Uhr]\r\n"
    "Oben = 35\r\n"
    "Unten = 40\r\n"
    "Links = 0\r\n"
    "Rechts = 5\r\n"
    "\r\n"
    "'OBJEKTE\r\n"
    "\r\n"
    "(Objekt)\r\n"
    "ObjektName = Auto\r\n"
    "ModellName = Bremsen\r\n"
    "ZeichnungsName = Kiste\r\n"
    "GrößePosition = s\r\n"
    "GrößeRichtung = Richtung\r\n"
    "GrößeDrehwinkel = Drehwinkel\r\n"
    "GrößeAusdehnung = \r\n"
    "Farbe = 200;0;0\r\n"
    "<v> = 20;0;0;;;\r\n"
    "<Weg> = 0;0;0;Haus;Fest;Ort\r\n"
    "\r\n"
    "(Lichtquelle)\r\n"
    "Position = 0;10;-10\r\n"
    "Richtung = 0;-1;1\r\n"
    "Abstrahlwinkel = 0\r\n"
    "Helligkeit = 0,8\r\n"
    "Farbe = 255;255;255\r\n"
    "\r\n"
    "(Kamera)\r\n"
    "PositionsModus = Absolute Position\r\n"
    "Position = 0;5;-30\r\n"
    "RichtungsModus = Auf Objekt gerichtet\r\n"
    "Richtung = 0;0;1\r\n"
    "BezugsObjekt = Auto\r\n"
    "DrehWinkel = 0\r\n"
    "Zoom = 1,5\r\n"
    "\r\n"
    "'ZEICHNUNGEN\r\n"
    "\r\n"
    "|Kiste|\r\n"
    "'Die Karosserie\r\n"
    "Quader = -2;0;-1;2;1,5;1\r\n"
    "\r\n"
    "'MODELLE\r\n"
    "\r\n"
    "*Bremsen*\r\n"
    "Zustand = s;Weg;m;1;0\r\n"
    "Änderung = s = v\r\n"
    "\r\n"
    "'TABELLEN\r\n"
    "\r\n"
    "%Reibwerte%\r\n"
    "Zeile = 0;0,8\r\n"
    "Zeile = 1;0,5\r\n";

} // namespace

// The first open and save must reproduce the full layout exactly, compared as text for a readable
// diff. The second cycle must then give the same bytes, so the written form is stable.
TEST_F(KonfigurationDatei, GeschriebeneDateiKommtGleichZurück)
{
    bytesSchreiben(pfad(), vollständig);
    QString ergebnis;
    const QByteArray erstes = öffnenUndSpeichern(&ergebnis);
    // "0" means no line went uninterpreted; on failure the listed lines are printed.
    EXPECT_EQ(ergebnis, QStringLiteral("0")) << FehlerErgebnis().toStdString();
    EXPECT_EQ(QString::fromUtf8(erstes), QString::fromUtf8(vollständig));
    EXPECT_EQ(öffnenUndSpeichern(&ergebnis), erstes);
    EXPECT_EQ(ergebnis, QStringLiteral("0"));
}

// Line ends here are plain LF, which opening accepts as well. The expected steps show one object
// created from its record, then model reading and the applying of file values each done twice,
// then references, drawings, menus, layout, refresh and time.
TEST_F(KonfigurationDatei, ÖffnenRuftDieSchritteDanachInDieserFolge)
{
    bytesSchreiben(pfad(), "Rand = 1\n(Objekt)\n");
    TestZiel ziel;
    EXPECT_EQ(KonfigurationsDateiÖffnen(ziel), QStringLiteral("0"));
    EXPECT_EQ(ziel.ablauf,
              QStringList({"AllesZurücksetzen", "Anlegen Objekt", "ModelleNeuEinlesen",
                           "DateiWerteAnwenden", "ModelleNeuEinlesen", "DateiWerteAnwenden",
                           "ReferenzenBestücken", "Zeichnungen", "Menüs", "Anordnen",
                           "Aktualisieren", "Zeit"}));
    // The caption starts in the opening state, passes 25% and 100% and ends back at the bare
    // title.
    EXPECT_EQ(ziel.beschriftungen.first(), QStringLiteral("Kinemora - Test (Datei wird geöffnet)"));
    EXPECT_TRUE(ziel.beschriftungen.contains(QStringLiteral("Kinemora - Test (Datei wird geöffnet - 25%)")));
    EXPECT_TRUE(ziel.beschriftungen.contains(QStringLiteral("Kinemora - Test (Datei wird geöffnet - 100%)")));
    EXPECT_EQ(ziel.beschriftungen.last(), QStringLiteral("Kinemora - Test"));
}

// The expected captions hold 62% for the first call, where the result lies on an exact half and
// goes to the even number, and 31% for the second. The third call adds no caption.
TEST_F(KonfigurationDatei, FortschrittRundetHalbeZurGeradenZahl)
{
    TestZiel ziel;
    zurücksetzen();
    FortschrittAnzeigen(ziel, 2, 25);
    FortschrittAnzeigen(ziel, 1, 125.0 / 2);
    FortschrittAnzeigen(ziel, 3, 10);
    EXPECT_EQ(ziel.beschriftungen, QStringList({"Kinemora - Test (Datei wird geöffnet - 62%)",
                                                "Kinemora - Test (Datei wird geöffnet - 31%)"}));
}

TEST_F(KonfigurationDatei, NichtInterpretierteZeilenMitNummerUndAnzahl)
{
    // Six lines; the last has no line end and still counts.
    bytesSchreiben(pfad(), "'KINEMORA\r\nRand = 1\r\nUnsinn\r\n[Konsole]\r\n#V\r\nFarbe = 3");
    TestZiel ziel;
    // The result is the number of uninterpreted lines. "Unsinn" fits no line kind, and "Farbe" is
    // not taken under [Konsole], while "#V" is accepted as a variant line.
    EXPECT_EQ(KonfigurationsDateiÖffnen(ziel), QStringLiteral("2"));
    // Each reported line is given as (line number/total lines) followed by its text, in file
    // order.
    EXPECT_EQ(FehlerErgebnis(), QStringLiteral("(3/6) Unsinn\n(6/6) Farbe = 3\n"));
}

TEST_F(KonfigurationDatei, LeereUndFehlendeDatei)
{
    TestZiel ziel;
    // A missing file gives "-1" and no error text, unlike an empty one, which opens with "0".
    EXPECT_EQ(KonfigurationsDateiÖffnen(ziel), QStringLiteral("-1"));
    bytesSchreiben(pfad(), "");
    EXPECT_EQ(KonfigurationsDateiÖffnen(ziel), QStringLiteral("0"));
    // Even an empty file restores the bare title at the end.
    EXPECT_EQ(ziel.beschriftungen.last(), QStringLiteral("Kinemora - Test"));
    EXPECT_EQ(FehlerErgebnis(), QString());
}

TEST_F(KonfigurationDatei, KopfUndAbschnitteAlleinÄndernNichts)
{
    // Only header and section comment lines with blank lines; every one must be accepted without
    // effect.
    bytesSchreiben(pfad(), "'--------------------\n'KINEMORA\n'--------------------\n\n'ALLGEMEIN\n\n"
                           "'ELEMENTE STANDARDBEREICH\n\n'ELEMENTE BENUTZERBEREICH\n\n'OBJEKTE\n\n"
                           "'ZEICHNUNGEN\n\n'MODELLE\n\n'TABELLEN\n");
    TestZiel ziel;
    ziel.allgemein[Allgemein::AktuelleVariante] = QStringLiteral("Vorher");
    EXPECT_EQ(KonfigurationsDateiÖffnen(ziel), QStringLiteral("0"));
    // A value set before opening survives, so the comments alone reset nothing in the general
    // values.
    EXPECT_EQ(ziel.allgemein[Allgemein::AktuelleVariante], QVariant("Vorher"));
    EXPECT_TRUE(ziel.elemente.isEmpty());
}

TEST_F(KonfigurationDatei, LeereWerkbankSchreibtJedenAbschnitt)
{
    TestZiel ziel;
    QString text;
    ASSERT_TRUE(KonfigurationsText(ziel, text));
    // Even an empty workbench gets the header and every section marker, each followed by a blank
    // line.
    EXPECT_TRUE(text.startsWith(QStringLiteral("'--------------------\r\n'KINEMORA\r\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n\r\n'MODELLE\r\n\r\n'TABELLEN\r\n")));
    for (const char* marke : {"'ALLGEMEIN", "'ELEMENTE STANDARDBEREICH", "'ELEMENTE BENUTZERBEREICH",
                              "'OBJEKTE", "'ZEICHNUNGEN"})
        EXPECT_TRUE(text.contains(QLatin1String(marke))) << marke;
}

TEST_F(KonfigurationDatei, VerstreuteTabellenzeilenWerdenEinBlock)
{
    TestZiel ziel;
    // Rows of one table are spread between rows of another, as are the model lines.
    ziel.tabellen = {{"A", "Zeile", "1;1"}, {"B", "Zeile", "2;2"}, {"A", "Zeile", "3;3"}};
    ziel.modelle = {{"M", "Zustand", "x"}, {"N", "Zustand", "y"}, {"M", "Parameter", "p"}};
    QString text;
    ASSERT_TRUE(KonfigurationsText(ziel, text));
    // Lines with the same name are gathered into one block. Blocks follow the first appearance of
    // their names (M before N, A before B), and lines inside a block keep their order (1;1 before
    // 3;3).
    EXPECT_TRUE(text.endsWith(QStringLiteral("'MODELLE\r\n\r\n*M*\r\nZustand = x\r\nParameter = p\r\n"
                                             "\r\n*N*\r\nZustand = y\r\n\r\n'TABELLEN\r\n\r\n"
                                             "%A%\r\nZeile = 1;1\r\nZeile = 3;3\r\n\r\n%B%\r\n"
                                             "Zeile = 2;2\r\n")));
}

TEST_F(KonfigurationDatei, EingabeDesStandardbereichsOhneBezug)
{
    TestZiel ziel;
    // Area 1 is written in braces ({Eingabe}), the standard area of the full layout above.
    ziel.elementErzeugen(QStringLiteral("Eingabe"), 1);
    ziel.elemente[0].werte[QStringLiteral("BezugAbfragen")] = QStringLiteral("A;b;x");
    QString text;
    ASSERT_TRUE(KonfigurationsText(ziel, text));
    // No Bezug line is written for a standard-area input, even with a reference value present.
    EXPECT_FALSE(text.contains(QStringLiteral("Bezug")));
    // A member without a value is still written, with nothing after " = ".
    EXPECT_TRUE(text.contains(QStringLiteral("{Eingabe}\r\nNachkommastellen = \r\n")));
}

TEST_F(KonfigurationDatei, SicherungHältDenVorigenStand)
{
    // The old bytes must go to the backup, not be lost by the first save.
    bytesSchreiben(pfad(), "alt\r\n");
    TestZiel ziel;
    ASSERT_TRUE(KonfigurationsDateiSpeichern(ziel));
    const QByteArray erstes = dateiBytes(pfad());
    // The backup holds what the file held before this save.
    EXPECT_EQ(dateiBytes(pfad() + ".bak"), QByteArray("alt\r\n"));
    ziel.allgemein[Allgemein::Rand] = 99.0;
    ASSERT_TRUE(KonfigurationsDateiSpeichern(ziel));
    // The second save turns the first saved file into the backup: only one earlier state is kept.
    EXPECT_EQ(dateiBytes(pfad() + ".bak"), erstes);
    // The double 99.0 is written as "99", without decimals.
    EXPECT_TRUE(dateiBytes(pfad()).contains("Rand = 99\r\n"));
    EXPECT_TRUE(ziel.fehler.isEmpty());
}

TEST_F(KonfigurationDatei, MisslungenesSpeichernLässtDieAlteDatei)
{
    bytesSchreiben(pfad(), "alt\r\n");
    TestZiel ziel;
    ziel.elementErzeugen(QStringLiteral("Regler"), 0);
    // The test target reports this member as missing, which stops the save before anything is
    // written.
    ziel.fehlendesMember = QStringLiteral("Max");
    EXPECT_FALSE(KonfigurationsDateiSpeichern(ziel));
    EXPECT_EQ(dateiBytes(pfad()), QByteArray("alt\r\n"));
    // A save stopped before writing gives the bare message, without reason or way out.
    EXPECT_EQ(ziel.fehler, QStringList({"Die Datei Test.kmr konnte nicht gespeichert werden."}));
    // The title is restored even when the save fails.
    EXPECT_EQ(ziel.beschriftungen.last(), QStringLiteral("Kinemora - Test"));
}

TEST_F(KonfigurationDatei, EintragOhneSteuerelementBehältArtUndKasten)
{
    TestZiel ziel;
    ziel.elementErzeugen(QStringLiteral("Regler"), 0);
    // With no control behind the entry, only its kind and its box are written. So the missing
    // member stops nothing here.
    ziel.elemente[0].steuerelement = false;
    // Index 1 appears as Unten in the output, so the edges are written in the order Oben, Unten,
    // Links, Rechts.
    ziel.elemente[0].kante[1] = 50;
    ziel.fehlendesMember = QStringLiteral("Max");
    QString text;
    ASSERT_TRUE(KonfigurationsText(ziel, text));
    EXPECT_TRUE(text.contains(QStringLiteral("[Regler]\r\nOben = 0\r\nUnten = 50\r\nLinks = 0\r\n"
                                             "Rechts = 0\r\n\r\n'OBJEKTE")));
}

TEST_F(KonfigurationDatei, NichtBeschreibbaresZielLässtDieAlteDatei)
{
    // The way out that every message about a failed write ends with.
    const QString ausweg = QStringLiteral("Mit \"Datei speichern unter...\" können Sie die Konfiguration in einem "
                                          "Ordner speichern, in dem Sie schreiben dürfen.");
    bytesSchreiben(pfad(), "alt\r\n");
    // The file's name is taken by a folder: nothing can be written there.
    mDefinitionen::AktuelleDatei = QStringLiteral("Ordner.kmr");
    // mkpath makes the folder Ordner.kmr with a subfolder, so the name is taken by a folder that
    // is not empty.
    ASSERT_TRUE(QDir(ordner.path()).mkpath(QStringLiteral("Ordner.kmr/inhalt")));
    TestZiel ziel;
    EXPECT_FALSE(KonfigurationsDateiSpeichern(ziel));
    EXPECT_EQ(ziel.fehler, QStringList({"Die Datei Ordner.kmr konnte nicht gespeichert werden.\n'" + pfad()
                                        + "' ist ein Ordner.\n" + ausweg}));
    // The folder and its contents must still be there after the failed save.
    EXPECT_TRUE(QDir(pfad()).exists(QStringLiteral("inhalt")));

    // A folder the user may read but not write, as the installed examples' folder: the message
    // names the folder and the way out, and the old file stays.
    mDefinitionen::AktuelleDatei = QStringLiteral("Test.kmr");
    // Read and enter rights for others too, so the ordinary user can reach the folder, and only
    // the right to write is lacking.
    const auto lesen = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QFile::setPermissions(ordner.path(), lesen);
    // Run as an ordinary user, because root is not bound by folder permissions.
    const TestHilfe::BenutzerLauf meldung = TestHilfe::alsGewöhnlicherBenutzer(neuSpeichern);
    // The write right goes back before any check or skip, so the temporary folder can be removed
    // afterwards.
    QFile::setPermissions(ordner.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ExeOwner);
    if (meldung.ausgang == TestHilfe::Ausgang::KeinBenutzer)
        GTEST_SKIP() << "no ordinary user to run as";
    ASSERT_TRUE(meldung.ausgang == TestHilfe::Ausgang::Gelaufen) << meldung.befund.toStdString();
    EXPECT_EQ(meldung.text, "Die Datei Test.kmr konnte nicht gespeichert werden.\nIm Ordner '" + ordner.path()
                            + "' fehlt die Berechtigung zum Schreiben.\n" + ausweg);
    EXPECT_EQ(dateiBytes(pfad()), QByteArray("alt\r\n"));
}

TEST_F(KonfigurationDatei, VolleDiskLässtDateiUndSicherungStehen)
{
    TestZiel ziel;
    QString text;
    ASSERT_TRUE(KonfigurationsText(ziel, text));
    const QByteArray neu = text.toUtf8();
    // The first case's 200-byte limit must really cut the new file, which holds only if the text
    // is longer.
    ASSERT_GT(neu.size(), 200);
    // The message expected when the size limit stops the write.
    const QString voll = SpeicherFehlerText(QStringLiteral("Test.kmr"), QString::fromUtf8("Die Datei würde größer, als das System erlaubt."));
    // The disk fills up while the configuration is written: the file and the earlier backup
    // stay. An old file larger than the room left still becomes the backup, which takes no
    // room, and the new file that fits is saved.
    const struct {
        const char* name;
        QByteArray alt;
        rlim_t grenze;
        QString ergebnis;
        QByteArray datei;     // what the file holds afterwards
        QByteArray sicherung; // and its backup
    } fälle[] = {{"NeueDateiPasstNicht", "alt\r\n", 200, voll, "alt\r\n", "älter\r\n"},
                 {"AlteDateiGrößerAlsDerRaum", QByteArray(5000, 'a'), static_cast<rlim_t>(neu.size()) + 100,
                  QStringLiteral("gespeichert"), neu, QByteArray(5000, 'a')}};
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.name);
        bytesSchreiben(pfad(), fall.alt);
        // An earlier backup with its own bytes shows whether the failed save touched it.
        bytesSchreiben(pfad() + ".bak", "älter\r\n");
        // The lambda runs under the given file size limit; its string tells success from the
        // joined messages.
        const TestHilfe::BenutzerLauf lauf = TestHilfe::mitDateigrenze(fall.grenze, [&] {
            return KonfigurationsDateiSpeichern(ziel) ? QStringLiteral("gespeichert") : ziel.fehler.join(u'|');
        });
        ASSERT_TRUE(lauf.ausgang == TestHilfe::Ausgang::Gelaufen) << lauf.befund.toStdString();
        EXPECT_EQ(lauf.text, fall.ergebnis);
        EXPECT_EQ(dateiBytes(pfad()), fall.datei);
        EXPECT_EQ(dateiBytes(pfad() + ".bak"), fall.sicherung);
        // No temporary or half-written name is left in the folder in either case.
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"Test.kmr", "Test.kmr.bak"}));
    }
}

// A read-only file stops the save; its earlier backup is not touched either.
TEST_F(KonfigurationDatei, SchreibgeschützteDateiLässtDateiUndSicherungStehen)
{
    bytesSchreiben(pfad(), "alt\r\n");
    bytesSchreiben(pfad() + ".bak", "älter\r\n");
    // Mode 0444 leaves no one but root a right to write the file.
    ASSERT_EQ(::chmod(QFile::encodeName(pfad()).constData(), 0444), 0);
    // Folder, file and backup go to the ordinary user, so only the file mode blocks the save.
    ASSERT_TRUE(TestHilfe::demBenutzerGeben({ordner.path(), pfad(), pfad() + ".bak"}));
    // Root would write past the mode, so the save runs as an ordinary user.
    const TestHilfe::BenutzerLauf lauf = TestHilfe::alsGewöhnlicherBenutzer(neuSpeichern);
    if (lauf.ausgang == TestHilfe::Ausgang::KeinBenutzer)
        GTEST_SKIP() << "no ordinary user to run as";
    ASSERT_TRUE(lauf.ausgang == TestHilfe::Ausgang::Gelaufen) << lauf.befund.toStdString();
    // The reason names the full path of the read-only file.
    EXPECT_EQ(lauf.text, SpeicherFehlerText(QStringLiteral("Test.kmr"), "Die Datei '" + pfad() + "' ist schreibgeschützt."));
    EXPECT_EQ(dateiBytes(pfad()), QByteArray("alt\r\n"));
    // The older backup is kept, because the save stops before the backup is made.
    EXPECT_EQ(dateiBytes(pfad() + ".bak"), QByteArray("älter\r\n"));
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"Test.kmr", "Test.kmr.bak"}));
}

// What stands in the backup's way does not stop the save, and nothing is said: a read-only
// earlier backup (copied from a read-only medium) is replaced all the same; a folder in its
// place, which no user can replace by a file, stays and the backup is left out.
TEST_F(KonfigurationDatei, SicherungHindertDasSpeichernNicht)
{
    TestZiel ziel;
    QString neu;
    ASSERT_TRUE(KonfigurationsText(ziel, neu));
    const QString sicherung = pfad() + ".bak";
    const struct {
        const char* name;
        bool ordnerStattSicherung;
        bool alsBenutzer; // a read-only file binds every user but root
    } fälle[] = {{"OrdnerStattSicherung", true, false}, {"SchreibgeschützteSicherung", false, true}};
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.name);
        bytesSchreiben(pfad(), "alt\r\n");
        if (fall.ordnerStattSicherung) {
            // A non-empty folder where the backup would go.
            ASSERT_TRUE(QDir().mkpath(sicherung + "/inhalt"));
        } else {
            bytesSchreiben(sicherung, "älter\r\n");
            // The earlier backup is made read-only before it is handed to the ordinary user.
            ASSERT_EQ(::chmod(QFile::encodeName(sicherung).constData(), 0444), 0);
            ASSERT_TRUE(TestHilfe::demBenutzerGeben({ordner.path(), pfad(), sicherung}));
        }
        const TestHilfe::BenutzerLauf lauf = fall.alsBenutzer ? TestHilfe::alsGewöhnlicherBenutzer(neuSpeichern)
                                                              : TestHilfe::BenutzerLauf{TestHilfe::Ausgang::Gelaufen, neuSpeichern(), {}};
        if (lauf.ausgang == TestHilfe::Ausgang::KeinBenutzer)
            GTEST_SKIP() << "no ordinary user to run as";
        ASSERT_TRUE(lauf.ausgang == TestHilfe::Ausgang::Gelaufen) << lauf.befund.toStdString();
        EXPECT_EQ(lauf.text, QStringLiteral("gespeichert"));
        // Either way the save writes the full new text.
        EXPECT_EQ(dateiBytes(pfad()), neu.toUtf8());
        if (fall.ordnerStattSicherung) {
            EXPECT_TRUE(QDir(sicherung).exists(QStringLiteral("inhalt")));
            // No backup file appears beside the file; the folder holds the backup's place.
            EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"Test.kmr"}));
            // Removed so later runs of the loop start without it.
            ASSERT_TRUE(QDir(sicherung).removeRecursively());
        } else {
            // The read-only backup was replaced by the old file's bytes.
            EXPECT_EQ(dateiBytes(sicherung), QByteArray("alt\r\n"));
            EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"Test.kmr", "Test.kmr.bak"}));
        }
    }
}

// A private file's backup is as private as the file and keeps its owner, whether it is made as
// a second name of the file or as a copy: for a file on another disk behind a link, and for a
// file with another name elsewhere, whose later changes the backup must not share. The saved
// file stays private too.
TEST_F(KonfigurationDatei, SicherungBehältRechteUndEigentümer)
{
    // New files readable by others, as most users have it.
    const struct Maske {
        // umask 022 creates new files as 0644, so a 0600 backup or file can come only from the old
        // file's mode. The destructor puts the earlier mask back when the test ends.
        mode_t alt = ::umask(022);
        ~Maske() { ::umask(alt); }
    } maske;
    // /dev/shm is used only when it is a file system other than the temporary folder's, as checked
    // below.
    QTemporaryDir andereDisk(QStringLiteral("/dev/shm/kinemora-XXXXXX"));
    const QString anderswo = ordner.filePath(QStringLiteral("anderswo"));
    ASSERT_TRUE(QDir().mkpath(anderswo));
    const struct {
        const char* name;
        QString alt;         // where the old file's bytes lie
        QString zweiterName; // another name of the old file; empty: none
        bool kopie;          // the backup is a file of its own
    } fälle[] = {{"Datei", pfad(), {}, false},
                 {"VerknüpfungAufAndereDisk", andereDisk.filePath(QStringLiteral("Test.kmr")), {}, true},
                 {"ZweiterNameAnderswo", pfad(), anderswo + "/Y.kmr", true}};
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.name);
        // Each case removes what the last one left, including a link in the file's place.
        QFile::remove(pfad());
        QFile::remove(pfad() + ".bak");
        if (fall.alt != pfad()) {
            struct stat hier {};
            struct stat dort {};
            // Skips unless /dev/shm could be used and lies on another device than the folder, so a
            // link there must cross file systems.
            if (!andereDisk.isValid() || ::stat(QFile::encodeName(ordner.path()).constData(), &hier) != 0
                || ::stat(QFile::encodeName(andereDisk.path()).constData(), &dort) != 0 || hier.st_dev == dort.st_dev)
                GTEST_SKIP() << "no second file system in /dev/shm";
            // The user's file becomes a symbolic link to the file on the other disk.
            ASSERT_TRUE(QFile::link(fall.alt, pfad()));
        }
        bytesSchreiben(fall.alt, "alt\r\n");
        ASSERT_EQ(::chmod(QFile::encodeName(fall.alt).constData(), 0600), 0);
        if (!fall.zweiterName.isEmpty()) {
            // A hard link gives the old file a second name outside the folder; it is removed at
            // the end of the case.
            ASSERT_EQ(::link(QFile::encodeName(fall.alt).constData(), QFile::encodeName(fall.zweiterName).constData()), 0);
        }
        // Root gives the file away, so that its owner is not the saving user's.
        ASSERT_TRUE(TestHilfe::demBenutzerGeben({fall.alt}));
        struct stat vorher {};
        ASSERT_EQ(::stat(QFile::encodeName(fall.alt).constData(), &vorher), 0);
        TestZiel ziel;
        EXPECT_TRUE(KonfigurationsDateiSpeichern(ziel));
        struct stat sicherung {};
        // lstat, so a backup that were a symbolic link would show the link's mode 0777 and fail
        // the 0600 check.
        ASSERT_EQ(::lstat(QFile::encodeName(pfad() + ".bak").constData(), &sicherung), 0);
        EXPECT_EQ(dateiBytes(pfad() + ".bak"), QByteArray("alt\r\n"));
        // Only the permission bits are compared; the file type bits are masked off.
        EXPECT_EQ(sicherung.st_mode & 07777, 0600u);
        EXPECT_EQ(sicherung.st_uid, vorher.st_uid);
        // True when the backup is a different file from the old one, which must match kopie for
        // the case.
        EXPECT_EQ(sicherung.st_dev != vorher.st_dev || sicherung.st_ino != vorher.st_ino, fall.kopie);
        if (!fall.zweiterName.isEmpty()) {
            // A change made through the other name leaves the backup as it was.
            bytesSchreiben(fall.zweiterName, "geändert\r\n");
            EXPECT_EQ(dateiBytes(pfad() + ".bak"), QByteArray("alt\r\n"));
            QFile::remove(fall.zweiterName);
        }
        // Only the file and its backup are left; a dangling or temporary name would be listed too.
        EXPECT_EQ(namen(), "Test.kmr Test.kmr.bak");
        struct stat datei {};
        // stat follows the link, so in the link case this checks the saved file on the other disk.
        ASSERT_EQ(::stat(QFile::encodeName(pfad()).constData(), &datei), 0);
        EXPECT_EQ(datei.st_mode & 07777, 0600u);
        EXPECT_TRUE(ziel.fehler.isEmpty());
    }
}

// Where the file and its backup's name lead to one file, a backup made of it would put the old
// bytes back over the saved ones: the file takes what was saved, no backup is made, and no other
// name is left in the folder.
TEST_F(KonfigurationDatei, DateiDieIhreEigeneSicherungIst)
{
    TestZiel ziel;
    QString neu;
    ASSERT_TRUE(KonfigurationsText(ziel, neu));
    const QByteArray datei = QFile::encodeName(pfad()), sicherung = QFile::encodeName(pfad() + ".bak");
    const struct {
        const char* name;
        QByteArray alt;                 // the name the old bytes are written under
        std::function<int()> verbinden; // makes the other name
    } fälle[] = {{"VerknüpfungAufDieSicherung", sicherung, [&] { return ::symlink("Test.kmr.bak", datei.constData()); }},
                 {"HarteVerknüpfung", datei, [&] { return ::link(datei.constData(), sicherung.constData()); }}};
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.name);
        QFile::remove(pfad());
        QFile::remove(pfad() + ".bak");
        bytesSchreiben(QFile::decodeName(fall.alt), "alt\r\n");
        // Both calls return 0 on success.
        ASSERT_EQ(fall.verbinden(), 0);
        EXPECT_EQ(neuSpeichern(), QStringLiteral("gespeichert"));
        EXPECT_EQ(dateiBytes(pfad()), neu.toUtf8());
        // Both names remain, and nothing else is left in the folder.
        EXPECT_EQ(namen(), "Test.kmr Test.kmr.bak");
    }
}

// A save cut off while it writes (here by the signal a size limit sends, which the program
// otherwise ignores) leaves beside the user's file only what was there: the old file's second
// name is made only once the new file is whole, and a copy gets its name only once it is.
TEST_F(KonfigurationDatei, AbgebrochenesSpeichernLässtNurWasDaWar)
{
    TestZiel ziel;
    QString text;
    ASSERT_TRUE(KonfigurationsText(ziel, text));
    const QByteArray neu = text.toUtf8();
    ASSERT_GT(neu.size(), 200);
    const QString anderswo = ordner.filePath(QStringLiteral("anderswo"));
    ASSERT_TRUE(QDir().mkpath(anderswo));
    const struct {
        const char* name;
        QByteArray alt;
        rlim_t grenze;
        // With a second name the old file's backup must be a copy, which the size limit can cut
        // off.
        bool zweiterName; // the old file has another name, so its backup is a copy
    } fälle[] = {{"BeimSchreiben", "alt\r\n", 200, false},
                 {"BeimKopieren", QByteArray(5000, 'a'), static_cast<rlim_t>(neu.size()) + 100, true}};
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.name);
        bytesSchreiben(pfad(), fall.alt);
        bytesSchreiben(pfad() + ".bak", "älter\r\n");
        if (fall.zweiterName) {
            // The extra name lies outside the folder, so namen() does not list it.
            ASSERT_EQ(::link(QFile::encodeName(pfad()).constData(), QFile::encodeName(anderswo + "/Y.kmr").constData()), 0);
        }
        const TestHilfe::BenutzerLauf lauf = TestHilfe::imKind(
            [&fall] {
                ::signal(SIGXFSZ, SIG_DFL);
                rlimit grenze{};
                ::getrlimit(RLIMIT_FSIZE, &grenze);
                // Only the soft limit changes, and the hard limit stays; false is returned when
                // the limit cannot be set.
                grenze.rlim_cur = fall.grenze;
                return ::setrlimit(RLIMIT_FSIZE, &grenze) == 0;
            },
            [&] { return KonfigurationsDateiSpeichern(ziel) ? QStringLiteral("gespeichert") : ziel.fehler.join(u'|'); });
        // The child must have ended by that signal, which proves the save was cut off mid-write
        // and did not finish or fail on its own.
        ASSERT_TRUE(lauf.ausgang == TestHilfe::Ausgang::Gescheitert && lauf.befund.startsWith(QStringLiteral("the child ended by signal %1 ").arg(SIGXFSZ)))
            << "nicht beim Schreiben abgebrochen: " << lauf.text.toStdString() << lauf.befund.toStdString();
        // File and earlier backup are exactly as before the cut.
        EXPECT_EQ(dateiBytes(pfad()), fall.alt);
        EXPECT_EQ(dateiBytes(pfad() + ".bak"), QByteArray("älter\r\n"));
        EXPECT_EQ(namen(), "Test.kmr Test.kmr.bak");
        // Harmless when no second name was made.
        QFile::remove(anderswo + "/Y.kmr");
    }
}

TEST_F(KonfigurationDatei, FehlertextNenntGrundUndAuswegNurBeimSchreiben)
{
    // A save that stopped before writing (an element lacks a member) keeps the message alone.
    EXPECT_EQ(SpeicherFehlerText(QStringLiteral("Bremsweg.kmr"), QString()),
              QStringLiteral("Die Datei Bremsweg.kmr konnte nicht gespeichert werden."));
    const QStringList zeilen =
        SpeicherFehlerText(QStringLiteral("Bremsweg.kmr"), QStringLiteral("Auf dem Datenträger ist kein Platz mehr frei."))
            .split(u'\n');
    // With a reason, the text has three lines: the message, the reason and the way out.
    ASSERT_EQ(zeilen.size(), 3);
    EXPECT_EQ(zeilen[0], QStringLiteral("Die Datei Bremsweg.kmr konnte nicht gespeichert werden."));
    EXPECT_EQ(zeilen[1], QStringLiteral("Auf dem Datenträger ist kein Platz mehr frei."));
    EXPECT_TRUE(zeilen[2].startsWith(QStringLiteral("Mit \"Datei speichern unter...\"")));
}

TEST_F(KonfigurationDatei, PunktImNamenBleibtErhalten)
{
    // Only the file name of the given path is used; the folder stays the temporary one, so the
    // file must appear there with its inner dot kept.
    mDefinitionen::AktuelleDatei = dateiNamen(QStringLiteral("/x/X.neu.kmr")).datei;
    TestZiel ziel;
    ASSERT_TRUE(KonfigurationsDateiSpeichern(ziel));
    EXPECT_TRUE(QFile::exists(ordner.filePath(QStringLiteral("X.neu.kmr"))));
    // The file saved under that name opens again without uninterpreted lines.
    EXPECT_EQ(KonfigurationsDateiÖffnen(ziel), QStringLiteral("0"));
}

TEST_F(KonfigurationDatei, SchrittweitenUndWahrheitswerteÜberstehenDenKreislauf)
{
    TestZiel ziel;
    // Area 0 is the user area. Each elementSetzen call goes with the element created just before
    // it, as the values read back show.
    ziel.elementErzeugen(QStringLiteral("Eingabe"), 0);
    ziel.elementSetzen(QStringLiteral("Intervall"), {0.05});
    ziel.elementErzeugen(QStringLiteral("Eingabe"), 0);
    ziel.elementSetzen(QStringLiteral("Multiplikator"), {1.2});
    ziel.elementErzeugen(QStringLiteral("Modell"), 0);
    ziel.elementSetzen(QStringLiteral("BaumZeigen"), {true});
    ziel.elementErzeugen(QStringLiteral("Pfeil"), 0);
    ziel.elementSetzen(QStringLiteral("Beschriftung"), {QStringLiteral("@")});
    ASSERT_TRUE(KonfigurationsDateiSpeichern(ziel));

    TestZiel zurück;
    EXPECT_EQ(KonfigurationsDateiÖffnen(zurück), QStringLiteral("0"));
    ASSERT_EQ(zurück.elemente.size(), 4);
    EXPECT_EQ(zurück.elemente[0].werte["Intervall"], QVariant(0.05));
    // A member left unset comes back as its default: 1.0 for the multiplier and 0.0 for the
    // interval below.
    EXPECT_EQ(zurück.elemente[0].werte["Multiplikator"], QVariant(1.0));
    EXPECT_EQ(zurück.elemente[1].werte["Intervall"], QVariant(0.0));
    EXPECT_EQ(zurück.elemente[1].werte["Multiplikator"], QVariant(1.2));
    EXPECT_EQ(zurück.elemente[2].werte["BaumZeigen"], QVariant(true));
    // The label "@" is kept as it is.
    EXPECT_EQ(zurück.elemente[3].werte["Beschriftung"], QVariant("@"));
}

TEST_F(KonfigurationDatei, AlteDateiInWindows1252)
{
    // These bytes are not valid UTF-8, so the reader must fall back to the legacy single-byte
    // encoding named in the test.
    bytesSchreiben(pfad(), QByteArray("Schriftart = Gr\xF6\xDF" "e\r\n(Objekt)\r\nName = \x80uro\r\n"));
    TestZiel ziel;
    EXPECT_EQ(KonfigurationsDateiÖffnen(ziel), QStringLiteral("0"));
    EXPECT_EQ(ziel.allgemein[Allgemein::Schriftart], QVariant(QStringLiteral("Größe")));
    // A "Name" key in an object record fills the object's name field.
    EXPECT_EQ(ziel.objekte[0].felder[ObjektFeld::Name], QVariant(QStringLiteral("€uro")));
}

TEST_F(KonfigurationDatei, UnsinnigeUndLangeDateienWerdenGelesen)
{
    // Extreme numbers, values of the wrong kind and bare record marks, followed by a large number
    // of junk lines.
    QByteArray bytes = "Rand = 1E308\r\nSchriftgröße = -1E308\r\n[Diagramm]\r\nMaßstabX = 0\r\n"
                       "SkalenteilY = -1\r\nDatenreihe = 1E99;1E999;;;\r\n(\r\n*\r\n|\r\n%\r\n"
                       "(Objekt)\r\nFarbe = 1E300;-1E300;x\r\n<v> = 1E999;0;0;;;\r\n";
    for (int i = 0; i < 100000; ++i)
        bytes += "Zeile ohne Sinn\r\n";
    bytesSchreiben(pfad(), bytes);
    TestZiel ziel;
    // The individual value too large for a double is reported too, and so are the numbers
    // beyond the 16-bit font size and colour.
    EXPECT_EQ(KonfigurationsDateiÖffnen(ziel), QStringLiteral("100007"));
    EXPECT_TRUE(FehlerErgebnis().startsWith(
        QStringLiteral("(2/100013) Schriftgröße = -1E308\n(7/100013) (\n(8/100013) *\n")));
    EXPECT_TRUE(FehlerErgebnis().contains(QStringLiteral("\n(12/100013) Farbe = 1E300;-1E300;x\n")));
    EXPECT_TRUE(FehlerErgebnis().contains(QStringLiteral("\n(13/100013) <v> = 1E999;0;0;;;\n")));
    ASSERT_EQ(ziel.elemente.size(), 1);
    EXPECT_TRUE(ziel.elemente[0].werte.isEmpty());
    EXPECT_TRUE(ziel.elemente[0].datenreihen.isEmpty());
    // 1E308 still fits in a double and is kept.
    EXPECT_EQ(ziel.allgemein[Allgemein::Rand], QVariant(1e308));
    // The oversized individual value is not stored.
    EXPECT_TRUE(ziel.objekte[0].individuell.isEmpty());
}

TEST_F(KonfigurationDatei, BeispielkonfigurationWirdVollständigGelesen)
{
    // KINEMORA_BEISPIELE is a build-time definition giving the folder of the shipped examples.
    mDefinitionen::AktuellerOrdner = QStringLiteral(KINEMORA_BEISPIELE);
    mDefinitionen::AktuelleDatei = QStringLiteral("Bremsweg.kmr");
    TestZiel ziel;
    EXPECT_EQ(KonfigurationsDateiÖffnen(ziel), QStringLiteral("0")) << FehlerErgebnis().toStdString();
    EXPECT_EQ(ziel.objekte.size(), 1);
    EXPECT_FALSE(ziel.modelle.isEmpty());

    // Saved elsewhere and read again it gives the same file.
    mDefinitionen::AktuellerOrdner = ordner.path();
    // The example is saved into the temporary folder, leaving the shipped file untouched.
    ASSERT_TRUE(KonfigurationsDateiSpeichern(ziel));
    const QByteArray erstes = dateiBytes(pfad());
    QString ergebnis;
    // A second open and save must give the bytes of the first save.
    EXPECT_EQ(öffnenUndSpeichern(&ergebnis), erstes);
    EXPECT_EQ(ergebnis, QStringLiteral("0"));
}

// A key read without its leading blank may begin with a mark of another line kind; saved as it
// was read, it would be a record or comment line on the next opening and be gone after the
// second save.
TEST_F(KonfigurationDatei, SchlüsselMitZeilenmarkeBleibtEineSchlüsselzeile)
{
    // Each key line starts with a blank; after it comes a mark that, at the start of a line, would
    // open a comment, a model, a drawing, a variant, an element, a table or an object.
    bytesSchreiben(pfad(), "*M*\r\n 'a = 1\r\n *b = 2\r\n |c = 3\r\n #d = 4\r\n [e = 5\r\n %f = 6\r\n"
                           "|Z|\r\n 'g = 7\r\n 'h = @\r\n (i = 8\r\n%T%\r\n {j = 9\r\n");
    QString ergebnis;
    const QByteArray erstes = öffnenUndSpeichern(&ergebnis);
    EXPECT_EQ(ergebnis, QStringLiteral("0")) << FehlerErgebnis().toStdString();
    // The second cycle must match the first, so no key line turns into another line kind.
    EXPECT_EQ(öffnenUndSpeichern(&ergebnis), erstes);
    EXPECT_EQ(ergebnis, QStringLiteral("0")) << FehlerErgebnis().toStdString();

    TestZiel ziel;
    EXPECT_EQ(KonfigurationsDateiÖffnen(ziel), QStringLiteral("0"));
    // Key and value are joined by '=' without blanks, so the check sees the key exactly as stored,
    // mark included.
    const auto schlüssel = [](const QList<BlockZeile>& zeilen) {
        QStringList s;
        for (const BlockZeile& z : zeilen)
            s << z.schlüssel + u'=' + z.wert;
        return s;
    };
    // All six keys stay in model M, each with its mark kept.
    EXPECT_EQ(schlüssel(ziel.modelle), (QStringList{"'a=1", "*b=2", "|c=3", "#d=4", "[e=5", "%f=6"}));
    EXPECT_EQ(schlüssel(ziel.zeichnungen), (QStringList{"'g=7", "'h=@", "(i=8"}));
    // The table T takes the last key, whose mark is an opening brace.
    EXPECT_EQ(schlüssel(ziel.tabellen), (QStringList{"{j=9"}));
}
