/*
 * Tests of the recording file that the run control writes and reads. A file is a row of 36-byte
 * records: a head, then per step one record for each quantity of each object, closed by an
 * all-zero end record. The tests build the expected bytes themselves with satz and Bytes and
 * compare them with the file. They also check the write calls per step and counters beyond 16
 * bits. Creating and deleting the file, export and import with rejection of damaged files, and
 * playback onto a scene of another shape are covered too. Write failures from a size limit, a
 * vanished folder or no free file must each give a single message.
 */
#include "Testablauf.h"
#include "tests/AlsBenutzer.h"
#include "tests/Dateibytes.h"
#include "tests/Schreibaufrufe.h"

#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <limits>
#include <vector>

using namespace Testablauf;

namespace {

// Records built independently of the program's own encoding.
void satz(QDataStream& s, qint16 objekt, qint16 größe, double zeit, double x, double y, double z)
{
    // Field order and widths give 2 + 2 + 4 × 8 = 36 bytes per record: object, quantity, time, x,
    // y, z.
    s << objekt << größe << zeit << x << y << z;
}

// QDataStream writes big endian by default; the records here are little endian with 8-byte
// doubles, so both are set for every expected byte string.
struct Bytes {
    QByteArray daten;
    QDataStream s{&daten, QIODevice::WriteOnly};
    Bytes()
    {
        s.setByteOrder(QDataStream::LittleEndian);
        s.setFloatingPointPrecision(QDataStream::DoublePrecision);
    }
};

} // namespace

TEST_F(Ablauf, EinSchrittZweierObjekteErgibtDieBeispielaufzeichnung)
{
    // Objects of 3 and 4 quantities; the no-op Zeitschritt keeps the values set here, so the file
    // must hold the head, 3 + 4 = 7 value records numbered from 1 and the end record, all at time
    // 0: 9 × 36 = 324 bytes.
    szene({3, 4});
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < static_cast<int>(werte[j].size()); ++i)
            werte[j][i] = {j + 0.5, i * 1.25, -1.0 * i};
    mDefinitionen::Iterationsmodus = QStringLiteral("Festintervall");
    mA::AufzeichnungZurücksetzen();
    mA::intern::modellzugang().Zeitschritt = [](int, double) {};
    mA::ZeitschrittBerechnen(false);

    Bytes b;
    // Head: 2 in the object field, 3 in the quantity field, and the total of 9 records in x.
    satz(b.s, 2, 3, 0.0, 9.0, 0.0, 0.0);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < static_cast<int>(werte[j].size()); ++i)
            satz(b.s, qint16(j + 1), qint16(i + 1), 0.0, j + 0.5, i * 1.25, -1.0 * i);
    satz(b.s, 0, 0, 0.0, 0.0, 0.0, 0.0);
    ASSERT_EQ(b.daten.size(), 9 * 36);
    EXPECT_EQ(dateiBytes(mDefinitionen::TempDateiAufzeichnung).toHex(), b.daten.toHex());
    EXPECT_EQ(mA::AnzahlDatensätze, 9);
    EXPECT_EQ(mA::AktuellerDatensatz, 9);
}

TEST_F(Ablauf, JederLiveSchrittErreichtDieDateiInZweiSchreibaufrufen)
{
    // A negative count means there is no write count to read.
    if (schreibaufrufe() < 0)
        GTEST_SKIP() << "Das System zählt die Schreibaufrufe nicht (/proc/self/io fehlt).";
    // Many quantities, so that a write per record shows at once. The file holds the records it
    // always held: the steps one after another, each closed by its end record, and the head.
    szene({20, 20});
    mA::intern::modellzugang().Zeitschritt = [](int, double) {};
    auto werteSetzen = [](int k) {
        for (size_t j = 0; j < werte.size(); ++j)
            for (size_t i = 0; i < werte[j].size(); ++i)
                werte[j][i] = {k + 0.25 * static_cast<double>(j), 1.5 * static_cast<double>(i), -1.0 * k};
    };
    werteSetzen(0);
    // liveLauf(0) records only the step at time 0 with the k = 0 values; zeiten starts with its
    // time.
    liveLauf(0);
    std::vector<double> zeiten{mA::ModellZeit};
    constexpr int schritte = 5;
    const qint64 vorher = schreibaufrufe();
    for (int k = 1; k <= schritte; ++k) {
        werteSetzen(k);
        jetzt += 0.04;
        mA::ZeitschrittBerechnen(false);
        zeiten.push_back(mA::ModellZeit);
    }
    // Each step has 41 records (40 values and the end); one write per record would make 205 calls
    // for five steps, while two per step allow at most 10.
    EXPECT_LE(schreibaufrufe() - vorher, 2 * schritte);

    Bytes b;
    // Head plus six steps of 41 records: 1 + 6 × 41 = 247.
    const int sätze = 1 + (schritte + 1) * 41;
    // The head carries the latest step's time and the record count in x.
    satz(b.s, 2, 20, zeiten.back(), sätze, 0.0, 0.0);
    for (int k = 0; k <= schritte; ++k) {
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 20; ++i)
                satz(b.s, qint16(j + 1), qint16(i + 1), zeiten[k], k + 0.25 * j, 1.5 * i, -1.0 * k);
        satz(b.s, 0, 0, 0.0, 0.0, 0.0, 0.0);
    }
    const QByteArray datei = dateiBytes(mDefinitionen::TempDateiAufzeichnung);
    ASSERT_EQ(datei.size(), sätze * 36);
    // Compared record by record, so a failure names the first wrong record, counted from 1.
    for (int n = 0; n < sätze; ++n)
        ASSERT_EQ(datei.mid(n * 36, 36).toHex(), b.daten.mid(n * 36, 36).toHex()) << "Datensatz " << n + 1;
}

TEST_F(Ablauf, SchrittVorDemErstenZurücksetzenLässtDenKopfFrei)
{
    // A recomputation before any AufzeichnungZurücksetzen still counts 4 records, head included;
    // ZeitInitialisieren in playback must then not load the head's numbers, so x and z keep 3 and
    // 5.
    mDefinitionen::Iterationsmodus = QStringLiteral("Festintervall");
    werte[0][0] = {3, 4, 5};
    mA::ZeitschrittBerechnen(true);
    EXPECT_EQ(mA::AnzahlDatensätze, 4);
    mDefinitionen::AufzeichnungsStatus = 0;
    mA::ZeitInitialisieren();
    EXPECT_EQ(werte[0][0].x, 3.0);
    EXPECT_EQ(werte[0][0].z, 5.0);
}

TEST_F(Ablauf, OhneObjekteWirdNichtsAufgezeichnet)
{
    // With no objects no file is made at all, and playback of that empty run stops at the first
    // tick.
    szene({});
    liveLauf(2);
    EXPECT_FALSE(QFile::exists(mDefinitionen::TempDateiAufzeichnung));
    mDefinitionen::AufzeichnungsStatus = 0;
    mA::ZeitInitialisieren();
    mA::AblaufStarten();
    mA::ZeitschrittBerechnen(false);
    EXPECT_FALSE(mA::Läuft());
}

TEST_F(Ablauf, ZählerLangerLäufeLaufenNichtÜber)
{
    liveLauf(0);
    // A long run: the next step lies beyond record 40000.
    mA::AnzahlDatensätze = mA::AktuellerDatensatz = 40000;
    jetzt += 0.04;
    mA::ZeitschrittBerechnen(false);
    EXPECT_EQ(mA::AnzahlDatensätze, 40003);
    EXPECT_EQ(QFile(mDefinitionen::TempDateiAufzeichnung).size(), 40003 * 36);

    // Playing that step and reading it again starts beyond the 16-bit range.
    mDefinitionen::AufzeichnungsStatus = 0;
    // Back at the start of that step: playing it reports SchrittAnfang 40000 and restores quantity
    // 2's 0.08; a recomputation reads the same step again and ends behind its end record at 40003.
    mA::AktuellerDatensatz = 40000;
    werte[0][1] = {};
    mA::ZeitschrittBerechnen(false);
    EXPECT_EQ(mA::SchrittAnfang, 40000);
    EXPECT_NEAR(werte[0][1].x, 0.08, 1e-12);
    werte[0][1] = {};
    mA::ZeitschrittBerechnen(true);
    EXPECT_NEAR(werte[0][1].x, 0.08, 1e-12);
    EXPECT_EQ(mA::AktuellerDatensatz, 40003);
}

TEST_F(Ablauf, AufzeichnungsDateiAnlegenUndLöschen)
{
    // With no path set, creation makes an empty file named ~rec…; a second call picks a new path,
    // which is removed by hand before the first path is put back for AufzeichnungsDateiLöschen.
    mDefinitionen::TempDateiAufzeichnung.clear();
    mA::AufzeichnungsDateiAnlegen();
    const QString pfad = mDefinitionen::TempDateiAufzeichnung;
    ASSERT_FALSE(pfad.isEmpty());
    EXPECT_TRUE(QFileInfo(pfad).fileName().startsWith(QStringLiteral("~rec")));
    EXPECT_TRUE(QFile::exists(pfad));
    EXPECT_EQ(QFileInfo(pfad).size(), 0);
    mA::AufzeichnungsDateiAnlegen();
    EXPECT_NE(mDefinitionen::TempDateiAufzeichnung, pfad);
    QFile::remove(mDefinitionen::TempDateiAufzeichnung);
    mDefinitionen::TempDateiAufzeichnung = pfad;
    mA::AufzeichnungsDateiLöschen();
    EXPECT_FALSE(QFile::exists(pfad));
}

TEST_F(Ablauf, ExportUndImportGebenDieAufzeichnungUnverändertWieder)
{
    // Three live steps of objects with 2 and 1 quantities; the export must replace the target's
    // old bytes with exactly the recording.
    szene({2, 1});
    liveLauf(3);
    const QByteArray aufgezeichnet = dateiBytes(mDefinitionen::TempDateiAufzeichnung);
    const QString ziel = ordner.filePath(QStringLiteral("Lauf.rec"));
    bytesSchreiben(ziel, "alt");
    mA::Hauptfenster.SpeichernDialog = [&](const mA::Dateidialog& d) {
        EXPECT_EQ(d.Titel, QStringLiteral("Aufzeichnung Speichern"));
        EXPECT_EQ(d.DateiName, QStringLiteral("Aufzeichnung.rec"));
        return ziel;
    };
    mA::AufzeichnungExportieren();
    EXPECT_EQ(dateiBytes(ziel), aufgezeichnet);

    // A new live run, then the import brings the old one back and shows its first step.
    mA::AblaufZurücksetzen();
    mA::AblaufStarten();
    mA::Hauptfenster.ÖffnenDialog = [&](const mA::Dateidialog& d) {
        EXPECT_EQ(d.Titel, QStringLiteral("Diagramm Öffnen"));
        return ziel;
    };
    QString fehler;
    mA::Hauptfenster.FehlerAnzeigen = [&](const QString& t) { fehler = t; };
    // Set to 5 so that showing the imported step at time 0 is visible as 0.
    werte[1][0] = {5, 5, 5};
    mA::AufzeichnungImportieren();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    EXPECT_EQ(dateiBytes(mDefinitionen::TempDateiAufzeichnung), aufgezeichnet);
    EXPECT_EQ(mDefinitionen::AufzeichnungsStatus, 0);
    EXPECT_FALSE(mA::Läuft());
    EXPECT_EQ(mA::ModellZeit, 0.0);
    // Three steps of 0.04 s make the imported maximum 0.12.
    EXPECT_NEAR(mA::MaximaleZeit, 0.12, 1e-12);
    EXPECT_EQ(werte[1][0].x, 0.0);
}

TEST_F(Ablauf, AbgebrochenerDialogSchreibtNichts)
{
    liveLauf(1);
    int fehler = 0;
    // An empty path from a dialog counts as cancelled: no message, the status stays live and the
    // recording is untouched.
    mA::Hauptfenster.FehlerAnzeigen = [&](const QString&) { ++fehler; };
    mA::Hauptfenster.SpeichernDialog = [](const mA::Dateidialog&) { return QString(); };
    mA::Hauptfenster.ÖffnenDialog = [](const mA::Dateidialog&) { return QString(); };
    const QByteArray vorher = dateiBytes(mDefinitionen::TempDateiAufzeichnung);
    mA::AufzeichnungExportieren();
    mA::AufzeichnungImportieren();
    EXPECT_EQ(fehler, 0);
    EXPECT_EQ(mDefinitionen::AufzeichnungsStatus, 1);
    EXPECT_EQ(dateiBytes(mDefinitionen::TempDateiAufzeichnung), vorher);
}

TEST_F(Ablauf, ExportInEinenFehlendenOrdnerMeldetDenFehler)
{
    liveLauf(1);
    // The message and, on its next line, the system's reason.
    EXPECT_EQ(mA::AufzeichnungExportierenNach(ordner.filePath(QStringLiteral("fehlt/a.rec"))),
              QStringLiteral("Die Aufzeichnungsdatei konnte nicht gespeichert werden.\nDen Ordner '%1' gibt es nicht.")
                  .arg(ordner.filePath(QStringLiteral("fehlt"))));
}

TEST_F(Ablauf, BeschädigteAufzeichnungWirdAbgewiesen)
{
    // One object of two quantities and three steps (0, 0.04, 0.08): 1 + 3 × 3 = 10 records.
    szene({2});
    liveLauf(2);
    const QByteArray gut = dateiBytes(mDefinitionen::TempDateiAufzeichnung);
    ASSERT_EQ(gut.size(), 10 * 36);
    const double maxZeit = mA::MaximaleZeit;
    const qint64 anzahl = mA::AnzahlDatensätze;

    // Replaces bytes at a record counted from 1 and a byte offset in it: 0 object, 2 quantity, 4
    // time, 12 x.
    auto geändert = [&](int satzNummer, int offset, const QByteArray& neu) {
        QByteArray d = gut;
        d.replace((satzNummer - 1) * 36 + offset, neu.size(), neu);
        return d;
    };
    auto int16 = [](qint16 w) {
        Bytes b;
        b.s << w;
        return b.daten;
    };
    auto dbl = [](double w) {
        Bytes b;
        b.s << w;
        return b.daten;
    };
    struct Fall {
        const char* name;
        QByteArray daten;
        const char* grund;
    };
    // Each case names a word the message must contain: 10 bytes short breaks the 36-byte multiple;
    // one record short, or a head claiming 99 records, disagrees with the count; a NaN x in record
    // 3 is no number; turning the last end record into object 1, quantity 1 leaves the last step
    // open.
    const Fall fälle[] = {
        {"abgeschnitten", gut.left(gut.size() - 10), "Vielfaches"},
        {"ein Satz fehlt", gut.left(gut.size() - 36), "Datensätze"},
        {"leer", QByteArray(), "Vielfaches"},
        {"nur Kopf", gut.left(36), "Vielfaches"},
        {"falscher Kopf", geändert(1, 12, dbl(99.0)), "Datensätze"},
        {"keine Zahl", geändert(3, 12, dbl(std::numeric_limits<double>::quiet_NaN())), "Zahl"},
        {"offener Schritt", geändert(10, 0, int16(1)) .replace(9 * 36 + 2, 2, int16(1)),
         "nicht abgeschlossen"},
    };
    const QString quelle = ordner.filePath(QStringLiteral("fremd.rec"));
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        bytesSchreiben(quelle, f.daten);
        // Each rejected import must leave the current recording, its status, maximum time and
        // count as they were.
        const QString fehler = mA::AufzeichnungImportierenVon(quelle);
        EXPECT_TRUE(fehler.startsWith(
            QStringLiteral("Die Aufzeichnungsdatei konnte nicht geöffnet werden.")));
        EXPECT_TRUE(fehler.contains(QString::fromUtf8(f.grund))) << fehler.toStdString();
        EXPECT_EQ(dateiBytes(mDefinitionen::TempDateiAufzeichnung), gut);
        EXPECT_EQ(mDefinitionen::AufzeichnungsStatus, 1);
        EXPECT_EQ(mA::MaximaleZeit, maxZeit);
        EXPECT_EQ(mA::AnzahlDatensätze, anzahl);
    }
    // A file that is not there also yields a message.
    EXPECT_FALSE(mA::AufzeichnungImportierenVon(ordner.filePath(QStringLiteral("nichts.rec")))
                     .isEmpty());
}

TEST_F(Ablauf, SchrittMitUnbekannterGrößeÄndertNurDieBekannten)
{
    // The recording was made with more quantities than the scene now has.
    szene({3});
    liveLauf(1);
    szene({2});
    mDefinitionen::AufzeichnungsStatus = 0;
    mA::ZeitAufAnfang();
    mA::ZeitschrittBerechnen(false);
    EXPECT_NEAR(werte[0][1].x, 0.08, 1e-12);
    ASSERT_EQ(werte[0].size(), 2u);
}

TEST_F(Ablauf, AufzeichnungEinerAnderenSzeneSpieltWasPasst)
{
    // Recorded with two objects of three quantities; the open scene has one object of two. The
    // import is taken, and each step sets what the scene has and skips the rest, however odd
    // the numbers a record names.
    szene({3, 3});
    liveLauf(2);
    QByteArray fremd = dateiBytes(mDefinitionen::TempDateiAufzeichnung);
    // Two objects of three quantities over three steps: 1 + 3 × 7 = 22 records.
    ASSERT_EQ(fremd.size(), 22 * 36);
    auto int16 = [](qint16 w) {
        Bytes b;
        b.s << w;
        return b.daten;
    };
    fremd.replace(2 * 36 + 0, 2, int16(-1));    // second value record: object -1
    fremd.replace(3 * 36 + 2, 2, int16(0));     // third: quantity 0
    fremd.replace(4 * 36 + 0, 2, int16(32767)); // fourth: object 32767
    const QString quelle = ordner.filePath(QStringLiteral("andere.rec"));
    bytesSchreiben(quelle, fremd);

    // The scene now has one object of two quantities; the import still succeeds, switches to
    // playback and takes the bytes unchanged.
    szene({2});
    EXPECT_EQ(mA::AufzeichnungImportierenVon(quelle), QString());
    EXPECT_EQ(mDefinitionen::AufzeichnungsStatus, 0);
    EXPECT_EQ(dateiBytes(mDefinitionen::TempDateiAufzeichnung), fremd);
    ASSERT_EQ(werte.size(), 1u);
    ASSERT_EQ(werte[0].size(), 2u);
    // Step 1 at time 0: quantity 1 of object 1 (0), quantity 2's record names object -1.
    EXPECT_EQ(werte[0][0].x, 0.0);
    mA::ZeitschrittBerechnen(false);
    // The changed records all lie in step 1, so the steps at 0.04 and 0.08 set both quantities: x
    // is the time for quantity 1 and twice the time for quantity 2.
    EXPECT_NEAR(werte[0][0].x, 0.04, 1e-12);
    EXPECT_NEAR(werte[0][1].x, 0.08, 1e-12);
    mA::ZeitschrittBerechnen(false);
    EXPECT_NEAR(werte[0][0].x, 0.08, 1e-12);
    EXPECT_NEAR(werte[0][1].x, 0.16, 1e-12);
}

TEST_F(Ablauf, SprungZumAnfangWährendDerWiedergabeStehtAufNull)
{
    // The clock runs on while the jump is made; the model time is exactly 0 all the same, and a
    // jump to the end stands at the end of the recording.
    liveLauf(5);
    mA::WiedergabeStarten();
    ASSERT_EQ(mDefinitionen::AufzeichnungsStatus, 0);
    // Each clock reading adds 0.013 s, so a reading during a jump would move the time off 0.
    mA::Hauptfenster.Uhr = [] { return jetzt += 0.013; };
    mA::ZeitschrittBerechnen(false);
    mA::ZeitAufAnfang();
    EXPECT_EQ(mA::ModellZeit, 0.0);
    EXPECT_NEAR(werte[0][0].x, 0.0, 1e-12);
    mA::ZeitAufEnde();
    EXPECT_EQ(mA::ModellZeit, mA::MaximaleZeit);
    // Playing on after the jump waits for the clock again.
    mA::ZeitAufAnfang();
    mA::ZeitschrittBerechnen(false);
    EXPECT_NEAR(mA::ModellZeit, 0.04, 0.02);
}

TEST_F(Ablauf, VolleDiskBehältDieGanzenSchritteUndMeldetEinmal)
{
    // The same one-step recording as in the first test: 9 records, 324 bytes.
    szene({3, 4});
    mDefinitionen::Iterationsmodus = QStringLiteral("Festintervall");
    mA::AufzeichnungZurücksetzen();
    mA::intern::modellzugang().Zeitschritt = [](int, double) {};
    mA::ZeitschrittBerechnen(false);
    const QString pfad = mDefinitionen::TempDateiAufzeichnung;
    const QByteArray vorher = dateiBytes(pfad);
    ASSERT_EQ(vorher.size(), 9 * 36);
    // Room for part of the next step only: each step of 8 records fails halfway.
    const TestHilfe::BenutzerLauf lauf = TestHilfe::mitDateigrenze(vorher.size() + 100, [] {
        QStringList meldungen;
        mA::Hauptfenster.FehlerAnzeigen = [&](const QString& text) { meldungen << text; };
        for (int k = 0; k < 3; ++k)
            mA::ZeitschrittBerechnen(false);
        return meldungen.join(u'|') + QStringLiteral("#%1").arg(mA::AnzahlDatensätze);
    });
    ASSERT_TRUE(lauf.ausgang == TestHilfe::Ausgang::Gelaufen) << lauf.befund.toStdString();
    // One message for three failing steps, the count still 9, and the file byte for byte as
    // before: no part of a failing step stays.
    EXPECT_EQ(lauf.text, QString::fromUtf8("Die Aufzeichnung konnte nicht weitergeschrieben werden.\n"
                                           "Die Datei würde größer, als das System erlaubt.#9"));
    EXPECT_EQ(dateiBytes(pfad).toHex(), vorher.toHex());
}

// A recording whose file went away with its folder during the run (a cleaner, a pulled stick)
// is told once, with the reason, as a full disk is; the run goes on.
TEST_F(Ablauf, VerschwundeneAufzeichnungMeldetEinmalDenGrund)
{
    szene({3});
    mDefinitionen::Iterationsmodus = QStringLiteral("Festintervall");
    // A folder of its own, so that it can be taken away after the first step.
    const QString weg = ordner.filePath(QStringLiteral("weg"));
    ASSERT_TRUE(QDir().mkpath(weg));
    const QString früher = mDefinitionen::TempDateiAufzeichnung;
    mDefinitionen::TempDateiAufzeichnung = weg + QStringLiteral("/~rec");
    mA::AufzeichnungZurücksetzen();
    mA::intern::modellzugang().Zeitschritt = [](int, double) {};
    QStringList meldungen;
    mA::Hauptfenster.FehlerAnzeigen = [&](const QString& text) { meldungen << text; };
    mA::ZeitschrittBerechnen(false);
    // The first step is written without a message; only after the folder is removed do the next
    // three fail, and together they bring one message.
    EXPECT_TRUE(meldungen.isEmpty());
    ASSERT_TRUE(QDir(weg).removeRecursively());
    for (int k = 0; k < 3; ++k)
        mA::ZeitschrittBerechnen(false);
    EXPECT_EQ(meldungen.join(u'|').toStdString(), "Die Aufzeichnung konnte nicht weitergeschrieben werden.\n"
                                                  "Den Ordner '" + weg.toStdString() + "' gibt es nicht.");
    // Puts the former path back.
    mDefinitionen::TempDateiAufzeichnung = früher;
}

// A recording whose file cannot be made (here no file can be opened at all, as in a temporary
// folder that takes none) is told once, at the first step, with the reason, as a full disk is;
// the path of the file it replaced is no longer used, and the run goes on.
TEST_F(Ablauf, NichtAngelegteAufzeichnungMeldetEinmalDenGrund)
{
    szene({3, 4});
    mDefinitionen::Iterationsmodus = QStringLiteral("Festintervall");
    const QString alt = mDefinitionen::TempDateiAufzeichnung;
    const TestHilfe::BenutzerLauf lauf = TestHilfe::imKind([] { return true; }, [] {
        QStringList meldungen;
        mA::Hauptfenster.FehlerAnzeigen = [&](const QString& text) { meldungen << text; };
        {
            // While the guard lives no file can be opened, so the creation fails; if the guard
            // cannot take hold, the run returns a text that the check rejects.
            const TestHilfe::KeineFreieDatei keine;
            if (!keine.gesetzt())
                return QStringLiteral("keine Grenze");
            mA::AufzeichnungsDateiAnlegen();
        }
        mA::AufzeichnungZurücksetzen();
        mA::intern::modellzugang().Zeitschritt = [](int, double) {};
        for (int k = 0; k < 3; ++k)
            mA::ZeitschrittBerechnen(false);
        // The messages come first, then the path after the first '#', expected empty, then the
        // model time after the second: 0.08 after three steps.
        return meldungen.join(u'|') + u'#' + mDefinitionen::TempDateiAufzeichnung
            + QStringLiteral("#%1").arg(mA::ModellZeit);
    });
    ASSERT_TRUE(lauf.ausgang == TestHilfe::Ausgang::Gelaufen) << lauf.befund.toStdString();
    EXPECT_EQ(lauf.text.toStdString(), "Die Aufzeichnungsdatei konnte nicht angelegt werden.\n"
                                       "Es sind zu viele Dateien zugleich geöffnet.##0.08");
    // The file that the failed creation replaced must be gone.
    EXPECT_FALSE(QFile::exists(alt));
}

// An export of a recording whose file could not be made names the reason the run was told, not
// a file without a name, and writes nothing.
TEST_F(Ablauf, ExportOhneAufzeichnungNenntDenGrund)
{
    szene({3});
    const QString ziel = ordner.filePath(QStringLiteral("a.rec"));
    const TestHilfe::BenutzerLauf lauf = TestHilfe::imKind([] { return true; }, [this, &ziel] {
        QStringList meldungen;
        mA::Hauptfenster.FehlerAnzeigen = [&](const QString& text) { meldungen << text; };
        mA::Hauptfenster.SpeichernDialog = [&](const mA::Dateidialog&) { return ziel; };
        {
            const TestHilfe::KeineFreieDatei keine;
            if (!keine.gesetzt())
                return QStringLiteral("keine Grenze");
            mA::AufzeichnungsDateiAnlegen();
        }
        mA::intern::modellzugang().Zeitschritt = [](int, double) {};
        // The live step runs without a file; the export then gives its own message with the
        // creation's message as its reason, and nothing reaches ziel.
        liveLauf(1);
        mA::AufzeichnungExportieren();
        return meldungen.join(u'|');
    });
    ASSERT_TRUE(lauf.ausgang == TestHilfe::Ausgang::Gelaufen) << lauf.befund.toStdString();
    EXPECT_EQ(lauf.text.toStdString(), "Die Aufzeichnungsdatei konnte nicht angelegt werden.\n"
                                       "Es sind zu viele Dateien zugleich geöffnet.|"
                                       "Die Aufzeichnungsdatei konnte nicht gespeichert werden.\n"
                                       "Die Aufzeichnungsdatei konnte nicht angelegt werden.\n"
                                       "Es sind zu viele Dateien zugleich geöffnet.");
    EXPECT_FALSE(QFile::exists(ziel));
}
