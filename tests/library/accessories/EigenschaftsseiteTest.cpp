#include "library/accessories/Eigenschaftsseite.h"
#include "tests/library/accessories/Testkomponente.h"

#include "platform/Zahlen.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

using Quindel::Eigenschaftsseite;

TEST(Eigenschaftsseite, JedeSeiteZeichnetSichOrangeInIhrerGroesse)
{
    for (const Quindel::Seiten::Seite& s : Quindel::Seiten::alle()) {
        auto seite = Eigenschaftsseite::erzeugen(QString::fromUtf8(s.name));
        ASSERT_TRUE(seite) << s.name;
        EXPECT_EQ(seite->size(), QSize(s.breite / 15, s.höhe / 15)) << s.name;
        const QImage bild = seite->grab().toImage();
        if (!qEnvironmentVariableIsEmpty("KINEMORA_BILDER"))
            bild.save(QDir(qEnvironmentVariable("KINEMORA_BILDER")).filePath(QString::fromUtf8(s.name) + ".png"));
        EXPECT_EQ(bild.pixelColor(8, bild.height() / 2), QColor(255, 187, 0)) << s.name;
        EXPECT_EQ(bild.pixelColor(1, 1), QColor(255, 0, 0)) << s.name;
        // Every control is placed inside the page.
        for (const Quindel::Seiten::Zeile& z : s.zeilen) {
            QWidget* w = seite->steuer(z.steuer.feld, z.steuer.index);
            ASSERT_NE(w, nullptr) << s.name << z.steuer.feld << z.steuer.index;
            EXPECT_TRUE(seite->rect().contains(w->geometry())) << s.name << " " << z.steuer.feld << z.steuer.index;
        }
    }
    EXPECT_FALSE(Eigenschaftsseite::erzeugen("pUnbekannt"));

    // Page n of a component, filled from the first selected control.
    Testkomponente k({"FarbSchema"});
    k.werte["FarbSchema"] = 2;
    auto erste = Eigenschaftsseite::erzeugen("Getriebe", 1, {&k});
    ASSERT_TRUE(erste);
    EXPECT_EQ(erste->Caption(), QStringLiteral("Allgemein"));
    EXPECT_TRUE(static_cast<QRadioButton*>(erste->steuer("RadioAll", 2))->isChecked());
    EXPECT_EQ(Eigenschaftsseite::erzeugen("Getriebe", 8, {&k})->Caption(), QStringLiteral("Getriebe"));
    EXPECT_FALSE(Eigenschaftsseite::erzeugen("Getriebe", 9, {&k}));
    EXPECT_FALSE(Eigenschaftsseite::erzeugen("Getriebe", 0, {&k}));
}

TEST(Eigenschaftsseite, KlickUndEingabeGehenDurchDieMechanik)
{
    Plattform::setProgrammLocale(QLocale(QLocale::German, QLocale::Germany));
    Testkomponente k({"AktualisierungAussetzen", "DiagrammAnzeigen", "DiagrammAnzeigenReal"});
    k.werte["DiagrammAnzeigen"] = 0;
    auto seite = Eigenschaftsseite::erzeugen("pDiagramm2");
    int meldungen = 0;
    seite->GeändertMeldung().verbinden([&] { ++meldungen; });
    seite->SelectionChanged({&k});
    auto* erstes = static_cast<QCheckBox*>(seite->steuer("HakenDia", 7));
    auto* zweites = static_cast<QCheckBox*>(seite->steuer("HakenDia", 0));
    EXPECT_EQ(erstes->text(), QStringLiteral("Erstes"));
    EXPECT_FALSE(seite->steuer("HakenDia", 8)->isEnabled());
    zweites->click();
    EXPECT_TRUE(erstes->isChecked());
    EXPECT_TRUE(seite->steuer("HakenDia", 8)->isEnabled());
    EXPECT_TRUE(seite->Changed());
    EXPECT_EQ(meldungen, 1);
    seite->ApplyChanges();
    EXPECT_EQ(k.werte["DiagrammAnzeigen"].toInt(), 2);

    auto extra = Eigenschaftsseite::erzeugen("pExtra3");
    Testkomponente a({"AktualisierungAussetzen", "ReaktionsModus1", "ReaktionsVorgabe1"});
    a.werte["ReaktionsModus1"] = 1;
    a.werte["ReaktionsVorgabe1"] = 1.0;
    extra->SelectionChanged({&a});
    auto* zeit = static_cast<QLineEdit*>(extra->steuer("EingabeSpe", 4));
    EXPECT_TRUE(zeit->isEnabled());
    zeit->setText(QStringLiteral("0,7"));
    emit zeit->textEdited(zeit->text());
    static_cast<QRadioButton*>(extra->steuer("RadioSpe", 6))->click();
    EXPECT_FALSE(zeit->isEnabled());
    EXPECT_EQ(zeit->text(), QStringLiteral("0,7"));
    EXPECT_FALSE(static_cast<QRadioButton*>(extra->steuer("RadioSpe", 5))->isChecked());
    extra->ApplyChanges();
    EXPECT_EQ(a.werte["ReaktionsVorgabe1"].toString(), QStringLiteral("0,7"));
    EXPECT_EQ(a.werte["ReaktionsModus1"].toInt(), 2);
}
