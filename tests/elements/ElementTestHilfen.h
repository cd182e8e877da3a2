#pragma once
// Shared helpers of the element tests: a colour scheme with distinct colours, mouse events,
// and grabbing a widget into an image.
#include <QColor>
#include <QImage>
#include <QPoint>

class QWidget;

namespace ElementTest {

// Distinct colours for the scheme colour texts; every other text resolves as by default.
inline const QColor Rahmen1{0, 0, 128};
inline const QColor Rahmen2{0, 160, 0};
inline const QColor Hintergrund{255, 255, 0};
inline const QColor Schalter{200, 100, 0};
inline const QColor Markiert{255, 0, 255};
inline const QColor Anzeige1{0, 200, 200};
inline const QColor Anzeige2{230, 230, 230};

// Connects the colour scheme above and resets the program settings and the other services.
void testFarbenSetzen();

void drücken(QWidget* w, QPoint p = {20, 20});
void loslassen(QWidget* w, QPoint p = {20, 20});
void bewegen(QWidget* w, QPoint p);
void klicken(QWidget* w, QPoint p = {20, 20});

QImage abbild(QWidget* w);

// Places the widget in a shown host window and shows it, so that resizing lays it out at once
// (a hidden widget gets its resize events only when it is shown).
void zeigen(QWidget& w);

} // namespace ElementTest
