// Thousands of elements of one kind, as a script or a copy-and-paste accident leaves them: the
// steering sample Lenken.kmr with n further standard-area lines of one kind appended at its end
// (after its user-area elements and its models), opened through the shown main window, then the
// sample itself opened again, which first removes every element of the large file, and the main
// window closed with the large file open (its destruction, which removes every element). All are
// timed with the events they post, as the program's event loop delivers them right after; the
// variant "OhneSchleife" delivers none, as when a file is opened again before the event loop
// ran (a start with a file followed at once by another, a test).
// Counters: Öffnen, Wiederöffnen and Schließen in milliseconds (wall time; Öffnen_CPU and
// Wiederöffnen_CPU the process's processor time, which other programs on the machine do not
// lengthen), the opening's time per element in
// microseconds, the resident memory after the opening and its peak during it, and the memory the
// opening added per element (held from the allocator), in megabytes and kilobytes.
#include <benchmark/benchmark.h>

#include "bench/Anwendung.h"
#include "run/mAblaufsteuerung.h"
#include "stores/mDefinitionen.h"
#include "workbench/fAnwendung.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <malloc.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

using namespace Applikation;

namespace {

// A line of /proc/self/status in kilobytes ("VmRSS", "VmHWM"); 0 where there is none.
double statusKB(const char* feld)
{
    std::ifstream status("/proc/self/status");
    std::string zeile;
    const std::string anfang = std::string(feld) + ':';
    while (std::getline(status, zeile))
        if (zeile.rfind(anfang, 0) == 0)
            return std::stod(zeile.substr(anfang.size()));
    return 0;
}

// Bytes the program holds from the allocator, in kilobytes: unlike the resident memory, this
// does not hide what a large file takes in memory that an earlier one freed.
double belegtKB()
{
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / 1024;
}

// Lets the peak of the resident memory start again from the present one.
void spitzeZurücksetzen()
{
    if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

QByteArray beispiel()
{
    QFile datei(QStringLiteral(KINEMORA_BEISPIELE "/Lenken.kmr"));
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

void schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly))
        datei.write(inhalt);
}

// The process's processor time in milliseconds.
double prozessorMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Dauer {
    double wand = 0, prozessor = 0; // milliseconds
};

// Opens a file of the folder and delivers what the opening posted when the event loop is to run.
Dauer öffnen(fAnwendung& f, const QString& ordner, const QString& datei, bool schleife)
{
    mDefinitionen::AktuellerOrdner = ordner;
    mDefinitionen::AktuelleDatei = datei;
    const double prozessor = prozessorMs();
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(f.KonfigurationsDateiÖffnen());
    if (schleife)
        QCoreApplication::processEvents();
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
            prozessorMs() - prozessor};
}

} // namespace

static void vieleElemente(benchmark::State& state, const char* art, bool schleife)
{
    BenchAnwendung::sicherstellen();
    QTemporaryDir ordner;
    const int n = static_cast<int>(state.range(0));
    QByteArray groß = beispiel();
    const QByteArray zeile = "\r\n{" + QByteArray(art) + "}\r\n";
    for (int i = 0; i < n; ++i)
        groß += zeile;
    schreiben(ordner.filePath(QStringLiteral("Viele.kmr")), groß);
    schreiben(ordner.filePath(QStringLiteral("Lenken.kmr")), beispiel());

    auto f = BenchAnwendung::stillesHauptfenster(ordner);
    f->show();
    öffnen(*f, ordner.path(), QStringLiteral("Lenken.kmr"), true);

    Dauer öffnenMs, wiederMs;
    double rss = 0, spitze = 0, zuwachs = 0;
    for (auto _ : state) {
        const double vorher = belegtKB();
        spitzeZurücksetzen();
        öffnenMs = öffnen(*f, ordner.path(), QStringLiteral("Viele.kmr"), schleife);
        rss = statusKB("VmRSS");
        spitze = statusKB("VmHWM");
        zuwachs = belegtKB() - vorher;
        state.counters["Elemente"] = f->Anzahl(QStringLiteral("Element"));
        wiederMs = öffnen(*f, ordner.path(), QStringLiteral("Lenken.kmr"), schleife);
        state.SetIterationTime((öffnenMs.wand + wiederMs.wand) / 1000);
    }
    öffnen(*f, ordner.path(), QStringLiteral("Viele.kmr"), schleife);
    const auto start = std::chrono::steady_clock::now();
    f.reset();
    state.counters["Schließen_ms"] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.counters["Öffnen_ms"] = öffnenMs.wand;
    state.counters["Wiederöffnen_ms"] = wiederMs.wand;
    state.counters["Öffnen_CPU_ms"] = öffnenMs.prozessor;
    state.counters["Wiederöffnen_CPU_ms"] = wiederMs.prozessor;
    state.counters["je_Element_us"] = öffnenMs.wand * 1000 / n;
    state.counters["RSS_MB"] = rss / 1024;
    state.counters["Spitze_MB"] = spitze / 1024;
    state.counters["je_Element_KB"] = zuwachs / n;
    mAblaufsteuerung::AufzeichnungsDateiLöschen();
}
static void BM_VieleElemente(benchmark::State& state, const char* art) { vieleElemente(state, art, true); }
static void BM_VieleElementeOhneSchleife(benchmark::State& state, const char* art) { vieleElemente(state, art, false); }

BENCHMARK_CAPTURE(BM_VieleElemente, Panel, "Panel")
    ->Arg(1000)->Arg(2000)->Arg(5000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VieleElemente, Steuerung, "Steuerung")
    ->Arg(1000)->Arg(2000)->Arg(5000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VieleElemente, Ausgabe, "Ausgabe")
    ->Arg(1000)->Arg(2000)->Arg(5000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VieleElementeOhneSchleife, Panel, "Panel")
    ->Arg(1000)->Arg(2000)->Arg(5000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
