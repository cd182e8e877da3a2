// The component library's quantity chooser: its own font in both inputs and in the bag, no
// smallest height, and the same component rules as the workbench's chooser.
#include "library/modeleditor/sGroessenwahl.h"

#include "platform/Eigenschaftsbeutel.h"
#include "platform/Twips.h"

#include <gtest/gtest.h>

namespace {

// Font size and face set on the chooser reach both inputs, are reported by name, and survive a
// round trip through a property bag.
TEST(BibliothekGrößenwahl, SchriftGehtAnBeideEingabenUndInDenBeutel)
{
    Quindel::sGrößenwahl w;
    EXPECT_EQ(w.Schriftgröße(), 7);
    EXPECT_EQ(w.GrößenEingabe().Schriftgröße(), QStringLiteral("7"));
    QStringList gemeldet;
    // Collects each reported property name, so both changes can be checked without relying on
    // order.
    w.EigenschaftGeändert.verbinden([&](const QString& n) { gemeldet << n; });
    w.setSchriftgröße(11);
    w.setSchriftart(QStringLiteral("Arial"));
    EXPECT_EQ(w.GrößenEingabe().Schriftgröße(), QStringLiteral("11"));
    EXPECT_EQ(w.TeilEingabe().Schriftgröße(), QStringLiteral("11"));
    EXPECT_TRUE(gemeldet.contains(QStringLiteral("SchriftGröße")));
    EXPECT_TRUE(gemeldet.contains(QStringLiteral("SchriftArt")));
    Plattform::Eigenschaftsbeutel b;
    w.WriteProperties(b);
    // A fresh chooser starts at size 7, so reading 11 back shows the bag carried the size.
    Quindel::sGrößenwahl neu;
    neu.ReadProperties(b);
    EXPECT_EQ(neu.Schriftgröße(), 11);
    EXPECT_EQ(neu.TeilEingabe().Schriftgröße(), QStringLiteral("11"));
}

TEST(BibliothekGrößenwahl, KeineMindesthöheUndGleicheTeileRegeln)
{
    Quindel::sGrößenwahl w;
    w.resize(Plattform::pixelAusTwips(3000), Plattform::pixelAusTwips(100));
    // The requested height of 100 twips is kept, with no larger minimum forced.
    EXPECT_EQ(w.height(), Plattform::pixelAusTwips(100));
    w.setListeGrößen(QStringLiteral("Geschwindigkeit;Ort;Weg;Zeit"));
    // Keys pair with quantities by position: Weg gets Skalar, Ort gets Vektor.
    w.setListeSchlüssel(QStringLiteral("Vektor;Vektor;Skalar;Skalar"));
    EXPECT_EQ(w.GrößenEingabe().BegriffsListe(), QStringLiteral("Geschwindigkeit;Ort;Weg;Zeit"));
    w.setWertGröße(QStringLiteral("Weg"));
    // A scalar offers only its value as a part.
    EXPECT_EQ(w.TeilEingabe().BegriffsListe(), QStringLiteral("Wert"));
    w.setWertGröße(QStringLiteral("Ort"));
    // A vector offers its magnitude, three components and two angles.
    EXPECT_EQ(w.TeilEingabe().BegriffsListe(), QStringLiteral("Betrag;x;y;z;Richtungswinkel;Höhenwinkel"));
}

} // namespace
