// One tick of the run control: ten scene objects of a few quantities each are stepped, the scene
// follows them and the step is appended to the recording; and the playback of a step.
#include <benchmark/benchmark.h>

#include "run/mAblaufsteuerung.h"
#include "scene/mObjektraum.h"
#include "scene/mVektorraum.h"
#include "scene/mZeichnungsraum.h"
#include "stores/mDefinitionen.h"
#include "stores/mModellraum.h"

#include <QTemporaryDir>

using namespace Applikation;
namespace mA = Applikation::mAblaufsteuerung;

namespace {

// The run control's clock in seconds, read through Hauptfenster.Uhr; Warten advances it instead of
// sleeping, so no benchmark waits on real time.
double uhr = 0.0;

// The four stores are reset first so that objects from an earlier benchmark in the same program do
// not add up. The recording goes into the temporary folder, which must live as long as the
// benchmark.
void szeneAufbauen(const QTemporaryDir& ordner)
{
    mObjektraum::zurücksetzen();
    mModellraum::zurücksetzen();
    mVektorraum::zurücksetzen();
    mDefinitionen::zurücksetzen();
    mDefinitionen::Iterationsmodus = QStringLiteral("Festintervall");
    mDefinitionen::TempDateiAufzeichnung = ordner.filePath(QStringLiteral("~rec.tmp"));
    mA::Hauptfenster.Uhr = [] { return uhr; };
    mA::Hauptfenster.Warten = [](double s) { uhr += s; };
    // Model M has three vector parameters; each of the objects O1 to O10 takes it as its main
    // model and gets a vector S on its Kraft.
    mModellraum::ModellZeileHinzufügen("M", "Parameter", "Position;p;m;1;Vektor;;1;2;3");
    mModellraum::ModellZeileHinzufügen("M", "Parameter", "Richtung;r;m;1;Vektor;;0;1;0");
    mModellraum::ModellZeileHinzufügen("M", "Parameter", "Kraft;F;N;1;Vektor;;0;3;0");
    for (int i = 1; i <= 10; ++i) {
        mObjektraum::ObjektAnlegen(QStringLiteral("Objekt"));
        mObjektraum::Objekte.back()->ObjektName = QStringLiteral("O%1").arg(i);
        mObjektraum::Objekte.back()->Berechnung.setHauptModellName(QStringLiteral("M"));
        mVektorraum::ErzeugeVektor(QStringLiteral("S"), QStringLiteral("O%1").arg(i),
                                   QStringLiteral("Kraft"), 1, 1, 0, 0, 0, 0, 0, 0);
    }
    mVektorraum::VektorenZuordnen();
    mZeichnungsraum::ZeichnungenAktualisieren();
    mA::ZeitInitialisieren();
}

} // namespace

static void BM_LiveSchritt(benchmark::State& state)
{
    QTemporaryDir ordner;
    szeneAufbauen(ordner);
    for (auto _ : state) {
        // Each tick, 0.04 seconds of clock time pass before the step is computed.
        uhr += 0.04;
        mA::ZeitschrittBerechnen(false);
    }
}
BENCHMARK(BM_LiveSchritt);

static void BM_WiedergabeSchritt(benchmark::State& state)
{
    QTemporaryDir ordner;
    szeneAufbauen(ordner);
    // A thousand live steps fill the recording that the timed loop then plays back.
    for (int i = 0; i < 1000; ++i) {
        uhr += 0.04;
        mA::ZeitschrittBerechnen(false);
    }
    // The recording status is set to 0, WiedergabeWiederholen is set and the time goes back to the
    // start, so the timed calls run as playback steps.
    mDefinitionen::AufzeichnungsStatus = 0;
    mA::WiedergabeWiederholen = true;
    mA::ZeitAufAnfang();
    for (auto _ : state)
        mA::ZeitschrittBerechnen(false);
    // The status is left at 1 for whatever runs next in the program.
    mDefinitionen::AufzeichnungsStatus = 1;
}
BENCHMARK(BM_WiedergabeSchritt);
