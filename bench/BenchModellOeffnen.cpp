// Opening models whose assignment lines are missing: the check creates them all and the model is
// read once more. One model of n formula quantities, and a whole configuration of about 12,000
// lines whose models hold no assignment lines.
#include <benchmark/benchmark.h>

#include "engine/cBerechnung.h"
#include "scene/mObjektraum.h"
#include "scene/mVektorraum.h"
#include "scene/mZeichnungsraum.h"
#include "stores/mDefinitionen.h"
#include "stores/mModellraum.h"
#include "stores/mTabellenRaum.h"
#include "workbench/ElementRegister.h"
#include "workbench/KonfigurationAnbindung.h"
#include "workbench/mKonfiguration.h"

#include <QFile>
#include <QTemporaryDir>

using namespace Applikation;

namespace {

// The lines of one model of n formula quantities: quantity i adds parameter i to quantity i-1,
// so that every formula needs two assignments (one for the first), and a state grows by the
// last quantity. No assignment lines.
QStringList modellZeilen(int n)
{
    QStringList l;
    for (int i = 1; i <= n; ++i)
        l << QStringLiteral("Parameter = Faktor%1;k%1;;1;Skalar;;%1").arg(i);
    l << QStringLiteral("Zustand = Speicher;s;m;1;Skalar;;0");
    l << QStringLiteral("Zwischengröße = Glied1;g1;Formel;k1;;;;1;Skalar");
    for (int i = 2; i <= n; ++i)
        l << QStringLiteral("Zwischengröße = Glied%1;g%1;Formel;g%2 + k%1;;;;1;Skalar").arg(i).arg(i - 1);
    l << QStringLiteral("Änderung = Zufluss;ds;Speicher;g%1").arg(n);
    return l;
}

void inDenSpeicher(const QString& modell, const QStringList& zeilen)
{
    for (const QString& z : zeilen) {
        const qsizetype gleich = z.indexOf(QLatin1String(" = "));
        mModellraum::ModellZeileHinzufügen(modell, z.left(gleich), z.mid(gleich + 3));
    }
}

void alleRäumeLeeren()
{
    mObjektraum::zurücksetzen();
    mVektorraum::zurücksetzen();
    mZeichnungsraum::zurücksetzen();
    mModellraum::zurücksetzen();
    mTabellenRaum::zurücksetzen();
}

} // namespace

// One model of n formula quantities (2n - 1 uses without an assignment) read into an engine.
static void BM_AutomatischeZuordnungen(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    mDefinitionen::ZuordnungenAutomatisch = 1;
    for (auto _ : state) {
        state.PauseTiming();
        mModellraum::zurücksetzen();
        inDenSpeicher(QStringLiteral("Kette"), modellZeilen(n));
        state.ResumeTiming();
        cBerechnung e;
        e.setHauptModellName(QStringLiteral("Kette"));
        if (e.AnzahlZuordnungen() != 2 * n || e.AnzahlFehler() != 0)
            state.SkipWithError("Zuordnungen fehlen");
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_AutomatischeZuordnungen)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Complexity()
    ->Unit(benchmark::kMillisecond);

// A configuration of about 12,000 lines: 240 scene objects, each with its own model of 48 lines
// (20 parameters, a state, 26 formula quantities, a rate) and no assignment lines, opened as the
// workbench opens a file.
static void BM_KonfigurationOhneZuordnungen(benchmark::State& state)
{
    constexpr int objekte = 240;
    QTemporaryDir ordner;
    QStringList datei{QStringLiteral("'KINEMORA"), QString(), QStringLiteral("'ALLGEMEIN"),
                      QStringLiteral("ZuordnungenAutomatisch = 1"), QString(), QStringLiteral("'OBJEKTE")};
    for (int o = 1; o <= objekte; ++o)
        datei << QStringLiteral("(Objekt)") << QStringLiteral("ObjektName = Wagen%1").arg(o)
              << QStringLiteral("ModellName = Modell%1").arg(o);
    datei << QStringLiteral("'MODELLE");
    QStringList modell;
    for (int i = 1; i <= 20; ++i)
        modell << QStringLiteral("Parameter = Faktor%1;k%1;;1;Skalar;;%1").arg(i);
    modell << QStringLiteral("Zustand = Speicher;s;m;1;Skalar;;0");
    modell << QStringLiteral("Zwischengröße = Glied1;g1;Formel;k1;;;;1;Skalar");
    for (int i = 2; i <= 26; ++i)
        modell << QStringLiteral("Zwischengröße = Glied%1;g%1;Formel;g%2 + k%3;;;;1;Skalar").arg(i).arg(i - 1).arg(
            (i - 1) % 20 + 1);
    modell << QStringLiteral("Änderung = Zufluss;ds;Speicher;g26");
    for (int o = 1; o <= objekte; ++o)
        datei << QString() << QStringLiteral("*Modell%1*").arg(o) << modell;
    QFile f(ordner.filePath(QStringLiteral("Gross.kmr")));
    if (!f.open(QIODevice::WriteOnly)) {
        state.SkipWithError("Datei nicht geschrieben");
        return;
    }
    f.write(datei.join(QStringLiteral("\r\n")).toUtf8());
    f.close();
    state.counters["Zeilen"] = static_cast<double>(datei.size());

    ElementRegister register_;
    KonfigurationAnbindung::Haken haken;
    haken.allesZurücksetzen = [&register_] {
        register_.VariantenLöschen();
        register_.ElementeEntfernen();
        alleRäumeLeeren();
    };
    KonfigurationAnbindung ziel(register_, haken);
    for (auto _ : state) {
        mDefinitionen::AktuellerOrdner = ordner.path();
        mDefinitionen::AktuelleDatei = QStringLiteral("Gross.kmr");
        const QString ergebnis = mKonfiguration::KonfigurationsDateiÖffnen(ziel);
        if (ergebnis != QLatin1String("0") || mObjektraum::AnzahlObjekte() != objekte
            || mObjektraum::Objekt(objekte)->Berechnung.AnzahlZuordnungen() != 52)
            state.SkipWithError("Konfiguration nicht vollständig geöffnet");
    }
    alleRäumeLeeren();
    mDefinitionen::zurücksetzen();
}
BENCHMARK(BM_KonfigurationOhneZuordnungen)->Unit(benchmark::kMillisecond)->Iterations(3);

