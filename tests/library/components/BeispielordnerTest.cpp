// Every component starts on its own sample folder with the library's real controls: the folder
// must hold every file the component names by default, spelt exactly, and a model that has each
// required quantity, so that nothing is created and the engine records no error.
#include "library/accessories/sFahrzeugWahl.h"
#include "library/components/Anhalteweg.h"
#include "library/components/Bibliotheksbausatz.h"
#include "library/components/Getriebe.h"
#include "library/components/Komponente.h"
#include "library/components/Komponentenfabrik.h"
#include "library/engine/mBerechnung.h"
#include "library/accessories/Information.h"
#include "library/modeleditor/sAusgabe.h"
#include "library/modeleditor/sLogo.h"
#include "library/modeleditor/sModell.h"
#include "library/modeleditor/sPanel.h"
#include "library/simulation/cObjekt.h"
#include "library/simulation/sSimulation.h"
#include "platform/Taktgeber.h"
#include "platform/Twips.h"
#include "tests/Fallnamen.h"
#include "tests/library/components/Komponentenpruefung.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>
#include <gtest/gtest.h>

using namespace Quindel;
using Quindel::Pruefung::fehler;

namespace {

QString bibliotheksordner() { return QDir(QStringLiteral(KINEMORA_BEISPIELE "/quindel")).absolutePath(); }

struct Lauf {
    QWidget fläche;
    Bibliotheksbausatz bausatz{&fläche};
    std::unique_ptr<Komponente> komponente;
    int gemeldet = 0;
    Plattform::HandTaktgeber* takt = nullptr;

    explicit Lauf(const QString& name)
    {
        mBerechnung::setBibliotheksordner(bibliotheksordner());
        fläche.resize(933, 696);
        komponente = Komponentenfabrik::erzeugen(name, bausatz);
        if (!komponente)
            return;
        komponente->StartprozedurAbgeschlossen.verbinden([this] { ++gemeldet; });
        // A hand clock, so that a test steps the run itself.
        if (auto* s = simulation()) {
            auto t = std::make_unique<Plattform::HandTaktgeber>();
            takt = t.get();
            s->TaktgeberSetzen(std::move(t));
        }
        komponente->Initialize();
        komponente->InitProperties();
    }
    sSimulation* simulation(const QString& name = QStringLiteral("Simulation"))
    {
        return fläche.findChild<sSimulation*>(name);
    }
    sModell* modell() { return fläche.findChild<sModell*>(QStringLiteral("Modell")); }
};

} // namespace

// The parameter's component started on its folder.
class Beispielordner : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        name = QString::fromUtf8(GetParam());
        // Every component is built: one the factory does not know is a fault, not a case to skip.
        ASSERT_TRUE(Komponentenfabrik::klassen().contains(name)) << name.toStdString() << " ist nicht registriert";
        gestartet = std::make_unique<Lauf>(name);
        ASSERT_TRUE(gestartet->komponente);
    }
    QString name;
    std::unique_ptr<Lauf> gestartet;
};

TEST_P(Beispielordner, KomponenteStartetOhneFehlerUndOhneErzeugteGroessen)
{
    Lauf& lauf = *gestartet;
    EXPECT_EQ(lauf.gemeldet, 1);
    auto* modell = lauf.modell();
    ASSERT_NE(modell, nullptr);
    EXPECT_GT(modell->Berechnung().AnzahlGrößen(), 0);
    EXPECT_EQ(modell->Berechnung().AnzahlFehler(), 0) << fehler(modell->Berechnung()).toStdString();
    // A created quantity would have started a working copy of the model file.
    EXPECT_FALSE(modell->ModellGeändert());
    auto* simulation = lauf.simulation();
    if (!simulation)
        simulation = lauf.simulation(QStringLiteral("Simulation1"));
    ASSERT_NE(simulation, nullptr);
    ASSERT_GE(simulation->AnzahlObjekte(), 1);
    for (int i = 1; i <= simulation->AnzahlObjekte(); ++i) {
        const cBerechnung& b = *simulation->Objekt(i)->Berechnung;
        EXPECT_EQ(b.AnzahlFehler(), 0) << "Objekt " << i << ": " << fehler(b).toStdString();
    }
    EXPECT_FALSE(simulation->FehlerSichtbar()) << simulation->FehlerText().toStdString();
}

// Names are case-sensitive: every default file name of a component lies in its folder as spelt.
TEST_P(Beispielordner, JederVorgegebeneDateinameLiegtImOrdner)
{
    Lauf& lauf = *gestartet;
    const QString ordner = lauf.komponente->eigenschaft(QStringLiteral("Pfad")).toString();
    EXPECT_EQ(QDir(ordner).absolutePath(), bibliotheksordner() + QLatin1Char('/') + name);
    const QStringList dateien = QDir(ordner).entryList(QDir::Files);
    int geprüft = 0;
    for (const char* schlüssel : {"ModellDatei", "ModelDatei", "DatenDatei", "ZeichnungsDatei", "SzenarioDatei",
                                  "ObjektDatei", "VektorDatei", "DiagrammDatei"}) {
        const QString n = QString::fromUtf8(schlüssel);
        if (!lauf.komponente->hatEigenschaft(n))
            continue;
        const QVariant w = lauf.komponente->eigenschaft(n);
        ++geprüft;
        EXPECT_TRUE(dateien.contains(w.toString())) << schlüssel << " = " << w.toString().toStdString();
    }
    EXPECT_GE(geprüft, 4);
}

INSTANTIATE_TEST_SUITE_P(Komponenten, Beispielordner,
                         ::testing::Values("Kurvenfahrt", "Getriebe", "Stoßdämpfer", "Punktmassen", "Anhalteweg"),
                         Fallnamen::NachText());

namespace {

void klicken(QWidget& fläche, const QString& knopf)
{
    auto* panel = fläche.findChild<sPanel*>(QStringLiteral("Panel"));
    ASSERT_NE(panel, nullptr);
    QString k = knopf;
    panel->Klick(k);
}

// The children of the area that show within the panel's rectangle other than the panel, by
// name: the area shows the child that lies on top at a point (childAt follows the stacking).
QStringList verdeckendeKinder(QWidget& fläche, QWidget& panel)
{
    QStringList namen;
    const QRect r = panel.geometry();
    constexpr int teile = 8;
    for (int i = 0; i <= teile; ++i)
        for (int j = 0; j <= teile; ++j) {
            const QPoint p(r.left() + (r.width() - 1) * i / teile, r.top() + (r.height() - 1) * j / teile);
            QWidget* w = fläche.childAt(p);
            if (w == &panel || panel.isAncestorOf(w))
                continue;
            while (w && w->parentWidget() != &fläche)
                w = w->parentWidget();
            const QString name = w ? w->objectName() : QStringLiteral("(die Fläche)");
            if (!namen.contains(name))
                namen << name;
        }
    return namen;
}

// Every element the panel lets the user hide is hidden and shown again: the layout shows the
// elements anew after the panel that lies in front.
void elementeNeuZeigen(QWidget& fläche)
{
    auto* panel = fläche.findChild<sPanel*>(QStringLiteral("Panel"));
    ASSERT_NE(panel, nullptr);
    const QString aus = QStringLiteral(" ausblenden");
    for (const QString& eintrag : panel->SchalterListe().split(u';'))
        if (eintrag.endsWith(aus)) {
            klicken(fläche, eintrag);
            klicken(fläche, eintrag.chopped(aus.size()) + QStringLiteral(" einblenden"));
        }
}

} // namespace

// A panel the user asks for lies above every other child while it is shown: the vehicle chooser
// ("Fahrzeug auswählen") and the information panel (a click on the logo, also over the chooser),
// each also after the layout has shown the elements again (Getriebe's flow and curve diagrams
// are made after both panels).
TEST_P(Beispielordner, AngefordertePanelsLiegenÜberAllenAnderen)
{
    QWidget& fläche = gestartet->fläche;
    // Sized as a host sizes it: the panels are centred in the component's inner size.
    Komponente& k = *gestartet->komponente;
    k.setInnenmaß(fläche.width() * Plattform::TwipsProPixel, fläche.height() * Plattform::TwipsProPixel);
    k.Resize();
    const auto obenauf = [&](QWidget* panel, const char* wann) {
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->isVisibleTo(&fläche)) << wann;
        EXPECT_EQ(verdeckendeKinder(fläche, *panel).join(QStringLiteral(", ")).toStdString(), "")
            << panel->objectName().toStdString() << " verdeckt, " << wann;
    };
    auto* wahl = fläche.findChild<sFahrzeugWahl*>(QStringLiteral("FahrzeugwahlFenster"));
    if (wahl) {
        klicken(fläche, QStringLiteral("Fahrzeug auswählen"));
        obenauf(wahl, "gezeigt");
        elementeNeuZeigen(fläche);
        obenauf(wahl, "nach dem Einblenden der Elemente");
    }
    auto* logo = fläche.findChild<sLogo*>(QStringLiteral("Logo"));
    ASSERT_NE(logo, nullptr);
    logo->Klick();
    auto* info = fläche.findChild<Information*>(QStringLiteral("Info"));
    obenauf(info, "gezeigt");
    elementeNeuZeigen(fläche);
    obenauf(info, "nach dem Einblenden der Elemente");
}

// The vehicle chooser's preview object takes the component's model file with the chooser's
// model and the component's drawing file: both must be there in the folder, or the learner
// sees an empty preview and descriptions without units.
TEST(Beispielordner, FahrzeugwahlZeigtDasFahrzeugInDerVorschau)
{
    for (const char* n : {"Kurvenfahrt", "Getriebe", "Anhalteweg"}) {
        SCOPED_TRACE(n);
        const QString name = QString::fromUtf8(n);
        if (!Komponentenfabrik::klassen().contains(name))
            continue;
        Lauf lauf(name);
        ASSERT_TRUE(lauf.komponente);
        klicken(lauf.fläche, QStringLiteral("Fahrzeug auswählen"));
        auto* wahl = lauf.fläche.findChild<sFahrzeugWahl*>(QStringLiteral("FahrzeugwahlFenster"));
        ASSERT_NE(wahl, nullptr);
        EXPECT_TRUE(wahl->isVisibleTo(&lauf.fläche));
        ASSERT_GE(wahl->Simulation().AnzahlObjekte(), 1);
        const cObjekt& o = *wahl->Simulation().Objekt(1);
        EXPECT_GT(o.Berechnung->GrößenNummer(QStringLiteral("Ausdehnung")), 0);
        EXPECT_GT(o.Berechnung->X(QStringLiteral("Ausdehnung")), 0.0);
        EXPECT_GT(o.ZeichnungsLänge(), 0.0);
        EXPECT_TRUE(wahl->Beschreibung(1).contains(QStringLiteral(" m\r\n"))) << wahl->Beschreibung(1).toStdString();
    }
}

TEST(Beispielordner, KurvenfahrtFährtEineSekundeUndSetztDenKreisAufDieHaftgrenze)
{
    Lauf lauf(QStringLiteral("Kurvenfahrt"));
    ASSERT_TRUE(lauf.komponente);
    lauf.komponente->setEigenschaft(QStringLiteral("IterationsModus"), 1);
    auto* s = lauf.simulation();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(lauf.takt, nullptr);
    klicken(lauf.fläche, QStringLiteral("Start / Stop"));
    lauf.takt->ticken(100);
    EXPECT_NEAR(s->ObjektX(1, QStringLiteral("Zeit")), 1.0, 1e-9);
    auto* ausgabe = lauf.fläche.findChild<sAusgabe*>(QStringLiteral("Ausgabe"));
    ASSERT_NE(ausgabe, nullptr);
    EXPECT_EQ(ausgabe->Titel(), QStringLiteral("Geschwindigkeit (Betrag)"));
    EXPECT_EQ(ausgabe->Einheit(), QStringLiteral("km / h"));

    // Stopped first: the restart then computes the model once, so the limit is known.
    klicken(lauf.fläche, QStringLiteral("Start / Stop"));
    klicken(lauf.fläche, QStringLiteral("Zurücksetzen"));
    EXPECT_DOUBLE_EQ(s->ObjektX(1, QStringLiteral("Zeit")), 0.0);
    ASSERT_NE(s->Linearkombi(1), nullptr);
    const double haft = s->ObjektBetrag(1, QStringLiteral("Haftgrenze"));
    EXPECT_GT(haft, 0.0);
    EXPECT_DOUBLE_EQ(s->Linearkombi(1)->KreisRadius, haft);
}

TEST(Beispielordner, GetriebeFährtMitSchleifenderKupplungAnUndWarntBeimFreienDrehen)
{
    Lauf lauf(QStringLiteral("Getriebe"));
    ASSERT_TRUE(lauf.komponente);
    auto& g = static_cast<Getriebe&>(*lauf.komponente);
    g.setEigenschaft(QStringLiteral("IterationsModus"), 1);
    auto* s = lauf.simulation();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(lauf.takt, nullptr);
    // The gears from the ratio table, the characteristic from the torque table.
    EXPECT_EQ(g.PanelGänge->SchalterListe(), QStringLiteral("5;4;3;2;1"));
    EXPECT_DOUBLE_EQ(g.KennlinieMaxDrehmoment(), 230);
    EXPECT_DOUBLE_EQ(g.KennlinieMaxDrehzahl(), 6000);
    EXPECT_DOUBLE_EQ(s->ObjektX(1, QStringLiteral("Position")), 15);

    auto* gänge = lauf.fläche.findChild<sPanel*>(QStringLiteral("PanelGänge"));
    ASSERT_NE(gänge, nullptr);
    QString eins = QStringLiteral("1");
    gänge->Klick(eins);
    EXPECT_DOUBLE_EQ(s->ObjektX(1, QStringLiteral("Schaltstufe")), 1);
    // Full throttle with the clutch pressed: the engine revs freely past its allowed speed (the
    // warning reads the step before, so it shows in the second).
    g.Steuerung->setWert(1);
    g.Kupplung->setWert(1);
    klicken(lauf.fläche, QStringLiteral("Start / Stop"));
    lauf.takt->ticken(2);
    EXPECT_EQ(s->Warntext(), QStringLiteral("Motor überdreht"));
    EXPECT_DOUBLE_EQ(s->ObjektX(1, QStringLiteral("Position")), 15);
    // Letting the clutch in halfway pulls the vehicle away.
    g.Kupplung->setWert(0.5);
    lauf.takt->ticken(100);
    EXPECT_GT(s->ObjektX(1, QStringLiteral("Raddrehmoment")), 0);
    const double x = s->ObjektX(1, QStringLiteral("Position"));
    EXPECT_GT(x, 15);
    g.Kupplung->setWert(0);
    lauf.takt->ticken(100);
    EXPECT_GT(s->ObjektX(1, QStringLiteral("Position")), x);
    // No throttle, clutch pressed: the engine idles below its least speed.
    g.Steuerung->setWert(0);
    g.Kupplung->setWert(1);
    lauf.takt->ticken(2);
    EXPECT_EQ(s->Warntext(), QStringLiteral("Motor stottert"));

    // The reset puts the vehicle back and both levers to zero.
    klicken(lauf.fläche, QStringLiteral("Zurücksetzen"));
    EXPECT_DOUBLE_EQ(s->ObjektX(1, QStringLiteral("Position")), 15);
    EXPECT_DOUBLE_EQ(g.Steuerung->Wert(), 0);
    EXPECT_DOUBLE_EQ(g.Kupplung->Wert(), 0);
}

TEST(Beispielordner, PunktmassenKoppelnKugelnUndHaltenAmBaum)
{
    Lauf lauf(QStringLiteral("Punktmassen"));
    ASSERT_TRUE(lauf.komponente);
    lauf.komponente->setEigenschaft(QStringLiteral("IterationsModus"), 1);
    auto* s = lauf.simulation();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(lauf.takt, nullptr);
    // The object bar shows object 1 and adds no object of its own.
    ASSERT_EQ(s->AnzahlObjekte(), 3);
    const auto wert = [s](int n, const char* g, char) { return s->ObjektX(static_cast<short>(n), QString::fromUtf8(g)); };
    klicken(lauf.fläche, QStringLiteral("Start / Stop"));
    lauf.takt->ticken(800);
    // Ball 1 (2 kg, 0.4 m/s) hit the resting ball 2 (1 kg): both glide on with the momentum kept.
    EXPECT_GT(s->Kopplung(1), 0);
    EXPECT_EQ(s->Kopplung(1), s->Kopplung(2));
    EXPECT_EQ(s->Kopplung(3), 0);
    EXPECT_NEAR(wert(2, "Geschwindigkeit", 'x'), 0.8 / 3.0, 1e-9);
    EXPECT_DOUBLE_EQ(wert(1, "Kollision", 'x'), 1.0);
    EXPECT_DOUBLE_EQ(wert(2, "Kollision", 'x'), 1.0);
    EXPECT_DOUBLE_EQ(wert(3, "Kollision", 'x'), 0.0);
    // Later the pair runs into the tree, which stops the ball it reaches.
    for (int i = 0; i < 60 && s->Kopplung(1) >= 0 && s->Kopplung(2) >= 0; ++i)
        lauf.takt->ticken(100);
    const int gestoppt = s->Kopplung(1) < 0 ? 1 : 2;
    ASSERT_LT(s->Kopplung(gestoppt), 0);
    lauf.takt->ticken(1);
    EXPECT_DOUBLE_EQ(wert(gestoppt, "Kollision", 'x'), 1.0);

    klicken(lauf.fläche, QStringLiteral("Start / Stop"));
    klicken(lauf.fläche, QStringLiteral("Zurücksetzen"));
    EXPECT_FALSE(s->KollisionAussetzen);
    EXPECT_DOUBLE_EQ(wert(1, "Position", 'x'), 0.3);
    EXPECT_DOUBLE_EQ(wert(1, "Masse", 'x'), 2.0);
    klicken(lauf.fläche, QStringLiteral("Start / Stop"));
    lauf.takt->ticken(1);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(s->Kopplung(i), 0) << i;
        EXPECT_DOUBLE_EQ(wert(i, "Kollision", 'x'), 0.0) << i;
    }
}

// The first bump begins with the first step at 2 s or later and peaks a quarter second after,
// at rest height plus the amplitude.
TEST(Beispielordner, StossdaempferHebtDasRadZurZweitenSekunde)
{
    Lauf lauf(QStringLiteral("Stoßdämpfer"));
    ASSERT_TRUE(lauf.komponente);
    lauf.komponente->setEigenschaft(QStringLiteral("IterationsModus"), 1);
    auto* s = lauf.simulation();
    ASSERT_NE(s, nullptr);
    const double ruhe = s->ObjektZ(1, QStringLiteral("Radposition"));
    klicken(lauf.fläche, QStringLiteral("Start / Stop"));
    double beginn = -1.0, gipfel = -1.0, höchste = ruhe;
    for (int i = 0; i < 300; ++i) {
        // The component writes the road height in the step's event, with the view's time.
        const double t = s->ZeitPunkt();
        lauf.takt->ticken(1);
        const double z = s->ObjektZ(1, QStringLiteral("Radposition"));
        if (beginn < 0 && t >= 2.0 - 1e-9)
            beginn = t;
        if (z > höchste) {
            höchste = z;
            gipfel = s->ZeitPunkt();
        }
    }
    EXPECT_NEAR(beginn, 2.0, 0.011);
    EXPECT_NEAR(höchste, ruhe + 0.15, 1e-9);
    EXPECT_NEAR(gipfel - beginn, 0.25, 0.011);
}

// A given reaction time of 1 s at 70 km/h: braking begins 19.444 m past the cue, and at 7 m/s²
// the vehicle stops v² / 2a = 27.006 m later; the run then waits for "Weiter" (state 9).
TEST(Beispielordner, AnhaltewegBremstNachDerReaktionszeitUndHält)
{
    Lauf lauf(QStringLiteral("Anhalteweg"));
    auto* k = dynamic_cast<Anhalteweg*>(lauf.komponente.get());
    ASSERT_NE(k, nullptr);
    k->setEigenschaft(QStringLiteral("IterationsModus"), 1);
    k->setEigenschaft(QStringLiteral("ReaktionsModus1"), 1);
    auto* oben = lauf.simulation(QStringLiteral("Simulation1"));
    ASSERT_NE(oben, nullptr);
    auto takt = std::make_unique<Plattform::HandTaktgeber>();
    Plattform::HandTaktgeber* t = takt.get();
    oben->TaktgeberSetzen(std::move(takt));
    klicken(lauf.fläche, QStringLiteral("Start"));
    double bremsbeginn = -1.0;
    for (int i = 0; i < 5000 && k->LaufZustand != 9; ++i) {
        t->ticken();
        if (bremsbeginn < 0 && oben->ObjektX(1, QStringLiteral("Bremse")) > 0)
            bremsbeginn = oben->ObjektX(1, QStringLiteral("Position"));
    }
    EXPECT_EQ(k->LaufZustand, 9);
    EXPECT_NEAR(bremsbeginn - k->SignalPosition, 70.0 / 3.6, 0.2);
    EXPECT_NEAR(k->StoppPosition - k->SignalPosition, 70.0 / 3.6 + 70.0 * 70.0 / 3.6 / 3.6 / 14.0, 0.1);
}
