#pragma once
// Fixture for the vector and drawing registries: every test starts and ends with empty
// registries, stores and default settings.
#include "modeleditor/mModellraum.h"
#include "scene/mObjektraum.h"
#include "scene/mVektorraum.h"
#include "scene/mZeichnungsraum.h"
#include "workbench/mDefinitionen.h"

#include <gtest/gtest.h>

namespace Applikation {

class Szenenräume : public ::testing::Test {
protected:
    void SetUp() override { leeren(); }
    void TearDown() override { leeren(); }

    static void leeren()
    {
        mObjektraum::zurücksetzen();
        mVektorraum::zurücksetzen();
        mZeichnungsraum::zurücksetzen();
        mModellraum::zurücksetzen();
        mDefinitionen::zurücksetzen();
    }

    static cObjekt& objekt(const char* name, const char* modell = nullptr)
    {
        EXPECT_TRUE(mObjektraum::ObjektAnlegen(QStringLiteral("Objekt")));
        cObjekt& o = *mObjektraum::Objekte.back();
        o.ObjektName = QString::fromUtf8(name);
        if (modell)
            o.Berechnung.setHauptModellName(QString::fromUtf8(modell));
        return o;
    }

    static void modellZeile(const char* modell, const char* art, const char* inhalt)
    {
        ASSERT_TRUE(mModellraum::ModellZeileHinzufügen(
            QString::fromUtf8(modell), QString::fromUtf8(art), QString::fromUtf8(inhalt)));
    }
};

} // namespace Applikation
