// The library's model element when its files cannot be written: a failed save or working-copy
// write keeps the edit, keeps it marked as unsaved, leaves the model file as it was and says why.
#include "ModellElementAufbau.h"
#include "library/engine/mBerechnung.h"
#include "platform/Eigenschaftsbeutel.h"

#include <QDir>
#include <QFile>

using namespace ModellElementAufbau;

namespace {

class ModellSicherung : public ModellBearbeiten {
protected:
    QString sicherung() const { return ordner.path() + "/Modell.bak"; }

    // Drags the state Weg (at 3, 2) by half a centimetre to the right.
    void wegZiehen()
    {
        m.MouseMove(0, 0, 3.0, 2.0);
        m.MouseDown(1, 0, 3.0, 2.0);
        m.MouseMove(1, 0, 3.5, 2.0);
        m.MouseUp(1, 0, 3.5, 2.0);
        m.MouseMove(0, 0, 0.5, 0.5);
    }

    double wegX() { return m.Berechnung().SymbolXN(static_cast<short>(nummer("Weg"))); }

    // The failure is recorded with the reason, the file `gesperrt` taken by a folder, and stays
    // shown: the model is not read again, which would clear it. A file of the component's folder
    // adds the way out; the working copy in the temporary folder does not.
    void fehlerGezeigt(const char* fall, const QString& gesperrt, bool imOrdner)
    {
        const auto& b = m.Berechnung();
        ASSERT_GE(b.AnzahlFehler(), 1) << fall;
        EXPECT_EQ(b.FehlerArt(b.AnzahlFehler()), "Modelldatei") << fall;
        const QString grund = "'" + gesperrt + "' ist ein Ordner.";
        EXPECT_EQ(b.FehlerText(b.AnzahlFehler()),
                  "konnte nicht neu geschrieben werden. " + (imOrdner ? Quindel::mBerechnung::Speicherhinweis(grund, true) : grund).chopped(1))
            << fall;
        EXPECT_TRUE(b.FehlerGesamt().contains("konnte nicht neu geschrieben werden")) << fall;
    }
};

// A folder where a file must go makes that write fail whatever the user's rights.
void ordnerStattDatei(const QString& pfad)
{
    QFile::remove(pfad);
    ASSERT_TRUE(QDir().mkpath(pfad + "/besetzt"));
}

} // namespace

TEST_F(ModellSicherung, GelungenesSpeichernLegtDieAlteDateiAlsSicherungAb)
{
    laden(Bewegung, "Bewegung");
    const QStringList vorher = dateiZeilen();
    wegZiehen();
    m.ObereLeisteGewählt("Speichern");
    EXPECT_FALSE(m.ModellGeändert());
    EXPECT_EQ(änderungen, 2);
    QStringList alt;
    ASSERT_TRUE(Plattform::Textdatei::lesen(sicherung(), alt).isEmpty());
    EXPECT_EQ(alt, vorher);
    EXPECT_NE(dateiZeilen(), vorher);
    m.ModellEinlesen();
    EXPECT_DOUBLE_EQ(wegX(), 3.5);
}

TEST_F(ModellSicherung, FehlgeschlagenesSpeichernBehaeltDieAenderung)
{
    struct Fall {
        const char* name;
        QString gesperrt; // the file that cannot be written
    };
    const Fall fälle[] = {{"Modelldatei", datei()}};
    for (const Fall& f : fälle) {
        laden(Bewegung, "Bewegung");
        const QStringList vorher = dateiZeilen();
        wegZiehen();
        ASSERT_TRUE(m.ModellGeändert()) << f.name;
        ordnerStattDatei(f.gesperrt);
        änderungen = 0;
        // Both ways to save: the upper bar and the method the components call.
        m.ObereLeisteGewählt("Speichern");
        m.ModellSpeichern();
        EXPECT_TRUE(m.ModellGeändert()) << f.name;
        EXPECT_DOUBLE_EQ(wegX(), 3.5) << f.name;
        EXPECT_EQ(änderungen, 0) << f.name;
        fehlerGezeigt(f.name, f.gesperrt, true);
        // The working copy still holds the edit: reading the model again keeps it.
        m.ModellEinlesen();
        EXPECT_DOUBLE_EQ(wegX(), 3.5) << f.name;
        EXPECT_TRUE(m.ModellGeändert()) << f.name;
        if (QFileInfo(datei()).isFile()) {
            EXPECT_EQ(dateiZeilen(), vorher) << f.name;
        }

        // Once the way is free again the same edit is saved.
        QDir(sicherung()).removeRecursively();
        QDir(datei()).removeRecursively();
        m.ModellSpeichern();
        EXPECT_FALSE(m.ModellGeändert()) << f.name;
        EXPECT_EQ(änderungen, 1) << f.name;
        EXPECT_EQ(m.Berechnung().AnzahlFehler(), 0) << f.name;
        m.ModellEinlesen();
        EXPECT_DOUBLE_EQ(wegX(), 3.5) << f.name;
        QFile::remove(sicherung());
    }
}

// A folder in the backup's place, which no user can replace by a file, leaves the backup out:
// the edit is saved all the same and no error is shown.
TEST_F(ModellSicherung, BesetzteSicherungHindertDasSpeichernNicht)
{
    laden(Bewegung, "Bewegung");
    wegZiehen();
    ordnerStattDatei(sicherung());
    m.ObereLeisteGewählt("Speichern");
    EXPECT_FALSE(m.ModellGeändert());
    EXPECT_EQ(m.Berechnung().AnzahlFehler(), 0);
    EXPECT_TRUE(QDir(sicherung()).exists("besetzt"));
    m.ModellEinlesen();
    EXPECT_DOUBLE_EQ(wegX(), 3.5);
}

TEST_F(ModellSicherung, FehlgeschlageneArbeitskopieBehaeltDieAenderung)
{
    laden(Bewegung, "Bewegung");
    const QStringList vorher = dateiZeilen();
    wegZiehen();
    const QString arbeitskopie = m.Berechnung().ArbeitsDatei();
    ASSERT_FALSE(arbeitskopie.isEmpty());
    ordnerStattDatei(arbeitskopie);

    // Renaming through the edit box writes the working copy, which fails now.
    m.MouseMove(0, 0, 6.0, 2.0);
    m.MouseDown(2, 0, 6.0, 2.0);
    ASSERT_EQ(zustand(), 3);
    m.Eingabe(1).setWert("Verdoppelt");
    m.SchalterGewählt("Übernehmen");
    EXPECT_EQ(zustand(), 0);
    EXPECT_NE(nummer("Verdoppelt"), 0);
    EXPECT_DOUBLE_EQ(wegX(), 3.5);
    EXPECT_TRUE(m.ModellGeändert());
    fehlerGezeigt("Arbeitskopie", arbeitskopie, false);
    EXPECT_EQ(dateiZeilen(), vorher);

    QDir(arbeitskopie).removeRecursively();
    m.ModellSpeichern();
    EXPECT_FALSE(m.ModellGeändert());
    m.ModellEinlesen();
    EXPECT_NE(nummer("Verdoppelt"), 0);
}

TEST_F(ModellSicherung, ModellDateiBleibtImOrdner)
{
    // The model file named leads out of the folder: it is neither read nor written, nor is a
    // backup made beside it, and the error box says why.
    ASSERT_TRUE(Plattform::Textdatei::schreiben(datei(), Bewegung).isEmpty());
    ASSERT_TRUE(QDir(ordner.path()).mkdir("innen"));
    const QStringList vorher = dateiZeilen();
    m.setPfad(ordner.path() + "/innen");
    m.setModellDatei("../Modell.mod");
    m.setHauptModellName("Bewegung");
    m.ModellEinlesen();
    EXPECT_EQ(m.Berechnung().AnzahlGrößen(), 0);
    EXPECT_TRUE(m.Meldung().contains("führt aus dem Ordner")) << m.Meldung().toStdString();
    m.Neuzeichnen();
    EXPECT_GT(m.zustand().FehlerfeldUnten, 0.0);
    m.ModellSpeichern();
    EXPECT_EQ(dateiZeilen(), vorher);
    EXPECT_FALSE(QFile::exists(sicherung()));

    // The same name from the host's bag.
    Plattform::Eigenschaftsbeutel beutel;
    beutel.schreiben("Pfad", ordner.path() + "/innen");
    beutel.schreiben("ModellDatei", "../Modell.mod");
    Quindel::sModell wieder;
    wieder.ReadProperties(beutel);
    wieder.setHauptModellName("Bewegung");
    wieder.ModellEinlesen();
    EXPECT_EQ(wieder.Berechnung().AnzahlGrößen(), 0);
    EXPECT_FALSE(wieder.Meldung().isEmpty());

    // A name inside the folder is taken, and the message goes.
    m.setPfad(ordner.path());
    m.setModellDatei("Modell.mod");
    m.ModellEinlesen();
    EXPECT_TRUE(m.Meldung().isEmpty());
    EXPECT_EQ(m.Berechnung().AnzahlGrößen(), 2);
}
