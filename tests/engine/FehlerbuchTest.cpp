// The error recorder both engines share: records by their three texts, repeats, the ends of the
// 16-bit counts under each edition's rule, and dropping the records of one kind.
#include "engine/Fehlerbuch.h"

#include <gtest/gtest.h>

using Applikation::Fehlerbuch;

namespace {

TEST(Fehlerbuch, DreiTexteMachenDenEintrag)
{
    Fehlerbuch b(Fehlerbuch::AmEnde::EinmalVoll);
    EXPECT_TRUE(b.Eintragen("Zwischengröße", "v", "m").Neu);
    const Fehlerbuch::Ergebnis wieder = b.Eintragen("Zwischengröße", "v", "m");
    EXPECT_FALSE(wieder.Neu);
    EXPECT_EQ(wieder.Satz, QStringLiteral("Zwischengröße v m."));
    // Each text on its own makes another record.
    EXPECT_TRUE(b.Eintragen("Parameter", "v", "m").Neu);
    EXPECT_TRUE(b.Eintragen("Zwischengröße", "w", "m").Neu);
    EXPECT_TRUE(b.Eintragen("Zwischengröße", "v", "M").Neu);
    ASSERT_EQ(b.Anzahl(), 4);
    EXPECT_EQ(b.Nr(1)->Wiederholungen, 1);
    EXPECT_EQ(b.Nr(2)->Art, "Parameter");
    EXPECT_EQ(b.Nr(0), nullptr);
    EXPECT_EQ(b.Nr(5), nullptr);
}

TEST(Fehlerbuch, WiederholenBisZumEndeDesZaehlers)
{
    Fehlerbuch b(Fehlerbuch::AmEnde::EinmalVoll);
    EXPECT_EQ(b.Wiederholen("A", "n", "m", 5), 0); // no such record
    b.Eintragen("A", "n", "m");
    EXPECT_EQ(b.Wiederholen("A", "n", "m", 0), 0);
    EXPECT_EQ(b.Wiederholen("A", "n", "m", 10), 10);
    EXPECT_EQ(b.Wiederholen("A", "n", "m", 100000), Fehlerbuch::MaxAnzahl - 10);
    EXPECT_EQ(b.Nr(1)->Wiederholungen, Fehlerbuch::MaxAnzahl);
    EXPECT_FALSE(b.Eintragen("A", "n", "m").Satz.has_value());

    Fehlerbuch jede(Fehlerbuch::AmEnde::JedeMeldung);
    jede.Eintragen("A", "n", "m");
    jede.Wiederholen("A", "n", "m", Fehlerbuch::MaxAnzahl);
    EXPECT_EQ(jede.Eintragen("A", "n", "m").Satz, QStringLiteral("A n m."));
    EXPECT_EQ(jede.Nr(1)->Wiederholungen, Fehlerbuch::MaxAnzahl);
}

TEST(Fehlerbuch, ArtEntfernenBehaeltReihenfolgeUndFindetWieder)
{
    Fehlerbuch b(Fehlerbuch::AmEnde::JedeMeldung);
    b.Eintragen("Referenz", "r", "fehlt");
    b.Eintragen("Größe", "a", "m");
    b.Eintragen("Referenz", "s", "fehlt");
    b.Eintragen("Größe", "b", "m");
    b.ArtEntfernen("Referenz");
    ASSERT_EQ(b.Anzahl(), 2);
    EXPECT_EQ(b.Nr(1)->Name, "a");
    EXPECT_EQ(b.Nr(2)->Name, "b");
    // The records left are found again at their new places; a dropped one is new again.
    EXPECT_FALSE(b.Eintragen("Größe", "b", "m").Neu);
    EXPECT_EQ(b.Nr(2)->Wiederholungen, 1);
    EXPECT_TRUE(b.Eintragen("Referenz", "r", "fehlt").Neu);
    EXPECT_EQ(b.Anzahl(), 3);
    b.Leeren();
    EXPECT_EQ(b.Anzahl(), 0);
    EXPECT_EQ(b.Gesamt(), QString());
    EXPECT_TRUE(b.Eintragen("Größe", "a", "m").Neu);
}

} // namespace
