/*
 * Tests for ElementRegister, which creates records by kind, numbers them per kind, keeps
 * standard-area records ahead of user-area ones, broadcasts calls to their controls and lays them
 * out in a window. A factory lambda builds Attrappe controls that all append to one shared
 * QStringList, so a test can read back which calls reached which control and in what order. Most
 * tests call ElementErzeugen, then ElementeAnordnen with a window size, then compare each record's
 * Feld edges through prüfe. The layout tests use a 12000 by 9000 window, a border of 150 and a gap
 * of 120 between boxes.
 */
#include "workbench/ElementRegister.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <limits>
#include <string>

using namespace Applikation;

namespace {

// A stand-in element that records what the registry asks of it.
class Attrappe : public Element {
public:
    // protokoll may be null, and then notiere records nothing; art is the kind with the class
    // prefix already stripped by the factory.
    explicit Attrappe(QStringList* protokoll, QString art)
        : protokoll(protokoll), art(std::move(art))
    {
    }
    // Logging on destruction lets the removal test read the order in which the registry releases
    // its controls.
    ~Attrappe() override { notiere("Ende"); }
    void FarbschemaAktualisieren() override { notiere("Farbschema"); }
    void SchriftenAktualisieren() override { notiere("Schriften"); }
    void BearbeitungAktualisieren() override { notiere("Bearbeitung"); }
    void LeistenBestücken() override { notiere("Leisten"); }
    void ZeitschrittAusführen() override { notiere("Zeitschritt"); }
    void AnzeigeAktualisieren() override { notiere("Anzeige"); }
    // Only inputs and outputs report a minimal height, and the layout depends on it: the slider
    // fits between the inputs' bottom at 510 and the output's top at 1210, giving 630 to 1090.
    std::optional<double> MinimaleHöhe() override
    {
        if (art == QStringLiteral("Eingabe") || art == QStringLiteral("Ausgabe"))
            return 300.0;
        return std::nullopt;
    }
    QString Titel, Bezeichnung;

protected:
    // These two properties let the registry set fields by name; the tests read Titel of the
    // standard inputs and Bezeichnung of a Simulation record.
    std::span<const Eigenschaft> eigeneEigenschaften() const override
    {
        // The array is static, so the returned span still points at live data after the function
        // returns.
        static const Eigenschaft t[] = {feldEigenschaft(QStringLiteral("Titel"), &Attrappe::Titel),
                                        feldEigenschaft(QStringLiteral("Bezeichnung"), &Attrappe::Bezeichnung)};
        return t;
    }

private:
    // Entries have the form kind, colon, call, such as "Tacho:Zeitschritt", so filtering by kind
    // picks out one control's calls.
    void notiere(const char* was)
    {
        if (protokoll)
            *protokoll << art + u':' + QString::fromUtf8(was);
    }
    QStringList* protokoll;
    QString art;
};

// Creates every kind except "Fehlt", which has no control.
ElementRegister::Fabrik fabrik(QStringList* protokoll = nullptr)
{
    // The log pointer is captured by value, so every control made by one factory writes into the
    // same list.
    return [protokoll](const QString& kennung) -> std::unique_ptr<Element> {
        // The identifier has the form "Applikation.sEingabe", as the first test checks; cutting
        // the prefix's length leaves "Eingabe".
        const QString art = kennung.mid(QStringLiteral("Applikation.s").size());
        // A null result lets the tests check how the registry treats a record whose control could
        // not be made.
        if (art == QStringLiteral("Fehlt"))
            return nullptr;
        return std::make_unique<Attrappe>(protokoll, art);
    };
}

// Expected edges of a named record's box in window units; width and height are derived from them
// in prüfe.
struct Erwartet {
    const char* name;
    double links, rechts, oben, unten;
};

// Besides the four edges, each box must keep FeldBreite and FeldHöhe equal to the differences of
// its edges.
void prüfe(ElementRegister& r, std::initializer_list<Erwartet> boxen)
{
    for (const Erwartet& b : boxen) {
        const ElementEintrag* e = r.Eintrag(QString::fromUtf8(b.name));
        // ASSERT in a void helper leaves only prüfe, so a missing name skips the remaining boxes
        // but not the rest of the test.
        ASSERT_NE(e, nullptr) << b.name;
        EXPECT_DOUBLE_EQ(e->FeldLinks, b.links) << b.name;
        EXPECT_DOUBLE_EQ(e->FeldRechts, b.rechts) << b.name;
        EXPECT_DOUBLE_EQ(e->FeldOben, b.oben) << b.name;
        EXPECT_DOUBLE_EQ(e->FeldUnten, b.unten) << b.name;
        EXPECT_DOUBLE_EQ(e->FeldBreite, b.rechts - b.links) << b.name;
        EXPECT_DOUBLE_EQ(e->FeldHöhe, b.unten - b.oben) << b.name;
    }
}

// The full standard area of the worked example, then one user-area element.
void standardBereichAnlegen(ElementRegister& r)
{
    // Fourteen records all go to area 1; the repeated kinds become Tacho1 and Tacho2 and Eingabe1
    // to Eingabe4.
    for (const char* art : {"Hintergrund", "Logo", "Konsole", "Steuerung", "Panel", "Tacho", "Tacho", "Uhr", "Eingabe",
                            "Eingabe", "Eingabe", "Eingabe", "Ausgabe", "Regler"})
        r.ElementErzeugen(QString::fromUtf8(art), 1);
}

} // namespace

TEST(ElementRegister, LaufendeNummernJeArt)
{
    ElementRegister r(fabrik());
    // Standard-area inputs receive StandardBereich 1 to 4 in order, while the fifth input, made in
    // area 0, gets 0.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(r.ElementErzeugen(QStringLiteral("Eingabe"), 1));
    EXPECT_TRUE(r.ElementErzeugen(QStringLiteral("Eingabe"), 0));
    EXPECT_TRUE(r.ElementErzeugen(QStringLiteral("Logo"), 0));

    const struct {
        const char* name;
        short standardBereich;
    } fälle[] = {{"Eingabe1", 1}, {"Eingabe2", 2}, {"Eingabe3", 3}, {"Eingabe4", 4}, {"Eingabe5", 0}, {"Logo1", 0}};
    ASSERT_EQ(r.Einträge().size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        const ElementEintrag& e = r.Einträge()[i];
        EXPECT_EQ(e.Name, QString::fromUtf8(fälle[i].name));
        EXPECT_EQ(e.Steuerelement->StandardBereich, fälle[i].standardBereich) << fälle[i].name;
    }
    EXPECT_EQ(r.Einträge()[0].Klassenkennung, QStringLiteral("Applikation.sEingabe"));
    // "Element" counts all records, "Standard" only the four standard-area ones, and a kind counts
    // records in both areas, so Eingabe gives 5.
    EXPECT_EQ(r.Anzahl(QStringLiteral("Element")), 6);
    EXPECT_EQ(r.Anzahl(QStringLiteral("Standard")), 4);
    EXPECT_EQ(r.Anzahl(QStringLiteral("Eingabe")), 5);
}

TEST(ElementRegister, UnbekannteArtZähltUndBleibtOhneSteuerelement)
{
    QStringList protokoll;
    ElementRegister r(fabrik(&protokoll));
    // ElementErzeugen reports false for a kind with no control, yet the record Fehlt1 is still
    // added and counted.
    EXPECT_FALSE(r.ElementErzeugen(QStringLiteral("Fehlt"), 0));
    EXPECT_TRUE(r.ElementErzeugen(QStringLiteral("Logo"), 0));
    EXPECT_EQ(r.Anzahl(QStringLiteral("Element")), 2);
    EXPECT_EQ(r.Einträge()[0].Name, QStringLiteral("Fehlt1"));
    EXPECT_EQ(r.Einträge()[0].Steuerelement, nullptr);
    // Broadcasts, layout and run step pass over the record without a control.
    r.Einträge()[0].Oben = 0;
    // The edges are given so that the control-less record takes part in the layout like any
    // user-area element.
    r.Einträge()[0].Unten = 50;
    r.Einträge()[0].Rechts = 50;
    r.ElementeAnordnen(12000, 9000);
    r.ElementeAktualisieren();
    r.ZeitschrittAnElemente();
    EXPECT_TRUE(protokoll.contains(QStringLiteral("Logo:Anzeige")));
    // The record without a control logged nothing, so every pass skipped it without error.
    EXPECT_EQ(protokoll.filter(QStringLiteral("Fehlt")).size(), 0);
    // Without any factory every kind is unknown.
    ElementRegister ohne;
    // A registry built without a factory can make no control, so even a known kind fails.
    EXPECT_FALSE(ohne.ElementErzeugen(QStringLiteral("Logo"), 1));
}

TEST(ElementRegister, ArtentabelleUndEntfernen)
{
    ElementRegister r(fabrik());
    // Querying Anzahl for an unknown kind adds it with count 0, which is why Vorhanden turns true
    // on the next line.
    EXPECT_FALSE(r.Vorhanden(QStringLiteral("Tacho")));
    EXPECT_EQ(r.Anzahl(QStringLiteral("Tacho")), 0);
    EXPECT_TRUE(r.Vorhanden(QStringLiteral("Tacho")));
    r.setAnzahl(QStringLiteral("Uhr"), 3);
    EXPECT_EQ(r.Anzahl(QStringLiteral("Uhr")), 3);

    r.ElementErzeugen(QStringLiteral("Logo"), 1);
    r.ElementErzeugen(QStringLiteral("Logo"), 0);
    // Numbering runs per kind across both areas, so a user-area Logo after a standard one is
    // Logo2.
    EXPECT_EQ(r.Einträge()[1].Name, QStringLiteral("Logo2"));
    r.ElementeEntfernen();
    EXPECT_TRUE(r.Einträge().empty());
    // Removing clears the records and the counts, so the next Logo is numbered 1 again.
    EXPECT_EQ(r.Anzahl(QStringLiteral("Element")), 0);
    r.ElementErzeugen(QStringLiteral("Logo"), 0);
    EXPECT_EQ(r.Einträge()[0].Name, QStringLiteral("Logo1"));
}

// A standard-area element read after user-area ones joins the standard area behind its last
// element and is the newest record, which the key lines after it reach; removing empties the
// kind table and releases the controls in the order they were made, the order in which the
// window took them in.
TEST(ElementRegister, StandardbereichBleibtVornUndFreigabeInErzeugungsfolge)
{
    QStringList protokoll;
    ElementRegister r(fabrik(&protokoll));
    r.ElementErzeugen(QStringLiteral("Logo"), 1);
    r.ElementErzeugen(QStringLiteral("Ausgabe"), 0);
    r.ElementErzeugen(QStringLiteral("Eingabe"), 1);
    // Eingabe1 is inserted behind Logo1, ahead of Ausgabe1, yet it is the newest record even
    // though it is not last in the list.
    EXPECT_EQ(r.NeuesterEintrag()->Name, QStringLiteral("Eingabe1"));
    r.ElementErzeugen(QStringLiteral("Tacho"), 0);
    EXPECT_EQ(r.NeuesterEintrag()->Name, QStringLiteral("Tacho1"));
    r.ElementErzeugen(QStringLiteral("Logo"), 1);
    EXPECT_EQ(r.NeuesterEintrag()->Name, QStringLiteral("Logo2"));
    // Logo2 joins the standard area as its third record, behind Eingabe1, and its StandardBereich
    // is 2.
    EXPECT_EQ(r.NeuesterEintrag()->Steuerelement->StandardBereich, 2);

    QStringList namen;
    for (const ElementEintrag& e : r.Einträge())
        namen << e.Name;
    EXPECT_EQ(namen, (QStringList{"Logo1", "Eingabe1", "Logo2", "Ausgabe1", "Tacho1"}));
    EXPECT_EQ(r.Anzahl(QStringLiteral("Standard")), 3);
    EXPECT_EQ(r.StAnz(QStringLiteral("Logo")), 2);

    protokoll.clear();
    r.ElementeEntfernen();
    // The release order Logo, Ausgabe, Eingabe, Tacho, Logo is the order of creation, not the list
    // order checked above.
    EXPECT_EQ(protokoll, (QStringList{"Logo:Ende", "Ausgabe:Ende", "Eingabe:Ende", "Tacho:Ende", "Logo:Ende"}));
    EXPECT_TRUE(r.Einträge().empty());
    EXPECT_EQ(r.NeuesterEintrag(), nullptr);
    EXPECT_FALSE(r.Vorhanden(QStringLiteral("Logo")));
    r.ElementErzeugen(QStringLiteral("Logo"), 0);
    EXPECT_EQ(r.NeuesterEintrag()->Name, QStringLiteral("Logo1"));
}

TEST(ElementRegister, SimulationErhältEigenenNamen)
{
    ElementRegister r(fabrik());
    r.ElementErzeugen(QStringLiteral("Simulation"), 0);
    r.ElementErzeugen(QStringLiteral("Simulation"), 0);
    // A Simulation's Bezeichnung property is set to its own record name.
    EXPECT_EQ(r.ElementNachName(QStringLiteral("Simulation2"))->eigenschaft(QStringLiteral("Bezeichnung"))->toString(),
              QStringLiteral("Simulation2"));
}

TEST(ElementRegister, RundrufeInReihenfolge)
{
    QStringList protokoll;
    ElementRegister r(fabrik(&protokoll));
    r.ElementErzeugen(QStringLiteral("Uhr"), 0);
    r.ElementErzeugen(QStringLiteral("Tacho"), 0);
    r.FarbschemataAktualisieren();
    r.SchriftenAktualisieren();
    r.ElementeLeistenAktualisieren();
    // Each broadcast reaches every record in list order before the next broadcast starts.
    EXPECT_EQ(protokoll, (QStringList{"Uhr:Farbschema", "Tacho:Farbschema", "Uhr:Schriften", "Tacho:Schriften", "Uhr:Leisten",
                                      "Tacho:Leisten"}));
}

TEST(ElementAnordnung, BeispielStandardbereich)
{
    ElementRegister r(fabrik());
    standardBereichAnlegen(r);
    r.ElementeAnordnen(12000, 9000);

    const Benutzerbereich& b = r.Bereich();
    // With the border of 150 and half a gap of 60, the left column ends at 1810, so the user area
    // starts at 1870; the right and bottom edges are 12000 − 150 and 9000 − 150, and Breite and
    // Höhe are the differences of these edges.
    EXPECT_DOUBLE_EQ(b.Oben, 1570);
    EXPECT_DOUBLE_EQ(b.Links, 1870);
    EXPECT_DOUBLE_EQ(b.Unten, 8850);
    EXPECT_DOUBLE_EQ(b.Rechts, 11850);
    EXPECT_DOUBLE_EQ(b.Breite, 9980);
    EXPECT_DOUBLE_EQ(b.Höhe, 7280);

    prüfe(r, {
                 {"Hintergrund1", 0, 12000, 0, 9000},
                 {"Logo1", 210, 1810, 210, 1510},
                 {"Konsole1", 210, 1810, 1630, 4830},
                 {"Steuerung1", 210, 1810, 7190, 8790},
                 {"Panel1", 210, 1810, 4950, 7070},
                 {"Tacho1", 1930, 3230, 210, 1510},
                 {"Tacho2", 3350, 4650, 210, 1510},
                 {"Uhr1", 10490, 11790, 210, 1510},
                 {"Eingabe1", 4770, 6080, 210, 510},
                 {"Eingabe2", 6200, 7510, 210, 510},
                 {"Eingabe3", 7630, 8940, 210, 510},
                 {"Eingabe4", 9060, 10370, 210, 510},
                 {"Ausgabe1", 4770, 10370, 1210, 1510},
                 // The slider lies between the inputs and the output, each minimal height 300.
                 {"Regler1", 4770, 10370, 630, 1090},
             });
    // The background fills the whole window behind everything, while the other standard elements
    // lie in front.
    EXPECT_EQ(r.Eintrag(QStringLiteral("Hintergrund1"))->tiefe, Tiefe::hinten);
    EXPECT_EQ(r.Eintrag(QStringLiteral("Logo1"))->tiefe, Tiefe::vorn);
    for (const ElementEintrag& e : r.Einträge())
        EXPECT_TRUE(e.Angezeigt) << e.Name.toStdString();
    // Set-ups by name of the fixed standard inputs.
    EXPECT_EQ(r.ElementNachName(QStringLiteral("Eingabe1"))->eigenschaft(QStringLiteral("Titel"))->toString(),
              QStringLiteral("Zeitfaktor"));
    EXPECT_EQ(r.ElementNachName(QStringLiteral("Eingabe4"))->eigenschaft(QStringLiteral("Titel"))->toString(), QStringLiteral("IV"));
}

TEST(ElementAnordnung, OhneTachoUndUhrSpannenEingabenDieLeiste)
{
    ElementRegister r(fabrik());
    for (int i = 0; i < 3; ++i)
        r.ElementErzeugen(QStringLiteral("Eingabe"), 1);
    r.ElementErzeugen(QStringLiteral("Regler"), 1);
    r.ElementeAnordnen(12000, 9000);
    // Three inputs share UL + A/2 = 1930 .. UR - A/2 = 11790 in equal widths with gaps A.
    const double w = (9860.0 - 240.0) / 3;
    prüfe(r, {{"Eingabe1", 1930, 1930 + w, 210, 510},
              {"Eingabe2", 1930 + w + 120, 1930 + 2 * w + 120, 210, 510},
              {"Eingabe3", 1930 + 2 * (w + 120), 11790, 210, 510},
              // Without an output the slider reaches down to UO - A/2.
              {"Regler1", 1930, 11790, 630, 1510}});
}

TEST(ElementAnordnung, ReglerOhneEingabenUndFünfteEingabe)
{
    ElementRegister r(fabrik());
    r.ElementErzeugen(QStringLiteral("Ausgabe"), 1);
    r.ElementErzeugen(QStringLiteral("Regler"), 1);
    r.ElementeAnordnen(12000, 9000);
    // Without inputs the slider starts at the top row, 210, and still stops 120 above the output
    // at 1210.
    prüfe(r, {{"Regler1", 1930, 11790, 210, 1090}});

    ElementRegister f(fabrik());
    for (int i = 0; i < 5; ++i)
        f.ElementErzeugen(QStringLiteral("Eingabe"), 1);
    f.ElementeAnordnen(12000, 9000);
    const ElementEintrag* fünf = f.Eintrag(QStringLiteral("Eingabe5"));
    // Only four input slots exist, so the fifth is hidden and its depth is left as it was.
    EXPECT_FALSE(fünf->Angezeigt);
    EXPECT_EQ(fünf->tiefe, Tiefe::unverändert);
    EXPECT_TRUE(f.Eintrag(QStringLiteral("Eingabe4"))->Angezeigt);
}

TEST(ElementAnordnung, BenutzerbereichUndVarianten)
{
    ElementRegister r(fabrik());
    standardBereichAnlegen(r);
    r.ElementErzeugen(QStringLiteral("Diagramm"), 0);
    ElementEintrag* d = r.Eintrag(QStringLiteral("Diagramm1"));
    d->Oben = 0;
    d->Unten = 100;
    d->Links = 0;
    d->Rechts = 50;
    r.ElementeAnordnen(12000, 9000);
    // Edges are percentages of the user area's inner span 1930 to 11790, so Rechts 50 gives 1930 +
    // 4930 − 60 = 6800, the half gap kept from the next column.
    prüfe(r, {{"Diagramm1", 1930, 6800, 1630, 8790}});
    EXPECT_TRUE(d->Angezeigt);

    // Two variants: "Breit" spans the whole user area and hides Tacho1, "Halb" keeps the half.
    r.VariantenWertZuweisen(QStringLiteral("Diagramm1"), QStringLiteral("Halb"), QStringLiteral("Rechts"), 50);
    r.VariantenWertZuweisen(QStringLiteral("Diagramm1"), QStringLiteral("Halb"), QStringLiteral("Unten"), 100);
    r.VariantenWertZuweisen(QStringLiteral("Tacho1"), QStringLiteral("Halb"), QStringLiteral("Sichtbar"), 1);
    r.VariantenWertZuweisen(QStringLiteral("Diagramm1"), QStringLiteral("Breit"), QStringLiteral("Rechts"), 100);
    r.VariantenWertZuweisen(QStringLiteral("Diagramm1"), QStringLiteral("Breit"), QStringLiteral("unten"), 100);
    r.VariantenWertZuweisen(QStringLiteral("Tacho1"), QStringLiteral("Breit"), QStringLiteral("Sichtbar"), 0);
    r.VariantenWertZuweisen(QStringLiteral("Diagramm1"), QStringLiteral("Breit"), QStringLiteral("Breite"), 7);
    // Four element and variant pairs were assigned; the list shows Breit before Halb, although
    // Halb was assigned first.
    EXPECT_EQ(r.AnzahlElementVarianten(), 4);
    EXPECT_EQ(r.ListeVarianten(), QStringLiteral("Breit;Halb"));
    EXPECT_TRUE(r.VarianteVorhanden(QStringLiteral("Tacho1")));
    EXPECT_FALSE(r.VarianteVorhanden(QStringLiteral("Tacho2")));

    // No current variant: the first record's variant becomes current.
    r.ElementeAnordnen(12000, 9000);
    EXPECT_EQ(r.AktuelleVariante, QStringLiteral("Halb"));
    prüfe(r, {{"Diagramm1", 1930, 6800, 1630, 8790}});
    EXPECT_TRUE(r.Eintrag(QStringLiteral("Tacho1"))->Angezeigt);

    r.AktuelleVariante = QStringLiteral("Breit");
    r.ElementeAnordnen(12000, 9000);
    // Under Breit, Rechts is 100, so the diagram reaches the inner right edge at 11790.
    prüfe(r, {{"Diagramm1", 1930, 11790, 1630, 8790}});
    EXPECT_FALSE(r.Eintrag(QStringLiteral("Tacho1"))->Angezeigt);
    // The hidden speedometer no longer counts: the inputs move left by LH + A.
    EXPECT_EQ(r.StAnz(QStringLiteral("Tacho")), 1);
    // With one speedometer fewer, the inputs start 1300 + 120 = 1420 further left, at 3350.
    prüfe(r, {{"Eingabe1", 3350, 5015, 210, 510}});

    r.VariantenLöschen();
    // After deleting, no element variant is left.
    EXPECT_EQ(r.AnzahlElementVarianten(), 0);
}

TEST(ElementAnordnung, ZuKleinesFensterVerbirgtBenutzerelemente)
{
    QStringList protokoll;
    ElementRegister r(fabrik(&protokoll));
    r.ElementErzeugen(QStringLiteral("Logo"), 1);
    r.ElementErzeugen(QStringLiteral("Tacho"), 0);
    ElementEintrag& t = r.Einträge()[1];
    t.Unten = 100;
    t.Rechts = 100;
    // A 1500 by 1500 window leaves the user area with a negative width, so the speedometer is
    // hidden and gets no time step.
    r.ElementeAnordnen(1500, 1500);
    EXPECT_LT(t.FeldBreite, 0);
    EXPECT_FALSE(t.Angezeigt);
    r.ZeitschrittAnElemente();
    EXPECT_FALSE(protokoll.contains(QStringLiteral("Tacho:Zeitschritt")));
    // The hidden element still received the layout-pass operations, in order.
    EXPECT_EQ(protokoll.filter(QStringLiteral("Tacho:")),
              (QStringList{"Tacho:Farbschema", "Tacho:Schriften", "Tacho:Leisten", "Tacho:Bearbeitung"}));
    // Once the window is large enough, the same record is shown again and takes part in the time
    // step.
    r.ElementeAnordnen(12000, 9000);
    EXPECT_TRUE(t.Angezeigt);
    r.ZeitschrittAnElemente();
    EXPECT_TRUE(protokoll.contains(QStringLiteral("Tacho:Zeitschritt")));
}

// Numbers from a file reach the lengths and edges unchecked; every box stays within the window
// and as much again on each side, so that no control is made gigabytes large.
TEST(ElementAnordnung, RiesigeZahlenHaltenJedesFeldImRahmen)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Fall {
        double leistenhöhe, rand, oben, unten;
    };
    // Each case mixes values beyond the 32-bit integer range, values near the largest double, NaN
    // or infinity into bar height, border and edges.
    const Fall fälle[] = {
        {-2147483649.0, 150, 0, 100},
        {1300, 150, 2147483648.0, -2147483648.0},
        {1300, 150, -2147483648.0, 2147483648.0},
        {1e308, -1e308, -1e300, 1e300},
        {nan, 150, nan, 100},
        {1300, inf, -inf, inf},
    };
    for (const Fall& f : fälle) {
        ElementRegister r(fabrik());
        standardBereichAnlegen(r);
        // A user-area record whose vertical edges come straight from the case, with no check
        // before the layout.
        r.ElementErzeugen(QStringLiteral("Pfeil"), 0);
        ElementEintrag* pfeil = r.Eintrag(QStringLiteral("Pfeil1"));
        pfeil->Oben = f.oben;
        pfeil->Unten = f.unten;
        pfeil->Rechts = 100;
        // Leistenhöhe and Rand are public fields, so the case's values replace the ones the layout
        // would otherwise use.
        r.Leistenhöhe = f.leistenhöhe;
        r.Rand = f.rand;
        r.ElementeAnordnen(12000, 9000);
        for (const ElementEintrag& e : r.Einträge()) {
            SCOPED_TRACE(e.Name.toStdString() + " bei Leistenhöhe " + std::to_string(f.leistenhöhe));
            for (const double x : {e.FeldLinks, e.FeldRechts}) {
                EXPECT_GE(x, -15000);
                EXPECT_LE(x, 30000);
            }
            for (const double y : {e.FeldOben, e.FeldUnten}) {
                EXPECT_GE(y, -15000);
                EXPECT_LE(y, 30000);
            }
            // Even when a box is held inside the bounds, width and height must stay equal to the
            // differences of its edges.
            EXPECT_DOUBLE_EQ(e.FeldBreite, e.FeldRechts - e.FeldLinks);
            EXPECT_DOUBLE_EQ(e.FeldHöhe, e.FeldUnten - e.FeldOben);
        }
    }
}
