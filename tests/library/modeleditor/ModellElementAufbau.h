/*
 * SetUp gives the model element two hand-driven timers and a key queue that the element services'
 * polling hook drains, so a test feeds a key with taste and makes it read by ticking the matching
 * timer. laden writes a model text into a temporary folder and reads it in; klick and the counters
 * then drive and observe the element. TearDown commits any still-active input box and resets the
 * shared services, so no hook or input outlives the test.
 */
#pragma once
// Fixture for the library's model element edited without a window: scripted pointer positions
// in centimetres, captions of the bars, key tokens and hand-driven key polling.
#include "elements/Elementdienste.h"
#include "library/modeleditor/sEingabe.h"
#include "library/modeleditor/sModell.h"
#include "platform/Taktgeber.h"
#include "platform/Textdatei.h"

#include <QQueue>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ModellElementAufbau {

using Plattform::HandTaktgeber;
using Quindel::sModell;

// Model text as laden writes it: a header, one part [Bewegung] with four entries, fields split by
// " ; " and decimals written with a comma.
inline const QStringList Bewegung{
    "'Kinemora",
    "[Bewegung]",
    "Nullpunkt 0 ; 0",
    "Zustand Weg ; s ; m ; 1 ; Skalar ; 0 ; ; ; 3 ; 2",
    "Zwischengröße Doppelt ; d ; Formel ; 2*s ; ; ; m ; 1 ; Skalar ; 6 ; 2",
    "Änderung Tempo ; ds ; Weg ; 1 ; 1 ; 2",
    "Zuordnung Weg ; Doppelt ; 0,5 ; 0,5",
};

// One quantity of Antrieb referenced three times from Haupt, one level above it.
inline const QStringList Verweise{
    "'Kinemora",
    "[Haupt]",
    "Nullpunkt 0 ; 0",
    "Einbinden Antrieb",
    "Referenz L1 ; P1 ; Antrieb ; Leistung ; 2 ; 2",
    "Referenz L2 ; P2 ; Antrieb ; Leistung ; 4 ; 2",
    "Referenz L3 ; P3 ; Antrieb ; Leistung ; 6 ; 2",
    "[Antrieb]",
    "Nullpunkt 0 ; 0",
    "Parameter Leistung ; P ; W ; 1 ; Skalar ; 50000 ; ; ; 5 ; 3",
};

class ModellBearbeiten : public ::testing::Test {
protected:
    QTemporaryDir ordner;
    sModell m;
    // Non-owning: the timers are moved into m as unique_ptr, and the fixture keeps these pointers
    // only to tick them by hand.
    HandTaktgeber* returnUhr = nullptr;
    HandTaktgeber* kurzUhr = nullptr;
    QQueue<QString> tasten;
    int änderungen = 0;

    void SetUp() override
    {
        // The hook returns the next queued token, or an empty string once the queue is empty.
        Applikation::Elementdienste::dienste.TasteAbfragen = [this] { return tasten.isEmpty() ? QString() : tasten.dequeue(); };
        auto r = std::make_unique<HandTaktgeber>();
        returnUhr = r.get();
        m.setReturnTimer(std::move(r));
        auto k = std::make_unique<HandTaktgeber>();
        kurzUhr = k.get();
        m.setKurzeingabeTimer(std::move(k));
        m.ModellÄnderung.verbinden([this] { ++änderungen; });
        m.InitProperties();
        m.resize(600, 400);
    }

    void TearDown() override
    {
        // The active input box is a static pointer; it is committed and cleared here, since
        // otherwise it would survive into the next test.
        if (Applikation::sEingabe::AktiveEingabe)
            Applikation::sEingabe::AktiveEingabe->Übernehmen();
        Applikation::sEingabe::AktiveEingabe = nullptr;
        Applikation::Elementdienste::zurücksetzen();
    }

    QString datei() const { return ordner.path() + "/Modell.mod"; }

    void laden(const QStringList& zeilen, const QString& haupt, short zuordnungenAutomatisch = 1)
    {
        // An ASSERT in this void helper only returns from laden; callers should check
        // HasFatalFailure if they must stop.
        ASSERT_TRUE(Plattform::Textdatei::schreiben(datei(), zeilen).isEmpty());
        // The default of 1 for zuordnungenAutomatisch is set before reading, so it applies to the
        // model being read in.
        m.setZuordnungenAutomatisch(zuordnungenAutomatisch);
        m.setPfad(ordner.path());
        m.setModellDatei("Modell.mod");
        m.setHauptModellName(haupt);
        m.ModellEinlesen();
        m.setAktuellesTeilModell(haupt);
    }

    QStringList dateiZeilen() const
    {
        QStringList z;
        Plattform::Textdatei::lesen(datei(), z);
        return z;
    }

    int nummer(const QString& name) { return m.Berechnung().GrößenNummer(name); }
    int zustand() const { return m.zustand().Interaktionszustand; }

    // A click without moving in between.
    void klick(double x, double y, int knopf = 1)
    {
        // The move comes first so the element knows the pointer position before the press and
        // release at the same spot.
        m.MouseMove(0, 0, x, y);
        m.MouseDown(knopf, 0, x, y);
        m.MouseUp(knopf, 0, x, y);
    }

    void taste(const QString& t, HandTaktgeber* uhr)
    {
        // The token waits in the queue until the given timer's tick makes the element poll for it.
        tasten.enqueue(t);
        uhr->ticken();
    }
};

} // namespace ModellElementAufbau
