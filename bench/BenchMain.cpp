// Runs the benchmarks and then sets the engine's projectile step against the same projectile
// written by hand, so the cost of the model machinery reads as one number per method.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

class VerhältnisBericht : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& läufe) override
    {
        for (const Run& lauf : läufe)
            if (lauf.run_type == Run::RT_Iteration || lauf.aggregate_name == "median")
                zeiten[lauf.run_name.function_name] = lauf.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(läufe);
    }

    std::map<std::string, double> zeiten;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    VerhältnisBericht bericht;
    benchmark::RunSpecifiedBenchmarks(&bericht);
    for (const char* verfahren : {"EulerCauchy", "RungeKutta"}) {
        const auto modell = bericht.zeiten.find(std::string("BM_Wurf") + verfahren);
        const auto hand = bericht.zeiten.find(std::string("BM_WurfVonHand") + verfahren);
        if (modell != bericht.zeiten.end() && hand != bericht.zeiten.end() && hand->second > 0)
            std::printf("Wurf %s: Modell %.0f ns, von Hand %.1f ns je Schritt, Verhältnis %.0f\n", verfahren,
                        modell->second, hand->second, modell->second / hand->second);
    }
    // What the large configuration adds (both times in milliseconds) to showing the main window, from the same run.
    const auto ohne = bericht.zeiten.find("BM_HauptfensterOhneDatei");
    const auto mit = bericht.zeiten.find("BM_HauptfensterMitGroßerDatei");
    if (ohne != bericht.zeiten.end() && mit != bericht.zeiten.end())
        std::printf("Hauptfenster: ohne Datei %.1f ms, mit großer Datei %.1f ms, Unterschied %.1f ms\n",
                    ohne->second, mit->second, mit->second - ohne->second);
    benchmark::Shutdown();
    return 0;
}
