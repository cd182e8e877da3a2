// The library's diagram control: layout of surface and bars, the picture off-screen, the error
// box and printing into a PDF file.
#include "library/modeleditor/sDiagramm.h"

#include "diagram/mGrafikraum.h"
#include "library/modeleditor/sLeiste.h"
#include "library/modeleditor/sSchalter.h"
#include "tests/Dateibytes.h"
#include "tests/library/modeleditor/Fehlerkastenpruefung.h"

#include <QFrame>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Quindel;

namespace {

constexpr double PxProCm = 96.0 / 2.54;

class BibliotheksDiagrammElement : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        d.resize(420, 320);
        d.InitProperties();
        d.setPfad(ordner.path());
    }
    void TearDown() override { Applikation::mGrafikraum::zurücksetzen(); }

    QTemporaryDir ordner;
    sDiagramm d;
};

TEST_F(BibliotheksDiagrammElement, FlächeUndLeistenVonUntenNachOben)
{
    const QRect mitBeiden = d.diagrammflächeRechteck();
    EXPECT_EQ(d.Leiste().geometry().bottom(), 319);
    EXPECT_EQ(d.AuswahlFrame().geometry().bottom() + 1, d.Leiste().y());
    EXPECT_EQ(mitBeiden.height(), d.AuswahlFrame().y());
    d.setAuswahlLeiste(0);
    EXPECT_EQ(d.diagrammflächeRechteck().height(), d.Leiste().y());
    d.setBenutzerleiste(0);
    EXPECT_EQ(d.diagrammflächeRechteck(), QRect(0, 0, 420, 320));
    // Lower than its bars: the bars stand at the difference's absolute value, never above 0.
    d.setBenutzerleiste(1);
    d.setAuswahlLeiste(1);
    d.resize(420, 20);
    EXPECT_GE(d.AuswahlFrame().y(), 0);
    EXPECT_GE(d.Leiste().y(), 0);
}

TEST_F(BibliotheksDiagrammElement, BildZeigtAchsenUndPunkte)
{
    d.setPunktDicke(1, 4.0);
    d.setFarbePunkte(1, "Blau");
    d.Punkt(1, 3.0, 2.0);
    const QImage& b = d.bild();
    // The y axis stands at 0,9 cm, the point at 3,9 cm right and two units above the x axis.
    const int achseX = static_cast<int>(0.9 * PxProCm);
    int dunkel = 0;
    for (int dx = -1; dx <= 1; ++dx)
        dunkel += qGray(b.pixel(achseX + dx, b.height() / 2)) < 100;
    EXPECT_GE(dunkel, 1);
    const QPoint p(static_cast<int>(std::lround(d.XAufFläche(3.0) * PxProCm)),
                   static_cast<int>(std::lround(d.YAufFläche(2.0) * PxProCm)));
    const QColor c = b.pixelColor(p);
    EXPECT_GT(c.blue(), 200);
    EXPECT_LT(c.red(), 80);
}

TEST_F(BibliotheksDiagrammElement, FehlerkastenBisZumDank)
{
    EXPECT_TRUE(d.FehlerKasten().isHidden());
    d.Öffnen(ordner.filePath("fehlt.dia"));
    EXPECT_FALSE(d.FehlerKasten().isHidden());
    EXPECT_EQ(d.FehlerText(), "Fehler beim Öffnen der Datei.");
    d.FehlerSchalter().Klick();
    EXPECT_TRUE(d.FehlerKasten().isHidden());
}

// A configuration name of 1,500 characters, of words or of one: the whole message can be read
// in the box, by scrolling its text area, and the button stays inside the control.
TEST_F(BibliotheksDiagrammElement, LangeMeldungGanzLesbar)
{
    d.show();
    const struct {
        const char* fall;
        QString name;
    } fälle[] = {{"Pfad", QStringLiteral("Ordner/").repeated(214) + QStringLiteral("ab")}, {"Wort", QString(1500, u'k')}};
    for (const auto& [fall, name] : fälle) {
        SCOPED_TRACE(fall);
        d.setKonfigDatei(name);
        QFrame& kasten = d.FehlerKasten();
        ASSERT_TRUE(kasten.isVisible());
        const QString text = QStringLiteral("Diagramm-Konfiguration '") + name + QStringLiteral("' konnte nicht geöffnet werden.");
        ASSERT_EQ(d.FehlerText(), text);
        EXPECT_TRUE(d.rect().contains(QRect(d.FehlerSchalter().mapTo(&d, QPoint(0, 0)), d.FehlerSchalter().size())));
        QLabel* feld = nullptr;
        for (QLabel* l : kasten.findChildren<QLabel*>())
            if (l->text() == text)
                feld = l;
        ASSERT_TRUE(feld);
        Fehlerkastenprüfung::ganzLesbar(d, kasten, *feld, text);
        d.FehlerSchalter().Klick();
    }
}

TEST_F(BibliotheksDiagrammElement, DruckInEinePdfDatei)
{
    d.Punkt(1, 1.0, 1.0);
    d.Punkt(1, 2.0, 2.0);
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = ordner.filePath("Diagramm.pdf");
    drucker.setOutputFileName(pdf);
    ASSERT_TRUE(d.DruckenAuf(drucker));
    EXPECT_TRUE(dateiBytes(pdf).startsWith("%PDF"));
    EXPECT_EQ(drucker.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_DOUBLE_EQ(d.Druckvorgang(), 0.0);
    // New points appear on the screen again.
    d.setPunktDicke(1, 4.0);
    d.setFarbePunkte(1, "Blau");
    d.Punkt(1, 4.0, 1.0);
    const QColor c = d.bild().pixelColor(static_cast<int>(std::lround(d.XAufFläche(4.0) * PxProCm)),
                                         static_cast<int>(std::lround(d.YAufFläche(1.0) * PxProCm)));
    EXPECT_GT(c.blue(), 200);
}

} // namespace
