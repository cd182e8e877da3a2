// The model store: lines by model name, name lists, copying, deleting, free names, reload.
#include "tests/engine/cBerechnungZugang.h"

#include "run/mAblaufsteuerung.h"
#include "run/mModellraumAktualisieren.h"
#include "scene/mVektorraum.h"
#include "scene/mZeichnungsraum.h"

#include <functional>

using namespace Applikation;
using namespace Applikation::mModellraum;
using Z = cBerechnungZugang;

namespace {

class Modellraum : public LeereRäume {
protected:
    static QStringList modelleDerZeilen()
    {
        QStringList liste;
        for (const ModellZeile& z : ModellZeilen)
            liste << z.Modell + QLatin1Char(':') + z.Inhalt;
        return liste;
    }
};

TEST_F(Modellraum, LeererStore)
{
    EXPECT_EQ(ModellNamenListe(), QStringLiteral("<Leer>"));
    EXPECT_EQ(AnzahlModellNamen(), QStringLiteral("0"));
    EXPECT_EQ(ModellNameNummer(1), QString());
    EXPECT_EQ(AnzahlModellZeilen(), 0);
}

TEST_F(Modellraum, NamenlisteSortiertNachZeichencodes)
{
    zeile(QStringLiteral("Wagen"), QStringLiteral("Zustand"), QStringLiteral("1"));
    zeile(QStringLiteral("Wagen"), QStringLiteral("Zustand"), QStringLiteral("2"));
    zeile(QStringLiteral("2Achsen"), QStringLiteral("Zustand"), QStringLiteral("3"));
    zeile(QStringLiteral("auto"), QStringLiteral("Zustand"), QStringLiteral("4"));
    EXPECT_EQ(ModellNamenListe(), QStringLiteral("2Achsen;<Leer>;Wagen;auto"));
    EXPECT_EQ(AnzahlModellNamen(), QStringLiteral("3"));
    EXPECT_EQ(ModellNameNummer(2), QStringLiteral("2Achsen"));
    EXPECT_EQ(ModellNameNummer(3), QStringLiteral("auto"));
    EXPECT_EQ(ModellNameNummer(0), QString());
    EXPECT_EQ(ModellNameNummer(4), QString());
}

TEST_F(Modellraum, LeereUndLeerNamenWerdenNichtGespeichert)
{
    EXPECT_TRUE(ModellZeileHinzufügen(QStringLiteral("<Leer>"), QStringLiteral("Zustand"), QStringLiteral("x")));
    EXPECT_TRUE(ModellZeileHinzufügen(QString(), QStringLiteral("Zustand"), QStringLiteral("x")));
    EXPECT_EQ(AnzahlModellZeilen(), 0);
    zeile(QStringLiteral("<leer>"), QStringLiteral("Zustand"), QStringLiteral("x"));
    EXPECT_EQ(AnzahlModellZeilen(), 1);
}

TEST_F(Modellraum, KopierenNurVonVorhandenemAufFreienNamen)
{
    zeile(QStringLiteral("A"), QStringLiteral("Zustand"), QStringLiteral("1"));
    zeile(QStringLiteral("B"), QStringLiteral("Zustand"), QStringLiteral("2"));
    zeile(QStringLiteral("A"), QStringLiteral("Parameter"), QStringLiteral("3"));
    ModellKopieren(QStringLiteral("A"), QStringLiteral("A"));
    ModellKopieren(QStringLiteral("X"), QStringLiteral("Y"));
    ModellKopieren(QStringLiteral("A"), QStringLiteral("B"));
    EXPECT_EQ(AnzahlModellZeilen(), 3);
    ModellKopieren(QStringLiteral("A"), QStringLiteral("C"));
    EXPECT_EQ(modelleDerZeilen(), (QStringList{QStringLiteral("A:1"), QStringLiteral("B:2"), QStringLiteral("A:3"),
                                                QStringLiteral("C:1"), QStringLiteral("C:3")}));
    EXPECT_EQ(ModellZeilen.back().Art, QStringLiteral("Parameter"));
}

TEST_F(Modellraum, LöschenBehältReihenfolge)
{
    zeile(QStringLiteral("A"), QStringLiteral("Zustand"), QStringLiteral("1"));
    zeile(QStringLiteral("B"), QStringLiteral("Zustand"), QStringLiteral("2"));
    zeile(QStringLiteral("C"), QStringLiteral("Zustand"), QStringLiteral("3"));
    zeile(QStringLiteral("B"), QStringLiteral("Zustand"), QStringLiteral("4"));
    ModellLöschen(QStringLiteral("b"));
    EXPECT_EQ(AnzahlModellZeilen(), 4);
    ModellLöschen(QStringLiteral("A"));
    EXPECT_EQ(modelleDerZeilen(), (QStringList{QStringLiteral("B:2"), QStringLiteral("C:3"), QStringLiteral("B:4")}));
    EXPECT_FALSE(ModellVorhanden(QStringLiteral("A")));
    EXPECT_TRUE(ModellVorhanden(QStringLiteral("C")));
}

// Removing a model closes up the lines around every one of its places, wherever they are: first,
// last, side by side, alone between others, all lines. The others keep their order and text, and
// the places kept by name fit them.
TEST_F(Modellraum, LöschenSchließtJedeLückeUndDieOrteStimmen)
{
    const struct {
        const char* vorher;
        char weg;
    } fälle[] = {{"BAB", 'B'}, {"ABBA", 'B'}, {"BBACBCB", 'B'}, {"ACBDBBE", 'B'}, {"BBB", 'B'},
                 {"AB", 'A'}, {"AB", 'B'}, {"ABCABC", 'C'}};
    for (const auto& fall : fälle) {
        ModellraumLeeren();
        QStringList erwartet;
        int nummer = 0;
        for (const char* c = fall.vorher; *c; ++c) {
            const QString name{QLatin1Char(*c)};
            const QString inhalt = QString::number(++nummer);
            zeile(name, QStringLiteral("Zustand"), inhalt);
            if (*c != fall.weg)
                erwartet << name + QLatin1Char(':') + inhalt;
        }
        for (const char* c = "ABCDE"; *c; ++c)
            ZeilenDesModells(QString(QLatin1Char(*c)));
        ModellLöschen(QString(QLatin1Char(fall.weg)));
        EXPECT_EQ(modelleDerZeilen(), erwartet) << fall.vorher;
        for (const char* c = "ABCDE"; *c; ++c) {
            const QString name{QLatin1Char(*c)};
            std::vector<int> orte;
            for (std::size_t i = 0; i < ModellZeilen.size(); ++i)
                if (ModellZeilen[i].Modell == name)
                    orte.push_back(static_cast<int>(i));
            EXPECT_EQ(ZeilenDesModells(name), orte) << fall.vorher << " " << *c;
        }
    }
}

// The walk over the store skips comparing a line whose name is the very text of the line
// before: lines sharing one name text, lines with their own copies of one name, a name that is
// the start of the name before it held in the same text, and a name after a run of another.
TEST_F(Modellraum, NamensVergleichLängsDesStores)
{
    const QString wagen = QStringLiteral("Wagen2");
    zeile(wagen, QStringLiteral("Zustand"), QStringLiteral("1"));
    zeile(wagen, QStringLiteral("Zustand"), QStringLiteral("2"));
    // The same text as the lines before, shorter.
    zeile(QString::fromRawData(wagen.constData(), 5), QStringLiteral("Zustand"), QStringLiteral("3"));
    zeile(QString::fromUtf8("Anhänger"), QStringLiteral("Zustand"), QStringLiteral("4"));
    zeile(QString::fromUtf8("Anhänger"), QStringLiteral("Zustand"), QStringLiteral("5"));
    zeile(wagen, QStringLiteral("Zustand"), QStringLiteral("6"));
    auto spalte = [](const QString& name) {
        NamensVergleich gehört(name);
        QString s;
        for (const ModellZeile& z : ModellZeilen)
            s += gehört(z.Modell) ? u'x' : u'.';
        return s;
    };
    EXPECT_EQ(spalte(QStringLiteral("Wagen2")), QStringLiteral("xx...x"));
    EXPECT_EQ(spalte(QString::fromUtf8("Anhänger")), QStringLiteral("...xx."));
    EXPECT_EQ(spalte(QStringLiteral("Wagen")), QStringLiteral("..x..."));
    EXPECT_TRUE(ModellVorhanden(QStringLiteral("Wagen")));
    EXPECT_FALSE(ModellVorhanden(QStringLiteral("Wage")));
    ModellLöschen(QStringLiteral("Wagen"));
    EXPECT_EQ(spalte(QStringLiteral("Wagen2")), QStringLiteral("xx..x"));
}

// The places of a model's lines, kept by name beside the store, after every kind of writer,
// each asked for right after the index was brought up to date: they are the lines a walk over
// the whole store finds. Names that share one text with different lengths, a model whose lines
// are not next to each other, removals that move the lines behind them, a model written back
// (the store as long as before), a copy and a removal that together rename a model, lines put
// into the list directly and the list replaced whole by its lines in reverse.
TEST_F(Modellraum, ZeilenDesModellsNachJedemSchreiber)
{
    const QString wagen = QStringLiteral("Wagen2");
    const QString wagenKurz = QString::fromRawData(wagen.constData(), 5);
    const QStringList namen{wagen, QStringLiteral("Wagen"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    const auto gefunden = [](const QString& name) {
        std::vector<int> orte;
        for (std::size_t i = 0; i < ModellZeilen.size(); ++i)
            if (ModellZeilen[i].Modell == name)
                orte.push_back(static_cast<int>(i));
        return orte;
    };
    const struct {
        const char* schreiber;
        std::function<void()> schreiben;
    } schritte[] = {
        {"angefügt", [&] {
             zeile(wagen, QStringLiteral("Zustand"), QStringLiteral("1"));
             zeile(wagenKurz, QStringLiteral("Zustand"), QStringLiteral("2"));
             zeile(QStringLiteral("B"), QStringLiteral("Zustand"), QStringLiteral("3"));
             zeile(wagen, QStringLiteral("Zustand"), QStringLiteral("4"));
         }},
        {"dazwischen angefügt", [&] { zeile(QStringLiteral("B"), QStringLiteral("Zustand"), QStringLiteral("5")); }},
        {"vorn gelöscht", [] { ModellLöschen(QStringLiteral("Wagen2")); }},
        {"kopiert", [] { ModellKopieren(QStringLiteral("B"), QStringLiteral("C")); }},
        {"umbenannt", [] {
             ModellKopieren(QStringLiteral("Wagen"), QStringLiteral("D"));
             ModellLöschen(QStringLiteral("Wagen"));
         }},
        {"direkt angefügt", [] { ModellZeilen.push_back({QStringLiteral("Wagen"), QStringLiteral("Zustand"), QStringLiteral("6")}); }},
        {"zurückgeschrieben", [&] {
             ModellLöschen(QStringLiteral("B"));
             zeile(QStringLiteral("B"), QStringLiteral("Zustand"), QStringLiteral("3"));
             zeile(QStringLiteral("B"), QStringLiteral("Zustand"), QStringLiteral("5"));
         }},
        {"ersetzt", [] {
             Zeilenliste<ModellZeile> andere;
             for (auto z = ModellZeilen.end(); z != ModellZeilen.begin();)
                 andere.push_back(*--z);
             ModellZeilen = andere;
         }},
        {"geleert", [] { ModellraumLeeren(); }},
        {"neu angefügt", [&] { zeile(QStringLiteral("D"), QStringLiteral("Zustand"), QStringLiteral("9")); }},
    };
    for (const auto& schritt : schritte) {
        for (const QString& name : namen)
            ZeilenDesModells(name);
        schritt.schreiben();
        for (const QString& name : namen)
            EXPECT_EQ(ZeilenDesModells(name), gefunden(name)) << schritt.schreiber << ": " << name.toStdString();
        EXPECT_TRUE(ZeilenDesModells(QStringLiteral("X")).empty());
    }
}

// An engine reads its model at the store's places for it: after another engine has written its
// own model back (its lines move to the end) and renamed it, each engine still reads its own
// lines, and a model that is gone reads as none.
TEST_F(Modellraum, EngineLiestNachUmbenennenUndZurückschreibenIhreZeilen)
{
    zeile(QStringLiteral("A"), QStringLiteral("Parameter"), QStringLiteral("A1;a;m;1;Skalar;;1"));
    zeile(QStringLiteral("B"), QStringLiteral("Parameter"), QStringLiteral("B1;b;m;1;Skalar;;2"));
    zeile(QStringLiteral("B"), QStringLiteral("Parameter"), QStringLiteral("B2;c;m;1;Skalar;;3"));
    zeile(QStringLiteral("A"), QStringLiteral("Parameter"), QStringLiteral("A2;d;m;1;Skalar;;4"));
    cBerechnung& eins = objekt("Eins", "A").Berechnung;
    cBerechnung& zwei = objekt("Zwei", "B").Berechnung;
    cBerechnung& drei = objekt("Drei", "A").Berechnung;
    AlleModelleNeuEinlesen(false);
    const auto namenDer = [](const cBerechnung& b) {
        QStringList n;
        for (int k = 1; k <= b.AnzahlGrößen(); ++k)
            n << Z::Größe(b, k)->Name;
        return n;
    };
    ASSERT_EQ(namenDer(eins), QStringList({"A1", "A2"}));
    ASSERT_EQ(namenDer(zwei), QStringList({"B1", "B2"}));

    eins.TeilModellUmbenennen(QStringLiteral("Neu"));
    EXPECT_EQ(namenDer(eins), QStringList({"A1", "A2"}));
    EXPECT_EQ(eins.HauptModellName(), QStringLiteral("Neu"));
    AlleModelleNeuEinlesen(false);
    EXPECT_EQ(namenDer(eins), QStringList({"A1", "A2"}));
    EXPECT_EQ(namenDer(zwei), QStringList({"B1", "B2"}));
    EXPECT_TRUE(namenDer(drei).isEmpty());
}

TEST_F(Modellraum, FreierModellName)
{
    EXPECT_EQ(FreierModellName(QStringLiteral("Modell")), QStringLiteral("Modell1"));
    zeile(QStringLiteral("Modell2"), QStringLiteral("Zustand"), QString());
    EXPECT_EQ(FreierModellName(QStringLiteral("Modell")), QStringLiteral("Modell1"));
    zeile(QStringLiteral("Modell1"), QStringLiteral("Zustand"), QString());
    EXPECT_EQ(FreierModellName(QStringLiteral("Modell")), QStringLiteral("Modell3"));
}

TEST_F(Modellraum, VollerStoreNimmtKeineZeileMehr)
{
    for (int i = 0; i < MaxModellZeilen; ++i)
        zeile(QStringLiteral("A"), QStringLiteral("Zustand"), QString());
    EXPECT_FALSE(ModellZeileHinzufügen(QStringLiteral("A"), QStringLiteral("Zustand"), QString()));
    EXPECT_EQ(AnzahlModellZeilen(), MaxModellZeilen);
    ModellLöschen(QStringLiteral("A"));
    ModellZeileHinzufügen(QStringLiteral("A"), QStringLiteral("Zustand"), QString());
    ModellKopieren(QStringLiteral("A"), QStringLiteral("B"));
    EXPECT_EQ(AnzahlModellZeilen(), 2);
}

TEST_F(Modellraum, KopieDieNichtGanzPasstWirdGanzAbgelehnt)
{
    for (int i = 0; i < 3; ++i)
        zeile(QStringLiteral("A"), QStringLiteral("Zustand"), QString::number(i));
    for (int i = 3; i < MaxModellZeilen - 2; ++i)
        zeile(QStringLiteral("F"), QStringLiteral("Zustand"), QString());
    EXPECT_FALSE(ModellKopieren(QStringLiteral("A"), QStringLiteral("B")));
    EXPECT_FALSE(ModellVorhanden(QStringLiteral("B")));
    EXPECT_EQ(AnzahlModellZeilen(), MaxModellZeilen - 2);
    ModellLöschen(QStringLiteral("F"));
    zeile(QStringLiteral("F"), QStringLiteral("Zustand"), QString());
    for (int i = 4; i < MaxModellZeilen - 3; ++i)
        zeile(QStringLiteral("G"), QStringLiteral("Zustand"), QString());
    // Exactly room for the copy.
    EXPECT_TRUE(ModellKopieren(QStringLiteral("A"), QStringLiteral("B")));
    EXPECT_EQ(AnzahlModellZeilen(), MaxModellZeilen);
}

TEST_F(Modellraum, AlleModelleNeuEinlesenLiestJedesObjektUndNenntDenEigentümer)
{
    zeile(QStringLiteral("M"), QStringLiteral("Zustand"), QStringLiteral("weg; s; m; 1; Skalar; ; 0"));
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(mObjektraum::ObjektAnlegen(QStringLiteral("Objekt")));
        Z::HauptModellName(mObjektraum::Objekt(i + 1)->Berechnung) = QStringLiteral("M");
    }
    AlleModelleNeuEinlesen(false);
    for (int i = 1; i <= 2; ++i) {
        const cBerechnung& b = mObjektraum::Objekt(i)->Berechnung;
        ASSERT_EQ(b.AnzahlGrößen(), 1);
        EXPECT_EQ(Z::Größe(b, 1)->MutterObjekt, i);
    }
}

// The store together with the scene's arrows and bodies and the run control's hooks.
class ModellraumMitSzene : public Modellraum {
protected:
    void SetUp() override
    {
        Modellraum::SetUp();
        szeneLeeren();
        mAblaufsteuerung::Hauptfenster.ElementeLeistenAktualisieren = [this] { aufrufe << "Leisten"; };
        mAblaufsteuerung::Hauptfenster.ElementeAktualisieren = [this] { aufrufe << "Aktualisieren"; };
        zeile(QStringLiteral("M"), QStringLiteral("Parameter"), QStringLiteral("Position;p;m;1;Vektor;;1;2;3"));
        zeile(QStringLiteral("M"), QStringLiteral("Parameter"), QStringLiteral("Kraft;F;N;1;Vektor;;0;3;0"));
        ASSERT_TRUE(mObjektraum::ObjektAnlegen(QStringLiteral("Objekt")));
        mObjektraum::Objekt(1)->ObjektName = QStringLiteral("Auto");
        mObjektraum::Objekt(1)->Berechnung.setHauptModellName(QStringLiteral("M"));
    }
    void TearDown() override
    {
        szeneLeeren();
        Modellraum::TearDown();
    }
    static void szeneLeeren()
    {
        mAblaufsteuerung::Hauptfenster = {};
        mAblaufsteuerung::zurücksetzen();
        mVektorraum::zurücksetzen();
        mZeichnungsraum::zurücksetzen();
    }
    QStringList aufrufe;
};

TEST_F(ModellraumMitSzene, NeuEinlesenOrdnetDiePfeileDenGrößenZu)
{
    mVektorraum::ErzeugeVektor(QStringLiteral("Simulation1"), QStringLiteral("Auto"),
                               QStringLiteral("Kraft"), 1, 1, 0, 0, 0, 0, 0, 0);
    AlleModelleNeuEinlesen(false);
    const cBerechnung& b = mObjektraum::Objekt(1)->Berechnung;
    EXPECT_EQ(mVektorraum::Vektor(1)->ObjektNummer, 1);
    EXPECT_EQ(mVektorraum::Vektor(1)->GrößenNummer, b.GrößenNummer(QStringLiteral("Kraft")));
    EXPECT_GT(mVektorraum::Vektor(1)->GrößenNummer, 0);

    // The model loses the quantity: the arrow points at nothing after the next reload.
    ModellLöschen(QStringLiteral("M"));
    zeile(QStringLiteral("M"), QStringLiteral("Parameter"), QStringLiteral("Position;p;m;1;Vektor;;1;2;3"));
    AlleModelleNeuEinlesen(false);
    EXPECT_EQ(mVektorraum::Vektor(1)->GrößenNummer, 0);
}

TEST_F(ModellraumMitSzene, AktualisierenRechnetDenSchrittNeuUndFrischtDieElementeAuf)
{
    AlleModelleNeuEinlesen(false);
    mZeichnungsraum::ZeichnungenAktualisieren();
    cBerechnung& b = mObjektraum::Objekt(1)->Berechnung;
    b.setXN(b.GrößenNummer(QStringLiteral("Position")), 7);

    AlleModelleAktualisieren();
    // The current value is kept, and the step of length zero has placed the body with it.
    EXPECT_EQ(mZeichnungsraum::KörperNr(1).Position.x, 7.0);
    EXPECT_EQ(mZeichnungsraum::KörperNr(1).Position.y, 2.0);
    EXPECT_EQ(mAblaufsteuerung::ModellZeit, 0.0);
    EXPECT_EQ(aufrufe, QStringList({"Leisten", "Aktualisieren"}));
}

} // namespace
