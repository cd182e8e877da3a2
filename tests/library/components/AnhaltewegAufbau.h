#pragma once
// A started Anhalteweg on recording children whose scenes drive their vehicles, with a key
// timer ticked by hand and a clock that moves a quarter second at every reading.
#include "library/components/Anhalteweg.h"
#include "library/components/AufzeichnendeKinder.h"
#include "platform/Tastatur.h"
#include "platform/Zahlen.h"
#include "platform/Zufall.h"
#include "tests/library/components/Komponentenpruefung.h"

#include <gtest/gtest.h>

namespace Quindel::Pruefung {

const QString Pos = QStringLiteral("ObjektX(1, Position)");
const QString Tempo = QStringLiteral("ObjektX(1, Geschwindigkeit)");
const QString Zeit = QStringLiteral("ObjektX(1, Zeit)");

// A scene whose vehicle moves: each tick advances its time, drives it at its speed (km/h) and
// brakes it with its adhesion limit while "Bremse" is 1, as the vehicle model does, then
// reports the step. An item collision stops it and reports the speed before, as the view does.
class Szene : public AufzeichnendeSimulation {
public:
    using AufzeichnendeSimulation::AufzeichnendeSimulation;
    void TimerStart() override { AufzeichnendeSimulation::TimerStart(); läuft = true; }
    void TimerStop() override { AufzeichnendeSimulation::TimerStop(); läuft = false; }
    void KollisionGegenstandSub(short o, int g) override
    {
        AufzeichnendeSimulation::KollisionGegenstandSub(o, g);
        if (wert(QStringLiteral("KollisionAussetzen")).toBool())
            return;
        short nummer = o;
        int typ = 0;
        double v = x(Tempo);
        KollisionGegenstand(nummer, typ, v);
        vorgeben(Tempo, 0.0);
    }
    double x(const QString& g) const { return wert(g).toDouble(); }
    void ticken(double dt)
    {
        if (!wert(QStringLiteral("BerechnungAussetzen")).toBool()) {
            vorgeben(Zeit, x(Zeit) + dt);
            double v = x(Tempo);
            vorgeben(Pos, x(Pos) + v / 3.6 * dt);
            if (x(QStringLiteral("ObjektX(1, Bremse)")) == 1)
                v -= x(QStringLiteral("ObjektX(1, Haftgrenze)")) * 3.6 * dt;
            vorgeben(Tempo, v);
        }
        BerechnungDurchgeführt();
    }
    bool läuft = false;
};

// A diagram that remembers its last point, as the library's diagram does.
class Diagramm : public AufzeichnendesDiagramm {
public:
    using AufzeichnendesDiagramm::AufzeichnendesDiagramm;
    void Punkt(int r, double x, double y, long a) override
    {
        AufzeichnendesDiagramm::Punkt(r, x, y, a);
        lx = x;
        ly = y;
        punkte.push_back({r, x, y, a});
    }
    double LetzterPunktX() const override { return lx; }
    double LetzterPunktY() const override { return ly; }
    struct P {
        int r;
        double x, y;
        long a;
    };
    std::vector<P> punkte;
    double lx = 0, ly = 0;
};

class Bausatz : public AufzeichnenderBausatz {
public:
    std::unique_ptr<iSimulation> neueSimulation(const QString& n) override
    {
        auto s = neu<Szene>(n);
        (n.endsWith(u'1') ? s1 : s2) = s.get();
        s->vorgeben(QStringLiteral("Breite"), 200.0);
        return s;
    }
    std::unique_ptr<iDiagramm> neuesDiagramm(const QString& n) override
    {
        auto d = neu<Diagramm>(n);
        (n.endsWith(u'1') ? d1 : d2) = d.get();
        return d;
    }
    std::unique_ptr<iModell> neuesModell(const QString& n) override
    {
        auto m = neu<AufzeichnendesModell>(n);
        m->vorgeben(QStringLiteral("SIFaktor(Geschwindigkeit)"), 3.6);
        m->vorgeben(QStringLiteral("SIFaktor(Masse)"), 1.0);
        return m;
    }
    Szene* s1 = nullptr;
    Szene* s2 = nullptr;
    Diagramm* d1 = nullptr;
    Diagramm* d2 = nullptr;
};

class Anhaltelauf : public ::testing::Test {
protected:
    static constexpr double dt = 0.01;
    Bausatz b;
    std::unique_ptr<Plattform::HandTaktgeber> t = std::make_unique<Plattform::HandTaktgeber>();
    Plattform::HandTaktgeber* taste = t.get();
    Anhalteweg k{b, std::move(t)};
    double uhr = 0;

    void SetUp() override
    {
        Plattform::setProgrammLocale(QLocale(QLocale::German, QLocale::Germany));
        Plattform::Tastatur::zurücksetzen();
        Plattform::ZufallSetzen(7);
        // Every reading of the pauses' clock moves it on and shows in the log.
        k.Uhr = [this] {
            uhr += 0.25;
            log().append(QStringLiteral("Uhr ") + Plattform::CStr(uhr));
            return uhr;
        };
        k.setInnenmaß(11055, 8000);
        k.Initialize();
        k.InitProperties();
        log().clear();
    }
    void TearDown() override { Plattform::Tastatur::zurücksetzen(); }

    QStringList& log() { return *b.protokoll(); }
    // The log lines that begin with the text.
    QStringList zeilen(const QString& anfang) const { return mitAnfang(*b.protokoll(), anfang); }
    void klick(const char* beschriftung) { k.Panel->Klick(QString::fromUtf8(beschriftung)); }
    // One tick of each running scene, then of the key's timer.
    void takt()
    {
        for (Szene* s : {b.s1, b.s2})
            if (s->läuft)
                s->ticken(dt);
        taste->ticken();
    }
    // Ticks until the state is reached; false when it is not within the steps.
    bool bis(short zustand, int schritte = 20000)
    {
        for (int i = 0; i < schritte && k.LaufZustand != zustand; ++i)
            takt();
        return k.LaufZustand == zustand;
    }
    void setze(const char* name, const QVariant& w) { k.setEigenschaft(QString::fromUtf8(name), w); }
    // Ticks until both scenes have stopped; false when they still run after the steps.
    bool bisEnde(int schritte = 50000)
    {
        for (int i = 0; i < schritte && (b.s1->läuft || b.s2->läuft); ++i)
            takt();
        return !b.s1->läuft && !b.s2->läuft;
    }
    // A short press of the space bar, over before the next tick.
    static void tippen()
    {
        Plattform::Tastatur::gedrückt(32);
        Plattform::Tastatur::losgelassen(32);
    }
};

} // namespace Quindel::Pruefung
