// The simulation view: layout of its bars, settings, frames on two surfaces, printing and the
// arrow editor.
#include "elements/sSimulation.h"

#include "ElementTestHilfen.h"
#include "elements/Elementdienste.h"
#include "engine/mBerechnung.h"
#include "platform/Eigenschaftsbeutel.h"
#include "platform/Twips.h"
#include "platform/Zahlen.h"
#include "run/mAblaufsteuerung.h"
#include "tests/AlsBenutzer.h"
#include "tests/Dateibytes.h"
#include "tests/LeereRaeume.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>

using namespace Applikation;
using S = Applikation::sSimulation;

namespace {

// SetUp clears the element services and the main-window hooks, collects shown errors in `fehler`,
// and points the temporary recording file into the test folder. TearDown undoes this before the
// base tears down.
class Simulation : public LeereRäume {
protected:
    void SetUp() override
    {
        LeereRäume::SetUp();
        Elementdienste::zurücksetzen();
        mAblaufsteuerung::Hauptfenster = {};
        mAblaufsteuerung::Hauptfenster.FehlerAnzeigen = [this](const QString& t) { fehler.append(t); };
        mDefinitionen::TempDateiAufzeichnung = ordner.filePath(QStringLiteral("~rec.tmp"));
    }
    void TearDown() override
    {
        mAblaufsteuerung::Hauptfenster = {};
        mAblaufsteuerung::zurücksetzen();
        Elementdienste::zurücksetzen();
        LeereRäume::TearDown();
    }
    // Turns pixel geometry back into twips so layouts can be compared in the units they are given
    // in; because whole pixels round, 1000 twips come back as 1005.
    static QRect twips(const QWidget& w)
    {
        const QRect g = w.geometry();
        return {Plattform::twipsAusPixel(g.x()), Plattform::twipsAusPixel(g.y()),
                Plattform::twipsAusPixel(g.width()), Plattform::twipsAusPixel(g.height())};
    }
    // Arrows made by the editor's "N" and chosen by number, as the user does it.
    static void nummerWählen(S& s, int n)
    {
        // Setting the value alone runs no handler; Änderung() runs the change handling as a user
        // edit would.
        s.feld(S::AuswahlVektorNummer).setWert(QString::number(n));
        s.feld(S::AuswahlVektorNummer).Änderung();
    }
    static void eingeben(S& s, S::Feld f, const QString& wert)
    {
        s.feld(f).setWert(wert);
        s.feld(f).Änderung();
    }

    // Temporary folder for files written by the tests, and the error texts collected by the
    // FehlerAnzeigen hook.
    QTemporaryDir ordner;
    QStringList fehler;
};

TEST_F(Simulation, LeistenTeilenDieBreite)
{
    S s;
    ElementTest::zeigen(s);
    s.resize(Plattform::pixelAusTwips(7000), Plattform::pixelAusTwips(6000));
    // The bar height h is the minimum height of the "New" button; the upper bar splits 7000 twips
    // into 3000 for the camera, 3000 for zoom and the rest for printing.
    const double h = s.knopf(S::SchalterNeu).minimaleHöhe();
    EXPECT_EQ(twips(s.feld(S::AuswahlKamera)), QRect(0, 0, 3000, Plattform::twipsAusPixel(Plattform::pixelAusTwips(h))));
    EXPECT_EQ(twips(s.feld(S::AuswahlZoom)).left(), 3000);
    EXPECT_EQ(twips(s.feld(S::AuswahlZoom)).width(), 3000);
    EXPECT_EQ(twips(s.knopf(S::SchalterDrucken)).left(), 6000);
    EXPECT_EQ(twips(s.knopf(S::SchalterDrucken)).width(), 1005); // 1000 twips, whole pixels
    // The picture lies between the bars.
    EXPECT_EQ(s.Zeichenfläche(1).y(), Plattform::pixelAusTwips(h));
    EXPECT_EQ(s.Zeichenfläche(2).geometry(), s.Zeichenfläche(1).geometry());
    // The lower panel starts two bar heights above the bottom, so it spans two bar heights.
    EXPECT_EQ(s.AuswahlPanel(1).y(), Plattform::pixelAusTwips(6000 - 2 * h));
    // Each arrow row fills the bar.
    const QRect z = s.feld(S::AuswahlVektorZ).geometry();
    EXPECT_NEAR(z.x() + z.width(), s.AuswahlPanel(1).width(), 1);

    // Lower than three bar heights: no picture.
    s.resize(Plattform::pixelAusTwips(7000), Plattform::pixelAusTwips(2.5 * h));
    EXPECT_EQ(s.Zeichenfläche(1).height(), 0);

    // Without edit mode no bars; the picture fills the element.
    mDefinitionen::Bearbeitungsstatus = 0;
    s.BearbeitungAktualisieren();
    EXPECT_TRUE(s.AuswahlPanel(1).isHidden());
    EXPECT_TRUE(s.AuswahlPanel(2).isHidden());
    EXPECT_EQ(s.Zeichenfläche(1).geometry(), QRect(QPoint(0, 0), s.size()));
}

TEST_F(Simulation, FarbenUndNamenszugriff)
{
    S s;
    // Colours are kept as numbers in text: a colour name given by property is stored as its
    // number, and a scheme refresh sets the frame to the number of "cc-rahmen1".
    EXPECT_EQ(s.FarbeHintergrund(), QString::number(mBerechnung::Weiß));
    ASSERT_TRUE(s.eigenschaftSetzen(QStringLiteral("FarbeHintergrund"), QStringLiteral("hellgrau")));
    EXPECT_EQ(s.eigenschaft(QStringLiteral("FarbeHintergrund"))->toString(),
              QString::number(mBerechnung::FarbeAusText(QStringLiteral("hellgrau"))));
    s.setFarbeRahmen(QStringLiteral("schwarz"));
    s.FarbschemaAktualisieren();
    EXPECT_EQ(s.FarbeRahmen(), QString::number(mBerechnung::FarbeAusText(QStringLiteral("cc-rahmen1"))));
    EXPECT_TRUE(s.eigenschaftSetzen(QStringLiteral("AktuelleKamera"), QStringLiteral("7")));
    EXPECT_EQ(s.AktuelleKamera(), 7);
    // "Höhe" is not a settable property here, and BezugZuweisen is not offered as a method.
    EXPECT_FALSE(s.eigenschaftSetzen(QStringLiteral("Höhe"), 5.0));
    EXPECT_TRUE(s.hatMethode(QStringLiteral("Animationsschritt")));
    EXPECT_FALSE(s.hatMethode(QStringLiteral("BezugZuweisen")));
}

TEST_F(Simulation, BeutelHältDieFarben)
{
    S s;
    Plattform::Eigenschaftsbeutel leer;
    // An empty bag leaves the defaults, with the background as a number and the frame as the name
    // "cc-rahmen1".
    s.EigenschaftenLesen(leer);
    EXPECT_EQ(s.FarbeHintergrund(), QString::number(mBerechnung::Weiß));
    EXPECT_EQ(s.FarbeRahmen(), QStringLiteral("cc-rahmen1"));
    s.setFarbeHintergrund(QStringLiteral("hellgrau"));
    s.setFarbeRahmen(QStringLiteral("schwarz"));
    Plattform::Eigenschaftsbeutel beutel;
    s.EigenschaftenSchreiben(beutel);
    const QStringList zeilen = beutel.zeilen();
    // Only the two colours are written: the background as a number and the frame as the name it
    // was given, "schwarz".
    EXPECT_EQ(zeilen, QStringList({QStringLiteral("FarbeHintergrund = ")
                                       + QString::number(mBerechnung::FarbeAusText(QStringLiteral("hellgrau"))),
                                   QStringLiteral("FarbeRahmen = schwarz")}));
    S zweite;
    Plattform::Eigenschaftsbeutel gelesen;
    gelesen.ausZeilen(zeilen);
    zweite.EigenschaftenLesen(gelesen);
    EXPECT_EQ(zweite.FarbeHintergrund(), s.FarbeHintergrund());
    EXPECT_EQ(zweite.FarbeRahmen(), QStringLiteral("schwarz"));
    // The colour number holds red in its lowest byte, then green, then blue; the read-back view
    // paints its background in that colour.
    EXPECT_EQ(zweite.Bild(zweite.SichtbareFläche()).pixelColor(5, 5),
              QColor(mBerechnung::FarbeAusText(QStringLiteral("hellgrau")) & 0xFF,
                     (mBerechnung::FarbeAusText(QStringLiteral("hellgrau")) >> 8) & 0xFF,
                     (mBerechnung::FarbeAusText(QStringLiteral("hellgrau")) >> 16) & 0xFF));
}

TEST_F(Simulation, BilderWechselnDieFläche)
{
    // The view is double-buffered: one surface is shown while the other is drawn, and each time
    // step swaps them and hides the one no longer shown.
    S s; // creation flips once: surface 2 is shown, surface 1 is drawn on next
    EXPECT_EQ(s.SichtbareFläche(), 2);
    EXPECT_EQ(s.Zeichenziel(), 1);
    s.ZeitschrittAusführen();
    EXPECT_EQ(s.SichtbareFläche(), 1);
    EXPECT_EQ(s.Zeichenziel(), 2);
    EXPECT_TRUE(s.Zeichenfläche(2).isHidden());
    s.ZeitschrittAusführen();
    EXPECT_EQ(s.SichtbareFläche(), 2);
    EXPECT_TRUE(s.Zeichenfläche(1).isHidden());
    // Without a camera only the frame is drawn on the background.
    const QImage& bild = s.Bild(2);
    const QColor rahmen(mBerechnung::FarbeAusText(QStringLiteral("cc-rahmen1")) & 0xFF,
                        (mBerechnung::FarbeAusText(QStringLiteral("cc-rahmen1")) >> 8) & 0xFF,
                        (mBerechnung::FarbeAusText(QStringLiteral("cc-rahmen1")) >> 16) & 0xFF);
    EXPECT_EQ(bild.pixelColor(0, bild.height() / 2), rahmen);
    EXPECT_EQ(bild.pixelColor(bild.width() / 2, bild.height() / 2), QColor(Qt::white));
}

TEST_F(Simulation, ZoomNurFürEineVorhandeneKamera)
{
    mObjektraum::ObjektAnlegen(QStringLiteral("Kamera"));
    mObjektraum::Kameras[0].Zoom = 2;
    S s;
    // Camera 5 does not exist, so a zoom entry changes nothing; camera 1 is Kameras[0].
    s.setAktuelleKamera(5); // from a file: no camera 5
    s.feld(S::AuswahlZoom).setWert(QStringLiteral("9"));
    s.feld(S::AuswahlZoom).Änderung();
    EXPECT_EQ(mObjektraum::Kameras[0].Zoom, 2);
    s.setAktuelleKamera(1);
    s.feld(S::AuswahlZoom).Änderung();
    EXPECT_EQ(mObjektraum::Kameras[0].Zoom, 9);
    // Choosing a camera shows its zoom; the field keeps the number within the cameras.
    s.LeistenBestücken();
    EXPECT_EQ(s.feld(S::AuswahlKamera).Maximum(), 1);
    s.feld(S::AuswahlKamera).setWert(QStringLiteral("1"));
    s.feld(S::AuswahlKamera).Änderung();
    EXPECT_EQ(s.feld(S::AuswahlZoom).Wert(), QStringLiteral("9"));
}

// A view size and the print scale factor expected for it.
struct Seite {
    QSize ansicht;
    double faktor;
};

TEST_F(Simulation, DruckenAufEineSeite)
{
    // A portrait page of 4800 × 6800 pixels: landscape for a wide view, scaled by the smaller
    // ratio of the page size read before turning it.
    for (const Seite& f : {Seite{{600, 400}, 8.0}, Seite{{400, 600}, 6800.0 / 600}}) {
        S s;
        ElementTest::zeigen(s);
        mDefinitionen::Bearbeitungsstatus = 0;
        s.resize(f.ansicht);
        ASSERT_EQ(s.Zeichenfläche(1).size(), f.ansicht);
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(ordner.filePath(QStringLiteral("s.pdf")));
        // 50 inches by 6800/96 inches at 96 pixels per inch is 4800 × 6800 pixels. The wide 600 ×
        // 400 view turns the page and gets min(4800/600, 6800/400) = 8; the tall 400 × 600 view
        // gets min(4800/400, 6800/600) = 6800/600.
        drucker.setPageLayout(QPageLayout(QPageSize(QSizeF(50, 6800.0 / 96), QPageSize::Inch),
                                          QPageLayout::Portrait, QMarginsF()));
        const int ziel = s.Zeichenziel();
        ASSERT_TRUE(s.Drucken(drucker));
        EXPECT_DOUBLE_EQ(s.letzterDruckfaktor(), f.faktor);
        EXPECT_GT(QFileInfo(ordner.filePath(QStringLiteral("s.pdf"))).size(), 0);
        // After printing the factor is back at 1, the printing flag is off, and the drawing target
        // is 3 neither before nor after.
        EXPECT_EQ(s.Druckfaktor(), 1.0);
        EXPECT_FALSE(s.druckt());
        EXPECT_NE(s.Zeichenziel(), 3);
        EXPECT_NE(ziel, 3);
    }
    EXPECT_TRUE(fehler.isEmpty());
}

TEST_F(Simulation, MisslungenerDruckStelltAllesZurück)
{
    S s;
    QPrinter drucker;
    drucker.setOutputFormat(QPrinter::PdfFormat);
    // A path under folders that do not exist cannot be written, so Drucken fails, reports its
    // error once and restores the state.
    drucker.setOutputFileName(ordner.filePath(QStringLiteral("fehlt/gibt/es/nicht.pdf")));
    EXPECT_FALSE(s.Drucken(drucker));
    EXPECT_EQ(fehler, QStringList{QStringLiteral("Beim Versuch, die Simulation zu drucken, ist ein Fehler aufgetreten.")});
    EXPECT_EQ(s.Druckfaktor(), 1.0);
    EXPECT_FALSE(s.druckt());
    EXPECT_TRUE(s.Zeichenziel() == 1 || s.Zeichenziel() == 2);
}

// Without a printer the view goes into "<Bezeichnung>.pdf" in the current folder: a file of that
// name keeps its bytes and the printout takes the next free name, whole. A disk that fills up
// leaves no file and no temporary file, and the file and the reason are reported.
TEST_F(Simulation, OhneDruckerNeuePdfDateiUndVolleDisk)
{
    S s;
    ElementTest::zeigen(s);
    s.resize(600, 400);
    s.Bezeichnung = QStringLiteral("Sim");
    mDefinitionen::AktuellerOrdner = ordner.path();
    const QString alt = ordner.filePath(QStringLiteral("Sim.pdf"));
    bytesSchreiben(alt, "alt");
    s.DruckenOhneDialog();
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
    EXPECT_EQ(dateiBytes(alt), QByteArray("alt"));
    const QByteArray neu = dateiBytes(ordner.filePath(QStringLiteral("Sim (2).pdf")));
    EXPECT_TRUE(neu.startsWith("%PDF"));
    EXPECT_TRUE(neu.trimmed().endsWith("%%EOF"));

    // Runs the second printout inside TestHilfe::mitDateigrenze with 1000 and returns the
    // collected errors as its text.
    const TestHilfe::BenutzerLauf lauf = TestHilfe::mitDateigrenze(1000, [&] {
        s.Bezeichnung = QStringLiteral("Voll");
        s.DruckenOhneDialog();
        return fehler.join(u'\n');
    });
    ASSERT_TRUE(lauf.ausgang == TestHilfe::Ausgang::Gelaufen) << lauf.befund.toStdString();
    EXPECT_TRUE(lauf.text.contains(QDir::toNativeSeparators(ordner.filePath(QStringLiteral("Voll.pdf")))))
        << lauf.text.toStdString();
    EXPECT_TRUE(lauf.text.contains(QStringLiteral("Die Datei würde größer, als das System erlaubt.")));
    // The pattern also matches hidden and system files, so no leftover temporary file of "Voll"
    // can escape the check.
    EXPECT_EQ(QDir(ordner.path()).entryList({QStringLiteral("*Voll*")}, QDir::Files | QDir::Hidden | QDir::System),
              QStringList());
    // AktuellerOrdner is global and points into a folder that is deleted after the test.
    mDefinitionen::AktuellerOrdner.clear();
}

// --- Arrow editor -----------------------------------------------------------------------------

class Pfeile : public Simulation {
protected:
    void SetUp() override
    {
        Simulation::SetUp();
        // Model M has two vector quantities, Position and Geschwindigkeit (3;0;0), and a scalar;
        // model "Leer" has only a scalar. "Auto" uses M and "Stein" uses "Leer".
        zeile("M", "Parameter", "Position;p;m;1;Vektor;;0;0;0");
        zeile("M", "Parameter", "Geschwindigkeit;v;m/s;1;Vektor;;3;0;0");
        zeile("M", "Parameter", "Masse;m;kg;1;Skalar;;1");
        zeile("Leer", "Parameter", "Masse;m;kg;1;Skalar;;1");
        objekt("Auto", "M");
        objekt("Stein", "Leer");
        // The drawing "Vektor" gives the polygon that arrow bodies are built from.
        mZeichnungsraum::ZeichnungsZeileHinzufügen(QStringLiteral("Vektor"), QStringLiteral("Polygon"),
                                                   QStringLiteral("0;0;0;1;0;0;0;1;0"));
        s = std::make_unique<S>();
        s->Bezeichnung = QStringLiteral("Simulation1");
        // Questions are recorded and answered with `antwort`; 2 confirms a deletion, while the
        // tests show that 1 and 0 decline.
        s->FrageStellen = [this](const QString& frage) {
            fragen.append(frage);
            return antwort;
        };
        s->LeistenBestücken();
    }
    void TearDown() override
    {
        s.reset();
        Simulation::TearDown();
    }
    // Arrow n as its saved line; the using line below brings back the base zeile overloads, which
    // this one would otherwise hide.
    static QString zeile(int n) { return mVektorraum::VektorZeile(n); }
    using LeereRäume::zeile;

    std::unique_ptr<S> s;
    QStringList fragen;
    int antwort = 2;
};

TEST_F(Pfeile, OhnePfeilIstAllesGesperrt)
{
    EXPECT_EQ(s->feld(S::AuswahlVektorNummer).Minimum(), 0);
    EXPECT_EQ(s->feld(S::AuswahlVektorNummer).Maximum(), 0);
    EXPECT_EQ(s->feld(S::AuswahlVektorObjektName).Wert(), QStringLiteral("<Leer>"));
    EXPECT_EQ(s->feld(S::AuswahlVektorGröße).Wert(), QStringLiteral("<Leer>"));
    for (S::Feld f : {S::AuswahlVektorBreite, S::AuswahlVektorRot, S::AuswahlVektorZ})
        EXPECT_EQ(s->feld(f).Wert(), QStringLiteral("0")) << f;
    s->knopf(S::SchalterLöschen).Klick();
    // Even with no arrows, deleting asks first, about arrow 0, and nothing is removed.
    EXPECT_EQ(fragen, QStringList{QStringLiteral("Sie sind dabei, den Vektorpfeil 0 aus dieser Simulation zu entfernen. Sind Sie ganz sicher?")});
    EXPECT_EQ(mVektorraum::AnzahlVektoren(), 0);
}

TEST_F(Pfeile, NeuerPfeilWirdBearbeitetUndGehtGenauRund)
{
    for (int i = 0; i < 3; ++i)
        s->knopf(S::SchalterNeu).Klick();
    ASSERT_EQ(mVektorraum::AnzahlVektoren(), 3);
    // The newest arrow is selected: after three clicks, number 3.
    EXPECT_EQ(s->feld(S::AuswahlVektorNummer).Wert(), QStringLiteral("3"));
    // Shown at once: the object field shows its first choice for the empty name and writes it
    // back.
    EXPECT_EQ(zeile(3), QStringLiteral("<Leer>;;1;1;0;0;0;255;255;255"));
    EXPECT_EQ(mVektorraum::Vektor(3)->Bezeichnung, QStringLiteral("Simulation1"));

    // Choosing the object offers its vector quantities; a model without any offers none.
    eingeben(*s, S::AuswahlVektorObjektName, QStringLiteral("Stein"));
    // A model without vector quantities offers only "<Leer>"; Auto's model offers its two vector
    // quantities.
    EXPECT_EQ(s->feld(S::AuswahlVektorGröße).BegriffsListe(), QStringLiteral("<Leer>;"));
    eingeben(*s, S::AuswahlVektorObjektName, QStringLiteral("Auto"));
    EXPECT_EQ(s->feld(S::AuswahlVektorGröße).BegriffsListe(), QStringLiteral("<Leer>;Geschwindigkeit;Position"));
    eingeben(*s, S::AuswahlVektorGröße, QStringLiteral("Geschwindigkeit"));
    // Geschwindigkeit is the second parameter line of M, so it is quantity 2 of object 1.
    EXPECT_EQ(mVektorraum::Vektor(3)->GrößenNummer, 2);
    EXPECT_EQ(mVektorraum::Vektor(3)->ObjektNummer, 1);
    eingeben(*s, S::AuswahlVektorLänge, QStringLiteral("0,5"));
    eingeben(*s, S::AuswahlVektorZ, QStringLiteral("1"));
    eingeben(*s, S::AuswahlVektorGrün, QStringLiteral("0"));
    eingeben(*s, S::AuswahlVektorBlau, QStringLiteral("0"));
    const QString erwartet = QStringLiteral("Auto;Geschwindigkeit;1;0,5;0;0;1;255;0;0");
    EXPECT_EQ(zeile(3), erwartet);

    // The line read back gives the same arrow and the same line.
    const QStringList t = erwartet.split(u';');
    // CDbl reads the saved text with its decimal comma, e.g. "0,5" as 0.5.
    auto z = [&t](int i) { return Plattform::CDbl(t[i]); };
    mVektorraum::ErzeugeVektor(QStringLiteral("Simulation1"), t[0], t[1], z(2), z(3), z(4), z(5), z(6), z(7), z(8), z(9));
    EXPECT_EQ(zeile(4), erwartet);

    // The arrow's body follows the quantity once the still picture is recomputed.
    const Körper& körper = mZeichnungsraum::KörperNr(mVektorraum::Vektor(3)->KörperNummer);
    // The body size follows velocity times length: 3 × 0.5 = 1.5.
    EXPECT_DOUBLE_EQ(körper.Sollgröße.x, 1.5);
}

// A colour change rebuilds the arrow's body, so its surface takes red 100; a width change does
// not, so a Rot of 7 set directly is not shown.
TEST_F(Pfeile, FarbeBautDieSzeneNeuBreiteNicht)
{
    s->knopf(S::SchalterNeu).Klick();
    s->knopf(S::SchalterNeu).Klick();
    const auto farbe = [](int pfeil) {
        const Körper& k = mZeichnungsraum::KörperNr(mVektorraum::Vektor(pfeil)->KörperNummer);
        return mZeichnungsraum::FlächeNr(k.ErsteFläche).FarbeRot;
    };
    nummerWählen(*s, 2);
    eingeben(*s, S::AuswahlVektorRot, QStringLiteral("100"));
    EXPECT_EQ(farbe(2), 100);
    mVektorraum::Vektor(2)->Rot = 7; // only a rebuild would show this
    eingeben(*s, S::AuswahlVektorBreite, QStringLiteral("3"));
    EXPECT_EQ(mVektorraum::Vektor(2)->Breite, 3);
    EXPECT_EQ(farbe(2), 100);
}

TEST_F(Pfeile, LöschenRücktNachUndFragtErst)
{
    for (int i = 0; i < 3; ++i) {
        s->knopf(S::SchalterNeu).Klick();
        eingeben(*s, S::AuswahlVektorBreite, QString::number(i + 1));
    }
    // Answers 1 and 0 both decline, so all three arrows remain.
    for (int nein : {1, 0}) {
        antwort = nein;
        s->knopf(S::SchalterLöschen).Klick();
        EXPECT_EQ(mVektorraum::AnzahlVektoren(), 3);
    }
    antwort = 2;
    nummerWählen(*s, 1);
    s->knopf(S::SchalterLöschen).Klick();
    ASSERT_EQ(mVektorraum::AnzahlVektoren(), 2);
    // Deleting arrow 1 moves the others down: the old arrow 2, width 2, becomes arrow 1 and is
    // shown in the fields.
    EXPECT_EQ(mVektorraum::Vektor(1)->Breite, 2);
    EXPECT_EQ(s->feld(S::AuswahlVektorBreite).Wert(), QStringLiteral("2"));
    nummerWählen(*s, 2);
    s->knopf(S::SchalterLöschen).Klick();
    // Deleting the last arrow of two lowers the maximum to 1 and selects arrow 1.
    EXPECT_EQ(s->feld(S::AuswahlVektorNummer).Maximum(), 1);
    EXPECT_EQ(s->feld(S::AuswahlVektorNummer).Wert(), QStringLiteral("1"));
}

TEST_F(Pfeile, TabRing)
{
    s->TabZieleAktualisieren();
    // Forward from Z wraps round to the object name, and backward from it returns to Z; Größe
    // leads to Breite; the number field is a ring of its own, so it leads to itself; camera and
    // zoom lead to each other.
    EXPECT_EQ(s->feld(S::AuswahlVektorZ).TabZielVor.data(), &s->feld(S::AuswahlVektorObjektName));
    EXPECT_EQ(s->feld(S::AuswahlVektorObjektName).TabZielZurück.data(), &s->feld(S::AuswahlVektorZ));
    EXPECT_EQ(s->feld(S::AuswahlVektorGröße).TabZielVor.data(), &s->feld(S::AuswahlVektorBreite));
    EXPECT_EQ(s->feld(S::AuswahlVektorNummer).TabZielVor.data(), &s->feld(S::AuswahlVektorNummer));
    EXPECT_EQ(s->feld(S::AuswahlKamera).TabZielVor.data(), &s->feld(S::AuswahlZoom));
    EXPECT_EQ(s->feld(S::AuswahlZoom).TabZielZurück.data(), &s->feld(S::AuswahlKamera));
}

} // namespace
