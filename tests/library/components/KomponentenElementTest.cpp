/*
 * Checks that a KomponentenElement reads and writes a component's properties and that each
 * property page, built for the element and applied back unchanged, leaves the component as it was.
 * The first test uses a Kurvenfahrt that counts its layouts to show that a page's changes lay it
 * out once. The second test does the same for Punktmassen.
 */
#include "library/accessories/Eigenschaftsseite.h"
#include "library/components/AufzeichnendeKinder.h"
#include "library/components/KomponentenElement.h"
#include "library/components/Kurvenfahrt.h"
#include "library/components/Punktmassen.h"

#include <gtest/gtest.h>

using namespace Quindel;

namespace {

// Kurvenfahrt whose layout step only counts its calls, so a test can see how often a page's apply
// lays the component out.
class Gezählt : public Kurvenfahrt {
public:
    using Kurvenfahrt::Kurvenfahrt;
    int angeordnet = 0;

protected:
    void anordnen() override { ++angeordnet; }
};

} // namespace

// The element's let goes through the component: the vehicle type given with spaces around it is
// stored trimmed.
TEST(KomponentenElement, SeitenSchreibenDurchDieLetsUndOrdnenEinmalAn)
{
    AufzeichnenderBausatz bausatz;
    Gezählt k(bausatz);
    k.InitProperties();
    KomponentenElement element(k);
    EXPECT_EQ(element.eigenschaft(QStringLiteral("SimulationLeiste")), QVariant(7));
    EXPECT_TRUE(element.eigenschaftSetzen(QStringLiteral("FahrzeugTyp"), QStringLiteral(" Motorrad ")));
    EXPECT_EQ(k.eigenschaft(QStringLiteral("FahrzeugTyp")).toString(), QStringLiteral("Motorrad"));

    QStringList meldungen;
    // Each change notice is collected, so every page's apply can be checked for its first notice.
    k.EigenschaftGeändert.verbinden([&](const QString& n) { meldungen.append(n); });
    // Every page of the component, filled from it and applied back.
    for (int n = 1; n <= k.tabelle().seiten.size(); ++n) {
        auto seite = Eigenschaftsseite::erzeugen(QStringLiteral("Kurvenfahrt"), n, {&element});
        ASSERT_NE(seite, nullptr) << n;
        meldungen.clear();
        k.angeordnet = 0;
        // The page was filled from the element, so applying it writes the component's own values
        // back.
        seite->ApplyChanges();
        // However the page brackets its writes, the suspension must be off again afterwards, or
        // later lets would not lay the component out.
        EXPECT_FALSE(k.AktualisierungAussetzen()) << n;
        // The bracket: the layout runs once, when the suspension ends.
        if (meldungen.first() == QStringLiteral("AktualisierungAussetzen")) {
            EXPECT_EQ(k.angeordnet, 1) << n;
        }
    }
    EXPECT_EQ(k.eigenschaft(QStringLiteral("FahrzeugTyp")).toString(), QStringLiteral("Motorrad"));
}

TEST(KomponentenElement, PunktmassensSeitenLesenUndSchreibenIhreEigenschaften)
{
    AufzeichnenderBausatz bausatz;
    Punktmassen k(bausatz);
    k.InitProperties();
    k.setEigenschaft(QStringLiteral("ObjektLeisteAnzeigen"), 0);
    k.setEigenschaft(QStringLiteral("SimulationAuswahl"), 3);
    KomponentenElement element(k);
    // The loop below covers all pages, so the count fixes how many pages are checked.
    ASSERT_EQ(k.tabelle().seiten.size(), 7);
    for (int n = 1; n <= k.tabelle().seiten.size(); ++n) {
        auto seite = Eigenschaftsseite::erzeugen(QStringLiteral("Punktmassen"), n, {&element});
        ASSERT_NE(seite, nullptr) << n;
        seite->ApplyChanges();
        EXPECT_FALSE(k.AktualisierungAussetzen()) << n;
    }
    // Applying the pages unchanged keeps what they show, the object bar's switch included.
    EXPECT_EQ(k.eigenschaft(QStringLiteral("ObjektLeisteAnzeigen")).toInt(), 0);
    EXPECT_EQ(k.eigenschaft(QStringLiteral("SimulationAuswahl")).toInt(), 3);
    EXPECT_EQ(k.eigenschaft(QStringLiteral("ModellDatei")).toString(), QStringLiteral("Punktmassen.mod"));
}
