// Getriebe's engine curve with the library's real controls, in an area that is not on screen
// yet (a host lays a component out and starts it before it shows it): the curve's points lie
// inside the axes at once, without a click into the diagram.
#include "library/components/Bibliotheksbausatz.h"
#include "library/components/Getriebe.h"
#include "library/components/Komponentenfabrik.h"
#include "library/engine/mBerechnung.h"
#include "library/modeleditor/sDiagramm.h"

#include <QDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

using namespace Quindel;

namespace {

QString ordner() { return QDir(QStringLiteral(KINEMORA_BEISPIELE "/quindel")).absolutePath(); }

struct Kennlinie {
    QWidget fläche;
    Bibliotheksbausatz bausatz{&fläche};
    std::unique_ptr<Komponente> k;
    sDiagramm* d = nullptr;

    // The sample's Getriebe of the given inner size (0: not sized, as a host starts it).
    explicit Kennlinie(double breite, double höhe)
    {
        mBerechnung::setBibliotheksordner(ordner());
        k = Komponentenfabrik::erzeugen(QStringLiteral("Getriebe"), bausatz);
        d = fläche.findChild<sDiagramm*>(QStringLiteral("KurvenDiagramm"));
        k->setInnenmaß(breite, höhe);
        k->Initialize();
        k->InitProperties();
    }

    // The axes run from 0 past the curve's largest speed and torque, and not so far that the
    // curve would shrink to a corner: each ends within twice its largest value.
    ::testing::AssertionResult zeigt(double drehzahl, double drehmoment) const
    {
        const double xEnde = d->XAusFläche(d->FlächeRechts()), yEnde = d->YAusFläche(0);
        const double xAnfang = d->XAusFläche(d->RandLinks()), yAnfang = d->YAusFläche(d->FlächeUnten());
        if (d->AnzahlPunkteGesamt() != 101 || d->LetzterPunktX() != 6000)
            return ::testing::AssertionFailure() << d->AnzahlPunkteGesamt() << " points, the last at " << d->LetzterPunktX();
        if (xAnfang > 1000 || xEnde < drehzahl || xEnde > 2 * drehzahl || yAnfang > 0 || yEnde < drehmoment
            || yEnde > 2 * drehmoment)
            return ::testing::AssertionFailure() << "x " << xAnfang << " to " << xEnde << ", y " << yAnfang << " to " << yEnde;
        return ::testing::AssertionSuccess();
    }

    // What a click into the plotting area would mend: no points, the axes of a new diagram.
    void verwerfen()
    {
        d->Erstellen();
        d->setUrsprungX(0);
        d->setUrsprungY(0);
        d->setMaßstabX(1);
        d->setMaßstabY(1);
    }
};

} // namespace

TEST(GetriebeKennlinie, NachDemStartOhneKlick)
{
    // With its form's size, as a new instance has it.
    Kennlinie mitMaß(10995, 7995);
    ASSERT_NE(mitMaß.d, nullptr);
    EXPECT_TRUE(mitMaß.zeigt(6000, 230));

    // Started before it has a size, then sized by the host while still hidden.
    Kennlinie ohneMaß(0, 0);
    ohneMaß.k->setInnenmaß(933 * 15, 696 * 15);
    ohneMaß.k->Resize();
    EXPECT_TRUE(ohneMaß.zeigt(6000, 230));
    EXPECT_FALSE(ohneMaß.fläche.isVisible());
}

TEST(GetriebeKennlinie, NachFahrzeugPfadUndAktualisierung)
{
    struct Fall {
        const char* name;
        std::function<void(Komponente&)> setzen;
        double drehmoment;
    };
    const Fall fälle[] = {
        {"FahrzeugTyp", [](Komponente& k) { k.setEigenschaft(QStringLiteral("FahrzeugTyp"), QStringLiteral("Kleinwagen")); }, 115},
        {"Pfad", [](Komponente& k) { k.setEigenschaft(QStringLiteral("Pfad"), ordner() + QStringLiteral("/Getriebe")); }, 230},
        {"AktualisierungAussetzen", [](Komponente& k) { k.setEigenschaft(QStringLiteral("AktualisierungAussetzen"), false); }, 230},
    };
    for (const Fall& f : fälle) {
        // As the host has it: started, then sized, its area still hidden.
        Kennlinie g(0, 0);
        ASSERT_NE(g.d, nullptr);
        g.k->setInnenmaß(933 * 15, 696 * 15);
        g.k->Resize();
        if (QByteArray(f.name) == "AktualisierungAussetzen")
            g.k->setEigenschaft(QStringLiteral("AktualisierungAussetzen"), true);
        g.verwerfen();
        f.setzen(*g.k);
        EXPECT_TRUE(g.zeigt(6000, f.drehmoment)) << f.name;
    }
}
