// The Import menu on the main window: the dialog of each kind, the missing-file message, the
// list of lines an import could not take, and a first-edition model that computes.
#include "workbench/fAnwendung.h"

#include "engine/mBerechnung.h"
#include "run/mAblaufsteuerung.h"
#include "stores/mDefinitionen.h"
#include "workbench/mKonfiguration.h"
#include "tests/LeereRaeume.h"

#include <QAction>
#include <gtest/gtest.h>

using namespace Applikation;

namespace {

class ImportMenü : public LeereRäume {
protected:
    void SetUp() override
    {
        LeereRäume::SetUp();
        mBerechnung::zurücksetzen();
        mKonfiguration::zurücksetzen();
        fenster = std::make_unique<fAnwendung>();
        fenster->FehlerZeigen = [this](const QString& t) { fehler << t; };
        fenster->StandardWerteSetzen();
        mAblaufsteuerung::Hauptfenster.ÖffnenDialog = [this](const mAblaufsteuerung::Dateidialog& d) {
            dialoge.append(d);
            return gewählt;
        };
    }
    void TearDown() override
    {
        fenster.reset();
        mAblaufsteuerung::AufzeichnungsDateiLöschen();
        LeereRäume::TearDown();
    }

    void wählen(const char* eintrag, const char* datei)
    {
        gewählt = datei ? QStringLiteral(KINEMORA_TESTDATEN "/workbench/Import/") + QString::fromUtf8(datei) : QString();
        QAction* a = fenster->Menüeintrag(QString::fromUtf8(eintrag));
        ASSERT_TRUE(a) << eintrag;
        a->trigger();
    }

    std::unique_ptr<fAnwendung> fenster;
    QStringList fehler;
    QList<mAblaufsteuerung::Dateidialog> dialoge;
    QString gewählt;
};

TEST_F(ImportMenü, DialogeDerArten)
{
    wählen("MenüImpotieren2_0", nullptr);
    wählen("MenüImpotieren4_11", nullptr);
    ASSERT_EQ(dialoge.size(), 2);
    EXPECT_EQ(dialoge[0].Titel, QStringLiteral("Kinemora - Modelle importieren"));
    EXPECT_EQ(dialoge[0].DateiName, QStringLiteral("Standard.kmr"));
    EXPECT_TRUE(dialoge[0].Ordner.endsWith(QStringLiteral("/Vorlagen")));
    EXPECT_EQ(dialoge[1].Titel, QStringLiteral("Kinemora - Tabellen aus Version 1 importieren"));
    EXPECT_EQ(dialoge[1].Erweiterung, QStringLiteral(".tab"));
    EXPECT_EQ(dialoge[1].Ordner, mDefinitionen::AktuellerOrdner);
    // Cancelled: nothing said, nothing imported.
    EXPECT_TRUE(fehler.isEmpty());
}

TEST_F(ImportMenü, FehlendeDateiWirdMitIhrerEndungGenannt)
{
    wählen("MenüImpotieren4_10", "Verloren.mod");
    ASSERT_EQ(fehler.size(), 1);
    EXPECT_EQ(fehler[0], QStringLiteral("Die Datei Verloren.mod\nkonnte nicht geöffnet werden."));
}

TEST_F(ImportMenü, FehlerhafteZeilenWerdenGenanntUndDerRestImportiert)
{
    wählen("MenüImpotieren3_3", "Quelle.kmr");
    EXPECT_EQ(mObjektraum::AnzahlObjekte(), 1);
    ASSERT_EQ(fehler.size(), 1);
    EXPECT_TRUE(fehler[0].startsWith(QStringLiteral("Beim Importieren der Datei 'Quelle.kmr' konnte 1 Zeile nicht")));
    EXPECT_TRUE(fehler[0].contains(QStringLiteral(") Unsinn = 3\n")));
    EXPECT_EQ(fenster->windowTitle(), fenster->TitelLeisteBestücken());
    EXPECT_TRUE(fenster->isEnabled());
}

TEST_F(ImportMenü, AltesModellWirdBerechnet)
{
    wählen("MenüImpotieren3_3", "Quelle.kmr");
    fehler.clear();
    // The object of the source computes the model "Fahrt"; the first edition's file of that name
    // brings it.
    wählen("MenüImpotieren4_10", "Fahrt.mod");
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
    cBerechnung& b = mObjektraum::Objekt(1)->Berechnung;
    ASSERT_GT(b.AnzahlGrößen(), 0);
    EXPECT_EQ(b.AnzahlFehler(), 0) << b.FehlerGesamt().toStdString();
    b.Zeitschritt(1.0);
    EXPECT_DOUBLE_EQ(b.x(QStringLiteral("Weg")), 3.0);
}

// A file that brings no layout (its one record names no kind of element) leaves the open one
// as it was, and the message says that nothing was imported; one that brings a layout replaces it.
TEST_F(ImportMenü, AnordnungenNurAusEinerDateiMitAnordnung)
{
    wählen("MenüImpotieren1_6", "Quelle.kmr");
    ASSERT_EQ(fenster->Register().Einträge().size(), 2u);
    fehler.clear();
    wählen("MenüImpotieren1_6", "Unsinn.kmr");
    EXPECT_EQ(fenster->Register().Einträge().size(), 2u);
    EXPECT_EQ(fenster->Register().Einträge().front().Name, QStringLiteral("Simulation1"));
    EXPECT_EQ(fenster->AnzahlElementVarianten(), 1);
    EXPECT_EQ(fehler, QStringList({QStringLiteral("Die Datei 'Unsinn.kmr' enthält keine Anordnung; es wurde nichts importiert.")}));
    EXPECT_EQ(fenster->windowTitle(), fenster->TitelLeisteBestücken());
    EXPECT_TRUE(fenster->isEnabled());
    EXPECT_EQ(fenster->ImportierenVersion2(QStringLiteral(KINEMORA_TESTDATEN "/workbench/Import/Unsinn.kmr"), 6), QStringLiteral("-1"));

    fehler.clear();
    wählen("MenüImpotieren1_6", "Quelle.kmr");
    EXPECT_EQ(fenster->Register().Einträge().size(), 2u);
    EXPECT_EQ(fenster->AnzahlElementVarianten(), 1);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
}

// A text file chosen as a first-edition model is no model: it adds nothing and says so, with the
// lines it could not take.
TEST_F(ImportMenü, AltesModellOhneModellzeileWirdGemeldet)
{
    wählen("MenüImpotieren4_10", "Einkauf.mod");
    ASSERT_EQ(fehler.size(), 1);
    EXPECT_TRUE(fehler[0].startsWith(QStringLiteral("Beim Importieren der Datei 'Einkauf.mod' konnten 3 Zeilen nicht interpretiert werden:\n(1/3) Einkaufsliste:")))
        << fehler[0].toStdString();
    EXPECT_TRUE(fehler[0].endsWith(QStringLiteral("\nDie Datei 'Einkauf.mod' enthält kein Modell; es wurde nichts importiert.")))
        << fehler[0].toStdString();
    EXPECT_EQ(mModellraum::AnzahlModellZeilen(), 0);
}

} // namespace

namespace {

TEST_F(ImportMenü, MitgliederDesHauptfensters)
{
    const QString ordner = QStringLiteral(KINEMORA_TESTDATEN "/workbench/Import/");
    EXPECT_EQ(fenster->ImportierenVersion2(ordner + "fehlt.kmr", 0), QStringLiteral("-1"));
    EXPECT_EQ(fenster->ImportierenVersion2(ordner + "Quelle.kmr", 1), QStringLiteral("0"));
    EXPECT_EQ(fenster->ImportierenVersion1(ordner + "Alt.tab", 11), 0);
    EXPECT_EQ(fenster->ImportierenVersion1(ordner + "fehlt.tab", 11), -1);
    EXPECT_EQ(fAnwendung::ImportArtName(10), QStringLiteral("Modelle"));
    EXPECT_EQ(mTabellenRaum::AnzahlTabellen(), QStringLiteral("3"));
    EXPECT_TRUE(fehler.isEmpty());
}

} // namespace
