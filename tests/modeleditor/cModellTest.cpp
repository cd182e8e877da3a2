// The model editor element without widgets: binding, the structure diagram on a recording
// surface with the points it writes back, labels, descriptions, overlays and cards.
#include "modeleditor/cModell.h"

#include "engine/mBerechnung.h"
#include "modeleditor/mGrafikraumModellansicht.h"
#include "platform/AufzeichnendeZeichenflaeche.h"
#include "run/mModellraumAktualisieren.h"
#include "tests/modeleditor/Wegmodell.h"

#include <QMap>

#include <gtest/gtest.h>
#include <cmath>

using namespace Applikation;
using Plattform::AufzeichnendeZeichenfläche;

namespace {

constexpr double PxProCm = 96.0 / 2.54;
constexpr double Zg = 8.0 / 7.0;

QColor farbe(const char* text)
{
    const int w = mBerechnung::FarbeAusText(QString::fromUtf8(text));
    return QColor(w & 0xFF, (w >> 8) & 0xFF, (w >> 16) & 0xFF);
}

// A model with a state and its rate, a parameter, an intermediate quantity and a branch; the
// engine makes the assignments of the uses (v to w, v to a, w to a, a to the rate).
class Modelleditor : public Wegmodell {
protected:
    cBerechnung& laden(const QStringList& weitere = {})
    {
        cBerechnung& e = wegmodellLaden(weitere);
        m.setTempFläche(&f);
        m.BezugZuordnen(QStringLiteral("Auto"));
        return e;
    }

    // The calls as letters: L clear, l line, r rectangle, e ellipse, p polygon, t text.
    QString signatur() const
    {
        QString s;
        for (const auto& a : f.aufrufe()) {
            if (a.art == QStringLiteral("löschen"))
                s += u'L';
            else
                s += a.art[0];
        }
        return s;
    }
    static double cm(double px) { return px / PxProCm; }

    cModell m;
    AufzeichnendeZeichenfläche f{QSizeF(12 * PxProCm, 8 * PxProCm)};
};

TEST_F(Modelleditor, ZeichenreihenfolgeUndZurückgeschriebenePunkte)
{
    cBerechnung& e = laden();
    ASSERT_EQ(e.AnzahlFehler(), 0) << e.FehlerGesamt().toStdString();
    ASSERT_EQ(e.AnzahlZuordnungen(), 4);
    ASSERT_FALSE(e.ModellGeändert());
    m.Neuzeichnen();
    // Quantities by number (parameter, state, intermediate, branch), each with its label; the
    // rate (pipe, head, valve, knob, cloud, label "ds / dt"); the four assignments (dot and five
    // lines each); the diagram's frame; the element's frame.
    EXPECT_EQ(signatur(), QStringLiteral("LL") + "et" + "rt" + "et" + "pt" + "llllllll" + "eeeee" + "ttttt"
                              + "rlllll" + "rlllll" + "rlllll" + "rlllll" + "r" + "r");
    EXPECT_EQ(f.texte(), (QStringList{"v", "s", "w", "a", "d", "s", "/", "d", "t"}));

    // The knob of the rate: half way from the cloud to the state box's left side, three pipe
    // widths back, and 4.5 pipe widths below the pipe.
    const double kx = (Zg + 3 * Zg - Zg / 3) / 2 - 3 * Zg / 10, ky = Zg + 4.5 * Zg / 10;
    EXPECT_NEAR(e.ÄnderungsSymbol2XN(1), kx, 1e-9);
    EXPECT_NEAR(e.ÄnderungsSymbol2YN(1), ky, 1e-9);
    // v to w: a flat line from the circle's right to the circle's left; its bend half way.
    ASSERT_EQ(e.ZuordnungsStartgrößeN(1), 1);
    ASSERT_EQ(e.ZuordnungsZielgrößeN(1), 3);
    EXPECT_NEAR(e.ZuordnungMitteXN(1), 2 * Zg, 1e-9);
    EXPECT_NEAR(e.ZuordnungMitteYN(1), 3 * Zg, 1e-9);
    // a to the rate: ends beside the knob drawn in the same pass.
    ASSERT_EQ(e.ZuordnungsZielartN(4), 2);
    const Zuordnungslinie L = m.ZuordnungsEndpunkte(4);
    EXPECT_NEAR(L.StartX, 5 * Zg - Zg / 4, 1e-9);
    EXPECT_NEAR(L.ZielX, kx + Zg / 4, 1e-9);
    EXPECT_NEAR(L.ZielY, ky, 1e-9);
    EXPECT_NEAR(e.ZuordnungMitteXN(4), (5 * Zg + kx) / 2, 1e-9);
    EXPECT_NEAR(e.ZuordnungMitteYN(4), (3 * Zg + ky) / 2, 1e-9);

    // The state box is 2/3 Zg wide and 0.4 Zg high about O + Zg (3, 1).
    const auto kasten = f.aufrufe(QStringLiteral("rechteck"))[0];
    EXPECT_NEAR(cm(kasten.punkte[0].x()), 1 + 3 * Zg - Zg / 3, 1e-9);
    EXPECT_NEAR(cm(kasten.punkte[1].y()), 1 + Zg + Zg / 5, 1e-9);
}

TEST_F(Modelleditor, MarkiertesElementMitBeschreibungUndFehlertext)
{
    cBerechnung& e = laden({"Zwischengröße = Fehl; f; Formel; 2 * qq; ; ; m; 1; Skalar; 5; 1"});
    ASSERT_GT(e.AnzahlFehler(), 0);
    const short fehl = e.GrößenNummer(QStringLiteral("Fehl"));
    ASSERT_GT(e.GrößeFehlerZahl(fehl), 0);
    m.MarkierteArt = 1;
    m.MarkierteNummer = fehl;
    m.MarkierungX = 6;
    m.MarkierungY = 2;
    m.Interaktionszustand = 1;
    m.Neuzeichnen();
    // The marked circle two pixels wide; the error flash at its point; the description box below
    // the point and the error box above it.
    const auto kreise = f.aufrufe(QStringLiteral("ellipse"));
    ASSERT_EQ(kreise.size(), 3 + 5) << "three circles, then knob and cloud of the rate";
    EXPECT_EQ(kreise[0].stiftBreite, 1.0);
    EXPECT_EQ(kreise[2].stiftBreite, 2.0);
    const auto kästen = f.aufrufe(QStringLiteral("rechteck"));
    int unten = 0, oben = 0;
    for (const auto& k : kästen) {
        if (k.füllung == farbe("cc-anzeige2") && std::abs(cm(k.punkte[0].y()) - 2) < 1e-9)
            ++unten;
        if (k.füllung == farbe("cc-anzeige1") && std::abs(cm(k.punkte[1].y()) - 2) < 1e-9)
            ++oben;
    }
    EXPECT_EQ(unten, 1);
    EXPECT_EQ(oben, 1);
    EXPECT_TRUE(m.FehlertextMarkierung()->startsWith(QStringLiteral("Diese Größe ")));

    // Resting on an assignment: only the description; its error text is no value at all.
    f.leeren();
    m.MarkierteArt = 3;
    m.MarkierteNummer = 1;
    EXPECT_FALSE(m.FehlertextMarkierung().has_value());
    m.Neuzeichnen();
    int infokästen = 0;
    for (const auto& k : f.aufrufe(QStringLiteral("rechteck")))
        infokästen += k.füllung == farbe("cc-anzeige2") || k.füllung == farbe("cc-anzeige1");
    EXPECT_EQ(infokästen, 1) << "the description alone";
}

TEST_F(Modelleditor, BeschriftungenJeModus)
{
    cBerechnung& e = laden({"Zustand = Ort; r; m; 1; Vektor; ; 1; 2,5; 0,0004; 6; 1",
                            "Zwischengröße = Kennlinie; k; Tabelle; Nichts; ; Daten; ; 1; Skalar; 6; 3"});
    auto n = [&e](const char* name) { return e.GrößenNummer(QString::fromUtf8(name)); };
    e.setXN(n("Tempo"), 2.5);
    struct Fall {
        short modus;
        const char* größe; // empty: the rate
        short art;
        const char* text;
    };
    const QList<Fall> fälle{
        {1, "Tempo", 1, "Tempo"},
        {1, "", 2, "Änderung"},
        {2, "Tempo", 1, "v"},
        {2, "", 2, "ds / dt"},
        {3, "Weg", 1, "s"},
        {3, "Tempo", 1, "v"},
        {3, "Doppelt", 1, "w  =  2 * v"},
        {3, "Wahl", 1, "a  =  v  oder  w"},
        {3, "Kennlinie", 1, "k (  )  aus  Daten"},
        {3, "", 2, "ds / dt =  a"},
        {4, "Tempo", 1, "v  =  2,5 m / s"},
        {4, "Ort", 1, "r  =  { 1 | 2,5 | 0 } m"},
        {4, "Kennlinie", 1, "k  =  0 "},
        {4, "", 2, "ds / dt"},
        {1, "Tempo", 3, ""},
        {4, "Tempo", 3, ""},
        {0, "Tempo", 1, ""},
        {5, "", 2, ""},
    };
    for (const Fall& fall : fälle) {
        m.Untertitel = fall.modus;
        const short nummer = fall.art == 2 ? short(1) : n(fall.größe);
        EXPECT_EQ(m.Beschriftung(nummer, fall.art), QString::fromUtf8(fall.text))
            << fall.modus << " " << fall.größe << " " << fall.art;
    }
    // With a light source chosen every label is empty.
    mObjektraum::ObjektAnlegen(QStringLiteral("Lichtquelle"));
    m.BezugZuordnen(QStringLiteral("*Lichtquelle1*"));
    m.Untertitel = 1;
    EXPECT_EQ(m.Beschriftung(n("Tempo"), 1), QString());
}

TEST_F(Modelleditor, BeschreibungenJeElement)
{
    cBerechnung& e = laden();
    auto n = [&e](const char* name) { return e.GrößenNummer(QString::fromUtf8(name)); };
    struct Fall {
        short art;
        const char* größe;
        const char* text;
    };
    const QList<Fall> fälle{
        {1, "Weg", "ZustandsGröße:\nWeg\ns  =  0 m"},
        {1, "Tempo", "Parameter:\nTempo\nv  =  2 m / s"},
        {1, "Doppelt", "ZwischenGröße:\nDoppelt\nw  =  2 * v\nw  =  4 m / s"},
        {1, "Wahl", "Verzweigung:\nWahl\nWenn : v  >  0\ndann : a  =  v\nsonst : a  =  w"},
        {2, "", "Änderungsrate:\nÄnderung (Weg)\nds / dt =  a"},
        {3, "", "Zuordnung"},
        {0, "", ""},
    };
    for (const Fall& fall : fälle) {
        m.MarkierteArt = fall.art;
        m.MarkierteNummer = fall.art == 1 ? n(fall.größe) : short(1);
        EXPECT_EQ(m.ElementBeschreibung(), QString::fromUtf8(fall.text)) << fall.art << fall.größe;
    }
    m.BezugZuordnen(QStringLiteral("Niemand"));
    EXPECT_FALSE(m.ElementBeschreibung().has_value());
}

TEST_F(Modelleditor, GewähltesElementNachNummerUndName)
{
    for (int i = 0; i < 3; ++i)
        objekt(i == 0 ? "A" : i == 1 ? "B" : "C");
    mObjektraum::ObjektAnlegen(QStringLiteral("Lichtquelle"));
    mObjektraum::ObjektAnlegen(QStringLiteral("Lichtquelle"));
    mObjektraum::ObjektAnlegen(QStringLiteral("Kamera"));
    struct Fall {
        short bo;
        bool ob, li, ka;
    };
    for (const Fall& fall : {Fall{0, false, false, false}, Fall{3, true, false, false}, Fall{4, false, true, false},
                             Fall{5, false, true, false}, Fall{6, false, false, true}, Fall{7, false, false, false}}) {
        m.BO = fall.bo;
        EXPECT_EQ(m.ObOK(), fall.ob) << fall.bo;
        EXPECT_EQ(m.LiOK(), fall.li) << fall.bo;
        EXPECT_EQ(m.KaOK(), fall.ka) << fall.bo;
    }
    m.BezugZuordnen(QStringLiteral("*Lichtquelle2*"));
    EXPECT_EQ(m.BO, 5);
    EXPECT_EQ(m.AuswahlModellWert(), QStringLiteral("<Leer>"));
    // An unknown name keeps the name, and binds once an object bears it.
    m.BezugZuordnen(QStringLiteral("Neu"));
    EXPECT_EQ(m.BO, 0);
    EXPECT_EQ(m.BOname, QStringLiteral("Neu"));
    objekt("Neu");
    m.LeistenBestücken();
    EXPECT_EQ(m.BO, 4);
    EXPECT_EQ(m.AuswahlObjektWert(), QStringLiteral("Neu"));

    mDefinitionen::SchriftGröße = 14;
    EXPECT_EQ(m.Zeichengröße(), 2.0);
    mDefinitionen::SchriftGröße = 8;
    EXPECT_DOUBLE_EQ(m.Zeichengröße(), 8.0 / 7.0);
}

TEST_F(Modelleditor, EigenschaftsbeutelNurMitDenZweiFarben)
{
    QMap<QString, QVariant> beutel;
    m.setFarbeRahmen(QStringLiteral("Blau"));
    m.EigenschaftenSchreiben([&beutel](const QString& k, const QVariant& w, const QVariant& vorgabe) {
        if (w != vorgabe)
            beutel.insert(k, w);
    });
    EXPECT_EQ(beutel.keys(), QStringList{QStringLiteral("FarbeRahmen")});
    cModell zweites;
    zweites.EigenschaftenLesen([&beutel](const QString& k, const QVariant& vorgabe) { return beutel.value(k, vorgabe); });
    EXPECT_EQ(zweites.FarbeRahmen(), QStringLiteral("Blau"));
    EXPECT_EQ(zweites.FarbeHintergrund(), QStringLiteral("Weiß"));
    zweites.EigenschaftenVorgeben();
    EXPECT_EQ(zweites.FarbeRahmen(), QStringLiteral("cc-rahmen1"));
    // The settings the workbench reads and writes by name.
    EXPECT_TRUE(zweites.eigenschaftSetzen(QStringLiteral("Untertitel"), QVariant::fromValue(short(4))));
    EXPECT_EQ(zweites.Untertitel, 4);
    EXPECT_TRUE(zweites.eigenschaftSetzen(QStringLiteral("BaumZeigen"), QVariant::fromValue(short(-1))));
    EXPECT_TRUE(zweites.BaumZeigen);
    EXPECT_TRUE(zweites.aufrufen(QStringLiteral("BezugZuordnen"), {QStringLiteral("Auto")}).has_value());
    EXPECT_EQ(zweites.eigenschaft(QStringLiteral("BOname")), QVariant(QStringLiteral("Auto")));
}

TEST_F(Modelleditor, DoppelteSchriftgrößeDoppelteAbständeVomUrsprung)
{
    cBerechnung& e = laden();
    mDefinitionen::SchriftGröße = 7;
    m.Neuzeichnen();
    const double x7 = cm(f.aufrufe(QStringLiteral("rechteck"))[0].punkte[0].x());
    const double k7 = e.ÄnderungsSymbol2XN(1);
    f.leeren();
    mDefinitionen::SchriftGröße = 14;
    m.Neuzeichnen();
    const double x14 = cm(f.aufrufe(QStringLiteral("rechteck"))[0].punkte[0].x());
    EXPECT_NEAR(x14 - 1, 2 * (x7 - 1), 1e-9);
    EXPECT_NEAR(e.ÄnderungsSymbol2XN(1), 2 * k7, 1e-9);
}

TEST_F(Modelleditor, LichtquelleOderKameraZeichnenKeinDiagramm)
{
    laden();
    mObjektraum::ObjektAnlegen(QStringLiteral("Lichtquelle"));
    mObjektraum::Lichtquellen[0].Position = {1, 2, 3};
    m.BezugZuordnen(QStringLiteral("*Lichtquelle1*"));
    const Zuordnungslinie L = m.ZuordnungsEndpunkte(1);
    EXPECT_EQ(L.StartX + L.ZielX + L.StartY + L.ZielY, 0.0);
    EXPECT_EQ(m.FehlertextMarkierung(), QString());
    m.Neuzeichnen();
    // The card of a 12 × 8 cm surface: X = 6, s = 0.04, Y = 4 - 1.6; the text box hangs from
    // Y + 70 s.
    const QString texte = f.texte().join(QString());
    // The lines are typeset as formulas: "*" shows as the middle dot, blanks as space.
    EXPECT_TRUE(texte.startsWith(QStringLiteral("·Lichtquelle1·Positon=1\\2\\3Richtung=0\\0\\0")))
        << texte.toStdString();
    bool kastenAmAnker = false;
    for (const auto& k : f.aufrufe(QStringLiteral("rechteck")))
        kastenAmAnker |= k.füllung == farbe("cc-anzeige2") && std::abs(cm(k.punkte[0].y()) - (2.4 + 2.8)) < 1e-9;
    EXPECT_TRUE(kastenAmAnker);
    EXPECT_TRUE(f.aufrufe(QStringLiteral("polygon")).isEmpty());

    mObjektraum::ObjektAnlegen(QStringLiteral("Kamera"));
    mObjektraum::Kameras[0].PositionsModus = QStringLiteral("Absolute Position");
    m.BezugZuordnen(QStringLiteral("*Kamera1*"));
    f.leeren();
    m.Neuzeichnen();
    EXPECT_TRUE(f.texte().join(QString()).startsWith(QStringLiteral("·Kamera1·Positionsmodus=AbsolutePosition")));
}

TEST_F(Modelleditor, NichtsGewähltUndObjektOhneModell)
{
    m.setTempFläche(&f);
    m.Neuzeichnen();
    // The question mark: three grey boxes, the outline, the yellow dot; then the frame.
    const auto kästen = f.aufrufe(QStringLiteral("rechteck"));
    ASSERT_EQ(kästen.size(), 6);
    EXPECT_EQ(kästen[3].füllung, QColor(255, 255, 100));
    EXPECT_NEAR(cm(kästen[3].punkte[0].y()), 4 - 0.4 + 50 * 0.04, 1e-9);
    EXPECT_EQ(kästen[5].stift, farbe("cc-rahmen1"));
    EXPECT_NEAR(cm(kästen[5].punkte[1].x()), 12 - 0.02, 1e-9);

    objekt("Leer");
    m.BezugZuordnen(QStringLiteral("Leer"));
    f.leeren();
    m.Neuzeichnen();
    const auto kreise = f.aufrufe(QStringLiteral("ellipse"));
    ASSERT_EQ(kreise.size(), 3);
    EXPECT_NEAR(cm(kreise[0].punkte[1].x() - kreise[0].punkte[0].x()), 2 * 40 * 0.04, 1e-9);
    EXPECT_EQ(f.aufrufe(QStringLiteral("linie")).size(), 12);
}

TEST_F(Modelleditor, FehlerlisteGeschlossenOffenUndBeschnitten)
{
    cBerechnung& e = laden();
    m.Neuzeichnen();
    EXPECT_EQ(m.FehlerFeld.Oben + m.FehlerFeld.Unten + m.FehlerFeld.Links + m.FehlerFeld.Rechts, 0.0);

    mModellraum::zurücksetzen();
    mObjektraum::zurücksetzen();
    QStringList fehler;
    for (int i = 1; i <= 30; ++i)
        fehler << QStringLiteral("Zwischengröße = Fehl%1; f%1; Formel; 2 * qq%1; ; ; m; 1; Skalar; 5; 1").arg(i);
    cBerechnung& e2 = laden(fehler);
    ASSERT_GE(e2.AnzahlFehler(), 30);
    const double h = f.textHöhe(QStringLiteral("abc"));
    f.leeren();
    m.Neuzeichnen();
    EXPECT_NEAR(m.FehlerFeld.Oben, 8 - h - 0.4, 1e-9);
    EXPECT_NEAR(m.FehlerFeld.Rechts, 12 - 0.02, 1e-9);
    bool markiert = false;
    for (const auto& k : f.aufrufe(QStringLiteral("rechteck")))
        markiert |= k.füllung == farbe("cc-markiert");
    EXPECT_TRUE(markiert);
    EXPECT_TRUE(f.texte().contains(QStringLiteral("Im Modell wurden 30 Fehler entdeckt.")));

    // Open, on a drawing too low for all lines: the box reaches the top at most, and no line is
    // drawn above it; the first line ends with the summary's ":".
    m.FehlerListeOffen = true;
    m.FehlerFeldMarkiert = true;
    f.leeren();
    m.Neuzeichnen();
    EXPECT_GE(m.FehlerFeld.Oben, 0.0);
    bool angezeigt = false;
    double erstesY = 1e9;
    QString erste;
    for (const auto& t : f.aufrufe(QStringLiteral("text"))) {
        EXPECT_GE(cm(t.punkte[0].y()), m.FehlerFeld.Oben - 1e-9) << t.text.toStdString();
        if (t.schrift.underline()) {
            erste += t.text;
            erstesY = std::min(erstesY, cm(t.punkte[0].y()));
        }
        angezeigt |= t.stift == farbe("MittelRot");
    }
    EXPECT_EQ(erste, QStringLiteral("Im Modell wurden 30 Fehler entdeckt:"));
    EXPECT_TRUE(angezeigt) << "element names between > and < in red";
    for (const auto& k : f.aufrufe(QStringLiteral("rechteck")))
        if (k.füllung == farbe("cc-anzeige2")) {
            EXPECT_GE(cm(k.punkte[0].y()), -1e-9);
        }
    (void)e;
}

TEST_F(Modelleditor, OffeneFehlerlisteBrichtOhneVerlustUndStrecktMittlereZeilen)
{
    AufzeichnendeZeichenfläche hoch{QSizeF(12 * PxProCm, 40 * PxProCm)};
    QStringList fehler;
    for (int i = 1; i <= 8; ++i)
        fehler << QStringLiteral("Zwischengröße = Fehl%1; f%1; Formel; 2 * qq%1; ; ; m; 1; Skalar; 5; 1").arg(i);
    cBerechnung& e = laden(fehler);
    m.setTempFläche(&hoch);
    m.FehlerListeOffen = true;
    m.Neuzeichnen();
    // The lines by their tops, in order.
    QMap<double, QList<AufzeichnendeZeichenfläche::Aufruf>> zeilen;
    for (const auto& t : hoch.aufrufe(QStringLiteral("text")))
        if (cm(t.punkte[0].y()) > m.FehlerFeld.Oben)
            zeilen[t.punkte[0].y()].append(t);
    ASSERT_GE(zeilen.size(), 4);
    QString gedruckt;
    int k = 0;
    for (auto it = zeilen.cbegin(); it != zeilen.cend(); ++it, ++k) {
        for (const auto& t : it.value())
            gedruckt += t.text;
        const auto& letztes = it.value().last();
        const double ende = cm(letztes.punkte[0].x()) + hoch.textBreite(letztes.text);
        if (k == 0) {
            EXPECT_EQ(letztes.text, QStringLiteral(":"));
            EXPECT_NEAR(cm(it.value().first().punkte[0].x()), 0.2, 1e-9);
        } else if (k < zeilen.size() - 1) {
            EXPECT_NEAR(ende, 12 - 0.2, 0.1) << "a middle line is stretched over the width";
        } else {
            EXPECT_LT(ende, 12 - 0.4) << "the last line keeps its natural spacing";
        }
    }
    QString erwartet = e.FehlerGesamt();
    for (const QChar c : {QChar(u' '), QChar(96), QChar(180), QChar(u'<'), QChar(u'>')})
        erwartet.remove(c);
    gedruckt.remove(QLatin1Char(' '));
    EXPECT_EQ(gedruckt, erwartet);
    EXPECT_NEAR(m.FehlerFeld.Oben, 40 - zeilen.size() * hoch.textHöhe(QStringLiteral("abc")) - 0.4, 1e-9);
}

TEST_F(Modelleditor, ModellbaumMitMehrEinträgenAlsPlatzHat)
{
    QStringList teile;
    for (int i = 1; i <= 40; ++i)
        teile << QStringLiteral("Untermodell = T%1").arg(i);
    laden(teile);
    m.BaumZeigen = true;
    m.Neuzeichnen();
    ASSERT_EQ(m.BaumFelder.size(), 42u);
    // The entries that fit are listed; the others get no hit area and are not drawn.
    int gezeigt = 0;
    for (std::size_t k = 1; k < m.BaumFelder.size(); ++k) {
        const Rechteck& r = m.BaumFelder[k];
        if (r.Unten >= r.Oben) {
            ++gezeigt;
            EXPECT_LE(r.Unten, 8.0);
        } else {
            EXPECT_FALSE(r.enthält(0.1, r.Oben));
        }
    }
    EXPECT_GT(gezeigt, 5);
    EXPECT_LT(gezeigt, 41);
    for (const auto& t : f.aufrufe(QStringLiteral("text")))
        EXPECT_LT(cm(t.punkte[0].y()), 8.0) << t.text.toStdString();
    for (const auto& k : f.aufrufe(QStringLiteral("rechteck")))
        EXPECT_LE(cm(k.punkte[1].y()), 8.0 + 1e-9);
}

TEST_F(Modelleditor, ModellbaumEinEintrag)
{
    laden();
    m.BaumZeigen = true;
    m.Neuzeichnen();
    ASSERT_EQ(m.BaumFelder.size(), 2u);
    const double h = f.textHöhe(QStringLiteral("M"));
    EXPECT_NEAR(m.BaumFelder[1].Oben, 0.0, 1e-9);
    EXPECT_NEAR(m.BaumFelder[1].Unten, h, 0.02);
    EXPECT_TRUE(f.texte().contains(QStringLiteral("M")));
    // The current sub-model's name underlined; its marker filled in the frame colour.
    for (const auto& t : f.aufrufe(QStringLiteral("text")))
        if (t.text == QLatin1String("M")) {
            EXPECT_TRUE(t.schrift.underline());
        }
    mDefinitionen::Bearbeitungsstatus = 0;
    m.BaumFelder.clear();
    m.Neuzeichnen();
    EXPECT_TRUE(m.BaumFelder.empty()) << "no tree while only showing";
}

} // namespace

namespace {

class ModelleditorTeilmodelle : public Modelleditor {};

TEST_F(ModelleditorTeilmodelle, BaumVerbinderLinkmarkenUndVerweisliste)
{
    cBerechnung& e = laden({"Untermodell = V", "Untermodell = T"});
    zeile("T", "Untermodell", "U");
    zeile("T", "Referenz", "R1; r1; <Intern>; M; Weg; ; 1; 1");
    zeile("V", "Referenz", "R2; r2; <Intern>; M; Weg; ; 1; 1");
    mModellraum::AlleModelleNeuEinlesen(false);
    ASSERT_EQ(e.AnzahlModellBaumEinträge(), 4);
    ASSERT_EQ(e.ModellBaumName(3), QStringLiteral("U"));
    ASSERT_EQ(e.ModellBaumTiefe(3), 3);
    const short weg = e.GrößenNummer(QStringLiteral("Weg"));
    ASSERT_EQ(e.GrößeAnzahlExterneLinks(weg), 2);

    // The state with links into deeper sub-models gets the down triangle in its box.
    m.Neuzeichnen();
    const auto polygone = f.aufrufe(QStringLiteral("polygon"));
    ASSERT_FALSE(polygone.isEmpty());
    EXPECT_EQ(polygone[0].punkte.size(), 3);

    // The tree: four entries, each a line lower; the marker of the shown sub-model filled in the
    // frame colour, the others in the background colour.
    m.BaumZeigen = true;
    m.MarkierterBaumEintrag = QStringLiteral("U");
    f.leeren();
    m.Neuzeichnen();
    ASSERT_EQ(m.BaumFelder.size(), 5u);
    for (int k = 2; k <= 4; ++k)
        EXPECT_NEAR(m.BaumFelder[k].Oben, m.BaumFelder[k - 1].Unten, 1e-9);
    int rahmenMarken = 0, hintergrundMarken = 0;
    for (const auto& k : f.aufrufe(QStringLiteral("rechteck"))) {
        const double breite = cm(k.punkte[1].x() - k.punkte[0].x());
        if (std::abs(breite - 0.16) > 1e-6 || !k.füllung)
            continue;
        rahmenMarken += *k.füllung == farbe("cc-rahmen1");
        hintergrundMarken += *k.füllung == farbe("cc-hintergrund");
    }
    EXPECT_EQ(rahmenMarken, 1);
    EXPECT_EQ(hintergrundMarken, 3);
    for (const auto& t : f.aufrufe(QStringLiteral("text")))
        if (t.text == QLatin1String("U")) {
            EXPECT_TRUE(t.schrift.bold());
        }
    // V (depth 2) after U (depth 3) joins the line of T, the entry of its own depth above.
    const double einzug = 0.24;
    const double xV = (2 - 0.5) * einzug + 0.05;
    const double yT = m.BaumFelder[2].Oben + f.textHöhe(QStringLiteral("T")) / 2;
    bool zuT = false;
    for (const auto& l : f.aufrufe(QStringLiteral("linie")))
        zuT |= std::abs(cm(l.punkte[0].x()) - (xV - einzug)) < 1e-6 && std::abs(cm(l.punkte[1].y()) - yT) < 1e-6;
    EXPECT_TRUE(zuT);

    // The choice list of the two links, centred on the state's symbol.
    m.BaumZeigen = false;
    m.Interaktionszustand = 20;
    m.VerweisListenArt = 1;
    m.VerweisQuelle = weg;
    m.MarkierterVerweis = 2;
    f.leeren();
    m.Neuzeichnen();
    ASSERT_EQ(m.VerweisFelder.size(), 3u);
    const double x0 = 1 + 3 * Zg, y0 = 1 + Zg;
    EXPECT_NEAR((m.VerweisFelder[0].Links + m.VerweisFelder[0].Rechts) / 2, x0, 1e-9);
    EXPECT_NEAR((m.VerweisFelder[0].Oben + m.VerweisFelder[2].Unten) / 2, y0, 1e-9);
    QStringList zeilen;
    for (const auto& t : f.aufrufe(QStringLiteral("text")))
        if (t.text.startsWith(QStringLiteral("Verweise")) || t.text.contains(QStringLiteral(" > ")))
            zeilen << t.text + (t.schrift.bold() ? QStringLiteral(" (fett)") : QString());
    EXPECT_EQ(zeilen, (QStringList{"Verweise aus Weg:", "R2 > V", "R1 > T (fett)"}));
}

} // namespace
