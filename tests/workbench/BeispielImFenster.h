#pragma once
// A sample opened through the main window, as the end-to-end tests drive it: a fake clock that
// the test advances, the standard settings, a recording file in the test's own folder, errors
// collected instead of shown. Every test starts and ends with empty stores and default settings.
#include "engine/cBerechnung.h"
#include "run/mAblaufsteuerung.h"
#include "scene/mObjektraum.h"
#include "stores/mDefinitionen.h"
#include "tests/LeereRaeume.h"
#include "workbench/fAnwendung.h"
#include "workbench/mKonfiguration.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QSize>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace Applikation {

class BeispielImFenster : public ::testing::Test {
protected:
    // What the fake clock reads, in seconds.
    static inline double uhr = 0.0;

    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        uhr = 0.0;
        mDefinitionen::zurücksetzen();
        mKonfiguration::zurücksetzen();
        mAblaufsteuerung::zurücksetzen();
        räumeLeeren();
    }
    void TearDown() override
    {
        fenster_.reset();
        mAblaufsteuerung::Hauptfenster = {};
        mAblaufsteuerung::zurücksetzen();
        räumeLeeren();
        mDefinitionen::zurücksetzen();
    }

    // A new main window, at that size where one is given, shown (so the elements are laid out and
    // take part in every tick). Its errors go to `fehler`, the run control reads the fake clock,
    // the settings are the standard ones, and the run records into the test's folder (the
    // window's own recording file goes). The window lives until the test ends.
    fAnwendung& fensterZeigen(QSize größe = {})
    {
        fenster_ = std::make_unique<fAnwendung>();
        fAnwendung& fenster = *fenster_;
        if (größe.isValid())
            fenster.resize(größe);
        fenster.show();
        fenster.FehlerZeigen = [this](const QString& t) { fehler.append(t); };
        mAblaufsteuerung::Hauptfenster.Uhr = [] { return uhr; };
        fenster.StandardWerteSetzen();
        mAblaufsteuerung::AufzeichnungsDateiLöschen();
        mDefinitionen::TempDateiAufzeichnung = ordner.filePath(QStringLiteral("~rec.tmp"));
        return fenster;
    }

    // Opens the named sample of the examples folder; fails with the reader's message.
    static ::testing::AssertionResult öffnen(fAnwendung& fenster, const char* datei)
    {
        mDefinitionen::AktuellerOrdner = QStringLiteral(KINEMORA_BEISPIELE);
        mDefinitionen::AktuelleDatei = QString::fromUtf8(datei);
        const QString antwort = fenster.KonfigurationsDateiÖffnen();
        if (antwort == QStringLiteral("0"))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << datei << ": " << antwort.toStdString() << ' '
                                             << fenster.FehlerErgebnis.toStdString();
    }

    // `ticks` ticks at the fixed interval, each a second later on the clock (so however late);
    // `nachJedem(k)` runs after tick k.
    static void schritte(int ticks, const std::function<void(int)>& nachJedem = {})
    {
        mDefinitionen::Iterationsmodus = QStringLiteral("Festintervall");
        for (int k = 1; k <= ticks; ++k) {
            uhr += 1.0;
            mAblaufsteuerung::ZeitschrittAusführen();
            if (nachJedem)
                nachJedem(k);
        }
    }

    // Value x of a quantity of the first scene object, as the elements read it.
    static double wert(const char* größe)
    {
        const cBerechnung& b = mObjektraum::Objekt(1)->Berechnung;
        return b.XN(b.GrößenNummer(QString::fromUtf8(größe)));
    }

    // The error count of the first scene object's model, with its messages for the failure.
    static ::testing::AssertionResult ohneModellfehler()
    {
        const cBerechnung& b = mObjektraum::Objekt(1)->Berechnung;
        if (b.AnzahlFehler() == 0)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
            << b.AnzahlFehler() << " errors: " << b.FehlerGesamt().toStdString();
    }

    QTemporaryDir ordner;
    QStringList fehler;

private:
    std::unique_ptr<fAnwendung> fenster_;
};

} // namespace Applikation
