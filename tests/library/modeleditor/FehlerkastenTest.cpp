// An error box grows with a long text, so that no line is cut, and shrinks back for a short one.
#include "library/modeleditor/Fehlerkasten.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(Fehlerkasten, LangerTextVergrößertDenKasten)
{
    QFrame kasten;
    kasten.setGeometry(0, 0, 177, 97);
    auto* rahmen = new QFrame(&kasten);
    rahmen->setGeometry(4, 20, 169, 47);
    auto* titel = new QLabel(QStringLiteral("Fehlerreport"), &kasten);
    titel->setGeometry(8, 3, 161, 16);
    auto* feld = new QLabel(&kasten);
    feld->setWordWrap(true);
    feld->setGeometry(8, 24, 161, 39);
    auto* knopf = new QPushButton(&kasten);
    knopf->setGeometry(8, 71, 161, 20);

    const QString lang = QStringLiteral("Objekt-Datei 'Punktmassen.obj' konnte nicht geschrieben werden. Im Ordner "
                                        "'/usr/share/kinemora/quindel/Punktmassen' fehlt die Berechtigung zum "
                                        "Schreiben. Kopieren Sie den Ordner der Komponente an einen Ort, an dem Sie "
                                        "schreiben dürfen.");
    Quindel::Fehlerkasten::textSetzen(kasten, *feld, lang);
    const int nötig = feld->heightForWidth(161);
    ASSERT_GT(nötig, 39);
    const int mehr = nötig - 39;
    EXPECT_EQ(feld->text(), lang);
    EXPECT_EQ(feld->geometry(), QRect(8, 24, 161, nötig));
    EXPECT_EQ(kasten.height(), 97 + mehr);
    EXPECT_EQ(rahmen->geometry(), QRect(4, 20, 169, 47 + mehr)); // spans the text's foot: grows
    EXPECT_EQ(knopf->geometry(), QRect(8, 71 + mehr, 161, 20));   // below it: moves down
    EXPECT_EQ(titel->geometry(), QRect(8, 3, 161, 16));           // above it: stays

    // Again, and then a short text: always measured from the design.
    Quindel::Fehlerkasten::textSetzen(kasten, *feld, lang);
    EXPECT_EQ(kasten.height(), 97 + mehr);
    Quindel::Fehlerkasten::textSetzen(kasten, *feld, QStringLiteral("Kurz."));
    EXPECT_EQ(kasten.height(), 97);
    EXPECT_EQ(knopf->geometry(), QRect(8, 71, 161, 20));
    EXPECT_EQ(feld->geometry(), QRect(8, 24, 161, 39));
}

TEST(Fehlerkasten, SehrLangerTextBleibtImSteuerelement)
{
    // 2,000 lines would make the box thousands of pixels tall: it stops at its control's foot,
    // and its button stays inside the control.
    QWidget steuerelement;
    steuerelement.resize(300, 400);
    auto* kasten = new QFrame(&steuerelement);
    kasten->setGeometry(10, 50, 177, 97);
    auto* feld = new QLabel(kasten);
    feld->setWordWrap(true);
    feld->setGeometry(8, 24, 161, 39);
    auto* knopf = new QPushButton(kasten);
    knopf->setGeometry(8, 71, 161, 20);
    QStringList zeilen;
    for (int i = 0; i < 2000; ++i)
        zeilen.append(QStringLiteral("Zeile %1").arg(i));
    Quindel::Fehlerkasten::textSetzen(*kasten, *feld, zeilen.join(QChar(10)));
    EXPECT_EQ(kasten->geometry().bottom(), steuerelement.rect().bottom());
    EXPECT_TRUE(steuerelement.rect().contains(knopf->geometry().translated(kasten->pos())));
    EXPECT_EQ(knopf->y(), 71 + kasten->height() - 97);
}
