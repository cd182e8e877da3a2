// Formulas met again take their coded form from the store of compiled formulas only while every
// name in them resolves to the same quantity of the same kind; each change below must give the
// form (and the reports) that compiling with an empty store gives.
#include "tests/engine/ModellAufbau.h"

using namespace Applikation;

namespace {

using Z = cBerechnungZugang;

// The whole coded form: counts, result element, every cell and the order.
QString form(const Formelcode& c)
{
    QStringList teile{QString::number(c.AnzahlElemente), QString::number(c.AnzahlOperationen), c.Endwert()};
    for (int k = 1; k <= c.AnzahlElemente; ++k)
        for (int s = 1; s <= Formelcode::Spalten; ++s) {
            const QVariant v = c.Codierung(k, s);
            teile << (istNullwert(v) ? QStringLiteral("null") : v.isValid() ? v.toString() : QStringLiteral("leer"));
        }
    for (int r = 1; r <= c.AnzahlOperationen; ++r)
        for (int s = 1; s <= Formelcode::ReihenfolgeSpalten; ++s)
            teile << QString::number(c.Reihenfolge(r, s));
    return teile.join(QLatin1Char('|'));
}

class Formelvorrat : public ModellAufbau {
protected:
    void SetUp() override
    {
        ModellAufbau::SetUp();
        mDefinitionen::ZuordnungenAutomatisch = 0;
        Z::Vorrat().leeren();
    }
    void TearDown() override
    {
        Z::Vorrat().leeren();
        ModellAufbau::TearDown();
    }

    struct Ergebnis {
        QString Form;
        QStringList Sätze;
    };

    // Model name with the given lines and a formula quantity F of text formel, read and then
    // compiled with all messages: the coded form of F and the reports of that compile.
    static Ergebnis übersetzen(const QString& name, const QStringList& zeilen, const QString& formel)
    {
        for (const QString& z : zeilen) {
            const qsizetype gleich = z.indexOf(QLatin1Char('='));
            zeile(name, z.left(gleich).trimmed(), z.mid(gleich + 1).trimmed());
        }
        zeile(name, QStringLiteral("Zwischengröße"), QStringLiteral("F; f; Formel; ") + formel + QStringLiteral("; ; ; ; 1; Skalar"));
        cBerechnung e;
        e.setHauptModellName(name);
        Ergebnis r;
        e.FehlerEreignis.verbinden([&r](const QString& satz, short) { r.Sätze << satz; });
        e.FormelnEinlesen(false);
        for (int k = 1; k <= e.AnzahlGrößen(); ++k)
            if (Z::Größe(e, k)->Formelzeichen == u"f")
                r.Form = form(*Z::Größe(e, k));
        return r;
    }
};

// Model A is compiled first and stores the formula; model B meets the same formula text.
TEST_F(Formelvorrat, GleicherTextInAnderemModellWieFrischÜbersetzt)
{
    const QString m = QStringLiteral("Parameter = Masse; m; ; 1; Skalar; ; 2");
    const QString v = QStringLiteral("Parameter = Geschwindigkeit; v; ; 1; Skalar; ; 1");
    const QString vVektor = QStringLiteral("Parameter = Geschwindigkeit; v; ; 1; Vektor; ; 1; 2; 3");
    const QString vName = QStringLiteral("Parameter = V; w; ; 1; Vektor; ; 1; 2; 3");
    const struct {
        const char* fall;
        QStringList a;
        QStringList b;
        const char* formel;
    } fälle[] = {
        {"gleiches Modell", {m, v}, {m, v}, "m * (v + 2,5)"},
        {"andere Nummern", {m, v}, {v, m}, "m * (v + 2,5)"},
        {"Vektor statt Skalar", {m, v}, {m, vVektor}, "m * (v + 2,5)"},
        {"Skalar statt Vektor", {m, vVektor}, {m, v}, "m * v"},
        {"Name fehlt", {m, v}, {m}, "m * v"},
        {"Name statt Zeichen", {m, v}, {m, v, vName}, "m * v"},
        {"Suffix auf Vektor", {m, vVektor}, {vVektor, m}, "v.x + v.b * m"},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.fall);
        const QString formel = QString::fromUtf8(f.formel);
        Z::Vorrat().leeren();
        const Ergebnis frisch = übersetzen(QStringLiteral("B"), f.b, formel);
        mModellraum::zurücksetzen();
        Z::Vorrat().leeren();
        übersetzen(QStringLiteral("A"), f.a, formel);
        ASSERT_GT(Z::Vorrat().anzahlTexte(), 0u);
        const Ergebnis wieder = übersetzen(QStringLiteral("B"), f.b, formel);
        EXPECT_EQ(wieder.Form, frisch.Form);
        EXPECT_EQ(wieder.Sätze, frisch.Sätze);
        mModellraum::zurücksetzen();
    }
}

// Within one engine: a change of a quantity's kind or name between two compiles of the same
// elements compiles the formula anew.
TEST_F(Formelvorrat, ÄnderungZwischenZweiÜbersetzungen)
{
    const struct {
        const char* fall;
        void (*ändern)(cBerechnung&);
    } fälle[] = {
        {"Art", [](cBerechnung& e) { e.setVektoriellN(1, cGröße::Vektor); }},
        {"Name", [](cBerechnung& e) { e.setNameN(1, QStringLiteral("Anders")); }},
        {"Zeichen", [](cBerechnung& e) { e.setFormelzeichenN(1, QStringLiteral("w")); }},
        {"nichts", [](cBerechnung&) {}},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.fall);
        Z::Vorrat().leeren();
        mModellraum::zurücksetzen();
        z("Parameter", "Geschwindigkeit; v; ; 1; Skalar; ; 1");
        z("Parameter", "Masse; m; ; 1; Skalar; ; 2");
        z("Zwischengröße", "F; f; Formel; v * m + Geschwindigkeit; ; ; ; 1; Skalar");
        cBerechnung e;
        e.setHauptModellName(QStringLiteral("M"));
        f.ändern(e);
        e.FormelnEinlesen(false);
        const QString mitVorrat = form(*Z::Größe(e, 3));
        Z::Vorrat().leeren();
        e.FormelnEinlesen(false);
        EXPECT_EQ(mitVorrat, form(*Z::Größe(e, 3)));
    }
}

// A form taken from the store is a write: a step program built before sees that it is stale.
TEST_F(Formelvorrat, ÜbernahmeZähltAlsSchreiben)
{
    z("Parameter", "Masse; m; ; 1; Skalar; ; 2");
    z("Zwischengröße", "F; f; Formel; m * 3; ; ; ; 1; Skalar");
    laden();
    const std::uint64_t vorher = Formelcode::LetzterStand();
    const std::uint64_t standF = g("f").Stand();
    b.FormelnEinlesen(false);
    EXPECT_NE(Formelcode::LetzterStand(), vorher);
    EXPECT_NE(g("f").Stand(), standF);
}

} // namespace
