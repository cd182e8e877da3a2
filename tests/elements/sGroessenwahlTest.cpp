// The quantity chooser of the workbench: component list from the keys, widths, the smallest
// height, events only from the user, the property bag and the lists of a scene object's model.
#include "elements/sGroessenwahl.h"

#include "elements/sEingabe.h"
#include "platform/Eigenschaftsbeutel.h"
#include "platform/Twips.h"
#include "tests/LeereRaeume.h"

#include <gtest/gtest.h>

using namespace Applikation;

namespace {

// The components offered for a quantity whose key is "Vektor".
const QString Teile = QStringLiteral("Betrag;x;y;z;Richtungswinkel;Höhenwinkel");

class Größenwahl : public LeereRäume {
protected:
    void SetUp() override
    {
        LeereRäume::SetUp();
        w = std::make_unique<sGrößenwahl>();
        // The chooser is 3000 × 300 twips. The handler records which part raised the event and the
        // component list at that moment, so tests can check that the list was updated before the
        // event.
        w->resize(Plattform::pixelAusTwips(3000), Plattform::pixelAusTwips(300));
        w->Änderung.verbinden([this](QString& wo) {
            ereignisse << wo;
            teilListeBeimEreignis = w->TeilEingabe().BegriffsListe();
        });
    }
    void TearDown() override
    {
        w.reset();
        LeereRäume::TearDown();
    }
    // Visibility relative to the chooser works without showing a window.
    bool teilSichtbar() const { return w->TeilEingabe().isVisibleTo(w.get()); }

    std::unique_ptr<sGrößenwahl> w;
    QStringList ereignisse;
    QString teilListeBeimEreignis;
};

TEST_F(Größenwahl, NeuerChooserHatDieVorgabenUndNochKeineTeile)
{
    EXPECT_EQ(w->Titel(), QStringLiteral("Größe"));
    EXPECT_EQ(w->ListeGrößen(), QStringLiteral("Geschwindigkeit;Position;Ausrichtung"));
    EXPECT_EQ(w->GrößenEingabe().BegriffsListe(), w->ListeGrößen());
    // The component list is made before the keys are split.
    EXPECT_EQ(w->TeilEingabe().BegriffsListe(), QStringLiteral("<Leer>"));
    EXPECT_TRUE(w->VektorVorhanden());
    EXPECT_EQ(w->TeilAnzeigen(), QStringLiteral("1"));
    EXPECT_TRUE(teilSichtbar());
    // Tab runs from the quantity to the component and back.
    EXPECT_EQ(w->GrößenEingabe().TabZielVor, &w->TeilEingabe());
    EXPECT_EQ(w->TeilEingabe().TabZielVor, &w->GrößenEingabe());
}

TEST_F(Größenwahl, TeileFolgenDemSchlüsselDerGewähltenGröße)
{
    w->setListeGrößen(QStringLiteral("a;b;c"));
    w->setListeSchlüssel(QStringLiteral("Vektor;Skalar"));
    struct Fall {
        const char* größe;
        QString teile;
    };
    // Keys match quantities by position: a is Vektor with six components, b is Skalar with the
    // single entry "Wert", and c has no key, so it gets "<Leer>".
    for (const Fall& f : {Fall{"a", Teile}, Fall{"b", QStringLiteral("Wert")}, Fall{"c", QStringLiteral("<Leer>")}}) {
        w->setWertGröße(QString::fromUtf8(f.größe));
        EXPECT_EQ(w->TeilEingabe().BegriffsListe(), f.teile) << f.größe;
    }
    // The index is counted from 1, so c, the third quantity, is 3.
    EXPECT_EQ(w->IndexGröße(), 3);
    EXPECT_TRUE(ereignisse.isEmpty());
}

TEST_F(Größenwahl, OhneVektorOderOhneTeilAnzeigeNimmtDieGrößeDieGanzeBreite)
{
    w->setListeSchlüssel(QStringLiteral("Skalar;Skalar"));
    EXPECT_FALSE(teilSichtbar());
    EXPECT_EQ(w->GrößenEingabe().width(), w->width());
    w->setListeSchlüssel(QStringLiteral("Skalar;Vektor"));
    EXPECT_TRUE(teilSichtbar());
    // With the component shown, the quantity takes 3/5 of the width, and the component starts
    // where it ends.
    EXPECT_EQ(w->GrößenEingabe().width(), qRound(w->width() * 3.0 / 5.0));
    EXPECT_EQ(w->TeilEingabe().x(), w->GrößenEingabe().width());
    w->setTeilAnzeigen(QStringLiteral("0"));
    EXPECT_FALSE(teilSichtbar());
    EXPECT_EQ(w->GrößenEingabe().width(), w->width());
}

TEST_F(Größenwahl, LeereSchlüssellisteVerbirgtDenTeilBehältAberDieAltenSchlüssel)
{
    w->setListeGrößen(QStringLiteral("a;b"));
    w->setListeSchlüssel(QStringLiteral("Skalar;Vektor"));
    // An empty key list hides the component but keeps the old keys, so b still counts as Vektor.
    w->setListeSchlüssel(QString());
    EXPECT_FALSE(teilSichtbar());
    w->setWertGröße(QStringLiteral("b"));
    EXPECT_EQ(w->TeilEingabe().BegriffsListe(), Teile);
}

TEST_F(Größenwahl, HöheUnter150TwipsWird150)
{
    w->show();
    w->resize(w->width(), Plattform::pixelAusTwips(100));
    EXPECT_EQ(w->height(), Plattform::pixelAusTwips(150));
}

TEST_F(Größenwahl, EreignisseNurVomBenutzerUndNachDerTeilliste)
{
    w->setListeGrößen(QStringLiteral("a;b"));
    w->setListeSchlüssel(QStringLiteral("Skalar;Vektor"));
    w->setWertGröße(QStringLiteral("a"));
    w->setWertTeil(QStringLiteral("Wert"));
    // Values set through setters raise no events.
    EXPECT_TRUE(ereignisse.isEmpty());
    // The user steps the quantity forward, then the component.
    w->GrößenEingabe().Vor().Klick();
    EXPECT_EQ(ereignisse, QStringList{QStringLiteral("Größe")});
    EXPECT_EQ(w->WertGröße(), QStringLiteral("b"));
    EXPECT_EQ(teilListeBeimEreignis, Teile);
    w->TeilEingabe().Vor().Klick();
    EXPECT_EQ(ereignisse.last(), QStringLiteral("Teil"));
    EXPECT_EQ(w->WertTeil(), QStringLiteral("x"));
}

TEST_F(Größenwahl, ErstGrößenDannSchlüsselGibtPassendeTeile)
{
    w->setListeGrößen(QStringLiteral("t;v"));
    w->setWertGröße(QStringLiteral("v"));
    // Keys set after the quantity and its value still update the component list.
    w->setListeSchlüssel(QStringLiteral("Skalar;Vektor"));
    EXPECT_EQ(w->TeilEingabe().BegriffsListe(), Teile);
}

TEST_F(Größenwahl, BeutelRundreise)
{
    w->setListeGrößen(QStringLiteral("t;v"));
    w->setListeSchlüssel(QStringLiteral("Skalar;Vektor"));
    w->setTitel(QStringLiteral("X"));
    w->setTeilAnzeigen(QStringLiteral("0"));
    Plattform::Eigenschaftsbeutel b;
    w->WriteProperties(b);
    // Values left at their defaults are not written to the property bag.
    EXPECT_FALSE(b.enthält(QStringLiteral("ListeTeile"))) << "defaults are not written";
    sGrößenwahl neu;
    neu.ReadProperties(b);
    EXPECT_EQ(neu.Titel(), QStringLiteral("X"));
    EXPECT_EQ(neu.ListeGrößen(), QStringLiteral("t;v"));
    EXPECT_EQ(neu.ListeSchlüssel(), QStringLiteral("Skalar;Vektor"));
    EXPECT_EQ(neu.TeilAnzeigen(), QStringLiteral("0"));
    EXPECT_EQ(neu.GrößenEingabe().BegriffsListe(), QStringLiteral("t;v"));
}

TEST_F(Größenwahl, LeistenBestückenListetDieGrößenDesBezugsobjektsSortiert)
{
    // Model rows for "M": name, symbol, unit, then further fields; the fifth field is the key,
    // Skalar or Vektor.
    zeile("M", "Parameter", "Zeit; t; s; 1; Skalar; ; 0; 0; 0; 1; 1");
    zeile("M", "Zustand", "Ort; s; m; 1; Vektor; ; 0; 0; 0; 3; 1");
    zeile("M", "Parameter", "Geschwindigkeit; v; m/s; 1; Vektor; ; 0; 0; 0; 5; 1");
    zeile("M", "Parameter", "Weg; w; m; 1; Skalar; ; 0; 0; 0; 7; 1");
    objekt("Auto", "M");
    w->LeistenBestücken();
    // The names are sorted, and each key moves with its quantity.
    EXPECT_EQ(w->ListeGrößen(), QStringLiteral("Geschwindigkeit;Ort;Weg;Zeit"));
    EXPECT_EQ(w->ListeSchlüssel(), QStringLiteral("Vektor;Vektor;Skalar;Skalar"));
    EXPECT_EQ(w->GrößenEingabe().BegriffsListe(), w->ListeGrößen());
    // No object of that number: the lists stay.
    w->Bezugsobjekt = 2;
    w->setListeGrößen(QStringLiteral("a"));
    w->LeistenBestücken();
    EXPECT_EQ(w->ListeGrößen(), QStringLiteral("a"));
}

} // namespace
