/*
 * Runs Stoßdämpfer against the real library kit on a QWidget surface instead of recording
 * children. It checks what the children hold after the start: the model element's required
 * quantities, the background's place among the children, the view's settings, the three bump
 * inputs, and the panel's button list. It then checks the difference between a let and an input
 * step, the layout at the design size, the property pages, and a run with a hand-driven clock over
 * the example folder's files.
 */
#include "library/accessories/Eigenschaftsseite.h"
#include "library/components/AufzeichnendeKinder.h"
#include "library/components/Bibliotheksbausatz.h"
#include "library/components/KomponentenElement.h"
#include "library/components/Stossdaempfer.h"
#include "library/engine/cBerechnung.h"
#include "library/engine/cGroesse.h"
#include "library/engine/mBerechnung.h"
#include "library/modeleditor/sEingabe.h"
#include "library/modeleditor/sHintergrund.h"
#include "library/modeleditor/sModell.h"
#include "library/modeleditor/sPanel.h"
#include "library/simulation/sSimulation.h"
#include "platform/Taktgeber.h"

#include <QDir>
#include <QWidget>
#include <gtest/gtest.h>

using namespace Quindel;

TEST(Bibliotheksbausatz, StossdaempferStartetMitDenSteuerelementenDerBibliothek)
{
    // The surface is 733×533 pixels; the component is later laid out in its own inner units.
    QWidget fläche;
    fläche.resize(733, 533);
    Bibliotheksbausatz bausatz(&fläche);
    Stoßdämpfer k(bausatz);
    int gemeldet = 0;
    QStringList geändert;
    // Both counters are connected before Initialize, so the single start notice from
    // InitProperties and every later change notice are caught.
    k.StartprozedurAbgeschlossen.verbinden([&] { ++gemeldet; });
    k.EigenschaftGeändert.verbinden([&](const QString& n) { geändert.append(n); });
    k.Initialize();
    k.InitProperties();
    EXPECT_EQ(gemeldet, 1);

    // The model element keeps the two quantities the component reads and writes as required.
    auto* modell = fläche.findChild<sModell*>(QStringLiteral("Modell"));
    ASSERT_NE(modell, nullptr);
    // Of the quantities the component sends, the model keeps only two: Position as a state and
    // Radposition as a parameter.
    const auto& erforderlich = modell->Berechnung().ErforderlicheGrößen();
    ASSERT_EQ(erforderlich.size(), 2u);
    EXPECT_EQ(erforderlich[0].Name, QStringLiteral("Position"));
    EXPECT_EQ(erforderlich[0].Typ, cGröße::Zustand);
    EXPECT_EQ(erforderlich[1].Name, QStringLiteral("Radposition"));
    EXPECT_EQ(erforderlich[1].Typ, cGröße::Parameter);
    EXPECT_EQ(erforderlich[1].Formelzeichen, QStringLiteral("s'Rad"));

    // The background lies under every other child although it is made after most of them.
    auto* hintergrund = fläche.findChild<sHintergrund*>(QStringLiteral("Hintergrund"));
    ASSERT_NE(hintergrund, nullptr);
    // Index 0 in the surface's child order puts the background beneath every other child.
    EXPECT_EQ(fläche.children().indexOf(hintergrund), 0);

    auto* simulation = fläche.findChild<sSimulation*>(QStringLiteral("Simulation"));
    ASSERT_NE(simulation, nullptr);
    // The view holds "seitlich" as its perspective, while its bar shows the text "Seitenansicht".
    EXPECT_EQ(simulation->Perspektive(), QStringLiteral("seitlich"));
    // Its view bar names the side view it draws.
    EXPECT_EQ(simulation->Eingabe(QStringLiteral("AuswahlPerspektive")).Wert(), QStringLiteral("Seitenansicht"));
    EXPECT_FALSE(simulation->StatusAnzeigen());
    EXPECT_DOUBLE_EQ(simulation->MaßstabEinsZu(), 15);

    // One case per input gives its title, unit, step and shown text. The shown text uses a decimal
    // comma, as in "0,15".
    struct Fall {
        const char* name;
        const char* titel;
        const char* einheit;
        double schritt;
        const char* wert;
    };
    for (const Fall& f : {Fall{"EingabeIntervall", "Störungsintervall", "s", 0.05, "2"},
                          Fall{"EingabeDauer", "Störungsdauer", "s", 0.05, "0,5"},
                          Fall{"EingabeAmplitude", "Störungsamplitude", "m", 0.01, "0,15"}}) {
        auto* e = fläche.findChild<Quindel::sEingabe*>(QString::fromUtf8(f.name));
        ASSERT_NE(e, nullptr) << f.name;
        EXPECT_EQ(e->Titel(), QString::fromUtf8(f.titel));
        EXPECT_EQ(e->Einheit(), QString::fromUtf8(f.einheit));
        EXPECT_EQ(e->EingabeTyp(), 0);
        EXPECT_EQ(e->Schriftgröße(), QStringLiteral("7"));
        EXPECT_DOUBLE_EQ(e->Intervall(), f.schritt);
        EXPECT_EQ(e->Wert(), QString::fromUtf8(f.wert)) << f.name;
    }

    // A let shows the value and tells the host; a step of the input is taken silently.
    auto* amplitude = fläche.findChild<Quindel::sEingabe*>(QStringLiteral("EingabeAmplitude"));
    ASSERT_NE(amplitude, nullptr);
    geändert.clear();
    // The let shows "0,3" and sends one notice. The input's step then adds its interval of 0.01 to
    // make 0.31, and the notice count stays at 1.
    k.setEigenschaft(QStringLiteral("StörungsAmplitude"), 0.3);
    EXPECT_EQ(amplitude->Wert(), QStringLiteral("0,3"));
    EXPECT_EQ(geändert, QStringList{QStringLiteral("StörungsAmplitude")});
    amplitude->Vor().Klick();
    EXPECT_DOUBLE_EQ(k.eigenschaft(QStringLiteral("StörungsAmplitude")).toDouble(), 0.31);
    EXPECT_EQ(amplitude->Wert(), QStringLiteral("0,31"));
    EXPECT_EQ(geändert.size(), 1);

    // Laid out, the input row stands at the foot of the work area.
    k.setInnenmaß(10995, 7995);
    k.Resize();
    EXPECT_FALSE(amplitude->isHidden());
    EXPECT_NEAR(k.EingabeAmplitude->Top(), 7995 - 120 - k.EingabeDauer->Height(), 15);
    EXPECT_NEAR(k.EingabeDauer->Left(), k.Logo->Width() + 180, 15);
    auto* panel = fläche.findChild<sPanel*>(QStringLiteral("Panel"));
    ASSERT_NE(panel, nullptr);
    // The panel's list starts with the three fixed buttons and contains no vehicle buttons.
    EXPECT_TRUE(panel->SchalterListe().startsWith(QStringLiteral("Start / Stop;Zurücksetzen;Simulation ausblenden;")));
    EXPECT_FALSE(panel->SchalterListe().contains(QStringLiteral("Fahrzeug")));
}

TEST(KomponentenElement, StossdaempfersSeitenLesenUndSchreibenSeineEigenschaften)
{
    AufzeichnenderBausatz bausatz;
    Stoßdämpfer k(bausatz);
    k.InitProperties();
    k.setEigenschaft(QStringLiteral("StörungsIntervall"), 1.5);
    KomponentenElement element(k);
    // Every page, from 1 up to the table's page count, is built for the same element. It applies
    // its changes and must not leave updates suspended.
    for (int n = 1; n <= k.tabelle().seiten.size(); ++n) {
        auto seite = Eigenschaftsseite::erzeugen(QStringLiteral("Stoßdämpfer"), n, {&element});
        ASSERT_NE(seite, nullptr) << n;
        seite->ApplyChanges();
        EXPECT_FALSE(k.AktualisierungAussetzen()) << n;
    }
    // The last page edits the three bump values and hands them back unchanged.
    EXPECT_DOUBLE_EQ(k.eigenschaft(QStringLiteral("StörungsIntervall")).toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(k.eigenschaft(QStringLiteral("StörungsAmplitude")).toDouble(), 0.15);
    EXPECT_DOUBLE_EQ(k.eigenschaft(QStringLiteral("StörungsDauer")).toDouble(), 0.5);
    EXPECT_EQ(bausatz.kind(QStringLiteral("EingabeIntervall"))->wert(QStringLiteral("Wert")).toString(),
              QStringLiteral("1,5"));
}

TEST(Bibliotheksbausatz, StossdaempferFaehrtUeberEineWelleSeinesBeispielordners)
{
    // The library folder points at the example folder, so the model, object and vector files are
    // read from there.
    mBerechnung::setBibliotheksordner(QDir(QStringLiteral(KINEMORA_BEISPIELE "/quindel")).absolutePath());
    QWidget fläche;
    fläche.resize(733, 533);
    Bibliotheksbausatz bausatz(&fläche);
    Stoßdämpfer k(bausatz);
    auto* s = fläche.findChild<sSimulation*>(QStringLiteral("Simulation"));
    ASSERT_NE(s, nullptr);
    // The view takes ownership of the hand clock; the raw pointer is kept so that the test can
    // advance it.
    auto uhr = std::make_unique<Plattform::HandTaktgeber>();
    Plattform::HandTaktgeber* takt = uhr.get();
    s->TaktgeberSetzen(std::move(uhr));
    k.Initialize();
    k.InitProperties();
    k.setEigenschaft(QStringLiteral("IterationsModus"), 1);
    // The rest height of 0.3 is read from the example model's Radposition.
    EXPECT_DOUBLE_EQ(k.RuheHöhe(), 0.3);
    const auto höhe = [&](const char* größe) { return s->ObjektZ(1, QString::fromUtf8(größe)); };

    QString knopf = QStringLiteral("Start / Stop");
    fläche.findChild<sPanel*>(QStringLiteral("Panel"))->Klick(knopf);
    // At rest, before the first bump, the body stays at 0.8 and the wheel at 0.3.
    takt->ticken(150);
    // At rest nothing moves before the first bump.
    EXPECT_NEAR(höhe("Position"), 0.8, 1e-9);
    EXPECT_DOUBLE_EQ(höhe("Radposition"), 0.3);
    takt->ticken(76);
    // During a bump the wheel rises above 0.44, below the default peak of 0.3 + 0.15.
    EXPECT_GT(höhe("Radposition"), 0.44);
    takt->ticken(30);
    // Once the bump is over, the wheel is back at 0.3 and the bump is no longer active, but the
    // body has moved above its rest value of 0.8.
    EXPECT_DOUBLE_EQ(höhe("Radposition"), 0.3);
    EXPECT_GT(höhe("Position"), 0.85) << höhe("Position");
    EXPECT_FALSE(k.StörungAktiv());
}
