// The model editor element in the workbench: the sample's model drawn in its element.
#include "modeleditor/sModell.h"

#include "elements/sEingabe.h"
#include "elements/sLeiste.h"
#include "engine/cBerechnung.h"
#include "modeleditor/mGrafikraumModellansicht.h"
#include "run/mModellraumAktualisieren.h"
#include "scene/mObjektraum.h"
#include "tests/Dateibytes.h"
#include "tests/LeereRaeume.h"
#include "tests/workbench/BeispielImFenster.h"
#include "workbench/fAnwendung.h"
#include "run/mAblaufsteuerung.h"
#include "stores/mDefinitionen.h"
#include "workbench/mKonfiguration.h"
#include "stores/mModellraum.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QTemporaryDir>
#include <cmath>

#include <gtest/gtest.h>

using namespace Applikation;
namespace mA = Applikation::mAblaufsteuerung;

namespace {

constexpr double PxProCm = 96.0 / 2.54;

class ModellElement : public BeispielImFenster {};

} // namespace

TEST_F(ModellElement, BremswegZeigtZustandUndVentil)
{
    fAnwendung& fenster = fensterZeigen(QSize(1200, 900));
    ASSERT_TRUE(öffnen(fenster, "Bremsweg.kmr"));
    auto* m = dynamic_cast<sModell*>(fenster.Register().ElementNachName(QStringLiteral("Modell1")));
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->ObOK());
    EXPECT_EQ(m->BOname, QStringLiteral("Auto"));
    EXPECT_EQ(m->AuswahlObjekt().Wert(), QStringLiteral("Auto"));
    EXPECT_EQ(m->AuswahlModell().Wert(), QStringLiteral("Bremsweg"));
    EXPECT_TRUE(m->LeisteOben().isVisible());
    EXPECT_TRUE(m->LeisteUnten().isVisible());
    EXPECT_FALSE(m->LeisteNeu().isVisible());

    // The picture: the state boxes are black outlines, the velocity (held per object) filled
    // light yellow, and each rate's valve knob a dark blue circle at the point the drawing
    // wrote back into the engine.
    const QImage& bild = m->bild();
    ASSERT_FALSE(bild.isNull());
    const cBerechnung& e = *m->Berechnung();
    const double zg = m->Zeichengröße();
    const double ox = e.NullX(e.AktuellesTeilModell()), oy = e.NullY(e.AktuellesTeilModell());
    auto farbeNahe = [&bild](double xCm, double yCm, const QColor& farbe) {
        const int px = static_cast<int>(std::lround(xCm * PxProCm));
        const int py = static_cast<int>(std::lround(yCm * PxProCm));
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (bild.valid(px + dx, py + dy) && bild.pixelColor(px + dx, py + dy) == farbe)
                    return true;
        return false;
    };
    const QColor schwarz(0, 0, 0), hellgelb(255, 255, 128), dunkelblau(0, 0, 96), weiß(255, 255, 255);
    const short weg = e.GrößenNummer(QStringLiteral("Weg"));
    const short v = e.GrößenNummer(QStringLiteral("Geschwindigkeit"));
    const double sx = ox + zg * e.SymbolXN(weg), sy = oy + zg * e.SymbolYN(weg);
    EXPECT_TRUE(farbeNahe(sx, sy - zg / 5.0, schwarz)) << "top edge of the box";
    EXPECT_TRUE(farbeNahe(sx - zg / 3.0, sy, schwarz)) << "left edge of the box";
    EXPECT_TRUE(farbeNahe(sx, sy - zg / 10.0, weiß)) << "inside of a box held in common";
    EXPECT_TRUE(farbeNahe(ox + zg * e.SymbolXN(v), oy + zg * e.SymbolYN(v), hellgelb));
    for (short n = 1; n <= e.AnzahlÄnderungen(); ++n) {
        const double kx = ox + e.ÄnderungsSymbol2XN(n), ky = oy + e.ÄnderungsSymbol2YN(n);
        EXPECT_TRUE(farbeNahe(kx + zg / 4.0, ky, dunkelblau)) << n;
        EXPECT_TRUE(farbeNahe(kx, ky + zg / 4.0, dunkelblau)) << n;
        EXPECT_TRUE(farbeNahe(kx, ky, weiß)) << n;
    }
    // The knob of ds lies below the pipe, half way along it, moved three pipe widths back.
    const short ds = 1;
    EXPECT_EQ(e.ÄnderungsZielgrößeN(ds), weg);
    const double p1x = zg * e.ÄnderungsSymbolXN(ds), q2x = zg * e.SymbolXN(weg) - zg / 3.0;
    EXPECT_NEAR(e.ÄnderungsSymbol2XN(ds), (p1x + q2x) / 2.0 - 3.0 * zg / 10.0, 1e-9);
    EXPECT_NEAR(e.ÄnderungsSymbol2YN(ds), zg * e.SymbolYN(weg) + 4.5 * zg / 10.0, 1e-9);

    // Label mode 4 redraws with every step; the others do not.
    m->Untertitel = 2;
    const QImage vorher = bild.copy();
    mObjektraum::Objekt(1)->Berechnung.setXN(weg, 12.5);
    m->ZeitschrittAusführen();
    EXPECT_EQ(m->bild(), vorher);
    m->Untertitel = 4;
    m->ZeitschrittAusführen();
    EXPECT_NE(m->bild(), vorher);

    // The element's settings go back into the file as the sample wrote them.
    m->Untertitel = 2;
    mDefinitionen::AktuellerOrdner = ordner.path();
    ASSERT_TRUE(fenster.KonfigurationsDateiSpeichern());
    const QByteArray datei = dateiBytes(mKonfiguration::KonfigurationsPfad());
    EXPECT_TRUE(datei.contains("BezugsObjekt = Auto\r\nFarbeHintergrund = Weiß\r\nGenauigkeit = 0,3\r\n"
                               "Modellstruktur = 0\r\nUntertitel = 2\r\n"))
        << datei.toStdString();
}

TEST_F(ModellElement, AnordnungNachBearbeitungsstatusUndGewähltemElement)
{
    sModell m;
    m.resize(400, 500);
    m.show();
    // Nothing chosen: the panel one row high, the bar for a new item under it, the drawing below.
    m.LeistenBestücken();
    m.BearbeitungAktualisieren();
    EXPECT_TRUE(m.LeisteNeu().isVisible());
    EXPECT_EQ(m.LeisteNeu().SchalterListe(), QStringLiteral("Objekt;Lichtquelle;Kamera"));
    EXPECT_FALSE(m.LeisteOben().isVisible());
    EXPECT_EQ(m.LeisteNeu().y(), m.AuswahlPanel().height());
    EXPECT_EQ(m.zeichenflächeRechteck().top(), m.LeisteNeu().geometry().bottom() + 1);
    EXPECT_EQ(m.zeichenflächeRechteck().bottom(), 499);
    EXPECT_LT(m.AuswahlPanel().height(), 2 * m.AuswahlObjekt().height());
    EXPECT_EQ(m.AuswahlObjekt().width(), 240);
    EXPECT_EQ(m.AuswahlModell().width(), 280);

    // Only showing: no panel, no bars, the drawing fills the element.
    mDefinitionen::Bearbeitungsstatus = 0;
    m.BearbeitungAktualisieren();
    EXPECT_FALSE(m.AuswahlPanel().isVisible());
    EXPECT_FALSE(m.LeisteNeu().isVisible());
    EXPECT_EQ(m.zeichenflächeRechteck(), QRect(0, 0, 400, 500));

    // An object with a model: the drawing between the two bars; with assignments made by hand
    // the lower bar offers them.
    mDefinitionen::Bearbeitungsstatus = 1;
    mDefinitionen::ZuordnungenAutomatisch = 0;
    mModellraum::ModellZeileHinzufügen("M", "Parameter", "P; p; m; 1; Skalar; ; 1; 0; 0; 1; 1");
    EXPECT_TRUE(mObjektraum::ObjektAnlegen(QStringLiteral("Objekt")));
    mObjektraum::Objekt(1)->ObjektName = QStringLiteral("O");
    mObjektraum::Objekt(1)->Berechnung.setHauptModellName(QStringLiteral("M"));
    m.BezugZuordnen(QStringLiteral("O"));
    m.BearbeitungAktualisieren();
    EXPECT_TRUE(m.LeisteOben().isVisible());
    EXPECT_EQ(m.LeisteUnten().AnzahlSchalter(), 7);
    EXPECT_EQ(m.LeisteUnten().geometry().bottom(), 499);
    EXPECT_EQ(m.zeichenflächeRechteck().top(), m.LeisteOben().geometry().bottom() + 1);
    EXPECT_EQ(m.zeichenflächeRechteck().bottom() + 1, m.LeisteUnten().y());
    EXPECT_GE(m.AuswahlPanel().height(), 2 * m.AuswahlObjekt().height());
    // A circle of the parameter lies on the picture at O + Zg (1, 1), the origin at 0.
    const int px = static_cast<int>(std::lround(m.Zeichengröße() * (1 + 0.25) * PxProCm));
    const int py = static_cast<int>(std::lround(m.Zeichengröße() * PxProCm));
    bool rot = false;
    for (int d = -1; d <= 1; ++d)
        rot |= m.bild().pixelColor(px + d, py) == QColor(255, 0, 0);
    EXPECT_TRUE(rot);
}

// The element shown at 400 × 500 on object "O", whose model "M" holds the parameter P.
static void ParametermodellZeigen(sModell& m)
{
    m.resize(400, 500);
    m.show();
    mModellraum::ModellZeileHinzufügen("M", "Parameter", "P; p; m; 1; Skalar; ; 1; 0; 0; 1; 1");
    EXPECT_TRUE(mObjektraum::ObjektAnlegen(QStringLiteral("Objekt")));
    mObjektraum::Objekt(1)->ObjektName = QStringLiteral("O");
    mObjektraum::Objekt(1)->Berechnung.setHauptModellName(QStringLiteral("M"));
    mModellraum::AlleModelleNeuEinlesen(false);
    m.BezugZuordnen(QStringLiteral("O"));
    m.BearbeitungAktualisieren();
}

TEST_F(ModellElement, ParameterMitZeigerUndRahmenAnlegen)
{
    sModell m;
    ParametermodellZeigen(m);

    // "Parameter" on the lower bar, then the pointer over the surface and a left click.
    ASSERT_EQ(m.LeisteUnten().Beschriftungen().first(), QStringLiteral("Parameter"));
    m.LeisteUnten().Schalter(1).Klick();
    ASSERT_EQ(m.Interaktionszustand, 10);
    QWidget* fläche = m.childAt(m.zeichenflächeRechteck().center());
    ASSERT_NE(fläche, nullptr);
    const QPointF punkt(3 * PxProCm, 2 * PxProCm);
    QMouseEvent bewegt(QEvent::MouseMove, punkt, fläche->mapToGlobal(punkt), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
    QApplication::sendEvent(fläche, &bewegt);
    const short n = m.MarkierteNummer;
    EXPECT_NEAR(m.Berechnung()->SymbolXN(n), 3 / m.Zeichengröße(), 1e-6);
    QMouseEvent gedrückt(QEvent::MouseButtonPress, punkt, fläche->mapToGlobal(punkt), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(fläche, &gedrückt);
    ASSERT_EQ(m.Interaktionszustand, 3);
    EXPECT_TRUE(m.EditierFrame().isVisible());
    EXPECT_EQ(m.ÜberschriftFeld().text(), QStringLiteral("Parameter"));
    EXPECT_TRUE(m.EditorFeld(1).isVisible());
    EXPECT_FALSE(m.EditorFeld(8).isVisible());
    EXPECT_EQ(m.EditorFeld(1).Titel(), QStringLiteral("Bezeichnung"));

    // A name typed and committed, then "Übernehmen" on the action bar.
    m.EditorFeld(1).setWert(QStringLiteral("Masse"));
    m.EditorFeld(1).Änderung();
    ASSERT_EQ(m.Schalter().Beschriftungen().last(), QStringLiteral("Übernehmen"));
    m.Schalter().Schalter(m.Schalter().AnzahlSchalter()).Klick();
    EXPECT_EQ(m.Interaktionszustand, 0);
    EXPECT_FALSE(m.EditierFrame().isVisible());
    bool gespeichert = false;
    for (const auto& z : mModellraum::ModellZeilen)
        gespeichert |= z.Art == QStringLiteral("Parameter") && z.Inhalt.startsWith(QStringLiteral("Masse;"));
    EXPECT_TRUE(gespeichert);

    // "Einbinden" opens the short input with the key poll running; "Abbrechen" closes it.
    m.LeisteOben().Schalter(2).Klick();
    EXPECT_EQ(m.Interaktionszustand, 100);
    EXPECT_TRUE(m.KurzeingabeFrame().isVisible());
    EXPECT_TRUE(m.ReturnTimer().isActive());
    EXPECT_EQ(m.KurzeingabeFeld().Titel(), QStringLiteral("Modellname"));
    m.KurzeingabeSchalter().Schalter(1).Klick();
    EXPECT_FALSE(m.KurzeingabeFrame().isVisible());
    EXPECT_EQ(m.Interaktionszustand, 0);
}

TEST_F(ModellElement, ElementEditorZeigtDieGanzeLeiste)
{
    // The sample at the window's own size: the bar of a quantity takes more than one row there.
    fAnwendung& fenster = fensterZeigen();
    ASSERT_TRUE(öffnen(fenster, "Bremsweg.kmr"));
    auto* m = dynamic_cast<sModell*>(fenster.Register().ElementNachName(QStringLiteral("Modell1")));
    ASSERT_NE(m, nullptr);
    const short v = m->Berechnung()->GrößenNummer(QStringLiteral("Geschwindigkeit"));
    ASSERT_GT(v, 0);
    m->MarkierteArt = 1;
    m->MarkierteNummer = v;
    m->Interaktionszustand = 3;
    m->ElementEditorÖffnen(QStringLiteral("Geschwindigkeit"));
    ASSERT_TRUE(m->EditierFrame().isVisible());
    sLeiste& leiste = m->Schalter();
    ASSERT_EQ(leiste.AnzahlSchalter(), 5);
    const QRect rahmen = m->EditierFrame().rect();
    for (int k = 1; k <= leiste.AnzahlSchalter(); ++k) {
        const QWidget& knopf = leiste.Schalter(k);
        const QRect r(knopf.mapTo(&m->EditierFrame(), QPoint(0, 0)), knopf.size());
        EXPECT_TRUE(rahmen.contains(r)) << k << ": " << r.bottom() << " > " << rahmen.bottom();
        // A click on the caption's middle reaches that button.
        const QWidget* getroffen = m->EditierFrame().childAt(r.center());
        EXPECT_TRUE(getroffen == &knopf || knopf.isAncestorOf(getroffen)) << k;
    }
}

TEST_F(ModellElement, AuswahlBehältIhreSchriftWennDieProgrammschriftWechselt)
{
    mDefinitionen::SchriftGröße = 8;
    sModell m;
    m.resize(400, 500);
    m.show();
    mDefinitionen::SchriftGröße = 12;
    m.SchriftenAktualisieren();
    EXPECT_EQ(m.AuswahlObjekt().schrift().pointSize(), 8);
    EXPECT_EQ(m.AuswahlModell().schrift().pointSize(), 8);
    EXPECT_EQ(m.EditorFeld(1).schrift().pointSize(), 12);
}

TEST_F(ModellElement, ReturnImFeldÜbernimmtMitEinemDruck)
{
    sModell m;
    ParametermodellZeigen(m);
    m.MarkierteArt = 1;
    m.MarkierteNummer = 1;
    m.Interaktionszustand = 3;
    m.ReturnTimerAn = true;
    m.ElementEditorÖffnen(QStringLiteral("P"));
    ASSERT_TRUE(m.EditierFrame().isVisible());

    // The name typed in place, then one Return: the edit is committed and "Übernehmen" pressed.
    sEingabe& name = m.EditorFeld(1);
    name.Bearbeiten();
    for (const QString& t : {QStringLiteral("K"), QStringLiteral("a"), QStringLiteral("\r\n")})
        name.TasteVerarbeiten(t);
    EXPECT_FALSE(m.EditierFrame().isVisible());
    EXPECT_EQ(m.Interaktionszustand, 0);
    bool gespeichert = false;
    for (const auto& z : mModellraum::ModellZeilen)
        gespeichert |= z.Art == QStringLiteral("Parameter") && z.Inhalt.startsWith(QStringLiteral("Ka;"));
    EXPECT_TRUE(gespeichert);
}
