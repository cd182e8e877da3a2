// An error box grows with a long text, so that no line is cut, and shrinks back for a short one;
// a text longer than its control has room for scrolls in the text area.
#include "library/modeleditor/Fehlerkasten.h"
#include "tests/library/modeleditor/Fehlerkastenpruefung.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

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

namespace {

// A control with an error box of the library's design, 177 × 97 pixels.
struct Steuerelement {
    QWidget widget;
    QFrame* kasten = new QFrame(&widget);
    QFrame* rahmen = new QFrame(kasten);
    QLabel* feld = new QLabel(kasten);
    QPushButton* knopf = new QPushButton(QStringLiteral("Danke für den Hinweis"), kasten);

    Steuerelement()
    {
        widget.resize(300, 400);
        widget.setAutoFillBackground(true);
        kasten->setGeometry(10, 50, 177, 97);
        rahmen->setGeometry(4, 20, 169, 47);
        rahmen->setFrameShape(QFrame::Box);
        feld->setWordWrap(true);
        feld->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        feld->setAttribute(Qt::WA_TranslucentBackground);
        feld->setGeometry(8, 24, 161, 39);
        knopf->setGeometry(8, 71, 161, 20);
        widget.show();
    }
};

TEST(Fehlerkasten, SehrLangerTextRolltImSteuerelement)
{
    // 2,000 lines would make the box thousands of pixels tall: it stops at its control's foot,
    // its button stays inside the control, and the text scrolls down to its last line.
    Steuerelement s;
    QStringList zeilen;
    for (int i = 0; i < 2000; ++i)
        zeilen.append(QStringLiteral("Zeile %1").arg(i));
    const QString text = zeilen.join(QChar(10));
    Quindel::Fehlerkasten::textSetzen(*s.kasten, *s.feld, text);
    EXPECT_EQ(s.kasten->geometry().bottom(), s.widget.rect().bottom());
    EXPECT_TRUE(s.widget.rect().contains(s.knopf->geometry().translated(s.kasten->pos())));
    EXPECT_EQ(s.knopf->y(), 71 + s.kasten->height() - 97);
    Fehlerkastenprüfung::ganzLesbar(s.widget, *s.kasten, *s.feld, text);
    // In the label's grown place, above the button.
    EXPECT_EQ(s.kasten->findChild<QTextEdit*>()->geometry(), QRect(8, 24, 161, 39 + s.kasten->height() - 97));

    // A short text again: the label in its design place on the box, no view.
    Quindel::Fehlerkasten::textSetzen(*s.kasten, *s.feld, QStringLiteral("Kurz."));
    EXPECT_TRUE(s.feld->isVisible());
    EXPECT_EQ(s.feld->geometry(), QRect(8, 24, 161, 39));
    EXPECT_EQ(s.kasten->height(), 97);
    EXPECT_FALSE(s.kasten->findChild<QTextEdit*>()->isVisible());
}

TEST(Fehlerkasten, LangesWortWirdUmbrochen)
{
    // A name of 1,500 letters without a break: a label would show one line of it, cut at the
    // box's edge. The view breaks it where the lines end.
    Steuerelement s;
    const QString text = QStringLiteral("Datei '") + QString(1500, u'k') + QStringLiteral("' fehlt.");
    Quindel::Fehlerkasten::textSetzen(*s.kasten, *s.feld, text);
    Fehlerkastenprüfung::ganzLesbar(s.widget, *s.kasten, *s.feld, text);
}

TEST(Fehlerkasten, KurzerTextWieImEntwurf)
{
    // A text that fits looks as the box of the design does, pixel for pixel, also after a long
    // text scrolled.
    Steuerelement entwurf, gesetzt;
    const QString kurz = QStringLiteral("Fehler beim Öffnen der Datei.");
    entwurf.feld->setText(kurz);
    Quindel::Fehlerkasten::textSetzen(*gesetzt.kasten, *gesetzt.feld, QString(3000, u'x').replace(QLatin1String("xxx"), QLatin1String("ab ")));
    Quindel::Fehlerkasten::textSetzen(*gesetzt.kasten, *gesetzt.feld, kurz);
    const QImage a = entwurf.widget.grab().toImage();
    const QImage b = gesetzt.widget.grab().toImage();
    EXPECT_EQ(a, b);
}

} // namespace
