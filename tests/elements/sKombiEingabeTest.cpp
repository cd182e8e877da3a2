/*
 * Checks the combined input that pairs a list of terms with a number field: the default layout,
 * which terms show the number, change events, keeping the chosen term when the list changes,
 * clamping, and access by name through the factory and the library variant. TearDown resets the
 * element services and definitions, which all tests share, so nothing set in one test reaches the
 * next.
 */
#include "ElementTestHilfen.h"

#include "elements/Elementdienste.h"
#include "elements/sKombiEingabe.h"
#include "library/modeleditor/sKombiEingabe.h"
#include "stores/mDefinitionen.h"
#include "workbench/ElementFabrik.h"

#include <gtest/gtest.h>

using namespace ElementTest;
using Applikation::sKombiEingabe;

namespace {

class KombiEingabeTest : public ::testing::Test {
protected:
    void SetUp() override { testFarbenSetzen(); }
    void TearDown() override
    {
        Applikation::Elementdienste::zurücksetzen();
        Applikation::mDefinitionen::zurücksetzen();
    }
};

TEST_F(KombiEingabeTest, VorgabenZeigenDieZahlImRechtenDrittel)
{
    sKombiEingabe k;
    zeigen(k);
    k.resize(300, 40);
    EXPECT_EQ(k.WertBegriff(), "Vorgabe");
    EXPECT_FALSE(k.EingabeZahl().isHidden());
    EXPECT_EQ(k.EingabeZahl().Einheit(), "10");
    // At width 300 the number field takes the right third, x 200 to 300, and the list keeps the
    // other 200 pixels.
    EXPECT_EQ(k.EingabeZahl().geometry(), QRect(200, 0, 100, 40));
    EXPECT_EQ(k.EingabeListe().width(), 200);
    EXPECT_EQ(k.EingabeListe().Titel(), QStringLiteral("Größe"));

    // With the default flags term 2 is not quantitative, so the number field hides and the list
    // widens to the full 300.
    k.setWertBegriffsNummer(2);
    EXPECT_TRUE(k.EingabeZahl().isHidden());
    EXPECT_EQ(k.EingabeListe().width(), 300);
}

TEST_F(KombiEingabeTest, MerkmaleWerdenGenauVerglichen)
{
    struct Fall {
        const char* liste;
        int begriff;
        bool zahl;
    };
    // The flag list is split at semicolons, and entry begriff, counted from 1, must be exactly 1,
    // ja or Wahr; a term past the end of the list is not quantitative.
    const Fall fälle[] = {
        {"0;0;1", 3, true},   // the last entry counts like every other
        {"0;ja;0", 2, true},
        {"0;Wahr", 2, true},
        {"0;JA;0", 2, false}, // other case
        {"0; 1;0", 2, false}, // blanks
        {"1", 2, false},      // shorter list: not quantitative
        {"0;0;0;1", 3, false},
    };
    for (const Fall& f : fälle) {
        sKombiEingabe k;
        k.setListeQuantitativ(QString::fromUtf8(f.liste));
        k.setWertBegriffsNummer(f.begriff);
        EXPECT_EQ(!k.EingabeZahl().isHidden(), f.zahl) << f.liste;
    }
    sKombiEingabe k;
    // Term 0 hides the number field as well.
    k.setWertBegriffsNummer(0);
    EXPECT_TRUE(k.EingabeZahl().isHidden());
}

TEST_F(KombiEingabeTest, ÄnderungenDesBenutzersMeldenWo)
{
    sKombiEingabe k;
    QStringList wo;
    bool zahlSichtbar = true;
    k.Änderung.verbinden([&](const QString& w) {
        wo << w;
        // Read inside the handler, so it records the layout at the moment the event fires.
        zahlSichtbar = !k.EingabeZahl().isHidden();
    });
    klicken(&k.EingabeListe().Vor());
    EXPECT_EQ(wo, QStringList({"Liste"}));
    // Laid out before the event.
    EXPECT_FALSE(zahlSichtbar);
    klicken(&k.EingabeListe().Zurück());
    ASSERT_EQ(wo.size(), 2);
    klicken(&k.EingabeZahl().Vor());
    EXPECT_EQ(wo.last(), "Zahl");

    // Values set from outside raise nothing.
    wo.clear();
    // An unknown term is ignored and the previous term is kept.
    k.setWertBegriff(QStringLiteral("gibt es nicht"));
    EXPECT_EQ(k.WertBegriff(), "Vorgabe");
    k.setWertZahl(3.5);
    EXPECT_DOUBLE_EQ(k.WertZahl(), 3.5);
    EXPECT_TRUE(wo.isEmpty());
}

TEST_F(KombiEingabeTest, NeueBegriffeBehaltenDenGewählten)
{
    sKombiEingabe k;
    k.setWertBegriff(QStringLiteral("Übernehmen"));
    k.setListeBegriffe(QStringLiteral("A;Übernehmen;B"));
    EXPECT_EQ(k.WertBegriff(), QStringLiteral("Übernehmen"));
    // The term set before the list existed is found in the new list at position 2, counted from 1.
    EXPECT_EQ(k.IndexGröße(), 2);
    // The maximum set first clamps the later value 8 down to 5.
    k.setZahlMaximum(5);
    k.setWertZahl(8);
    EXPECT_DOUBLE_EQ(k.WertZahl(), 5.0);
}

TEST_F(KombiEingabeTest, ZugriffNachNamenUndBibliothek)
{
    auto e = Applikation::ElementFabrik::erzeugen("Applikation.sKombiEingabe");
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->eigenschaftSetzen("ZahlIntervall", 2.0));
    // The interval can be set by name but reads back as no value.
    EXPECT_FALSE(e->eigenschaft("ZahlIntervall").has_value());
    EXPECT_EQ(e->eigenschaft("ZahlEinheit")->toString(), "10");
    EXPECT_TRUE(e->MinimaleBreite().has_value());

    Quindel::sKombiEingabe q;
    EXPECT_EQ(q.Schriftgröße(), 7);
    // Unlike the factory element, the library variant reports no minimal width, and it passes its
    // font settings on to both inner inputs.
    EXPECT_FALSE(static_cast<Applikation::Element&>(q).MinimaleBreite().has_value());
    q.setSchriftart(QStringLiteral("Arial"));
    q.setSchriftgröße(11);
    EXPECT_EQ(q.EingabeListe().eigenschaft("Schriftgröße")->toString(), "11");
    EXPECT_EQ(q.EingabeZahl().eigenschaft("Schriftgröße")->toString(), "11");
}

} // namespace
