// The reader and writer tied to the real element registry, scene registry, model and table
// stores and settings. The element controls are stand-ins that keep every setting of the file.
#include "workbench/ElementFabrik.h"
#include "workbench/KonfigurationAnbindung.h"
#include "workbench/fAnwendung.h"

#include "stores/mTabellenRaum.h"
#include "stores/mModellraum.h"
#include "scene/mObjektraum.h"
#include "scene/mVektorraum.h"
#include "scene/mZeichnungsraum.h"
#include "stores/mDefinitionen.h"
#include "workbench/mKonfiguration.h"
#include "tests/Dateibytes.h"
#include "tests/LeereRaeume.h"
#include "tests/Wachhund.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Applikation;

namespace {

// An element that keeps every setting read from the file in werte, so a round trip can be checked
// without real controls. Its properties are the element keys whose read and set names are equal,
// all writable, plus BOname, which has no writer and is filled only by the method BezugZuordnen.
class SpeicherElement : public Element {
public:
    // Values by property name; a name never set reads as an empty QVariant through value().
    QMap<QString, QVariant> werte;
    Bezug bezug;

    // The main reference is the plain member bezug, so reading and assigning a reference work on
    // every instance.
    Bezug* hauptBezug() override { return &bezug; }

protected:
    std::span<const Eigenschaft> eigeneEigenschaften() const override
    {
        // Built once on the first call and shared by every SpeicherElement; each accessor casts
        // the Element back to SpeicherElement, so the table only fits this class.
        static const std::vector<Eigenschaft> tabelle = [] {
            std::vector<Eigenschaft> t;
            // Every property reads from werte; only writable ones get a writer, the others keep an
            // empty schreiben.
            auto hinzu = [&t](const QString& name, bool schreibbar) {
                Eigenschaft p{name,
                              [name](const Element& e) {
                                  return static_cast<const SpeicherElement&>(e).werte.value(name);
                              },
                              {}};
                if (schreibbar)
                    p.schreiben = [name](Element& e, const QVariant& v) {
                        static_cast<SpeicherElement&>(e).werte[name] = v;
                    };
                t.push_back(p);
            };
            // A key that is read under one name and set under another gets no property on this
            // element.
            for (const auto& z : mKonfiguration::elementSchlüssel())
                if (QString::fromUtf8(z.lesen) == QString::fromUtf8(z.setzen))
                    hinzu(QString::fromUtf8(z.lesen), true);
            // BOname has no writer, so only BezugZuordnen can set it.
            hinzu(QStringLiteral("BOname"), false);
            return t;
        }();
        return tabelle;
    }
    std::span<const Methode> eigeneMethoden() const override
    {
        static const std::array<Methode, 1> tabelle{Methode{
            QStringLiteral("BezugZuordnen"), [](Element& e, const QVariantList& a) {
                // Stores the first argument, or an empty QVariant when the call brings none.
                static_cast<SpeicherElement&>(e).werte[QStringLiteral("BOname")] = a.value(0);
                return QVariant();
            }}};
        return tabelle;
    }
};

// Each test starts and ends with cleared stores and definitions, and gets its own temporary folder
// for the files it saves.
class KonfigurationAnbindungTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp ends the test before its body when no temporary folder could be made.
        ASSERT_TRUE(ordner.isValid());
        mDefinitionen::zurücksetzen();
        mKonfiguration::zurücksetzen();
        räumeLeeren();
    }
    void TearDown() override
    {
        räumeLeeren();
        mDefinitionen::zurücksetzen();
    }

    // The hooks capture r and this by reference, so the registry and the fixture must outlive the
    // returned binding.
    KonfigurationAnbindung anbindung(ElementRegister& r)
    {
        KonfigurationAnbindung::Haken h;
        // Clearing empties variants, then elements, then the stores, so the registry holds nothing
        // of the previous file.
        h.allesZurücksetzen = [&r, this] {
            r.VariantenLöschen();
            r.ElementeEntfernen();
            räumeLeeren();
        };
        // The colour scheme read from the file lands straight in mDefinitionen::Farbschema.
        h.farbschemaSetzen = [](short n) { mDefinitionen::Farbschema = n; };
        // Messages go to fehler, so a test can demand that none were shown.
        h.fehlerZeigen = [this](const QString& t) { fehler.append(t); };
        return KonfigurationAnbindung(r, h);
    }

    // Stand-ins for the named kinds only; every other kind has no control.
    static ElementRegister::Fabrik fabrikFür(QStringList arten)
    {
        // Strips the prefix "Applikation.s" by its length of 13 characters: "Applikation.sAusgabe"
        // becomes "Ausgabe" and, if listed, gets a SpeicherElement; any kind not listed gets null,
        // which leaves an entry without control.
        return [arten](const QString& kennung) -> std::unique_ptr<Element> {
            if (!arten.contains(kennung.mid(int(qstrlen("Applikation.s")))))
                return nullptr;
            return std::make_unique<SpeicherElement>();
        };
    }

    // Every kind but Unbekannt gets a SpeicherElement, so records of kind Unbekannt are the only
    // entries without control.
    static ElementRegister::Fabrik fabrik()
    {
        return [](const QString& kennung) -> std::unique_ptr<Element> {
            if (kennung == QLatin1String("Applikation.sUnbekannt"))
                return nullptr;
            return std::make_unique<SpeicherElement>();
        };
    }

    // The configuration the next opening reads: the file name in the test's folder, with bytes.
    void dateiAnlegen(const QString& name, const QByteArray& bytes)
    {
        // KonfigurationsPfad is built from folder and name, so the bytes land exactly where the
        // next opening looks.
        mDefinitionen::AktuellerOrdner = ordner.path();
        mDefinitionen::AktuelleDatei = name;
        bytesSchreiben(mKonfiguration::KonfigurationsPfad(), bytes);
    }

    // Removed with its contents when the fixture ends.
    QTemporaryDir ordner;
    QStringList fehler;
};

} // namespace

TEST_F(KonfigurationAnbindungTest, BeispielFülltDieWerkbank)
{
    ElementRegister r(fabrik());
    KonfigurationAnbindung ziel = anbindung(r);
    mDefinitionen::AktuellerOrdner = QStringLiteral(KINEMORA_TESTDATEN "/workbench");
    mDefinitionen::AktuelleDatei = QStringLiteral("Szene.kmr");
    // Zeitfaktor and Rand are preset to values the file does not hold, so the 1.0 and 150 checked
    // below prove they were read from it.
    mDefinitionen::Zeitfaktor = 3;
    r.Rand = 1;
    EXPECT_EQ(mKonfiguration::KonfigurationsDateiÖffnen(ziel), QStringLiteral("0"))
        << mKonfiguration::FehlerErgebnis().toStdString();

    EXPECT_EQ(r.Rand, 150.0);
    EXPECT_EQ(mDefinitionen::Zeitfaktor, 1.0);
    EXPECT_EQ(mDefinitionen::Iterationsintervall, 0.04);
    // Standard counts the records of the standard area; Element counts every entry.
    EXPECT_EQ(r.Anzahl(QStringLiteral("Standard")), 7);
    EXPECT_EQ(r.Anzahl(QStringLiteral("Element")), 11);
    // StandardBereich 1 marks a control of the standard area, 0 one of the user area.
    EXPECT_EQ(r.Einträge()[3].Steuerelement->StandardBereich, 1);
    const ElementEintrag* ausgabe = r.Eintrag(QStringLiteral("Ausgabe2"));
    ASSERT_NE(ausgabe, nullptr);
    EXPECT_EQ(ausgabe->Oben, 65.0);
    EXPECT_EQ(ausgabe->Steuerelement->BezugAbfragen(), QStringLiteral("Auto;Geschwindigkeit;x"));

    // The same file fills the scene stores: one object, one light and one camera.
    ASSERT_EQ(mObjektraum::AnzahlObjekte(), 1);
    const cObjekt* auto_ = mObjektraum::Objekt(1);
    EXPECT_EQ(auto_->ObjektName, QStringLiteral("Auto"));
    EXPECT_EQ(auto_->GrößePosition, QStringLiteral("Ort"));
    EXPECT_EQ(auto_->FarbeRot(), 200);
    EXPECT_EQ(auto_->Berechnung.HauptModellName(), QStringLiteral("Bremsweg"));
    EXPECT_EQ(auto_->AnzahlDateiWerte(), 1);
    ASSERT_EQ(mObjektraum::AnzahlLichtquellen(), 1);
    EXPECT_EQ(mObjektraum::Lichtquellen[0].Position.z, -30.0);
    ASSERT_EQ(mObjektraum::AnzahlKameras(), 1);
    EXPECT_EQ(mObjektraum::Kameras[0].RichtungsModus, QStringLiteral("Auf Objekt gerichtet"));
    EXPECT_EQ(mModellraum::AnzahlModellNamen(), QStringLiteral("1"));
    EXPECT_EQ(mZeichnungsraum::Zeichnungen.size(), 4u); // the comment line is kept
}

TEST_F(KonfigurationAnbindungTest, ÖffnenSpeichernÖffnenSpeichernGibtGleicheDateien)
{
    ElementRegister r(fabrik());
    KonfigurationAnbindung ziel = anbindung(r);
    mDefinitionen::AktuellerOrdner = QStringLiteral(KINEMORA_TESTDATEN "/workbench");
    mDefinitionen::AktuelleDatei = QStringLiteral("Szene.kmr");
    ASSERT_EQ(mKonfiguration::KonfigurationsDateiÖffnen(ziel), QStringLiteral("0"));

    // Saving goes to the temporary folder under the same file name; the second opening below then
    // reads this saved copy.
    mDefinitionen::AktuellerOrdner = ordner.path();
    ASSERT_TRUE(mKonfiguration::KonfigurationsDateiSpeichern(ziel));
    const QByteArray erstes = dateiBytes(mKonfiguration::KonfigurationsPfad());
    // The drawing block and the comment line after it survive the first save.
    EXPECT_TRUE(erstes.contains("\r\n|Auto|\r\n' Karosserie"));

    // A fresh registry and binding read the saved copy, so nothing of the first reading takes
    // part.
    ElementRegister r2(fabrik());
    KonfigurationAnbindung ziel2 = anbindung(r2);
    ASSERT_EQ(mKonfiguration::KonfigurationsDateiÖffnen(ziel2), QStringLiteral("0"))
        << mKonfiguration::FehlerErgebnis().toStdString();
    ASSERT_TRUE(mKonfiguration::KonfigurationsDateiSpeichern(ziel2));
    EXPECT_EQ(dateiBytes(mKonfiguration::KonfigurationsPfad()), erstes);
    // Saving over an existing file leaves its former bytes in a .bak file, here those of the first
    // save.
    EXPECT_EQ(dateiBytes(mKonfiguration::KonfigurationsPfad() + ".bak"), erstes);
    EXPECT_TRUE(fehler.isEmpty());
}

TEST_F(KonfigurationAnbindungTest, ElementOhneSteuerelementBleibtImRegisterOhneSchlüssel)
{
    ElementRegister r(fabrik());
    KonfigurationAnbindung ziel = anbindung(r);
    // The reader starts afresh and the lines below are fed one by one, without any file.
    mKonfiguration::zurücksetzen();
    EXPECT_EQ(mKonfiguration::KonfigurationsZeileInterpretieren(ziel, "[Unbekannt]", -1), 0);
    // Returns 0 like the line before, yet Oben stays 0.0 on the entry without control.
    EXPECT_EQ(mKonfiguration::KonfigurationsZeileInterpretieren(ziel, "Oben = 5", -1), 0);
    ASSERT_EQ(r.Einträge().size(), 1u);
    EXPECT_EQ(r.Einträge()[0].Oben, 0.0);

    QStringList zeilen;
    ASSERT_TRUE(mKonfiguration::KonfigurationsZeilen(ziel, zeilen));
    // Written out, the record line of the entry without control is still there.
    EXPECT_TRUE(zeilen.contains(QStringLiteral("[Unbekannt]")));
}

TEST_F(KonfigurationAnbindungTest, HauptfensterÖffnetUndSpeichertGleich)
{
    // Elements whose controls are not there yet give uninterpreted lines; everything else of the
    // file goes round unchanged, and a second opening replaces the first.
    fAnwendung fenster;
    fenster.FehlerZeigen = [this](const QString& t) { fehler.append(t); };
    fenster.StandardWerteSetzen();
    mDefinitionen::AktuellerOrdner = QStringLiteral(KINEMORA_BEISPIELE);
    mDefinitionen::AktuelleDatei = QStringLiteral("Bremsweg.kmr");
    // Any result but "-1" counts as opened; lines of kinds that have no control yet may still be
    // reported.
    EXPECT_NE(fenster.KonfigurationsDateiÖffnen(), QStringLiteral("-1"));
    EXPECT_EQ(mObjektraum::AnzahlObjekte(), 1);
    EXPECT_EQ(fenster.Rand(), 150.0);

    // From here on KonfigurationsPfad points into the temporary folder.
    mDefinitionen::AktuellerOrdner = ordner.path();
    ASSERT_TRUE(fenster.KonfigurationsDateiSpeichern());
    const QByteArray erstes = dateiBytes(mKonfiguration::KonfigurationsPfad());
    EXPECT_TRUE(erstes.contains("\r\nModellName = Bremsweg\r\n"));
    EXPECT_TRUE(erstes.contains("\r\n*Bremsweg*\r\n"));

    // Reopens the saved copy: one object and one model name show that it replaced the first
    // reading instead of adding to it.
    EXPECT_NE(fenster.KonfigurationsDateiÖffnen(), QStringLiteral("-1"));
    EXPECT_EQ(mObjektraum::AnzahlObjekte(), 1);
    EXPECT_EQ(mModellraum::AnzahlModellNamen(), QStringLiteral("1"));
    ASSERT_TRUE(fenster.KonfigurationsDateiSpeichern());
    EXPECT_EQ(dateiBytes(mKonfiguration::KonfigurationsPfad()), erstes);
    // After opening, the title matches what TitelLeisteBestücken builds and the window accepts
    // input again.
    EXPECT_EQ(fenster.windowTitle(), fenster.TitelLeisteBestücken());
    EXPECT_TRUE(fenster.isEnabled());
    EXPECT_TRUE(fehler.isEmpty());
}

TEST_F(KonfigurationAnbindungTest, RiesigeZahlenImHauptfenster)
{
    QFile datei(ordner.filePath(QStringLiteral("Riesig.kmr")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    // Each general setting, the box of a user-area record and a variant's visibility hold a number
    // at or beyond the edge of its type.
    datei.write("Rand = 1E308\r\nAbstand = -1E308\r\nLeistenhöhe = 1E300\r\nLeistenbreite = -0\r\n"
                "Farbschema = 32767\r\nSchriftgröße = -32768\r\nIterationsintervall = -1E308\r\n"
                "{Hintergrund}\r\n{Logo}\r\n[Hintergrund]\r\nOben = -1E308\r\nUnten = 1E308\r\n"
                "Links = 1E308\r\nRechts = -1E308\r\n#V\r\nSichtbar = 1E308\r\n");
    datei.close();
    fAnwendung fenster;
    fenster.resize(800, 600);
    fenster.StandardWerteSetzen();
    mDefinitionen::AktuellerOrdner = ordner.path();
    mDefinitionen::AktuelleDatei = QStringLiteral("Riesig.kmr");
    // Only the visibility, a 16-bit integer, cannot hold its number: reported.
    EXPECT_EQ(fenster.KonfigurationsDateiÖffnen(), QStringLiteral("1"));
    // A double holds 1E308, so Rand takes it as written.
    EXPECT_EQ(fenster.Rand(), 1e308);
    // Two standard-area records and one user-area record give three entries.
    EXPECT_EQ(fenster.Anzahl(QStringLiteral("Element")), 3);
    // Arranging has to finish with these extremes; nothing is checked after it.
    fenster.ElementeAnordnen();
}

// Lengths and edges of billions once made the arrow paint a picture of gigabytes before the
// window appeared; every control now stays within the window and as much again on each side.
TEST_F(KonfigurationAnbindungTest, RiesigeKantenGebenKeinRiesigesElement)
{
    // Values one beyond the 32-bit range in both directions, for the bar height and for every
    // edge, and a right edge of 1E300.
    const char* const dateien[] = {
        "Leistenhöhe = -2147483649\r\n{Logo}\r\n{Tacho}\r\n[Pfeil]\r\nOben = 0\r\nUnten = 50\r\n"
        "Links = 0\r\nRechts = 50\r\n",
        "[Pfeil]\r\nOben = 2147483648\r\nUnten = -2147483648\r\nLinks = -2147483648\r\nRechts = 2147483648\r\n",
        "[Pfeil]\r\nOben = -2147483648\r\nUnten = 2147483648\r\nLinks = 0\r\nRechts = 1E300\r\n"};
    fAnwendung fenster;
    fenster.resize(800, 600);
    // One window opens the three files in turn, each written under the same name.
    for (const char* inhalt : dateien) {
        SCOPED_TRACE(inhalt);
        QFile datei(ordner.filePath(QStringLiteral("Kanten.kmr")));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(inhalt);
        datei.close();
        {
            // Opening and arranging run inside the scope of a Wachhund set to 20 seconds.
            Wachhund wache("Öffnen mit riesigen Kanten", std::chrono::seconds(20));
            fenster.StandardWerteSetzen();
            mDefinitionen::AktuellerOrdner = ordner.path();
            mDefinitionen::AktuelleDatei = QStringLiteral("Kanten.kmr");
            EXPECT_EQ(fenster.KonfigurationsDateiÖffnen(), QStringLiteral("0"));
            fenster.ElementeAnordnen();
        }
        // Every entry, the standard ones included, must have a widget of bounded size.
        ElementRegister& r = fenster.Register();
        ASSERT_FALSE(r.Einträge().empty());
        for (const ElementEintrag& e : r.Einträge()) {
            const QWidget* w = e.Steuerelement ? e.Steuerelement->steuerelement() : nullptr;
            ASSERT_NE(w, nullptr) << e.Name.toStdString();
            // The window is 800 by 600, so the bound of 3000 admits three widths, 2400, and three
            // heights, 1800.
            EXPECT_LE(w->width(), 3 * 1000) << e.Name.toStdString();
            EXPECT_LE(w->height(), 3 * 1000) << e.Name.toStdString();
        }
    }
}

// Thousands of blocks of one model or drawing name each take the next free name without
// searching the whole store again for every candidate.
TEST_F(KonfigurationAnbindungTest, VieleGleicheNamenWerdenLinearGelesen)
{
    // 5000 blocks each bring a model named M with one parameter and a drawing named Z with one
    // polygon.
    constexpr int anzahl = 5000;
    QByteArray inhalt;
    for (int i = 0; i < anzahl; ++i)
        inhalt += "*M*\r\nParameter = p\r\n|Z|\r\nPolygon = 0;0;0\r\n";
    QFile datei(ordner.filePath(QStringLiteral("Namen.kmr")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(inhalt);
    datei.close();
    ElementRegister r(fabrik());
    KonfigurationAnbindung ziel = anbindung(r);
    mDefinitionen::AktuellerOrdner = ordner.path();
    mDefinitionen::AktuelleDatei = QStringLiteral("Namen.kmr");
    {
        Wachhund wache("Öffnen vieler gleicher Namen", std::chrono::seconds(20));
        EXPECT_EQ(mKonfiguration::KonfigurationsDateiÖffnen(ziel), QStringLiteral("0"));
    }
    EXPECT_EQ(mModellraum::AnzahlModellNamen(), QString::number(anzahl));
    EXPECT_EQ(mModellraum::ModellNameNummer(1), QStringLiteral("M"));
    // Names go M, M1, M2 and on, so the model with number 5000 is M4999.
    EXPECT_EQ(mModellraum::ModellNameNummer(anzahl), QStringLiteral("M%1").arg(anzahl - 1));
    EXPECT_EQ(mZeichnungsraum::AnzahlZeichnungen(), QString::number(anzahl));
    // Drawings are named the same way: number 5000 is Z4999.
    EXPECT_EQ(mZeichnungsraum::ZeichnungsNameNachNummer(anzahl), QStringLiteral("Z%1").arg(anzahl - 1));
    // A model removed frees its name for the next block of that name.
    mModellraum::ModellLöschen(QStringLiteral("M7"));
    // M7 is given although M8 to M4999 still exist, so a free name below the highest is found.
    EXPECT_EQ(mModellraum::FreierModellName(QStringLiteral("M")), QStringLiteral("M7"));
    mZeichnungsraum::ZeichnungenLöschen();
    // With every drawing cleared, the generated name for Z is Z1, not Z.
    EXPECT_EQ(mZeichnungsraum::ZeichnungsNameErzeugen(QStringLiteral("Z")), QStringLiteral("Z1"));
}

TEST_F(KonfigurationAnbindungTest, EingabeschritteDerEchtenEingabeÜberstehenDenKreislauf)
{
    QFile datei(ordner.filePath(QStringLiteral("Schritte.kmr")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    // The third input is written the old way: both steps, Intervall first.
    datei.write("{Eingabe}\r\n[Eingabe]\r\nIntervall = 0,05\r\n[Eingabe]\r\nMultiplikator = 1,2\r\n"
                "[Eingabe]\r\nIntervall = 0,5\r\nMultiplikator = 1\r\n");
    datei.close();
    // The registries below read this file through the real controls.
    mDefinitionen::AktuellerOrdner = ordner.path();
    mDefinitionen::AktuelleDatei = QStringLiteral("Schritte.kmr");

    // The standard {Eingabe} is entry 0; entries 1 to 3 are the three [Eingabe] records in file
    // order. A step that is not written reads as 0.0 for Intervall and 1.0 for Multiplikator, and
    // the decimal comma in 0,05 is read as 0.05.
    auto prüfen = [](ElementRegister& r) {
        // An ASSERT inside the lambda only leaves the lambda, not the test.
        ASSERT_EQ(r.Einträge().size(), 4u);
        auto wert = [&r](std::size_t i, const char* name) {
            const Element* e = r.Einträge()[i].Steuerelement.get();
            return e->eigenschaft(QString::fromUtf8(name)).value_or(QVariant()).toDouble();
        };
        EXPECT_EQ(wert(1, "Intervall"), 0.05);
        EXPECT_EQ(wert(1, "Multiplikator"), 1.0);
        EXPECT_EQ(wert(2, "Intervall"), 0.0);
        EXPECT_EQ(wert(2, "Multiplikator"), 1.2);
        EXPECT_EQ(wert(3, "Intervall"), 0.5);
        EXPECT_EQ(wert(3, "Multiplikator"), 1.0);
    };
    // Real controls from ElementFabrik, so the steps go through the input's own properties.
    ElementRegister r([](const QString& k) { return ElementFabrik::erzeugen(k); });
    KonfigurationAnbindung ziel = anbindung(r);
    ASSERT_EQ(mKonfiguration::KonfigurationsDateiÖffnen(ziel), QStringLiteral("0"));
    prüfen(r);
    ASSERT_TRUE(mKonfiguration::KonfigurationsDateiSpeichern(ziel));

    // A fresh registry reads the saved file, and prüfen must find the same six values.
    ElementRegister r2([](const QString& k) { return ElementFabrik::erzeugen(k); });
    KonfigurationAnbindung ziel2 = anbindung(r2);
    ASSERT_EQ(mKonfiguration::KonfigurationsDateiÖffnen(ziel2), QStringLiteral("0"))
        << mKonfiguration::FehlerErgebnis().toStdString();
    prüfen(r2);
}

TEST_F(KonfigurationAnbindungTest, FremdeElementeBehaltenIhreZeilen)
{
    // A file made for a version that has element kinds this one does not build: both are
    // reported, and saving gives back every line they carried.
    const QString pfad = QStringLiteral(KINEMORA_TESTDATEN "/workbench/FremdeElemente.kmr");
    const QByteArray vorlage = dateiBytes(pfad);
    ASSERT_FALSE(vorlage.isEmpty());
    // The template is split at CRLF, the line end the saved files use.
    const QStringList dateiZeilen = QString::fromUtf8(vorlage).split(QStringLiteral("\r\n"));
    QStringList fremd;
    bool imFremden = false;
    for (const QString& z : dateiZeilen) {
        // A record line starts a record and decides whether it is one of the two foreign kinds; a
        // blank line ends it. Lines starting with # are not expected in the report.
        if (z.startsWith(u'[') || z.startsWith(u'{'))
            imFremden = z == QLatin1String("{Kompass}") || z == QLatin1String("[Wetterkarte]");
        else if (z.isEmpty())
            imFremden = false;
        if (imFremden && !z.startsWith(u'#'))
            fremd.append(z);
    }
    // 20 lines make up the expected report for the two foreign records.
    ASSERT_EQ(fremd.size(), 20);

    auto öffnen = [](ElementRegister& r, KonfigurationAnbindung& ziel) {
        const QString ergebnis = mKonfiguration::KonfigurationsDateiÖffnen(ziel);
        // Each report line begins with a prefix up to ") ", such as "(1/20) ", which is cut off so
        // only the file line remains.
        QStringList gemeldet = mKonfiguration::FehlerErgebnis().split(u'\n', Qt::SkipEmptyParts);
        for (QString& z : gemeldet)
            z = z.mid(z.indexOf(QLatin1String(") ")) + 2);
        const ElementEintrag* ausgabe = r.Eintrag(QStringLiteral("Ausgabe1"));
        // The known output keeps its box among the foreign records.
        EXPECT_TRUE(ausgabe && ausgabe->Steuerelement && ausgabe->Links == 60.0);
        EXPECT_EQ(r.Anzahl(QStringLiteral("Element")), 3);
        return std::pair{ergebnis, gemeldet};
    };
    // Both registries use the real controls, so the two foreign kinds get none.
    auto fabrikEcht = [](const QString& k) { return ElementFabrik::erzeugen(k); };

    ElementRegister r(fabrikEcht);
    KonfigurationAnbindung ziel = anbindung(r);
    mDefinitionen::AktuellerOrdner = QFileInfo(pfad).path();
    mDefinitionen::AktuelleDatei = QFileInfo(pfad).fileName();
    const auto [ergebnis, gemeldet] = öffnen(r, ziel);
    // The result counts the reported lines, here exactly the collected ones.
    EXPECT_EQ(ergebnis, QString::number(fremd.size()));
    EXPECT_EQ(gemeldet, fremd);

    mDefinitionen::AktuellerOrdner = ordner.path();
    ASSERT_TRUE(mKonfiguration::KonfigurationsDateiSpeichern(ziel));
    const QByteArray erstes = dateiBytes(mKonfiguration::KonfigurationsPfad());
    // The first save already gives the template's bytes.
    EXPECT_EQ(erstes, vorlage);

    ElementRegister r2(fabrikEcht);
    KonfigurationAnbindung ziel2 = anbindung(r2);
    const auto [ergebnis2, gemeldet2] = öffnen(r2, ziel2);
    EXPECT_EQ(gemeldet2, fremd);
    ASSERT_TRUE(mKonfiguration::KonfigurationsDateiSpeichern(ziel2));
    const QByteArray zweites = dateiBytes(mKonfiguration::KonfigurationsPfad());
    EXPECT_EQ(zweites, erstes);
    for (const QString& z : fremd)
        EXPECT_TRUE(zweites.contains("\r\n" + z.toUtf8() + "\r\n")) << z.toStdString();
    EXPECT_TRUE(fehler.isEmpty());
}

TEST_F(KonfigurationAnbindungTest, BewahrteZeilenBleibenWasSieWaren)
{
    // Kept lines are written as they stood: a key line that looks like a record line after its
    // leading blank stays a key line, and a line of blanks only is not kept.
    ElementRegister r(fabrik());
    KonfigurationAnbindung ziel = anbindung(r);
    mKonfiguration::zurücksetzen();
    // Fed one line at a time: [Ausgabe] and its decimal count are understood, [Unbekannt] makes an
    // entry without control, and the lines after it, " [Ausgabe]" included, are kept with that
    // entry.
    for (const char* zeile : {"[Ausgabe]", "Nachkommastellen = 4", "[Unbekannt]", " [Ausgabe]",
                              "nur Text", "   ", "'Kommentar", "Oben=5 ", "#V", "Sichtbar = 1"})
        mKonfiguration::KonfigurationsZeileInterpretieren(ziel, QString::fromUtf8(zeile), -1);
    // Two entries: " [Ausgabe]" with its leading blank made none.
    ASSERT_EQ(r.Einträge().size(), 2u);
    EXPECT_EQ(r.Einträge()[0].Steuerelement->eigenschaft(QStringLiteral("Nachkommastellen")),
              QVariant::fromValue(short(4)));
    // Nothing is kept for the output, because its only line was understood.
    EXPECT_TRUE(r.Einträge()[0].BewahrteZeilen.isEmpty());

    QStringList zeilen;
    ASSERT_TRUE(mKonfiguration::KonfigurationsZeilen(ziel, zeilen));
    const qsizetype i = zeilen.indexOf(QStringLiteral("[Unbekannt]"));
    ASSERT_GE(i, 0);
    // Kept in order; the blank-only line and the comment line are not among them, "Oben=5 " keeps
    // its trailing blank, and an empty line closes the record.
    EXPECT_EQ(zeilen.mid(i, 7), QStringList({"[Unbekannt]", " [Ausgabe]", "nur Text", "Oben=5 ",
                                             "#V", "Sichtbar = 1", ""}));

    // Read back, the kept lines make no element and stay with their record.
    ElementRegister r2(fabrik());
    KonfigurationAnbindung ziel2 = anbindung(r2);
    mKonfiguration::zurücksetzen();
    for (const QString& zeile : zeilen)
        mKonfiguration::KonfigurationsZeileInterpretieren(ziel2, zeile, -1);
    EXPECT_EQ(r2.Einträge().size(), 2u);
    QStringList zweite;
    ASSERT_TRUE(mKonfiguration::KonfigurationsZeilen(ziel2, zweite));
    EXPECT_EQ(zweite, zeilen);
}

TEST_F(KonfigurationAnbindungTest, JedesElementBehältBereichUndKastenInJederReihenfolge)
{
    // A standard-area record after a user-area one: each element keeps its area and its box,
    // and the file is saved with the standard area first.
    ElementRegister r(fabrik());
    KonfigurationAnbindung ziel = anbindung(r);
    mDefinitionen::AktuellerOrdner = ordner.path();
    mDefinitionen::AktuelleDatei = QStringLiteral("Reihenfolge.kmr");
    // The user-area [Ausgabe] comes first; {Eingabe} and {Unbekannt} of the standard area stand
    // between user-area records.
    bytesSchreiben(mKonfiguration::KonfigurationsPfad(),
                   "{Hintergrund}\r\n[Ausgabe]\r\nOben = 1\r\nUnten = 2\r\nLinks = 3\r\nRechts = 4\r\n"
                   "Nachkommastellen = 3\r\n{Eingabe}\r\nNachkommastellen = 1\r\n[Unbekannt]\r\n{Unbekannt}\r\n"
                   "[Logo]\r\nOben = 5\r\n");
    ASSERT_EQ(mKonfiguration::KonfigurationsDateiÖffnen(ziel), QStringLiteral("2"));
    ASSERT_EQ(r.Anzahl(QStringLiteral("Standard")), 3);
    QStringList namen;
    for (const ElementEintrag& e : r.Einträge())
        namen.append(e.Name);
    // Standard-area entries come first, each area in reading order; numbers count per kind in file
    // order, so the earlier [Unbekannt] is Unbekannt1 and the later {Unbekannt} is Unbekannt2.
    EXPECT_EQ(namen, QStringList({"Hintergrund1", "Eingabe1", "Unbekannt2", "Ausgabe1",
                                  "Unbekannt1", "Logo1"}));
    const ElementEintrag* ausgabe = r.Eintrag(QStringLiteral("Ausgabe1"));
    EXPECT_EQ((std::array{ausgabe->Oben, ausgabe->Unten, ausgabe->Links, ausgabe->Rechts}),
              (std::array{1.0, 2.0, 3.0, 4.0}));
    EXPECT_EQ(ausgabe->Steuerelement->StandardBereich, 0);
    EXPECT_EQ(ausgabe->Steuerelement->eigenschaft(QStringLiteral("Nachkommastellen")),
              QVariant::fromValue(short(3)));
    const ElementEintrag* eingabe = r.Eintrag(QStringLiteral("Eingabe1"));
    EXPECT_EQ(eingabe->Steuerelement->StandardBereich, 1);
    EXPECT_EQ(eingabe->Steuerelement->eigenschaft(QStringLiteral("Nachkommastellen")),
              QVariant::fromValue(short(1)));
    EXPECT_EQ(r.Eintrag(QStringLiteral("Logo1"))->Oben, 5.0);

    ASSERT_TRUE(mKonfiguration::KonfigurationsDateiSpeichern(ziel));
    const QByteArray erstes = dateiBytes(mKonfiguration::KonfigurationsPfad());
    // Marker of the user area in the saved file: standard-area records must come before it,
    // user-area records after it.
    const qsizetype benutzer = erstes.indexOf("'ELEMENTE BENUTZERBEREICH");
    EXPECT_LT(erstes.indexOf("\r\n{Eingabe}\r\nNachkommastellen = 1\r\n"), benutzer);
    EXPECT_LT(erstes.indexOf("\r\n{Unbekannt}\r\n"), benutzer);
    EXPECT_GT(erstes.indexOf("\r\n[Ausgabe]\r\nOben = 1\r\nUnten = 2\r\nLinks = 3\r\nRechts = 4\r\n"),
              benutzer);
    // No record changed its bracket: a record in braces stays in the standard area, one in square
    // brackets in the user area.
    EXPECT_FALSE(erstes.contains("{Ausgabe}"));
    EXPECT_FALSE(erstes.contains("[Eingabe]"));

    ElementRegister r2(fabrik());
    KonfigurationAnbindung ziel2 = anbindung(r2);
    ASSERT_EQ(mKonfiguration::KonfigurationsDateiÖffnen(ziel2), QStringLiteral("2"));
    ASSERT_TRUE(mKonfiguration::KonfigurationsDateiSpeichern(ziel2));
    EXPECT_EQ(dateiBytes(mKonfiguration::KonfigurationsPfad()), erstes);
}

TEST_F(KonfigurationAnbindungTest, FremdeUndMissgebildeteKöpfeBleibenWörtlich)
{
    // Records of kinds this version does not build, malformed record lines among them, come
    // back exactly as read: no box lines are added and no record line is mended.
    const ElementRegister::Fabrik bekannte = fabrikFür({"Ausgabe", "Eingabe"});
    ElementRegister r(bekannte);
    KonfigurationAnbindung ziel = anbindung(r);
    mDefinitionen::AktuellerOrdner = ordner.path();
    mDefinitionen::AktuelleDatei = QStringLiteral("Fremd.kmr");
    // Five records: a head without closing brace followed by a line without "=", two unknown
    // kinds, a known kind with text after its bracket, and an unknown kind with a variant line and
    // a line without "=".
    const QByteArray fremd[] = {"{Eing\r\nBeschriftung\r\nFarbe = 3\r\n", "{Unbekannt}\r\n",
                                "[Unbekannt]\r\n", "[Ausgabe]X\r\nOben = 7\r\n",
                                "[Unbekannt]\r\n#V\r\nOben = 1\r\nRand\r\n"};
    QByteArray datei;
    for (const QByteArray& f : fremd)
        datei += f;
    bytesSchreiben(mKonfiguration::KonfigurationsPfad(), datei);
    // The result is not checked; only what saving writes back is.
    mKonfiguration::KonfigurationsDateiÖffnen(ziel);
    ASSERT_TRUE(mKonfiguration::KonfigurationsDateiSpeichern(ziel));
    const QByteArray erstes = dateiBytes(mKonfiguration::KonfigurationsPfad());
    for (const QByteArray& f : fremd)
        EXPECT_TRUE(erstes.contains("\r\n\r\n" + f + "\r\n")) << f.toStdString();
    // Only the two Oben lines of the file appear: no box lines were added to these records.
    EXPECT_EQ(erstes.count("Oben = "), 2);
    // No head was completed: "{Eing" gains no brace and no bracket is doubled.
    EXPECT_FALSE(erstes.contains("{Ein}"));
    EXPECT_FALSE(erstes.contains("]]"));

    ElementRegister r2(bekannte);
    KonfigurationAnbindung ziel2 = anbindung(r2);
    mKonfiguration::KonfigurationsDateiÖffnen(ziel2);
    ASSERT_TRUE(mKonfiguration::KonfigurationsDateiSpeichern(ziel2));
    EXPECT_EQ(dateiBytes(mKonfiguration::KonfigurationsPfad()), erstes);
}

// A number too large for a double, in the fields of every kind of record: each line is reported
// on opening and saved as the user wrote it, once, where it was read; the fields keep their
// values. A second round gives the same file.
TEST_F(KonfigurationAnbindungTest, ZuGroßeZahlenBleibenWieGeschrieben)
{
    ElementRegister r(fabrik());
    KonfigurationAnbindung ziel = anbindung(r);
    mDefinitionen::AktuellerOrdner = ordner.path();
    mDefinitionen::AktuelleDatei = QStringLiteral("Riesig.kmr");
    // 400 nines exceed the largest double, about 1.8E308, as does 1e400.
    const QByteArray riesig(400, '9');
    // The lines go into different records: the general settings, the output's box, its variant
    // #Klein, the slider's variant #Groß twice, the object twice, the light and the camera.
    const QList<QByteArray> zuGroß = {"Rand = " + riesig,
                                      "Oben = -" + riesig,
                                      "Unten = 1e400",
                                      "Unten = 1E400",
                                      "Minimum = 1e400",
                                      "Farbe = 1e400;0;0",
                                      "<v> = 1;-1e400;0;;;",
                                      "Helligkeit = 1e400",
                                      "Zoom = -1e400"};
    bytesSchreiben(mKonfiguration::KonfigurationsPfad(),
                   "Rand = 7\r\n" + zuGroß[0] + "\r\n{Logo}\r\n[Ausgabe]\r\nOben = 10\r\n" + zuGroß[1]
                       + "\r\n#Klein\r\n" + zuGroß[2] + "\r\n[Regler]\r\n#Groß\r\nOben = 5\r\n" + zuGroß[3]
                       + "\r\n" + zuGroß[4] + "\r\n(Objekt)\r\nObjektName = Auto\r\nFarbe = 1;2;3\r\n" + zuGroß[5]
                       + "\r\n" + zuGroß[6] + "\r\n(Lichtquelle)\r\nHelligkeit = 2\r\n" + zuGroß[7]
                       + "\r\n(Kamera)\r\nZoom = 3\r\n" + zuGroß[8] + "\r\n");
    // Each of the nine lines is reported, while the readable line before it in the same record
    // still sets its field.
    EXPECT_EQ(mKonfiguration::KonfigurationsDateiÖffnen(ziel), QString::number(zuGroß.size()))
        << mKonfiguration::FehlerErgebnis().toStdString();
    // The report quotes the line with its minus sign and all 400 digits.
    EXPECT_TRUE(mKonfiguration::FehlerErgebnis().contains(QString::fromLatin1(zuGroß[1])));
    EXPECT_EQ(r.Rand, 7.0);
    ASSERT_NE(r.Eintrag(QStringLiteral("Ausgabe1")), nullptr);
    EXPECT_EQ(r.Eintrag(QStringLiteral("Ausgabe1"))->Oben, 10.0);
    // #Klein, whose only line could not be read, gives no variant; #Groß also has Oben = 5 and
    // gives one.
    EXPECT_TRUE(r.VariantenVon(QStringLiteral("Ausgabe1")).empty());
    ASSERT_EQ(r.VariantenVon(QStringLiteral("Regler1")).size(), 1u);
    EXPECT_EQ(r.VariantenVon(QStringLiteral("Regler1"))[0]->Oben, 5.0);
    // The object, the light and the camera keep the values of their readable lines: 1, 2.0 and
    // 3.0.
    EXPECT_EQ(mObjektraum::Objekt(1)->FarbeRot(), 1);
    EXPECT_EQ(mObjektraum::Lichtquellen[0].Helligkeit, 2.0);
    EXPECT_EQ(mObjektraum::Kameras[0].Zoom, 3.0);

    ASSERT_TRUE(mKonfiguration::KonfigurationsDateiSpeichern(ziel));
    const QByteArray erstes = dateiBytes(mKonfiguration::KonfigurationsPfad());
    for (const QByteArray& zeile : zuGroß)
        EXPECT_EQ(erstes.count("\r\n" + zeile + "\r\n"), 1) << zeile.toStdString();
    EXPECT_TRUE(erstes.contains("\r\nRand = 7\r\n"));
    // A kept line is written right after its record head, ahead of the fields written from values,
    // although in the file it came after Oben = 10.
    EXPECT_TRUE(erstes.contains("\r\n[Ausgabe]\r\n" + zuGroß[1] + "\r\nOben = 10\r\n"));
    // The unread Oben did not become 0.
    EXPECT_FALSE(erstes.contains("Oben = 0\r\n"));

    ElementRegister r2(fabrik());
    KonfigurationAnbindung ziel2 = anbindung(r2);
    // The second round reports the same nine lines.
    EXPECT_EQ(mKonfiguration::KonfigurationsDateiÖffnen(ziel2), QString::number(zuGroß.size()));
    EXPECT_EQ(r2.Rand, 7.0);
    EXPECT_EQ(r2.Eintrag(QStringLiteral("Ausgabe1"))->Oben, 10.0);
    EXPECT_TRUE(r2.VariantenVon(QStringLiteral("Ausgabe1")).empty());
    EXPECT_EQ(r2.VariantenVon(QStringLiteral("Regler1"))[0]->Oben, 5.0);
    ASSERT_TRUE(mKonfiguration::KonfigurationsDateiSpeichern(ziel2));
    EXPECT_EQ(dateiBytes(mKonfiguration::KonfigurationsPfad()), erstes);
}

// A model whose state line the user misspelt: saved, the line mended by hand, opened again, its
// rate computes.
TEST_F(KonfigurationAnbindungTest, RateEinesFalschGeschriebenenZustandsÜberstehtDasSpeichern)
{
    ElementRegister r(fabrik());
    KonfigurationAnbindung ziel = anbindung(r);
    mDefinitionen::AktuellerOrdner = ordner.path();
    mDefinitionen::AktuelleDatei = QStringLiteral("Tippfehler.kmr");
    // The misspelt state line has its fields in other places than the corrected one below.
    const QByteArray falsch = "Zustand = Geschwindigkeit;;v;;m/s;Skalar;;0";
    const QByteArray richtig = "Zustand = Geschwindigkeit; v; m/s; 1; Skalar; ; 0";
    bytesSchreiben(mKonfiguration::KonfigurationsPfad(),
                   "(Objekt)\r\nObjektName = Auto\r\nModellName = M\r\n*M*\r\n"
                   "Parameter = Beschleunigung; a; m/s²; 1; Skalar; ; 2\r\n" + falsch + "\r\n"
                   "Änderung = Beschleunigen; dv; v; a; 2; 3\r\nZuordnung = a; dv; 0,25; 0,5\r\n");
    mKonfiguration::KonfigurationsDateiÖffnen(ziel);
    ASSERT_EQ(mObjektraum::AnzahlObjekte(), 1);
    // While the state line is wrong, the model counts no change.
    EXPECT_EQ(mObjektraum::Objekt(1)->Berechnung.AnzahlÄnderungen(), 0);
    ASSERT_TRUE(mKonfiguration::KonfigurationsDateiSpeichern(ziel));
    QByteArray datei = dateiBytes(mKonfiguration::KonfigurationsPfad());
    // Saving keeps the change and assignment lines as written, although the model did not take
    // them in.
    EXPECT_TRUE(datei.contains("\r\nÄnderung = Beschleunigen; dv; v; a; 2; 3\r\n")) << datei.toStdString();
    EXPECT_TRUE(datei.contains("\r\nZuordnung = a; dv; 0,25; 0,5\r\n"));

    ASSERT_TRUE(datei.contains(falsch));
    // The hand correction: the misspelt line is replaced by one in the model's field order.
    datei.replace(falsch, richtig);
    bytesSchreiben(mKonfiguration::KonfigurationsPfad(), datei);
    ElementRegister r2(fabrik());
    KonfigurationAnbindung ziel2 = anbindung(r2);
    mKonfiguration::KonfigurationsDateiÖffnen(ziel2);
    // Objekt(1) is now the object of the second opening.
    cBerechnung& b = mObjektraum::Objekt(1)->Berechnung;
    EXPECT_EQ(b.AnzahlFehler(), 0) << b.FehlerGesamt().toStdString();
    ASSERT_EQ(b.AnzahlÄnderungen(), 1);
    ASSERT_EQ(b.AnzahlZuordnungen(), 1);
    // The expected 1.0 equals the acceleration 2 times the step 0.5.
    mDefinitionen::Iterationsverfahren = QStringLiteral("Euler-Cauchy");
    b.Zeitschritt(0.5);
    EXPECT_DOUBLE_EQ(b.XN(b.GrößenNummer(QStringLiteral("Geschwindigkeit"))), 1.0);
}

// A number beyond the range of an integer field (16-bit: the general settings, an element's
// integer and the arrow's shape text, a variant's visibility, an object's colour) is reported,
// sets nothing and is saved once, as written, in its record; one within the range is read and
// saved as before. A second round gives the same file.
TEST_F(KonfigurationAnbindungTest, ZahlenJenseitsGanzzahligerFelderBleibenWieGeschrieben)
{
    // 16-bit bounds: 32767 and -32768 fit; one beyond them and anything larger does not, and 1E400
    // does not fit a double either.
    const struct {
        const char* zahl;
        bool imBereich;
    } fälle[] = {{"32767", true},  {"-32768", true}, {"32768", false}, {"70000", false},
                 {"1E10", false},  {"1E400", false}, {"-32769", false}};
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.zahl);
        const QByteArray v(fall.zahl);
        // One line per integer field: the general settings, the arrow, the output, the output's
        // variant and the object's colour.
        const QList<QByteArray> zeilen = {"Bearbeitungsstatus = " + v, "Breitenanpassung = " + v,
                                          "Nachkommastellen = " + v, "Sichtbar = " + v,
                                          "Farbe = " + v + ";2;3"};
        // Each case starts with empty stores and a fresh registry.
        räumeLeeren();
        ElementRegister r(fabrik());
        KonfigurationAnbindung ziel = anbindung(r);
        // Definitions are reset before dateiAnlegen, which sets the folder and the file name; the
        // other order would lose them.
        mDefinitionen::zurücksetzen();
        dateiAnlegen(QStringLiteral("Ganz.kmr"),
                     "Bearbeitungsstatus = 9\r\n" + zeilen[0] + "\r\n{Ausgabe}\r\nNachkommastellen = 3\r\n"
                         + zeilen[2] + "\r\n#V\r\nSichtbar = 1\r\n" + zeilen[3]
                         + "\r\n[Pfeil]\r\nBreitenanpassung = 1\r\n" + zeilen[1]
                         + "\r\n(Objekt)\r\nObjektName = Auto\r\nFarbe = 1;2;3\r\n" + zeilen[4] + "\r\n");
        // In range nothing is reported; out of range all five lines are.
        const QString gemeldet = fall.imBereich ? QStringLiteral("0") : QString::number(zeilen.size());
        EXPECT_EQ(mKonfiguration::KonfigurationsDateiÖffnen(ziel), gemeldet)
            << mKonfiguration::FehlerErgebnis().toStdString();
        // n is only used in range; out of range each field must keep the value written before it
        // in its record: 9, 1, 3, 1 and 1.
        const int n = fall.imBereich ? QString::fromLatin1(v).toInt() : 0;
        EXPECT_EQ(ziel.allgemeinWert(Allgemein::Bearbeitungsstatus).toInt(), fall.imBereich ? n : 9);
        const ElementEintrag* pfeil = r.Eintrag(QStringLiteral("Pfeil1"));
        const ElementEintrag* ausgabe = r.Eintrag(QStringLiteral("Ausgabe1"));
        ASSERT_TRUE(pfeil && pfeil->Steuerelement && ausgabe && ausgabe->Steuerelement);
        // The arrow's Breitenanpassung is compared as text.
        EXPECT_EQ(pfeil->Steuerelement->eigenschaft(QStringLiteral("Breitenanpassung"))->toString(),
                  fall.imBereich ? QString::fromLatin1(v) : QStringLiteral("1"));
        EXPECT_EQ(ausgabe->Steuerelement->eigenschaft(QStringLiteral("Nachkommastellen"))->toInt(),
                  fall.imBereich ? n : 3);
        ASSERT_EQ(r.VariantenVon(QStringLiteral("Ausgabe1")).size(), 1u);
        // The variant exists in both cases; only its visibility depends on the number.
        EXPECT_EQ(r.VariantenVon(QStringLiteral("Ausgabe1"))[0]->Sichtbar, fall.imBereich ? n : 1);
        EXPECT_EQ(mObjektraum::Objekt(1)->FarbeRot(), fall.imBereich ? n : 1);

        ASSERT_TRUE(mKonfiguration::KonfigurationsDateiSpeichern(ziel));
        const QByteArray erstes = dateiBytes(mKonfiguration::KonfigurationsPfad());
        // Position of the line standing whole between two line breaks, or -1 when it does not.
        const auto stelle = [&erstes](const QByteArray& zeile) { return erstes.indexOf("\r\n" + zeile + "\r\n"); };
        for (const QByteArray& zeile : zeilen)
            EXPECT_EQ(erstes.count("\r\n" + zeile + "\r\n"), 1) << zeile.toStdString();
        // Each kept line stays in its own record: the general one before the standard area, the
        // decimal count after {Ausgabe}, the visibility after #V and before the user area, the
        // arrow's line after [Pfeil] and before the objects, the colour after (Objekt).
        EXPECT_LT(stelle(zeilen[0]), stelle("'ELEMENTE STANDARDBEREICH"));
        EXPECT_GT(stelle(zeilen[2]), stelle("{Ausgabe}"));
        EXPECT_GT(stelle(zeilen[3]), stelle("#V"));
        EXPECT_LT(stelle(zeilen[3]), stelle("'ELEMENTE BENUTZERBEREICH"));
        EXPECT_GT(stelle(zeilen[1]), stelle("[Pfeil]"));
        EXPECT_LT(stelle(zeilen[1]), stelle("'OBJEKTE"));
        EXPECT_GT(stelle(zeilen[4]), stelle("(Objekt)"));

        ElementRegister r2(fabrik());
        KonfigurationAnbindung ziel2 = anbindung(r2);
        // The second round gives the same report and the same bytes.
        EXPECT_EQ(mKonfiguration::KonfigurationsDateiÖffnen(ziel2), gemeldet);
        ASSERT_TRUE(mKonfiguration::KonfigurationsDateiSpeichern(ziel2));
        EXPECT_EQ(dateiBytes(mKonfiguration::KonfigurationsPfad()), erstes);
    }
}

// A model line with a number too large for a double, in a field the engine reads (a limit) or
// in one it does not (a scalar's y start value): the model's errors name the line, and a
// write-back of the model, as any edit elsewhere in it makes, keeps the line as written.
TEST_F(KonfigurationAnbindungTest, ModellzeileMitZuGroßerZahlBleibtWieGeschrieben)
{
    // The eighth field holds -1E400.
    const QByteArray start = "Zustand = Geschwindigkeit; v; m/s; 1; Skalar; ; 0; -1E400; 0; 1; 2";
    // The thirteenth field holds -1E400.
    const QByteArray grenze = "Zustand = Weg; s; m; 1; Skalar; ; 0; 0; 0; 3; 2; 0; -1E400";
    dateiAnlegen(QStringLiteral("Modell.kmr"),
                 "(Objekt)\r\nObjektName = Auto\r\nModellName = M\r\n*M*\r\n" + start + "\r\n" + grenze + "\r\n"
                 "Parameter = Beschleunigung; a; m/s²; 1; Skalar; ; 2; 0; 0; 5; 2\r\n");
    ElementRegister r(fabrik());
    KonfigurationAnbindung ziel = anbindung(r);
    mKonfiguration::KonfigurationsDateiÖffnen(ziel);
    cBerechnung& b = mObjektraum::Objekt(1)->Berechnung;
    const QString fehler = b.FehlerGesamt();
    EXPECT_TRUE(fehler.contains(QStringLiteral("Zeile `1´"))) << fehler.toStdString();
    EXPECT_TRUE(fehler.contains(QStringLiteral("Zeile `2´"))) << fehler.toStdString();
    EXPECT_FALSE(fehler.contains(QStringLiteral("Zeile `3´"))) << fehler.toStdString();

    // Selects M, so ModellNeuSchreiben writes that model's lines anew.
    b.setAktuellesTeilModell(QStringLiteral("M"));
    ASSERT_TRUE(b.ModellNeuSchreiben());
    ASSERT_TRUE(mKonfiguration::KonfigurationsDateiSpeichern(ziel));
    const QByteArray datei = dateiBytes(mKonfiguration::KonfigurationsPfad());
    EXPECT_EQ(datei.count("\r\n" + start + "\r\n"), 1) << datei.toStdString();
    // Each line with the too-large number is written once, exactly as it stood.
    EXPECT_EQ(datei.count("\r\n" + grenze + "\r\n"), 1);
    // The start line is not rewritten in the compact form that the parameter line gets.
    EXPECT_FALSE(datei.contains("Zustand = Geschwindigkeit;v;"));
    EXPECT_TRUE(datei.contains("\r\nParameter = Beschleunigung;a;"));
}
