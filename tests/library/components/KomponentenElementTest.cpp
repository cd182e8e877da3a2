#include "library/accessories/Eigenschaftsseite.h"
#include "library/components/AufzeichnendeKinder.h"
#include "library/components/KomponentenElement.h"
#include "library/components/Kurvenfahrt.h"

#include <gtest/gtest.h>

using namespace Quindel;

namespace {

class Gezählt : public Kurvenfahrt {
public:
    using Kurvenfahrt::Kurvenfahrt;
    int angeordnet = 0;

protected:
    void anordnen() override { ++angeordnet; }
};

} // namespace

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
    k.EigenschaftGeändert.verbinden([&](const QString& n) { meldungen.append(n); });
    // Every page of the component, filled from it and applied back.
    for (int n = 1; n <= k.tabelle().seiten.size(); ++n) {
        auto seite = Eigenschaftsseite::erzeugen(QStringLiteral("Kurvenfahrt"), n, {&element});
        ASSERT_NE(seite, nullptr) << n;
        meldungen.clear();
        k.angeordnet = 0;
        seite->ApplyChanges();
        EXPECT_FALSE(k.AktualisierungAussetzen()) << n;
        // The bracket: the layout runs once, when the suspension ends.
        if (meldungen.first() == QStringLiteral("AktualisierungAussetzen"))
            EXPECT_EQ(k.angeordnet, 1) << n;
    }
    EXPECT_EQ(k.eigenschaft(QStringLiteral("FahrzeugTyp")).toString(), QStringLiteral("Motorrad"));
}
