// Anhalteweg on the library's own controls: the events reach the sequencer through the adapters,
// and the inputs show their captions.
#include "library/components/Anhalteweg.h"
#include "library/components/Beutel.h"
#include "library/components/Bibliotheksbausatz.h"
#include "library/engine/mBerechnung.h"
#include "library/modeleditor/sPanel.h"
#include "library/simulation/sSimulation.h"
#include "platform/Eigenschaftsbeutel.h"
#include "tests/elements/Beschriftungspruefung.h"

#include <QDir>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>

using namespace Quindel;

namespace {

// A component created on an area of the given inner size (twips), before its properties.
struct Aufbau {
    QWidget fläche;
    Bibliotheksbausatz bausatz{&fläche};
    Anhalteweg k{bausatz, std::make_unique<Plattform::HandTaktgeber>()};

    Aufbau(double breite, double höhe)
    {
        fläche.resize(int(std::lround(breite / 15)), int(std::lround(höhe / 15)));
        k.Initialize();
        k.setInnenmaß(breite, höhe);
    }
};

} // namespace

TEST(AnhaltewegSteuerelemente, StartRunsTheSequencerOnTheViewsTicks)
{
    Aufbau a(11055, 8000);
    QWidget& fläche = a.fläche;
    Anhalteweg& k = a.k;
    k.InitProperties();
    auto* oben = fläche.findChild<sSimulation*>(QStringLiteral("Simulation1"));
    auto* unten = fläche.findChild<sSimulation*>(QStringLiteral("Simulation2"));
    ASSERT_NE(oben, nullptr);
    ASSERT_NE(unten, nullptr);
    // The start procedure has put one vehicle on each road.
    EXPECT_EQ(oben->AnzahlObjekte(), 1);
    EXPECT_EQ(unten->AnzahlObjekte(), 1);
    auto takt = std::make_unique<Plattform::HandTaktgeber>();
    Plattform::HandTaktgeber* t = takt.get();
    oben->TaktgeberSetzen(std::move(takt));
    oben->UhrSetzen([] { return 0.0; });

    k.Panel->Klick(QStringLiteral("Start"));
    EXPECT_EQ(k.LaufZustand, 0);
    EXPECT_EQ(fläche.findChild<sPanel*>(QStringLiteral("Panel"))->Markierung(), QStringLiteral("Bremsen"));
    ASSERT_TRUE(t->läuft());
    t->ticken();
    EXPECT_EQ(k.LaufZustand, 1);
    k.Panel->Klick(QStringLiteral("Neustart"));
    EXPECT_EQ(k.LaufZustand, -1);
    EXPECT_FALSE(t->läuft());
    EXPECT_EQ(oben->AnzahlObjekte(), 1);
}

// The sample at the component's own size, with the model beside the roads: the inputs above the
// roads are narrower than their captions in the form's own font, and each shows its whole
// caption; a click on ">" of the speed changes what is drawn.
TEST(AnhaltewegSteuerelemente, EingabenZeigenIhreGanzeBeschriftung)
{
    const QString ordner = QDir(QStringLiteral(KINEMORA_BEISPIELE "/quindel")).absolutePath();
    mBerechnung::setBibliotheksordner(ordner);
    Plattform::Eigenschaftsbeutel eigenschaften;
    ASSERT_EQ(eigenschaften.laden(ordner + QStringLiteral("/Anhalteweg.txt")), QString());
    Aufbau a(10995, 7995); // the component's own size
    QWidget& fläche = a.fläche;
    Beutel beutel(eigenschaften);
    a.k.ReadProperties(beutel);
    fläche.show();
    int geprüft = 0;
    for (QWidget* w : fläche.findChildren<QWidget*>()) {
        auto* e = dynamic_cast<Applikation::sEingabe*>(w);
        if (!e || !e->isVisible() || e->angezeigterText().isEmpty())
            continue;
        ++geprüft;
        EXPECT_TRUE(ElementTest::zeigtGanz(*e)) << e->objectName().toStdString();
    }
    // Speed, deceleration and reaction time above each of the two roads.
    EXPECT_GE(geprüft, 6);

    auto* tempo = fläche.findChild<Applikation::sEingabe*>(QStringLiteral("EingabeTempo2"));
    ASSERT_NE(tempo, nullptr);
    ASSERT_TRUE(tempo->Vor().isVisible());
    const QString vorher = tempo->gezeichneterText();
    tempo->Vor().Klick();
    EXPECT_NE(tempo->gezeichneterText(), vorher);
    EXPECT_TRUE(ElementTest::zeigtGanz(*tempo));
}
