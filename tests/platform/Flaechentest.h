#pragma once
// Fixture for tests that read what was drawn: a recording surface of 10 cm × 6 cm that draws in
// centimetres, at 96 pixels per inch.
#include "platform/AufzeichnendeZeichenflaeche.h"

#include <QSizeF>
#include <gtest/gtest.h>

class Flächentest : public ::testing::Test {
protected:
    static constexpr double PxProCm = 96.0 / 2.54;

    void SetUp() override { f.setMaßstab(Plattform::Zeichenfläche::Maßstab::Zentimeter); }

    // The recorded calls of one kind ("text", "linie", …), in their order.
    QList<Plattform::AufzeichnendeZeichenfläche::Aufruf> aufrufe(const char* art) const
    {
        return f.aufrufe(QString::fromUtf8(art));
    }
    QList<Plattform::AufzeichnendeZeichenfläche::Aufruf> texte() const { return aufrufe("text"); }
    static double cm(double px) { return px / PxProCm; }

    Plattform::AufzeichnendeZeichenfläche f{QSizeF(10 * PxProCm, 6 * PxProCm)};
};
