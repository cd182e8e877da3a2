// The model editor's selection panel, its object, light-source and camera frames and its data
// sets, driven through the element's controls; the questions are answered by the test.
#include "modeleditor/sModell.h"

#include "diagram/fTabelle.h"
#include "elements/sEingabe.h"
#include "elements/sLeiste.h"
#include "elements/sSchalter.h"
#include "engine/cBerechnung.h"
#include "modeleditor/Bildflaeche.h"
#include "tests/Dateibytes.h"
#include "tests/LeereRaeume.h"
#include "workbench/fAnwendung.h"
#include "workbench/mKonfiguration.h"
#include "run/mAblaufsteuerung.h"
#include "elements/mMeldungen.h"

#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Applikation;

namespace {

// Common tail of every deletion question. Each check builds the full question from a kind-specific
// start plus this tail, e.g. "Sie sind dabei, das Objekt 'Rad'" followed by it.
const QString Ende = QStringLiteral(" aus dieser Komponente zu entfernen. Sind Sie ganz sicher?");

// Each test gets a fresh element bound to nothing, reset flow-control and message state, and an
// answerer standing in for the user: every question the element asks is recorded in fragen and
// answered with antwort.
class Szene : public LeereRäume {
protected:
    void SetUp() override
    {
        LeereRäume::SetUp();
        mAblaufsteuerung::zurücksetzen();
        mMeldungen::zurücksetzen();
        // The lambda reads antwort at call time, so a test can set it before each click. In these
        // tests, answer 1 leaves the item in place and answer 2 lets the deletion go ahead.
        mMeldungen::zustand.Antwortgeber = [this](const QString& frage) {
            fragen << frage;
            return antwort;
        };
        m = std::make_unique<sModell>();
        m->resize(500, 700);
        // The element is shown so that frames and bars it reveals can report isVisible() as true;
        // Qt reports child widgets visible only once their window is shown.
        m->show();
    }
    void TearDown() override
    {
        // The element goes first; then the table window, which sModell hands out through a static
        // accessor and so outlives the test, is hidden so the next test sees it closed, as
        // LöschenFragtUndNichtsBeiLeer expects.
        m.reset();
        sModell::Tabellenfenster().hide();
        mMeldungen::zurücksetzen();
        mAblaufsteuerung::zurücksetzen();
        // Tests install FehlerAnzeigen lambdas that capture local lists by reference; clearing the
        // main-window hooks keeps a later call from reaching a list that no longer exists.
        mAblaufsteuerung::Hauptfenster = {};
        LeereRäume::TearDown();
    }
    // Binds the element to an item, as the workbench does after reading a configuration.
    void wählen(const QString& name)
    {
        // The bars are filled first so the object chooser lists the current objects, lights and
        // cameras; Änderung is then called to make the element react as to a user choice.
        m->LeistenBestücken();
        m->AuswahlObjekt().setWert(name);
        m->AuswahlObjekt().Änderung();
    }
    // Creates a light source and sets the brightness of the newest one, which back() reaches
    // because creation appends.
    static void licht(double helligkeit)
    {
        mObjektraum::ObjektAnlegen(QStringLiteral("Lichtquelle"));
        mObjektraum::Lichtquellen.back().Helligkeit = helligkeit;
    }
    // art picks the scene frame: 0 objects, 1 light sources, 2 cameras, matching the headings
    // checked below.
    QString wert(int art, int i) { return m->SzenenFeld(art, i).Wert(); }
    // Klick takes its caption as a modifiable QString, hence the local copy.
    void drücken(int art, const QString& c)
    {
        QString k = c;
        m->SzenenSchalter(art).Klick(k);
    }

    std::unique_ptr<sModell> m;
    QStringList fragen;
    // Preset to 2, so questions asked without a test choosing an answer let the action proceed.
    short antwort = 2;
};

// --- Selection panel --------------------------------------------------------------------------------

TEST_F(Szene, ObjektEntfernenFragtUndEntferntNurBeiJa)
{
    objekt("Auto");
    objekt("Rad");
    wählen(QStringLiteral("Rad"));
    // First answer 1: the question is asked once but both objects stay.
    antwort = 1;
    m->SchalterObjekt(QStringLiteral("L")).Klick();
    EXPECT_EQ(fragen, QStringList{QStringLiteral("Sie sind dabei, das Objekt 'Rad'") + Ende});
    EXPECT_EQ(mObjektraum::AnzahlObjekte(), 2);
    antwort = 2;
    // Answer 2 removes Rad; with it gone, nothing is bound any more and the "new" bar is offered.
    m->SchalterObjekt(QStringLiteral("L")).Klick();
    EXPECT_EQ(mObjektraum::AnzahlObjekte(), 1);
    EXPECT_FALSE(m->ObOK() || m->LiOK() || m->KaOK());
    EXPECT_TRUE(m->LeisteNeu().isVisible());
}

TEST_F(Szene, LichtquelleEntfernenRücktDieLetzteNach)
{
    objekt("Auto");
    licht(10);
    licht(20);
    struct Fall {
        const char* gewählt;
        bool gewähltDanach;
    };
    // Case one deletes the last light: nothing stays chosen. Case two deletes the first: the
    // second moves into its place, keeps brightness 20 and stays chosen as item 2, one object
    // followed by one light. mid(12, 1) picks the digit: in "*Lichtquelle2*" the star is at 0, the
    // eleven letters at 1 to 11, the digit at 12.
    for (const Fall& f : {Fall{"*Lichtquelle2*", false}, Fall{"*Lichtquelle1*", true}}) {
        // The first case leaves one light, so the loop tops up to two and resets the first one's
        // brightness before the second case.
        while (mObjektraum::AnzahlLichtquellen() < 2)
            licht(20);
        mObjektraum::Lichtquellen[0].Helligkeit = 10;
        wählen(QString::fromUtf8(f.gewählt));
        fragen.clear();
        m->SchalterObjekt(QStringLiteral("L")).Klick();
        EXPECT_EQ(fragen.value(0), QStringLiteral("Sie sind dabei, die Lichtquelle ") + QString::fromUtf8(f.gewählt).mid(12, 1) + Ende);
        EXPECT_EQ(mObjektraum::AnzahlLichtquellen(), 1);
        EXPECT_EQ(m->LiOK(), f.gewähltDanach) << f.gewählt;
        if (f.gewähltDanach) {
            EXPECT_EQ(m->BO, 2);
            EXPECT_EQ(mObjektraum::Lichtquellen[0].Helligkeit, 20.0);
        }
    }
}

TEST_F(Szene, KameraKopierenOhneFrageUndGewählt)
{
    objekt("Auto");
    mObjektraum::ObjektAnlegen(QStringLiteral("Kamera"));
    mObjektraum::Kameras[0].Zoom = 2.5;
    wählen(QStringLiteral("*Kamera1*"));
    // Copying a camera asks nothing; the copy carries Zoom 2.5 and becomes the chosen item,
    // including the chooser's text.
    m->SchalterObjekt(QStringLiteral("K")).Klick();
    EXPECT_TRUE(fragen.isEmpty());
    ASSERT_EQ(mObjektraum::AnzahlKameras(), 2);
    EXPECT_EQ(mObjektraum::Kameras[1].Zoom, 2.5);
    EXPECT_EQ(m->BOname, QStringLiteral("*Kamera2*"));
    EXPECT_TRUE(m->KaOK());
    EXPECT_EQ(m->AuswahlObjekt().Wert(), QStringLiteral("*Kamera2*"));
}

TEST_F(Szene, ModellzeileSchlägtNamenVorUndLöscht)
{
    zeile("Modell1", "Parameter", "Zeit; t; s; 1; Skalar; ; 0; 0; 0; 1; 1");
    objekt("Auto", "Modell1");
    objekt("Rad");
    // Rad has no model, so copy and delete fall through without a question and the state stays 0.
    wählen(QStringLiteral("Rad"));
    // Without a model, copying and deleting do nothing.
    m->SchalterModell(QStringLiteral("K")).Klick();
    m->SchalterModell(QStringLiteral("L")).Klick();
    EXPECT_EQ(m->Interaktionszustand, 0);
    EXPECT_TRUE(fragen.isEmpty());
    // "N" opens the short input (state 100) with the next free name, Modell2, while Modell1
    // exists.
    m->SchalterModell(QStringLiteral("N")).Klick();
    EXPECT_EQ(m->Interaktionszustand, 100);
    EXPECT_EQ(m->KurzeingabeÜberschrift, QStringLiteral("Neues Modell erzeugen"));
    EXPECT_EQ(m->KurzeingabeEingabe.Wert(), QStringLiteral("Modell2"));
    QString c = QStringLiteral("Abbrechen");
    m->KurzeingabeSchalter().Klick(c);

    wählen(QStringLiteral("Auto"));
    m->SchalterModell(QStringLiteral("K")).Klick();
    EXPECT_EQ(m->KurzeingabeÜberschrift, QStringLiteral("Modell kopieren"));
    // The copy name here is the source name with 1 appended: Modell1 gives Modell11, and M gives
    // M1 further down.
    EXPECT_EQ(m->KurzeingabeEingabe.Wert(), QStringLiteral("Modell11"));
    // Another object may not be chosen while the short input is open.
    m->AuswahlObjekt().setWert(QStringLiteral("Rad"));
    m->AuswahlObjekt().Änderung();
    EXPECT_EQ(m->BOname, QStringLiteral("Auto"));
    EXPECT_EQ(m->AuswahlObjekt().Wert(), QStringLiteral("Auto"));
    m->KurzeingabeSchalter().Klick(c);

    m->SchalterModell(QStringLiteral("L")).Klick();
    EXPECT_EQ(fragen, QStringList{QStringLiteral("Sie sind dabei, das Modell 'Modell1'") + Ende});
    EXPECT_FALSE(mModellraum::ModellVorhanden(QStringLiteral("Modell1")));
    // Deleting the model leaves the object that used it with "<Leer>" as its main model.
    EXPECT_EQ(mObjektraum::Objekt(1)->Berechnung.HauptModellName(), QStringLiteral("<Leer>"));
}

TEST_F(Szene, ModellWahlSetztDasHauptmodell)
{
    zeile("M", "Parameter", "Zeit; t; s; 1; Skalar; ; 0; 0; 0; 1; 1");
    objekt("Auto");
    wählen(QStringLiteral("Auto"));
    // Choosing a model in the model chooser writes it into the bound object's calculation and
    // brings up the upper bar.
    m->AuswahlModell().setWert(QStringLiteral("M"));
    m->AuswahlModell().Änderung();
    EXPECT_EQ(mObjektraum::Objekt(1)->Berechnung.HauptModellName(), QStringLiteral("M"));
    EXPECT_TRUE(m->LeisteOben().isVisible());
}

TEST_F(Szene, ModellKopieNahDerGrenzeWirdGanzAbgelehnt)
{
    for (int i = 0; i < 3; ++i)
        zeile("M", "Parameter", QStringLiteral("P%1; p%1; s; 1; Skalar; ; 0; 0; 0; 1; 1").arg(i));
    objekt("Auto", "M");
    // Fills the store up to two rows below the limit. M has three rows, so its copy would need one
    // more row than is left.
    while (mModellraum::AnzahlModellZeilen() < mModellraum::MaxModellZeilen - 2)
        mModellraum::ModellZeilen.push_back({QStringLiteral("F"), QStringLiteral("Parameter"), QString()});
    QStringList fehler;
    // Refusals are reported through the main window's FehlerAnzeigen hook, captured here.
    mAblaufsteuerung::Hauptfenster.FehlerAnzeigen = [&](const QString& t) { fehler << t; };
    wählen(QStringLiteral("Auto"));
    m->SchalterModell(QStringLiteral("K")).Klick();
    QString c = QStringLiteral("Übernehmen");
    m->KurzeingabeSchalter().Klick(c);
    // The copy is refused as a whole: no M1, the row count unchanged, the object still on M, and
    // the short input closed (state 0).
    EXPECT_EQ(fehler, QStringList{QStringLiteral("Das Modell 'M' passt nicht mehr in die Modelle: es wird nicht kopiert.")});
    EXPECT_FALSE(mModellraum::ModellVorhanden(QStringLiteral("M1")));
    EXPECT_EQ(mModellraum::AnzahlModellZeilen(), mModellraum::MaxModellZeilen - 2);
    EXPECT_EQ(mObjektraum::Objekt(1)->Berechnung.HauptModellName(), QStringLiteral("M"));
    EXPECT_EQ(m->Interaktionszustand, 0);
}

// --- Object frame ---------------------------------------------------------------------------------------

TEST_F(Szene, NeuesObjektErzeugen)
{
    objekt("Objekt1");
    objekt("Objekt2");
    licht(1);
    m->LeistenBestücken();
    QString c = QStringLiteral("Objekt");
    m->LeisteNeu().Klick(c);
    // "Objekt" from the new bar opens the object frame in state 31.
    EXPECT_EQ(m->Interaktionszustand, 31);
    EXPECT_TRUE(m->SzenenFrame(cModell::ObjektRahmen).isVisible());
    EXPECT_EQ(m->SzenenÜberschrift(cModell::ObjektRahmen).text(), QStringLiteral("Neues Objekt erzeugen"));
    EXPECT_EQ(m->SzenenSchalter(cModell::ObjektRahmen).SchalterListe(), QStringLiteral("Abbrechen;Erzeugen"));
    // The object frame sits below the selection panel and the upper bar; the light frame in a
    // later test sits right below the panel.
    EXPECT_EQ(m->SzenenFrame(cModell::ObjektRahmen).y(), m->AuswahlPanel().height() + m->LeisteOben().height());
    // With Objekt1 and Objekt2 present, the suggested name is Objekt3; fields 3 to 5 start at 255
    // and the choice fields at "<Leer>".
    EXPECT_EQ(wert(0, 0), QStringLiteral("Objekt3"));
    for (int i : {3, 4, 5})
        EXPECT_EQ(wert(0, i), QStringLiteral("255"));
    for (int i : {1, 2, 6, 7, 8, 9})
        EXPECT_EQ(wert(0, i), QStringLiteral("<Leer>")) << i;
    drücken(cModell::ObjektRahmen, QStringLiteral("Erzeugen"));
    ASSERT_EQ(mObjektraum::AnzahlObjekte(), 3);
    EXPECT_EQ(mObjektraum::Objekt(3)->ObjektName, QStringLiteral("Objekt3"));
    EXPECT_EQ(mObjektraum::Objekt(3)->FarbeGrün(), 255);
    EXPECT_EQ(m->BO, 3);
    EXPECT_EQ(m->Interaktionszustand, 0);
    EXPECT_FALSE(m->SzenenFrame(cModell::ObjektRahmen).isVisible());
    // Creating adds the object as number 3. Items are numbered objects first, then lights, so the
    // light moves from 3 to 4.
    EXPECT_EQ(mObjektraum::ObjektNummerErmitteln(QStringLiteral("*Lichtquelle1*")), 4);
}

TEST_F(Szene, ObjektBearbeitenListetDieGrößenDesGezeigtenModells)
{
    zeile("M", "Parameter", "Ort; s; m; 1; Vektor; ; 0; 0; 0; 1; 1");
    zeile("M", "Parameter", "Tempo; v; m/s; 1; Vektor; ; 0; 0; 0; 3; 1");
    zeile("M", "Parameter", "Winkel; p; rad; 1; Skalar; ; 0; 0; 0; 5; 1");
    zeile("N", "Parameter", "Ort; s; m; 1; Vektor; ; 0; 0; 0; 1; 1");
    cObjekt& o = objekt("Auto", "M");
    o.GrößePosition = QStringLiteral("Ort");
    o.GrößeAusdehnung = QStringLiteral("Tempo");
    o.GrößeRichtung = QStringLiteral("Tempo");
    o.GrößeDrehwinkel = QStringLiteral("Winkel");
    o.setFarbeRot(10);
    wählen(QStringLiteral("Auto"));
    // The helper object showed another model before.
    m->HilfsObjekt().Berechnung.setHauptModellName(QStringLiteral("N"));
    m->SchalterObjekt(QStringLiteral("B")).Klick();
    EXPECT_EQ(m->Interaktionszustand, 30);
    EXPECT_EQ(m->SzenenÜberschrift(0).text(), QStringLiteral("Objekteinstellungen bearbeiten"));
    // Field 6 (position) offers M's vectors Ort and Tempo; field 9 (angle) offers only the scalar
    // Winkel.
    EXPECT_EQ(m->SzenenFeld(0, 6).BegriffsListe(), QStringLiteral("<Leer>;Ort;Tempo"));
    EXPECT_EQ(m->SzenenFeld(0, 9).BegriffsListe(), QStringLiteral("<Leer>;Winkel"));
    EXPECT_EQ(wert(0, 6), QStringLiteral("Ort"));
    EXPECT_EQ(wert(0, 7), QStringLiteral("Tempo"));
    EXPECT_EQ(wert(0, 9), QStringLiteral("Winkel"));
    // Stepping the model to N keeps Ort, and shows "<Leer>" where N has no such quantity.
    m->SzenenFeld(0, 1).setWert(QStringLiteral("N"));
    m->SzenenFeld(0, 1).Änderung();
    EXPECT_EQ(wert(0, 6), QStringLiteral("Ort"));
    EXPECT_EQ(wert(0, 7), QStringLiteral("<Leer>"));
    // "Abbrechen" leaves the object as it was.
    drücken(0, QStringLiteral("Abbrechen"));
    EXPECT_EQ(o.Berechnung.HauptModellName(), QStringLiteral("M"));
    EXPECT_EQ(o.GrößeAusdehnung, QStringLiteral("Tempo"));

    struct Fall {
        const char* rot;
        short erwartet;
    };
    // The red value is rounded half to even: 12.5 gives 12 and 13.5 gives 14. The Return tick
    // applies the frame and leaves the name, model and quantities as they were.
    for (const Fall& f : {Fall{"12,5", 12}, Fall{"13,5", 14}}) {
        m->SchalterObjekt(QStringLiteral("B")).Klick();
        m->SzenenFeld(0, 3).setWert(QString::fromUtf8(f.rot));
        m->SzenenFeld(0, 3).Änderung();
        m->ReturnTimerTick(QStringLiteral("\r\n"));
        cObjekt& jetzt = *mObjektraum::Objekt(1);
        EXPECT_EQ(jetzt.FarbeRot(), f.erwartet) << f.rot;
        EXPECT_EQ(jetzt.ObjektName, QStringLiteral("Auto"));
        EXPECT_EQ(jetzt.Berechnung.HauptModellName(), QStringLiteral("M"));
        EXPECT_EQ(jetzt.GrößePosition, QStringLiteral("Ort"));
        EXPECT_EQ(jetzt.GrößeAusdehnung, QStringLiteral("Tempo"));
        EXPECT_EQ(jetzt.GrößeDrehwinkel, QStringLiteral("Winkel"));
        EXPECT_EQ(m->Interaktionszustand, 0);
    }
}

// --- Light-source and camera frames ------------------------------------------------------------------------

TEST_F(Szene, NeueLichtquelleAlsDritteErzeugt)
{
    objekt("Auto");
    licht(1);
    licht(2);
    mObjektraum::ObjektAnlegen(QStringLiteral("Kamera"));
    m->LeistenBestücken();
    QString c = QStringLiteral("Lichtquelle");
    m->LeisteNeu().Klick(c);
    // Light sources open in state 41, objects in 31.
    EXPECT_EQ(m->Interaktionszustand, 41);
    EXPECT_EQ(m->SzenenÜberschrift(1).text(), QStringLiteral("Neue Lichtquelle erzeugen"));
    EXPECT_EQ(m->SzenenFrame(cModell::LichtquelleRahmen).y(), m->AuswahlPanel().height());
    // The new light's defaults include 3,1415 in field 6; changing only field 7 to 500 still keeps
    // that angle.
    const QStringList erwartet{"0", "0", "0", "1", "0", "0", "3,1415", "0", "255", "255", "255"};
    for (int i = 0; i < erwartet.size(); ++i)
        EXPECT_EQ(wert(1, i), erwartet[i]) << i;
    m->SzenenFeld(1, 7).setWert(QStringLiteral("500"));
    m->SzenenFeld(1, 7).Änderung();
    m->ReturnTimerTick(QStringLiteral("\r\n"));
    ASSERT_EQ(mObjektraum::AnzahlLichtquellen(), 3);
    EXPECT_EQ(mObjektraum::Lichtquellen[2].Helligkeit, 500.0);
    EXPECT_EQ(mObjektraum::Lichtquellen[2].Abstrahlwinkel, 3.1415);
    EXPECT_EQ(m->BOname, QStringLiteral("*Lichtquelle3*"));
    // One object and three lights make the new light item 4, and the camera moves on to 5.
    EXPECT_EQ(m->BO, 4);
    EXPECT_EQ(mObjektraum::ObjektNummerErmitteln(QStringLiteral("*Kamera1*")), 5);
}

TEST_F(Szene, NeueKameraUndGespeicherteModi)
{
    objekt("Auto");
    m->LeistenBestücken();
    QString c = QStringLiteral("Kamera");
    m->LeisteNeu().Klick(c);
    EXPECT_EQ(m->SzenenÜberschrift(2).text(), QStringLiteral("Neue Kamera erzeugen"));
    const QStringList erwartet{"Absolute Position", "0", "0", "0", "Absolute Richtung", "1", "0", "0",
                               "<Leer>", "1", "0"};
    for (int i = 0; i < erwartet.size(); ++i)
        EXPECT_EQ(wert(2, i), erwartet[i]) << i;
    // Zoom steps by 1.25.
    m->SzenenFeld(2, 9).Vor().Klick();
    EXPECT_EQ(wert(2, 9), QStringLiteral("1,25"));
    // Escape cancels the new camera: none is created and the state returns to 0.
    m->ReturnTimerTick(QStringLiteral("{Esc}"));
    EXPECT_EQ(mObjektraum::AnzahlKameras(), 0);
    EXPECT_EQ(m->Interaktionszustand, 0);

    mObjektraum::ObjektAnlegen(QStringLiteral("Kamera"));
    KameraDaten& k = mObjektraum::Kameras[0];
    k.PositionsModus = QStringLiteral("Wie Objektposition (relativ)");
    k.RichtungsModus = QStringLiteral("Auf Objekt gerichtet");
    k.BezugsObjekt = QStringLiteral("Auto");
    k.Richtung = {5, 0, 0};
    wählen(QStringLiteral("*Kamera1*"));
    m->SchalterObjekt(QStringLiteral("B")).Klick();
    // Editing an existing camera opens state 50 and shows its stored modes and reference object.
    EXPECT_EQ(m->Interaktionszustand, 50);
    EXPECT_EQ(wert(2, 0), QStringLiteral("Wie Objektposition (relativ)"));
    EXPECT_EQ(wert(2, 4), QStringLiteral("Auf Objekt gerichtet"));
    EXPECT_EQ(wert(2, 8), QStringLiteral("Auto"));
    // The stored x direction of 5 appears as 1, so taking over writes 1 back rather than 5.
    EXPECT_EQ(wert(2, 5), QStringLiteral("1")) << "a record value is shown limited to the range";
    drücken(2, QStringLiteral("Übernehmen"));
    EXPECT_EQ(mObjektraum::Kameras[0].Richtung.x, 1.0);
    EXPECT_EQ(mObjektraum::Kameras[0].RichtungsModus, QStringLiteral("Auf Objekt gerichtet"));
}

TEST_F(Szene, TabRingeDerRahmen)
{
    m->LeistenBestücken();
    for (int art = 0; art < 3; ++art) {
        // Each scene frame's fields form a ring: the last jumps forward to the first and the first
        // back to the last. The object frame has 10 fields, the others 11.
        const int n = art == 0 ? 10 : 11;
        EXPECT_EQ(m->SzenenFeld(art, n - 1).TabZielVor, &m->SzenenFeld(art, 0)) << art;
        EXPECT_EQ(m->SzenenFeld(art, 0).TabZielZurück, &m->SzenenFeld(art, n - 1)) << art;
    }
    // In the editor fields, field 9 moves forward to 21, and 21 moves back to 20.
    EXPECT_EQ(m->EditorFeld(9).TabZielVor, &m->EditorFeld(21));
    EXPECT_EQ(m->EditorFeld(21).TabZielZurück, &m->EditorFeld(20));
    // The object chooser and the short-input field have no forward target.
    EXPECT_EQ(m->AuswahlObjekt().TabZielVor, nullptr);
    EXPECT_EQ(m->KurzeingabeFeld().TabZielVor, nullptr);
}

TEST_F(Szene, FarbschemaErreichtRahmenUndRand)
{
    // For both schemes, the frame colour becomes a number string, and the three scene frames and
    // the selection panel take the scheme's background colour.
    for (short schema : {1, 2}) {
        mDefinitionen::Farbschema = schema;
        m->FarbschemaAktualisieren();
        bool zahl = false;
        m->FarbeRahmen().toLong(&zahl);
        EXPECT_TRUE(zahl) << m->FarbeRahmen().toStdString();
        const QColor hintergrund = Bildfläche::farbe(QStringLiteral("cc-hintergrund"));
        for (int art = 0; art < 3; ++art)
            EXPECT_EQ(m->SzenenFrame(art).palette().color(QPalette::Window), hintergrund) << schema;
        EXPECT_EQ(m->AuswahlPanel().palette().color(QPalette::Window), hintergrund);
    }
}

// --- Data sets ------------------------------------------------------------------------------------------------

class Datensätze : public Szene {
protected:
    void SetUp() override
    {
        Szene::SetUp();
        // Data set Reibung with two rows. Input 18 is made a list input (type 3) over the data
        // sets and set to Reibung, as the chooser the table buttons act on.
        mTabellenRaum::TabellenZeileHinzufügen(QStringLiteral("Reibung"), QStringLiteral("Zeile"), QStringLiteral("0;1"));
        mTabellenRaum::TabellenZeileHinzufügen(QStringLiteral("Reibung"), QStringLiteral("Zeile"), QStringLiteral("1;0,5"));
        vorher = mTabellenRaum::TabellenZeilen;
        m->Eingabe(18).EingabeTyp = 3;
        m->Eingabe(18).setBegriffsListe(mTabellenRaum::ListeTabellen());
        m->Eingabe(18).setWert(QStringLiteral("Reibung"));
    }
    // Flattens the whole store to "Name|Schlüssel|Wert" strings so a test can compare it before
    // and after in one check.
    static std::vector<QString> zeilen()
    {
        std::vector<QString> z;
        for (const auto& t : mTabellenRaum::TabellenZeilen)
            z.push_back(t.Name + u'|' + t.Schlüssel + u'|' + t.Wert);
        return z;
    }
    std::vector<mTabellenRaum::TabellenZeile> vorher;
};

TEST_F(Datensätze, NeuBearbeitetUndVerworfenLässtDenStoreWieVorher)
{
    const auto alt = zeilen();
    m->SchalterTabelle(QStringLiteral("N")).Klick();
    fTabelle& f = sModell::Tabellenfenster();
    ASSERT_TRUE(f.isVisible());
    // A new data set is suggested as Tabelle1, both in the window and in the chooser.
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Kinemora - Datensatz"));
    EXPECT_EQ(f.Eingabe().Wert(), QStringLiteral("Tabelle1"));
    EXPECT_EQ(m->Eingabe(18).Wert(), QStringLiteral("Tabelle1"));
    f.setWert(2, 1, QStringLiteral("7"));
    // The chooser shows another data set meanwhile: the window still acts on its own.
    m->Eingabe(18).setWert(QStringLiteral("Reibung"));
    f.Schalter(QStringLiteral("Verwerfen"));
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(zeilen(), alt);
    EXPECT_EQ(m->Eingabe(18).Wert(), QStringLiteral("Reibung"));
    EXPECT_EQ(m->Eingabe(18).BegriffsListe(), QStringLiteral("<Leer>;Reibung"));
    // Discarding leaves the store as it was, puts the chooser back on Reibung with Tabelle1 gone
    // from its list, and starts the return timer.
    EXPECT_TRUE(m->ReturnTimer().isActive());

    // Editing and dropping leaves the data set as it was.
    m->SchalterTabelle(QStringLiteral("Ä")).Klick();
    // Window row k holds the data set's row k-1: the stored "1;0,5" appears in row 3, column 2.
    EXPECT_EQ(f.Wert(3, 2), QStringLiteral("0,5"));
    f.setWert(3, 2, QStringLiteral("9"));
    f.Schalter(QStringLiteral("Verwerfen"));
    EXPECT_EQ(zeilen(), alt);
}

TEST_F(Datensätze, NeuUndÜbernommenÖffnetGenauSoWieder)
{
    m->SchalterTabelle(QStringLiteral("N")).Klick();
    fTabelle& f = sModell::Tabellenfenster();
    // Four window rows give three stored rows, so the store then holds 2 + 3 = 5 rows, Kennlinie's
    // at indices 2 to 4.
    f.setAnzahlZeilen(4);
    f.setWert(2, 1, QStringLiteral("0"));
    f.setWert(2, 2, QStringLiteral("2,5"));
    f.setWert(3, 1, QStringLiteral("1,25"));
    f.setWert(3, 2, QStringLiteral("-3"));
    f.setWert(4, 1, QStringLiteral("100"));
    f.setWert(4, 2, QStringLiteral("0"));
    f.Eingabe().setWert(QStringLiteral("Kennlinie"));
    m->Eingabe(18).setWert(QStringLiteral("Reibung"));
    // Taking over stores the set under the window's name, Kennlinie, not under the chooser's
    // Reibung, and selects it in the chooser.
    f.Schalter(QStringLiteral("Übernehmen"));
    EXPECT_EQ(m->Eingabe(18).Wert(), QStringLiteral("Kennlinie"));
    const auto gespeichert = zeilen();
    ASSERT_EQ(gespeichert.size(), 5u);
    EXPECT_EQ(gespeichert[2], QStringLiteral("Kennlinie|Zeile|0;2,5"));
    EXPECT_EQ(gespeichert[4], QStringLiteral("Kennlinie|Zeile|100;0"));
    // The new set replaced only itself: the other data set stands as it was.
    EXPECT_EQ(gespeichert[0], QStringLiteral("Reibung|Zeile|0;1"));

    // Reopening shows exactly what was taken over, and taking it over again changes nothing.
    m->SchalterTabelle(QStringLiteral("Ä")).Klick();
    EXPECT_EQ(f.AnzahlZeilen(), 4);
    EXPECT_EQ(f.Wert(3, 1), QStringLiteral("1,25"));
    EXPECT_EQ(f.Wert(3, 2), QStringLiteral("-3"));
    f.Schalter(QStringLiteral("Übernehmen"));
    EXPECT_EQ(zeilen(), gespeichert);
}

TEST_F(Datensätze, LöschenFragtUndNichtsBeiLeer)
{
    // Answer 1 keeps the set; answer 2 removes it and leaves the chooser's list at "<Leer>".
    antwort = 1;
    m->SchalterTabelle(QStringLiteral("L")).Klick();
    EXPECT_EQ(fragen, QStringList{QStringLiteral("Sie sind dabei, den Datensatz 'Reibung'") + Ende});
    EXPECT_TRUE(mTabellenRaum::TabelleVorhanden(QStringLiteral("Reibung")));
    antwort = 2;
    m->SchalterTabelle(QStringLiteral("L")).Klick();
    EXPECT_FALSE(mTabellenRaum::TabelleVorhanden(QStringLiteral("Reibung")));
    EXPECT_EQ(m->Eingabe(18).BegriffsListe(), QStringLiteral("<Leer>"));
    fragen.clear();
    // With nothing chosen, deleting and editing neither ask nor open the window.
    m->SchalterTabelle(QStringLiteral("L")).Klick();
    m->SchalterTabelle(QStringLiteral("Ä")).Klick();
    EXPECT_TRUE(fragen.isEmpty());
    EXPECT_FALSE(sModell::Tabellenfenster().isVisible());
}

TEST_F(Szene, NeuerDatensatzGehtMitDerKonfigurationUnverändertRund)
{
    // A full round trip: open an example configuration, add a data set through its model element,
    // save, reopen and save again; both saves must give the same bytes.
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    mKonfiguration::zurücksetzen();
    fAnwendung fenster;
    fenster.resize(1200, 900);
    fenster.show();
    fenster.StandardWerteSetzen();
    // The recording file and, later, the saved configuration go into the temporary directory, so
    // the example folder is only read.
    mDefinitionen::TempDateiAufzeichnung = ordner.filePath(QStringLiteral("~rec.tmp"));
    mDefinitionen::AktuellerOrdner = QStringLiteral(KINEMORA_BEISPIELE);
    mDefinitionen::AktuelleDatei = QStringLiteral("Bremsweg.kmr");
    // "0" is the success result of opening; anything else fails the test with the error text.
    ASSERT_EQ(fenster.KonfigurationsDateiÖffnen(), QStringLiteral("0")) << fenster.FehlerErgebnis.toStdString();
    auto* e = dynamic_cast<sModell*>(fenster.Register().ElementNachName(QStringLiteral("Modell1")));
    ASSERT_NE(e, nullptr);
    e->Eingabe(18).EingabeTyp = 3;
    e->Eingabe(18).setBegriffsListe(mTabellenRaum::ListeTabellen());
    e->SchalterTabelle(QStringLiteral("N")).Klick();
    fTabelle& f = sModell::Tabellenfenster();
    f.setAnzahlZeilen(3);
    f.setWert(2, 1, QStringLiteral("0"));
    f.setWert(2, 2, QStringLiteral("0,25"));
    f.setWert(3, 1, QStringLiteral("30"));
    f.setWert(3, 2, QStringLiteral("-1,5"));
    f.Schalter(QStringLiteral("Übernehmen"));
    const auto zeilen = [] {
        QStringList z;
        for (const auto& t : mTabellenRaum::TabellenZeilen)
            z << t.Name + u'|' + t.Schlüssel + u'|' + t.Wert;
        return z;
    };
    const QStringList gespeichert = zeilen();
    EXPECT_TRUE(gespeichert.contains(QStringLiteral("Tabelle1|Zeile|30;-1,5"))) << gespeichert.join(u' ').toStdString();

    mDefinitionen::AktuellerOrdner = ordner.path();
    ASSERT_TRUE(fenster.KonfigurationsDateiSpeichern());
    const QByteArray erstes = dateiBytes(mKonfiguration::KonfigurationsPfad());
    ASSERT_EQ(fenster.KonfigurationsDateiÖffnen(), QStringLiteral("0")) << fenster.FehlerErgebnis.toStdString();
    EXPECT_EQ(zeilen(), gespeichert);
    ASSERT_TRUE(fenster.KonfigurationsDateiSpeichern());
    EXPECT_EQ(dateiBytes(mKonfiguration::KonfigurationsPfad()), erstes);
    mAblaufsteuerung::Hauptfenster = {};
    mKonfiguration::zurücksetzen();
}

} // namespace

// Names that are empty, only blanks, or contain ";" are refused for both copy and new.
TEST_F(Szene, ModellnameLeerOderMitSemikolonWirdAbgelehnt)
{
    zeile("M", "Parameter", QStringLiteral("P; p; s; 1; Skalar; ; 0; 0; 0; 1; 1"));
    objekt("Auto", "M");
    QStringList fehler;
    mAblaufsteuerung::Hauptfenster.FehlerAnzeigen = [&](const QString& t) { fehler << t; };
    wählen(QStringLiteral("Auto"));
    const auto zeilenVorher = mModellraum::AnzahlModellZeilen();
    for (const char* knopf : {"K", "N"}) {
        for (const char* name : {"", "  ", "A;B"}) {
            fehler.clear();
            m->SchalterModell(QString::fromUtf8(knopf)).Klick();
            // Both buttons must open the short input for the refusal check to mean anything.
            ASSERT_EQ(m->Interaktionszustand, 100) << knopf;
            m->KurzeingabeFeld().setWert(QString::fromUtf8(name));
            m->KurzeingabeFeld().Änderung();
            QString c = QStringLiteral("Übernehmen");
            m->KurzeingabeSchalter().Klick(c);
            // Refused: the short input stays open with the name, the object keeps its model.
            EXPECT_EQ(m->Interaktionszustand, 100) << knopf << " '" << name << "'";
            EXPECT_EQ(mObjektraum::Objekt(1)->Berechnung.HauptModellName(), QStringLiteral("M")) << knopf << name;
            EXPECT_EQ(mModellraum::AnzahlModellZeilen(), zeilenVorher) << knopf << name;
            // The semicolon name raises one message; the empty and blank names are refused without
            // one.
            EXPECT_EQ(fehler.size(), QString::fromUtf8(name).contains(u';') ? 1 : 0) << knopf << name;
            // Cancel closes the short input so the next round starts from state 0.
            c = QStringLiteral("Abbrechen");
            m->KurzeingabeSchalter().Klick(c);
        }
    }
    mAblaufsteuerung::Hauptfenster.FehlerAnzeigen = {};
}

TEST_F(Datensätze, UmbenennenAufVorhandenenNamenOderMitSemikolonWirdAbgelehnt)
{
    mTabellenRaum::TabellenZeileHinzufügen(QStringLiteral("Luft"), QStringLiteral("Zeile"), QStringLiteral("0;2"));
    const auto alt = zeilen();
    m->SchalterTabelle(QStringLiteral("Ä")).Klick();
    fTabelle& f = sModell::Tabellenfenster();
    ASSERT_TRUE(f.isVisible());
    f.setWert(3, 2, QStringLiteral("9"));
    // Renaming to the existing "Luft", or to a name with ";", is refused with a message naming it;
    // nothing is merged, and the window stays open with the edit.
    for (const char* name : {"Luft", "Rei;bung"}) {
        mMeldungen::zustand.MeldungsText.clear();
        f.Eingabe().setWert(QString::fromUtf8(name));
        f.Schalter(QStringLiteral("Übernehmen"));
        // Refused with a message: nothing merged, the window still open with the edit.
        EXPECT_EQ(zeilen(), alt) << name;
        EXPECT_TRUE(f.isVisible()) << name;
        EXPECT_EQ(f.Wert(3, 2), QStringLiteral("9")) << name;
        EXPECT_TRUE(mMeldungen::zustand.MeldungsText.contains(QString::fromUtf8(name))) << name;
    }
    // Closing and answering yes is refused the same way: the window stays.
    f.close();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(zeilen(), alt);
    // Its own name, or a free one, is taken.
    f.Eingabe().setWert(QStringLiteral("Reibung2"));
    f.Schalter(QStringLiteral("Übernehmen"));
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(mTabellenRaum::TabelleVorhanden(QStringLiteral("Reibung2")));
    EXPECT_FALSE(mTabellenRaum::TabelleVorhanden(QStringLiteral("Reibung")));
    EXPECT_TRUE(mTabellenRaum::TabelleVorhanden(QStringLiteral("Luft")));
}
