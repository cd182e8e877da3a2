/*
 * Tests the start-up module: the path splitters, how the command line is answered, starting with
 * no file, with a missing or unreadable file, or with the file the words name, the message for
 * uninterpreted lines, and the splash progress bar. The StartTest fixture resets the start and
 * definitions state before and after each test. It sets the error wait to zero and routes the main
 * window's hints and errors into two lists, so tests can check them without dialogs. The
 * parameterized suites take their cases from tables whose name field names each generated test.
 */
#include "platform/Programmstart.h"
#include "run/mAblaufsteuerung.h"
#include "stores/mDefinitionen.h"
#include "workbench/fAnwendung.h"
#include "workbench/fSplash.h"
#include "workbench/mStart.h"

#include "tests/Fallnamen.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <vector>

#include <unistd.h>

using namespace Applikation;

// One input goes through all three splitters. Only the last dot separates the ending, so
// "Bremsweg.neu.kmr" keeps "Bremsweg.neu" as its name. Blanks around the folder and the name are
// trimmed. Where the path has no ending or a different one ("Test.txt"), the given default "kmr"
// comes back; a bare trailing dot gives an empty ending. In "a -- b.kmr --version" the text after
// the last dot is not taken as an ending, and the whole string stays the name.
TEST(mStart, Pfade)
{
    struct Fall {
        const char* pfad;
        const char* ordner;
        const char* name;
        const char* endung;
    };
    const Fall fälle[] = {
        {"C:\\Daten\\Bremsweg.kmr", "C:\\Daten", "Bremsweg", "kmr"},
        {"\"C:\\Daten\\Bremsweg.kmr\"", "C:\\Daten", "Bremsweg", "kmr"},
        {"C:\\Daten\\Test.txt", "C:\\Daten", "Test", "kmr"},
        {"C:\\Daten\\Bremsweg.neu.kmr", "C:\\Daten", "Bremsweg.neu", "kmr"},
        {"/home/lena/Kurve.kmr", "/home/lena", "Kurve", "kmr"},
        {"Kurve.kmr", "", "Kurve", "kmr"},
        {"C:\\Daten\\Ohne", "C:\\Daten", "Ohne", "kmr"},
        {"C:\\Daten\\Punkt.", "C:\\Daten", "Punkt", ""},
        {" C:\\Ordner mit Blank \\ Name .kmr", "C:\\Ordner mit Blank", "Name", "kmr"},
        {"C:\\Daten\\Bremsweg.kmr ", "C:\\Daten", "Bremsweg", "kmr"},
        {"a -- b.kmr --version", "", "a -- b.kmr --version", "kmr"},
        {"", "", "", ""},
    };
    for (const Fall& f : fälle) {
        QString pfad = QString::fromUtf8(f.pfad);
        // Streaming f.pfad names the failing input in the gtest output.
        EXPECT_EQ(mStart::PfadDateiname(pfad), QString::fromUtf8(f.name)) << f.pfad;
        EXPECT_EQ(mStart::PfadOrdner(pfad), QString::fromUtf8(f.ordner)) << f.pfad;
        EXPECT_EQ(mStart::PfadEndung(pfad, QStringLiteral("kmr")), QString::fromUtf8(f.endung)) << f.pfad;
    }
    // The leading quote is taken off the caller's text.
    QString zitiert = QStringLiteral("\"C:\\A\\B.kmr\"");
    // The return value is ignored and only the change to the caller's string is checked; the
    // closing quote stays in place.
    mStart::PfadOrdner(zitiert);
    EXPECT_EQ(zitiert, QStringLiteral("C:\\A\\B.kmr\""));
}

// The command line's words after the program's name: what is answered, and which words form
// the file name.
struct BefehlszeilenFall {
    const char* name;
    std::vector<const char*> wörter;
    // Selects which group of checks the switch below applies to a case.
    enum { Start, Hilfe, Version, Unbekannt } antwort;
    const char* wort; // Start: the file name; Unbekannt: the word named
};

// Lets gtest print the case name instead of the raw struct bytes when a parameter fails.
void PrintTo(const BefehlszeilenFall& f, std::ostream* o) { *o << f.name; }

class BefehlszeilenTest : public ::testing::TestWithParam<BefehlszeilenFall> {};

TEST_P(BefehlszeilenTest, Antwort)
{
    const BefehlszeilenFall& f = GetParam();
    // The program name comes first, as in argv, so BefehlszeileBeantworten sees the list exactly
    // as the program receives it.
    QStringList argumente{QStringLiteral("kinemora")};
    for (const char* w : f.wörter)
        argumente.append(QString::fromUtf8(w));
    const mStart::Befehlszeilenantwort a = mStart::BefehlszeileBeantworten(argumente);
    // Help and Version cases carry nullptr, which becomes an empty string here.
    const QString wort = QString::fromUtf8(f.wort ? f.wort : "");
    switch (f.antwort) {
    case BefehlszeilenFall::Start:
        // A normal start has no text to print and exit code 0, and Befehlszeile holds the
        // file-name words joined with blanks.
        EXPECT_EQ(a.text, QString());
        EXPECT_EQ(a.exitCode, 0);
        EXPECT_EQ(a.Befehlszeile, wort);
        break;
    case BefehlszeilenFall::Hilfe:
        // Only the first usage line is fixed, so the rest of the help text may change without
        // breaking the test.
        EXPECT_TRUE(a.text.startsWith(QStringLiteral("Aufruf: kinemora [--] [Datei.kmr]\n"))) << a.text.toStdString();
        EXPECT_EQ(a.exitCode, 0);
        break;
    case BefehlszeilenFall::Version:
        // The expected text is built from Versionsnummer, so no version number is fixed in the
        // test.
        EXPECT_EQ(a.text, QStringLiteral("kinemora ") + Plattform::Programmstart::Versionsnummer());
        EXPECT_EQ(a.exitCode, 0);
        break;
    case BefehlszeilenFall::Unbekannt:
        // The message quotes the offending word and is followed by the usage line; exit code 2
        // marks a usage error.
        EXPECT_TRUE(a.text.startsWith(QStringLiteral("Unbekannte Option \"%1\".\nAufruf: kinemora").arg(wort)))
            << a.text.toStdString();
        EXPECT_EQ(a.exitCode, 2);
        break;
    }
}

// The first "--" ends the options, and every later word, further "--" included, joins the name.
// Once a plain word has started the name, later dash words join it, but --help or --version still
// win until a "--" appears ("Mein - Kopie.kmr --help" gives help). Of several options, the first
// decides: --version before --help gives the version, --foo before --help is an error. A lone "-"
// and toolkit options such as -platform are unknown. A single word containing blanks stays one
// word, and "--" alone gives an empty name.
INSTANTIATE_TEST_SUITE_P(
    Faelle, BefehlszeilenTest,
    ::testing::Values(
        BefehlszeilenFall{"Leer", {}, BefehlszeilenFall::Start, ""},
        BefehlszeilenFall{"Datei", {"Bremsweg.kmr"}, BefehlszeilenFall::Start, "Bremsweg.kmr"},
        BefehlszeilenFall{"NameAusWoertern", {"Mein", "Modell", "-", "Kopie.kmr"}, BefehlszeilenFall::Start,
                          "Mein Modell - Kopie.kmr"},
        BefehlszeilenFall{"StrichwoerterNachDemNamen", {"a", "-b", "--c"}, BefehlszeilenFall::Start, "a -b --c"},
        BefehlszeilenFall{"EinWortMitBlanks", {"Mein --help Modell.kmr"}, BefehlszeilenFall::Start,
                          "Mein --help Modell.kmr"},
        BefehlszeilenFall{"DoppelstrichVorStrichname", {"--", "-name.kmr"}, BefehlszeilenFall::Start, "-name.kmr"},
        BefehlszeilenFall{"DoppelstrichVorVersion", {"--", "--version"}, BefehlszeilenFall::Start, "--version"},
        BefehlszeilenFall{"DoppelstrichVorHilfe", {"--", "-h", "x"}, BefehlszeilenFall::Start, "-h x"},
        BefehlszeilenFall{"ZweiterDoppelstrichGehoertZumNamen", {"--", "--"}, BefehlszeilenFall::Start, "--"},
        BefehlszeilenFall{"DoppelstrichNachDemNamen", {"Mein", "--", "-h"}, BefehlszeilenFall::Start, "Mein -- -h"},
        BefehlszeilenFall{"DoppelstrichImNamen", {"a", "--", "b.kmr"}, BefehlszeilenFall::Start, "a -- b.kmr"},
        BefehlszeilenFall{"DoppelstrichAmEndeDesNamens", {"a", "--"}, BefehlszeilenFall::Start, "a --"},
        BefehlszeilenFall{"ZweiDoppelstricheImNamen", {"a", "--", "--", "--version"}, BefehlszeilenFall::Start,
                          "a -- -- --version"},
        BefehlszeilenFall{"NurDoppelstrich", {"--"}, BefehlszeilenFall::Start, ""},
        BefehlszeilenFall{"Hilfe", {"--help"}, BefehlszeilenFall::Hilfe, nullptr},
        BefehlszeilenFall{"HilfeKurz", {"-h"}, BefehlszeilenFall::Hilfe, nullptr},
        BefehlszeilenFall{"HilfeNachDemNamen", {"Mein", "-", "Kopie.kmr", "--help"}, BefehlszeilenFall::Hilfe, nullptr},
        BefehlszeilenFall{"HilfeVorDoppelstrich", {"-h", "--", "x"}, BefehlszeilenFall::Hilfe, nullptr},
        BefehlszeilenFall{"HilfeVorUnbekannter", {"--help", "--foo"}, BefehlszeilenFall::Hilfe, nullptr},
        BefehlszeilenFall{"Version", {"--version"}, BefehlszeilenFall::Version, nullptr},
        BefehlszeilenFall{"VersionNachDemNamen", {"Mein", "Modell.kmr", "--version"}, BefehlszeilenFall::Version,
                          nullptr},
        BefehlszeilenFall{"VersionVorHilfe", {"--version", "--help"}, BefehlszeilenFall::Version, nullptr},
        BefehlszeilenFall{"UnbekannteOption", {"--foo"}, BefehlszeilenFall::Unbekannt, "--foo"},
        BefehlszeilenFall{"StrichAllein", {"-"}, BefehlszeilenFall::Unbekannt, "-"},
        BefehlszeilenFall{"UnbekannteVorDemNamen", {"-v", "Bremsweg.kmr"}, BefehlszeilenFall::Unbekannt, "-v"},
        BefehlszeilenFall{"UnbekannteVorHilfe", {"--foo", "--help"}, BefehlszeilenFall::Unbekannt, "--foo"},
        BefehlszeilenFall{"OptionDesToolkits", {"-platform", "offscreen"}, BefehlszeilenFall::Unbekannt,
                          "-platform"}),
    Fallnamen::NachName());

class StartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mStart::zurücksetzen();
        mDefinitionen::zurücksetzen();
        // Zero wait after a start error keeps the failing-start tests from pausing.
        mStart::zustand.FehlerWartezeitMs = 0;
        // Taken after the reset, so the pointer refers to the window as it is set up for this
        // test.
        fenster = &mStart::Hauptfenster();
        // Hints and errors are collected here instead of being shown, so tests can check that none
        // occurred.
        fenster->HinweisZeigen = [this](const QString& t) { hinweise << t; };
        fenster->FehlerZeigen = [this](const QString& t) { fehler << t; };
    }
    // Resets again and deletes the recording file so the next test starts with no leftover window
    // state or file.
    void TearDown() override
    {
        mStart::zurücksetzen();
        mAblaufsteuerung::AufzeichnungsDateiLöschen();
    }

    fAnwendung* fenster = nullptr;
    QStringList hinweise, fehler;
};

// With an empty command line the window opens untitled and with no elements. The frame timer is
// set to 40 ms but not running, colour scheme 4 and font size 8 are checked, and the current
// folder is Komponenten under the program folder.
TEST_F(StartTest, OhneBefehlszeileLeerUndUnbenannt)
{
    mStart::ProgrammStarten(QString());
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_FALSE(mStart::Splash().isVisible());
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Kinemora - <unbenannt>"));
    // The version line on the splash is a fixed string with two blanks before "DR".
    EXPECT_EQ(mStart::Splash().Zusatz->text(), QStringLiteral("Version 2.0.0  DR"));
    EXPECT_EQ(fenster->Anzahl(QStringLiteral("Element")), 0);
    EXPECT_EQ(fenster->Zeitgeber().interval(), 40);
    EXPECT_FALSE(fenster->Zeitgeber().isActive());
    EXPECT_TRUE(fenster->Menüeintrag(QStringLiteral("MenüFarbschema4"))->isChecked());
    EXPECT_TRUE(fenster->Menüeintrag(QStringLiteral("MenüSchriftGrößeZahl8"))->isChecked());
    EXPECT_TRUE(fenster->SchriftenGeladen());
    EXPECT_EQ(mDefinitionen::AktuellerOrdner, fAnwendung::ProgrammOrdner() + QStringLiteral("/Komponenten"));
    EXPECT_TRUE(hinweise.isEmpty());
}

// A missing file does not stop the start: the error shows in red on the splash status line, and
// the window opens empty and untitled.
TEST_F(StartTest, FehlendeDateiMeldetFehlerUndStartetLeer)
{
    mStart::ProgrammStarten(QStringLiteral("/gibt/es/nicht/Bremsweg.kmr"));
    const QLabel* anzeige = mStart::Splash().Anzeige;
    EXPECT_EQ(anzeige->text(), QStringLiteral("Fehler: Fehler beim Starten der Anwendung\n"
                                              "Die Datei '/gibt/es/nicht/Bremsweg.kmr' wurde nicht gefunden."));
    EXPECT_EQ(anzeige->palette().color(QPalette::WindowText), QColor(200, 0, 0));
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(fenster->Anzahl(QStringLiteral("Element")), 0);
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Kinemora - <unbenannt>"));
    // A later status text does not turn the line black again.
    mStart::StartMeldungAktualisieren(QStringLiteral("weiter"));
    EXPECT_EQ(anzeige->palette().color(QPalette::WindowText), QColor(200, 0, 0));
}

// A file named on the command line that does not open: the start error names it and says why.
struct StartDateiFall {
    const char* name;
    // Chooses what is created at the path before the start: nothing, a folder, a text file, or a
    // text file with every permission removed.
    enum { Nichts, Ordner, Text, Gesperrt } anlegen;
    const char* datei;
    const char* grund; // %1: the temporary folder
};

using Fallnamen::PrintTo;

// Reuses StartTest's reset and message capture for each parameter case.
class StartDateiTest : public StartTest, public ::testing::WithParamInterface<StartDateiFall> {};

TEST_P(StartDateiTest, MeldungNenntDateiUndGrund)
{
    const StartDateiFall& f = GetParam();
    // Root opens any file, whatever its permissions say.
    if (f.anlegen == StartDateiFall::Gesperrt && ::geteuid() == 0)
        GTEST_SKIP() << "als root ist jede Datei lesbar";
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // The path lies inside the temporary folder, which QTemporaryDir deletes when the test ends.
    const QString pfad = ordner.filePath(QString::fromUtf8(f.datei));
    if (f.anlegen == StartDateiFall::Ordner) {
        ASSERT_TRUE(QDir().mkdir(pfad));
    }
    if (f.anlegen == StartDateiFall::Text || f.anlegen == StartDateiFall::Gesperrt) {
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        // Text and Gesperrt get the same content, so in the Gesperrt case only the missing
        // permissions account for the different message.
        datei.write("[Allgemein]\r\n");
        datei.close();
        if (f.anlegen == StartDateiFall::Gesperrt) {
            // An empty permission set clears every bit, so reading fails for any user but root,
            // who is skipped above.
            ASSERT_TRUE(datei.setPermissions({}));
        }
    }
    mStart::ProgrammStarten(pfad);
    const QLabel* anzeige = mStart::Splash().Anzeige;
    // The %1 in the reason is replaced by the temporary folder, because the message quotes the
    // full path.
    EXPECT_EQ(anzeige->text(), QStringLiteral("Fehler: Fehler beim Starten der Anwendung\n")
                                   + QString::fromUtf8(f.grund).arg(ordner.path()));
    // The status line holds every line of it.
    EXPECT_GE(anzeige->height(), anzeige->heightForWidth(anzeige->width()));
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(fenster->Anzahl(QStringLiteral("Element")), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, StartDateiTest,
    ::testing::Values(
        StartDateiFall{"Fehlt", StartDateiFall::Nichts, "fehlt.kmr", "Die Datei '%1/fehlt.kmr' wurde nicht gefunden."},
        StartDateiFall{"Ordner", StartDateiFall::Ordner, "Ordner.kmr", "'%1/Ordner.kmr' ist keine Datei."},
        StartDateiFall{"Gesperrt", StartDateiFall::Gesperrt, "gesperrt.kmr",
                       "Die Datei '%1/gesperrt.kmr' kann nicht geöffnet werden."},
        StartDateiFall{"KeineKonfiguration", StartDateiFall::Text, "notiz.txt",
                       "Die Datei '%1/notiz.txt' ist keine Konfiguration (*.kmr)."}),
    Fallnamen::NachName());

// `Main` opens the file the words name, in the current folder: the words joined with blanks,
// without the "--" that ends the options, with the ending ".kmr" where they give none.
struct MainFall {
    const char* name;
    std::vector<const char*> wörter;
    const char* datei;
};

void PrintTo(const MainFall& f, std::ostream* o) { *o << f.name; }

// Changes the current folder in the test body, so it must restore it afterwards.
class MainTest : public StartTest, public ::testing::WithParamInterface<MainFall> {
protected:
    // Restores the folder before the base TearDown, so later tests do not run inside the deleted
    // temporary folder.
    void TearDown() override
    {
        QDir::setCurrent(vorher);
        StartTest::TearDown();
    }
    // Captured when the fixture is built, which is before the test body calls setCurrent.
    const QString vorher = QDir::currentPath();
};

TEST_P(MainTest, OeffnetDieGenannteDatei)
{
    const MainFall& f = GetParam();
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString datei = QString::fromUtf8(f.datei);
    QFile konfiguration(ordner.filePath(datei));
    ASSERT_TRUE(konfiguration.open(QIODevice::WriteOnly));
    // Zeitfaktor = 3 is checked afterwards to prove the file was actually read, not only named.
    konfiguration.write("'KINEMORA\r\n'ALLGEMEIN\r\nZeitfaktor = 3\r\n");
    konfiguration.close();
    // The words name the file relative to the current folder, so it must be the temporary folder.
    ASSERT_TRUE(QDir::setCurrent(ordner.path()));
    QStringList argumente{QStringLiteral("kinemora")};
    for (const char* w : f.wörter)
        argumente.append(QString::fromUtf8(w));
    mStart::Main(argumente);
    // The name is kept as given, relative and without a folder.
    EXPECT_EQ(mDefinitionen::AktuelleDatei, datei);
    EXPECT_EQ(mDefinitionen::Zeitfaktor, 3.0);
    EXPECT_EQ(mStart::Splash().Anzeige->text(), QStringLiteral("Startvorgang abgeschlossen"));
    // On failure, the collected error texts are printed.
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, MainTest,
    ::testing::Values(MainFall{"NameAusWoertern", {"Mein", "Modell", "-", "Kopie.kmr"}, "Mein Modell - Kopie.kmr"},
                      MainFall{"NachDoppelstrich", {"--", "-name.kmr"}, "-name.kmr"},
                      MainFall{"VersionNachDoppelstrichImNamen", {"a", "--", "b.kmr", "--version"},
                               "a -- b.kmr --version.kmr"}),
    Fallnamen::NachName());

TEST_F(StartTest, NichtInterpretierteZeilen)
{
    // Set directly, because the message names the current file.
    mDefinitionen::AktuelleDatei = QStringLiteral("Test.kmr");
    // A count of 1 takes the singular "Zeile"; 3 takes "Zeilen". An empty line list adds nothing
    // between the header and the closing sentence.
    EXPECT_EQ(fAnwendung::NichtInterpretiertText(1, QStringLiteral("xyz\n")),
              QStringLiteral("Beim Öffnen der Datei 'Test.kmr' konnte 1 Zeile nicht interpretiert werden:\nxyz\nDie Anwendung wird fortgesetzt."));
    EXPECT_EQ(fAnwendung::NichtInterpretiertText(3, QString()),
              QStringLiteral("Beim Öffnen der Datei 'Test.kmr' konnten 3 Zeilen nicht interpretiert werden:\nDie Anwendung wird fortgesetzt."));
}

TEST_F(StartTest, FortschrittsBalken)
{
    fSplash& s = mStart::Splash();
    // The bar stays hidden until the first progress report.
    EXPECT_TRUE(s.Balken->isHidden());
    s.Fortschritt(50);
    EXPECT_FALSE(s.Balken->isHidden());
    EXPECT_EQ(s.Balken->width(), 171); // 2565 twips
    // The width grows in proportion to the percentage: 50 gives 171 pixels, 100 gives 342.
    s.Fortschritt(100);
    EXPECT_EQ(s.Balken->width(), 342);
}
