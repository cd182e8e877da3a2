#pragma once
// Fixture for tests on the program-wide stores: every test starts and ends with empty scene
// registries, model and table stores and default settings.
#include "engine/cObjekt.h"
#include "scene/mObjektraum.h"
#include "scene/mVektorraum.h"
#include "scene/mZeichnungsraum.h"
#include "stores/mDefinitionen.h"
#include "stores/mModellraum.h"
#include "stores/mTabellenRaum.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace Applikation {

// Empties the scene registries and the model and table stores; the settings stay.
inline void räumeLeeren()
{
    mObjektraum::zurücksetzen();
    mVektorraum::zurücksetzen();
    mZeichnungsraum::zurücksetzen();
    mModellraum::zurücksetzen();
    mTabellenRaum::zurücksetzen();
}

class LeereRäume : public ::testing::Test {
protected:
    void SetUp() override { leeren(); }
    void TearDown() override { leeren(); }

    static void leeren()
    {
        räumeLeeren();
        mDefinitionen::zurücksetzen();
    }

    // One line of the model store.
    static void zeile(const QString& modell, const QString& art, const QString& inhalt)
    {
        ASSERT_TRUE(mModellraum::ModellZeileHinzufügen(modell, art, inhalt));
    }

    // Lines of the model store, each written "Art = Inhalt".
    static void zeilen(const QString& modell, const QStringList& zeilen)
    {
        for (const QString& z : zeilen) {
            const qsizetype gleich = z.indexOf(QLatin1Char('='));
            zeile(modell, z.left(gleich).trimmed(), z.mid(gleich + 1).trimmed());
        }
    }

    // A new scene object of that name, reading the given main model when one is named.
    static cObjekt& objekt(const char* name, const char* modell = nullptr)
    {
        EXPECT_TRUE(mObjektraum::ObjektAnlegen(QStringLiteral("Objekt")));
        cObjekt& o = *mObjektraum::Objekte.back();
        o.ObjektName = QString::fromUtf8(name);
        if (modell)
            o.Berechnung.setHauptModellName(QString::fromUtf8(modell));
        return o;
    }
};

} // namespace Applikation
