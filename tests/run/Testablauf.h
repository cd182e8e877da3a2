/*
 * Builds fake engines whose values live in the werte table and a fake main window whose clock,
 * wait, refresh and timer hooks only update jetzt, elementeAktualisiert and intervall. testzugang
 * starts from the register access and replaces the object count, the quantity count, reading,
 * writing and the time step so that they use werte. Ablauf's SetUp installs the hooks and this
 * access before calling mA::zurücksetzen, and TearDown puts the register access back. liveLauf
 * drives a fixed-interval live run by advancing jetzt 0.04 before each step.
 */
#pragma once
// A small scene of fake engines, a fake clock and a fake run timer for the run control's tests.
#include "run/mAblaufsteuerung.h"
#include "run/mAblaufsteuerungIntern.h"
#include "stores/mDefinitionen.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace Testablauf {

using namespace Applikation;
namespace mA = Applikation::mAblaufsteuerung;

// werte[j-1][i-1]: value of quantity i of object j. A time step adds dt × i to x.
inline std::vector<std::vector<Raumvektor>> werte;
// Set back to 1000 in every SetUp; Warten adds to it.
inline double jetzt = 1000.0;
inline int elementeAktualisiert = 0;
// Stays -1 until ZeitgeberIntervallSetzen is called after SetUp.
inline int intervall = -1;

// Each entry makes one object with that many default vectors, so {2} gives one object with two
// quantities.
inline void szene(const std::vector<int>& größen)
{
    werte.clear();
    for (int n : größen)
        werte.emplace_back(static_cast<size_t>(n));
}

// Indices start at 1, as the model access passes them.
inline bool gültig(int j, int i)
{
    return j >= 1 && j <= static_cast<int>(werte.size()) && i >= 1
        && i <= static_cast<int>(werte[j - 1].size());
}

inline mA::intern::Modellzugang testzugang()
{
    mA::intern::Modellzugang z = mA::intern::registerzugang();
    z.AnzahlObjekte = [] { return static_cast<int>(werte.size()); };
    z.AnzahlGrößen = [](int j) {
        return j >= 1 && j <= static_cast<int>(werte.size())
            ? static_cast<int>(werte[j - 1].size())
            : 0;
    };
    z.WertLesen = [](int j, int i, double& x, double& y, double& z) {
        // Reads outside the table give Raumvektor{}; writes outside it are dropped.
        Raumvektor v = gültig(j, i) ? werte[j - 1][i - 1] : Raumvektor{};
        x = v.x;
        y = v.y;
        z = v.z;
    };
    z.WertSetzen = [](int j, int i, double x, double y, double z) {
        if (gültig(j, i))
            werte[j - 1][i - 1] = {x, y, z};
    };
    // With dt = 0.04 and two quantities, x grows by 0.04 for quantity 1 and by 0.08 for quantity
    // 2.
    z.Zeitschritt = [](int j, double dt) {
        for (size_t i = 0; i < werte[j - 1].size(); ++i)
            werte[j - 1][i].x += dt * static_cast<double>(i + 1);
    };
    return z;
}

class Ablauf : public ::testing::Test {
protected:
    QTemporaryDir ordner;

    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        jetzt = 1000.0;
        elementeAktualisiert = 0;
        intervall = -1;
        szene({2});
        mDefinitionen::zurücksetzen();
        mA::Hauptfenster = {};
        mA::Hauptfenster.Uhr = [] { return jetzt; };
        mA::Hauptfenster.Warten = [](double s) { jetzt += s; };
        mA::Hauptfenster.ElementeAktualisieren = [] { ++elementeAktualisiert; };
        mA::Hauptfenster.ZeitgeberIntervallSetzen = [](int ms) { intervall = ms; };
        // Installed before mA::zurücksetzen, so the reset works on the fake engines.
        mA::intern::modellzugang() = testzugang();
        mA::zurücksetzen();
        mDefinitionen::TempDateiAufzeichnung = ordner.filePath(QStringLiteral("~rec1.tmp"));
    }

    void TearDown() override
    {
        mA::Hauptfenster = {};
        // Restores the register access, so later tests do not see the fake table.
        mA::intern::modellzugang() = mA::intern::registerzugang();
        mA::zurücksetzen();
        mDefinitionen::zurücksetzen();
    }

    // A live run at a fixed interval of 0.04 s: the step at time 0 and `ticks` further steps.
    void liveLauf(int ticks)
    {
        mDefinitionen::Iterationsmodus = QStringLiteral("Festintervall");
        mA::ZeitInitialisieren();
        for (int k = 0; k < ticks; ++k) {
            jetzt += 0.04;
            mA::ZeitschrittBerechnen(false);
        }
    }
};

} // namespace Testablauf
