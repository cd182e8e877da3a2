// The engine's small shared helpers: cells as whole numbers, stage numbers, kind words and
// property fields.
#include "engine/Eigenschaftsfeld.h"
#include "engine/Formelcode.h"
#include "engine/Rechenstufen.h"
#include "engine/cGroesse.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Applikation;

namespace {

TEST(EngineHilfen, ZelleAlsGanzeZahlNachJederRegel)
{
    struct Fall {
        QVariant zelle;
        int abgeschnitten;
        short gerundet;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double unendlich = std::numeric_limits<double>::infinity();
    const Fall fälle[] = {
        {QVariant(7), 7, 7},
        {QVariant(2.5), 2, 2},
        {QVariant(3.5), 3, 4},
        {QVariant(-2.7), -2, -3},
        {QVariant(32767.0), 32767, 32767},
        // The cut rule takes only values inside 16 bits, the rounding rule what rounds into them.
        {QVariant(32767.4), 0, 32767},
        {QVariant(-32768.4), 0, -32768},
        {QVariant(32767.6), 0, 0},
        {QVariant(-32768.0), -32768, -32768},
        {QVariant(-32768.6), 0, 0},
        {QVariant(nan), 0, 0},
        {QVariant(unendlich), 0, 0},
        {QVariant(QStringLiteral("12")), 12, 12},
        {QVariant(QStringLiteral("abc")), 0, 0},
        {QVariant(), 0, 0},
        {Nullwert(), 0, 0},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.zelle.toString().toStdString());
        EXPECT_EQ(Formelzelle::ganzeZahl(f.zelle), f.abgeschnitten);
        EXPECT_EQ(Formelzelle::ganzeZahlGerundet(f.zelle), f.gerundet);
    }
}

TEST(EngineHilfen, GespeicherteZelleWieIhrWertAbgeschnitten)
{
    Formelcode code;
    const double werte[] = {2.9, -2.9, 40000.0, -40000.0, std::numeric_limits<double>::infinity()};
    int k = 0;
    for (double w : werte) {
        ++k;
        code.setCodierung(k, 3, w);
        EXPECT_EQ(code.GanzeZahl(k, 3), Formelzelle::ganzeZahl(QVariant(w))) << w;
    }
}

// Cells are kept in compact forms by kind; whatever is written reads back unchanged, also
// several numbers that are not whole in one element and a cell written over with another kind.
TEST(EngineHilfen, ZellenJederArtLesenSichWieGeschrieben)
{
    const QVariant werte[] = {QVariant(), Nullwert(), QVariant(7), QVariant(-40000), QVariant(0.5),
                              QVariant(-2.25), QVariant(QStringLiteral("x")), QVariant(1e300)};
    Formelcode code;
    for (int runde = 0; runde < 2; ++runde) {
        // Each element gets the values in turn over its six columns, shifted by the element.
        for (int k = 1; k <= 8; ++k)
            for (int s = 1; s <= Formelcode::Spalten; ++s)
                code.setCodierung(k, s, werte[(k + s + runde) % 8]);
        for (int k = 1; k <= 8; ++k) {
            for (int s = 1; s <= Formelcode::Spalten; ++s) {
                const QVariant& w = werte[(k + s + runde) % 8];
                const QVariant zelle = code.Codierung(k, s);
                EXPECT_EQ(zelle.typeId(), w.typeId()) << k << "," << s;
                EXPECT_EQ(zelle, w) << k << "," << s;
                EXPECT_EQ(code.Zahl(k, s), Formelzelle::zahl(w)) << k << "," << s;
                EXPECT_EQ(code.GanzeZahl(k, s), Formelzelle::ganzeZahl(w)) << k << "," << s;
                EXPECT_EQ(code.LeerOderNull(k, s), !w.isValid() || istNullwert(w)) << k << "," << s;
            }
        }
    }
}

TEST(EngineHilfen, StufeAufDenBereichBegrenzt)
{
    const std::pair<int, int> fälle[] = {{-7, 0}, {-1, 0}, {0, 0}, {3, 3}, {5, 5}, {6, 5}, {100, 5}};
    for (const auto& [stufe, erwartet] : fälle)
        EXPECT_EQ(Rechenstufen::begrenzt(stufe), erwartet) << stufe;
    static_assert(cGröße::Stufen == Rechenstufen::Anzahl);
}

TEST(EngineHilfen, ArtwortJeGrößentyp)
{
    const std::pair<int, const char*> fälle[] = {
        {cGröße::Zustand, "Zustandsgröße"}, {cGröße::Zwischengröße, "Zwischengröße"},
        {cGröße::Parameter, "Parameter"},   {cGröße::Verzweigung, "Verzweigung"},
        {-1, ""},                           {4, ""},
    };
    for (const auto& [typ, wort] : fälle)
        EXPECT_EQ(cGröße::Typwort(typ), QString::fromUtf8(wort)) << typ;
}

TEST(EngineHilfen, FeldOhneElementNeutralUndUnberührt)
{
    cGröße g;
    g.Name = QStringLiteral("v");
    EXPECT_EQ(Eigenschaftsfeld::lies(&g, &cGröße::Name, QString()), QStringLiteral("v"));
    EXPECT_EQ(Eigenschaftsfeld::lies(static_cast<const cGröße*>(nullptr), &cGröße::Typ, -1), -1);
    // A field of the coded formula, reached through the element.
    g.AnzahlElemente = 4;
    EXPECT_EQ(Eigenschaftsfeld::lies(&g, &Formelcode::AnzahlElemente, 0), 4);

    const auto stand = Strukturstand;
    Eigenschaftsfeld::schreib(static_cast<cGröße*>(nullptr), &cGröße::Typ, 2);
    EXPECT_EQ(Strukturstand, stand);
    Eigenschaftsfeld::schreib(&g, &cGröße::Typ, static_cast<int>(cGröße::Parameter));
    EXPECT_EQ(g.Typ, cGröße::Parameter);
    EXPECT_GT(Strukturstand, stand);
}

} // namespace
