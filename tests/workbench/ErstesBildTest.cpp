// The first picture of a configuration named on the command line: the start sequence and the
// menu's "Datei öffnen" must show every element alike (the needle, the arrows, the flow values,
// the outputs), drawn from the model's values.
#include "run/mAblaufsteuerung.h"
#include "stores/mDefinitionen.h"
#include "tests/LeereRaeume.h"
#include "workbench/fAnwendung.h"
#include "workbench/mKonfiguration.h"
#include "workbench/mStart.h"

#include <QDir>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>

using namespace Applikation;

namespace {

// What one element shows: where it is, whether it is shown, its settings by name and its
// picture.
struct Bild {
    bool angezeigt = false;
    QRect lage;
    std::map<QString, QString> werte;
    QImage pixel;
};

class StartBild : public ::testing::Test {
protected:
    void SetUp() override { aufräumen(); }
    void TearDown() override { aufräumen(); }

    static void aufräumen()
    {
        mStart::zurücksetzen();
        mAblaufsteuerung::AufzeichnungsDateiLöschen();
        mAblaufsteuerung::zurücksetzen();
        mKonfiguration::zurücksetzen();
        räumeLeeren();
        mDefinitionen::zurücksetzen();
    }

    static QString pfad(const char* datei) { return QDir(QStringLiteral(KINEMORA_BEISPIELE)).filePath(QString::fromUtf8(datei)); }

    // Every element of the main window as it is now, by name.
    static std::map<QString, Bild> bilder()
    {
        std::map<QString, Bild> ergebnis;
        for (const ElementEintrag& e : mStart::Hauptfenster().Register().Einträge()) {
            Bild b;
            b.angezeigt = e.Angezeigt;
            if (Element* el = e.Steuerelement.get()) {
                for (const QString& name : el->eigenschaftsNamen())
                    b.werte[name] = el->eigenschaft(name).value_or(QVariant()).toString();
                if (QWidget* w = el->steuerelement()) {
                    b.lage = w->geometry();
                    b.pixel = w->grab().toImage();
                }
            }
            ergebnis[e.Name] = b;
        }
        return ergebnis;
    }

    // The error window's texts go to a list instead of a window.
    QStringList fehler;
    void fehlerSammeln() { mStart::Hauptfenster().FehlerZeigen = [this](const QString& t) { fehler << t; }; }
};

class ErstesBild : public StartBild, public ::testing::WithParamInterface<const char*> {};

} // namespace

TEST_P(ErstesBild, StartMitDateiZeigtDasselbeWieDateiÖffnen)
{
    fehlerSammeln();
    mStart::ProgrammStarten(pfad(GetParam()));
    ASSERT_TRUE(mStart::Hauptfenster().isVisible());
    ASSERT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
    const std::map<QString, Bild> start = bilder();
    ASSERT_FALSE(start.empty());
    aufräumen();

    // The same file through the menu of a window that is already on screen.
    fehlerSammeln();
    mStart::ProgrammStarten(QString());
    const QString datei = pfad(GetParam());
    mStart::Hauptfenster().DateiWählen = [datei](bool) { return datei; };
    mStart::Hauptfenster().DateiÖffnen();
    ASSERT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
    const std::map<QString, Bild> menü = bilder();

    ASSERT_EQ(start.size(), menü.size());
    for (const auto& [name, s] : start) {
        const auto m = menü.find(name);
        ASSERT_NE(m, menü.end()) << name.toStdString();
        EXPECT_EQ(s.angezeigt, m->second.angezeigt) << name.toStdString();
        EXPECT_EQ(s.lage, m->second.lage) << name.toStdString();
        for (const auto& [eigenschaft, wert] : s.werte)
            EXPECT_EQ(wert.toStdString(), m->second.werte.at(eigenschaft).toStdString())
                << name.toStdString() << '.' << eigenschaft.toStdString();
        EXPECT_TRUE(s.pixel == m->second.pixel) << name.toStdString() << " is drawn differently";
    }
}

INSTANTIATE_TEST_SUITE_P(Beispiele, ErstesBild,
                         ::testing::Values("Bremsweg.kmr", "Lenken.kmr", "Wasserkocher.kmr", "Wurf.kmr"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             return std::string(i.param).substr(0, std::string(i.param).find('.'));
                         });

// The sample's speedometer shows the car's 20 m/s as 72 km/h from the first picture on.
TEST_F(StartBild, BremswegsTachoZeigtZweiundsiebzig)
{
    mStart::ProgrammStarten(pfad("Bremsweg.kmr"));
    Element* tacho = mStart::Hauptfenster().Register().ElementNachName(QStringLiteral("Tacho1"));
    ASSERT_NE(tacho, nullptr);
    EXPECT_NEAR(tacho->eigenschaft(QStringLiteral("Wert"))->toDouble(), 72.0, 1e-9);
}
