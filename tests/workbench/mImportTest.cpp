// Imports into an open workbench: each kind from a second configuration, first-edition model and
// table files, their converters, and what a failed import leaves.
#include "workbench/mImport.h"

#include "workbench/ElementRegister.h"
#include "workbench/KonfigurationAnbindung.h"
#include "workbench/mKonfiguration.h"
#include "tests/LeereRaeume.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Applikation;

namespace {

const QString ordner = QStringLiteral(KINEMORA_TESTDATEN "/workbench/Import");
QString datei(const char* name) { return ordner + u'/' + QString::fromUtf8(name); }

// An element of any kind, with the one setting the simulation view's lines reach.
class Testelement : public Element {
public:
    QString farbe;

protected:
    std::span<const Eigenschaft> eigeneEigenschaften() const override
    {
        static const std::array<Eigenschaft, 1> t{feldEigenschaft(QStringLiteral("FarbeHintergrund"), &Testelement::farbe)};
        return t;
    }
};

class Import : public LeereRäume {
protected:
    void SetUp() override
    {
        LeereRäume::SetUp();
        mKonfiguration::zurücksetzen();
    }

    // The open configuration: the source file itself, read whole.
    void öffnen(const QString& pfad)
    {
        mDefinitionen::AktuellerOrdner = QFileInfo(pfad).path();
        mDefinitionen::AktuelleDatei = QFileInfo(pfad).fileName();
        ASSERT_EQ(mKonfiguration::KonfigurationsDateiÖffnen(ziel), QStringLiteral("1"));
    }

    int anzahl(const QString& zahlText) { return zahlText.toInt(); }

    // Every kind but one that this workbench does not have.
    ElementRegister elemente{[](const QString& kennung) -> std::unique_ptr<Element> {
        if (kennung == QLatin1String("Applikation.sVariante"))
            return nullptr;
        return std::make_unique<Testelement>();
    }};
    KonfigurationAnbindung::Haken haken = [this] {
        KonfigurationAnbindung::Haken h;
        h.allesZurücksetzen = [this] {
            elemente.VariantenLöschen();
            elemente.ElementeEntfernen();
            räumeLeeren();
        };
        return h;
    }();
    KonfigurationAnbindung ziel{elemente, haken};
};

TEST_F(Import, JedeArtNimmtNurIhrenTeil)
{
    struct Fall {
        short art;
        int modelle, tabellen, zeichnungen, objekte, lichter, kameras, elemente, vektoren;
    };
    // The open workbench holds one of each; the source adds its own of the imported kind.
    const Fall fälle[] = {
        {0, 2, 1, 1, 1, 1, 1, 2, 1},
        {1, 1, 1, 1, 1, 1, 1, 2, 1}, // a table of a name already held takes the rows in addition
        {2, 1, 1, 2, 1, 1, 1, 2, 1},
        {3, 1, 1, 1, 2, 1, 1, 2, 1},
        {4, 1, 1, 1, 1, 2, 1, 2, 1},
        {5, 1, 1, 1, 1, 1, 2, 2, 1},
        {6, 1, 1, 1, 1, 1, 1, 2, 1}, // the arrangement replaces the elements and their arrows
    };
    for (const Fall& f : fälle) {
        räumeLeeren();
        öffnen(datei("Quelle.kmr"));
        const mImport::Ergebnis e = mImport::ImportierenVersion2(ziel, datei("Quelle.kmr"), f.art,
                                                                 [this] { mImport::AnordnungenEntfernen(elemente); });
        EXPECT_TRUE(e.gelesen) << f.art;
        EXPECT_EQ(anzahl(mModellraum::AnzahlModellNamen()), f.modelle) << f.art;
        EXPECT_EQ(anzahl(mTabellenRaum::AnzahlTabellen()), f.tabellen) << f.art;
        EXPECT_EQ(anzahl(mZeichnungsraum::AnzahlZeichnungen()), f.zeichnungen) << f.art;
        EXPECT_EQ(mObjektraum::AnzahlObjekte(), f.objekte) << f.art;
        EXPECT_EQ(mObjektraum::AnzahlLichtquellen(), f.lichter) << f.art;
        EXPECT_EQ(mObjektraum::AnzahlKameras(), f.kameras) << f.art;
        EXPECT_EQ(static_cast<int>(elemente.Einträge().size()), f.elemente) << f.art;
        EXPECT_EQ(mVektorraum::AnzahlVektoren(), f.vektoren) << f.art;
        // The one wrong object line is listed for the object import only.
        EXPECT_EQ(e.nichtInterpretiert.size(), f.art == 3 ? 1 : 0) << f.art;
    }
}

TEST_F(Import, ModellMitVergebenemNamenBekommtEinenFreienUndDieAnordnungIhreVarianten)
{
    öffnen(datei("Quelle.kmr"));
    mImport::ImportierenVersion2(ziel, datei("Quelle.kmr"), mKonfiguration::Modelle);
    EXPECT_EQ(mModellraum::ModellNameNummer(2), QStringLiteral("Fahrt1"));
    EXPECT_EQ(mDefinitionen::AktuelleDatei, QStringLiteral("Quelle.kmr"));

    mImport::ImportierenVersion2(ziel, datei("Quelle.kmr"), mKonfiguration::Anordnungen,
                                 [this] { mImport::AnordnungenEntfernen(elemente); });
    EXPECT_EQ(elemente.AnzahlElementVarianten(), 1);
    EXPECT_EQ(elemente.Einträge().front().Name, QStringLiteral("Simulation1"));
    ASSERT_EQ(mVektorraum::AnzahlVektoren(), 1);
    EXPECT_EQ(mVektorraum::Vektor(1)->ObjektNummer, 1);
}

TEST_F(Import, MisslungenerImportLässtAllesWieEsWar)
{
    öffnen(datei("Quelle.kmr"));
    bool entfernt = false;
    for (short art = 0; art <= 6; ++art) {
        const mImport::Ergebnis e =
            mImport::ImportierenVersion2(ziel, datei("fehlt.kmr"), art, [&entfernt] { entfernt = true; });
        EXPECT_FALSE(e.gelesen);
    }
    EXPECT_FALSE(mImport::ImportierenVersion1(ziel, datei("fehlt.mod"), mImport::AltesModell).gelesen);
    EXPECT_FALSE(entfernt);
    EXPECT_EQ(elemente.Einträge().size(), 2u);
    EXPECT_EQ(mVektorraum::AnzahlVektoren(), 1);
    EXPECT_EQ(anzahl(mModellraum::AnzahlModellNamen()), 1);
}

TEST_F(Import, LeereDateiÄndertNichts)
{
    QTemporaryDir tmp;
    const QString leer = tmp.filePath("leer.kmr");
    QFile f(leer);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    öffnen(datei("Quelle.kmr"));
    const mImport::Ergebnis e = mImport::ImportierenVersion2(ziel, leer, mKonfiguration::Modelle,
                                                             [this] { mImport::AnordnungenEntfernen(elemente); });
    EXPECT_TRUE(e.gelungen());
    EXPECT_EQ(elemente.Einträge().size(), 2u);
    EXPECT_EQ(anzahl(mModellraum::AnzahlModellNamen()), 1);
}

// The open layout, perhaps not yet saved, is replaced only by a file that brings one: an element
// record of a kind that can be created. Any other file leaves it as it was and says that nothing
// was imported.
TEST_F(Import, AnordnungNurAusEinerDateiMitAnordnung)
{
    struct Fall {
        const char* name;
        const char* inhalt;
        std::size_t elemente;
        int varianten, vektoren;
        bool ersetzt;
        int nichtInterpretiert;
    };
    const Fall fälle[] = {
        {"Unsinn", "[Variante]\r\nunsinn\r\nnoch mehr unsinn\r\n", 2, 1, 1, false, 0},
        {"Leer", "", 2, 1, 1, false, 0},
        {"NurModelle", "*Fahrt*\r\nParameter = Masse;m;kg;1;Skalar;;1;0;0;1;1\r\n", 2, 1, 1, false, 0},
        {"KeinName", "[\r\n{\r\n", 2, 1, 1, false, 0},
        // A record of an unknown kind beside one that creates its element: the layout is
        // replaced, the unknown record kept, its lines listed.
        {"MitAnordnung", "[Variante]\r\nunsinn\r\n[Ausgabe]\r\nOben = 10\r\n", 2, 0, 0, true, 2},
    };
    const auto erzeugbar = [](const QString& art) { return art != QLatin1String("Variante"); };
    QTemporaryDir tmp;
    for (const Fall& f : fälle) {
        räumeLeeren();
        öffnen(datei("Quelle.kmr"));
        const QString pfad = tmp.filePath(QString::fromUtf8(f.name) + QStringLiteral(".kmr"));
        QFile d(pfad);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(f.inhalt);
        d.close();
        const mImport::Ergebnis e = mImport::ImportierenVersion2(
            ziel, pfad, mKonfiguration::Anordnungen, [this] { mImport::AnordnungenEntfernen(elemente); }, erzeugbar);
        ASSERT_EQ(elemente.Einträge().size(), f.elemente) << f.name;
        EXPECT_EQ(elemente.Einträge().front().Name, QString::fromUtf8(f.ersetzt ? "Variante1" : "Simulation1")) << f.name;
        EXPECT_EQ(elemente.AnzahlElementVarianten(), f.varianten) << f.name;
        EXPECT_EQ(mVektorraum::AnzahlVektoren(), f.vektoren) << f.name;
        EXPECT_EQ(e.nichtInterpretiert.size(), f.nichtInterpretiert) << f.name;
        EXPECT_EQ(e.gelungen(), f.ersetzt) << f.name;
        EXPECT_EQ(mImport::Meldung(pfad, e).endsWith(QStringLiteral("wurden importiert.")), f.ersetzt) << f.name;
        const QString nichts = QStringLiteral("Die Datei '") + QString::fromUtf8(f.name)
                               + QStringLiteral(".kmr' enthält keine Anordnung; es wurde nichts importiert.");
        EXPECT_EQ(e.fehler, f.ersetzt ? QString() : nichts) << f.name;
    }
}

TEST_F(Import, AlteModellzeilenWerdenUmgesetzt)
{
    struct Fall {
        const char* zeile;
        const char* art;
        const char* text;
    };
    const Fall fälle[] = {
        {"Zustand = Weg;s;m;1;Skalar;0;0;0;5;2", "Zustand",
         "Weg;s;m;1;Skalar;Allgemein;0;0;0;5;2;-9999;9999;-9999;9999;-9999;9999"},
        {"Parameter Masse;m;kg;1;Skalar;1;0;0;5;2;7", "Parameter",
         "Masse;m;kg;1;Skalar;Allgemein;1;0;0;5;2;7;-9999;9999;-9999;9999;-9999;9999"},
        {"Referenz = Kraft;F;Antrieb.mod;Kraft;2;3", "Referenz", "Kraft;F;;Antrieb;Kraft;Allgemein;2;3"},
        {"Einbinden Antrieb.mod", "Einbinden", "Antrieb"},
        {"Tabelle = Reibung;r;Reibwerte.tab", "Tabelle", "Reibung;r;Reibwerte"},
        {"Parameter = Masse zwei;m;kg;1;Skalar;1;0;0;5;2", "Parameter",
         "Massezwei;m;kg;1;Skalar;Allgemein;1;0;0;5;2;-9999;9999;-9999;9999;-9999;9999"},
        {"[Kapitel]", "", ""},
    };
    for (const Fall& f : fälle) {
        const mImport::Modellzeile m = mImport::AltesModellZeileFelder(QString::fromUtf8(f.zeile));
        EXPECT_EQ(m.art, QString::fromUtf8(f.art)) << f.zeile;
        EXPECT_EQ(m.text, QString::fromUtf8(f.text)) << f.zeile;
    }
    // Ten fields of a state become seventeen.
    const auto z = mImport::AltesModellZeileFelder(QString::fromUtf8(fälle[0].zeile));
    EXPECT_EQ(z.text.count(u';') + 1, 17);
}

TEST_F(Import, AltesModellRechnet)
{
    mObjektraum::ObjektAnlegen(QStringLiteral("Objekt"));
    cObjekt& wagen = *mObjektraum::Objekt(1);
    wagen.ObjektName = QStringLiteral("Wagen");
    wagen.Berechnung.setHauptModellName(QStringLiteral("Fahrt"));

    const mImport::Ergebnis e = mImport::ImportierenVersion1(ziel, datei("Fahrt.mod"), mImport::AltesModell);
    ASSERT_TRUE(e.gelesen);
    EXPECT_TRUE(e.nichtInterpretiert.isEmpty());
    // The engine has read the converted lines and written its model back.
    QStringList arten;
    for (const BlockZeile& z : ziel.modellZeilen())
        arten << z.name + u'|' + z.schlüssel;
    EXPECT_TRUE(arten.contains(QStringLiteral("Fahrt|Parameter")));
    EXPECT_TRUE(arten.contains(QStringLiteral("Fahrt|Zustand")));
    EXPECT_TRUE(arten.contains(QStringLiteral("Fahrt|Änderung")));
    cBerechnung& b = wagen.Berechnung;
    ASSERT_EQ(b.AnzahlFehler(), 0) << b.FehlerGesamt().toStdString();
    b.Zeitschritt(2.0);
    EXPECT_DOUBLE_EQ(b.x(QStringLiteral("Weg")), 6.0);
    EXPECT_EQ(b.GrößenNummer(QStringLiteral("Wegänderung")), 0); // rates are no quantities

    // A second import of the same file joins the model of that name.
    const int vorher = mModellraum::AnzahlModellZeilen();
    mImport::ImportierenVersion1(ziel, datei("Fahrt.mod"), mImport::AltesModell);
    EXPECT_GT(mModellraum::AnzahlModellZeilen(), vorher);
    EXPECT_EQ(anzahl(mModellraum::AnzahlModellNamen()), 1);
}

// A first-edition model file gives up the lines without a keyword before a blank, and says
// which; a file without a single model line is no model and adds nothing.
TEST_F(Import, AltesModellNimmtNurModellzeilen)
{
    QTemporaryDir tmp;
    auto schreiben = [&tmp](const char* name, const char* inhalt) {
        QFile f(tmp.filePath(QString::fromUtf8(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return f.fileName();
    };
    const QString keinModell = QStringLiteral("enthält kein Modell; es wurde nichts importiert.");

    const mImport::Ergebnis liste = mImport::ImportierenVersion1(ziel, datei("Einkauf.mod"), mImport::AltesModell);
    EXPECT_TRUE(liste.gelesen);
    EXPECT_EQ(liste.fehler, QStringLiteral("Die Datei 'Einkauf.mod' ") + keinModell);
    EXPECT_EQ(mModellraum::AnzahlModellZeilen(), 0);
    const QStringList meldung = mImport::Meldung(datei("Einkauf.mod"), liste).split(u'\n');
    EXPECT_EQ(meldung, QStringList({QStringLiteral("Beim Importieren der Datei 'Einkauf.mod' konnten 3 Zeilen nicht interpretiert werden:"),
                                    QStringLiteral("(1/3) Einkaufsliste:"), QStringLiteral("(2/3) Milch,Brot"),
                                    QStringLiteral("(3/3) Äpfel"), liste.fehler}));

    // Neither comments nor a chapter alone make a model.
    for (const char* inhalt : {"", "' nur ein Kommentar\r\n\r\n", "[Kapitel]\r\n"}) {
        const QString pfad = schreiben("Leer.mod", inhalt);
        const mImport::Ergebnis e = mImport::ImportierenVersion1(ziel, pfad, mImport::AltesModell);
        EXPECT_EQ(mImport::Meldung(pfad, e), QStringLiteral("Die Datei 'Leer.mod' ") + keinModell) << inhalt;
        EXPECT_EQ(mModellraum::AnzahlModellZeilen(), 0) << inhalt;
    }

    const QString gemischt = schreiben("Gemischt.mod", "[Gemischt]\r\nParameter Masse;m;kg;1;Skalar;1;0;0;1;1\r\n"
                                                       "Unsinn hier\r\nEinbinden Antrieb.mod\r\nunsinn\r\n"
                                                       "zustandsgröße Weg;s;m;1;Skalar;0;0;0;5;2\r\n");
    const mImport::Ergebnis e = mImport::ImportierenVersion1(ziel, gemischt, mImport::AltesModell);
    EXPECT_TRUE(e.gelungen());
    EXPECT_EQ(e.nichtInterpretiert, QStringList({QStringLiteral("(5/6) unsinn")}));
    EXPECT_TRUE(mImport::Meldung(gemischt, e).endsWith(QStringLiteral("\nDie übrigen Zeilen wurden importiert.")));
    QStringList arten;
    for (const BlockZeile& z : ziel.modellZeilen())
        arten << z.schlüssel;
    EXPECT_EQ(arten, QStringList({QString(), QStringLiteral("Parameter"), QStringLiteral("Unsinn"), QStringLiteral("Einbinden"),
                                  QStringLiteral("zustandsgröße")}));
}

// Every kind of line of a first-edition model file, in one file: the conversion takes each line
// with a keyword before a blank, whether the model reader knows the keyword or not (the model
// keeps a line it cannot read and reports it); a line without one is listed and left out.
TEST_F(Import, AltesModellJedeZeilenart)
{
    enum Weg { Genommen, Gelistet, Übergangen };
    struct Fall {
        const char* name;
        const char* zeile;
        Weg weg;
        const char* gespeichert; // kind and fields in the model store, "Art|Text"
    };
    const Fall fälle[] = {
        {"Kommentar", "' Fahrt mit Kennlinie", Übergangen, nullptr},
        {"Leerzeile", "", Übergangen, nullptr},
        {"Kapitel", "[Fahrt]", Genommen, "|"},
        {"Parameter", "Parameter Masse;m;kg;1;Skalar;1;0;0;5;2", Genommen,
         "Parameter|Masse;m;kg;1;Skalar;Allgemein;1;0;0;5;2;-9999;9999;-9999;9999;-9999;9999"},
        {"Zustand", "Zustand = Weg;s;m;1;Skalar;0;0;0;5;2", Genommen,
         "Zustand|Weg;s;m;1;Skalar;Allgemein;0;0;0;5;2;-9999;9999;-9999;9999;-9999;9999"},
        {"Aenderung", "Änderung = Weg änderung;ds;Weg;v;4;2", Genommen, "Änderung|Wegänderung;ds;Weg;v;4;2"},
        {"Zwischengroesse", "Zwischengröße = Kraft;F;Formel;m*a;N;1;Skalar", Genommen,
         "Zwischengröße|Kraft;F;Formel;m*a;N;1;Skalar"},
        {"Tabelle", "Tabelle = Kennlinie;Motor.tab;2", Genommen, "Tabelle|Kennlinie;Motor;2"},
        {"Referenz", "Referenz = Kraft;F;Antrieb.mod;Kraft;2;3", Genommen, "Referenz|Kraft;F;;Antrieb;Kraft;Allgemein;2;3"},
        {"Einbinden", "Einbinden Antrieb.mod", Genommen, "Einbinden|Antrieb"},
        {"UnbekanntesSchluesselwort", "Reibung = Luft;0,3", Genommen, "Reibung|Luft;0,3"},
        {"OhneBlank", "Masse;m;kg", Gelistet, nullptr},
        {"Eingerueckt", "  Parameter Masse;m;kg;1;Skalar;1;0;0;5;2", Gelistet, nullptr},
    };
    QTemporaryDir tmp;
    QFile f(tmp.filePath(QStringLiteral("Kennlinie.mod")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (const Fall& fall : fälle)
        f.write(QByteArray(fall.zeile) + "\r\n");
    f.close();

    const mImport::Ergebnis e = mImport::ImportierenVersion1(ziel, f.fileName(), mImport::AltesModell);
    EXPECT_TRUE(e.gelungen()) << e.fehler.toStdString();
    const QList<BlockZeile> zeilen = ziel.modellZeilen();
    const int anzahl = static_cast<int>(std::size(fälle));
    qsizetype genommen = 0, gelistet = 0;
    for (int i = 1; i <= anzahl; ++i) {
        const Fall& fall = fälle[i - 1];
        if (fall.weg == Genommen) {
            ASSERT_LT(genommen, zeilen.size()) << fall.name;
            const BlockZeile& z = zeilen[genommen++];
            EXPECT_EQ(z.name, QStringLiteral("Kennlinie")) << fall.name;
            EXPECT_EQ(z.schlüssel + u'|' + z.wert, QString::fromUtf8(fall.gespeichert)) << fall.name;
        } else if (fall.weg == Gelistet) {
            ASSERT_LT(gelistet, e.nichtInterpretiert.size()) << fall.name;
            EXPECT_EQ(e.nichtInterpretiert[gelistet++], QStringLiteral("(%1/%2) %3").arg(i).arg(anzahl).arg(QString::fromUtf8(fall.zeile)))
                << fall.name;
        }
    }
    EXPECT_EQ(zeilen.size(), genommen);
    EXPECT_EQ(e.nichtInterpretiert.size(), gelistet);
}

// The end-of-file mark (Ctrl-Z) that closed files of the first edition's time is no line: the
// message counts and numbers the lines the file shows.
TEST_F(Import, AltesModellDateiendeIstKeineZeile)
{
    struct Fall {
        const char* name;
        const char* inhalt;
        const char* listeAnfang; // the message's first two lines
    };
    const Fall fälle[] = {
        {"NachDerLetztenZeile", "Einkaufsliste\r\nParameter Masse;m;kg;1;Skalar;1;0;0;1;1\r\nBrot\r\n\x1a",
         "konnten 2 Zeilen nicht interpretiert werden:\n(1/3) Einkaufsliste\n(3/3) Brot\n"},
        {"AmEndeDerLetztenZeile", "Einkaufsliste\r\nParameter Masse;m;kg;1;Skalar;1;0;0;1;1\r\nBrot\x1a",
         "konnten 2 Zeilen nicht interpretiert werden:\n(1/3) Einkaufsliste\n(3/3) Brot\n"},
        {"NachEinerLeerzeile", "Einkaufsliste\r\nParameter Masse;m;kg;1;Skalar;1;0;0;1;1\r\n\r\n\x1a\r\n",
         "konnte 1 Zeile nicht interpretiert werden:\n(1/3) Einkaufsliste\n"},
    };
    QTemporaryDir tmp;
    for (const Fall& fall : fälle) {
        räumeLeeren();
        QFile f(tmp.filePath(QStringLiteral("Ende.mod")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(fall.inhalt);
        f.close();
        const mImport::Ergebnis e = mImport::ImportierenVersion1(ziel, f.fileName(), mImport::AltesModell);
        EXPECT_TRUE(e.gelungen()) << fall.name;
        EXPECT_TRUE(mImport::Meldung(f.fileName(), e).contains(QString::fromUtf8(fall.listeAnfang)))
            << fall.name << ": " << mImport::Meldung(f.fileName(), e).toStdString();
        EXPECT_EQ(mModellraum::AnzahlModellZeilen(), 1) << fall.name;
    }
}

TEST_F(Import, AlteTabellen)
{
    mTabellenRaum::TabellenZeileHinzufügen(QStringLiteral("Luft"), QStringLiteral("Zeile"), QStringLiteral("0;1"));
    const mImport::Ergebnis e = mImport::ImportierenVersion1(ziel, datei("Alt.tab"), mImport::AlteTabelle);
    ASSERT_TRUE(e.gelesen);
    // The row before the first table and the row of one character are not taken.
    const QList<BlockZeile> zeilen = ziel.tabellenZeilen();
    QStringList text;
    for (const BlockZeile& z : zeilen)
        text << z.name + u'|' + z.schlüssel + u'|' + z.wert;
    EXPECT_EQ(text, QStringList({"Luft|Zeile|0;1", "Reibung|Zeile|0 ; 0,5", "Reibung|Zeile|10 ; 0,4", "Luft|Zeile|1 ; 2"}));
}

// A first-edition file counts its lines 16-bit: a longer one stops the import before anything
// of it is taken, and what the stores held stays. A model file without a base name names no
// model and says so rather than importing nothing in silence.
TEST_F(Import, ZuLangeOderNamenloseAlteDateiImportiertNichts)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    auto schreiben = [&temp](const QString& name, int zeilen) {
        QFile f(temp.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Lang]\r\n");
        for (int i = 1; i < zeilen; ++i)
            f.write("1 ; 2\r\n");
        return temp.filePath(name);
    };
    mTabellenRaum::TabellenZeileHinzufügen(QStringLiteral("Luft"), QStringLiteral("Zeile"), QStringLiteral("0;1"));
    const mImport::Ergebnis lang = mImport::ImportierenVersion1(ziel, schreiben(QStringLiteral("Lang.tab"), 32768), mImport::AlteTabelle);
    EXPECT_TRUE(lang.gelesen);
    EXPECT_EQ(lang.fehler, QStringLiteral("Die Datei 'Lang.tab' hat mehr als 32767 Zeilen; es wurde nichts importiert."));
    ASSERT_EQ(ziel.tabellenZeilen().size(), 1);
    EXPECT_EQ(ziel.tabellenZeilen()[0].name, QStringLiteral("Luft"));

    const mImport::Ergebnis genau = mImport::ImportierenVersion1(ziel, schreiben(QStringLiteral("Genau.tab"), 32767), mImport::AlteTabelle);
    EXPECT_TRUE(genau.gelungen()) << genau.fehler.toStdString();
    EXPECT_EQ(ziel.tabellenZeilen().size(), 32767);

    QFile namenlos(temp.filePath(QStringLiteral(".mod")));
    ASSERT_TRUE(namenlos.open(QIODevice::WriteOnly));
    namenlos.write("Parameter Masse;m;kg;1;Skalar;1000;0;0;1;1\r\n");
    namenlos.close();
    const mImport::Ergebnis ohneName = mImport::ImportierenVersion1(ziel, namenlos.fileName(), mImport::AltesModell);
    EXPECT_EQ(ohneName.fehler, QStringLiteral("Der Name der Datei '.mod' ergibt keinen Modellnamen; es wurde nichts importiert."));
    EXPECT_EQ(mModellraum::AnzahlModellZeilen(), 0);
}

// The list of lines an import could not take shows twenty of them and counts the rest.
TEST_F(Import, ListeNichtGenommenerZeilenIstBegrenzt)
{
    QStringList zeilen;
    for (int i = 1; i <= 25; ++i)
        zeilen << QStringLiteral("(%1/25) x").arg(i);
    const QStringList text = mImport::NichtInterpretiertText(QStringLiteral("/a/Alt.tab"), zeilen).split(u'\n');
    ASSERT_EQ(text.size(), 23);
    EXPECT_EQ(text[0], QStringLiteral("Beim Importieren der Datei 'Alt.tab' konnten 25 Zeilen nicht interpretiert werden:"));
    EXPECT_EQ(text[20], QStringLiteral("(20/25) x"));
    EXPECT_EQ(text[21], QStringLiteral("(5 weitere Meldungen)"));
    EXPECT_EQ(text[22], QStringLiteral("Die übrigen Zeilen wurden importiert."));
    EXPECT_EQ(mImport::NichtInterpretiertText(QStringLiteral("/a/Alt.tab"), zeilen.mid(0, 21)).count(u'\n'), 22);
}

TEST_F(Import, NamenUndMeldungen)
{
    EXPECT_EQ(mImport::ImportArtName(6), QStringLiteral("Anordnungen"));
    EXPECT_EQ(mImport::ImportArtName(11), QStringLiteral("Tabellen"));
    EXPECT_EQ(mImport::ImportArtName(7), QString());
    EXPECT_EQ(mImport::DateiFehltText(QStringLiteral("/a/Alt.mod"), mImport::AltesModell),
              QStringLiteral("Die Datei Alt.mod\nkonnte nicht geöffnet werden."));
    EXPECT_EQ(mImport::DateiFehltText(QStringLiteral("/a/Alt.tab"), mImport::AlteTabelle),
              QStringLiteral("Die Datei Alt.tab\nkonnte nicht geöffnet werden."));
    EXPECT_EQ(mImport::DateiFehltText(QStringLiteral("/a/B.kmr"), 0), QStringLiteral("Die Datei B.kmr\nkonnte nicht geöffnet werden."));
}

} // namespace
