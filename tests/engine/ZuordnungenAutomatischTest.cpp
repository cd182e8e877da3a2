// Automatic assignments: every missing assignment of a check is created, then the model is read
// once more. The result (store, elements, errors) is the one that creating them one at a time,
// each followed by a complete reading cycle, gives in the end.
#include "tests/Fallnamen.h"
#include "tests/engine/ModellAufbau.h"

using namespace Applikation;

namespace {

// ZuordnungenAutomatisch is set after the base setup, so it is in force for every laden of the
// tests below.
class ZuordnungenAutomatisch : public ModellAufbau {
protected:
    void SetUp() override
    {
        ModellAufbau::SetUp();
        mDefinitionen::ZuordnungenAutomatisch = 1;
    }

    // Each entry has the form "model|keyword|fields" and must have all three parts, or at() goes
    // out of range.
    void zeilen(const QStringList& l)
    {
        for (const QString& eintrag : l) {
            const QStringList teile = eintrag.split(QLatin1Char('|'));
            zeile(teile.at(0), teile.at(1), teile.at(2));
        }
    }

    // Store, elements in list order and errors, one entry each.
    QStringList bild() const
    {
        // The store's lines come first, then one entry per quantity, change and assignment in list
        // order, then the full error text, so a single comparison covers all of them.
        QStringList l = speicher();
        for (int k = 1; k <= b.AnzahlGrößen(); ++k)
            l << QStringLiteral("G %1 %2").arg(Z::Größe(b, k)->Name, Z::Größe(b, k)->TeilModellName);
        for (int k = 1; k <= b.AnzahlÄnderungen(); ++k)
            l << QStringLiteral("Ä %1 %2").arg(Z::Änderung(b, k)->Name).arg(Z::Änderung(b, k)->Zustandsnummer);
        for (int k = 1; k <= b.AnzahlZuordnungen(); ++k) {
            const cZuordnung* z = Z::Zuordnung(b, k);
            // The target kind tells a quantity from a change: 1 is a quantity and 2 a change, so
            // "Z 4 1 2" means quantity 4 feeds change 1.
            l << QStringLiteral("Z %1 %2 %3").arg(z->GrößenNummerStart).arg(z->GrößenNummerZiel).arg(z->GrößenArtZiel);
        }
        l << QStringLiteral("F ") + b.FehlerGesamt();
        return l;
    }
};

struct Fall {
    const char* name;
    // Lines in the form that zeilen takes.
    QStringList zeilen; // "model|keyword|fields"
    // The expected result of bild.
    QStringList erwartet;
};

using Fallnamen::PrintTo;

class Gleichwertig : public ZuordnungenAutomatisch, public ::testing::WithParamInterface<Fall> {};

TEST_P(Gleichwertig, WieEinzelnAngelegt)
{
    // Writes the lines into the store, reads them with automatic assignments on, and compares
    // store, elements and errors in one go.
    zeilen(GetParam().zeilen);
    laden();
    EXPECT_EQ(bild(), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    ZuordnungenAutomatisch, Gleichwertig,
    ::testing::Values(
        // Lines in the order the write-back gives them, with a linked sub-model.
        Fall{"Geordnet",
             {"M|Untermodell|U", "M|Parameter|Alpha;a;;1;Skalar;;2", "M|Parameter|Beta;b;;1;Skalar;;3",
              "M|Zustand|Stand;s;;1;Skalar;;0", "M|Zwischengröße|Summe;f;Formel;a+b;;;;1;Skalar",
              "M|Zwischengröße|Kurve;k;Tabelle;Beta;;Kennlinie;;1;Skalar",
              "M|Verzweigung|Wahl;w;;1;Skalar;a;>;0;f;5", "M|Änderung|Zufluss;ds;Stand;f",
              "U|Parameter|Gamma;g;;1;Skalar;;1", "U|Zwischengröße|Doppelt;d;Formel;g*2;;;;1;Skalar"},
             {"M|Nullpunkt|0;0",
              "M|Untermodell|U",
              "M|Parameter|Alpha;a;;1;Skalar;;2;0;0;0;0;-10000;10000;-10000;10000;-10000;10000",
              "M|Parameter|Beta;b;;1;Skalar;;3;0;0;0;0;-10000;10000;-10000;10000;-10000;10000",
              "M|Zustand|Stand;s;;1;Skalar;;0;0;0;0;0;-10000;10000;-10000;10000;-10000;10000",
              "M|Zwischengröße|Summe;f;Formel;a + b;;;;1;Skalar;0;0",
              "M|Zwischengröße|Kurve;k;Tabelle;Beta;;Kennlinie;;1;Skalar;0;0",
              "M|Verzweigung|Wahl;w;;1;Skalar;a;>;0;f;5;0;0",
              "M|Änderung|Zufluss;ds;Stand;f;0;0",
              "M|Zuordnung|Alpha;Summe;0,5;0,5",
              "M|Zuordnung|Beta;Summe;0,5;0,5",
              "M|Zuordnung|Beta;Kurve;0,5;0,5",
              "M|Zuordnung|Alpha;Wahl;0,5;0,5",
              "M|Zuordnung|Summe;Wahl;0,5;0,5",
              "M|Zuordnung|Summe;Zufluss;0,5;0,5",
              "U|Nullpunkt|0;0",
              "U|Parameter|Gamma;g;;1;Skalar;;1;0;0;0;0;-10000;10000;-10000;10000;-10000;10000",
              "U|Zwischengröße|Doppelt;d;Formel;g * 2;;;;1;Skalar;0;0",
              "U|Zuordnung|Gamma;Doppelt;0,5;0,5",
              "G Alpha M",
              "G Beta M",
              "G Stand M",
              "G Summe M",
              "G Kurve M",
              "G Wahl M",
              "G Gamma U",
              "G Doppelt U",
              "Ä Zufluss 3",
              "Z 1 4 1",
              "Z 2 4 1",
              "Z 2 5 1",
              "Z 1 6 1",
              "Z 4 6 1",
              "Z 4 1 2",
              "Z 7 8 1",
              "F "}},
        // Hand-ordered lines: the first write-back reorders the quantities by kind.
        Fall{"Ungeordnet",
             {"M|Verzweigung|Wahl;w;;1;Skalar;a;>;0;b;5", "M|Parameter|Alpha;a;;1;Skalar;;2",
              "M|Zwischengröße|Summe;f;Formel;a+b;;;;1;Skalar", "M|Parameter|Beta;b;;1;Skalar;;3",
              "M|Zustand|Stand;s;;1;Skalar;;0", "M|Änderung|Zufluss;ds;Stand;f+a"},
             {"M|Nullpunkt|0;0",
              "M|Parameter|Alpha;a;;1;Skalar;;2;0;0;0;0;-10000;10000;-10000;10000;-10000;10000",
              "M|Parameter|Beta;b;;1;Skalar;;3;0;0;0;0;-10000;10000;-10000;10000;-10000;10000",
              "M|Zustand|Stand;s;;1;Skalar;;0;0;0;0;0;-10000;10000;-10000;10000;-10000;10000",
              "M|Zwischengröße|Summe;f;Formel;a + b;;;;1;Skalar;0;0",
              "M|Verzweigung|Wahl;w;;1;Skalar;a;>;0;b;5;0;0",
              "M|Änderung|Zufluss;ds;Stand;f + a;0;0",
              "M|Zuordnung|Alpha;Wahl;0,5;0,5",
              "M|Zuordnung|Alpha;Summe;0,5;0,5",
              "M|Zuordnung|Beta;Summe;0,5;0,5",
              "M|Zuordnung|Beta;Wahl;0,5;0,5",
              "M|Zuordnung|Summe;Zufluss;0,5;0,5",
              "M|Zuordnung|Alpha;Zufluss;0,5;0,5",
              "G Alpha M",
              "G Beta M",
              "G Stand M",
              "G Summe M",
              "G Wahl M",
              "Ä Zufluss 3",
              "Z 1 5 1",
              "Z 1 4 1",
              "Z 2 4 1",
              "Z 2 5 1",
              "Z 4 1 2",
              "Z 1 1 2",
              "F "}},
        // A model that keeps errors, a line it cannot read and an assignment it cannot resolve.
        Fall{"MitFehlern",
             {"M|Parameter|Masse;m;;1;Skalar;;2", "M|Zwischengröße|Wert;w;Formel;m.x+1;;;;1;Skalar",
              "M|Zwischengröße|Tempo;v;Formel;v+m;;;;1;Skalar", "M|Parameter|Kaputt;k;;1;Skalar;;x",
              "M|Zuordnung|Masse;Fehlt", "M|Zuordnung|m;w"},
             {"M|Nullpunkt|0;0",
              "M|Parameter|Masse;m;;1;Skalar;;2;0;0;0;0;-10000;10000;-10000;10000;-10000;10000",
              "M|Zwischengröße|Wert;w;Formel;m.x + 1;;;;1;Skalar;0;0",
              "M|Zwischengröße|Tempo;v;Formel;v + m;;;;1;Skalar;0;0",
              "M|Zuordnung|m;w;0,5;0,5",
              "M|Zuordnung|Tempo;Tempo;0,5;0,5",
              "M|Zuordnung|Masse;Tempo;0,5;0,5",
              "M|Parameter|Kaputt;k;;1;Skalar;;x",
              "G Masse M",
              "G Wert M",
              "G Tempo M",
              "G Kaputt M",
              "Z 1 2 1",
              "Z 3 3 1",
              "Z 1 3 1",
              "F Im Modell wurden 3 Fehler entdeckt: Modell >M< enthält einen Syntaxfehler  in Zeile `8´. Zwischengröße>Tempo<ist sich selbst zugeordnet. Zwischengröße>Wert<entält ein Skalar mit einem Suffix. "}}),
    Fallnamen::NachName());

// A formula of n quantities and no assignment lines: the model ends with all n assignments and
// without an error on the way, also beyond the depth that nested cycles could reach.
TEST_F(ZuordnungenAutomatisch, VieleVerwendungenOhneFehlerereignis)
{
    // The parameter pi has value i, so Summe must come to n(n+1)/2, for example 36 for n = 8 and
    // 1275 for n = 50.
    for (int n : {8, 10, 30, 50}) {
        SCOPED_TRACE(n);
        mModellraum::zurücksetzen();
        QStringList summanden;
        for (int i = 1; i <= n; ++i) {
            z("Parameter", QStringLiteral("P%1; p%1; ; 1; Skalar; ; %1").arg(i));
            summanden << QStringLiteral("p%1").arg(i);
        }
        z("Zwischengröße", "Summe; f; Formel; " + summanden.join('+') + "; ; ; ; 1; Skalar");
        // A fresh calculation with the error event connected before setHauptModellName, so any
        // error raised while the model is read is caught.
        cBerechnung c;
        QStringList ereignisse;
        c.FehlerEreignis.verbinden([&ereignisse](const QString& satz, short) { ereignisse << satz; });
        c.setHauptModellName("M");
        EXPECT_TRUE(ereignisse.isEmpty()) << ereignisse.size() << " " << ereignisse.value(0).toStdString();
        EXPECT_EQ(c.AnzahlFehler(), 0);
        EXPECT_EQ(c.AnzahlZuordnungen(), n);
        // The created assignments have also been written back to the store, one line per
        // parameter.
        EXPECT_EQ(speicher().filter(QStringLiteral("|Zuordnung|")).size(), n);
        mDefinitionen::Iterationsverfahren = QStringLiteral("Euler-Cauchy");
        // A step with dt 0 evaluates Summe without changing any state.
        c.Zeitschritt(0.0);
        EXPECT_EQ(c.x(QStringLiteral("Summe")), n * (n + 1) / 2.0);
    }
}

} // namespace
