// Every component on its sample folder and bag at its own opening size, as quindel-host opens it:
// each input and each button of the component draws its whole caption.
#include "elements/sEingabe.h"
#include "elements/sSchalter.h"
#include "library/components/Beutel.h"
#include "library/components/Bibliotheksbausatz.h"
#include "library/components/Komponente.h"
#include "library/components/Komponentenfabrik.h"
#include "library/engine/mBerechnung.h"
#include "platform/AufzeichnendeZeichenflaeche.h"
#include "platform/Eigenschaftsbeutel.h"
#include "platform/Twips.h"
#include "tests/Fallnamen.h"
#include "tests/elements/Beschriftungspruefung.h"

#include <QDir>
#include <QFontMetricsF>
#include <QWidget>
#include <gtest/gtest.h>

using namespace Quindel;

namespace {

// Fall is one test case. name becomes the test's suffix through the generator lambda at the foot
// of the file. komponente is the class name the factory is asked for. beutel is the property file
// inside the sample folder. name and beutel stay ASCII even where komponente has umlauts, as in
// Stoßdämpfer.
struct Fall {
    const char* name;
    const char* komponente;
    const char* beutel;
};
using Fallnamen::PrintTo;

// Whether a button draws its caption whole, within its width.
::testing::AssertionResult zeichnetGanz(const Applikation::sSchalter& s)
{
    // The drawing is recorded on a surface of the button's own size. Exactly one text call must
    // come out of it.
    Plattform::AufzeichnendeZeichenfläche f(QSizeF(s.size()));
    s.zeichnen(f);
    const auto texte = f.aufrufe(QStringLiteral("text"));
    if (texte.size() != 1)
        return ::testing::AssertionFailure() << texte.size() << " Texte";
    const auto& t = texte.constFirst();
    // The width is measured with the font that was recorded with the call. The text passes only if
    // it equals the caption, starts at x ≥ 0 and ends within the width, with 1e-6 slack for
    // rounding. For example, 80 pixels wide with a start at 0 passes in a button 80 wide, but a
    // start at 1 fails.
    const double breite = QFontMetricsF(t.schrift).horizontalAdvance(t.text);
    if (t.text == s.Beschriftung() && t.punkte.value(0).x() >= 0 && t.punkte.value(0).x() + breite <= s.width() + 1e-6)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << s.Beschriftung().toStdString() << "\" zeigt \""
                                         << t.text.toStdString() << "\", " << breite << " Pixel breit, in "
                                         << s.width();
}

} // namespace

class Beschriftungen : public ::testing::TestWithParam<Fall> {};

TEST_P(Beschriftungen, JedeBeschriftungGanzInDerEigenenGröße)
{
    const QString name = QString::fromUtf8(GetParam().komponente);
    // Every component is built: one the factory does not know is a fault, not a case to skip.
    ASSERT_TRUE(Komponentenfabrik::klassen().contains(name)) << name.toStdString() << " ist nicht registriert";
    const QString ordner = QDir(QStringLiteral(KINEMORA_BEISPIELE "/quindel")).absolutePath();
    // The library folder is set before the component is created and before its bag is read.
    mBerechnung::setBibliotheksordner(ordner);
    Plattform::Eigenschaftsbeutel eigenschaften;
    // laden answers an empty string on success. Any other string fails the case and is shown as
    // the message.
    ASSERT_EQ(eigenschaften.laden(ordner + u'/' + QString::fromUtf8(GetParam().beutel)), QString());
    QWidget fläche;
    Bibliotheksbausatz bausatz(&fläche);
    std::unique_ptr<Komponente> k = Komponentenfabrik::erzeugen(name, bausatz);
    ASSERT_TRUE(k);
    // The opening size is in twips. The surface gets the matching pixel size before Initialize,
    // and the component gets the twips size after ReadProperties, in the order the host uses.
    const double breite = k->tabelle().anfangsBreite, höhe = k->tabelle().anfangsHöhe;
    fläche.resize(Plattform::pixelAusTwips(breite), Plattform::pixelAusTwips(höhe));
    k->Initialize();
    Beutel beutel(eigenschaften);
    k->ReadProperties(beutel);
    k->setInnenmaß(breite, höhe);
    k->Resize();
    // A child is visible only once every ancestor is shown. Without show() every widget would be
    // skipped and the final check would fail.
    fläche.show();
    int eingaben = 0, schalter = 0;
    for (QWidget* w : fläche.findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        // Inputs with no displayed text and buttons with no caption are not checked or counted.
        if (auto* e = dynamic_cast<Applikation::sEingabe*>(w); e && !e->angezeigterText().isEmpty()) {
            ++eingaben;
            EXPECT_TRUE(ElementTest::zeigtGanz(*e)) << e->objectName().toStdString();
        } else if (auto* s = dynamic_cast<Applikation::sSchalter*>(w); s && !s->Beschriftung().isEmpty()) {
            ++schalter;
            EXPECT_TRUE(zeichnetGanz(*s)) << s->objectName().toStdString();
        }
    }
    // Fails a case that checked nothing at all, for example one where every control was hidden or
    // blank.
    EXPECT_GT(eingaben + schalter, 0);
}

INSTANTIATE_TEST_SUITE_P(Komponenten, Beschriftungen,
                         ::testing::Values(Fall{"Anhalteweg", "Anhalteweg", "Anhalteweg.txt"},
                                           Fall{"Getriebe", "Getriebe", "Getriebe.txt"},
                                           Fall{"Kurvenfahrt", "Kurvenfahrt", "Kurvenfahrt.txt"},
                                           Fall{"Punktmassen", "Punktmassen", "Punktmassen.txt"},
                                           Fall{"Stossdaempfer", "Stoßdämpfer", "Stossdaempfer.txt"}),
                         [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });
