// The workbench started as the user starts it, offscreen: splash window, main window, the
// configuration named on the command line opened, laid out, shown and painted once. Started
// with no file and with a large configuration (about 20,000 lines: 554 models of 22 formula
// quantities each, 150 objects, 120 outputs, 40 drawings, 20 tables), so that the cost the file
// adds reads as the difference of the two; and the same file opened again in the shown window.
#include <benchmark/benchmark.h>

#include "run/mAblaufsteuerung.h"
#include "stores/mDefinitionen.h"
#include "workbench/fAnwendung.h"
#include "workbench/mStart.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

using namespace Applikation;

namespace {

void anwendungSicherstellen()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "kinemora_bench";
    static char* argv[] = {name, nullptr};
    static QApplication anwendung(argc, argv);
}

// The large configuration, line for line.
QByteArray großeKonfiguration()
{
    QStringList z;
    auto a = [&z](const QString& s) { z << s; };
    for (const char* s :
         {"'--------------------", "'KINEMORA", "'--------------------", "", "'ALLGEMEIN", "", "Rand = 150",
          "Abstand = 120", "Leistenhöhe = 1300", "Leistenbreite = 1600", "Farbschema = 4", "Schriftart = Arial",
          "Schriftgröße = 8", "Zeitfaktor = 1", "Iterationsintervall = 0,04", "Iterationsverfahren = Runge-Kutta",
          "Iterationsmodus = Echtzeit", "Bearbeitungsstatus = 1", "ZuordnungenAutomatisch = 1",
          "AktuelleVariante = ", "", "'ELEMENTE STANDARDBEREICH", "", "{Hintergrund}", "", "{Panel}", "",
          "{Konsole}", "", "{Eingabe}", "", "{Eingabe}", "", "{Eingabe}", "", "{Eingabe}", "",
          "'ELEMENTE BENUTZERBEREICH"})
        a(QString::fromUtf8(s));
    constexpr int Objekte = 150, Modelle = 554, Zwischengrößen = 22;
    for (int k = 0; k < 120; ++k) {
        a(QString());
        a(QStringLiteral("[Ausgabe]"));
        a(QStringLiteral("Oben = %1").arg(k % 10 * 10));
        a(QStringLiteral("Unten = %1").arg(k % 10 * 10 + 8));
        a(QStringLiteral("Links = %1").arg(k / 10 % 10 * 10));
        a(QStringLiteral("Rechts = %1").arg(k / 10 % 10 * 10 + 9));
        a(QStringLiteral("Bezug = Auto%1;Weg;x").arg(k % Objekte));
        a(QStringLiteral("Nachkommastellen = 2"));
    }
    a(QString());
    a(QStringLiteral("'OBJEKTE"));
    for (int k = 0; k < Objekte; ++k) {
        a(QString());
        a(QStringLiteral("(Objekt)"));
        a(QStringLiteral("ObjektName = Auto%1").arg(k));
        a(QStringLiteral("ModellName = Modell%1").arg(k % Modelle));
        a(QStringLiteral("<Geschwindigkeit> = %1;0;0;;;").arg(10 + k % 20));
    }
    a(QString());
    a(QStringLiteral("'ZEICHNUNGEN"));
    for (int k = 0; k < 40; ++k) {
        a(QString());
        a(QStringLiteral("|Form%1|").arg(k));
        for (int j = 0; j < 8; ++j)
            a(QStringLiteral("Quader = %1;0;-1;%2;1,5;1").arg(-j).arg(j + 1));
    }
    a(QString());
    a(QStringLiteral("'MODELLE"));
    for (int m = 0; m < Modelle; ++m) {
        a(QString());
        a(QStringLiteral("*Modell%1*").arg(m));
        a(QStringLiteral("Zustand = Weg;s;m;1;Skalar;;0;0;0;2;2"));
        a(QStringLiteral("Zustand = Geschwindigkeit;v;m/s;1;Skalar;Individuell;20;0;0;2;5;0"));
        a(QStringLiteral("Parameter = Bremsverzögerung;b;m/s²;1;Skalar;;-%1;0;0;8;8").arg(3 + m % 5));
        a(QStringLiteral("Verzweigung = Beschleunigung;a;m/s²;1;Skalar;v;>;0;b;0;5;8"));
        for (int g = 0; g < Zwischengrößen; ++g)
            a(QStringLiteral("Zwischengröße = Hilfe%1;h%1;Formel;v * %2 + s / 2;;;m;1;Skalar;%3;%4")
                  .arg(g)
                  .arg(g + 1)
                  .arg(g % 10)
                  .arg(g / 10 + 10));
        a(QStringLiteral("Änderung = Wegänderung;ds;Weg;v;4;2"));
        a(QStringLiteral("Änderung = Geschwindigkeitsänderung;dv;Geschwindigkeit;a;4;5"));
    }
    a(QString());
    a(QStringLiteral("'TABELLEN"));
    for (int t = 0; t < 20; ++t) {
        a(QString());
        a(QStringLiteral("%Tabelle%1%").arg(t));
        for (int r = 0; r < 60; ++r)
            a(QStringLiteral("Zeile = %1;%2,%3").arg(r).arg(r / 2).arg(r % 2 ? 5 : 0));
    }
    return (z.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

// The file in a folder of its own, written once per run.
const QString& dateiPfad()
{
    static QTemporaryDir ordner;
    static const QString pfad = [] {
        const QString p = ordner.filePath(QStringLiteral("Gross.kmr"));
        QFile datei(p);
        if (datei.open(QIODevice::WriteOnly))
            datei.write(großeKonfiguration());
        return p;
    }();
    return pfad;
}

// Dialogs answer nothing, a start error does not wait, the recording stays in a temporary folder.
void vorbereiten(const QTemporaryDir& ordner)
{
    mStart::zurücksetzen();
    mDefinitionen::zurücksetzen();
    mStart::zustand.FehlerWartezeitMs = 0;
    fAnwendung& f = mStart::Hauptfenster();
    f.FehlerZeigen = [](const QString&) {};
    f.HinweisZeigen = [](const QString&) {};
    mDefinitionen::TempDateiAufzeichnung = ordner.filePath(QStringLiteral("~rec.tmp"));
}

void aufräumen()
{
    mStart::zurücksetzen();
    mAblaufsteuerung::AufzeichnungsDateiLöschen();
}

// From the start to the painted main window; its tearing down is not counted.
void starten(benchmark::State& state, const QString& befehlszeile)
{
    anwendungSicherstellen();
    QTemporaryDir ordner;
    for (auto _ : state) {
        state.PauseTiming();
        vorbereiten(ordner);
        state.ResumeTiming();
        mStart::ProgrammStarten(befehlszeile);
        QCoreApplication::processEvents();
        mStart::Hauptfenster().repaint();
        state.PauseTiming();
        state.counters["Elemente"] = mStart::Hauptfenster().Anzahl(QStringLiteral("Element"));
        aufräumen();
        state.ResumeTiming();
    }
}

} // namespace

static void BM_HauptfensterOhneDatei(benchmark::State& state) { starten(state, QString()); }
BENCHMARK(BM_HauptfensterOhneDatei)->Unit(benchmark::kMillisecond);

static void BM_HauptfensterMitGroßerDatei(benchmark::State& state) { starten(state, dateiPfad()); }
BENCHMARK(BM_HauptfensterMitGroßerDatei)->Unit(benchmark::kMillisecond);

// The large file opened in the main window already shown, laid out and painted.
static void BM_GroßeDateiImHauptfensterÖffnen(benchmark::State& state)
{
    anwendungSicherstellen();
    QTemporaryDir ordner;
    vorbereiten(ordner);
    mStart::ProgrammStarten(dateiPfad());
    fAnwendung& f = mStart::Hauptfenster();
    const QFileInfo datei(dateiPfad());
    for (auto _ : state) {
        f.StandardWerteSetzen();
        mDefinitionen::AktuellerOrdner = datei.path();
        mDefinitionen::AktuelleDatei = datei.fileName();
        benchmark::DoNotOptimize(f.KonfigurationsDateiÖffnen());
        QCoreApplication::processEvents();
        f.repaint();
    }
    state.counters["Elemente"] = f.Anzahl(QStringLiteral("Element"));
    aufräumen();
}
BENCHMARK(BM_GroßeDateiImHauptfensterÖffnen)->Unit(benchmark::kMillisecond);
