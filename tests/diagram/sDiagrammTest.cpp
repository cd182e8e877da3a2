// The workbench's diagram element: creation by class identifier, the selection frame that
// shows and edits the chosen series, layout, the highlight and the error shown for a refused
// scale.
#include "diagram/sDiagramm.h"

#include "diagram/mGrafikraum.h"
#include "run/mModellraumAktualisieren.h"
#include "workbench/ElementFabrik.h"
#include "elements/sEingabe.h"
#include "elements/sLeiste.h"
#include "elements/sSchalter.h"
#include "elements/sGroessenwahl.h"
#include "tests/AlsBenutzer.h"
#include "tests/Dateibytes.h"
#include "tests/LeereRaeume.h"
#include "platform/MalerZeichenflaeche.h"
#include "elements/mMeldungen.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <cmath>

using namespace Applikation;

namespace {

// The model M gets a scalar Zeit and a vector Geschwindigkeit, plus an object Auto1 of it. After
// the models are read in, the diagram is built through the factory by its class identifier, as the
// workbench builds it.
class DiagrammElement : public LeereRäume {
protected:
    void SetUp() override
    {
        LeereRäume::SetUp();
        Elementdienste::zurücksetzen();
        mMeldungen::zurücksetzen();
        zeile(QStringLiteral("M"), QStringLiteral("Parameter"), QStringLiteral("Zeit;t;s;1;Skalar;;0;0;0"));
        zeile(QStringLiteral("M"), QStringLiteral("Parameter"),
              QStringLiteral("Geschwindigkeit;v;m/s;1;Vektor;;3;4;0"));
        objekt("Auto1", "M");
        // Models are read in before the element is created, so Auto1 and its quantities are
        // available to the selection boxes.
        mModellraum::AlleModelleNeuEinlesen(false);
        std::unique_ptr<Element> e = ElementFabrik::erzeugen(QStringLiteral("Applikation.sDiagramm"));
        // The factory returns a base Element, and ownership moves into d through the cast. A
        // different type would leave d null, and the assertion stops the test.
        d.reset(dynamic_cast<sDiagramm*>(e.release()));
        ASSERT_NE(d, nullptr);
        d->resize(600, 400);
    }
    void TearDown() override
    {
        // The element is destroyed before the message and graphics state it may use is reset.
        d.reset();
        mMeldungen::zurücksetzen();
        mGrafikraum::zurücksetzen();
        LeereRäume::TearDown();
    }

    std::unique_ptr<sDiagramm> d;
};

TEST_F(DiagrammElement, VorgabenNachName)
{
    EXPECT_EQ(d->eigenschaft(QStringLiteral("RandLinks")).value().toDouble(), 0.4);
    EXPECT_EQ(d->eigenschaft(QStringLiteral("AchsenPositionY")).value().toDouble(), 0.5);
    EXPECT_EQ(d->eigenschaft(QStringLiteral("FarbeGitternetz")).value().toString(), QStringLiteral("MittelGrau"));
    EXPECT_EQ(d->eigenschaft(QStringLiteral("Titel")).value().toString(), QStringLiteral("Diagramm"));
    EXPECT_EQ(d->eigenschaft(QStringLiteral("Modus")).value().toInt(), 1);
    EXPECT_EQ(d->eigenschaft(QStringLiteral("AnzahlDatenreihen")).value().toInt(), 0);
    // The series count is read-only through the property interface, so setting it fails.
    EXPECT_FALSE(d->eigenschaftSetzen(QStringLiteral("AnzahlDatenreihen"), 3));
    EXPECT_EQ(d->Leiste().SchalterListe(),
              QStringLiteral(">x<;<x>;>y<;<y>;Einpassen;Ursprung;Proportional;Verbinden;Drucken"));
    EXPECT_EQ(d->AuswahlFarbe().Wert(), QStringLiteral("Rot"));
}

TEST_F(DiagrammElement, AuswahlZeigtDieGewählteReihe)
{
    // Series 1 plots Geschwindigkeit of Auto1 against Zeit in Blau. Wert and Betrag choose the
    // part used on each axis, as the selection checks below confirm.
    d->aufrufen(QStringLiteral("DatenreiheAusDateiErstellen"),
                {short(1), 2.0, QStringLiteral("Blau"), QStringLiteral("Auto1"), QStringLiteral("Auto1"),
                 QStringLiteral("Zeit"), QStringLiteral("Geschwindigkeit"), QStringLiteral("Wert"),
                 QStringLiteral("Betrag")});
    d->LeistenBestücken();
    EXPECT_EQ(d->AuswahlDatenreihe().Wert(), QStringLiteral("1"));
    // The x object list offers <Leer> before the model objects.
    EXPECT_EQ(d->AuswahlObjektNameX().BegriffsListe(), QStringLiteral("<Leer>;Auto1"));
    EXPECT_EQ(d->AuswahlObjektNameY().Wert(), QStringLiteral("Auto1"));
    EXPECT_EQ(d->AuswahlGrößeY().WertGröße(), QStringLiteral("Geschwindigkeit"));
    // A vector offers its magnitude, three components and two angles, while the scalar Zeit offers
    // only Wert.
    EXPECT_EQ(d->AuswahlTeilY().BegriffsListe(), QStringLiteral("Betrag;x;y;z;Richtungswinkel;Höhenwinkel"));
    EXPECT_EQ(d->AuswahlTeilX().BegriffsListe(), QStringLiteral("Wert"));
    EXPECT_EQ(d->AuswahlFarbe().Wert(), QStringLiteral("Blau"));
    // The title is built as "y quantity (part) gegen x quantity", and the x label takes the symbol
    // t of Zeit.
    EXPECT_EQ(d->Titel(), QStringLiteral("Geschwindigkeit (Betrag) gegen Zeit"));
    EXPECT_EQ(d->BezeichnungX(), QStringLiteral("t"));

    // The user picks the component x for y: the series takes it and the title follows.
    d->AuswahlTeilY().setWert(QStringLiteral("x"));
    // setWert followed by Änderung stands for the user's choice; the series and the title follow
    // it.
    d->AuswahlTeilY().Änderung();
    EXPECT_EQ(d->Reihe(1)->Daten.TeilY, QStringLiteral("x"));
    EXPECT_EQ(d->Titel(), QStringLiteral("Geschwindigkeit (x) gegen Zeit"));
    d->AuswahlFarbe().setWert(QStringLiteral("Grün"));
    d->AuswahlFarbe().Änderung();
    EXPECT_EQ(d->FarbePunkte(1), QStringLiteral("Grün"));
}

TEST_F(DiagrammElement, NeuUndLöschenMitRückfrage)
{
    d->SchalterNeu().Klick();
    d->SchalterNeu().Klick();
    ASSERT_EQ(d->AnzahlDatenreihen(), 2);
    EXPECT_EQ(d->AuswahlDatenreihe().Wert(), QStringLiteral("2"));
    // A new series has no colour yet, shown as <Leer>.
    EXPECT_EQ(d->AuswahlFarbe().Wert(), QStringLiteral("<Leer>"));

    QStringList fragen;
    // 1 answers the question no, so the series stays.
    short antwort = 1;
    mMeldungen::zustand.Antwortgeber = [&](const QString& f) {
        fragen.append(f);
        return antwort;
    };
    d->SchalterLöschen().Klick();
    EXPECT_EQ(d->AnzahlDatenreihen(), 2);
    EXPECT_EQ(fragen, QStringList{QStringLiteral(
                          "Sie sind dabei, die aktuelle Datenreihe 2 aus diesem Diagramm zu entfernen. "
                          "Sind Sie ganz sicher?")});
    antwort = 2;
    d->SchalterLöschen().Klick();
    // Two deletes answered yes remove both series, so three questions are asked in all.
    d->SchalterLöschen().Klick();
    EXPECT_EQ(d->AnzahlDatenreihen(), 0);
    EXPECT_EQ(d->Titel(), QStringLiteral("Reihe 0: <Nicht vorhanden>"));
    d->SchalterLöschen().Klick(); // no series: no question
    EXPECT_EQ(fragen.size(), 3);
}

TEST_F(DiagrammElement, OhneBearbeitungNurDieZeichenfläche)
{
    d->BearbeitungAktualisieren();
    // With editing on, the drawing area starts below the bar and is shorter than the 400 px
    // widget.
    EXPECT_EQ(d->diagrammflächeRechteck().top(), d->Leiste().height());
    EXPECT_LT(d->diagrammflächeRechteck().height(), 400);
    // Bearbeitungsstatus 0 turns editing off, so the area fills the whole 600 × 400 widget and the
    // picture has the same size.
    mDefinitionen::Bearbeitungsstatus = 0;
    d->BearbeitungAktualisieren();
    EXPECT_EQ(d->diagrammflächeRechteck(), QRect(0, 0, 600, 400));
    EXPECT_EQ(d->bild().size(), QSize(600, 400));
}

TEST_F(DiagrammElement, HervorhebungZeigtDieKopieMitDemKreis)
{
    mDefinitionen::Bearbeitungsstatus = 0;
    d->BearbeitungAktualisieren();
    // The highlight is drawn over a copy of the picture. The grabbed widget shows black at its
    // centre, while the stored picture does not.
    d->HervorhebungSetzen(2, 2, QStringLiteral("Rot"), 0.3);
    const double pxProCm = 96.0 / 2.54;
    const QPoint mitte(static_cast<int>(std::lround(d->FlächenX(2) * pxProCm)),
                       static_cast<int>(std::lround(d->FlächenY(2) * pxProCm)));
    EXPECT_EQ(d->grab().toImage().pixelColor(mitte), QColor(Qt::black));
    EXPECT_NE(d->bild().pixelColor(mitte), QColor(Qt::black)) << "the picture itself stays";
    d->HervorhebungLöschen();
    EXPECT_NE(d->grab().toImage().pixelColor(mitte), QColor(Qt::black));
}

TEST_F(DiagrammElement, MausInDatenwertenUndLeiste)
{
    mDefinitionen::Bearbeitungsstatus = 0;
    d->show();
    QList<QPointF> gedrückt;
    d->MausGedrückt.verbinden([&gedrückt](double x, double y) { gedrückt.append({x, y}); });
    const double pxProCm = 96.0 / 2.54;
    // The data point (3, -0.25) in pixels. childAt finds the child under it, and the press sent
    // there must come back in data values.
    const QPointF stelle(d->FlächenX(3) * pxProCm, d->FlächenY(-0.25) * pxProCm);
    QWidget* box = d->childAt(stelle.toPoint());
    ASSERT_NE(box, nullptr);
    QMouseEvent druck(QEvent::MouseButtonPress, stelle, box->mapToGlobal(stelle), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(box, &druck);
    ASSERT_EQ(gedrückt.size(), 1);
    EXPECT_NEAR(gedrückt[0].x(), 3.0, 1e-9);
    EXPECT_NEAR(gedrückt[0].y(), -0.25, 1e-9);

    d->SchalterNeu().Klick();
    QStringList gemeldet;
    d->SchalterGedrückt.verbinden([&gemeldet](const QString& b) { gemeldet.append(b); });
    for (const char* b : {"Verbinden", "Neu", "Wiederherstellen"}) {
        QString begriff = QString::fromUtf8(b);
        d->Leiste().Klick(begriff);
    }
    // Neu is handled by the element and not reported, while Verbinden and Wiederherstellen are
    // passed on. Verbinden(1) stays 0 because the click only reports.
    EXPECT_EQ(gemeldet, (QStringList{"Verbinden", "Wiederherstellen"}));
    EXPECT_EQ(d->Verbinden(1), 0);
}

TEST_F(DiagrammElement, AbgelehnterMaßstabWirdGemeldet)
{
    // A scale of 0 is mended to 1 without a word; a negative one is refused and reported.
    d->setMaßstabY(-1);
    // The refused value leaves the scale at 1.0 and a message naming the value and the property.
    EXPECT_EQ(d->MaßstabY(), 1.0);
    EXPECT_TRUE(mMeldungen::zustand.MeldungsText.startsWith(
        QStringLiteral("Der Wert -1 für MaßstabY wird nicht übernommen")));
}

TEST_F(DiagrammElement, GedrucktesDiagrammZeigtDieKurve)
{
    // A straight line of points from (0, 0) to (6, 3) in red, in point-file mode.
    d->setModus(0);
    d->DatenreiheHinzufügen();
    d->setFarbePunkte(1, QStringLiteral("Rot"));
    d->setPunktDicke(1, 2);
    // 13 points from (0, 0) to (6, 3) in steps of 0.5 and 0.25, so every point has y = x / 2.
    for (int k = 0; k <= 12; ++k)
        d->PunktSetzen(1, 0.5 * k, 0.25 * k, 1);
    // The full size of the diagram in centimetres, margins included.
    const double w = d->Breite() + d->RandLinks() + d->RandRechts();
    const double h = d->Höhe() + d->RandOben() + d->RandUnten();
    ASSERT_TRUE(d->DruckQuerformat());

    // The page as an image: the same drawing as on the printer's page.
    QImage seite(1123, 794, QImage::Format_RGB32);
    seite.setDotsPerMeterX(static_cast<int>(std::lround(96.0 / 0.0254)));
    seite.setDotsPerMeterY(static_cast<int>(std::lround(96.0 / 0.0254)));
    seite.fill(Qt::white);
    {
        Plattform::MalerZeichenfläche fläche(seite);
        ASSERT_TRUE(d->Drucken(fläche));
    }
    // The page is relatively taller than the diagram: the width fills it, centred in height.
    ASSERT_GT(794.0 / 1123.0, h / w);
    // The width fills the page, so faktor is pixels per centimetre. The page is 794 / faktor cm
    // high, which is more than h, so oben is negative and shifts the drawing down by half the
    // spare height.
    const double faktor = 1123.0 / w;
    const double oben = (h - 794.0 / faktor) / 2.0;
    const QColor rot = Elementdienste::farbe(QStringLiteral("Rot"));
    // Looks for exactly the red colour within 3 pixels each way of the page position of a data
    // point.
    auto rotNahe = [&](double x, double y) {
        const int px = static_cast<int>(std::lround(d->FlächenX(x) * faktor));
        const int py = static_cast<int>(std::lround((d->FlächenY(y) - oben) * faktor));
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy)
                if (seite.valid(px + dx, py + dy) && seite.pixelColor(px + dx, py + dy) == rot)
                    return true;
        return false;
    };
    for (double x : {0.25, 1.0, 2.75, 4.0, 5.5})
        EXPECT_TRUE(rotNahe(x, x / 2)) << x;
    // (2, 3) and (5, 0.5) lie off the line y = x / 2, so no red may appear there.
    EXPECT_FALSE(rotNahe(2.0, 3.0));
    EXPECT_FALSE(rotNahe(5.0, 0.5));
    // After printing, the element's current surface and the pixel factor are back to their screen
    // values.
    EXPECT_EQ(d->AktuelleFläche(), d->Diagrammfläche());
    EXPECT_EQ(mGrafikraum::PixelFaktor(), 96.0 / 2.54);

    // Printed where there is no printer: a PDF file with one page.
    QTemporaryDir ordner;
    QPrinter drucker;
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(ordner.filePath(QStringLiteral("Diagramm.pdf")));
    ASSERT_TRUE(d->DruckenAuf(drucker));
    EXPECT_EQ(drucker.pageLayout().orientation(), QPageLayout::Landscape);
    QFile pdf(ordner.filePath(QStringLiteral("Diagramm.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray inhalt = pdf.readAll();
    EXPECT_TRUE(inhalt.startsWith("%PDF"));
    // Every page object has "/Type /Page", and the page tree's "/Type /Pages" also matches that
    // search, so the difference counts the pages.
    EXPECT_EQ(inhalt.count("/Type /Page") - inhalt.count("/Type /Pages"), 1) << inhalt.left(2000).toStdString();
}

// Printed into a PDF file on a disk that fills up: the old file keeps its bytes, no temporary
// file stays, and the message names the file and the reason.
TEST_F(DiagrammElement, VolleDiskLässtAltePdfStehen)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Diagramm.pdf"));
    bytesSchreiben(pfad, "alt");
    // The lambda runs with a 1000-byte file size limit. Its text joins the result of DruckenAuf
    // with the message text, so both can be checked after the run.
    const TestHilfe::BenutzerLauf lauf = TestHilfe::mitDateigrenze(1000, [&] {
        QPrinter drucker;
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pfad);
        return QString::number(d->DruckenAuf(drucker)) + mMeldungen::zustand.MeldungsText;
    });
    ASSERT_TRUE(lauf.ausgang == TestHilfe::Ausgang::Gelaufen) << lauf.befund.toStdString();
    // A leading 0 means printing reported failure.
    EXPECT_TRUE(lauf.text.startsWith(u'0')) << lauf.text.toStdString();
    EXPECT_TRUE(lauf.text.contains(QDir::toNativeSeparators(pfad)));
    EXPECT_TRUE(lauf.text.contains(QStringLiteral("Die Datei würde größer, als das System erlaubt.")));
    EXPECT_EQ(dateiBytes(pfad), QByteArray("alt"));
    // Only the old file is left in the folder, with no temporary file beside it.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("Diagramm.pdf")});
}

} // namespace
