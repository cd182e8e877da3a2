/*
 * Checks that the library's background control paints with the library's own colour scheme, using
 * scheme 1 until one is set, and that a press in the middle of the logo's picture fires the logo's
 * click event once.
 */
#include "library/engine/mBerechnung.h"
#include "library/modeleditor/sHintergrund.h"
#include "library/modeleditor/sLogo.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>

namespace {

QColor farbeVon(int wert)
{
    // Unpacks a packed colour: bits 0–7 are red, 8–15 green, 16–23 blue; higher bits are dropped.
    return QColor(wert & 0xFF, (wert >> 8) & 0xFF, (wert >> 16) & 0xFF);
}

} // namespace

TEST(QuindelHintergrundLogo, EigenesFarbschemaUndKlick)
{
    Quindel::mBerechnung::zurücksetzen();
    // The library's scheme, not the workbench's: scheme 1 until one is chosen.
    Quindel::sHintergrund h;
    h.resize(100, 100);
    EXPECT_EQ(h.grab().toImage().pixelColor(50, 1), farbeVon(255));
    Quindel::mBerechnung::FarbschemaSetzen(3);
    // Called after the scheme change so the control takes up scheme 3 before the next grab.
    h.FarbschemaAktualisieren();
    EXPECT_EQ(h.grab().toImage().pixelColor(50, 1), farbeVon(13369344));

    Quindel::sLogo logo;
    logo.resize(200, 100);
    int klicks = 0;
    logo.Klick.verbinden([&klicks] { ++klicks; });
    const QPointF mitte(logo.bildFeld().center());
    QMouseEvent drücken(QEvent::MouseButtonPress, mitte, logo.mapToGlobal(mitte), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&logo, &drücken);
    EXPECT_EQ(klicks, 1);
    // Resets so scheme 3 does not reach later tests.
    Quindel::mBerechnung::zurücksetzen();
}
