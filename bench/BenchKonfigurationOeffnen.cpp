// Opening configurations through the main window, as the program opens them: a file of 20,000
// lines in the form the program saves, a file of many layout variants and a file of many panels.
// Opening must grow linearly with the file. Saving a large file, with its backup, as "Datei
// speichern" saves it. Each opening is followed by the events it posted
// (polish, layout), as the program's event loop delivers them right after.
#include <benchmark/benchmark.h>

#include "workbench/fAnwendung.h"
#include "bench/Anwendung.h"
#include "run/mAblaufsteuerung.h"
#include "stores/mDefinitionen.h"
#include "workbench/mKonfiguration.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace Applikation;

namespace {

// A main window whose dialogs answer nothing, its recording and its file in the given folder.
std::unique_ptr<fAnwendung> fenster(const QTemporaryDir& ordner)
{
    auto f = BenchAnwendung::stillesHauptfenster(ordner);
    mDefinitionen::AktuellerOrdner = ordner.path();
    mDefinitionen::AktuelleDatei = QStringLiteral("Bench.kmr");
    return f;
}

void schreiben(const QTemporaryDir& ordner, const QString& text)
{
    QFile datei(ordner.filePath(QStringLiteral("Bench.kmr")));
    if (datei.open(QIODevice::WriteOnly))
        datei.write(text.toUtf8());
}

// A configuration of about n lines of every section: standard elements, bound outputs, inputs
// and switches with two layout variants each, scene objects with their model, drawings and
// tables.
QString großeKonfiguration(int n)
{
    QString t = QStringLiteral("Rand = 150\r\nAktuelleVariante = Groß\r\n");
    for (const char* art : {"Hintergrund", "Panel", "Konsole", "Eingabe", "Eingabe", "Eingabe", "Eingabe", "Ausgabe"})
        t += QStringLiteral("{%1}\r\n").arg(QLatin1String(art));
    const int elemente = n / 40;
    for (int i = 0; i < elemente; ++i) {
        static const char* arten[] = {"Ausgabe", "Eingabe", "Schalter"};
        t += QStringLiteral("[%1]\r\n").arg(QLatin1String(arten[i % 3]));
        for (const char* v : {"Groß", "Klein"})
            t += QStringLiteral("#%1\r\nOben = %2\r\nUnten = %3\r\nLinks = 0\r\nRechts = 50\r\n")
                     .arg(QString::fromUtf8(v)).arg(i % 90).arg(i % 90 + 10);
        t += QStringLiteral("Bezug = Auto%1;Weg;x\r\n").arg(i % 20 + 1);
    }
    for (int i = 1; i <= 20; ++i)
        t += QStringLiteral("(Objekt)\r\nObjektName = Auto%1\r\nModellName = Bremsweg\r\nZeichnungsName = Wagen\r\n"
                            "Farbe = 255;0;0\r\n<Geschwindigkeit> = %1;0;0;;;\r\n").arg(i);
    t += QStringLiteral("*Bremsweg*\r\n"
                        "Zustand = Weg;s;m;1;Skalar;;0;0;0;2;2\r\n"
                        "Zustand = Geschwindigkeit;v;m/s;1;Skalar;Individuell;20;0;0;2;5;0\r\n"
                        "Parameter = Bremsverzögerung;b;m/s²;1;Skalar;;-6;0;0;8;8\r\n"
                        "Verzweigung = Beschleunigung;a;m/s²;1;Skalar;v;>;0;b;0;5;8\r\n"
                        "Änderung = Wegänderung;ds;Weg;v;4;2\r\n"
                        "Änderung = Geschwindigkeitsänderung;dv;Geschwindigkeit;a;4;5\r\n");
    const int rest = n - static_cast<int>(t.count(QLatin1Char('\n')));
    t += QStringLiteral("|Wagen|\r\n");
    for (int i = 0; i < rest / 4; ++i)
        t += QStringLiteral("Quader = %1;0;0;1;1;1\r\n").arg(i);
    for (int k = 0; k < 10; ++k) {
        t += QStringLiteral("%Kurve%1%\r\n").arg(k);
        for (int i = 0; i < rest * 3 / 40; ++i)
            t += QStringLiteral("Zeile = %1;%2\r\n").arg(i).arg(i * 0.5);
    }
    return t;
}

void öffnen(fAnwendung& f)
{
    benchmark::DoNotOptimize(f.KonfigurationsDateiÖffnen());
    QCoreApplication::sendPostedEvents();
}

} // namespace

// 20,000 lines as the program saves them: the generated file is opened and saved once, and the
// saved file is what is opened.
static void BM_KonfigurationÖffnen(benchmark::State& state)
{
    QTemporaryDir ordner;
    auto f = fenster(ordner);
    schreiben(ordner, großeKonfiguration(static_cast<int>(state.range(0))));
    f->KonfigurationsDateiÖffnen();
    f->KonfigurationsDateiSpeichern();
    QFile gespeichert(mKonfiguration::KonfigurationsPfad());
    gespeichert.open(QIODevice::ReadOnly);
    state.counters["Zeilen"] = static_cast<double>(gespeichert.readAll().count('\n'));
    for (auto _ : state)
        öffnen(*f);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_KonfigurationÖffnen)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

// n layout variants, spread over 100 user-area elements.
static void BM_VariantenÖffnen(benchmark::State& state)
{
    QTemporaryDir ordner;
    auto f = fenster(ordner);
    const int n = static_cast<int>(state.range(0));
    QString t = QStringLiteral("{Panel}\r\n");
    for (int e = 0; e < 100; ++e) {
        t += QStringLiteral("[Ausgabe]\r\n");
        for (int v = 0; v < n / 100; ++v)
            t += QStringLiteral("#V%1\r\nOben = 0\r\nUnten = 10\r\nLinks = 0\r\nRechts = 10\r\n").arg(v);
    }
    schreiben(ordner, t);
    for (auto _ : state)
        öffnen(*f);
    state.SetComplexityN(n);
}
BENCHMARK(BM_VariantenÖffnen)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

// n panels in the standard area.
static void BM_PanelsÖffnen(benchmark::State& state)
{
    QTemporaryDir ordner;
    auto f = fenster(ordner);
    const int n = static_cast<int>(state.range(0));
    QString t;
    for (int i = 0; i < n; ++i)
        t += QStringLiteral("{Panel}\r\n#V%1\r\nSichtbar = 1\r\n").arg(i % 5);
    schreiben(ordner, t);
    for (auto _ : state)
        öffnen(*f);
    state.SetComplexityN(n);
}
BENCHMARK(BM_PanelsÖffnen)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

// "Datei speichern" of a file of about 5 MB over the one saved before, which becomes the backup.
static void BM_KonfigurationSpeichern(benchmark::State& state)
{
    QTemporaryDir ordner;
    auto f = fenster(ordner);
    schreiben(ordner, großeKonfiguration(static_cast<int>(state.range(0))));
    f->KonfigurationsDateiÖffnen();
    f->KonfigurationsDateiSpeichern();
    for (auto _ : state)
        benchmark::DoNotOptimize(f->KonfigurationsDateiSpeichern());
    state.counters["Bytes"] = static_cast<double>(QFile(mKonfiguration::KonfigurationsPfad()).size());
}
BENCHMARK(BM_KonfigurationSpeichern)->Arg(440000)->Unit(benchmark::kMillisecond);
