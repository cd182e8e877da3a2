/*
 * Tests the element base through three small local subclasses. It covers Bezug's text form and
 * parsing, resolving a binding's names to numbers through replaceable services, and reaching
 * settings and methods by name. Probe supplies one binding, two fields and a getter/setter pair
 * through a static table. Ohne overrides nothing, so only the base's own members answer. Mehrfach
 * exposes two bindings under separate method names. The one test that replaces Elementdienste
 * services resets them at its end, so later tests see the defaults.
 */
#include "elements/Element.h"
#include "elements/Elementdienste.h"

#include <gtest/gtest.h>

using namespace Applikation;

namespace {

// A small element with one binding, two settings and an own member, as the real elements
// declare theirs.
class Probe : public Element {
public:
    Bezug bezug;
    QString Titel = QStringLiteral("ohne");
    double Multiplikator = 1.0;
    int aufrufe = 0;

    Bezug* hauptBezug() override { return &bezug; }
    void AnzeigeAktualisieren() override { ++aufrufe; }
    std::optional<double> MinimaleHöhe() override { return 315.0; }

    short Modus() const { return modus; }
    void setModus(short m) { modus = m; }

protected:
    std::span<const Eigenschaft> eigeneEigenschaften() const override
    {
        // Static, so the returned span still points at live storage after the function returns; a
        // local array would leave it dangling.
        static const Eigenschaft tabelle[] = {
            feldEigenschaft(QStringLiteral("Titel"), &Probe::Titel),
            feldEigenschaft(QStringLiteral("Multiplikator"), &Probe::Multiplikator),
            zugriffEigenschaft(QStringLiteral("Modus"), &Probe::Modus, &Probe::setModus),
        };
        return tabelle;
    }

private:
    short modus = 0;
};

// Without a hauptBezug override the base offers no BezugZuweisen or BezugAbfragen for this class,
// as OhneBezugKeineBezugsMitglieder checks.
class Ohne : public Element {};

class Mehrfach : public Element {
public:
    Bezug x, y;

protected:
    std::span<const Methode> eigeneMethoden() const override
    {
        // Each bezugsMethoden call yields an assign method and a query method tied to one member.
        // Both pairs are copied into one static table, so each binding answers only to its own
        // names.
        static const auto a = bezugsMethoden(QStringLiteral("BezugXZuweisen"), QStringLiteral("BezugXAbfragen"), &Mehrfach::x);
        static const auto b = bezugsMethoden(QStringLiteral("BezugYZuweisen"), QStringLiteral("BezugYAbfragen"), &Mehrfach::y);
        static const Methode tabelle[] = {a[0], a[1], b[0], b[1]};
        return tabelle;
    }
};

} // namespace

TEST(Bezug, TextFormUndZerlegung)
{
    Bezug b;
    // An empty binding still prints three parts: two separators around empty names.
    EXPECT_EQ(b.text(), QStringLiteral(";;"));
    b.zuweisen(QStringLiteral("Auto"), QStringLiteral("Geschwindigkeit"), QStringLiteral("x"));
    EXPECT_EQ(b.text(), QStringLiteral("Auto;Geschwindigkeit;x"));

    struct Fall {
        const char* text;
        const char* objekt;
        const char* größe;
        const char* teil;
    };
    // Only the first two semicolons split. The rest, separators included, stays in Teil, and
    // missing parts come back empty.
    for (const Fall& f : {Fall{"Auto;v;Betrag", "Auto", "v", "Betrag"}, Fall{";;", "", "", ""},
                          Fall{"Auto", "Auto", "", ""}, Fall{"Auto;v", "Auto", "v", ""},
                          Fall{"A;v;x;y", "A", "v", "x;y"}}) {
        const Bezug z = Bezug::ausText(QString::fromUtf8(f.text));
        EXPECT_EQ(z.ObjektName, QString::fromUtf8(f.objekt)) << f.text;
        EXPECT_EQ(z.GrößenName, QString::fromUtf8(f.größe)) << f.text;
        EXPECT_EQ(z.Teil, QString::fromUtf8(f.teil)) << f.text;
    }
}

TEST(Element, BezugZuweisenBehältNummernBisZurAuflösung)
{
    Probe p;
    // Numbers set beforehand must survive: assigning by name leaves them alone until bezugAuflösen
    // runs.
    p.bezug.ObjektNummer = 3;
    p.bezug.GrößenNummer = 7;
    EXPECT_EQ(p.BezugAbfragen(), QStringLiteral(";;"));
    p.BezugZuweisen(QStringLiteral("Rad"), QStringLiteral("Weg"), QStringLiteral("y"));
    EXPECT_EQ(p.BezugAbfragen(), QStringLiteral("Rad;Weg;y"));
    EXPECT_EQ(p.bezug.ObjektNummer, 3);
    EXPECT_EQ(p.bezug.GrößenNummer, 7);
}

TEST(Element, BezugAuflösenÜberDieObjektliste)
{
    namespace D = Elementdienste;
    D::dienste.ObjektNummerErmitteln = [](const QString& n) {
        return n == "Auto" ? 2 : n == "Riese" ? 70000 : n == "Fern" ? 5 : 0;
    };
    D::dienste.AnzahlObjekte = [] { return 3; };
    D::dienste.GrößenNummer = [](int o, const QString& g) { return o == 2 && g == "Weg" ? 7 : 0; };
    // GrößenNummer is preset to 9 in every case to show whether resolving overwrote it. An unknown
    // quantity still counts as found, with number 0. An unknown object fails and leaves the 9.
    // Fern's 5 exceeds the three objects, and Riese's 70000 exceeds a short, so both fail; Fern
    // keeps 5 while Riese is left at 0.
    const struct { const char* objekt; const char* größe; bool gefunden; short objektNr; short größeNr; } fälle[] = {
        {"Auto", "Weg", true, 2, 7},
        {"Auto", "Zeit", true, 2, 0},   // unknown quantity
        {"Keins", "Weg", false, 0, 9},  // unknown object: the quantity number stays
        {"Fern", "Weg", false, 5, 9},   // number beyond the object list
        {"Riese", "Weg", false, 0, 9},  // number beyond 16 bits
    };
    for (const auto& f : fälle) {
        Bezug b;
        b.zuweisen(f.objekt, f.größe, "x");
        b.GrößenNummer = 9;
        EXPECT_EQ(D::bezugAuflösen(b), f.gefunden) << f.objekt;
        EXPECT_EQ(b.ObjektNummer, f.objektNr) << f.objekt;
        EXPECT_EQ(b.GrößenNummer, f.größeNr) << f.objekt;
    }
    // EXPECT failures do not abort the test, so this reset is reached even when a case fails, and
    // later tests get the default services.
    D::zurücksetzen();
}

TEST(Element, EigenschaftenNachNamen)
{
    Probe p;
    EXPECT_TRUE(p.eigenschaftSetzen(QStringLiteral("Titel"), QStringLiteral("Zeitfaktor")));
    EXPECT_EQ(p.Titel, QStringLiteral("Zeitfaktor"));
    // Texts from configuration files carry the decimal comma.
    EXPECT_TRUE(p.eigenschaftSetzen(QStringLiteral("Multiplikator"), QStringLiteral("1,2")));
    EXPECT_DOUBLE_EQ(p.Multiplikator, 1.2);
    // An int value is accepted for the short-typed Modus and goes through its setter.
    EXPECT_TRUE(p.eigenschaftSetzen(QStringLiteral("Modus"), 2));
    EXPECT_EQ(p.Modus(), 2);
    EXPECT_EQ(p.eigenschaft(QStringLiteral("Modus"))->toInt(), 2);
    // StandardBereich is a base setting, found by the same name lookup as the own table.
    EXPECT_TRUE(p.eigenschaftSetzen(QStringLiteral("StandardBereich"), 4));
    EXPECT_EQ(p.StandardBereich, 4);
    // Keys may be written in another letter case.
    EXPECT_TRUE(p.eigenschaftSetzen(QStringLiteral("titel"), QStringLiteral("klein")));
    EXPECT_EQ(p.Titel, QStringLiteral("klein"));
    // Unknown names are reported, not guessed.
    EXPECT_FALSE(p.eigenschaftSetzen(QStringLiteral("Farbe"), 1));
    EXPECT_FALSE(p.eigenschaft(QStringLiteral("Farbe")).has_value());
    // The base's setting comes first, then the own table in its declared order.
    EXPECT_EQ(p.eigenschaftsNamen(), (QStringList{"StandardBereich", "Titel", "Multiplikator", "Modus"}));
}

TEST(Element, MethodenNachNamen)
{
    Probe p;
    // has_value only tells that the name was found; the call itself shows through its effect on
    // aufrufe.
    ASSERT_TRUE(p.aufrufen(QStringLiteral("AnzeigeAktualisieren")).has_value());
    EXPECT_EQ(p.aufrufe, 1);
    // Base methods that Probe does not override are still callable by name.
    for (const char* name : {"FarbschemaAktualisieren", "SchriftenAktualisieren", "BearbeitungAktualisieren",
                             "ZeitschrittAusführen", "LeistenBestücken"})
        EXPECT_TRUE(p.aufrufen(QString::fromUtf8(name)).has_value()) << name;
    p.aufrufen(QStringLiteral("BezugZuweisen"), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    EXPECT_EQ(p.aufrufen(QStringLiteral("BezugAbfragen"))->toString(), QStringLiteral("A;B;C"));
    EXPECT_DOUBLE_EQ(p.aufrufen(QStringLiteral("MinimaleHöhe"))->toDouble(), 315.0);
    // MinimaleBreite, which Probe does not override, gives no value, just like an unknown name.
    EXPECT_FALSE(p.aufrufen(QStringLiteral("MinimaleBreite")).has_value());
    EXPECT_FALSE(p.aufrufen(QStringLiteral("Unbekannt")).has_value());
}

TEST(Element, OhneBezugKeineBezugsMitglieder)
{
    Ohne o;
    EXPECT_FALSE(o.hatMethode(QStringLiteral("BezugZuweisen")));
    EXPECT_FALSE(o.aufrufen(QStringLiteral("BezugAbfragen")).has_value());
    EXPECT_TRUE(o.hatMethode(QStringLiteral("LeistenBestücken")));
    EXPECT_EQ(o.BezugAbfragen(), QStringLiteral(";;"));
}

TEST(Element, MehrereBezügeUnterEigenenNamen)
{
    Mehrfach m;
    // Two arguments for three parts: the missing Teil stays empty, giving O;G;, and binding x is
    // untouched.
    m.aufrufen(QStringLiteral("BezugYZuweisen"), {QStringLiteral("O"), QStringLiteral("G")});
    EXPECT_EQ(m.aufrufen(QStringLiteral("BezugYAbfragen"))->toString(), QStringLiteral("O;G;"));
    EXPECT_EQ(m.aufrufen(QStringLiteral("BezugXAbfragen"))->toString(), QStringLiteral(";;"));
    // With only named bindings there is no plain BezugZuweisen.
    EXPECT_FALSE(m.hatMethode(QStringLiteral("BezugZuweisen")));
}

TEST(Element, WertUmwandlung)
{
    // Numbers become text with the decimal comma. Text that does not fit a short, such as 100000,
    // or does not parse, gives 0. Wahr and -1 both read as true.
    EXPECT_EQ(wertAus<QString>(QVariant(1.5)), QStringLiteral("1,5"));
    EXPECT_EQ(wertAus<short>(QVariant(QStringLiteral("2,5"))), 2);
    EXPECT_EQ(wertAus<short>(QVariant(QStringLiteral("100000"))), 0);
    EXPECT_EQ(wertAus<int>(QVariant(QStringLiteral("kein"))), 0);
    EXPECT_TRUE(wertAus<bool>(QVariant(QStringLiteral("Wahr"))));
    EXPECT_TRUE(wertAus<bool>(QVariant(QStringLiteral("-1"))));
    EXPECT_FALSE(wertAus<bool>(QVariant(QStringLiteral("Falsch"))));
}
